/*
 * Runs the guide's message text and its skip popup. Init hides the popup and binds the buttons
 * that open and cancel it; the presenter binds the remaining ones. Popup and blocker are shown
 * together and hidden together, with the hiding put off until the closing animation ends.
 */
#include "tutorial/TutorialGuideView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "framework/AnimationUtil.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/WidgetParts.h"
#include "player/UserData.h"
#include "text/LocalizedString.h"
#include "tutorial/TutorialGuideModel.h"

namespace Vantor {

void TutorialGuideView::Init() {
  WidgetParts::SetShown(_skipPopupRoot, false);
  WidgetParts::SetShown(_skipPopupBlocker, false);
  engine::Ref<TutorialGuideView> self(this);
  if (ShowSkipPopupButton)
    ShowSkipPopupButton->SetOnPointerClickCallback([self](engine::PointerEventData&) {
      if (self) self->ShowSkipPopup();
    });
  if (SkipCancelButton)
    SkipCancelButton->SetOnPointerClickCallback([self](engine::PointerEventData&) {
      if (self) self->HideSkipPopup();
    });
  // Worked out once, when the guide starts; progress before the first skip point gives the key
  // "tg_skip_body_1".
  const int part = TutorialGuideModel::SkipPart(UserData::Instance().TutorialData.Progress);
  WidgetParts::SetText(_skipMessageText, LocalizedString::Get("tg_skip_body_" + std::to_string(part)));
}

void TutorialGuideView::ShowMessage(const std::string& message) { WidgetParts::SetText(_messageText, message); }

void TutorialGuideView::ShowSkipPopup() {
  WidgetParts::SetShown(_skipPopupBlocker, true);
  WidgetParts::SetShown(_skipPopupRoot, true);
  // Played only after the popup is switched on, since the animation works on a visible object.
  if (engine::CanvasGroup* root = _skipPopupRoot.Get()) AnimationUtil::PlayPopupShowAnimation(*root);
}

void TutorialGuideView::HideSkipPopup() {
  engine::CanvasGroup* root = _skipPopupRoot.Get();
  // Without a popup there is no animation to wait for, and the blocker is left as it is.
  if (!root) return;
  engine::Ref<TutorialGuideView> self(this);
  // The blocker stays up while the animation runs, so a press in that time does not reach the
  // guide behind it.
  AnimationUtil::PlayPopupHideAnimation(*root, [self] {
    // The view may be gone by the time the animation ends.
    if (!self) return;
    WidgetParts::SetShown(self->_skipPopupRoot, false);
    WidgetParts::SetShown(self->_skipPopupBlocker, false);
  });
}

}  // namespace Vantor
