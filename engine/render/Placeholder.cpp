/*
 * Derives a repeatable colour from the bytes of a name and paints a framed, labelled rectangle
 * into a bitmap. The fill replaces the old pixels at full alpha. Frame width, text size and text
 * centre are worked out from the part of the rectangle that lies within the bitmap.
 */
#include "engine/render/Placeholder.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Text.h"

namespace engine {

std::array<uint8_t, 3> PlaceholderColour(std::string_view name) {
  // FNV-1a, then spread: any change of the name changes the colour.
  uint32_t h = 2166136261u;
  for (char c : name) h = (h ^ static_cast<uint8_t>(c)) * 16777619u;
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  h ^= h >> 15;
  return {static_cast<uint8_t>(h), static_cast<uint8_t>(h >> 8), static_cast<uint8_t>(h >> 16)};
}

void PaintNamedRect(Bitmap& bitmap, int x0, int y0, int width, int height, std::string_view name,
                    std::array<uint8_t, 3> colour, TextEngine* text) {
  // The far edges come first because they need the unclipped x0 and y0: x0 = -10 with width 50
  // ends at 40, not at 50.
  const int x1 = std::min(bitmap.width, x0 + width), y1 = std::min(bitmap.height, y0 + height);
  x0 = std::max(0, x0);
  y0 = std::max(0, y0);
  if (x1 <= x0 || y1 <= y0) return;
  const int frame = std::max(1, std::min(x1 - x0, y1 - y0) / 40);
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      const bool edge = x < x0 + frame || x >= x1 - frame || y < y0 + frame || y >= y1 - frame;
      uint8_t* p = bitmap.At(x, y);
      for (int c = 0; c < 3; ++c) p[c] = edge ? static_cast<uint8_t>(colour[c] / 2) : colour[c];
      p[3] = 255;
    }
  }
  if (!text || name.empty()) return;
  const int luminance = (299 * colour[0] + 587 * colour[1] + 114 * colour[2]) / 1000;
  const uint8_t ink[4] = {luminance > 140 ? uint8_t{0} : uint8_t{255}, luminance > 140 ? uint8_t{0} : uint8_t{255},
                          luminance > 140 ? uint8_t{0} : uint8_t{255}, 255};
  const float w = static_cast<float>(x1 - x0), h = static_cast<float>(y1 - y0);
  float px = std::clamp(h * 0.25f, 6.0f, 48.0f);
  const float measured = text->Measure(name, px);
  // A name wider than 92% of the rectangle is scaled down, though not below 6: with w = 100, px =
  // 20 and measured = 184 it becomes 20 * 92 / 184 = 10.
  if (measured > w * 0.92f && measured > 0) px = std::max(6.0f, px * w * 0.92f / measured);
  text->Paint(bitmap, name, px, {x0 + w / 2, y0 + h / 2}, ink);
}

}  // namespace engine
