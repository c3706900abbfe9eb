/*
 * Builds a timeline of child tweens and callbacks and plays it. Adopting a child hands it to this
 * sequence and stretches the timeline to cover it. Time going forward passes through Forward,
 * which runs callbacks and moves children; rewinds and backward legs go through Place, which sets
 * child states without callbacks. Both first map time through the sequence's own ease.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
float NonNegative(float v) { return v > 0 ? v : 0; }  // NaN too
}  // namespace

void Sequence::AddItem(float at, TweenPtr tween, Callback fn) {
  // upper_bound lands after equal starts, so a third item at 1 goes behind the two already there.
  auto pos = std::upper_bound(items_.begin(), items_.end(), at,
                              [](float t, const Item& item) { return t < item.start; });
  items_.insert(pos, Item{at, std::move(tween), std::move(fn)});
}

bool Sequence::Adopt(Tween& tween, float at) {
  if (!CanBuild() || !tween.IsActive() || tween.IsNested() || tween.started_ || &tween == this) return false;
  tween.parent_ = this;
  // An endless child could make the timeline infinite, so it plays one loop here.
  if (tween.loops_ < 0) tween.loops_ = 1;
  AddItem(at, tween.Ptr(), nullptr);
  // At 2 with delay 0.5 and two loops of 1 second, a child needs the timeline to reach 4.5.
  duration_ = std::max(duration_, at + tween.delay_ + tween.FullDuration());
  return true;
}

Sequence& Sequence::Append(Tween& tween) {
  float at = duration_;
  // A refused tween leaves lastStart_ alone, so a following Join still lines up with the last
  // accepted one.
  if (Adopt(tween, at)) lastStart_ = at;
  return *this;
}

Sequence& Sequence::Join(Tween& tween) {
  Adopt(tween, lastStart_);
  return *this;
}

Sequence& Sequence::Insert(float at, Tween& tween) {
  at = NonNegative(at);
  if (Adopt(tween, at)) lastStart_ = at;
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  if (CanBuild()) duration_ += NonNegative(seconds);
  return *this;
}

Sequence& Sequence::AppendCallback(Callback fn) { return InsertCallback(duration_, std::move(fn)); }

Sequence& Sequence::InsertCallback(float at, Callback fn) {
  if (!CanBuild() || !fn) return *this;
  at = NonNegative(at);
  AddItem(at, nullptr, std::move(fn));
  duration_ = std::max(duration_, at);
  return *this;
}

float Sequence::Eased(float position) const {
  if (ease() == Ease::Linear || duration_ <= 0) return position;
  return duration_ * Evaluate(ease(), position / duration_);
}

void Sequence::Forward(float from, float to, int cycle, bool callbacks) {
  float lo = Eased(from), hi = Eased(to);
  if (hi < lo) {  // an overshooting ease on its way back
    Place(to, cycle);
    return;
  }
  // Callbacks at the very start run once time moves past it (or at once for an empty timeline).
  bool fromStart = from == 0 && (to > 0 || duration_ <= 0);
  // By index and with a held child: a callback that kills the sequence empties items_.
  for (size_t i = 0; i < items_.size() && !Aborted(); ++i) {
    float at = items_[i].start;
    if (!items_[i].tween) {
      // The range excludes lo and includes hi, so a callback at 1 runs once when steps end at 0.9,
      // 1 and 1.1.
      if (callbacks && at <= hi && (at > lo || (fromStart && at == 0))) Fire(items_[i].callback);
      continue;
    }
    TweenPtr child = items_[i].tween;
    float start = at + child->delay_;
    if (hi >= start) child->MoveTo(std::min(hi - start, child->FullDuration()), callbacks);
  }
}

void Sequence::Place(float position, int) {
  float at = Eased(position);
  // Latest first, so that where children share a value the earliest one's state wins.
  for (size_t i = items_.size(); i-- > 0 && !Aborted();) {
    if (i >= items_.size()) return;
    TweenPtr child = items_[i].tween;
    if (!child || !child->started_) continue;
    float start = items_[i].start + child->delay_;
    if (child->CycleDuration() <= 0 && at <= start) child->Unreach();
    else child->MoveTo(std::clamp(at - start, 0.0f, child->FullDuration()), false);
  }
}

void Sequence::Release(bool callbacks) {
  // Emptying items_ first stops a Forward or Place loop still on the stack, and keeps callbacks
  // fired by End away from the list being walked.
  auto items = std::move(items_);
  items_.clear();
  for (const Item& item : items)
    if (item.tween) item.tween->End(callbacks);
}

}  // namespace engine
