/*
 * Ties one battle together: it holds the sub-models, connects their callbacks, drives them each
 * frame and leads out to the next scene. InitBattleInfo stores the opener's data, Init hands it to
 * the sub-models, and Update advances them while the state is Playing. The sub-models reach each
 * other through this object. In the tutorial it also holds input and time and opens the guide
 * scenes.
 */
#include "battle/root/BattleModel.h"

#include <utility>

#include "data/RequireRecord.h"
#include "engine/core/Time.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/SceneLoader.h"
#include "framework/SceneName.h"
#include "framework/TapEffecter.h"
#include "player/TutorialConstant.h"
#include "player/UserData.h"
#include "stages/EventStageSelectModel.h"
#include "stages/ExchangeEventStageSelectModel.h"

namespace Vantor {

namespace {

void SetTapEffectsAvailable(bool available) {
  if (TapEffecter* tapEffecter = TapEffecter::Instance()) tapEffecter->IsAvailable = available;
}

}  // namespace

// The simulation's environment is made of members declared before simulation_, so they exist by
// then; that declaration order must stay. The sub-models receive a reference to an object still
// under construction.
BattleModel::BattleModel()
    : simulation_(BattleEnvironment{time_, random_, inputBlocker_, sound_, playerState_, *this}),
      waveModel_(*this),
      leaderSkillModel_(*this),
      bastionModel_(*this),
      stateModel_(*this),
      itemModel_(*this),
      challengeModel_(*this),
      autoModel_(*this) {
  // The public callback is read when the effect fires, not now, so the presenter can set it after
  // construction.
  simulation_.OnGainFuel = [this] {
    if (OnGainFuel) OnGainFuel();
  };
  tutorialStep_.BindControl = [this](const TutorialRoadRow& row) {
    if (row.control == TutorialControl::WinNextButton && BindNextButtonAfterRewardGuide)
      BindNextButtonAfterRewardGuide();
  };
  // This is how the battle gets moving again after the tutorial has set the time scale to 0.
  tutorialStep_.RunAction = [this](const TutorialRoadRow& row) {
    if (row.action == TutorialAction::RestoreBattleSpeed) stateModel_.ApplyBattleSpeed();
  };
}

BattleModel::~BattleModel() = default;

const BattleStageSettingData& BattleModel::StageSettingData() const {
  return RequireRecord<BattleStageSettingData>(StageId);
}

// Only stores the data; nothing is looked up or started here. Init reads the stage id and both
// deck lists, so this has to come first.
void BattleModel::InitBattleInfo(int32_t stageId, std::optional<BattleEventData> eventData, std::string token,
                                 int32_t deckId, std::vector<std::optional<int32_t>> deckCardIdList,
                                 std::vector<std::optional<int32_t>> deckItemIdList,
                                 std::optional<::Vantor::RankingEventData> rankingEventData) {
  StageId = stageId;
  EventData = std::move(eventData);
  RankingEventData = std::move(rankingEventData);
  stateModel_.BattleToken = std::move(token);
  CardModel().DeckId = deckId;
  CardModel().DeckCardIdList = std::move(deckCardIdList);
  itemModel_.DeckItemIdList = std::move(deckItemIdList);
}

void BattleModel::Init() {
  SetTapEffectsAvailable(false);
  bastionModel_.Init(StageId);
  FuelModel().Init();
  const auto& deck = CardModel().DeckCardIdList;
  // An empty deck and an empty slot 0 both give no leader, and so a battle without leader skill.
  leaderSkillModel_.Init(deck.empty() ? std::nullopt : deck.front());
  itemModel_.Init();
  CardModel().InitDeck();
  // Connected before the presenter begins the first wave, so its enemies already reach the unit
  // model.
  waveModel_.OnSpawnEnemy = [this](const std::shared_ptr<BattleUnitEnemyData>& enemy) {
    UnitModel().SpawnEnemyUnit(enemy);
  };
  UnitModel().OnAttackBastion = [this](BattleUnitBaseData& attacker) { bastionModel_.OnAttackBastion(attacker); };
  // Keeps input blocked in the tutorial until OnFinishStartAnimationInTutorial releases it.
  if (!UserData::Instance().TutorialData.IsTutorialCompleted) tutorialStartBlocker_.emplace();
  // Set last: should a step above throw on the first call, Update stays idle.
  initialized_ = true;
}

void BattleModel::Update() {
  // The state is tested once per frame. If a sub-model ends the battle midway, the later steps of
  // that frame still run.
  if (!initialized_ || stateModel_.State() != BattleState::Playing) return;
  stateModel_.UpdateElapsedBattleTime();
  leaderSkillModel_.UpdateLeaderSkillCooldown();
  itemModel_.UpdateItemCooldown();
  CardModel().UpdateCardCooldown();
  FuelModel().UpdateModel();
  // Waves go before units, so an enemy spawned in this step is with the unit model before that
  // updates.
  waveModel_.UpdateModel();
  UnitModel().UpdateModel();
  UnitConditionModel().UpdateRemainSec();
  // Autoplay comes after the cooldown, fuel and unit steps and so decides on this frame's values.
  autoModel_.UpdateModel();
  const BattleStageSettingData& stage = StageSettingData();
  stageEffectModel_.Init(stage);
  Environment().Sound.ChangeBgmById(stage.bgm_id != 0 ? stage.bgm_id : BattleDefaultBgmId);
}

void BattleModel::ApplyDirectEffect(BattleDirectEffectType effectType, BattleTargetUnitRangeType affectedUnitRangeType,
                                    BattleUnitType affectedUnitType, int32_t effectValue) {
  simulation_.ApplyDirectEffect(effectType, affectedUnitRangeType, affectedUnitType, effectValue);
}

// Picks the way out by the first match: unfinished tutorial, battle event, ranking event,
// exchange-event stage, then the plain stage list. A battle with both kinds of event data
// therefore returns to the battle event's list.
void BattleModel::TransitionToStageSelect() {
  SetTapEffectsAvailable(true);
  UserData& user = UserData::Instance();
  if (!user.TutorialData.IsTutorialCompleted) {
    BlockMultiTouchButton::UnbindTutorialButton();
    if (ShowTutorialCover) ShowTutorialCover();
    AddScenarioScene(TutorialConstant::AfterFirstBattleScenarioId1);
    user.TutorialData.Progress = TutorialProgress::ShowScenario2AfterFirstBattle;
    return;
  }
  // The opener callbacks run once this scene is gone: they carry copies.
  SceneLoader& loader = SceneLoader::Instance();
  if (EventData) {
    loader.TransitionScene(SceneName::EventStageSelect, [eventData = *EventData](Model& model) {
      // The cast leaves a model of another type untouched.
      if (auto* list = dynamic_cast<EventStageSelectModel*>(&model)) list->InitInfo(eventData);
    });
    return;
  }
  if (RankingEventData) {
    TransitionToRankingEventBattleStageSelect();
    return;
  }
  const BattleStageSettingData& stage = StageSettingData();
  // An exchange event is recognised by the stage's own record, as the opener hands over no data
  // for it.
  if (stage.stage_type_id == static_cast<int32_t>(StageType::ExchangeEvent)) {
    loader.TransitionScene(SceneName::ExchangeEventStageSelect, [eventId = stage.battle_events_id](Model& model) {
      if (auto* list = dynamic_cast<ExchangeEventStageSelectModel*>(&model)) list->InitInfo(eventId);
    });
    return;
  }
  loader.TransitionScene(SceneName::StageSelect);
}

void BattleModel::OnFinishStartAnimationInTutorial() {
  // Every end of the banner comes here (again after a continue); only Init's hold is released.
  tutorialStartBlocker_.reset();
  // The battle stands still under the guide until a tutorial row restores the battle speed.
  engine::Time::SetTimeScale(0);
  UserData::Instance().TutorialData.Progress = TutorialProgress::BeginFirstBattle;
  AddTutorialGuideScene();
}

void BattleModel::GuideOnWinInTutorial() {
  UserData& user = UserData::Instance();
  if (user.TutorialData.IsTutorialCompleted) return;
  user.TutorialData.Progress = TutorialProgress::WonFirstBattle;
  AddTutorialGuideScene();
}

// The presenter hears only of the top scene's unloading, while the base class is told of each one.
void BattleModel::OnBeforeUnloadChildScene(bool isTopScene) {
  Model::OnBeforeUnloadChildScene(isTopScene);
  if (isTopScene && OnBeforeUnloadChildSceneCallback) OnBeforeUnloadChildSceneCallback();
}

void BattleModel::OnAfterUnloadChildScene(bool isTopScene) {
  Model::OnAfterUnloadChildScene(isTopScene);
  tutorialStep_.RunAfterChildClosed(isTopScene);
}

// One defeat counts for both the challenges and the ranking-event score.
void BattleModel::OnDefeatedPlayerUnit() {
  challengeModel_.OnDefeatedPlayerUnit();
  rankingEventScoreModel_.OnDefeatedPlayerUnit();
}

}  // namespace Vantor
