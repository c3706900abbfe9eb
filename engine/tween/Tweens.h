#pragma once

#include <functional>
#include <memory>

#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace engine {

class RectTransform;
class CanvasGroup;
class Graphic;
class Image;

// Makes, finds and ends tweens. Tweens advance at step 5 of the frame, after the
// skeletons, in the order they were made; a tween made during that step (by a callback)
// starts the next frame. A tween whose link or target object has died is killed without
// callbacks before it would touch it.
class Tweens {
 public:
  static constexpr int HookPriority = 200;

  static SequencePtr NewSequence();

  // Any value through a getter and a setter; with a target, the tween is found by it and
  // dies with it.
  template <class T>
  static std::shared_ptr<Tweener<T>> To(std::function<T()> getter, std::function<void(const T&)> setter, T end,
                                        float duration) {
    std::shared_ptr<Tweener<T>> t(new Tweener<T>(std::move(getter), std::move(setter), end, duration));
    Register(t);
    return t;
  }
  template <class T>
  static std::shared_ptr<Tweener<T>> To(const Object& target, std::function<T()> getter,
                                        std::function<void(const T&)> setter, T end, float duration) {
    auto t = To<T>(std::move(getter), std::move(setter), end, duration);
    t->target_ = TweenKey(target);
    return t;
  }

  // Runs fn once after the delay.
  static SequencePtr DelayedCall(float seconds, Tween::Callback fn, TimeKind kind = TimeKind::Scaled);

  // Shortcuts; each tween's target is the component it changes.
  static TweenPtr Move(RectTransform& rect, Vector3 world, float duration);
  static TweenPtr MoveX(RectTransform& rect, float x, float duration);
  static TweenPtr MoveY(RectTransform& rect, float y, float duration);
  static TweenPtr LocalMove(RectTransform& rect, Vector3 local, float duration);
  static TweenPtr LocalMoveX(RectTransform& rect, float x, float duration);
  static TweenPtr LocalMoveY(RectTransform& rect, float y, float duration);
  static TweenPtr AnchorPos(RectTransform& rect, Vector2 position, float duration);
  static TweenPtr AnchorPosX(RectTransform& rect, float x, float duration);
  static TweenPtr AnchorPosY(RectTransform& rect, float y, float duration);
  static TweenPtr Scale(RectTransform& rect, Vector3 scale, float duration);
  static TweenPtr Scale(RectTransform& rect, float uniform, float duration);
  static TweenPtr Fade(CanvasGroup& group, float alpha, float duration);
  static TweenPtr Fade(Graphic& graphic, float alpha, float duration);
  // The graphic's colour, alpha included.
  static TweenPtr Tint(Graphic& graphic, Color color, float duration);
  static TweenPtr Fill(Image& image, float amount, float duration);

  // Outermost tweens whose id or target is key. Kill answers how many it killed,
  // Complete how many it completed.
  static int Kill(const TweenKey& key, bool complete = false);
  static int Complete(const TweenKey& key);
  static bool IsTweening(const TweenKey& key);
  static int KillAll();
  // Outermost tweens still alive.
  static int ActiveCount();

 private:
  static void Register(const TweenPtr& tween);
};

}  // namespace engine
