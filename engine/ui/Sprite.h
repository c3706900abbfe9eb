#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace engine {

// A named picture with its pixel size. Nothing is drawn headless; layout reads the size.
struct Sprite {
  std::string name;
  Vector2 size{0, 0};
  Vector2 pivot{0.5f, 0.5f};
  std::string texture;  // atlas or bundle it came from
};
using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace engine
