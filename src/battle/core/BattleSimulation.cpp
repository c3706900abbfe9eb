/*
 * Joins the battle's models and carries out direct effects by handing each to the unit or fuel
 * model. Lists of effects are first checked by ThrowIfDirectEffectInvalid and then applied by
 * ApplyDirectEffect, so a new effect type has to be added to both switches. A value neither switch
 * knows falls through to the shared throwing helper.
 */
#include "battle/core/BattleSimulation.h"

#include "battle/core/BattleArithmetic.h"
#include "data/BattleStageSettingData.h"
#include "data/RequireRecord.h"

namespace Vantor {

namespace {

[[noreturn]] void ThrowInvalidDirectEffectType(BattleDirectEffectType effectType) {
  throw std::runtime_error("Invalid DirectEffectType: " + std::to_string(static_cast<int32_t>(effectType)));
}

}  // namespace

// Members are built in declaration order, so the models given *this receive a parent whose later
// members do not exist yet; their constructors may keep the reference but must not use those
// members. The environment holds references, so the objects behind it have to outlive the
// simulation.
BattleSimulation::BattleSimulation(BattleEnvironment environment)
    : environment_(environment), fuelModel_(environment.Time), unitModel_(*this), unitConditionModel_(*this),
      cardModel_(*this) {
  // Capturing this is sound because the class cannot be copied or moved.
  unitModel_.OnGainFuelByAttack = [this](int32_t fuel) { fuelModel_.ChangeFuel(fuel); };
}

void BattleSimulation::ThrowIfDirectEffectInvalid(BattleDirectEffectType effectType) {
  switch (effectType) {
    // Of the known types only this one needs a record. It is looked up and dropped, just so that a
    // missing row throws before any effect is applied.
    case BattleDirectEffectType::SummonSpecialUnit:
      RequireRecord<BattleSpecialUnitSettingData>(BattleUnitModel::SpecialUnitSettingId);
      return;
    case BattleDirectEffectType::RecoverHpPerMille:
    case BattleDirectEffectType::GainFuel:
    case BattleDirectEffectType::AddDamage:
    case BattleDirectEffectType::Freeze:
    case BattleDirectEffectType::ForceKnockBack:
      return;
  }
  ThrowInvalidDirectEffectType(effectType);
}

void BattleSimulation::ApplyDirectEffect(BattleDirectEffectType effectType,
                                         BattleTargetUnitRangeType affectedUnitRangeType,
                                         BattleUnitType affectedUnitType, int32_t effectValue) {
  switch (effectType) {
    case BattleDirectEffectType::RecoverHpPerMille:
      unitModel_.RecoverHpPerMille(affectedUnitRangeType, affectedUnitType, effectValue);
      return;
    case BattleDirectEffectType::GainFuel:
      // Range and unit type play no part: a value of 5 adds 5000 thousandths up to the cap.
      // OnGainFuel follows even when the tank was already full.
      fuelModel_.ChangeMilliFuel(BattleArithmetic::Multiply(effectValue, BattleFuelModel::Thousand));
      if (OnGainFuel) OnGainFuel();
      return;
    case BattleDirectEffectType::AddDamage:
      unitModel_.AddFixedDamage(affectedUnitRangeType, affectedUnitType, effectValue);
      return;
    case BattleDirectEffectType::Freeze:
      unitModel_.FreezeUnit(affectedUnitRangeType, affectedUnitType);
      return;
    case BattleDirectEffectType::ForceKnockBack:
      unitModel_.BeginKnockBackWithRange(affectedUnitRangeType, affectedUnitType, false);
      return;
    case BattleDirectEffectType::SummonSpecialUnit:
      unitModel_.SpawnPlayerSpecialUnit();
      return;
  }
  ThrowInvalidDirectEffectType(effectType);
}

}  // namespace Vantor
