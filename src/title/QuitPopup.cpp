/*
 * Builds the quit popup and fills it with its texts. BuildQuitPopup creates the window and sets
 * the component's references; Init, called afterwards with the title and body, uses them.
 */
#include "title/QuitPopup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "framework/AnimationUtil.h"
#include "framework/BackKeyActionManager.h"
#include "framework/GlobalCanvasBuilder.h"
#include "framework/WidgetParts.h"

namespace Vantor {

void QuitPopup::Init(const std::string& title, const std::string& body) {
  _backKeyActionRegister = GetComponent<BackKeyActionRegister>();
  if (_backKeyActionRegister) _backKeyActionRegister->OnBack = [] {};
  if (_titleText) _titleText->SetText(title);
  if (_bodyText) _bodyText->SetText(body);
  // Unlike the two labels, the animation root is not tested, so it must be set before Init runs.
  AnimationUtil::PlayPopupShowAnimation(*_popupAnimationRoot);
}

engine::GameObject& BuildQuitPopup(engine::GameObject& parent) {
  engine::GameObject& root = BuildPopupRoot(parent, "QuitPopup");
  QuitPopup& popup = root.AddComponent<QuitPopup>();
  engine::GameObject& window = WidgetParts::Child("Window", root, {900, 600});
  window.AddComponent<engine::Image>();
  // The group sits on the window, so the show animation works on the window and not on the popup's
  // root.
  popup._popupAnimationRoot = window.AddComponent<engine::CanvasGroup>();
  popup._titleText = AddPopupLabel(window, "TitleText", {0, 200}, {800, 80});
  popup._bodyText = AddPopupLabel(window, "BodyText", {0, -40}, {800, 300});
  return root;
}

}  // namespace Vantor
