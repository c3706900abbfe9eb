#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "battle/core/BattleEnvironment.h"
#include "battle/core/BattleSimulation.h"
#include "battle/root/BattleApiSender.h"
#include "battle/root/BattleAutoModel.h"
#include "battle/root/BattleBastionModel.h"
#include "battle/root/BattleChallengeModel.h"
#include "battle/root/BattleItemModel.h"
#include "battle/root/BattleLeaderSkillModel.h"
#include "battle/root/BattleRankingEventScoreModel.h"
#include "battle/root/BattleStageEffectModel.h"
#include "battle/root/BattleStateModel.h"
#include "battle/root/BattleWaveModel.h"
#include "data/BattleEventData.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "framework/GlobalCanvas.h"
#include "framework/Model.h"
#include "framework/SceneName.h"
#include "framework/TutorialStep.h"
#include "records/RankingEventData.h"

namespace Vantor {

// The "Battle" scene's model: one real-time battle of one stage. It owns the sub-models, wires
// them to each other and, once a frame while playing, advances them in a fixed order. The opener
// fills it with InitBattleInfo before Init.
class BattleModel : public Model, private IBattleStageSide {
 public:
  static constexpr int32_t BattleDefaultBgmId = 6;

  BattleModel();
  ~BattleModel() override;

  // Set by the presenter.
  std::function<void()> OnBeforeUnloadChildSceneCallback;
  std::function<void()> BindNextButtonAfterRewardGuide;
  std::function<void()> ShowTutorialCover;
  // Raised by the direct effect GainFuel.
  std::function<void()> OnGainFuel;

  int32_t StageId = 0;
  std::optional<BattleEventData> EventData;  // the battle belongs to a battle event
  std::optional<::Vantor::RankingEventData> RankingEventData;  // the battle belongs to a ranking event
  // Looked up on every read.
  const BattleStageSettingData& StageSettingData() const;

  // Slot 0 of the card list is the leader; one item id per item slot.
  void InitBattleInfo(int32_t stageId, std::optional<BattleEventData> eventData, std::string token, int32_t deckId,
                      std::vector<std::optional<int32_t>> deckCardIdList,
                      std::vector<std::optional<int32_t>> deckItemIdList,
                      std::optional<::Vantor::RankingEventData> rankingEventData);
  // The first wave is begun by the presenter, after the views (WaveModel().Init()).
  void Init() override;
  // The frame's step, in its fixed order; nothing before Init or unless playing.
  void Update() override;
  void ApplyDirectEffect(BattleDirectEffectType effectType, BattleTargetUnitRangeType affectedUnitRangeType,
                         BattleUnitType affectedUnitType, int32_t effectValue);
  // Back to the list the battle came from; in the tutorial, on to the story after the battle.
  void TransitionToStageSelect();

  // Tutorial: the end of the start banner (every time it plays), and the win screen's guide.
  void OnFinishStartAnimationInTutorial();
  void GuideOnWinInTutorial();
  void OnBeforeUnloadChildScene(bool isTopScene) override;
  void OnAfterUnloadChildScene(bool isTopScene) override;

  BattleFuelModel& FuelModel() { return simulation_.FuelModel(); }
  BattleUnitModel& UnitModel() { return simulation_.UnitModel(); }
  BattleUnitConditionModel& UnitConditionModel() { return simulation_.UnitConditionModel(); }
  BattleWaveModel& WaveModel() { return waveModel_; }
  BattleLeaderSkillModel& LeaderSkillModel() { return leaderSkillModel_; }
  BattleBastionModel& BastionModel() { return bastionModel_; }
  BattleStateModel& StateModel() { return stateModel_; }
  const BattleStateModel& StateModel() const { return stateModel_; }
  BattleItemModel& ItemModel() { return itemModel_; }
  BattleCardModel& CardModel() { return simulation_.CardModel(); }
  BattleChallengeModel& ChallengeModel() { return challengeModel_; }
  BattleRankingEventScoreModel& RankingEventScoreModel() { return rankingEventScoreModel_; }
  BattleAutoModel& AutoModel() { return autoModel_; }
  BattleStageEffectModel& StageEffectModel() { return stageEffectModel_; }

  BattleSimulation& Simulation() { return simulation_; }
  const BattleEnvironment& Environment() const { return simulation_.Environment(); }
  engine::Ref<BattleModel> SelfRef() { return engine::Ref<BattleModel>(this); }
  // Where the requests go; the scene's call frame unless a stand-in is set (null: the frame).
  IBattleApiSender& ApiSender() { return apiSender_ ? *apiSender_ : callFrameSender_; }
  void SetApiSender(IBattleApiSender* sender) { apiSender_ = sender; }
  bool IsInitialized() const { return initialized_; }

 private:
  // The stage's side, for the unit and card models.
  int32_t EnemyBastionX() const override { return bastionModel_.EnemyBastionX(); }
  int32_t SumStageEffectValue(int32_t cardId, StageEffectType effectType) const override {
    return stageEffectModel_.SumEffectValue(cardId, effectType);
  }
  void OnDefeatedPlayerUnit() override;
  void OnHitPlayerUnitCriticalAttack() override { rankingEventScoreModel_.OnHitPlayerUnitCriticalAttack(); }
  void OnEnemyUnitReceiveDamage(int32_t damage) override { rankingEventScoreModel_.OnEnemyUnitReceiveDamage(damage); }

  EngineBattleFrameTime time_;
  EngineBattleRandom random_;
  GlobalCanvasInputBlocker inputBlocker_;
  AudioManagerBattleSoundSink sound_;
  UserDataBattlePlayerState playerState_;
  BattleSimulation simulation_;  // fuel, units, conditions, cards
  BattleWaveModel waveModel_;
  BattleLeaderSkillModel leaderSkillModel_;
  BattleBastionModel bastionModel_;
  BattleStateModel stateModel_;
  BattleItemModel itemModel_;
  BattleChallengeModel challengeModel_;
  BattleRankingEventScoreModel rankingEventScoreModel_;
  BattleAutoModel autoModel_;
  BattleStageEffectModel stageEffectModel_;
  ModelBattleApiSender callFrameSender_{*this};
  IBattleApiSender* apiSender_ = nullptr;
  bool initialized_ = false;
  // The tutorial's input blocker from Init until the start banner first ends.
  std::optional<BlockerScope> tutorialStartBlocker_;
  // The battle's rows of the tutorial's road, run when a child scene (the guide, a story) closes.
  TutorialStep tutorialStep_{*this, SceneName::Battle};
};

}  // namespace Vantor
