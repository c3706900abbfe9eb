#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Result.h"

namespace engine {

// The layout of a WAV file's samples, as its "fmt " chunk gives it.
struct WavFormat {
  static constexpr uint16_t Pcm = 1;
  static constexpr uint16_t IeeeFloat = 3;
  static constexpr uint16_t Extensible = 0xFFFE;

  uint16_t formatTag = Pcm;
  uint16_t channels = 1;
  uint32_t sampleRate = 8000;
  uint16_t bitsPerSample = 8;

  uint16_t BlockAlign() const { return static_cast<uint16_t>(channels * (bitsPerSample / 8)); }
};

struct WavInfo {
  WavFormat format;
  uint32_t frames = 0;  // samples per channel
  std::size_t dataOffset = 0;  // where the samples start in the file
};

// One sample of the data of a file as ReadWavHeader read it, from -1 to 1.
float ReadWavSample(std::string_view file, const WavInfo& info, uint32_t frame, uint16_t channel);

// Reads the header of a RIFF/WAVE file: its format and how many sample frames its data chunk
// holds. Chunks may come in any order; unknown chunks are skipped. A file that is no WAV, a
// compressed or malformed format, or a chunk that runs past the end of the file is an error.
Result<WavInfo> ReadWavHeader(std::string_view bytes);

// A whole WAV file of that many frames of silence.
std::string WriteSilentWav(const WavFormat& format, uint32_t frames);

}  // namespace engine
