/*
 * Picks the conditions that reach a unit, orders them for display, and judges single conditions as
 * buffs or debuffs, mostly by the sign of a value. HasBuff and HasDebuff join those single tests
 * over a whole list. They don't ask whom a condition reaches, so a question about one unit needs a
 * list that GetAffectedContinuousEffectList has already filtered. Nothing here keeps state, and
 * the returned lists share their condition objects with the list passed in.
 */
#include "battle/core/BattleUtil.h"

#include <algorithm>

#include "battle/core/BattleUnitConditionData.h"
#include "battle/core/BattleUnitData.h"

namespace Vantor::BattleUtil {

namespace {

bool IsOfType(const BattleUnitConditionData& condition, BattleContinuousEffectType type) {
  return condition.EffectType == type;
}

}  // namespace

bool IsTargetUnitType(BattleUnitType targetUnitType, const BattleUnitBaseData& judgedUnit) {
  return IsTargetUnitType(targetUnitType, judgedUnit.UnitType);
}

// All is a wildcard on the target side alone: a judged type of All is matched by a target of All
// and by no other.
bool IsTargetUnitType(BattleUnitType targetUnitType, BattleUnitType judgedUnitType) {
  return targetUnitType == BattleUnitType::All || targetUnitType == judgedUnitType;
}

// Each entry is dereferenced without a check, so the list must hold no null pointers. When nothing
// reaches the unit the result is empty.
BattleUnitConditionList GetAffectedContinuousEffectList(
    std::span<const std::shared_ptr<BattleUnitConditionData>> conditionList, const BattleUnitBaseData& unit) {
  BattleUnitConditionList affected;
  for (const auto& condition : conditionList) {
    if (condition->IsAffectedUnit(unit)) affected.push_back(condition);
  }
  return affected;
}

BattleUnitConditionList GetSortedUnitConditionListForUi(
    std::span<const std::shared_ptr<BattleUnitConditionData>> conditionList, const BattleUnitBaseData& unitData) {
  BattleUnitConditionList sorted = GetAffectedContinuousEffectList(conditionList, unitData);
  // Reversing puts the latest entries first, and the partition must be stable to keep that order
  // within both groups. With a, b, c, d reaching the unit and b and d its own skills, the reversal
  // gives d, c, b, a and the partition d, b, c, a.
  std::reverse(sorted.begin(), sorted.end());
  std::stable_partition(sorted.begin(), sorted.end(),
                        [&](const auto& condition) { return condition->IsSelfSkillEffect(unitData); });
  return sorted;
}

// The buff and debuff tests both compare strictly with 0, so a change of exactly 0 is neither. The
// other pairs below follow the same rule.
bool IsChangedAtkBuff(const BattleUnitConditionData& c) {
  return IsOfType(c, BattleContinuousEffectType::ChangeAtk) && c.EffectValue > 0;
}
bool IsChangedAtkDebuff(const BattleUnitConditionData& c) {
  return IsOfType(c, BattleContinuousEffectType::ChangeAtk) && c.EffectValue < 0;
}
bool IsChangedDefBuff(const BattleUnitConditionData& c) {
  return IsOfType(c, BattleContinuousEffectType::ChangeDef) && c.EffectValue > 0;
}
bool IsChangedDefDebuff(const BattleUnitConditionData& c) {
  return IsOfType(c, BattleContinuousEffectType::ChangeDef) && c.EffectValue < 0;
}
bool IsChangedMoveSpeedBuff(const BattleUnitConditionData& c) {
  return IsOfType(c, BattleContinuousEffectType::ChangeMoveSpeed) && c.EffectValue > 0;
}
bool IsChangedMoveSpeedDebuff(const BattleUnitConditionData& c) {
  return IsOfType(c, BattleContinuousEffectType::ChangeMoveSpeed) && c.EffectValue < 0;
}
bool IsChangedActionIntervalDecreaseSpeedBuff(const BattleUnitConditionData& c) {
  return IsOfType(c, BattleContinuousEffectType::ChangeActionIntervalDecreaseSpeed) && c.EffectValue > 0;
}
bool IsChangedActionIntervalDecreaseSpeedDebuff(const BattleUnitConditionData& c) {
  return IsOfType(c, BattleContinuousEffectType::ChangeActionIntervalDecreaseSpeed) && c.EffectValue < 0;
}
// EffectValue plays no part here: with a percentage of 0 the condition is neither buff nor debuff,
// however large its value.
bool IsChangedCriticalAttackRateBuff(const BattleUnitConditionData& c) {
  return IsOfType(c, BattleContinuousEffectType::ChangeCriticalAttackRate) && c.TriggeredPercentageByAttack > 0;
}
bool IsChangedCriticalAttackRateDebuff(const BattleUnitConditionData& c) {
  return IsOfType(c, BattleContinuousEffectType::ChangeCriticalAttackRate) && c.TriggeredPercentageByAttack < 0;
}
bool IsChangedAtkGraduallyWithAttackHitCountBuff(const BattleUnitConditionData& c) {
  return IsOfType(c, BattleContinuousEffectType::ChangeAtkGraduallyWithAttackHitCount) && c.EffectValue > 0;
}
bool IsChangedAtkGraduallyWithAttackHitCountDebuff(const BattleUnitConditionData& c) {
  return IsOfType(c, BattleContinuousEffectType::ChangeAtkGraduallyWithAttackHitCount) && c.EffectValue < 0;
}

// These kinds have no debuff counterpart, so even a negative value leaves them buffs.
bool IsAdditionalEffectWhenAttackBuff(const BattleUnitConditionData& c) {
  switch (c.EffectType) {
    case BattleContinuousEffectType::FreezeByAttack:
    case BattleContinuousEffectType::ForceKnockBackByAttack:
    case BattleContinuousEffectType::RecoverHpPerMilleByAttack:
    case BattleContinuousEffectType::GainFuelByAttack:
      return true;
    default:
      return false;
  }
}

// False for an empty list. This is not the opposite of HasDebuff: an attack change of 10 beside a
// defence change of -5 makes both true, and a list holding only kinds tested by neither makes both
// false.
bool HasBuff(std::span<const std::shared_ptr<BattleUnitConditionData>> conditionList) {
  return std::any_of(conditionList.begin(), conditionList.end(), [](const auto& condition) {
    const BattleUnitConditionData& c = *condition;
    return IsChangedAtkBuff(c) || IsChangedDefBuff(c) || IsChangedMoveSpeedBuff(c) ||
           IsChangedActionIntervalDecreaseSpeedBuff(c) || IsChangedCriticalAttackRateBuff(c) ||
           IsChangedAtkGraduallyWithAttackHitCountBuff(c) || IsAdditionalEffectWhenAttackBuff(c);
  });
}

// A new signed kind needs its debuff test added here and its buff test in HasBuff, or its
// conditions go unnoticed by these checks.
bool HasDebuff(std::span<const std::shared_ptr<BattleUnitConditionData>> conditionList) {
  return std::any_of(conditionList.begin(), conditionList.end(), [](const auto& condition) {
    const BattleUnitConditionData& c = *condition;
    return IsChangedAtkDebuff(c) || IsChangedDefDebuff(c) || IsChangedMoveSpeedDebuff(c) ||
           IsChangedActionIntervalDecreaseSpeedDebuff(c) || IsChangedCriticalAttackRateDebuff(c) ||
           IsChangedAtkGraduallyWithAttackHitCountDebuff(c);
  });
}

}  // namespace Vantor::BattleUtil
