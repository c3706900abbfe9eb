/*
 * Moves a battle between playing, paused and finished and keeps the global time scale in step with
 * that state. Each entry point tests the state first, so a late or repeated click changes nothing.
 * GameOver gathers the clear time, challenges and used items and passes them to one of three ways
 * to finish: the local tutorial result, the ranking report or the normal report. ContinueBattle
 * undoes a finish by resetting the other models and returning to Playing.
 */
#include "battle/root/BattleStateModel.h"

#include "battle/core/BattleArithmetic.h"
#include "battle/core/BattleUnitData.h"
#include "battle/root/BattleModel.h"
#include "engine/core/Time.h"
#include "player/UserData.h"

namespace Vantor {

void BattleStateModel::OnClickPauseButton() {
  if (state_ != BattleState::Playing) return;
  state_ = BattleState::Paused;
  engine::Time::SetTimeScale(0);
  // With no handler the battle still stays paused at scale 0 until ResumeBattle is called.
  if (!OnPause) return;
  std::vector<std::shared_ptr<BattleUnitEnemyData>> enemies;
  for (const auto& unit : parent_.UnitModel().UnitList()) {
    if (unit->Kind() == BattleUnitKind::Enemy) enemies.push_back(std::static_pointer_cast<BattleUnitEnemyData>(unit));
  }
  // The popup may outlive the battle, so both actions hold this reference and test it rather than
  // capture this.
  const engine::Ref<BattleModel> battle = parent_.SelfRef();
  OnPause(
      [battle] {
        if (battle) battle->StateModel().ResumeBattle();
      },
      [battle] {
        if (battle) battle->StateModel().OnResign();
      },
      parent_.CardModel().CreatePlayerCardStatus(), std::move(enemies), parent_.UnitConditionModel().CurrentConditionList());
}

void BattleStateModel::ResumeBattle() {
  if (state_ != BattleState::Paused) return;
  state_ = BattleState::Playing;
  SetPlayingTimeScale();
}

void BattleStateModel::OnResign() { SendStageGiveUpApi(); }

void BattleStateModel::ChangeSpeed() {
  if (state_ != BattleState::Playing) return;
  UserData& user = UserData::Instance();
  // With a maximum of 2, a saved 1 becomes 2 and a saved 2, or anything above, goes back to 1.
  user.BattleSpeed = user.BattleSpeed >= BattleSpeedMax ? 1 : user.BattleSpeed + 1;
  static_cast<void>(user.Save());  // a failed save is reported by Save
  ApplyBattleSpeed();
}

void BattleStateModel::ApplyBattleSpeed() {
  SetPlayingTimeScale();
  if (OnChangeBattleSpeed) OnChangeBattleSpeed();
}

void BattleStateModel::SetPlayingTimeScale() const {
  // The leader skill's cut-in holds the battle still; its end gives the speed back.
  const bool still = parent_.LeaderSkillModel().IsPlayingCutIn();
  engine::Time::SetTimeScale(still ? 0.0f : static_cast<float>(UserData::Instance().BattleSpeed));
}

void BattleStateModel::UpdateElapsedBattleTime() { elapsedBattleTime_ += parent_.Environment().Time.DeltaTime(); }

void BattleStateModel::GameOver(bool isWin) {
  engine::Time::SetTimeScale(1);
  if (state_ == BattleState::Finished) return;
  // Set before any callback runs, so an end reported from within one of them is ignored.
  state_ = BattleState::Finished;
  if (!isWin) {
    if (OnLose) OnLose();
    return;
  }
  const BattleEnvironment& environment = parent_.Environment();
  environment.Sound.PlayVictoryBgm();
  const auto& deck = parent_.CardModel().DeckCardIdList;
  if (!deck.empty() && deck.front()) environment.Sound.PlayCharacterVoiceByCardId(*deck.front(), VoiceType::BattleWin);
  const int32_t clearedSec = BattleArithmetic::Truncate(elapsedBattleTime_);
  parent_.ChallengeModel().OnStageFinished(clearedSec);
  // The tutorial battle leaves here, before any report to the server is built.
  if (!UserData::Instance().TutorialData.IsTutorialCompleted) {
    DummyClearStage(clearedSec);
    return;
  }
  std::vector<bool> challengesAchieved = parent_.ChallengeModel().GetChallengeResultListOnFinish(parent_.StageId);
  std::vector<int32_t> usedItemCounts = parent_.ItemModel().GetUsedCountResultOnFinished();
  if (parent_.StageSettingData().stage_type_id == static_cast<int32_t>(StageType::RankingEvent)) {
    const BattleRankingEventScoreModel& ranking = parent_.RankingEventScoreModel();
    SendStageFinishForRankingApi(
        clearedSec, std::move(challengesAchieved), std::move(usedItemCounts),
        ranking.GetCurrentValue(BattleRankingEventScoreType::EnemyUnitReceivedMaxDamage),
        ranking.GetCurrentValue(BattleRankingEventScoreType::PlayerUnitDefeatedCount),
        ranking.GetCurrentValue(BattleRankingEventScoreType::PlayerUnitCriticalAttackHitCount),
        ranking.GetCurrentValue(BattleRankingEventScoreType::LeaderSkillInvokedCount));
    return;
  }
  SendStageFinishApi(clearedSec, std::move(challengesAchieved), std::move(usedItemCounts));
}

void BattleStateModel::ContinueBattle() {
  // The field is emptied before RestartCurrentWave, whose knockback and wave voice would otherwise
  // still find the old units.
  parent_.UnitModel().ForceRemoveAllUnit();
  parent_.CardModel().ResetOnContinue();
  parent_.BastionModel().RecoverPlayerBastionHp();
  parent_.FuelModel().ForceGainToMax();
  parent_.ItemModel().ResetAllToInitialState();
  parent_.LeaderSkillModel().ForceFinishCooldown();
  parent_.WaveModel().RestartCurrentWave();
  // GameOver left the time scale at 1, so the saved speed has to be put back.
  ApplyBattleSpeed();
  // Until this leaves Finished, GameOver would ignore the next end of the battle.
  state_ = BattleState::Playing;
  if (OnContinue) OnContinue();
}

}  // namespace Vantor
