/*
 * Collects the battle's continuous effects in one list and answers queries by scanning it. Spawns
 * and tension raises append effects, while the frame countdown and unit removal take them out.
 * Value queries sum what passes the shared filter IsEffective. Critical, freeze and knock-back
 * checks draw one lot on such a sum, whereas the per-hit gains use a looser filter and draw per
 * effect. Sums are not cached, so a query reflects the list at the moment of the call. List order
 * matters to the gradual effect, which takes the first match, and to the sequence of gain
 * lotteries.
 */
#include "battle/core/BattleUnitConditionModel.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "battle/core/BattleArithmetic.h"
#include "battle/core/BattleCardData.h"
#include "battle/core/BattleSimulation.h"
#include "battle/core/BattleUnitData.h"
#include "data/SettingDataUtil.h"

namespace Vantor {

// Notifies at once for the single condition, so a spawn that adds three rows raises three notices
// and then the spawn's own. A listener must cope with hearing about a half-added set.
void BattleUnitConditionModel::AddCondition(BattleUnitConditionData condition) {
  currentConditionList_.push_back(std::make_shared<BattleUnitConditionData>(std::move(condition)));
  RaiseChanged();
}

void BattleUnitConditionModel::UpdateRemainSec() {
  const float deltaTime = parent_.Environment().Time.DeltaTime();
  bool removed = false;
  // Walks from the back because erasing at i shifts only the later elements, which have already
  // been visited.
  for (auto i = currentConditionList_.size(); i-- > 0;) {
    BattleUnitConditionData& condition = *currentConditionList_[i];
    if (!condition.RemainSec) continue;
    // With 0.02 seconds left and a frame of 0.03, the result is held at 0 and the condition goes
    // in this same frame.
    condition.RemainSec = std::max(0.0f, *condition.RemainSec - deltaTime);
    if (*condition.RemainSec <= 0) {
      currentConditionList_.erase(currentConditionList_.begin() + static_cast<std::ptrdiff_t>(i));
      removed = true;
    }
  }
  // One notice after the loop covers every removal, so the listener never runs while the list is
  // being walked. A countdown that removes nothing stays silent.
  if (removed) RaiseChanged();
}

void BattleUnitConditionModel::OnSpawnPlayerUnit(BattleUnitPlayerData& unit) {
  for (int32_t tension = 1; tension <= unit.CardData->Tension; ++tension) {
    InvokePlayerSkillByTension(*unit.CardData, unit, tension);
  }
  // Raised even if no skill added a condition, so a spawn gives at least one notice.
  RaiseChanged();
}

// The card's tension must already hold the new value. Called before the increase, this would
// append the previous tension's effects a second time, as nothing here filters duplicates. Unlike
// a spawn, it gives no notice of its own when the tension adds no rows.
void BattleUnitConditionModel::OnRaisedPlayerUnitTension(BattleUnitPlayerData& unit) {
  InvokePlayerSkillByTension(*unit.CardData, unit, unit.CardData->Tension);
}

void BattleUnitConditionModel::InvokePlayerSkillByTension(const BattleCardData& cardData,
                                                          const BattleUnitPlayerData& unit, int32_t tension) {
  for (const BattlePlayerSkillData* skill : cardData.GetAddedSkillByRaisedTension(tension)) {
    for (const auto& row : skill->SkillEffectSettingDataList) {
      AddCondition(BattleUnitConditionData::CreateByPlayerSkill(row, cardData.SkillLevel, unit.UnitId));
    }
  }
}

// Rows are looked up by the setting id but stored under the unit id, so two enemies of the same
// setting each add their own set.
void BattleUnitConditionModel::OnSpawnEnemyUnit(BattleUnitEnemyData& enemy) {
  for (const auto& row : SettingDataUtil::GetBattleEnemySkillEffectSettingDataList(enemy.EnemySettingId)) {
    AddCondition(BattleUnitConditionData::CreateByEnemySkill(row, enemy.UnitId));
  }
  RaiseChanged();
}

// An empty TargetUnitId never equals a unit id, so an untargeted condition leaves only if it is
// the unit's own skill effect. The notice goes out even when nothing was erased.
void BattleUnitConditionModel::OnRemoveUnit(const BattleUnitBaseData& unit) {
  std::erase_if(currentConditionList_, [&](const auto& condition) {
    return condition->TargetUnitId == unit.UnitId || condition->IsSelfSkillEffect(unit);
  });
  RaiseChanged();
}

bool BattleUnitConditionModel::HasAlreadyAffectedBySupporterUnit(const BattleUnitBaseData& supporter) const {
  return std::any_of(currentConditionList_.begin(), currentConditionList_.end(),
                     [&](const auto& condition) { return condition->IsSupportUnitEffect(supporter.UnitId); });
}

// The HP requirement is tested last and against the units as they are now. A condition can
// therefore start or stop counting between two queries without any change of the list or any
// notice.
bool BattleUnitConditionModel::IsEffective(const BattleUnitConditionData& condition, const BattleUnitBaseData& target,
                                           BattleContinuousEffectType effectType,
                                           BattleUnitType opponentUnitType) const {
  return condition.IsAffectedUnit(target) && condition.IsEffectiveToOpponent(effectType, opponentUnitType) &&
         condition.IsSatisfyRequiredCondition(parent_.UnitModel().UnitDic());
}

template <class Value>
int32_t BattleUnitConditionModel::SumEffective(const BattleUnitBaseData& target, BattleContinuousEffectType effectType,
                                               BattleUnitType opponentUnitType, Value value) const {
  // The 64-bit sum is narrowed only at the end, so the order of conditions cannot alter the
  // result. Adding 2,000,000,000 twice and then -2,000,000,000 gives 2,000,000,000; limiting at
  // each step would leave 147,483,647.
  int64_t sum = 0;
  for (const auto& condition : currentConditionList_) {
    if (IsEffective(*condition, target, effectType, opponentUnitType)) sum += value(*condition);
  }
  return BattleArithmetic::ClampToInt32(sum);
}

int32_t BattleUnitConditionModel::GetTotalConstantlyEffectValue(const BattleUnitBaseData& target,
                                                                BattleContinuousEffectType effectType,
                                                                BattleUnitType opponentUnitType) const {
  return SumEffective(target, effectType, opponentUnitType, [](const auto& c) { return c.EffectValue; });
}

// Adds chances rather than combining them as independent events: 30 and 20 give 50. The sum may
// pass 100 and is handed on as it is.
int32_t BattleUnitConditionModel::GetTotalConstantlyProbabilityPercentageByAttack(
    const BattleUnitBaseData& target, BattleContinuousEffectType effectType, BattleUnitType opponentUnitType) const {
  return SumEffective(target, effectType, opponentUnitType,
                      [](const auto& c) { return c.TriggeredPercentageByAttack; });
}

int32_t BattleUnitConditionModel::GetGradationalEffectValueWithAttackHitCount(const BattleUnitBaseData& target,
                                                                              BattleContinuousEffectType effectType,
                                                                              BattleUnitType opponentUnitType) const {
  for (const auto& condition : currentConditionList_) {
    if (!IsEffective(*condition, target, effectType, opponentUnitType)) continue;
    // Checked only for the condition that would be used, so a row without a limit throws at its
    // first effective query, not when it is added. The message shows 0 if the condition has no
    // skill effect id.
    if (!condition->EffectValueLimit) {
      throw std::runtime_error("A gradual effect without a limit: skill effect " +
                               std::to_string(condition->SourceData.OriginSkillEffectId.value_or(0)));
    }
    // The product is taken in 64 bits, and the clamp brings it back between 0 and an int32 limit,
    // which makes the narrowing cast lossless. With 7 hits, value 5 and limit 20 turn 35 into 20;
    // value -5 and limit -20 turn -35 into -20. A value whose sign opposes its limit gives 0.
    const int64_t value = int64_t{condition->EffectValue} * target.AttackHitCountSinceSpawn;
    const int64_t limit = *condition->EffectValueLimit;
    // A negative limit bounds a falling value from below, a positive one a rising value from above.
    return static_cast<int32_t>(limit >= 0 ? std::clamp<int64_t>(value, 0, limit) : std::clamp<int64_t>(value, limit, 0));
  }
  return 0;
}

// Flat and gradual changes are added as percentages, not multiplied: 10 flat and 20 gradual give
// 30. The exception for a missing limit passes through here to the caller.
int32_t BattleUnitConditionModel::AtkModifiedPercent(const BattleUnitBaseData& attacker,
                                                     BattleUnitType defenderUnitType) const {
  return BattleArithmetic::Add(
      GetTotalConstantlyEffectValue(attacker, BattleContinuousEffectType::ChangeAtk, defenderUnitType),
      GetGradationalEffectValueWithAttackHitCount(
          attacker, BattleContinuousEffectType::ChangeAtkGraduallyWithAttackHitCount, defenderUnitType));
}

int32_t BattleUnitConditionModel::DefModifiedPercent(const BattleUnitBaseData& defender,
                                                     BattleUnitType attackerUnitType) const {
  return GetTotalConstantlyEffectValue(defender, BattleContinuousEffectType::ChangeDef, attackerUnitType);
}

int32_t BattleUnitConditionModel::MoveSpeedModifiedPercent(const BattleUnitBaseData& unit) const {
  return GetTotalConstantlyEffectValue(unit, BattleContinuousEffectType::ChangeMoveSpeed, BattleUnitType::None);
}

int32_t BattleUnitConditionModel::ActionIntervalDecreaseSpeedModifiedPercent(const BattleUnitBaseData& unit) const {
  return GetTotalConstantlyEffectValue(unit, BattleContinuousEffectType::ChangeActionIntervalDecreaseSpeed,
                                       BattleUnitType::None);
}

// Each call draws anew from the battle's random source, so the caller should ask once per hit and
// keep the answer. Chances of 30 and 20 make one draw at 50, not two separate draws.
bool BattleUnitConditionModel::IsCriticalAttack(const BattleUnitBaseData& attacker, BattleUnitType defenderUnitType) {
  return parent_.Environment().Random.DrawLotByPercent(GetTotalConstantlyProbabilityPercentageByAttack(
      attacker, BattleContinuousEffectType::ChangeCriticalAttackRate, defenderUnitType));
}

bool BattleUnitConditionModel::HasFreezedByAttack(const BattleUnitBaseData& attacker, BattleUnitType defenderUnitType) {
  return parent_.Environment().Random.DrawLotByPercent(GetTotalConstantlyProbabilityPercentageByAttack(
      attacker, BattleContinuousEffectType::FreezeByAttack, defenderUnitType));
}

bool BattleUnitConditionModel::HasExecutedForceKnockBackByAttack(const BattleUnitBaseData& attacker,
                                                                 BattleUnitType defenderUnitType) {
  return parent_.Environment().Random.DrawLotByPercent(GetTotalConstantlyProbabilityPercentageByAttack(
      attacker, BattleContinuousEffectType::ForceKnockBackByAttack, defenderUnitType));
}

int32_t BattleUnitConditionModel::DrawPerHitGain(const BattleUnitBaseData& attacker,
                                                 BattleContinuousEffectType effectType) {
  int64_t sum = 0;
  for (const auto& condition : currentConditionList_) {
    // The filter comes before the draw, so a condition that does not apply uses no lot. Moving the
    // draw ahead of it would shift later results from the shared random source. Conditions bound
    // to one opponent type are left out, since no defender is passed in.
    if (!condition->IsAffectedUnit(attacker) || condition->EffectType != effectType ||
        condition->EffectiveOpponentUnitType != BattleUnitType::All) {
      continue;
    }
    // Each condition wins or loses by itself: gains of 10 and 30 can yield 0, 10, 30 or 40 for one
    // hit.
    if (parent_.Environment().Random.DrawLotByPercent(condition->TriggeredPercentageByAttack)) {
      sum += condition->EffectValue;
    }
  }
  return BattleArithmetic::ClampToInt32(sum);
}

int32_t BattleUnitConditionModel::CalcGainFuelAmountByAttack(const BattleUnitBaseData& attacker) {
  return DrawPerHitGain(attacker, BattleContinuousEffectType::GainFuelByAttack);
}

// The result is in thousandths of maximum HP, the unit that RecoverHpPerMille takes, and not an HP
// amount.
int32_t BattleUnitConditionModel::CalcRecoverHpPerMilleByAttack(const BattleUnitBaseData& attacker) {
  return DrawPerHitGain(attacker, BattleContinuousEffectType::RecoverHpPerMilleByAttack);
}

void BattleUnitConditionModel::RaiseChanged() {
  // The test is needed because calling an empty std::function throws.
  if (OnChangedCondition) OnChangedCondition();
}

}  // namespace Vantor
