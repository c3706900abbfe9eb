#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/skeleton/SkeletonData.h"

namespace engine {

class AnimationState;

// One animation playing on a track. Handles stay valid after the entry has been
// replaced; a replaced entry fires no more events or completions.
class TrackEntry {
 public:
  using Listener = std::function<void(TrackEntry&)>;
  using EventListener = std::function<void(TrackEntry&, const SkeletonEvent&)>;

  const SkeletonData::Animation& animation() const { return *animation_; }
  int trackIndex() const { return trackIndex_; }

  bool loop = false;
  // Multiplies the state's delta for this entry; 0 freezes it (nothing fires), negative counts as 0.
  float timeScale = 1;
  // Seconds since the entry started, after its time scale.
  float trackTime = 0;
  // The part of the animation that plays; a non-looping entry completes at animationEnd.
  float animationStart = 0;
  float animationEnd = 0;
  // How long the entry this one replaced keeps mixing out before it ends.
  float mixDuration = 0;

  // Where the animation is: trackTime folded into [animationStart, animationEnd].
  float AnimationTime() const;
  // Has played through at least once.
  bool IsComplete() const { return trackTime >= animationEnd - animationStart; }
  // Whether it is still playing or mixing out on its track (neither ended nor cleared).
  bool IsActive() const { return !ended_; }
  // The entry this one replaced while it is still mixing out, else null.
  const std::shared_ptr<TrackEntry>& mixingFrom() const { return mixingFrom_; }
  float mixTime() const { return mixTime_; }

  // Listeners, run in the order added. Complete: each time a loop cycle (or the one
  // pass of a non-looping entry) ends. Event: each event crossed. Interrupt: replaced
  // by another entry. End: gone from its track (mixed out or cleared).
  void OnComplete(Listener fn) { complete_.push_back(std::move(fn)); }
  void OnEvent(EventListener fn) { event_.push_back(std::move(fn)); }
  void OnInterrupt(Listener fn) { interrupt_.push_back(std::move(fn)); }
  void OnEnd(Listener fn) { end_.push_back(std::move(fn)); }

 private:
  friend class AnimationState;
  TrackEntry(std::shared_ptr<const SkeletonData> data, const SkeletonData::Animation& animation, int track, bool loop);
  void DropListeners();

  std::shared_ptr<const SkeletonData> data_;  // keeps animation_ alive for holders of the handle
  const SkeletonData::Animation* animation_;
  int trackIndex_;
  bool ended_ = false;
  bool advanced_ = false;  // has had an update that moved its time
  long firstUpdate_ = 0;   // the state's update that first advances it
  std::shared_ptr<TrackEntry> mixingFrom_;
  float mixTime_ = 0;
  std::vector<Listener> complete_, interrupt_, end_;
  std::vector<EventListener> event_;
};

// Tracks of entries over one skeleton's data. Update advances every track; events and
// completions fire in time order inside Update, each exactly once per crossing.
class AnimationState {
 public:
  explicit AnimationState(std::shared_ptr<const SkeletonData> data);
  ~AnimationState();
  AnimationState(const AnimationState&) = delete;
  AnimationState& operator=(const AnimationState&) = delete;

  const SkeletonData& data() const { return *data_; }

  // Multiplies every delta given to Update.
  float timeScale = 1;

  // Replaces what plays on the track with the animation from time 0; the replaced entry
  // is interrupted and ends after the new entry's mix duration (the data's default mix).
  // Null when the animation is not in the data or the track index is out of range.
  std::shared_ptr<TrackEntry> SetAnimation(int track, std::string_view name, bool loop);
  std::shared_ptr<TrackEntry> SetAnimation(int track, const SkeletonData::Animation& animation, bool loop);
  // Replaces what plays with the empty animation (no events, zero length).
  std::shared_ptr<TrackEntry> SetEmptyAnimation(int track, float mixDuration);
  // The entry playing on the track, or null.
  std::shared_ptr<TrackEntry> GetCurrent(int track) const;
  // Ends the track's entries at once.
  void ClearTrack(int track);
  void ClearTracks();
  int trackCount() const { return static_cast<int>(tracks_.size()); }

  void Update(float delta);

  // The zero-length animation of SetEmptyAnimation.
  static const SkeletonData::Animation& EmptyAnimation();
  static constexpr int MaxTracks = 64;

 private:
  struct Notice {
    enum Kind { Event, Complete } kind;
    const SkeletonEvent* event;
  };
  void Advance(TrackEntry& entry, float delta, std::vector<Notice>& out);
  void UpdateMix(TrackEntry& entry, float delta);
  void Dispatch(const std::shared_ptr<TrackEntry>& entry, const std::vector<Notice>& notices);
  void Finish(TrackEntry& entry);
  std::shared_ptr<TrackEntry> Start(int track, std::shared_ptr<const SkeletonData> owner,
                                    const SkeletonData::Animation& animation, bool loop, float mixDuration);

  std::shared_ptr<const SkeletonData> data_;
  std::vector<std::shared_ptr<TrackEntry>> tracks_;
  bool updating_ = false;
  long updates_ = 0;
};

}  // namespace engine
