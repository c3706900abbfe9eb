#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/Wav.h"
#include "engine/core/Result.h"

namespace engine {

// A sound asset: its name, its length and, when it came from a WAV file, its samples (kept as
// the file's bytes, read as they are played). Shared: whoever holds the pointer keeps the clip
// loaded.
class AudioClip {
 public:
  AudioClip(std::string name, int samples, int frequency, int channels = 1);

  const std::string& name() const { return name_; }
  // Sample frames per channel, and frames per second.
  int samples() const { return samples_; }
  int frequency() const { return frequency_; }
  int channels() const { return channels_; }
  // Seconds.
  float length() const { return length_; }
  // A sample from -1 to 1 (0 past the end, or for a clip without samples); a mono clip answers
  // its one channel for any.
  float Sample(int frame, int channel) const;
  bool hasSamples() const { return wav_ != nullptr; }

  // A clip from the bytes of a WAV file; its length comes from the header.
  static Result<std::shared_ptr<AudioClip>> FromWav(std::string name, std::string_view bytes);
  // A WAV file of the built-in resources ("Audio/se_ok.wav"), named after the file without
  // its extension.
  static Result<std::shared_ptr<AudioClip>> LoadBuiltin(std::string_view relativePath);

 private:
  std::string name_;
  int samples_;
  int frequency_;
  int channels_;
  float length_;
  std::shared_ptr<const std::string> wav_;
  WavInfo info_;
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

}  // namespace engine
