#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Result.h"

namespace engine {

// Mixes every sounding source of the running engine (its clip from where it stands, and its
// one-shots) into interleaved stereo samples, frames of them at sampleRate: the span of time the
// sources advance by next. Volumes: the source's, the one-shot's scale, and the decibels of its
// mixer group and the groups above it.
void MixSources(float* stereo, int frames, int sampleRate);

// The mixer's output to an SDL audio device, fed from the frame loop: a poll step before the
// sources advance mixes the frame's span and queues it (SDL_QueueAudio), so no thread of ours
// touches the sources. Where no device opens, the dummy driver stands in.
class AudioOutput {
 public:
  // Never queues more than this ahead (frames faster than real time drop their sound).
  static constexpr double kMaxQueuedSeconds = 0.25;

  static Result<std::unique_ptr<AudioOutput>> Open();
  ~AudioOutput();
  AudioOutput(const AudioOutput&) = delete;
  AudioOutput& operator=(const AudioOutput&) = delete;

  const std::string& driver() const { return driver_; }
  int sampleRate() const { return sampleRate_; }
  // Seconds of sound queued on the device.
  double QueuedSeconds() const;
  // Mixes seconds of sound and queues it.
  void MixFrame(double seconds);

 private:
  AudioOutput() = default;
  uint32_t device_ = 0;
  int sampleRate_ = 48000;
  std::string driver_;
  int hook_ = 0;
  bool primed_ = false;
  double owed_ = 0;  // the fraction of a sample frame carried to the next mix
  std::vector<float> buffer_;
};

}  // namespace engine
