#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace Vantor {

class BattleModel;
class BattleUnitPlayerData;

// Auto battle, a saved setting: every 0.1 s of battle time it presses the leader skill, the fuel
// level-up and the deck cards through their own handlers, so every check of theirs applies.
// Items are never used.
class BattleAutoModel {
 public:
  static constexpr float ProcessInterval = 0.1f;

  explicit BattleAutoModel(BattleModel& parent) : parent_(parent) {}

  std::function<void()> OnChangeIsAutoMode;

  // Nothing, and no time counted, unless playing with auto on and input not blocked.
  void UpdateModel();
  // Inverts and saves the setting.
  void ToggleAutoMode();
  void ProceedAutoBattle();
  // The cards without a unit on the field, cheapest spawn first (ties in slot order).
  void SpawnPlayerUnit(const std::vector<std::shared_ptr<BattleUnitPlayerData>>& spawnedUnits);
  // Every card, cheapest raise first; a card at tension 5 has no cost and sorts first.
  void RaisePlayerUnitTension();

  float ElapsedSec() const { return elapsedSec_; }

 private:
  BattleModel& parent_;
  float elapsedSec_ = 0;
};

}  // namespace Vantor
