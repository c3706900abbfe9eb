#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/core/BattleCardModel.h"
#include "battle/core/BattleUtil.h"
#include "battle/root/BattleResultData.h"
#include "engine/async/Task.h"
#include "network/ApiResponseSchema.h"

namespace Vantor {

class BattleModel;
class BattleUnitEnemyData;

enum class BattleState : int32_t {
  Playing = 0,
  Paused = 1,
  Finished = 2,
};

// The battle's state machine (playing, paused, finished; the speed through the global time
// scale; the end and the continue) and its reports to the server: finish, continue, give-up and
// the start of a retry.
class BattleStateModel {
 public:
  using Action = std::function<void()>;
  using PauseCallback =
      std::function<void(Action resume, Action resign, std::vector<BattlePausePopupPlayerStatus> playerStatuses,
                         std::vector<std::shared_ptr<BattleUnitEnemyData>> enemies,
                         const BattleUnitConditionList& conditions)>;
  using AllItem = Network::ApiResponseSchema::Definition::AllItem;
  using StageRecord = Network::ApiResponseSchema::Definition::StageRecord;
  using UpdatedMissions = Network::List<Network::ApiResponseSchema::Definition::UpdatedMission>;
  using ReceivedRewards = Network::List<Network::ApiResponseSchema::Definition::ReceivedReward>;

  static constexpr int32_t BattleSpeedMax = 2;

  explicit BattleStateModel(BattleModel& parent) : parent_(parent) {}

  // Set by the presenter.
  Action OnChangeBattleSpeed;
  std::function<void(const BattleResultData&)> OnWin;
  Action OnLose;
  Action OnContinue;
  // The resume and resign actions do nothing once the battle is gone.
  PauseCallback OnPause;

  // The start's token, replaced by each continue; read when a request is built.
  std::string BattleToken;

  BattleState State() const { return state_; }
  const std::optional<BattleResultData>& ResultData() const { return resultData_; }
  // Seconds of battle time: scaled, never reset (a continue keeps it).
  float ElapsedBattleTime() const { return elapsedBattleTime_; }

  // Only while playing.
  void OnClickPauseButton();
  // Only while paused; the time scale becomes the saved speed again (at the end of a leader-skill
  // cut-in that still plays).
  void ResumeBattle();
  // The give-up; the state stays as it is until the scene changes.
  void OnResign();
  // Only while playing: 1 -> 2 -> 1, saved, applied.
  void ChangeSpeed();
  // The saved speed as the time scale, held at 0 while a leader-skill cut-in plays.
  void ApplyBattleSpeed();
  void UpdateElapsedBattleTime();
  // From the bastions: the first end counts; the time scale goes back to 1 in any case.
  void GameOver(bool isWin);
  // After the server accepted the continue: a fresh field with the elapsed time, the enemy
  // bastion's HP and the counters kept.
  void ContinueBattle();

  void SendStageFinishApi(int32_t clearedSec, std::vector<bool> challengesAchieved,
                          std::vector<int32_t> usedItemCountList);
  void SendStageFinishForRankingApi(int32_t clearedSec, std::vector<bool> challengesAchieved,
                                    std::vector<int32_t> usedItemCountList, int32_t maxDamage,
                                    int32_t knockedOutCount, int32_t criticalAttackHitCount, int32_t leaderSkillCount);
  void OnReceiveStageFinishResponse(int32_t clearedSec, std::vector<bool> challengesAchieved,
                                    const std::optional<AllItem>& allItems, const std::optional<StageRecord>& stageRecord,
                                    const UpdatedMissions& updatedMissions, const UpdatedMissions& updatedTrophyMissions,
                                    const ReceivedRewards& receivedRewards,
                                    std::optional<RankingEventBattleScoreResultData> rankingEventBattleScoreResultData);
  // The tutorial's first battle: a local result, no request.
  void DummyClearStage(int32_t clearedSec);
  // True when the continue was paid and done. Too few gems open the way to the gem shop and
  // send nothing.
  engine::Task<bool> OnClickContinueButton();
  void SendStageGiveUpApi();
  // Too little stamina opens the stamina recovery, a full storage its confirmation; otherwise
  // the start of the same stage again.
  void RetryBattle();
  void SendApiStageStart();

 private:
  void SetPlayingTimeScale() const;

  BattleModel& parent_;
  float elapsedBattleTime_ = 0;
  std::optional<BattleResultData> resultData_;
  BattleState state_ = BattleState::Playing;
};

}  // namespace Vantor
