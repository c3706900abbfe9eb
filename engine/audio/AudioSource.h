#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {

class AudioMixerGroup;

// Plays a clip, looping or once, and one-shots on top of it. The device is a null one: it keeps
// time and outputs nothing. Sources advance at the start of every frame by the unscaled frame
// time (sound does not follow the time scale), so a clip played once ends after its length.
// A source on an object that becomes inactive, or that is disabled, stops.
class AudioSource : public Component {
 public:
  struct OneShot {
    AudioClipPtr clip;
    float volumeScale = 1;
    double remaining = 0;  // seconds
  };

  bool loop = false;
  float volume = 1;  // 0 to 1
  // Null: straight to the mixer's master.
  std::shared_ptr<AudioMixerGroup> outputAudioMixerGroup;

  const AudioClipPtr& clip() const { return clip_; }
  // A new clip stops the one playing.
  void SetClip(AudioClipPtr clip);

  // The clip from its start; nothing without a clip.
  void Play();
  // The clip and every one-shot.
  void Stop();
  // Holds the clip and the one-shots where they are.
  void Pause();
  void UnPause();
  // Plays the clip once, over whatever plays already; the source's clip is untouched.
  void PlayOneShot(AudioClipPtr clip, float volumeScale = 1);

  // The clip plays (not paused, not ended).
  bool isPlaying() const { return playing_ && !paused_; }
  bool isPaused() const { return paused_; }
  // Seconds into the clip.
  float time() const { return static_cast<float>(position_); }
  // The one-shots still sounding, oldest first.
  const std::vector<OneShot>& oneShots() const { return oneShots_; }

  // Every source of the running engine that is active and enabled, in the order they woke.
  static std::vector<AudioSource*> Live();

  void Awake() override;
  void OnDisable() override;

 private:
  friend struct AudioDevice;
  void Advance(double seconds);

  AudioClipPtr clip_;
  bool playing_ = false;
  bool paused_ = false;
  double position_ = 0;
  std::vector<OneShot> oneShots_;
};

}  // namespace engine
