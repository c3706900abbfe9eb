#pragma once

#include <memory>
#include <string>

#include "engine/assets/Picture.h"
#include "engine/core/Math.h"

namespace engine {

// The edges of a nine-slice sprite in pixels: what stays unscaled when it is stretched.
struct SpriteBorder {
  float left = 0, bottom = 0, right = 0, top = 0;
  constexpr bool operator==(const SpriteBorder&) const = default;
  bool IsZero() const { return left == 0 && bottom == 0 && right == 0 && top == 0; }
};

// A named picture with its pixel size; layout reads the size, a renderer the pixels.
struct Sprite {
  std::string name;
  Vector2 size{0, 0};
  Vector2 pivot{0.5f, 0.5f};
  std::string texture;  // atlas or bundle it came from
  // Where the pixels are: the picture and the rectangle of it, in pixels from its top left (an
  // empty rectangle: the whole picture). No picture: a sprite made in code without pixels, drawn
  // as a placeholder that shows its name.
  PicturePtr picture;
  Rect textureRect;
  SpriteBorder border;
};
using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace engine
