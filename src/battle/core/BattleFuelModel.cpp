/*
 * Keeps the fuel in thousandths and takes cap, regeneration speed and level-up price from the
 * table row of the current level. Regeneration, gains and payments meet in ChangeMilliFuel, which
 * clamps and notifies. Init has to come first: until then the cap is 0 and any gain is clamped
 * away.
 */
#include "battle/core/BattleFuelModel.h"

#include <algorithm>

#include "battle/core/BattleArithmetic.h"
#include "battle/core/BattleEnvironment.h"
#include "data/MasterData.h"
#include "data/RequireRecord.h"

namespace Vantor {

using BattleArithmetic::Multiply;

void BattleFuelModel::Init() {
  auto fuels = MasterData::Instance().BattleFuel();
  MaxLevel = 0;
  if (fuels) {
    for (const auto& row : fuels->Array()) MaxLevel = std::max(MaxLevel, row.id);
  }
  UpdateFuelMax();
}

void BattleFuelModel::UpdateModel() {
  const auto& row = RequireRecord<BattleFuelSettingData>(CurrentLevel);
  // A speed of 10 per second over a frame of 0.02 seconds gains 200 thousandths.
  const float gain = time_.DeltaTime() * static_cast<float>(row.increase_speed_per_sec) * 1000.0f;
  ChangeMilliFuel(BattleArithmetic::Truncate(gain));
}

void BattleFuelModel::ChangeFuel(int32_t changeAmount) { ChangeMilliFuel(Multiply(changeAmount, Thousand)); }

void BattleFuelModel::ChangeMilliFuel(int32_t changeAmount) {
  // Added in 64 bits so the sum cannot overflow before it is clamped. With 9500 held and a cap of
  // 10000, a gain of 800 ends at 10000.
  const int64_t capped = std::min<int64_t>(int64_t{currentMilliFuel_} + changeAmount, milliFuelMax_);
  currentMilliFuel_ = static_cast<int32_t>(std::max<int64_t>(capped, 0));
  if (OnUpdateFuel) OnUpdateFuel(CurrentFuel(), FuelMax());
}

void BattleFuelModel::OnClickFuelLevelUpButton() {
  if (IsLevelMax()) return;
  const int32_t required = RequireRecord<BattleFuelSettingData>(CurrentLevel).required_fuel_for_next_level;
  if (CurrentFuel() < required) return;
  // The next level's row is looked up before anything is spent, so a gap in the table costs nothing.
  RequireRecord<BattleFuelSettingData>(CurrentLevel + 1);
  // Paid under the old level, so this notice still shows the old cap; the raised cap reaches
  // OnUpdateFuel with the next change.
  ChangeMilliFuel(Multiply(required, -Thousand));
  LevelUp();
}

void BattleFuelModel::LevelUp() {
  ++CurrentLevel;
  UpdateFuelMax();
  if (OnUpdateFuelLevel) OnUpdateFuelLevel(CurrentLevel);
}

void BattleFuelModel::UpdateFuelMax() {
  milliFuelMax_ = Multiply(RequireRecord<BattleFuelSettingData>(CurrentLevel).max, Thousand);
}

}  // namespace Vantor
