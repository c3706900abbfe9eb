/*
 * Reads WAV headers and single samples out of a file's bytes, and writes silent WAV files.
 * ReadWavHeader walks the chunks and yields a WavInfo, which ReadWavSample then uses to find and
 * convert one sample without decoding the rest. ReadFormat admits only the layouts that
 * ReadWavSample can convert, so a new sample format has to be added in both.
 */
#include "engine/audio/Wav.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

namespace engine {
namespace {

// Little-endian whatever the host. The casts to uint8_t stop a char of 0x80 or more from being
// sign-extended over the other byte, and the caller must have checked that both bytes exist.
uint16_t U16(std::string_view b, size_t at) {
  return static_cast<uint16_t>(static_cast<uint8_t>(b[at]) | static_cast<uint8_t>(b[at + 1]) << 8);
}
uint32_t U32(std::string_view b, size_t at) {
  return static_cast<uint32_t>(U16(b, at)) | static_cast<uint32_t>(U16(b, at + 2)) << 16;
}

void Put16(std::string& out, uint16_t v) {
  out.push_back(static_cast<char>(v & 0xFF));
  out.push_back(static_cast<char>(v >> 8));
}
void Put32(std::string& out, uint32_t v) {
  Put16(out, static_cast<uint16_t>(v & 0xFFFF));
  Put16(out, static_cast<uint16_t>(v >> 16));
}

Result<WavFormat> ReadFormat(std::string_view chunk) {
  if (chunk.size() < 16) return Fail("fmt chunk too short");
  WavFormat f;
  f.formatTag = U16(chunk, 0);
  f.channels = U16(chunk, 2);
  f.sampleRate = U32(chunk, 4);
  // Not kept in the result: it is only compared with the size worked out from channels and bits,
  // which BlockAlign() computes again later.
  const uint16_t blockAlign = U16(chunk, 12);
  f.bitsPerSample = U16(chunk, 14);
  if (f.formatTag == WavFormat::Extensible) {
    // The sub-format's first two bytes carry the real tag.
    if (chunk.size() < 26) return Fail("fmt chunk too short for its extension");
    f.formatTag = U16(chunk, 24);
  }
  const bool pcm = f.formatTag == WavFormat::Pcm &&
                   (f.bitsPerSample == 8 || f.bitsPerSample == 16 || f.bitsPerSample == 24 || f.bitsPerSample == 32);
  const bool floats = f.formatTag == WavFormat::IeeeFloat && (f.bitsPerSample == 32 || f.bitsPerSample == 64);
  if (!pcm && !floats) return Fail("unsupported sample format");
  if (f.channels == 0) return Fail("no channels");
  if (f.sampleRate == 0) return Fail("sample rate 0");
  // Counted wide: a frame past 65535 bytes would wrap to a small or zero block size.
  if (blockAlign != uint32_t{f.channels} * (f.bitsPerSample / 8u)) return Fail("block size does not match the format");
  return f;
}

}  // namespace

Result<WavInfo> ReadWavHeader(std::string_view bytes) {
  if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") {
    return Fail("not a WAV file");
  }
  std::optional<WavFormat> format;
  std::optional<uint32_t> dataSize;
  size_t dataOffset = 0;
  size_t at = 12;
  // at never passes the end, so this unsigned subtraction cannot wrap: each chunk is checked
  // against the bytes left, and the pad byte is skipped only if it is there.
  while (bytes.size() - at >= 8) {
    const std::string_view id = bytes.substr(at, 4);
    const uint32_t size = U32(bytes, at + 4);
    at += 8;
    // Compared with what is left instead of adding size to at, so a huge size cannot overflow the
    // sum.
    if (size > bytes.size() - at) return Fail("the " + std::string(id) + " chunk runs past the end of the file");
    if (id == "fmt ") {
      auto read = ReadFormat(bytes.substr(at, size));
      if (!read) return Fail(read.error());
      // If a chunk kind appears twice, the later one replaces the earlier.
      format = *read;
    } else if (id == "data") {
      dataSize = size;
      dataOffset = at;
    }
    // Chunks are padded to an even size; a missing pad byte at the very end is tolerated.
    at += size;
    if (size % 2 == 1 && at < bytes.size()) ++at;
  }
  if (!format) return Fail("no fmt chunk");
  if (!dataSize) return Fail("no data chunk");
  // BlockAlign() is not zero, since ReadFormat refused zero channels and odd bit depths. A partial
  // frame at the end is dropped: 10 data bytes in blocks of 4 make 2 frames.
  return WavInfo{*format, *dataSize / format->BlockAlign(), dataOffset};
}

float ReadWavSample(std::string_view file, const WavInfo& info, uint32_t frame, uint16_t channel) {
  const WavFormat& f = info.format;
  const std::size_t bytes = f.bitsPerSample / 8u;
  // For 16-bit stereo with data at 44, frame 10 of channel 1 lies at 44 + (10 * 2 + 1) * 2 = 86.
  const std::size_t at = info.dataOffset + (std::size_t{frame} * f.channels + channel) * bytes;
  if (frame >= info.frames || channel >= f.channels || at + bytes > file.size()) return 0;
  const auto* p = reinterpret_cast<const unsigned char*>(file.data() + at);
  if (f.formatTag == WavFormat::IeeeFloat) {
    if (bytes == 4) {
      float v;
      // Copied out because the sample may lie at an address not aligned for a float.
      std::memcpy(&v, p, 4);
      // NaN and infinity become silence instead of spreading through the mix.
      return std::isfinite(v) ? std::clamp(v, -1.0f, 1.0f) : 0.0f;
    }
    double v;
    std::memcpy(&v, p, 8);
    return std::isfinite(v) ? static_cast<float>(std::clamp(v, -1.0, 1.0)) : 0.0f;
  }
  switch (bytes) {
    // 8-bit samples are unsigned around 128: 0 gives -1, 128 gives 0 and 255 gives about 0.992.
    case 1: return (static_cast<int>(p[0]) - 128) / 128.0f;
    case 2: return static_cast<int16_t>(p[0] | p[1] << 8) / 32768.0f;
    case 3:
      // The three bytes go into the top of the word, so the sample's sign bit becomes the sign bit
      // of the int32_t and the divisor is the one used for 32 bits. Bytes 00 00 80 give -1.
      return static_cast<float>(static_cast<int32_t>(uint32_t{p[0]} << 8 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 24)) /
             2147483648.0f;
    default:
      return static_cast<float>(
                 static_cast<int32_t>(uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24)) /
             2147483648.0f;
  }
}

std::string WriteSilentWav(const WavFormat& format, uint32_t frames) {
  const uint32_t dataSize = frames * format.BlockAlign();
  std::string out;
  out.reserve(44 + dataSize + 1);
  out += "RIFF";
  // The RIFF size leaves out its own 8-byte header but counts the pad byte: 3 bytes of data give
  // 36 + 3 + 1 = 40 in a file of 48 bytes.
  Put32(out, 36 + dataSize + dataSize % 2);
  out += "WAVEfmt ";
  Put32(out, 16);
  Put16(out, format.formatTag);
  Put16(out, format.channels);
  Put32(out, format.sampleRate);
  Put32(out, format.sampleRate * format.BlockAlign());
  Put16(out, format.BlockAlign());
  Put16(out, format.bitsPerSample);
  out += "data";
  Put32(out, dataSize);
  // Unsigned 8-bit samples are silent at their midpoint; every other format at zero.
  const char silence = format.formatTag == WavFormat::Pcm && format.bitsPerSample == 8 ? '\x80' : '\0';
  out.append(dataSize, silence);
  if (dataSize % 2 == 1) out.push_back('\0');
  return out;
}

}  // namespace engine
