/*
 * Turns PNG bytes into RGBA pixels and back with libspng. Decoding reads the header first and
 * checks the stated size before it allocates the bitmap; encoding builds the file in memory, and
 * the file writer only stores that result. Each call has its own context, which is released on
 * every way out.
 */
#include "engine/render/Bitmap.h"

#include <spng.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <vector>

namespace engine {
namespace {

struct ContextDeleter {
  void operator()(spng_ctx* ctx) const { spng_ctx_free(ctx); }
};
using Context = std::unique_ptr<spng_ctx, ContextDeleter>;

std::string SpngError(const char* what, int code) { return std::string(what) + ": " + spng_strerror(code); }

}  // namespace

Result<Bitmap> DecodePng(std::string_view bytes, const DecodeLimits& limits) {
  Context ctx(spng_ctx_new(0));
  if (!ctx) return Fail("cannot decode the picture: out of memory");
  // Chunks we do not read (text, ICC profiles) are bounded too, so that a hostile file cannot
  // make the decoder buffer them.
  spng_set_chunk_limits(ctx.get(), 1u << 20, 4u << 20);
  spng_set_crc_action(ctx.get(), SPNG_CRC_ERROR, SPNG_CRC_ERROR);
  spng_set_image_limits(ctx.get(), limits.maxSide, limits.maxSide);
  if (int e = spng_set_png_buffer(ctx.get(), bytes.data(), bytes.size())) return Fail(SpngError("not a PNG file", e));
  spng_ihdr ihdr{};
  if (int e = spng_get_ihdr(ctx.get(), &ihdr)) return Fail(SpngError("not a PNG file", e));
  if (ihdr.width == 0 || ihdr.height == 0) return Fail("a PNG file of no pixels");
  // Widened before multiplying: 65536 x 65536 x 4 would wrap to 0 in 32 bits.
  const uint64_t need = uint64_t{ihdr.width} * ihdr.height * 4;
  // Both limits are needed. With the defaults 4096 x 4096 takes exactly 64 MiB and passes, while
  // 16384 x 16384 keeps to the side limit but would take 1 GiB.
  if (ihdr.width > limits.maxSide || ihdr.height > limits.maxSide || need > limits.maxBytes) {
    return Fail("the PNG file states " + std::to_string(ihdr.width) + "x" + std::to_string(ihdr.height) +
                " pixels, over the limit");
  }
  size_t size = 0;
  if (int e = spng_decoded_image_size(ctx.get(), SPNG_FMT_RGBA8, &size)) return Fail(SpngError("cannot decode", e));
  if (size != need) return Fail("cannot decode the PNG file: unexpected size");
  Bitmap out(static_cast<int>(ihdr.width), static_cast<int>(ihdr.height));
  // The TRNS flag applies transparency that is stored in a separate chunk; without it such pixels
  // would come out opaque.
  if (int e = spng_decode_image(ctx.get(), out.rgba.data(), out.rgba.size(), SPNG_FMT_RGBA8, SPNG_DECODE_TRNS)) {
    return Fail(SpngError("cannot decode the PNG file", e));
  }
  return out;
}

Result<std::string> EncodePng(const Bitmap& bitmap) {
  // The fields are public and may disagree. The loops below rely on a whole number of four-byte
  // pixels.
  if (bitmap.empty() || bitmap.rgba.size() != static_cast<std::size_t>(bitmap.width) * bitmap.height * 4) {
    return Fail("no pixels to write");
  }
  Context ctx(spng_ctx_new(SPNG_CTX_ENCODER));
  if (!ctx) return Fail("cannot encode the picture: out of memory");
  spng_set_option(ctx.get(), SPNG_ENCODE_TO_BUFFER, 1);
  spng_ihdr ihdr{};
  ihdr.width = static_cast<uint32_t>(bitmap.width);
  ihdr.height = static_cast<uint32_t>(bitmap.height);
  ihdr.bit_depth = 8;
  // An opaque picture is written without its alpha channel: smaller, and what readers of plain
  // RGB files expect.
  bool opaque = true;
  // Starts at the first alpha byte and stops at the first one below 255.
  for (std::size_t i = 3; i < bitmap.rgba.size() && opaque; i += 4) opaque = bitmap.rgba[i] == 255;
  std::vector<uint8_t> rgb;
  if (opaque) {
    rgb.reserve(bitmap.rgba.size() / 4 * 3);
    for (std::size_t i = 0; i < bitmap.rgba.size(); i += 4) rgb.insert(rgb.end(), {bitmap.rgba[i], bitmap.rgba[i + 1], bitmap.rgba[i + 2]});
  }
  ihdr.color_type = opaque ? SPNG_COLOR_TYPE_TRUECOLOR : SPNG_COLOR_TYPE_TRUECOLOR_ALPHA;
  spng_set_ihdr(ctx.get(), &ihdr);
  const void* pixels = opaque ? static_cast<const void*>(rgb.data()) : bitmap.rgba.data();
  const size_t size = opaque ? rgb.size() : bitmap.rgba.size();
  // SPNG_FMT_PNG says the pixels are laid out as the header states, so color_type and the buffer
  // must follow the same opaque flag.
  if (int e = spng_encode_image(ctx.get(), pixels, size, SPNG_FMT_PNG, SPNG_ENCODE_FINALIZE)) {
    return Fail(SpngError("cannot encode the picture", e));
  }
  size_t length = 0;
  int error = 0;
  // The finished buffer now belongs to the caller and must be released with free.
  void* buffer = spng_get_png_buffer(ctx.get(), &length, &error);
  if (!buffer) return Fail(SpngError("cannot encode the picture", error));
  std::string png(static_cast<const char*>(buffer), length);
  std::free(buffer);
  return png;
}

Result<void> WritePngFile(const std::string& path, const Bitmap& bitmap) {
  // Encoding comes first, so a bitmap that cannot be encoded leaves an existing file untouched.
  auto png = EncodePng(bitmap);
  if (!png) return Fail(png.error());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(png->data(), static_cast<std::streamsize>(png->size()));
  // A failed open or write leaves the stream in an error state, so this one check covers those as
  // well as the flush.
  if (!out.flush()) return Fail("cannot write " + path);
  return {};
}

}  // namespace engine
