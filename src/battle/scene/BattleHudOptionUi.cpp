/*
 * Shows the pause and auto buttons by tutorial state, tints the auto and speed images, and opens
 * the pause popup. The two OnChange methods take no argument but read UserData, so the new value
 * must be stored there before they are called.
 */
#include "battle/scene/BattleHudOptionUi.h"

#include "battle/scene/BattlePausePopup.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/GlobalCanvas.h"
#include "player/UserData.h"
#include "util/Constant.h"

namespace Vantor {

namespace {
engine::Color StateColor(bool focused) {
  return focused ? Constant::Ui::FocusedBaseColor : Constant::Ui::UnfocusedBaseColor;
}
}  // namespace

void BattleOptionUi::Init() {
  const bool shown = UserData::Instance().TutorialData.IsTutorialCompleted;
  if (PauseButton) PauseButton->gameObject().SetActive(shown);
  if (AutoButton) AutoButton->gameObject().SetActive(shown);
}

void BattleOptionUi::OnChangeIsAutoMode() {
  if (_autoButtonDummy) _autoButtonDummy->color = StateColor(UserData::Instance().IsAutoModeInBattle);
}

void BattleOptionUi::OnChangeBattleSpeed() {
  // Speed 2 alone counts as focused; any other value gives the unfocused colour.
  if (_changeSpeedButtonDummy) _changeSpeedButtonDummy->color = StateColor(UserData::Instance().BattleSpeed == 2);
}

void BattleOptionUi::OnPause(std::function<void()> onResume, std::function<void()> onResign,
                             std::vector<BattlePausePopupPlayerStatus> playerCardSlotList,
                             std::vector<std::shared_ptr<BattleUnitEnemyData>> monsterList,
                             const BattleUnitConditionList& conditionList) {
  auto& popup = GlobalCanvas::AddPopupToForefrontInScene<BattlePausePopup>(_pausePopupTemplate);
  // The popup keeps the monster list for its scroll list, so that is moved in; the player slots
  // are just read during the call.
  popup.Init(std::move(onResume), std::move(onResign), playerCardSlotList, std::move(monsterList), conditionList);
}

}  // namespace Vantor
