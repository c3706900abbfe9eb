#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/Math.h"

namespace Vantor {

class ColorUtil {
 public:
  // Each component byte / 255, alpha 1.
  static engine::Color CreateColorWithByte(std::uint8_t r, std::uint8_t g, std::uint8_t b);
  // An HTML colour: "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a colour name ("red",
  // "orange", ...; any case). A text that does not parse gives (0, 0, 0, 0).
  static engine::Color ToColor(std::string_view text);
};

}  // namespace Vantor
