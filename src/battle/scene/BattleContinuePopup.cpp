/*
 * Fills the continue popup with the gem price from the general master data and the player's
 * balance before and after paying. Nothing is paid here: the OK check and the cancel action come
 * from the caller and go on to the base popup.
 */
#include "battle/scene/BattleContinuePopup.h"

#include <optional>
#include <string>

#include "battle/core/BattleMasterData.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "framework/GlobalCanvasBuilder.h"
#include "player/UserData.h"
#include "text/LocalizedString.h"

namespace Vantor {

int32_t BattleContinueConfirmPopup::RequiredGemForContinue() {
  return BattleMasterData::General().required_gem_for_continue;
}

void BattleContinueConfirmPopup::Init(PreCheck onOkPreCallback, Action onCancel) {
  PopupBase::Init(PopupType::OkAndCancel, std::move(onOkPreCallback), {}, std::move(onCancel), std::nullopt,
                  std::nullopt, std::nullopt, false, {});
  if (_bodyText) _bodyText->SetText(LocalizedString::ReplaceWithKey("ba_co_body", "gem", RequiredGemForContinue()));
  // Kept apart from Init so that the two amounts can be written again when the balance changes
  // while the popup is open.
  UpdateGemDiff();
}

void BattleContinueConfirmPopup::UpdateGemDiff() {
  const int64_t total = UserData::Instance().ResourceData.TotalGem();
  if (_gemBeforeText) _gemBeforeText->SetText(std::to_string(total));
  // Not clamped at zero: 30 gems against a price of 50 would read -20.
  if (_gemAfterText) _gemAfterText->SetText(std::to_string(total - RequiredGemForContinue()));
}

engine::GameObject& BuildBattleContinueConfirmPopup(engine::GameObject& parent) {
  auto& popup = BuildPopupFrame<BattleContinueConfirmPopup>(parent, "BattleContinueConfirmPopup");
  engine::GameObject& window = PopupWindow(popup);
  popup._bodyText = AddPopupLabel(window, "BodyText", {0, 180}, {800, 200});
  popup._gemBeforeText = AddPopupLabel(window, "GemBeforeText", {-200, 0}, {300, 80});
  popup._gemAfterText = AddPopupLabel(window, "GemAfterText", {200, 0}, {300, 80});
  return popup.gameObject();
}

}  // namespace Vantor
