/*
 * Cuts an image's rectangle into textured pieces or a polygon, and totals the vertices and batches
 * of a DrawList. Rectangles have y running up while v runs down the picture, so the bottom of a
 * piece is paired with v1 and its top with v0. SpriteUv gives the texture part that NineSlice,
 * Tiles and UvAt subdivide. For radial fills FillPolygon settles a pivot, a start angle and a
 * sweep, and leaves the outline to Sector, which asks Exit where its end rays meet the rectangle.
 */
#include "engine/render/DrawGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/render/DrawList.h"

namespace engine {

// Stops at layerCount, not layers.size(), because the layers past it may still hold vertices of an
// earlier frame.
std::size_t DrawList::VertexCount() const {
  std::size_t n = 0;
  for (int i = 0; i < layerCount; ++i) n += layers[static_cast<std::size_t>(i)].vertices.size();
  return n;
}

std::size_t DrawList::BatchCount() const {
  std::size_t n = 0;
  for (int i = 0; i < layerCount; ++i) n += layers[static_cast<std::size_t>(i)].batches.size();
  return n;
}

UvRect SpriteUv(const Sprite& sprite) {
  if (!sprite.picture || sprite.textureRect.width <= 0 || sprite.textureRect.height <= 0) return {};
  const float w = static_cast<float>(sprite.picture->width());
  const float h = static_cast<float>(sprite.picture->height());
  const Rect& r = sprite.textureRect;
  return {r.x / w, r.y / h, r.xMax() / w, r.yMax() / h};
}

SpriteBorder BorderInUnits(const SpriteBorder& px, float multiplier) {
  // A multiplier of zero, below zero or NaN counts as 1.
  const float m = multiplier > 0 ? multiplier : 1;
  return {px.left / m, px.bottom / m, px.right / m, px.top / m};
}

namespace {

// Stops along one axis: the rectangle's edges and the borders inside them, shrunk to fit.
std::array<float, 4> Stops(float min, float size, float low, float high) {
  // Borders of 20 and 40 in a size of 30 shrink to 10 and 20, so the stops from 0 are 0, 10, 10,
  // 30 and the middle has no width.
  const float sum = low + high;
  if (sum > size && sum > 0) {
    low = low * size / sum;
    high = high * size / sum;
  }
  return {min, min + low, min + size - high, min + size};
}

}  // namespace

std::vector<TexturedRect> NineSlice(const Rect& rect, const SpriteBorder& border, const UvRect& uv,
                                    Vector2 spriteSize, bool fillCenter) {
  const auto xs = Stops(rect.x, rect.width, border.left, border.right);
  const auto ys = Stops(rect.y, rect.height, border.bottom, border.top);
  // Texture stops keep the sprite's own border, whatever the rectangle does to it.
  const float sw = spriteSize.x > 0 ? spriteSize.x : 1;
  const float sh = spriteSize.y > 0 ? spriteSize.y : 1;
  const float du = uv.u1 - uv.u0, dv = uv.v1 - uv.v0;
  const std::array<float, 4> us = {uv.u0, uv.u0 + du * std::min(1.0f, border.left / sw),
                                   uv.u1 - du * std::min(1.0f, border.right / sw), uv.u1};
  // v runs down the picture while y runs up.
  const std::array<float, 4> vs = {uv.v1, uv.v1 - dv * std::min(1.0f, border.bottom / sh),
                                   uv.v0 + dv * std::min(1.0f, border.top / sh), uv.v0};
  std::vector<TexturedRect> out;
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      if (row == 1 && col == 1 && !fillCenter) continue;
      const float w = xs[col + 1] - xs[col];
      const float h = ys[row + 1] - ys[row];
      if (w <= 0 || h <= 0) continue;
      out.push_back({{xs[col], ys[row], w, h}, {us[col], vs[row + 1], us[col + 1], vs[row]}});
    }
  }
  return out;
}

std::vector<TexturedRect> Tiles(const Rect& rect, const UvRect& uv, Vector2 tile, int maxTiles) {
  std::vector<TexturedRect> out;
  if (rect.width <= 0 || rect.height <= 0 || !(tile.x > 0) || !(tile.y > 0)) return out;
  double nx = std::ceil(rect.width / tile.x);
  double ny = std::ceil(rect.height / tile.y);
  // Both sides of the tile grow by the square root of the excess. In a 1000 by 1000 rectangle
  // tiles of 10 make 10000; with maxTiles 4096 the tile becomes 15.625 and the count 64 by 64.
  if (nx * ny > maxTiles) {
    const double grow = std::sqrt(nx * ny / maxTiles);
    tile = {static_cast<float>(tile.x * grow), static_cast<float>(tile.y * grow)};
    nx = std::ceil(rect.width / tile.x);
    ny = std::ceil(rect.height / tile.y);
  }
  for (int j = 0; j < static_cast<int>(ny); ++j) {
    const float y = rect.y + j * tile.y;
    const float h = std::min(tile.y, rect.yMax() - y);
    for (int i = 0; i < static_cast<int>(nx); ++i) {
      const float x = rect.x + i * tile.x;
      const float w = std::min(tile.x, rect.xMax() - x);
      if (w <= 0 || h <= 0) continue;
      // In a rectangle 25 wide with tiles of 10, the third tile is 5 wide and shows half of the u
      // range.
      const float fu = w / tile.x, fv = h / tile.y;
      // The tile's bottom left shows the sprite's bottom left.
      out.push_back({{x, y, w, h}, {uv.u0, uv.v1 - (uv.v1 - uv.v0) * fv, uv.u0 + (uv.u1 - uv.u0) * fu, uv.v1}});
    }
  }
  return out;
}

// There is no clamp, so a point outside rect gets coordinates outside uv. A side of length zero
// maps to u0 or v1 instead of dividing by zero.
Vector2 UvAt(const Rect& rect, const UvRect& uv, Vector2 p) {
  const float fx = rect.width != 0 ? (p.x - rect.x) / rect.width : 0;
  const float fy = rect.height != 0 ? (p.y - rect.y) / rect.height : 0;
  return {uv.u0 + (uv.u1 - uv.u0) * fx, uv.v1 - (uv.v1 - uv.v0) * fy};
}

Rect PreserveAspect(const Rect& rect, Vector2 size, Vector2 pivot) {
  if (size.x <= 0 || size.y <= 0 || rect.width <= 0 || rect.height <= 0) return rect;
  const float spriteAspect = size.x / size.y;
  const float rectAspect = rect.width / rect.height;
  Rect out = rect;
  // A square sprite in a 200 by 100 rectangle takes the else branch: its width becomes 100 and it
  // moves right by 100 * pivot.x.
  if (spriteAspect > rectAspect) {
    out.height = rect.width / spriteAspect;
    out.y = rect.y + (rect.height - out.height) * pivot.y;
  } else {
    out.width = rect.height * spriteAspect;
    out.x = rect.x + (rect.width - out.width) * pivot.x;
  }
  return out;
}

namespace {

constexpr float kPi = 3.14159265358979f;

// Where a ray from p (inside the rectangle or on its edge) leaves it.
Vector2 Exit(const Rect& r, Vector2 p, float angle) {
  const float dx = std::cos(angle), dy = std::sin(angle);
  constexpr float kInf = std::numeric_limits<float>::infinity();
  const float eps = 1e-6f;
  // A ray nearly parallel to the vertical sides does not reach them, hence infinity. Sine and
  // cosine are not both near zero, so the smaller of tx and ty is finite.
  const float tx = dx > eps ? (r.xMax() - p.x) / dx : dx < -eps ? (r.x - p.x) / dx : kInf;
  const float ty = dy > eps ? (r.yMax() - p.y) / dy : dy < -eps ? (r.y - p.y) / dy : kInf;
  const float t = std::max(0.0f, std::min(tx, ty));
  return {std::clamp(p.x + dx * t, r.x, r.xMax()), std::clamp(p.y + dy * t, r.y, r.yMax())};
}

// Lists the pivot, the exit of the first ray, the corners passed in sweep order and the exit of
// the last ray. Without the corners the outline would cut straight across them. The amount is a
// share of the angle, not of the area.
std::vector<Vector2> Sector(const Rect& r, Vector2 pivot, float start, float sweep, float amount, bool clockwise) {
  const float reach = sweep * amount;
  const float sign = clockwise ? -1.0f : 1.0f;
  const float end = start + sign * reach;
  std::vector<Vector2> out{pivot, Exit(r, pivot, start)};
  struct Corner {
    float along;
    Vector2 p;
  };
  std::vector<Corner> corners;
  for (Vector2 c : {r.min(), Vector2{r.xMax(), r.y}, r.max(), Vector2{r.x, r.yMax()}}) {
    // The pivot may itself be a corner, as for Radial90, and then has no direction to sort by.
    if (std::fabs(c.x - pivot.x) < 1e-4f && std::fabs(c.y - pivot.y) < 1e-4f) continue;
    // The angle travelled from start in the direction of the sweep, wrapped into one turn.
    // Clockwise from 90 degrees, a corner at 45 lies 45 along and one at 135 lies 315 along.
    float along = sign * (std::atan2(c.y - pivot.y, c.x - pivot.x) - start);
    along = std::fmod(along, 2 * kPi);
    if (along < 0) along += 2 * kPi;
    if (along > 1e-4f && along < reach - 1e-4f) corners.push_back({along, c});
  }
  std::sort(corners.begin(), corners.end(), [](const Corner& a, const Corner& b) { return a.along < b.along; });
  for (const Corner& c : corners) out.push_back(c.p);
  out.push_back(Exit(r, pivot, end));
  return out;
}

}  // namespace

std::vector<Vector2> FillPolygon(const Rect& r, Image::FillMethod method, int origin, float amount, bool clockwise) {
  amount = std::clamp(amount, 0.0f, 1.0f);
  if (!(amount > 0) || r.width <= 0 || r.height <= 0) return {};
  using M = Image::FillMethod;
  if (method == M::Horizontal || method == M::Vertical) {
    Rect shown = r;
    const bool fromFar = (origin & 1) == 1;  // right, top
    if (method == M::Horizontal) {
      shown.width = r.width * amount;
      if (fromFar) shown.x = r.xMax() - shown.width;
    } else {
      shown.height = r.height * amount;
      if (fromFar) shown.y = r.yMax() - shown.height;
    }
    return {shown.min(), {shown.xMax(), shown.y}, shown.max(), {shown.x, shown.yMax()}};
  }
  if (amount >= 1) return {r.min(), {r.xMax(), r.y}, r.max(), {r.x, r.yMax()}};
  // Brings negative origins into 0 to 3 as well: -1 becomes 3.
  const int o = ((origin % 4) + 4) % 4;
  Vector2 pivot;
  float into = 0;  // the direction the sweep is centred on
  float sweep = 0;
  if (method == M::Radial90) {
    static constexpr float kInto[4] = {kPi / 4, -kPi / 4, -3 * kPi / 4, 3 * kPi / 4};
    const Vector2 corners[4] = {r.min(), {r.x, r.yMax()}, r.max(), {r.xMax(), r.y}};
    pivot = corners[o];
    into = kInto[o];
    sweep = kPi / 2;
  } else if (method == M::Radial180) {
    // Bottom, left, top, right edges; the sweep covers the half above, right of, below, left of it.
    static constexpr float kInto[4] = {kPi / 2, 0, -kPi / 2, kPi};
    const Vector2 mids[4] = {{r.center().x, r.y}, {r.x, r.center().y}, {r.center().x, r.yMax()}, {r.xMax(), r.center().y}};
    pivot = mids[o];
    into = kInto[o];
    sweep = kPi;
  } else {
    // Starting down, right, up or left of the centre.
    static constexpr float kStart[4] = {-kPi / 2, 0, kPi / 2, kPi};
    pivot = r.center();
    into = kStart[o] + kPi;
    sweep = 2 * kPi;
  }
  // Radial90 at the bottom left has into at 45 degrees: clockwise starts straight up at 90,
  // counterclockwise at 0. For the full turn the half sweep cancels the kPi added above, so both
  // directions start where kStart points.
  const float start = into + (clockwise ? 1.0f : -1.0f) * sweep / 2;
  return Sector(r, pivot, start, sweep, amount, clockwise);
}

}  // namespace engine
