/*
 * Takes a popup from its show animation to its destruction. Init stores the callbacks, binds the
 * buttons and the back key and starts the show. OK passes through OkAsync and its pre-check,
 * Cancel goes straight to BeginHide, and both end in Close when the hide animation is over. The
 * two paths share _isClosing, which turns away further presses while one of them is under way.
 */
#include "framework/PopupBase.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "framework/AnimationUtil.h"
#include "framework/BackKeyActionManager.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/GlobalCanvas.h"
#include "player/UserData.h"
#include "text/LocalizedString.h"

namespace Vantor {

namespace {
// Only a missing text falls back to the key; an empty one that was given is shown as it is.
void Label(const engine::Ref<engine::Label>& label, const std::optional<std::string>& text, const char* defaultKey) {
  if (label) label->SetText(text ? *text : LocalizedString::Get(defaultKey));
}

// The popup is tested at the press, not just at the binding, since the button's callback may be
// called after the popup is gone.
void OnClick(const engine::Ref<BlockMultiTouchButton>& button, engine::Ref<PopupBase> popup, void (PopupBase::*action)()) {
  if (!button) return;
  button->SetOnPointerClickCallback([popup, action](engine::PointerEventData&) {
    if (popup) (popup.Get()->*action)();
  });
}

void SetVisible(const engine::Ref<BlockMultiTouchButton>& button, bool visible) {
  if (button) button->gameObject().SetActive(visible);
}

void BindInTutorial(BlockMultiTouchButton& button) {
  GlobalCanvas::SetTutorialHighlight(button.transform(), TutorialLayer::GuidePosition::Left,
                                     PopupBase::TutorialCoverAlpha);
  BlockMultiTouchButton::BindTutorialButton(&button);
}
}  // namespace

void PopupBase::Init(PopupType popupType, PreCheck onOkPreCallback, Action onOkPostCallback,
                     Action onCancelPostCallback, const std::optional<std::string>& okButtonText,
                     const std::optional<std::string>& cancelButtonText,
                     const std::optional<std::string>& closeButtonText, bool withBlur, Action onFinishShowAnimation) {
  _backKeyActionRegister = GetComponent<BackKeyActionRegister>();
  _onOkPreCallback = std::move(onOkPreCallback);
  _onOkPostCallback = std::move(onOkPostCallback);
  _onCancelPostCallback = std::move(onCancelPostCallback);

  Label(_okButtonText, okButtonText, "es_ok");
  Label(_cancelButtonText, cancelButtonText, "es_cancel");
  Label(_closeButtonText, closeButtonText, "es_close");

  engine::Ref<PopupBase> self(this);
  OnClick(_okButton, self, &PopupBase::OnClickOk);
  OnClick(_closeButton, self, &PopupBase::OnClickOk);
  OnClick(_cancelButton, self, &PopupBase::OnClickCancel);

  if (_blurEffect) _blurEffect->SetActive(withBlur);

  if (_backKeyActionRegister) {
    // A popup without Cancel treats the back key as OK, so its pre-check and its OK post-callback
    // run then too.
    const bool cancels = popupType == PopupType::OkAndCancel;
    _backKeyActionRegister->OnBack = [self, cancels] {
      if (!self) return;
      if (cancels) self->OnClickCancel();
      else self->OnClickOk();
    };
  }

  SetVisible(_okButton, popupType == PopupType::OkOnly || popupType == PopupType::OkAndCancel);
  SetVisible(_cancelButton, popupType == PopupType::OkAndCancel);
  SetVisible(_closeButton, popupType == PopupType::CloseOnly);

  // With no Cancel beside it, OK moves to x = 0 and keeps its height and depth.
  if (popupType == PopupType::OkOnly && _okButton) {
    engine::RectTransform& ok = _okButton->transform();
    engine::Vector3 p = ok.localPosition();
    ok.SetLocalPosition({0, p.y, p.z});
  }

  // Stored before Show, so that it is in place even if the animation ends at once.
  _onFinishShowAnimation = std::move(onFinishShowAnimation);
  Show();
}

engine::CanvasGroup& PopupBase::AnimationRoot() const {
  if (!_popupAnimationRoot)
    throw std::logic_error("PopupBase: the popup '" + gameObject().name() + "' has no animation root");
  return *_popupAnimationRoot;
}

void PopupBase::Show() {
  engine::Ref<PopupBase> self(this);
  // Read when the animation ends, so that a callback set meanwhile is the one that runs.
  AnimationUtil::PlayPopupShowAnimation(AnimationRoot(), [self] {
    if (self && self->_onFinishShowAnimation) self->_onFinishShowAnimation();
  });
}

void PopupBase::OnClickOk() {
  if (_isClosing) return;
  // Raised before the pre-check is awaited, because its answer may take many frames and a second
  // press must not start another one.
  _isClosing = true;
  OkAsync().LinkLifetime(engine::Ref<PopupBase>(this)).Forget();
}

engine::Task<> PopupBase::OkAsync() {
  // The popup takes OK and Cancel again when it stays open: the pre-check said no or threw, or
  // the hide could not begin.
  struct Reopen {
    engine::Ref<PopupBase> popup;
    bool hiding = false;
    // Runs on every way out of the coroutine, a refusal and an exception included. The popup is
    // tested first, as it may have been destroyed during the wait.
    ~Reopen() {
      if (popup && !hiding) popup->_isClosing = false;
    }
  } reopen{engine::Ref<PopupBase>(this)};
  // During the tutorial the highlight may sit on this popup's button, so it is taken away as soon
  // as OK is accepted, before the pre-check.
  if (!UserData::Instance().TutorialData.IsTutorialCompleted) GlobalCanvas::HideTutorialHighlight();
  {
    // The inner braces limit this scope to the pre-check: it ends before the hide begins, and also
    // when the answer is no.
    BlockerScope blocking;
    if (_onOkPreCallback) {
      // Kept in the frame: the pre-check's closure must outlive its answer.
      PreCheck preCheck = _onOkPreCallback;
      if (!co_await preCheck()) co_return;
    }
  }
  reopen.hiding = BeginHide(&PopupBase::_onOkPostCallback);
}

void PopupBase::OnClickCancel() {
  if (_isClosing) return;
  // The result becomes the flag: when the hide is refused because the root is still animating, the
  // flag falls back to false and a later press can try again.
  _isClosing = BeginHide(&PopupBase::_onCancelPostCallback);
}

bool PopupBase::BeginHide(Action PopupBase::*postCallback) {
  engine::CanvasGroup& root = AnimationRoot();
  if (AnimationUtil::IsAnimating(root)) return false;
  engine::Ref<PopupBase> self(this);
  // The callback is named by a pointer to member and read only when the hide ends, so the one set
  // at that moment is the one that runs.
  AnimationUtil::PlayPopupHideAnimation(root, [self, postCallback] {
    if (self) self->Close(self.Get()->*postCallback);
  });
  return true;
}

void PopupBase::Close(const Action& postCallback) {
  struct DestroyAtEnd {
    engine::GameObject& popup;
    ~DestroyAtEnd() { engine::Destroy(popup); }
  } destroy{gameObject()};
  // A copy: the callback may replace the popup's callbacks.
  if (Action callback = postCallback) callback();
}

void PopupBase::SetOkButtonText(const std::string& text) {
  if (_okButtonText) _okButtonText->SetText(text);
}

void PopupBase::BindOkButtonInTutorial() {
  if (_okButton) BindInTutorial(*_okButton);
}

void PopupBase::BindCloseButtonInTutorial() {
  if (_closeButton) BindInTutorial(*_closeButton);
}

}  // namespace Vantor
