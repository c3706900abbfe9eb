#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Result.h"

namespace engine {

struct PngSize {
  uint32_t width = 0;
  uint32_t height = 0;
};

// Pictures larger than this on either side are refused: nothing of ours is that big, and a
// size from a downloaded file decides how much a renderer would allocate.
inline constexpr uint32_t kMaxPngSide = 16384;

// The pixel size from a PNG file's header (signature and IHDR chunk). The pixels are not
// decoded: nothing is drawn headless.
Result<PngSize> ReadPngSize(std::string_view bytes);

// A whole PNG file of one opaque colour: sample art and tests.
std::string WriteSolidPng(uint32_t width, uint32_t height, uint8_t red, uint8_t green, uint8_t blue);

}  // namespace engine
