/*
 * Switches one bar button between its current and plain looks, and shows or hides its badge; unset
 * references are skipped.
 */
#include "framework/SceneSwitchButtonUi.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "framework/BlockMultiTouchButton.h"
#include "util/Constant.h"

namespace Vantor {

void SceneSwitchButtonUi::SetIsHighlighted(bool isHighlighted) {
  if (_onRoot) _onRoot->SetActive(isHighlighted);
  if (_offRoot) _offRoot->SetActive(!isHighlighted);
  if (!Button) return;
  // A missing graphic, or one that is not an Image, casts to null and keeps its colour.
  if (auto* image = dynamic_cast<engine::Image*>(Button->targetGraphic.Get()))
    image->color = isHighlighted ? Constant::Ui::HomeBarButtonOnColor : Constant::Ui::HomeBarButtonOffColor;
  // Disabled while highlighted, so the player cannot reload the current screen.
  Button->SetEnabled(!isHighlighted);
}

void SceneSwitchButtonUi::SetBadgeVisibility(bool isVisible) {
  if (_badge) _badge->SetActive(isVisible);
}

}  // namespace Vantor
