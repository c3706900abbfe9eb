/*
 * Moves a clock along a timeline and poses the bound objects from it. Awake puts the player on the
 * frame list, whose hook hands Advance one of the two frame deltas. Advance moves time_, decides
 * what happens at the end and calls Evaluate, which works from time_ alone, so time_ must be set
 * first.
 */
#include "engine/ui/Timeline.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/FrameList.h"

namespace engine {

namespace {

void AdvanceFrame(TimelinePlayer& player, float scaled, float unscaled) {
  player.Advance(player.timeUpdateMode == TimeKind::Unscaled ? unscaled : scaled);
}

}  // namespace

double TimelineAsset::duration() const {
  if (fixedDuration) return std::max(0.0, *fixedDuration);
  double end = 0;
  for (const TimelineTrack& track : tracks) {
    for (const TimelineClip& clip : track.clips) end = std::max(end, clip.end());
  }
  return end;
}

void TimelinePlayer::Awake() {
  if (registered_) return;
  registered_ = true;
  FrameList<TimelinePlayer>::Add(*this, FrameStage::Animate, HookPriority, AdvanceFrame);
}

void TimelinePlayer::Play() {
  time_ = 0;
  playing_ = true;
  paused_ = false;
  Evaluate();
}

void TimelinePlayer::Stop() {
  const bool wasPlaying = playing_;
  playing_ = false;
  paused_ = false;
  time_ = 0;
  ApplyPostPlayback();
  // The event comes last, so a handler that calls Play starts from the rewound state and is not
  // undone.
  if (wasPlaying) stopped.Invoke();
}

void TimelinePlayer::SetRootSpeed(double speed) { rootSpeed_ = std::isnan(speed) || speed < 0 ? 0 : speed; }

void TimelinePlayer::Advance(double delta) {
  if (!playing_ || paused_) return;
  time_ += std::max(0.0, delta) * rootSpeed_;
  const double length = duration();
  if (time_ < length) {
    Evaluate();
    return;
  }
  switch (extrapolationMode) {
    case TimelineWrapMode::Loop:
      // With a length of 2, a time of 5 wraps to 1, however many rounds the step passed. A zero
      // length would make fmod return NaN.
      time_ = length > 0 ? std::fmod(time_, length) : 0;
      Evaluate();
      return;
    case TimelineWrapMode::Hold:
      // playing_ stays true, so later calls pose the last frame again until Stop or Play.
      time_ = length;
      Evaluate();
      return;
    case TimelineWrapMode::None:
      // The last frame is posed before the tracks let go.
      time_ = length;
      Evaluate();
      Stop();
      return;
  }
}

void TimelinePlayer::Evaluate() {
  if (!playableAsset) return;
  const auto& tracks = playableAsset->tracks;
  for (std::size_t i = 0; i < tracks.size() && i < bindings.size(); ++i) {
    GameObject* target = bindings[i].Get();
    if (!target) continue;
    const TimelineTrack& track = tracks[i];
    if (track.kind == TimelineTrack::Kind::Activation) {
      const bool covered = std::any_of(track.clips.begin(), track.clips.end(), [&](const TimelineClip& clip) {
        // The end is exclusive: a clip from 1 lasting 2 seconds no longer covers 3.
        return time_ >= clip.start && time_ < clip.end();
      });
      target->SetActive(covered);
      continue;
    }
    // The latest clip that has begun; past its end it holds its last pose.
    const TimelineClip* current = nullptr;
    for (const TimelineClip& clip : track.clips) {
      // Clips may be listed in any order; on equal starts the one listed later wins.
      if (clip.start <= time_ && (!current || clip.start >= current->start)) current = &clip;
    }
    if (current && current->sample) current->sample(*target, std::min(time_ - current->start, current->duration));
  }
}

void TimelinePlayer::ApplyPostPlayback() {
  if (!playableAsset) return;
  const auto& tracks = playableAsset->tracks;
  for (std::size_t i = 0; i < tracks.size() && i < bindings.size(); ++i) {
    GameObject* target = bindings[i].Get();
    if (target && tracks[i].kind == TimelineTrack::Kind::Activation && tracks[i].postPlaybackActive) {
      target->SetActive(*tracks[i].postPlaybackActive);
    }
  }
}

}  // namespace engine
