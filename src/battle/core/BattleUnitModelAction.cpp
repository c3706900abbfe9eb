// BattleUnitModel: what a unit does when its view reports its action, and every kind of damage.
#include <algorithm>
#include <cstdlib>

#include "battle/core/BattleArithmetic.h"
#include "battle/core/BattleCardData.h"
#include "battle/core/BattleSimulation.h"
#include "battle/core/BattleUnitModel.h"
#include "data/SettingDataUtil.h"
#include "util/Constant.h"

namespace Vantor {

namespace {

// The random factor of a hit, both ends possible.
constexpr float RandomFactorMin = 0.94f;
constexpr float RandomFactorMax = 0.99f;

// Widened before subtracting: 2000000000 and -2000000000 are 4000000000 apart, more than 32 bits
// hold.
int64_t Distance(int32_t a, int32_t b) { return std::llabs(int64_t{a} - int64_t{b}); }

}  // namespace

void BattleUnitModel::ActionByUnit(int32_t unitId) {
  auto unit = unitDic_.Find(unitId);
  if (!unit) return;
  // Reset before the outcome is known, so an attack that reaches nothing costs the full interval
  // too.
  unit->ActionWaitElapsedSec = 0;
  if (unit->IsSupportUnit()) {
    SupportByUnit(*unit);
    return;
  }
  if (!AttackByUnit(*unit)) return;
  // Counted once per attack, however many units the splash hits, and before the condition model is
  // asked for fuel and recovery, so it sees a count that includes this attack.
  ++unit->AttackHitCountSinceSpawn;
  if (unit->Kind() == BattleUnitKind::Player) parent_.Environment().Sound.PlayBattlePlayerAttackSe();
  const int32_t fuel = parent_.UnitConditionModel().CalcGainFuelAmountByAttack(*unit);
  if (fuel != 0 && OnGainFuelByAttack) OnGainFuelByAttack(fuel);
  unit->RecoverHpPerMille(parent_.UnitConditionModel().CalcRecoverHpPerMilleByAttack(*unit), OnRecoverHp);
}

void BattleUnitModel::SupportByUnit(BattleUnitBaseData& supporter) {
  if (supporter.Kind() == BattleUnitKind::Player) {
    SupportByPlayerUnit(static_cast<BattleUnitPlayerData&>(supporter));
  } else if (supporter.Kind() == BattleUnitKind::Enemy) {
    SupportByEnemyUnit(static_cast<BattleUnitEnemyData&>(supporter));
  }
  // Sent after the effects have been applied.
  if (OnSupportByUnit) OnSupportByUnit(supporter);
}

void BattleUnitModel::SupportByPlayerUnit(BattleUnitPlayerData& playerUnit) {
  // The rows belong to the card, while the conditions are created from the unit that gives the
  // support.
  parent_.ApplyEffectRows(SettingDataUtil::GetPlayerSupporterEffectList(playerUnit.CardData->CardId),
                          [&](const auto& row) { return playerUnit.CreateUnitConditionDataByPlayerSupporter(row); });
  PlayVoice(playerUnit, VoiceType::BattleSupport);
}

void BattleUnitModel::SupportByEnemyUnit(BattleUnitEnemyData& enemyUnit) {
  parent_.ApplyEffectRows(SettingDataUtil::GetEnemySupporterEffectList(enemyUnit.EnemySettingId),
                          [&](const auto& row) { return enemyUnit.CreateUnitConditionDataByEnemySupporter(row); });
}

// StepUnit asks this before a support unit may act. While the answer is no the timer stays full,
// so the support starts as soon as an ally comes into reach.
bool BattleUnitModel::IsEnabledToSupport(const BattleUnitBaseData& supporter) const {
  if (parent_.UnitConditionModel().HasAlreadyAffectedBySupporterUnit(supporter)) return false;
  const BattleUnitList allies = GetSameClassUnitList(supporter);
  return std::any_of(allies.begin(), allies.end(), [&](const auto& ally) {
    // The id test is needed because a unit is at distance 0 from itself and would otherwise pass
    // the range test. An ally at the same X does count.
    return ally->UnitId != supporter.UnitId && ally->IsAlive() && IsInActionRange(supporter, ally->CurrentX);
  });
}

// The voice plays even when nothing is in reach. A unit is preferred to the bastion unless it
// stands further away: a player unit at -400 with range 120 and the bastion at -500 hits the
// bastion, not an enemy at -520, which is 120 away against 100.
bool BattleUnitModel::AttackByUnit(BattleUnitBaseData& attacker) {
  PlayVoice(attacker, VoiceType::BattleAttack);
  const int32_t targetX = attacker.Kind() == BattleUnitKind::Enemy ? Constant::Battle::PlayerTowerX
                                                                   : parent_.Environment().StageSide.EnemyBastionX();
  // A unit as far as the bastion is the one hit.
  if (auto defender = GetNearestAttackableUnit(attacker);
      defender && Distance(attacker.CurrentX, defender->CurrentX) <= Distance(attacker.CurrentX, targetX)) {
    OnReceiveAttack(attacker, *defender, false);
    // The defender is left out of the splash so that one attack does not hit it twice; the local
    // reference keeps it valid even if the hit removed it.
    AdditiveAttackWithRange(attacker, defender->CurrentX, defender.get());
    return true;
  }
  if (IsInActionRange(attacker, targetX)) {
    if (OnAttackBastion) OnAttackBastion(attacker);
    // With the bastion as first target nobody is left out, so units around it can all be splashed.
    AdditiveAttackWithRange(attacker, targetX, nullptr);
    return true;
  }
  return false;
}

std::shared_ptr<BattleUnitBaseData> BattleUnitModel::GetNearestAttackableUnit(const BattleUnitBaseData& attacker) const {
  std::shared_ptr<BattleUnitBaseData> nearest;
  int64_t nearestKey = 0;
  // The opponent furthest forward in its own walking direction; the first in table order on a tie.
  for (const auto& candidate : GetOpponentNormalUnitList(attacker)) {
    if (!candidate->IsAlive() || !IsInActionRange(attacker, candidate->CurrentX)) continue;
    // For enemies the key is X, for players -X. A player attacker facing enemies at -450 and -480
    // takes -450; an enemy attacker facing players at -300 and -250 compares 300 with 250 and
    // takes -300.
    const int64_t key = int64_t{candidate->CurrentX} * candidate->MoveSign();
    // Keys can be negative, so the starting 0 means nothing until a first candidate is held.
    if (!nearest || key > nearestKey) {
      nearest = candidate;
      nearestKey = key;
    }
  }
  return nearest;
}

// Only targets ahead count, both ends included. The far end must be: CalcUnitStopPos halts a unit
// exactly its range from the frontline, such as at -380 for a target at -500 and range 120.
bool BattleUnitModel::IsInActionRange(const BattleUnitBaseData& unit, int32_t targetX) const {
  const int64_t distance = int64_t{unit.MoveSign()} * (int64_t{targetX} - unit.CurrentX);
  return 0 <= distance && distance <= unit.ActionRange;
}

void BattleUnitModel::AdditiveAttackWithRange(BattleUnitBaseData& attacker, int32_t firstAttackX,
                                              const BattleUnitBaseData* firstAttackedUnit) {
  if (attacker.AttackEffectiveRange == 0) return;
  // The targets are chosen before the first of these hits, so what one hit sets off cannot change
  // who else is struck.
  BattleUnitList splashed;
  for (const auto& unit : GetOpponentNormalUnitList(attacker)) {
    // Measured to both sides of the impact, whatever the attacker's own reach: at -500 with range
    // 60 a unit at -550 is hit and one at -430 is not.
    if (unit->IsAlive() && unit.get() != firstAttackedUnit &&
        Distance(unit->CurrentX, firstAttackX) <= attacker.AttackEffectiveRange) {
      splashed.push_back(unit);
    }
  }
  for (const auto& unit : splashed) OnReceiveAttack(attacker, *unit, false);
}

void BattleUnitModel::OnReceiveAttack(BattleUnitBaseData& attacker, BattleUnitBaseData& defender,
                                      bool isForceKnockBack) {
  if (!defender.IsAlive()) return;
  // Every hit on a living unit draws one float, then three percent lotteries.
  const float randomFactor = parent_.Environment().Random.Range(RandomFactorMin, RandomFactorMax);
  const float atk = CalcAtk(attacker, defender.UnitType);
  const float def = CalcDef(defender, attacker.UnitType);
  // Attack 200 against defence 100 at factor 0.95 gives 0.95 x (100 - 25) = 71.25, passed on as
  // 71. Defence of twice the attack or more brings it to 0, yet such a hit goes on and can still
  // freeze or knock back.
  float damage = std::max(0.0f, randomFactor * (atk * 0.5f + def * -0.25f));
  auto& conditions = parent_.UnitConditionModel();
  const bool isCritical = conditions.IsCriticalAttack(attacker, defender.UnitType);
  if (isCritical) {
    damage = damage * Constant::Battle::CriticalAttackDamageRate;
    if (attacker.Kind() == BattleUnitKind::Player) parent_.Environment().StageSide.OnHitPlayerUnitCriticalAttack();
  }
  if (OnReceiveAttackCallback) OnReceiveAttackCallback(defender, isCritical);
  // Both lotteries are drawn even when the knock-back is forced anyway, so a hit uses the same
  // draws in the same order; skipping one would shift the random results that follow.
  const bool withFreeze = conditions.HasFreezedByAttack(attacker, defender.UnitType);
  const bool withKnockBack = conditions.HasExecutedForceKnockBackByAttack(attacker, defender.UnitType);
  OnReceiveDamage(defender, BattleArithmetic::Truncate(damage), withFreeze, withKnockBack || isForceKnockBack,
                  isCritical);
}

// The condition percentage depends on the type of the unit being hit, so the value is worked out
// anew for each target of a splash.
float BattleUnitModel::CalcAtk(const BattleUnitBaseData& attacker, BattleUnitType defenderUnitType) const {
  return ScaledParameter(attacker, attacker.BaseAtk,
                         parent_.UnitConditionModel().AtkModifiedPercent(attacker, defenderUnitType),
                         StageEffectType::ChangeAtk);
}

float BattleUnitModel::CalcDef(const BattleUnitBaseData& defender, BattleUnitType attackerUnitType) const {
  return ScaledParameter(defender, defender.BaseDef,
                         parent_.UnitConditionModel().DefModifiedPercent(defender, attackerUnitType),
                         StageEffectType::ChangeDef);
}

// Percentages add up, while the tension rate multiplies: base 100 at rate 1.5 with 20 from
// conditions and 10 from the stage gives 150 x 1.30 = 195. An enemy with the same base and
// conditions gets 120.
float BattleUnitModel::ScaledParameter(const BattleUnitBaseData& unit, int32_t base, int32_t percent,
                                       StageEffectType stageEffectType) const {
  float value = static_cast<float>(base);
  if (unit.Kind() == BattleUnitKind::Player) {
    value = static_cast<const BattleUnitPlayerData&>(unit).ParamRateByTension() * static_cast<float>(base);
    percent = BattleArithmetic::Add(percent, StageEffectValue(unit, stageEffectType));
  }
  return BattleArithmetic::ApplyPercent(value, percent);
}

// Hits and fixed damage both end here. A unit brought to 0 HP is not removed at this point;
// StepKnockBack does that when its knock-back ends.
void BattleUnitModel::OnReceiveDamage(BattleUnitBaseData& unit, int32_t damage, bool withFreeze,
                                      bool withForceKnockBack, bool isCriticalDamage) {
  if (!unit.IsAlive()) return;
  parent_.Environment().Sound.PlayBattleReceiveDamageSe();
  // Read before the HP changes, since the knock-back test compares the rate before the hit with
  // the rate after it.
  const float preHpRate = unit.HpPercent();
  unit.ChangeHp(BattleArithmetic::Subtract(0, damage));
  if (OnReceiveDamageCallback) OnReceiveDamageCallback(unit, damage, isCriticalDamage);
  if (withForceKnockBack || unit.IsKnockbackHp(preHpRate, unit.HpPercent())) BeginKnockBack(unit, false);
  // After the knock-back, so that a unit knocked back by this hit is not frozen.
  if (withFreeze) FreezeUnitIfEnabled(unit);
  // The full damage is reported, even beyond the HP that was left: 70 on a unit with 10 HP counts
  // as 70.
  if (unit.Kind() == BattleUnitKind::Enemy) parent_.Environment().StageSide.OnEnemyUnitReceiveDamage(damage);
}

void BattleUnitModel::FreezeUnitIfEnabled(BattleUnitBaseData& unit) {
  // The view hears of a freeze only if the unit accepted it.
  if (unit.FreezeIfEnabled() && OnBeginFreezeUnit) OnBeginFreezeUnit(unit);
}

void BattleUnitModel::RecoverHpPerMille(BattleTargetUnitRangeType rangeType, BattleUnitType unitType,
                                        int32_t perMille) {
  // Zero and negative amounts do nothing, so this cannot be used to take HP away.
  if (perMille <= 0) return;
  for (const auto& unit : GetAffectedUnitList(rangeType, unitType, nullptr)) {
    unit->RecoverHpPerMille(perMille, OnRecoverHp);
  }
}

// Defence, random factor and criticals play no part, but the loss of HP can still cause a
// knock-back. The last notice also goes out for dead units still on the field, which
// OnReceiveDamage itself passes over.
void BattleUnitModel::AddFixedDamage(BattleTargetUnitRangeType rangeType, BattleUnitType unitType, int32_t damage) {
  if (damage <= 0) return;
  for (const auto& unit : GetAffectedUnitList(rangeType, unitType, nullptr)) {
    OnReceiveDamage(*unit, damage, false, false, false);
    if (OnReceiveFixedDamage) OnReceiveFixedDamage(*unit);
  }
}

void BattleUnitModel::FreezeUnit(BattleTargetUnitRangeType rangeType, BattleUnitType unitType) {
  for (const auto& unit : GetAffectedUnitList(rangeType, unitType, nullptr)) FreezeUnitIfEnabled(*unit);
}

BattleUnitList BattleUnitModel::GetUnitListByRangeType(BattleTargetUnitRangeType rangeType,
                                                       const std::shared_ptr<BattleUnitBaseData>& selfUnit) const {
  switch (rangeType) {
    case BattleTargetUnitRangeType::Self:
      return selfUnit ? BattleUnitList{selfUnit} : BattleUnitList{};
    case BattleTargetUnitRangeType::Player:
      return GetUnitListByClass(BattleUnitKind::Player);
    case BattleTargetUnitRangeType::Monster:
      return GetUnitListByClass(BattleUnitKind::Enemy);
    case BattleTargetUnitRangeType::PlayerAndMonster: {
      // Players come before enemies, and callers apply their effects in that order. The special
      // unit is in neither list.
      BattleUnitList units = GetUnitListByClass(BattleUnitKind::Player);
      BattleUnitList enemies = GetUnitListByClass(BattleUnitKind::Enemy);
      units.insert(units.end(), enemies.begin(), enemies.end());
      return units;
    }
  }
  return {};
}

// The lists are copies that share ownership, so callers may remove units from the table while
// looping.
BattleUnitList BattleUnitModel::GetAffectedUnitList(BattleTargetUnitRangeType rangeType, BattleUnitType unitType,
                                                    const std::shared_ptr<BattleUnitBaseData>& selfUnit) const {
  BattleUnitList units = GetUnitListByRangeType(rangeType, selfUnit);
  // Self skips the type filter: the given unit is returned whatever its type.
  if (rangeType != BattleTargetUnitRangeType::Self && unitType != BattleUnitType::All) {
    std::erase_if(units, [&](const auto& unit) { return unit->UnitType != unitType; });
  }
  return units;
}

}  // namespace Vantor
