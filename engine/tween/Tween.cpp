/*
 * Drives one tween from its delay to its end. Step adds frame time to elapsed_ and hands the
 * position to MoveTo, which starts the tween on first use, splits the distance into loops with
 * Locate and calls the subclass's Forward or Place. An outermost tween then ends through Finish
 * and End, while a nested one is moved by its sequence and ended with it. User callbacks can kill
 * the tween midway, so Aborted or killed_ is checked before going on.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Exceptions.h"
#include "engine/tween/Sequence.h"

namespace engine {
namespace {
// Marks a tween as running its own step, also when a getter or setter throws.
struct Busy {
  bool& flag;
  explicit Busy(bool& f) : flag(f) { flag = true; }
  ~Busy() { flag = false; }
};
}  // namespace

bool TweenKey::operator==(const TweenKey& other) const {
  if (kind_ != other.kind_) return false;
  switch (kind_) {
    case Kind::None: return true;
    // Tokens are compared by identity, so a key still matches its tweens after the object is
    // destroyed.
    case Kind::Object: return token_ == other.token_;
    case Kind::Number: return number_ == other.number_;
    case Kind::Text: return text_ == other.text_;
  }
  return false;
}

Tween& Tween::SetEase(Ease ease) {
  ease_ = ease;
  return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
  if (started_ || parent_) return *this;
  loops_ = loops < 0 ? -1 : std::max(loops, 1);
  loopType_ = type;
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  if (started_ || parent_) return *this;
  delay_ = seconds > 0 ? seconds : 0;
  delayLeft_ = delay_;
  return *this;
}

Tween& Tween::SetUpdate(TimeKind kind) {
  timeKind_ = kind;
  return *this;
}

Tween& Tween::SetId(TweenKey id) {
  id_ = std::move(id);
  return *this;
}

Tween& Tween::SetLinkToken(const std::shared_ptr<detail::LifeToken>& token) {
  link_ = token;
  // Tells a tween that was never linked from one linked with a null token; LinkAlive treats the
  // second as dead.
  hasLink_ = true;
  return *this;
}

Tween& Tween::SetRelative(bool relative) {
  if (!started_) relative_ = relative;
  return *this;
}

Tween& Tween::OnStart(Callback fn) {
  onStart_ = std::move(fn);
  return *this;
}
Tween& Tween::OnStepComplete(Callback fn) {
  onStepComplete_ = std::move(fn);
  return *this;
}
Tween& Tween::OnComplete(Callback fn) {
  onComplete_ = std::move(fn);
  return *this;
}
Tween& Tween::OnKill(Callback fn) {
  onKill_ = std::move(fn);
  return *this;
}

float Tween::FullDuration() const {
  float cycle = CycleDuration();
  // An endless tween with zero-length loops has length 0, so it can finish.
  if (loops_ < 0) return cycle > 0 ? std::numeric_limits<float>::infinity() : 0;
  return cycle * static_cast<float>(loops_);
}

float Tween::Duration(bool includeLoops) const { return includeLoops ? FullDuration() : CycleDuration(); }

float Tween::Elapsed(bool includeLoops) const { return includeLoops ? position_ : Locate(position_).second; }

// With 3 loops of 2 seconds, p = 2 gives {1, 0}, p = 5 gives {2, 1} and the end, p = 6, gives {2,
// 2} rather than a fourth loop.
std::pair<int, float> Tween::Locate(float p) const {
  float d = CycleDuration();
  if (d <= 0) return {0, 0};
  bool endless = loops_ < 0;
  if (!endless && p >= FullDuration()) return {loops_ - 1, d};
  double cycles = std::floor(static_cast<double>(p) / d);
  int c = static_cast<int>(std::min(cycles, 1e9));
  float local = p - static_cast<float>(c) * d;
  if (local >= d) {  // rounding at a loop boundary
    ++c;
    local = 0;
  }
  if (!endless && c >= loops_) return {loops_ - 1, d};
  return {c, std::max(local, 0.0f)};
}

bool Tween::Aborted() const {
  const Tween* root = this;
  while (root->parent_) root = root->parent_;
  return root->killed_;
}

void Tween::Fire(const Callback& fn) const {
  if (!fn) return;
  Callback copy = fn;  // the callback may replace itself
  Guarded("tween callback", copy);
}

void Tween::MoveTo(float p, bool callbacks) {
  const float d = CycleDuration();
  if (!started_) {
    started_ = true;
    Begin();
    if (callbacks) Fire(onStart_);
    if (Aborted()) return;
  } else if (p == position_ && d > 0) {
    return;
  }
  float prev = position_;
  position_ = p;
  const bool yoyo = loopType_ == LoopType::Yoyo;

  if (d <= 0) {  // reaching a zero-length tween is reaching its end
    if (completedLoops_ > 0) return;
    Forward(0, 0, 0, callbacks);
    if (Aborted()) return;
    completedLoops_ = std::max(loops_, 1);
    if (callbacks) Fire(onStepComplete_);
    if (callbacks && parent_ && !Aborted()) Fire(onComplete_);
    return;
  }

  if (p < prev) {
    auto [cycle, local] = Locate(p);
    completedLoops_ = local >= d ? cycle + 1 : cycle;
    // Odd yoyo loops are mirrored: 0.5 into loop 1 of length 2 shows position 1.5.
    Place(yoyo && cycle % 2 == 1 ? d - local : local, cycle);
    return;
  }

  auto [firstCycle, firstLocal] = Locate(prev);
  auto [lastCycle, lastLocal] = Locate(p);
  // Going from 0.8 to 2.3 in Restart loops of 1 runs 0.8 to 1, 0 to 1 and 0 to 0.3, so a long
  // frame skips no loop end.
  for (int c = firstCycle; c <= lastCycle; ++c) {
    float from = c == firstCycle ? firstLocal : 0;
    float to = c == lastCycle ? lastLocal : d;
    if (yoyo && c % 2 == 1) {
      Place(d - to, c);
    } else {
      if (c != firstCycle && !yoyo) Place(0, c);  // a new loop starts over
      Forward(from, to, c, callbacks);
    }
    if (Aborted()) return;
    if (to >= d) {
      completedLoops_ = c + 1;
      if (callbacks) Fire(onStepComplete_);
      if (Aborted()) return;
    }
  }
  // An outermost tween completes in Step or Complete; one in a sequence here.
  if (callbacks && parent_ && p >= FullDuration()) Fire(onComplete_);
}

void Tween::Unreach() {
  if (!started_ || completedLoops_ == 0) return;
  completedLoops_ = 0;
  PlaceBefore();
}

void Tween::Step(float delta) {
  if (killed_ || !(delta > 0)) return;
  if (delayLeft_ > 0) {
    delayLeft_ -= delta;
    if (delayLeft_ > 0) return;
    // The part of the frame beyond the delay counts: with 0.1 left, a delta of 0.25 moves the
    // tween by 0.15.
    delta = -delayLeft_;
    delayLeft_ = 0;
  }
  elapsed_ += delta;
  const bool endless = loops_ < 0 && CycleDuration() > 0;
  const float full = FullDuration();
  {
    Busy busy(busy_);
    MoveTo(endless ? elapsed_ : std::min(elapsed_, full), true);
  }
  if (killed_) return;
  // Handled after Busy is released, so the jump to the end does not nest inside the MoveTo whose
  // callback asked for it.
  if (completeRequested_) {
    completeRequested_ = false;
    Complete(completeWithCallbacks_);
  } else if (!endless && elapsed_ >= full) {
    Finish();
  }
}

void Tween::Finish() {
  completed_ = true;
  Fire(onComplete_);
  End(true);
}

void Tween::End(bool callbacks) {
  if (killed_) return;
  // Set first, so that a callback ending the tween again does nothing and running loops see
  // Aborted.
  killed_ = true;
  Release(callbacks);
  // Moved out so that it can still run after the callbacks are dropped, which breaks cycles where
  // a callback holds its own tween.
  Callback onKill = std::move(onKill_);
  onStart_ = onStepComplete_ = onComplete_ = onKill_ = nullptr;
  if (callbacks) Fire(onKill);
}

void Tween::Kill(bool complete) {
  if (killed_ || parent_) return;
  if (!LinkAlive() || !TargetAlive()) return End(false);
  if (complete) {
    Complete(false);
    // A queued completion is left to the call already running; an endless tween, which Complete
    // ignores, falls through and is ended where it stands.
    if (killed_ || completeRequested_) return;
  }
  End(true);
}

void Tween::Complete(bool withCallbacks) {
  if (killed_ || parent_) return;
  if (!LinkAlive() || !TargetAlive()) return End(false);
  if (loops_ < 0 && CycleDuration() > 0) return;
  if (busy_) {
    completeRequested_ = true;
    completeWithCallbacks_ = withCallbacks;
    return;
  }
  delayLeft_ = 0;
  elapsed_ = FullDuration();
  {
    Busy busy(busy_);
    MoveTo(elapsed_, withCallbacks);
  }
  if (!killed_) Finish();
}

}  // namespace engine
