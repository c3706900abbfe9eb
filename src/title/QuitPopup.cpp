#include "title/QuitPopup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "framework/AnimationUtil.h"
#include "framework/BackKeyActionManager.h"

namespace Vantor {

void QuitPopup::Init(const std::string& title, const std::string& body) {
  _backKeyActionRegister = GetComponent<BackKeyActionRegister>();
  if (_backKeyActionRegister) _backKeyActionRegister->OnBack = [] {};
  if (_titleText) _titleText->SetText(title);
  if (_bodyText) _bodyText->SetText(body);
  AnimationUtil::PlayPopupShowAnimation(*_popupAnimationRoot);
}

}  // namespace Vantor
