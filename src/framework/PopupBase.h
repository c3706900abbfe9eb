#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "framework/PopupType.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Label;
}  // namespace engine

namespace Vantor {

class BackKeyActionRegister;
class BlockMultiTouchButton;

// The base of every popup. Its type decides which of OK, Cancel and Close show; OK (and Close,
// which acts as OK) may await a pre-check that keeps the popup open by answering false. It
// animates in and out in unscaled time and destroys itself once closed. It closes once: from
// the first OK or Cancel until the pre-check says no, every further OK and Cancel is ignored.
class PopupBase : public engine::Component {
 public:
  using PreCheck = std::function<engine::Task<bool>()>;
  using Action = std::function<void()>;
  static constexpr float TutorialCoverAlpha = 0.47f;

  // Set by the popup's template; every one but the animation root may be empty (a template
  // without it fails when it is placed, GlobalCanvas::AddPopupToForefrontInScene).
  engine::Ref<engine::CanvasGroup> _popupAnimationRoot;
  engine::Ref<engine::GameObject> _blurEffect;
  engine::Ref<BlockMultiTouchButton> _okButton;
  engine::Ref<BlockMultiTouchButton> _cancelButton;
  engine::Ref<BlockMultiTouchButton> _closeButton;
  engine::Ref<engine::Label> _okButtonText;
  engine::Ref<engine::Label> _cancelButtonText;
  engine::Ref<engine::Label> _closeButtonText;

  // A button text that is not given reads "es_ok", "es_cancel" or "es_close".
  void Init(PopupType popupType, PreCheck onOkPreCallback, Action onOkPostCallback, Action onCancelPostCallback,
            const std::optional<std::string>& okButtonText, const std::optional<std::string>& cancelButtonText,
            const std::optional<std::string>& closeButtonText, bool withBlur, Action onFinishShowAnimation);
  void Show();
  void OnClickOk();
  void OnClickCancel();
  void SetOkButtonText(const std::string& text);
  void ForceOverwriteOnFinishShowAnimation(Action callback) { _onFinishShowAnimation = std::move(callback); }
  // Highlights the button for the tutorial and makes it the only one that reacts.
  void BindOkButtonInTutorial();
  void BindCloseButtonInTutorial();

 private:
  engine::Task<> OkAsync();
  // Starts the hide animation that ends in Close(postCallback); false when the root is busy
  // with another animation, which leaves the popup open.
  bool BeginHide(Action PopupBase::*postCallback);
  engine::CanvasGroup& AnimationRoot() const;
  // Runs the post-callback, then destroys the popup, even when the callback throws: a closed
  // popup left behind would be invisible and still catch every press.
  void Close(const Action& postCallback);

  engine::Ref<BackKeyActionRegister> _backKeyActionRegister;
  PreCheck _onOkPreCallback;
  Action _onOkPostCallback;
  Action _onCancelPostCallback;
  Action _onFinishShowAnimation;
  bool _isClosing = false;
};

}  // namespace Vantor
