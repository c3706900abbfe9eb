#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/Scheduler.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Event.h"

namespace engine {

class GameObject;

// One stretch of a track, from start for duration seconds of the timeline.
struct TimelineClip {
  double start = 0;
  double duration = 0;
  // Animation tracks: poses the bound object at a time of the clip (0 to duration).
  std::function<void(GameObject& target, double clipTime)> sample;

  double end() const { return start + duration; }
};

// Activation: the bound object is shown while a clip covers the time, hidden elsewhere, and
// after playback as postPlaybackActive says (none leaves it as it is). Animation: the clip
// covering the time samples the bound object; past a clip's end its last pose holds.
struct TimelineTrack {
  enum class Kind { Activation, Animation };
  std::string name;
  Kind kind = Kind::Animation;
  std::vector<TimelineClip> clips;
  std::optional<bool> postPlaybackActive;
};

struct TimelineAsset {
  std::string name;
  std::vector<TimelineTrack> tracks;
  // None: the end of the last clip.
  std::optional<double> fixedDuration;

  double duration() const;
};

// What happens when playback reaches the end: stop (None), stay on the last frame (Hold) or start
// over (Loop).
enum class TimelineWrapMode { None, Hold, Loop };

// Plays a timeline asset over the objects bound to its tracks. Advances at step 5 of every frame
// while playing, active and enabled, by the scaled frame delta (the unscaled one in Unscaled mode)
// times the root speed, before skeletons and tweens.
class TimelinePlayer : public Component {
 public:
  static constexpr int HookPriority = 60;

  std::shared_ptr<const TimelineAsset> playableAsset;
  // By track index; a track without a bound object does nothing.
  std::vector<Ref<GameObject>> bindings;
  TimeKind timeUpdateMode = TimeKind::Scaled;
  TimelineWrapMode extrapolationMode = TimelineWrapMode::None;
  // After a playback that reached its end without wrapping, or Stop.
  Event<> stopped;

  double duration() const { return playableAsset ? playableAsset->duration() : 0; }
  double time() const { return time_; }
  bool IsPlaying() const { return playing_; }

  // From the start, also while playing.
  void Play();
  void Pause() { paused_ = true; }
  void Resume() { paused_ = false; }
  // Back to the start; the tracks take their post-playback state.
  void Stop();
  // Multiplies every delta; negative or not a number counts as 0 (the timeline stands).
  void SetRootSpeed(double speed);
  double rootSpeed() const { return rootSpeed_; }
  // Poses the bound objects at the current time now.
  void Evaluate();
  // Advances now by delta seconds (times the root speed), as a frame would.
  void Advance(double delta);

  void Awake() override;

 private:
  void ApplyPostPlayback();

  double time_ = 0;
  double rootSpeed_ = 1;
  bool playing_ = false;
  bool paused_ = false;
  bool registered_ = false;
};

}  // namespace engine
