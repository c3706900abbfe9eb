/*
 * Drives the fuel counter, the leader-skill button and the tutorial guide marks. The fuel and
 * level updates store their numbers and both end in UpdateLevelUpState, which compares them, so
 * they may come in either order. The fuel and leader-skill views keep their last state in an
 * optional that starts empty: the first update always counts as a change, and later ones touch
 * mask and mark colours just when the state flips.
 */
#include "battle/scene/BattleHudUi.h"

#include <algorithm>
#include <string>

#include "data/MasterData.h"
#include "data/RequireRecord.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "framework/WidgetParts.h"
#include "player/UserData.h"
#include "util/Format.h"

namespace Vantor {

namespace {

using WidgetParts::SetText;

// Takes the row ids as levels; 0 when the table is missing or empty.
int32_t HighestFuelLevel() {
  int32_t highest = 0;
  if (auto fuels = MasterData::Instance().BattleFuel())
    for (const auto& row : fuels->Array()) highest = std::max(highest, row.id);
  return highest;
}

// Back and forth for ever from where the image stands, in unscaled time, ending with the image.
void LoopGuide(engine::Image& image, engine::Vector2 offset) {
  image.gameObject().SetActive(true);
  engine::RectTransform& rect = image.transform();
  engine::Tweens::AnchorPos(rect, rect.anchoredPosition + offset, BattleTutorialUi::GuideAnimDuration)
      ->SetEase(engine::Ease::InOutSine)
      .SetLoops(-1, engine::LoopType::Yoyo)
      .SetUpdate(engine::TimeKind::Unscaled)
      .SetLink(image.gameObject());
}

}  // namespace

void BattleFuelUi::OnUpdateFuel(int32_t currentFuel, int32_t fuelMax) {
  _displayedCurrentFuel = currentFuel;
  SetText(_currentFuelText, Format::Composite("<sprite index=0>{0}/<size=70%>{1}", currentFuel, fuelMax));
  UpdateLevelUpState();
}

void BattleFuelUi::OnUpdateFuelLevel(int32_t currentLevel) {
  SetText(_currentFuelLevelText, std::to_string(currentLevel));
  if (currentLevel == HighestFuelLevel()) {
    SetText(_requiredFuelForNextText, "");
    // The required amount keeps its old value at the top level, so this flag is what holds the
    // button unavailable from here on.
    _isLevelMax = true;
  } else {
    _displayedRequiredFuel = RequireRecord<BattleFuelSettingData>(currentLevel).required_fuel_for_next_level;
    SetText(_requiredFuelForNextText, std::to_string(_displayedRequiredFuel));
  }
  UpdateLevelUpState();
}

void BattleFuelUi::UpdateLevelUpState() {
  // With 30 required, 29 fuel is not enough and 30 is.
  const bool available = !_isLevelMax && _displayedCurrentFuel >= _displayedRequiredFuel;
  if (_isLevelUpAvailable == available) return;
  _isLevelUpAvailable = available;
  if (_unavailableMask) _unavailableMask->SetActive(!available);
  // The label has no outline colour of its own: the face colour carries the state.
  if (_markText) _markText->color = available ? engine::Color::White() : UnavailableMarkColor;
}

void BattleLeaderSkillUi::UpdateCooldown(float remainCooldownRate) {
  if (_cooldownMask) _cooldownMask->fillAmount = remainCooldownRate;
  // An exact comparison: a rate of 0.001 still counts as cooling down.
  const bool available = remainCooldownRate == 0;
  if (_isAvailable == available) return;
  _isAvailable = available;
  if (_markImage) _markImage->color = available ? engine::Color::White() : BattleFuelUi::UnavailableMarkColor;
}

void BattleTutorialUi::Init() {
  const bool shown = !UserData::Instance().TutorialData.IsTutorialCompleted;
  for (const auto& guide : {_cardTutorialGuideImage, _leaderSkillGuideImage}) {
    if (!guide) continue;
    guide->gameObject().SetActive(shown);
  }
  // LoopGuide would switch the images on again, so it must not run once the tutorial is done.
  if (!shown) return;
  if (_cardTutorialGuideImage) LoopGuide(*_cardTutorialGuideImage, {GuideImageMoveDistance, 0});
  if (_leaderSkillGuideImage) LoopGuide(*_leaderSkillGuideImage, {0, GuideImageMoveDistance});
}

}  // namespace Vantor
