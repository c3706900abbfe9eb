/*
 * Runs a stage's waves as an index into a sorted list of rows, plus the enemies still waiting and
 * a clock that restarts with each wave. Init, the frame update, the jump to the last wave and the
 * restart all go through ProceedToNextWave, which steps the index by one and rebuilds the waiting
 * list. The jump and the restart therefore first set the index one below the wave they want.
 */
#include "battle/root/BattleWaveModel.h"

#include <algorithm>

#include "battle/core/BattleArithmetic.h"
#include "battle/core/BattleMasterData.h"
#include "battle/root/BattleModel.h"
#include "data/MasterData.h"
#include "data/RequireRecord.h"
#include "util/Constant.h"

namespace Vantor {

void BattleWaveModel::Init() {
  waves_.clear();
  table_ = MasterData::Instance().GetDatatable<BattleWaveSettingData>();
  if (table_) {
    for (const BattleWaveSettingData& row : table_->Array()) {
      if (row.stage_id == parent_.StageId) waves_.push_back(&row);
    }
  }
  std::stable_sort(waves_.begin(), waves_.end(), [](const auto* a, const auto* b) { return a->order < b->order; });
  // The index starts at -1, so this makes it 0. With no waves IsLastWave compares 0 with -1 + 1
  // and is true, and nothing starts.
  ProceedToNextWave(true);
}

void BattleWaveModel::UpdateModel() {
  // Runs before the clock moves, so a new wave gets this frame's time and its enemies without a
  // delay enter at once.
  ProceedToNextWave(false);
  waveClock_ += parent_.Environment().Time.DeltaTime();
  // Walked from the back, so that an erase does not shift entries still to be visited. Enemies due
  // in the same frame thus spawn last entry first.
  for (std::size_t i = waitingList_.size(); i-- > 0;) {
    if (waitingList_[i]->WaitTimeFromWaveBeginning > waveClock_) continue;
    // Taken out first: a spawn handler that looks at the list sees it gone.
    std::shared_ptr<BattleUnitEnemyData> enemy = std::move(waitingList_[i]);
    waitingList_.erase(waitingList_.begin() + static_cast<std::ptrdiff_t>(i));
    if (OnSpawnEnemy) OnSpawnEnemy(enemy);
  }
}

void BattleWaveModel::ProceedToNextWave(bool forceProceed) {
  if (IsLastWave()) return;
  if (!forceProceed && !HasFinishedCurrentWave()) return;
  ++currentWaveIndex_;
  // Reads the index just raised, so it must come after the step.
  waitingList_ = CreateCurrentWaveWaitingUnitList();
  waveClock_ = 0;
  const BattleWaveSettingData& wave = *waves_[static_cast<std::size_t>(currentWaveIndex_)];
  parent_.UnitModel().ForceKnockbackWhenWaveProceeded(
      wave.knock_back_millisec,
      BattleArithmetic::Multiply(wave.knock_back_speed_per_sec, Constant::Battle::BattleFieldScale));
  PlayVoiceOnWaveChanged();
}

void BattleWaveModel::ForceProceedToLastWave() {
  if (IsLastWave()) return;
  // With 5 waves the index becomes 3 and the forced step makes it 4, the last.
  currentWaveIndex_ = WaveCount() - 2;
  ProceedToNextWave(true);
}

void BattleWaveModel::RestartCurrentWave() {
  // A stage without waves has none to restart.
  if (currentWaveIndex_ < 0) return;
  // On wave 2 this gives 1 and the step returns to 2. It also makes IsLastWave false on the last
  // wave, which could not restart otherwise.
  --currentWaveIndex_;
  ProceedToNextWave(true);
}

BattleWaveModel::EnemyList BattleWaveModel::CreateCurrentWaveWaitingUnitList() {
  const BattleWaveSettingData& wave = *waves_.at(static_cast<std::size_t>(currentWaveIndex_));
  EnemyList enemies;
  enemies.reserve(wave.enemy_ids.size());
  for (std::size_t i = 0; i < wave.enemy_ids.size(); ++i) {
    const int32_t deployMillisec = BattleMasterData::At(wave.enemy_deploy_millisec, static_cast<int32_t>(i));
    enemies.push_back(CreateEnemyUnitData(wave.enemy_ids[i], BattleArithmetic::MillisecToSec(deployMillisec)));
  }
  return enemies;
}

std::shared_ptr<BattleUnitEnemyData> BattleWaveModel::CreateEnemyUnitData(int32_t enemyId, float waitTime) {
  const auto& enemySetting = RequireRecord<BattleEnemySettingData>(enemyId);
  // The handler is looked up at each HP change, so one set after the enemy was made is still
  // called. The callback uses this model, which must therefore outlive such changes.
  auto enemy = std::make_shared<BattleUnitEnemyData>(
      parent_.UnitModel().NewUnitId(), enemySetting, enemyCounter_, waitTime, parent_.BastionModel().EnemyBastionX(),
      [this](BattleUnitEnemyData& changed) {
        if (OnChangeEnemyUnitHp) OnChangeEnemyUnitHp(changed);
      });
  // Not reset by a restart, so an enemy made again gets a new number.
  ++enemyCounter_;
  return enemy;
}

void BattleWaveModel::PlayVoiceOnWaveChanged() {
  if (currentWaveIndex_ == 0) return;
  const std::vector<int32_t> cardIds = parent_.CardModel().ExistsUnitListInField();
  if (cardIds.empty()) return;
  const BattleEnvironment& environment = parent_.Environment();
  const int32_t pick = environment.Random.Range(0, static_cast<int32_t>(cardIds.size()));
  environment.Sound.PlayCharacterVoiceByCardId(cardIds[static_cast<std::size_t>(pick)],
                                               IsLastWave() ? VoiceType::BattleLastWave : VoiceType::BattleNextWave);
}

bool BattleWaveModel::HasFinishedCurrentWave() const {
  return !parent_.UnitModel().IsRemainEnemy() && waitingList_.empty();
}

}  // namespace Vantor
