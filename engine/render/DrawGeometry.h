#pragma once

#include <array>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace engine {

// The pure geometry of images, in the image's local units (y up), with texture coordinates
// from the top left of the picture (0 to 1).

// A sprite's texture coordinates: left, top, right, bottom.
struct UvRect {
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
  bool operator==(const UvRect&) const = default;
};
UvRect SpriteUv(const Sprite& sprite);

// A rectangle and the part of the texture it shows.
struct TexturedRect {
  Rect rect;
  UvRect uv;
};

// The nine parts of a sliced image, left to right, bottom to top; parts of no area are left
// out, and the middle when fillCenter is off. Borders (in local units) that do not fit the
// rectangle shrink in proportion.
std::vector<TexturedRect> NineSlice(const Rect& rect, const SpriteBorder& border, const UvRect& uv,
                                    Vector2 spriteSize, bool fillCenter);
// The border of a sprite in local units: its pixels divided by the multiplier.
SpriteBorder BorderInUnits(const SpriteBorder& pixels, float pixelsPerUnitMultiplier);

// Tiles of the sprite's size from the bottom left, the last row and column cut (and their
// texture with them); at most maxTiles, larger tiles beyond that.
std::vector<TexturedRect> Tiles(const Rect& rect, const UvRect& uv, Vector2 tileSize, int maxTiles = 4096);

// The shown part of a filled image: a convex polygon (a fan around its first point) in local
// units; empty when nothing shows.
std::vector<Vector2> FillPolygon(const Rect& rect, Image::FillMethod method, int origin, float amount, bool clockwise);
// Texture coordinates of a point of the rectangle.
Vector2 UvAt(const Rect& rect, const UvRect& uv, Vector2 p);

// The rectangle of a sprite's aspect that fits rect, placed by the pivot.
Rect PreserveAspect(const Rect& rect, Vector2 spriteSize, Vector2 pivot);

}  // namespace engine
