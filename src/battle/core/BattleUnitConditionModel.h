#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "battle/core/BattleUnitConditionData.h"
#include "battle/core/BattleUtil.h"

namespace Vantor {

class BattleCardData;
class BattleSimulation;
class BattleUnitEnemyData;
class BattleUnitPlayerData;

// The battle-wide list of continuous effects, in the order of addition, and every query the
// simulation makes of it. The list is scanned at each query; conditions reach units by side and
// type, not by identity.
class BattleUnitConditionModel {
 public:
  explicit BattleUnitConditionModel(BattleSimulation& parent) : parent_(parent) {}

  // Raised after every change of the list.
  std::function<void()> OnChangedCondition;
  const BattleUnitConditionList& CurrentConditionList() const { return currentConditionList_; }

  void AddCondition(BattleUnitConditionData condition);
  // The frame's countdown of the timed conditions.
  void UpdateRemainSec();

  // The skills of tensions 1 to the card's tension.
  void OnSpawnPlayerUnit(BattleUnitPlayerData& unit);
  // The skills of the new tension only.
  void OnRaisedPlayerUnitTension(BattleUnitPlayerData& unit);
  void OnSpawnEnemyUnit(BattleUnitEnemyData& enemy);
  // The unit's targeted conditions and its own skills leave with it.
  void OnRemoveUnit(const BattleUnitBaseData& unit);
  void InvokePlayerSkillByTension(const BattleCardData& cardData, const BattleUnitPlayerData& unit, int32_t tension);

  bool HasAlreadyAffectedBySupporterUnit(const BattleUnitBaseData& supporter) const;

  // Sums over the conditions that reach the target, meet their HP requirement and count against
  // the opponent type (None for a query without an opponent).
  int32_t GetTotalConstantlyEffectValue(const BattleUnitBaseData& target, BattleContinuousEffectType effectType,
                                        BattleUnitType opponentUnitType) const;
  int32_t GetTotalConstantlyProbabilityPercentageByAttack(const BattleUnitBaseData& target,
                                                          BattleContinuousEffectType effectType,
                                                          BattleUnitType opponentUnitType) const;
  // The oldest effective condition only: its value times the target's hits, held between 0 and
  // its limit. A condition without a limit is a data error and throws.
  int32_t GetGradationalEffectValueWithAttackHitCount(const BattleUnitBaseData& target,
                                                      BattleContinuousEffectType effectType,
                                                      BattleUnitType opponentUnitType) const;

  int32_t AtkModifiedPercent(const BattleUnitBaseData& attacker, BattleUnitType defenderUnitType) const;
  int32_t DefModifiedPercent(const BattleUnitBaseData& defender, BattleUnitType attackerUnitType) const;
  int32_t MoveSpeedModifiedPercent(const BattleUnitBaseData& unit) const;
  int32_t ActionIntervalDecreaseSpeedModifiedPercent(const BattleUnitBaseData& unit) const;

  // One percent lottery each, on the summed chance against the defender's type.
  bool IsCriticalAttack(const BattleUnitBaseData& attacker, BattleUnitType defenderUnitType);
  bool HasFreezedByAttack(const BattleUnitBaseData& attacker, BattleUnitType defenderUnitType);
  bool HasExecutedForceKnockBackByAttack(const BattleUnitBaseData& attacker, BattleUnitType defenderUnitType);

  // The per-hit gains: one lottery per condition in list order, without the HP requirement.
  int32_t CalcGainFuelAmountByAttack(const BattleUnitBaseData& attacker);
  int32_t CalcRecoverHpPerMilleByAttack(const BattleUnitBaseData& attacker);

 private:
  bool IsEffective(const BattleUnitConditionData& condition, const BattleUnitBaseData& target,
                   BattleContinuousEffectType effectType, BattleUnitType opponentUnitType) const;
  template <class Value>
  int32_t SumEffective(const BattleUnitBaseData& target, BattleContinuousEffectType effectType,
                       BattleUnitType opponentUnitType, Value value) const;
  int32_t DrawPerHitGain(const BattleUnitBaseData& attacker, BattleContinuousEffectType effectType);
  void RaiseChanged();

  BattleSimulation& parent_;
  BattleUnitConditionList currentConditionList_;
};

}  // namespace Vantor
