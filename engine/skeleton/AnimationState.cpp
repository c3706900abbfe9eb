#include "engine/skeleton/AnimationState.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Exceptions.h"

namespace engine {
namespace {

// A looping entry with a tiny cycle and a huge delta would otherwise spin; older cycles
// of such a step are skipped.
constexpr long MaxCyclesPerUpdate = 1000;

// Runs a copy (a listener may add listeners) while live() holds.
template <class List, class Live, class... Args>
void RunWhile(Live live, const List& listeners, Args&... args) {
  auto copy = listeners;
  for (auto& fn : copy) {
    if (!live()) return;
    Guarded("skeleton callback", [&] { fn(args...); });
  }
}

template <class List, class... Args>
void Run(const List& listeners, Args&... args) {
  RunWhile([] { return true; }, listeners, args...);
}

}  // namespace

TrackEntry::TrackEntry(std::shared_ptr<const SkeletonData> data, const SkeletonData::Animation& animation, int track,
                       bool loopFlag)
    : loop(loopFlag), animationEnd(animation.duration), data_(std::move(data)), animation_(&animation),
      trackIndex_(track) {}

float TrackEntry::AnimationTime() const {
  float duration = animationEnd - animationStart;
  if (loop) return duration > 0 ? animationStart + std::fmod(std::max(trackTime, 0.0f), duration) : animationStart;
  return std::clamp(animationStart + trackTime, animationStart, std::max(animationStart, animationEnd));
}

// Listeners often capture their own entry's handle; dropping them breaks that cycle.
void TrackEntry::DropListeners() {
  complete_.clear();
  interrupt_.clear();
  end_.clear();
  event_.clear();
}

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {}

AnimationState::~AnimationState() {
  for (auto& entry : tracks_) {
    for (TrackEntry* e = entry.get(); e; e = e->mixingFrom_.get()) {
      e->ended_ = true;
      e->DropListeners();
    }
  }
}

const SkeletonData::Animation& AnimationState::EmptyAnimation() {
  static const SkeletonData::Animation empty{"<empty>", 0, {}};
  return empty;
}

std::shared_ptr<TrackEntry> AnimationState::Start(int track, std::shared_ptr<const SkeletonData> owner,
                                                  const SkeletonData::Animation& animation, bool loop,
                                                  float mixDuration) {
  if (track < 0 || track >= MaxTracks) return nullptr;
  if (static_cast<int>(tracks_.size()) <= track) tracks_.resize(track + 1);
  std::shared_ptr<TrackEntry> entry(new TrackEntry(std::move(owner), animation, track, loop));
  entry->mixDuration = mixDuration;
  // Set by a listener during an update, it starts with the next one, whatever its track.
  entry->firstUpdate_ = updates_ + 1;
  std::shared_ptr<TrackEntry> old = std::exchange(tracks_[track], entry);
  if (old) {
    // Only one entry mixes out at a time; the one before it goes now.
    if (auto older = std::exchange(old->mixingFrom_, nullptr)) Finish(*older);
    entry->mixingFrom_ = old;
    Run(old->interrupt_, *old);
  }
  return entry;
}

std::shared_ptr<TrackEntry> AnimationState::SetAnimation(int track, std::string_view name, bool loop) {
  const SkeletonData::Animation* animation = data_->FindAnimation(name);
  if (!animation) return nullptr;
  return SetAnimation(track, *animation, loop);
}

std::shared_ptr<TrackEntry> AnimationState::SetAnimation(int track, const SkeletonData::Animation& animation,
                                                         bool loop) {
  return Start(track, data_, animation, loop, data_->defaultMix());
}

std::shared_ptr<TrackEntry> AnimationState::SetEmptyAnimation(int track, float mixDuration) {
  return Start(track, nullptr, EmptyAnimation(), false, std::max(mixDuration, 0.0f));
}

std::shared_ptr<TrackEntry> AnimationState::GetCurrent(int track) const {
  if (track < 0 || track >= static_cast<int>(tracks_.size())) return nullptr;
  return tracks_[track];
}

void AnimationState::Finish(TrackEntry& entry) {
  if (entry.ended_) return;
  entry.ended_ = true;
  if (auto from = std::exchange(entry.mixingFrom_, nullptr)) Finish(*from);
  auto listeners = std::move(entry.end_);
  entry.DropListeners();
  Run(listeners, entry);
}

void AnimationState::ClearTrack(int track) {
  if (track < 0 || track >= static_cast<int>(tracks_.size())) return;
  if (auto entry = std::exchange(tracks_[track], nullptr)) Finish(*entry);
}

void AnimationState::ClearTracks() {
  for (int i = 0; i < static_cast<int>(tracks_.size()); ++i) ClearTrack(i);
}

void AnimationState::UpdateMix(TrackEntry& entry, float delta) {
  TrackEntry* from = entry.mixingFrom_.get();
  if (!from) return;
  from->trackTime += delta * std::max(from->timeScale, 0.0f);
  entry.mixTime_ += delta;
  if (entry.mixTime_ >= entry.mixDuration) Finish(*std::exchange(entry.mixingFrom_, nullptr));
}

void AnimationState::Advance(TrackEntry& entry, float delta, std::vector<Notice>& out) {
  float step = delta * entry.timeScale;
  if (!(step > 0)) return;
  float prev = entry.trackTime;
  float now = prev + step;
  entry.trackTime = now;
  bool first = !entry.advanced_;
  entry.advanced_ = true;

  const float start = entry.animationStart;
  const float duration = entry.animationEnd - start;
  const auto& events = entry.animation_->events;
  // Events in [lo, hi) of one pass, and also those at its end when the pass completes.
  auto collect = [&](float lo, float hi, bool completes) {
    for (const auto& e : events) {
      float at = e.time - start;
      if (at < 0 || at > duration || at < lo) continue;
      if (at < hi || (completes && at <= duration)) out.push_back({Notice::Event, &e});
    }
    if (completes) out.push_back({Notice::Complete, nullptr});
  };

  if (entry.loop && duration > 0) {
    // Cycle numbers stay floats: a very short cycle gives numbers past any integer type; only
    // their difference, at most about MaxCyclesPerUpdate, is counted.
    const float lastCycle = std::floor(now / duration);
    const float firstCycle = std::max(std::floor(prev / duration), lastCycle - static_cast<float>(MaxCyclesPerUpdate));
    const long cycles = std::isfinite(lastCycle) ? static_cast<long>(lastCycle - firstCycle) : 0;
    for (long i = 0; i <= cycles; ++i) {
      float base = (firstCycle + static_cast<float>(i)) * duration;
      float lo = std::max(prev - base, 0.0f);
      collect(lo, std::min(now - base, duration), i < cycles);
    }
  } else if (entry.loop) {
    collect(0, 0, true);  // a zero-length loop completes once a step
  } else if (prev < duration || first) {
    collect(first ? std::min(prev, duration) : prev, std::min(now, duration), now >= duration);
  }
}

void AnimationState::Dispatch(const std::shared_ptr<TrackEntry>& entry, const std::vector<Notice>& notices) {
  // A listener that replaced or cleared the entry stops the rest of its notices.
  auto live = [&] { return !entry->ended_ && GetCurrent(entry->trackIndex_) == entry; };
  for (const Notice& n : notices) {
    if (!live()) return;
    if (n.kind == Notice::Event) RunWhile(live, entry->event_, *entry, *n.event);
    else RunWhile(live, entry->complete_, *entry);
  }
}

void AnimationState::Update(float delta) {
  if (updating_) return;
  float step = delta * timeScale;
  if (!(step > 0)) return;
  updating_ = true;
  ++updates_;
  for (size_t i = 0; i < tracks_.size(); ++i) {
    std::shared_ptr<TrackEntry> entry = tracks_[i];
    if (!entry || entry->firstUpdate_ > updates_) continue;
    UpdateMix(*entry, step);
    if (tracks_[i] != entry) continue;
    std::vector<Notice> notices;
    Advance(*entry, step, notices);
    Dispatch(entry, notices);
  }
  updating_ = false;
}

}  // namespace engine
