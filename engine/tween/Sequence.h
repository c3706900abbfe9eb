#pragma once

#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

// A timeline of tweens and callbacks, itself a tween (it can loop, be eased as a whole
// and sit in another sequence). Children start when the timeline reaches them and read
// their start values then; callbacks run when the timeline passes their time going
// forward. Make one with Tweens::NewSequence().
class Sequence final : public Tween {
 public:
  // Building. Ignored once the sequence has started or sits in another sequence, and
  // for tweens that are killed, started, already in a sequence, or this sequence.
  // After the end of the timeline:
  Sequence& Append(Tween& tween);
  Sequence& Append(const TweenPtr& tween) { return tween ? Append(*tween) : *this; }
  // Together with the tween added last by Append, Join or Insert:
  Sequence& Join(Tween& tween);
  Sequence& Join(const TweenPtr& tween) { return tween ? Join(*tween) : *this; }
  // At a time from the start:
  Sequence& Insert(float at, Tween& tween);
  Sequence& Insert(float at, const TweenPtr& tween) { return tween ? Insert(at, *tween) : *this; }
  // A pause at the end.
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(Callback fn);
  Sequence& InsertCallback(float at, Callback fn);

 protected:
  float CycleDuration() const override { return duration_; }
  void Forward(float from, float to, int cycle, bool callbacks) override;
  void Place(float position, int cycle) override;
  void PlaceBefore() override { Place(0, 0); }
  void Release(bool callbacks) override;

 private:
  friend class Tweens;
  Sequence() : Tween(Ease::Linear) {}
  bool CanBuild() const { return !started() && !IsNested() && IsActive(); }
  bool Adopt(Tween& tween, float at);
  void AddItem(float at, TweenPtr tween, Callback fn);
  // The timeline position after the sequence's own ease.
  float Eased(float position) const;

  struct Item {
    float start;
    TweenPtr tween;  // or a callback
    Callback callback;
  };
  std::vector<Item> items_;  // by start; ties in the order added
  float duration_ = 0;
  float lastStart_ = 0;
};

using SequencePtr = std::shared_ptr<Sequence>;

}  // namespace engine
