/*
 * Turns a unit's conditions into a row of icons. The row sorts the conditions and gives one to
 * each icon widget, and the widget asks the sprite holder for the matching picture.
 */
#include "battle/scene/BattleUnitConditionUi.h"

#include <cstddef>

#include "battle/core/BattleUnitConditionData.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"

namespace Vantor {

engine::SpritePtr UnitConditionIconSpriteHolder::GetIconSprite(const BattleUnitConditionData& c) const {
  using namespace BattleUtil;
  // A plain attack change and one that grows with the hit count share a sprite, for buffs and for
  // debuffs alike.
  if (IsChangedAtkBuff(c) || IsChangedAtkGraduallyWithAttackHitCountBuff(c)) return _changedAtkBuff;
  if (IsChangedAtkDebuff(c) || IsChangedAtkGraduallyWithAttackHitCountDebuff(c)) return _changedAtkDebuff;
  if (IsChangedDefBuff(c)) return _changedDefBuff;
  if (IsChangedDefDebuff(c)) return _changedDefDebuff;
  if (IsChangedMoveSpeedBuff(c)) return _changedMoveSpeedBuff;
  if (IsChangedMoveSpeedDebuff(c)) return _changedMoveSpeedDebuff;
  if (IsChangedActionIntervalDecreaseSpeedBuff(c)) return _changedActionIntervalDecreaseSpeedBuff;
  if (IsChangedActionIntervalDecreaseSpeedDebuff(c)) return _changedActionIntervalDecreaseSpeedDebuff;
  if (IsChangedCriticalAttackRateBuff(c)) return _criticalBuff;
  if (IsAdditionalEffectWhenAttackBuff(c)) return _additionalEffectWhenAttack;
  return nullptr;
}

void BattleUnitConditionIconUi::UpdateView(const BattleUnitConditionData* conditionData, bool isSelfSkill) {
  // Switches on as well as off, so a widget hidden earlier comes back when it gets a condition.
  gameObject().SetActive(conditionData != nullptr);
  if (!conditionData) return;
  if (_icon && _iconSpriteHolder) _icon->sprite = _iconSpriteHolder->GetIconSprite(*conditionData);
  if (_selfSkillBase) _selfSkillBase->SetActive(isSelfSkill);
}

void BattleUnitConditionUi::UpdateView(const BattleUnitBaseData& unitData, const BattleUnitConditionList& conditionList) {
  // Sorting comes first because it decides what is left out: with five widgets and seven
  // conditions, the last two in display order are not shown.
  const BattleUnitConditionList sorted = BattleUtil::GetSortedUnitConditionListForUi(conditionList, unitData);
  for (std::size_t i = 0; i < _iconUiList.size(); ++i) {
    BattleUnitConditionIconUi* icon = _iconUiList[i].Get();
    if (!icon) continue;
    // Widgets past the end of the list are hidden, which removes the icons of conditions that have
    // ended.
    if (i < sorted.size()) icon->UpdateView(sorted[i].get(), sorted[i]->IsSelfSkillEffect(unitData));
    else icon->UpdateView(nullptr, false);
  }
}

void BattleUnitConditionUi::ClearAll() {
  for (const auto& icon : _iconUiList)
    if (icon) icon->UpdateView(nullptr, false);
}

}  // namespace Vantor
