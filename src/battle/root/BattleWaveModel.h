#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "battle/core/BattleUnitData.h"
#include "data/MasterDataTables.h"

namespace Vantor {

class BattleModel;

// The stage's enemy waves: the current wave's enemies wait in a list and enter the lane on the
// wave's clock; the next wave begins once no enemy is on the field and none waits. The last wave
// is never left.
class BattleWaveModel {
 public:
  using EnemyList = std::vector<std::shared_ptr<BattleUnitEnemyData>>;

  explicit BattleWaveModel(BattleModel& parent) : parent_(parent) {}

  // Bound to the unit model's spawn by the battle.
  std::function<void(const std::shared_ptr<BattleUnitEnemyData>&)> OnSpawnEnemy;
  // Handed to every enemy record as its HP callback; set by the presenter.
  std::function<void(BattleUnitEnemyData&)> OnChangeEnemyUnitHp;

  // The stage's waves by order (ties keep table order), then the first wave begins.
  void Init();
  // The frame's wave step.
  void UpdateModel();
  // Nothing on the last wave; nothing unforced while the current wave is not finished.
  void ProceedToNextWave(bool forceProceed);
  // The waiting enemies of the skipped waves never appear; those on the field stay.
  void ForceProceedToLastWave();
  // The current wave over again from its clock 0, with new enemies.
  void RestartCurrentWave();
  EnemyList CreateCurrentWaveWaitingUnitList();
  std::shared_ptr<BattleUnitEnemyData> CreateEnemyUnitData(int32_t enemyId, float waitTime);
  void PlayVoiceOnWaveChanged();

  bool IsLastWave() const { return static_cast<int64_t>(waves_.size()) == int64_t{currentWaveIndex_} + 1; }
  // No enemy in the unit table (a dying one still counts) and nothing waiting.
  bool HasFinishedCurrentWave() const;
  int32_t CurrentWaveIndex() const { return currentWaveIndex_; }
  int32_t WaveCount() const { return static_cast<int32_t>(waves_.size()); }
  float WaveClock() const { return waveClock_; }
  const EnemyList& WaitingList() const { return waitingList_; }

 private:
  BattleModel& parent_;
  EnemyList waitingList_;
  int32_t currentWaveIndex_ = -1;
  float waveClock_ = 0;
  int32_t enemyCounter_ = 0;
  DatatablePtr<BattleWaveSettingData> table_;  // keeps the wave rows valid
  std::vector<const BattleWaveSettingData*> waves_;
};

}  // namespace Vantor
