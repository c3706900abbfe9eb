/*
 * Switches a tab between its selected and unselected look by showing or hiding the frame and
 * recolouring the base; a missing part is skipped.
 */
#include "framework/SelectableTab.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "framework/BlockMultiTouchButton.h"
#include "util/Constant.h"

namespace Vantor {

void SelectableTab::SetFocus(bool isFocused) {
  if (engine::Image* frame = _frame.Get()) frame->gameObject().SetActive(isFocused);
  if (engine::Image* base = _base.Get())
    base->color = isFocused ? Constant::Ui::FocusedBaseColor : Constant::Ui::UnfocusedBaseColor;
}

}  // namespace Vantor
