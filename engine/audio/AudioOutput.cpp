/*
 * Turns the state of the live sources into queued stereo sound, one span per frame. Open starts
 * SDL audio and hooks MixFrame into the Poll stage; MixFrame converts the frame's seconds into
 * whole sample frames, has MixSources fill a buffer and queues it. Mixing only reads the sources,
 * whose positions move when they advance later in the same stage.
 */
#include "engine/audio/AudioOutput.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/App.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// Decibels add along the parent chain, so -6 under a group at -14 gives -20 and a gain of 0.1. A
// null group gives 0 dB, a gain of 1, and a sum at or below MinDb is cut to true silence.
float GroupGain(const AudioMixerGroup* group) {
  float db = 0;
  for (const AudioMixerGroup* g = group; g; g = g->parent()) db += g->volumeDb();
  if (db <= AudioMixer::MinDb) return 0;
  return std::pow(10.0f, db / 20.0f);
}

// Adds a clip from a time on, resampled by straight-line interpolation.
void AddClip(float* out, int frames, int rate, const AudioClip& clip, double start, float gain, bool loop) {
  if (!clip.hasSamples() || gain <= 0 || clip.samples() <= 0) return;
  // Source frames per output frame: a 24000 Hz clip mixed at 48000 Hz steps by 0.5, so every
  // second output frame lies halfway between two samples.
  const double step = static_cast<double>(clip.frequency()) / rate;
  double at = start * clip.frequency();
  const int length = clip.samples();
  for (int i = 0; i < frames; ++i, at += step) {
    if (loop) at = std::fmod(at, length);
    else if (at >= length) break;
    const int a = static_cast<int>(at);
    const float t = static_cast<float>(at - a);
    // A loop blends its last frame into its first, which avoids a click at the seam; without a
    // loop the neighbour past the end reads as 0.
    const int b = loop ? (a + 1) % length : a + 1;
    for (int c = 0; c < 2; ++c) {
      const float s = clip.Sample(a, c) * (1 - t) + clip.Sample(b, c) * t;
      out[i * 2 + c] += s * gain;
    }
  }
}

}  // namespace

void MixSources(float* stereo, int frames, int rate) {
  std::fill(stereo, stereo + static_cast<std::ptrdiff_t>(frames) * 2, 0.0f);
  for (AudioSource* source : AudioSource::Live()) {
    const float gain = std::clamp(source->volume, 0.0f, 1.0f) * GroupGain(source->outputAudioMixerGroup.get());
    if (source->isPlaying() && source->clip())
      AddClip(stereo, frames, rate, *source->clip(), source->time(), gain, source->loop);
    // isPlaying() already kept a paused source's clip out; this holds back its one-shots too.
    if (source->isPaused()) continue;
    for (const auto& shot : source->oneShots()) {
      if (!shot.clip) continue;
      // A one-shot stores only the time left, so a 2 s clip with 0.5 s remaining is read from 1.5
      // s.
      AddClip(stereo, frames, rate, *shot.clip, shot.clip->length() - shot.remaining, gain * shot.volumeScale, false);
    }
  }
  // Clamped only after all sources are summed, so two at 0.8 come out as 1.0.
  for (int i = 0; i < frames * 2; ++i) stereo[i] = std::clamp(stereo[i], -1.0f, 1.0f);
}

Result<std::unique_ptr<AudioOutput>> AudioOutput::Open() {
  std::unique_ptr<AudioOutput> out(new AudioOutput());
  auto open = [&]() -> bool {
    SDL_AudioSpec want{};
    want.freq = 48000;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    SDL_AudioSpec have{};
    out->device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (out->device_ == 0) return false;
    out->sampleRate_ = have.freq;
    return true;
  };
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || !open()) {
    // No sound device here: the dummy driver keeps the same path running.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return Fail(std::string("no audio driver: ") + SDL_GetError());
    if (!open()) {
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      return Fail(std::string("no audio device: ") + SDL_GetError());
    }
  }
  const char* driver = SDL_GetCurrentAudioDriver();
  out->driver_ = driver ? driver : "";
  SDL_PauseAudioDevice(out->device_, 0);
  // The hook keeps this raw pointer, which stays valid because the object cannot be copied or
  // moved and its destructor removes the hook.
  AudioOutput* self = out.get();
  // Before the sources advance (their poll step has priority 0), so the span mixed is the one
  // they are about to play.
  out->hook_ = App::Current().AddFrameHook(FrameStage::Poll, [self] { self->MixFrame(Time::UnscaledDeltaTime()); }, -50);
  return out;
}

AudioOutput::~AudioOutput() {
  if (hook_ && App::Exists()) App::Current().RemoveFrameHook(hook_);
  if (device_) SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

double AudioOutput::QueuedSeconds() const {
  return static_cast<double>(SDL_GetQueuedAudioSize(device_)) / (sizeof(float) * 2) / sampleRate_;
}

void AudioOutput::MixFrame(double seconds) {
  // Written as a negation so that NaN is turned away along with zero and negative spans.
  if (!(seconds > 0)) return;
  // At 48000 Hz a frame of 1/144 s is 333.33 sample frames: 333 are mixed and the third is owed to
  // the next call, so rounding does not build up into drift.
  const double exact = seconds * sampleRate_ + owed_;
  const int frames = static_cast<int>(std::min(exact, static_cast<double>(sampleRate_)));
  owed_ = std::min(exact - frames, 1.0);
  if (frames <= 0) return;
  if (QueuedSeconds() > kMaxQueuedSeconds) return;
  // The lead is a 25th of a second, 1920 sample frames at 48000 Hz, and is queued again whenever
  // the device has run dry.
  if (!primed_ || QueuedSeconds() <= 0) {
    // A little silence ahead, so that a frame that comes late does not starve the device.
    std::vector<float> silence(static_cast<std::size_t>(sampleRate_ / 25) * 2, 0.0f);
    SDL_QueueAudio(device_, silence.data(), static_cast<Uint32>(silence.size() * sizeof(float)));
    primed_ = true;
  }
  buffer_.resize(static_cast<std::size_t>(frames) * 2);
  MixSources(buffer_.data(), frames, sampleRate_);
  SDL_QueueAudio(device_, buffer_.data(), static_cast<Uint32>(buffer_.size() * sizeof(float)));
}

}  // namespace engine
