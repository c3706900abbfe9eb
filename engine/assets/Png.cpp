/*
 * Reads the size of a PNG from its first bytes without decoding it, and writes PNG files of a
 * single colour. Both sides share the signature and the big-endian order of PNG numbers. The
 * writer builds the header and the packed rows first, then frames each as a chunk.
 */
#include "engine/assets/Png.h"

#include <zlib.h>

#include <array>
#include <cstring>
#include <new>
#include <vector>

namespace engine {
namespace {

constexpr std::array<uint8_t, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

// Each byte is widened to unsigned 32 bits before shifting. The bytes 0, 0, 1, 0 give 256.
uint32_t ReadBigEndian(const unsigned char* p) {
  return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}

void AppendBigEndian(std::string& out, uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>((value >> shift) & 0xff));
}

// The checksum covers the type and the data but not the length, so those two are joined first. The
// array of five is four letters and the terminator, which is not written.
void AppendChunk(std::string& out, const char (&type)[5], const std::string& data) {
  AppendBigEndian(out, static_cast<uint32_t>(data.size()));
  std::string typed(type, 4);
  typed += data;
  out += typed;
  uLong crc = crc32(0L, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size()));
  AppendBigEndian(out, static_cast<uint32_t>(crc));
}

}  // namespace

Result<PngSize> ReadPngSize(std::string_view bytes) {
  // Signature, then the IHDR chunk: length 13, type, width, height, ...
  constexpr std::size_t kHeader = 8 + 4 + 4 + 8;
  // The length test comes first and covers every read below, the last of which ends at byte 24.
  if (bytes.size() < kHeader || std::memcmp(bytes.data(), kSignature.data(), kSignature.size()) != 0) {
    return Fail("not a PNG file");
  }
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  // The chunk's length sits at offset 8, its type at 12, the width at 16 and the height at 20.
  if (ReadBigEndian(p + 8) != 13 || std::memcmp(p + 12, "IHDR", 4) != 0) return Fail("PNG file without a header chunk");
  PngSize size{ReadBigEndian(p + 16), ReadBigEndian(p + 20)};
  if (size.width == 0 || size.height == 0) return Fail("PNG file of no pixels");
  if (size.width > kMaxPngSide || size.height > kMaxPngSide) return Fail("PNG file too large");
  return size;
}

std::string WriteSolidPng(uint32_t width, uint32_t height, uint8_t red, uint8_t green, uint8_t blue) {
  std::string header;
  AppendBigEndian(header, width);
  AppendBigEndian(header, height);
  header += std::string{8, 2, 0, 0, 0};  // 8-bit RGB, deflate, no filter, no interlace

  // Every row: filter type 0, then the pixels.
  std::vector<Bytef> raw;
  // A row takes one filter byte and three bytes a pixel, so a 2 by 2 picture has 14 bytes.
  raw.reserve(static_cast<std::size_t>(height) * (1 + 3 * std::size_t{width}));
  for (uint32_t y = 0; y < height; ++y) {
    raw.push_back(0);
    for (uint32_t x = 0; x < width; ++x) raw.insert(raw.end(), {red, green, blue});
  }
  // packedSize goes in as the room available and comes back as the bytes used, hence the resize
  // afterwards.
  uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
  std::string packed(packedSize, '\0');
  if (compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize, raw.data(), static_cast<uLong>(raw.size()),
                Z_BEST_COMPRESSION) != Z_OK) {
    throw std::bad_alloc();  // the output has the room compressBound asks for: memory ran out
  }
  packed.resize(packedSize);

  std::string out(reinterpret_cast<const char*>(kSignature.data()), kSignature.size());
  AppendChunk(out, "IHDR", header);
  AppendChunk(out, "IDAT", packed);
  AppendChunk(out, "IEND", "");
  return out;
}

}  // namespace engine
