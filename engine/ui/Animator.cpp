/*
 * Plays one controller state at a time. Entering a state sets the clock; each step moves the
 * clock, raises the clip events it passed, then poses the object through the clip's sample
 * function. Event handlers may call Play in the middle of a step, so playId_ changes with each
 * state entered and the step stops when it sees a new value.
 */
#include "engine/ui/Animator.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/core/FrameList.h"
#include "engine/core/GameObject.h"

namespace engine {
namespace {

void Advance(Animator& a, float scaled, float unscaled) {
  a.Update(a.updateMode == AnimatorUpdateMode::UnscaledTime ? unscaled : scaled);
}

std::out_of_range BadLayer(int layer) {
  return std::out_of_range("Animator: no layer " + std::to_string(layer));
}

// Playback past this many loops within one step raises only the last ones' events.
constexpr long kMaxLoopsPerStep = 1000;

}  // namespace

// The result points into states, so it holds only while the controller lives and that vector is
// unchanged. The first of two equal names wins.
const AnimatorState* AnimatorController::FindState(std::string_view stateName) const {
  for (const AnimatorState& s : states)
    if (s.name == stateName) return &s;
  return nullptr;
}

std::vector<AnimationClipPtr> AnimatorController::animationClips() const {
  std::vector<AnimationClipPtr> clips;
  for (const AnimatorState& s : states)
    if (s.motion && std::find(clips.begin(), clips.end(), s.motion) == clips.end()) clips.push_back(s.motion);
  return clips;
}

// Accepts both forms: "Run" and "Base Layer.Run" match the same state.
bool AnimatorStateInfo::IsName(std::string_view name) const {
  int hash = Animator::StringToHash(name);
  return hash == shortNameHash || hash == fullPathHash;
}

int Animator::StringToHash(std::string_view text) {
  std::uint32_t h = 2166136261u;  // FNV-1a
  // Bytes are read as unsigned, so characters above 127 don't spread a sign bit over the hash.
  for (unsigned char c : text) {
    h ^= c;
    h *= 16777619u;
  }
  return static_cast<int>(h);
}

void Animator::Awake() {
  if (!registered_) {
    registered_ = true;
    FrameList<Animator>::Add(*this, FrameStage::Animate, HookPriority, Advance);
  }
  // A state entered by Play before waking is kept; otherwise the first one starts.
  if (!state_ && runtimeAnimatorController && !runtimeAnimatorController->states.empty()) {
    playing_ = runtimeAnimatorController;
    Enter(playing_->states.front(), 0);
  }
}

void Animator::Enter(const AnimatorState& state, float time) {
  state_ = &state;
  time_ = std::max(0.0f, time);
  atStart_ = true;
  // Counts re-entering the same state too, so a handler that restarts the current state also ends
  // the running step.
  ++playId_;
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
  if (layer != 0) throw BadLayer(layer);
  auto controller = runtimeAnimatorController;
  if (!controller) return;
  const AnimatorState* state = controller->FindState(stateName);
  if (!state) return;
  playing_ = controller;
  float length = state->motion ? state->motion->length : 0;
  // Only sets the clock: 0.5 on a 2 second clip starts at 1 second. Events and pose wait for the
  // next Update.
  Enter(*state, normalizedTime * length);
}

void Animator::Update(float deltaTime) {
  if (!state_) return;
  auto keep = playing_;
  int id = playId_;
  float from = time_;
  // Not capped at the clip's length, which lets normalizedTime grow past 1; a negative speed stops
  // at 0.
  time_ = std::max(0.0f, time_ + deltaTime * speed * state_->speed);
  FireEvents(from, time_);
  if (id != playId_) return;  // an event handler played another state
  // Cleared only when no handler changed the state, since a newly entered state still needs the
  // flag for events at its starting time.
  atStart_ = false;
  Apply();
}

// Raises events after from and up to to, so one on a step's boundary is raised once. The first
// step in a state includes from as well. Moving backwards raises nothing.
void Animator::FireEvents(float from, float to) {
  AnimationClipPtr clip = state_->motion;
  if (!clip || clip->events.empty() || to < from) return;
  int id = playId_;
  bool fromIncluded = atStart_;
  auto due = [&](float t) { return (t > from || (fromIncluded && t == from)) && t <= to; };
  auto fire = [&](const AnimationEvent& e) {
    onAnimationEvent.Invoke(e);
    return id == playId_;
  };
  float length = clip->length;
  if (!clip->loop || length <= 0) {
    for (const AnimationEvent& e : clip->events) {
      // An event placed past the end is raised at the end: time 1.2 in a clip of length 1 counts
      // as 1.
      float t = std::min(e.time, std::max(0.0f, length));
      if (due(t) && !fire(e)) return;
    }
    return;
  }
  // With length 1, a step from 0.9 to 2.1 covers loops 0 to 2, and an event at 0.5 is raised once,
  // for 1.5. Within a loop, events follow the list's order, not their times.
  long first = static_cast<long>(std::floor(from / length));
  long last = static_cast<long>(std::floor(to / length));
  first = std::max(first, last - kMaxLoopsPerStep);
  for (long k = first; k <= last; ++k)
    for (const AnimationEvent& e : clip->events)
      if (due(static_cast<float>(k) * length + e.time) && !fire(e)) return;
}

void Animator::Apply() {
  const AnimationClip* clip = state_->motion.get();
  if (!clip || !clip->sample) return;
  // At 5 seconds a looping 2 second clip is posed at 1, one that doesn't loop stays at 2.
  float t = clip->length <= 0 ? 0 : clip->loop ? std::fmod(time_, clip->length) : std::min(time_, clip->length);
  clip->sample(gameObject(), t);
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
  if (layer != 0) throw BadLayer(layer);
  AnimatorStateInfo info;
  if (!state_) return info;
  info.shortNameHash = StringToHash(state_->name);
  info.fullPathHash = StringToHash(std::string(AnimatorController::LayerName) + "." + state_->name);
  info.length = state_->motion ? state_->motion->length : 0;
  // A state without a clip, or with one of no length, reads as played through.
  info.normalizedTime = info.length > 0 ? time_ / info.length : 1;
  info.speed = state_->speed;
  info.loop = state_->motion && state_->motion->loop;
  return info;
}

// Looks in the assigned controller, which may differ from the one now playing.
bool Animator::HasState(int layer, int stateHash) const {
  if (layer != 0 || !runtimeAnimatorController) return false;
  for (const AnimatorState& s : runtimeAnimatorController->states)
    if (StringToHash(s.name) == stateHash ||
        StringToHash(std::string(AnimatorController::LayerName) + "." + s.name) == stateHash)
      return true;
  return false;
}

}  // namespace engine
