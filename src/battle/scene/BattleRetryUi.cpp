/*
 * Builds the retry confirmation and fills in its stamina figures whenever it is shown. The builder
 * stores the labels and buttons in the component, Show binds cancel and opens the panel, and
 * UpdateStamina compares the stage's cost with the player's stamina. OkButton gets no action here;
 * the presenter binds it.
 */
#include "battle/scene/BattleRetryUi.h"

#include <string>

#include "battle/scene/BattleScreenParts.h"
#include "data/BattleStageSettingData.h"
#include "data/RequireRecord.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "framework/AnimationUtil.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/GlobalCanvasBuilder.h"
#include "player/UserData.h"
#include "text/LocalizedString.h"

namespace Vantor {

// Cancel is bound again at each call, through a Ref so that a press after the panel's destruction
// does nothing. A missing _popupRoot costs only the opening animation; the panel still becomes
// active and gets its figures.
void BattleRetryConfirmUi::Show(int32_t stageId) {
  if (_cancelButton) {
    engine::Ref<BattleRetryConfirmUi> self(this);
    _cancelButton->SetOnPointerClickCallback([self](engine::PointerEventData&) {
      if (self) HidePanelThen(self->gameObject(), self->_popupRoot.Get());
    });
  }
  gameObject().SetActive(true);
  if (_popupRoot) AnimationUtil::PlayPopupShowAnimation(*_popupRoot);
  UpdateStamina(stageId);
}

// Each label is optional, but the stage record is required and is looked up before any text
// changes.
void BattleRetryConfirmUi::UpdateStamina(int32_t stageId) {
  const int32_t required = RequireRecord<BattleStageSettingData>(stageId).required_stamina;
  const int32_t current = UserData::Instance().StaminaData.CurrentStamina();
  if (_bodyText) _bodyText->SetText(LocalizedString::ReplaceWithKey("ba_retry_stamina", "required", required));
  if (_beforeStaminaText) _beforeStaminaText->SetText(std::to_string(current));
  // Widened to 64 bits before subtracting, so the difference cannot overflow. With 12 stamina and
  // a cost of 20 the label reads -8; it is not clamped to zero.
  if (_afterStaminaText) _afterStaminaText->SetText(std::to_string(int64_t{current} - required));
}

engine::GameObject& BuildBattleRetryConfirmUi(engine::GameObject& parent) {
  // A full-screen cover takes the presses behind the panel; it is no popup and registers no back action.
  engine::GameObject& root = engine::GameObject::Create("RetryConfirmUi", &parent);
  root.transform().Stretch();
  root.AddComponent<engine::Image>().color = engine::Color(0, 0, 0, 0.5f);
  auto& ui = root.AddComponent<BattleRetryConfirmUi>();
  engine::GameObject& window = engine::GameObject::Create("Window", &root);
  window.transform().sizeDelta = {900, 700};
  window.AddComponent<engine::Image>();
  ui._popupRoot = window.AddComponent<engine::CanvasGroup>();
  ui._bodyText = AddPopupLabel(window, "BodyText", {0, 180}, {800, 200});
  ui._beforeStaminaText = AddPopupLabel(window, "BeforeStaminaText", {-200, 0}, {300, 80});
  ui._afterStaminaText = AddPopupLabel(window, "AfterStaminaText", {200, 0}, {300, 80});
  ui.OkButton = AddCaptionedPopupButton(window, "OkButton", {200, -260}, "es_ok");
  ui._cancelButton = AddCaptionedPopupButton(window, "CancelButton", {-200, -260}, "es_cancel", true);
  return root;
}

}  // namespace Vantor
