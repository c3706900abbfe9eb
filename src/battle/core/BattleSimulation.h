#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>

#include "battle/core/BattleCardModel.h"
#include "battle/core/BattleEnvironment.h"
#include "battle/core/BattleFuelModel.h"
#include "battle/core/BattleUnitConditionModel.h"
#include "battle/core/BattleUnitModel.h"
#include "data/BattleEffectSettingData.h"
#include "records/BattleEffectTypes.h"

namespace Vantor {

// The core of one battle: the units on the lane, their continuous effects, the deck cards and the
// fuel, wired to each other. The battle root owns one, hands it the environment, fills the deck,
// calls the models' frame steps in its own order and forwards the views' action reports (see
// BattleActionDriver). The models reach each other through this parent.
class BattleSimulation {
 public:
  // The unit model's fuel gained by attacks goes to the fuel model.
  explicit BattleSimulation(BattleEnvironment environment);
  BattleSimulation(const BattleSimulation&) = delete;
  BattleSimulation& operator=(const BattleSimulation&) = delete;

  const BattleEnvironment& Environment() const { return environment_; }
  BattleFuelModel& FuelModel() { return fuelModel_; }
  BattleUnitModel& UnitModel() { return unitModel_; }
  const BattleUnitModel& UnitModel() const { return unitModel_; }
  BattleUnitConditionModel& UnitConditionModel() { return unitConditionModel_; }
  BattleCardModel& CardModel() { return cardModel_; }

  // Raised by the direct effect GainFuel.
  std::function<void()> OnGainFuel;

  // A direct effect of a supporter, an item or the leader skill. An unknown type throws
  // "Invalid DirectEffectType: {0}".
  void ApplyDirectEffect(BattleDirectEffectType effectType, BattleTargetUnitRangeType affectedUnitRangeType,
                         BattleUnitType affectedUnitType, int32_t effectValue);

  // The one-value effect rows of a supporter or an item: direct rows apply at once, every other
  // row becomes a condition. A row that would fail fails the whole list before any row applies.
  template <class Rows, class MakeCondition>
  void ApplyEffectRows(const Rows& rows, MakeCondition makeCondition) {
    ThrowIfAnyDirectEffectInvalid(rows);
    for (const auto& row : rows) {
      if (row.effect_category == static_cast<int32_t>(BattleEffectCategory::Direct)) {
        ApplyDirectEffect(static_cast<BattleDirectEffectType>(row.effect_type),
                          static_cast<BattleTargetUnitRangeType>(row.affected_unit_range),
                          static_cast<BattleUnitType>(row.affected_unit_type), row.effect_value);
      } else {
        unitConditionModel_.AddCondition(makeCondition(row));
      }
    }
  }

  // Throws what ApplyDirectEffect would for any direct row of the list, before anything is
  // applied: an operation that applies several rows then fails whole instead of half.
  template <class Rows>
  static void ThrowIfAnyDirectEffectInvalid(const Rows& rows) {
    for (const auto& row : rows) {
      if (row.effect_category == static_cast<int32_t>(BattleEffectCategory::Direct)) {
        ThrowIfDirectEffectInvalid(static_cast<BattleDirectEffectType>(row.effect_type));
      }
    }
  }
  static void ThrowIfDirectEffectInvalid(BattleDirectEffectType effectType);

 private:
  BattleEnvironment environment_;
  BattleFuelModel fuelModel_;
  BattleUnitModel unitModel_;
  BattleUnitConditionModel unitConditionModel_;
  BattleCardModel cardModel_;
};

}  // namespace Vantor
