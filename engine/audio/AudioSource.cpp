/*
 * Keeps the playback clock of each source: a position in the clip and the time left of each
 * one-shot. Awake puts the source on the Poll frame list, whose step calls Advance once a frame,
 * while the play, pause and stop calls only change the state that Advance and the mixer read.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/core/FrameList.h"

namespace engine {

// The null device: every live source advances at step 1 of each frame by the unscaled delta.
struct AudioDevice {
  static void Advance(AudioSource& source, float /*scaled*/, float unscaled) { source.Advance(unscaled); }
};

void AudioSource::Awake() { FrameList<AudioSource>::Add(*this, FrameStage::Poll, 0, AudioDevice::Advance); }

void AudioSource::OnDisable() { Stop(); }

std::vector<AudioSource*> AudioSource::Live() {
  std::vector<AudioSource*> out;
  for (const auto& ref : FrameList<AudioSource>::Items())
    if (AudioSource* s = ref.Get(); s && s->IsActiveAndEnabled()) out.push_back(s);
  return out;
}

void AudioSource::SetClip(AudioClipPtr clip) {
  // Setting the same clip again leaves it playing from where it is.
  if (clip == clip_) return;
  playing_ = false;
  paused_ = false;
  position_ = 0;
  clip_ = std::move(clip);
}

void AudioSource::Play() {
  if (!clip_ || !IsActiveAndEnabled()) return;
  playing_ = true;
  paused_ = false;
  position_ = 0;
}

void AudioSource::Stop() {
  playing_ = false;
  paused_ = false;
  position_ = 0;
  oneShots_.clear();
}

void AudioSource::Pause() { paused_ = true; }

void AudioSource::UnPause() { paused_ = false; }

void AudioSource::PlayOneShot(AudioClipPtr clip, float volumeScale) {
  if (!clip || !IsActiveAndEnabled()) return;
  // Read before the push, which moves the clip pointer away.
  const double length = clip->length();
  oneShots_.push_back({std::move(clip), volumeScale, length});
}

void AudioSource::Advance(double seconds) {
  if (paused_) return;
  if (playing_) {
    // clip_ is not null here: Play needs a clip to set playing_, and SetClip clears playing_
    // before it swaps the clip.
    const double length = clip_->length();
    position_ += seconds;
    if (position_ >= length) {
      if (loop && length > 0) {
        // Keeps the overshoot so the loop stays in time: a 2 s clip at 1.9 s that advances by 0.3
        // s goes on from 0.2 s.
        position_ = std::fmod(position_, length);
      } else {
        playing_ = false;
        position_ = 0;
      }
    }
  }
  for (auto& shot : oneShots_) shot.remaining -= seconds;
  std::erase_if(oneShots_, [](const OneShot& shot) { return shot.remaining <= 0; });
}

}  // namespace engine
