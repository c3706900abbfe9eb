#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Result.h"

namespace engine {

// Pixels in memory: 8-bit RGBA, straight alpha, rows from the top.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;

  Bitmap() = default;
  Bitmap(int w, int h) : width(w), height(h), rgba(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4, 0) {}
  uint8_t* At(int x, int y) { return rgba.data() + (static_cast<std::size_t>(y) * width + x) * 4; }
  const uint8_t* At(int x, int y) const { return rgba.data() + (static_cast<std::size_t>(y) * width + x) * 4; }
  bool empty() const { return width <= 0 || height <= 0; }
};

// What a decoded picture may cost: both sides at most kMaxSide and at most kMaxBytes of pixels.
struct DecodeLimits {
  static constexpr uint32_t kMaxSide = 16384;
  static constexpr uint64_t kMaxBytes = uint64_t{64} << 20;
  uint32_t maxSide = kMaxSide;
  uint64_t maxBytes = kMaxBytes;
};

// Decodes a PNG file (any colour type and depth) into RGBA. A file that is no PNG, is truncated
// or corrupt, or states a size over the limits is an error; the size is checked before any
// pixel memory is taken.
Result<Bitmap> DecodePng(std::string_view bytes, const DecodeLimits& limits = {});
// The PNG file of the pixels, 8 bits a channel (RGB when every pixel is opaque, else RGBA).
Result<std::string> EncodePng(const Bitmap& bitmap);
Result<void> WritePngFile(const std::string& path, const Bitmap& bitmap);

}  // namespace engine
