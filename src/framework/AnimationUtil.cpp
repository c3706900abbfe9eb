/*
 * Plays the show and hide timelines of popups and runs a callback when they end, holding a blocker
 * for as long as the tween lives. Both timelines go through Play, which ties the tween to the
 * popup's canvas group; that tie is what IsAnimating looks up to refuse a second animation. The
 * hide-then-act helpers build on the hide timeline, while animator clips are timed separately with
 * a delay of the clip's length.
 */
#include "framework/AnimationUtil.h"

#include <optional>
#include <stdexcept>

#include "engine/async/Scheduler.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/GlobalCanvas.h"

namespace Vantor {

namespace {

// The blocker hold of the animation running on its object. A tween linked to an object that
// dies is dropped without its callbacks, so the hold lives on the object and falls with it.
class PopupAnimationHold : public engine::Component {
 public:
  std::optional<BlockerScope> hold;
};

// One component per object, reused by later animations.
PopupAnimationHold& HoldOn(engine::GameObject& object) {
  if (auto* existing = object.GetComponent<PopupAnimationHold>()) return *existing;
  return object.AddComponent<PopupAnimationHold>();
}

// The finish callback runs at the end of the timeline; the hold falls once the tween ends,
// however it ends: completed, killed, or dropped with its object.
void Play(engine::CanvasGroup& popupRoot, const engine::SequencePtr& sequence, AnimationUtil::Callback onFinish) {
  PopupAnimationHold& hold = HoldOn(popupRoot.gameObject());
  hold.hold.emplace();
  if (onFinish) sequence->AppendCallback(std::move(onFinish));
  engine::Ref<PopupAnimationHold> holder(hold);
  sequence->OnKill([holder] {
    if (holder) holder->hold.reset();
  });
  // The id is the canvas group that IsAnimating asks about. Unscaled time keeps popups moving
  // while game time is paused.
  sequence->SetUpdate(engine::TimeKind::Unscaled).SetId(popupRoot).SetLink(popupRoot.gameObject());
}

engine::Task<> CallBackAfter(double seconds, engine::TimeKind kind, engine::Ref<engine::GameObject> lifetime,
                             AnimationUtil::Callback callback) {
  co_await engine::Delay(seconds, kind, lifetime);
  if (callback) callback();
}

}  // namespace

bool AnimationUtil::IsAnimating(const engine::CanvasGroup& popupRoot) { return engine::Tweens::IsTweening(popupRoot); }

// Grows from 0.87 to 1.02 while fading in over 0.2 seconds, then settles at 1 in another 0.05. If
// an animation is already running, the call returns at once and onFinish is not run.
void AnimationUtil::PlayPopupShowAnimation(engine::CanvasGroup& popupRoot, Callback onFinish) {
  if (IsAnimating(popupRoot)) return;
  engine::RectTransform& rect = popupRoot.transform();
  rect.localScale = {0.87f, 0.87f, 0.87f};
  popupRoot.alpha = 0;
  auto sequence = engine::Tweens::NewSequence();
  sequence->Append(engine::Tweens::Scale(rect, 1.02f, 0.2f)->SetEase(engine::Ease::InSine))
      .Join(engine::Tweens::Fade(popupRoot, 1, 0.2f)->SetEase(engine::Ease::InSine))
      .Append(engine::Tweens::Scale(rect, 1, 0.05f)->SetEase(engine::Ease::OutSine));
  Play(popupRoot, sequence, std::move(onFinish));
}

// Starts from the current scale and alpha, and takes 0.15 seconds. It has the same rule for a
// running animation as the show timeline.
void AnimationUtil::PlayPopupHideAnimation(engine::CanvasGroup& popupRoot, Callback onFinish) {
  if (IsAnimating(popupRoot)) return;
  engine::RectTransform& rect = popupRoot.transform();
  auto sequence = engine::Tweens::NewSequence();
  sequence->Append(engine::Tweens::Scale(rect, 0.8f, 0.15f)->SetEase(engine::Ease::OutSine))
      .Join(engine::Tweens::Fade(popupRoot, 0, 0.15f)->SetEase(engine::Ease::OutSine));
  Play(popupRoot, sequence, std::move(onFinish));
}

void AnimationUtil::PlayWithFinishCallback(engine::Animator& animator, const std::string& clipName,
                                           Callback finishCallback) {
  engine::AnimationClipPtr clip;
  if (animator.runtimeAnimatorController)
    for (const engine::AnimationClipPtr& c : animator.runtimeAnimatorController->animationClips())
      if (c && c->name == clipName) {
        clip = c;
        break;
      }
  // Thrown before anything plays, so the callback does not run for an unknown clip.
  if (!clip) throw std::invalid_argument("AnimationUtil: the animator has no clip named " + clipName);
  animator.Play(clipName, 0, 0);
  // The wait must use the animator's own clock, or the callback would drift from the clip whenever
  // the time scale is not 1.
  const engine::TimeKind kind =
      animator.updateMode == engine::AnimatorUpdateMode::UnscaledTime ? engine::TimeKind::Unscaled : engine::TimeKind::Scaled;
  CallBackAfter(clip->length, kind, engine::Ref<engine::GameObject>(animator.gameObject()), std::move(finishCallback))
      .Forget();
}

namespace {

void AfterHideAnimation(engine::GameObject& popup, engine::CanvasGroup* popupRoot, bool destroy,
                        std::function<void()> then) {
  engine::Ref<engine::GameObject> object(popup);
  auto finish = [object, destroy, then = std::move(then)] {
    // The object may have died meanwhile; the follow-up still runs, after the object is destroyed
    // or deactivated.
    if (object) {
      if (destroy) engine::Destroy(*object);
      else object->SetActive(false);
    }
    if (then) then();
  };
  // Without a canvas group there is nothing to fade, so the finish step runs immediately, before
  // this call returns.
  if (popupRoot) AnimationUtil::PlayPopupHideAnimation(*popupRoot, std::move(finish));
  else finish();
}

}  // namespace

void HidePanelThen(engine::GameObject& panel, engine::CanvasGroup* popupRoot, std::function<void()> then) {
  AfterHideAnimation(panel, popupRoot, false, std::move(then));
}

void DestroyPopupThen(engine::GameObject& popup, engine::CanvasGroup* popupRoot, std::function<void()> then) {
  AfterHideAnimation(popup, popupRoot, true, std::move(then));
}

}  // namespace Vantor
