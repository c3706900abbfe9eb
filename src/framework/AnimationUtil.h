#pragma once

#include <functional>
#include <string>

namespace engine {
class Animator;
class CanvasGroup;
class GameObject;
}  // namespace engine

namespace Vantor {

// The popup show and hide animations. They run in unscaled time, are found by the root they
// animate and die with its object; while one runs, input is blocked.
class AnimationUtil {
 public:
  using Callback = std::function<void()>;

  // Nothing at all while the root is animating (onFinish does not run either).
  static void PlayPopupShowAnimation(engine::CanvasGroup& popupRoot, Callback onFinish = {});
  static void PlayPopupHideAnimation(engine::CanvasGroup& popupRoot, Callback onFinish = {});
  static bool IsAnimating(const engine::CanvasGroup& popupRoot);
  // Plays the state clipName from its start and calls back once the clip of that name has
  // had its length, in the animator's own time; the wait ends with the animator's object.
  // Throws std::invalid_argument when the controller has no clip of that name.
  static void PlayWithFinishCallback(engine::Animator& animator, const std::string& clipName, Callback finishCallback);
};

// After the popup hide animation of its root: the panel hidden, then then run.
void HidePanelThen(engine::GameObject& panel, engine::CanvasGroup* popupRoot, std::function<void()> then = {});
// After the popup hide animation of its root: the popup destroyed, then then run.
void DestroyPopupThen(engine::GameObject& popup, engine::CanvasGroup* popupRoot, std::function<void()> then);

}  // namespace Vantor
