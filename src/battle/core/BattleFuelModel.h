#pragma once

#include <cstdint>
#include <functional>

#include "data/BattleStageSettingData.h"

namespace Vantor {

class IBattleFrameTime;

// The battle's one currency, counted in thousandths: it regenerates every frame at the rate of
// the fuel level, is capped by that level's maximum and can be spent to raise the level.
class BattleFuelModel {
 public:
  static constexpr int32_t Thousand = 1000;

  explicit BattleFuelModel(const IBattleFrameTime& time) : time_(time) {}

  int32_t MaxLevel = 0;
  int32_t CurrentLevel = 1;
  // Whole units of current fuel and cap.
  std::function<void(int32_t current, int32_t max)> OnUpdateFuel;
  std::function<void(int32_t level)> OnUpdateFuelLevel;

  int32_t CurrentFuel() const { return currentMilliFuel_ / Thousand; }
  int32_t FuelMax() const { return milliFuelMax_ / Thousand; }
  bool IsLevelMax() const { return CurrentLevel >= MaxLevel; }
  int32_t CurrentMilliFuel() const { return currentMilliFuel_; }

  // MaxLevel is the largest level of the fuel table; the cap follows the current level.
  void Init();
  // The frame's regeneration; the fraction below a thousandth is lost every frame.
  void UpdateModel();
  void ChangeFuel(int32_t changeAmount);
  // The one place that changes the current fuel: never above the cap, never below 0.
  void ChangeMilliFuel(int32_t changeAmount);
  void OnClickFuelLevelUpButton();
  void LevelUp();
  void UpdateFuelMax();
  // Fills the tank without a notice; the next frame reports it.
  void ForceGainToMax() { currentMilliFuel_ = milliFuelMax_; }

 private:
  const IBattleFrameTime& time_;
  int32_t currentMilliFuel_ = 0;
  int32_t milliFuelMax_ = 0;
};

}  // namespace Vantor
