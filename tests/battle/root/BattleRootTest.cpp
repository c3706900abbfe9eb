/*
 * Plays whole battles without a display and checks what the battle as a whole does: the order of
 * work in a frame, the clock, pause and speed, the end, and the way back to a stage list. A test
 * starts a battle through the fixture, hooks callbacks on the battle's sub-models, advances frames
 * with Step and reads back state or the requests the fake server recorded. Replies have to be set
 * with Answer before the step that sends the request. The time scale, user data, audio manager and
 * scene stack are global, so several tests check them directly. The tutorial tests use a derived
 * fixture whose battle starts with a guide scene on top.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/root/BattleSceneSupport.h"
#include "engine/core/Time.h"
#include "framework/TapEffecter.h"
#include "ranking/RankingEventStageSelectModel.h"
#include "scenario/ScenarioModel.h"
#include "stages/EventStageSelectModel.h"
#include "stages/ExchangeEventStageSelectModel.h"

namespace Vantor::testing {
namespace {

using namespace BattleIds;
namespace Request = Network::ApiRequestSchema;

class BattleRootTest : public BattleSceneFixture {
 protected:
  // Call this before the win, so that the finish request already finds its reply waiting.
  void AnswerFinish() { Answer(ApiType::StageFinish, Json(200, "{}")); }
  // The cleared time the finish reports.
  int32_t WinAndReportedTime(BattleModel& battle) {
    AnswerFinish();
    Win(battle);
    WaitForRequests(ApiType::StageFinish, 1);
    // Reads the oldest recorded finish, so the helper fits a test that has sent no finish before.
    return RequestsOf<Request::StageFinishApi>(ApiType::StageFinish).at(0).cleared_time;
  }
};

// Each step of the frame logs its first notice; a frame in which all of them act shows their order.
TEST_F(BattleRootTest, EveryPlayingFrameRunsItsStepsInOrder) {
  BattleModel& battle = StartBattle();
  std::vector<std::string> log;
  // Keeps only the first notice of a step: a step that reports several times in a frame still
  // appears once, at the place where it began.
  const auto note = [&log](const char* step) {
    if (std::find(log.begin(), log.end(), step) == log.end()) log.push_back(step);
  };
  battle.LeaderSkillModel().OnUpdateLeaderSkillCooldown = [&](float) { note("leader skill"); };
  battle.ItemModel().OnUpdateItem = [&](const BattleItemList&) { note("items"); };
  battle.CardModel().OnUpdateCard = [&](BattleCardData&) { note("cards"); };
  battle.FuelModel().OnUpdateFuel = [&](int32_t, int32_t) { note("fuel"); };
  battle.FuelModel().OnUpdateFuelLevel = [&](int32_t) { note("auto"); };
  // The handler already installed is kept and called after the note, so the spawn is still handled
  // as before; simply replacing it would cut off its work. OnUpdateUnitData below is wrapped the
  // same way.
  auto spawn = battle.UnitModel().OnSpawnEnemyUnit;
  battle.UnitModel().OnSpawnEnemyUnit = [&, spawn](const auto& enemy) {
    note("waves");
    spawn(enemy);
  };
  auto update = battle.UnitModel().OnUpdateUnitData;
  battle.UnitModel().OnUpdateUnitData = [&, update](BattleUnitBaseData& unit) {
    note("units");
    update(unit);
  };
  // Adding a condition may change the list too, so only a change that leaves it empty counts: that
  // is the condition running out within the frame.
  battle.UnitConditionModel().OnChangedCondition = [&] {
    if (battle.UnitConditionModel().CurrentConditionList().empty()) note("conditions");
  };

  // Auto mode is what raises the fuel level here without a press, hence the note "auto" on
  // OnUpdateFuelLevel.
  UserData::Instance().IsAutoModeInBattle = true;
  // Each try sets up work for every step again: a cooldown about to end, fuel, a restarted wave
  // and a short condition. The loop stops after the first frame in which auto acted, leaving that
  // frame's log for the comparison, and gives up after 12.
  for (int frame = 0; frame < 12 && std::find(log.begin(), log.end(), "auto") == log.end(); ++frame) {
    log.clear();
    battle.CardModel().DeckCardDataList()[1]->RemainCooldownSec = 1;
    battle.FuelModel().ChangeFuel(300);
    battle.WaveModel().RestartCurrentWave();  // two enemies due at once
    battle.UnitConditionModel().AddCondition(TestCondition(BattleTargetUnitRangeType::Player,
                                                          BattleContinuousEffectType::ChangeAtk, 10, 1));
    // The setup above can raise notices itself, for example through ChangeFuel; they are dropped
    // so that the log holds only what Step causes.
    log.clear();
    Step();
  }
  EXPECT_EQ(log, (std::vector<std::string>{"leader skill", "items", "cards", "fuel", "waves", "units", "conditions",
                                           "auto"}));
}

TEST_F(BattleRootTest, TheStageMusicIsAskedForInEveryPlayingFrame) {
  BattleModel& battle = StartBattle();
  AudioManager& audio = *AudioManager::Instance();
  Step();
  ASSERT_TRUE(audio.CurrentBgmClip());
  EXPECT_EQ(audio.CurrentBgmClip(), audio._dynamicBgmList.at(1));
  // Puts on another clip from outside; one playing frame must be enough to bring the stage's clip
  // back.
  audio.ChangeBgmById(4);
  Step();
  EXPECT_EQ(audio.CurrentBgmClip(), audio._dynamicBgmList.at(1)) << "the stage's music again";
  battle.StateModel().OnClickPauseButton();
  audio.ChangeBgmById(4);
  Step();
  // Id 4 is the clip at index 3 of the list, so the outside change is still in force after a
  // paused frame.
  EXPECT_EQ(audio.CurrentBgmClip(), audio._dynamicBgmList.at(3)) << "not while paused";
}

TEST_F(BattleRootTest, APauseAddsNothingToTheClearedTime) {
  BattleModel& battle = StartBattle();
  Step(60);
  const float before = battle.StateModel().ElapsedBattleTime();
  battle.StateModel().OnClickPauseButton();
  EXPECT_EQ(engine::Time::TimeScale(), 0);
  Step(600);  // 10 s
  // An exact float comparison is right here: with a time scale of 0 nothing may be added, not even
  // a rounding error.
  EXPECT_EQ(battle.StateModel().ElapsedBattleTime(), before);
  battle.StateModel().ResumeBattle();
  EXPECT_EQ(engine::Time::TimeScale(), 1);
  // The 60 frames before the pause make 1 s; had the 10 s of pause counted, the report would be
  // 11.
  EXPECT_EQ(WinAndReportedTime(battle), 1);
}

TEST_F(BattleRootTest, AtSpeedTwoBattleTimeRunsTwiceAsFast) {
  BattleModel& battle = StartBattle();
  battle.StateModel().ChangeSpeed();
  EXPECT_EQ(UserData::Instance().BattleSpeed, 2);
  EXPECT_EQ(engine::Time::TimeScale(), 2);
  const float before = battle.StateModel().ElapsedBattleTime();
  Step(150);  // 2.5 s
  // 150 frames are 2.5 s of real time, which at speed two make 5 s of battle time.
  EXPECT_NEAR(battle.StateModel().ElapsedBattleTime() - before, 5.0f, 1e-3f);
  EXPECT_EQ(WinAndReportedTime(battle), 5);
  // The battle is over by now, so the press must leave the saved speed at 2.
  battle.StateModel().ChangeSpeed();
  EXPECT_EQ(UserData::Instance().BattleSpeed, 2) << "not after the end";
}

TEST_F(BattleRootTest, AWinAtFiftyNineNinetyNineReportsFiftyNine) {
  BattleModel& battle = StartBattle();
  // A single frame as long as the missing time brings the clock to 59.99. The report must cut off
  // the fraction: 59, where rounding would give 60.
  Step(1, 59.99 - battle.StateModel().ElapsedBattleTime());
  ASSERT_NEAR(battle.StateModel().ElapsedBattleTime(), 59.99f, 1e-3f);
  EXPECT_EQ(WinAndReportedTime(battle), 59);
}

TEST_F(BattleRootTest, SpeedWhilePausedChangesNothingAndResumeRestoresTheSavedSpeed) {
  BattleModel& battle = StartBattle();
  int speedNotices = 0;
  battle.StateModel().OnChangeBattleSpeed = [&] { ++speedNotices; };
  battle.StateModel().ChangeSpeed();
  // Pause and resume are each called twice to show that a repeat changes nothing; a second pause
  // must not lose the speed to return to.
  battle.StateModel().OnClickPauseButton();
  battle.StateModel().OnClickPauseButton();
  battle.StateModel().ChangeSpeed();
  EXPECT_EQ(UserData::Instance().BattleSpeed, 2);
  EXPECT_EQ(engine::Time::TimeScale(), 0);
  battle.StateModel().ResumeBattle();
  battle.StateModel().ResumeBattle();
  EXPECT_EQ(battle.StateModel().State(), BattleState::Playing);
  // The scale comes back from the saved BattleSpeed of 2, not from a fixed 1.
  EXPECT_EQ(engine::Time::TimeScale(), 2);
  // The one notice belongs to the speed change made before the pause.
  EXPECT_EQ(speedNotices, 1) << "resuming tells nothing";
}

TEST_F(BattleRootTest, ThePauseHandsOverResumeResignAndWhatIsOnTheField) {
  BattleModel& battle = StartBattle();
  // Puts the unit of slot 1 on the field, so that one card in the pause data has a unit and
  // another has none.
  SpawnSlot(battle, 1, -1000);
  Step(20);  // the first wave's two grunts are out, the brute is not
  BattleStateModel::Action resume, resign;
  std::vector<BattlePausePopupPlayerStatus> cards;
  std::vector<std::shared_ptr<BattleUnitEnemyData>> enemies;
  // The pause hands its choices over as callbacks. They are stored and called later, one of them
  // after the battle scene has gone.
  battle.StateModel().OnPause = [&](auto onResume, auto onResign, auto statuses, auto fieldEnemies, const auto&) {
    resume = onResume;
    resign = onResign;
    cards = statuses;
    enemies = fieldEnemies;
  };
  battle.StateModel().OnClickPauseButton();
  // There is one entry for each deck slot, empty slots included: slot 0 has a card without a unit,
  // slot 1 a unit on the field and slot 2 no card at all.
  ASSERT_EQ(cards.size(), 6u);
  EXPECT_TRUE(cards[0].CardData && !cards[0].UnitData);
  EXPECT_TRUE(cards[1].UnitData);
  EXPECT_FALSE(cards[2].CardData);
  ASSERT_EQ(enemies.size(), 2u);
  EXPECT_EQ(enemies[0]->UnitId, 7) << "table order: the second grunt entered first";
  EXPECT_EQ(enemies[1]->UnitId, 6);
  // Resigning sends a request before the scene changes, so the reply has to be in place first.
  Answer(ApiType::StageGiveUp, Json(200, "{}"));
  resign();
  WaitForScene(SceneName::StageSelect);
  EXPECT_EQ(BodiesTo(ApiType::StageGiveUp), std::vector<std::string>{R"({"token":"token-1"})"});
  resume();  // the battle is gone: nothing
}

TEST_F(BattleRootTest, TheVictoryVoiceNeedsALeaderTheMusicDoesNot) {
  struct Case {
    std::optional<int32_t> leader;
    bool voice;
  };
  for (const Case& c : {Case{Leader, true}, Case{std::nullopt, false}}) {
    SCOPED_TRACE(c.voice);
    BattleStart start;
    start.deck = {c.leader, Guard, std::nullopt, std::nullopt, std::nullopt, std::nullopt};
    BattleModel& battle = StartBattle(start);
    // Drops whatever was spoken up to here, so that the count below covers only the end of the
    // battle.
    voices.clear();
    AnswerFinish();
    if (c.leader) {
      Win(battle);
    } else {
      auto unit = SpawnSlot(battle, 1, -1000);
      // Without a leader in the deck, the unit from slot 1 strikes the bastion until the battle
      // leaves Playing. The cap of 100 hits turns a battle that never ends into a failed check
      // instead of a hang.
      for (int hit = 0; hit < 100 && battle.StateModel().State() == BattleState::Playing; ++hit) {
        battle.BastionModel().OnAttackBastion(*unit);
      }
    }
    EXPECT_EQ(AudioManager::Instance()->CurrentBgmClip(), AudioManager::Instance()->_victoryBgm);
    const bool spoke = std::count(voices.begin(), voices.end(), "voice_chara_101_13") > 0;
    EXPECT_EQ(spoke, c.voice);
    // Requests are not cleared between the cases, so the second one waits for a total of two.
    WaitForRequests(ApiType::StageFinish, c.voice ? 1 : 2);
  }
}

TEST_F(BattleRootTest, OnlyTheFirstEndCountsButEveryEndResetsTheTimeScale) {
  BattleModel& battle = StartBattle();
  int losses = 0;
  battle.StateModel().OnLose = [&] { ++losses; };
  Lose(battle);
  EXPECT_EQ(battle.StateModel().State(), BattleState::Finished);
  // Sets a scale by hand so that the reset by a later, otherwise ignored GameOver can be seen.
  engine::Time::SetTimeScale(2);
  battle.StateModel().GameOver(true);
  EXPECT_EQ(engine::Time::TimeScale(), 1);
  battle.StateModel().GameOver(false);
  // Lose and two GameOver calls have ended the battle three times, yet OnLose was raised once.
  EXPECT_EQ(losses, 1);
  Step(30);
  // The ignored win must not report a finish either; the 30 frames give a wrongly started request
  // time to arrive.
  EXPECT_EQ(RequestsTo(ApiType::StageFinish), 0u);
  const int32_t enemyHp = battle.BastionModel().EnemyBastionHp();
  Win(battle);
  EXPECT_EQ(battle.BastionModel().EnemyBastionHp(), enemyHp) << "no bastion takes hits once finished";
}

TEST_F(BattleRootTest, TheRankingFinishFollowsTheStageTypeAlone) {
  struct Case {
    int32_t stageId;
    bool withRankingEvent;
    ApiType sent;
  };
  // The cases are crossed on purpose: a ranking stage without ranking event data, and an ordinary
  // stage with it. If the data had a say in the choice, both would use the wrong request.
  const Case cases[] = {{Ranking, false, ApiType::StageFinishForRanking}, {Stage, true, ApiType::StageFinish}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stageId);
    // The counts below are per case, so requests from the case before must go.
    server.ClearRequests();
    BattleStart start;
    start.stageId = c.stageId;
    if (c.withRankingEvent) start.rankingEventData.emplace(5, 100, 3);
    BattleModel& battle = StartBattle(start);
    // Both finish requests get a reply, so whichever the battle picks is answered, and the sum
    // below shows that it sent just one.
    Answer(ApiType::StageFinish, Json(500, "{}"));
    Answer(ApiType::StageFinishForRanking, Json(500, "{}"));
    Win(battle);
    WaitForRequests(c.sent, 1);
    EXPECT_EQ(RequestsTo(ApiType::StageFinish) + RequestsTo(ApiType::StageFinishForRanking), 1u);
  }
}

TEST_F(BattleRootTest, LeavingGoesBackToTheListTheBattleCameFrom) {
  struct Case {
    const char* name;
    int32_t stageId;
    std::optional<BattleEventData> eventData;
    std::optional<RankingEventData> rankingEventData;
    std::string scene;
  };
  const Case cases[] = {
      {"battle event", Event, BattleEventData(1, 10, 20), std::nullopt, SceneName::EventStageSelect},
      {"exchange event", Exchange, std::nullopt, std::nullopt, SceneName::ExchangeEventStageSelect},
      {"ranking event", Ranking, std::nullopt, RankingEventData(5, 100, 3), SceneName::RankingEventStageSelect},
      {"regular", Stage, std::nullopt, std::nullopt, SceneName::StageSelect},
  };
  // The ranking stage list asks the server for its event when it opens, so this reply is prepared
  // before any case runs.
  Answer(ApiType::RankingEventStages, Json(200, R"({"available_ranking_event":{"event_id":5},"total_score":7})"));
  engine::GameObject& tapRoot = engine::GameObject::Create("TapEffecter");
  // The object has to survive the scene changes of all four cases, since the reference taken from
  // it below is used throughout.
  engine::DontDestroyOnLoad(tapRoot);
  TapEffecter& taps = tapRoot.AddComponent<TapEffecter>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BattleStart start;
    start.stageId = c.stageId;
    start.eventData = c.eventData;
    start.rankingEventData = c.rankingEventData;
    BattleModel& battle = StartBattle(start);
    EXPECT_FALSE(taps.IsAvailable) << "no tap effects in battle";
    battle.TransitionToStageSelect();
    EXPECT_TRUE(taps.IsAvailable);
    WaitForScene(c.scene);
    // The casts pick the checks that fit the list that opened. The regular list has none beyond
    // its scene name.
    Model* list = SceneLoader::CurrentSceneModel();
    if (auto* event = dynamic_cast<EventStageSelectModel*>(list)) {
      ASSERT_TRUE(event->EventData());
      EXPECT_EQ(event->EventData()->EventId, 1);
    }
    if (auto* exchange = dynamic_cast<ExchangeEventStageSelectModel*>(list)) {
      // This case hands over neither kind of event data, and the list must still show its shop
      // event and the stage.
      EXPECT_EQ(exchange->ExchangeShopEventId(), 7);
      ASSERT_EQ(exchange->StageDataList().size(), 1u);
      EXPECT_EQ(exchange->StageDataList()[0].StageId, Exchange);
    }
    if (auto* ranking = dynamic_cast<RankingEventStageSelectModel*>(list)) {
      ASSERT_TRUE(ranking->RankingEvent());
      EXPECT_EQ(ranking->RankingEvent()->RankingEventId, 5);
    }
  }
}

// Runs the same fixture with the tutorial not yet completed, which makes a started battle open the
// guide and talk to no server at its end.
class BattleTutorialTest : public BattleRootTest {
 protected:
  void SetUp() override {
    BattleRootTest::SetUp();
    tutorialCompleted = false;
    // The tutorial deck names these three cards, so they must be in the tables before a battle
    // starts.
    for (int32_t id : {11001, 21001, 252001}) tables.cards.push_back(BattleCard(id, BattleUnitType::ShortRange, 100, 2000, 10));
  }
  // Returns with the guide on top and the battle standing still. A test that needs Battle as the
  // top scene unloads the guide first.
  BattleModel& StartTutorialBattle() {
    BattleStart start;
    start.deck = {11001, 21001, 252001, std::nullopt, std::nullopt, std::nullopt};
    start.items = {std::nullopt, std::nullopt, std::nullopt};
    BattleModel& battle = StartBattle(start);
    WaitForScene(SceneName::TutorialGuide);
    return battle;
  }
  static TutorialProgress Progress() { return UserData::Instance().TutorialData.Progress; }
};

// The headless start banner ends at once: the guide opens with the battle standing still.
TEST_F(BattleTutorialTest, TheStartBannerReleasesTheBlockerStopsTimeAndOpensTheGuide) {
  const int blockingBefore = GlobalCanvas::BlockingCount();
  BattleModel& battle = StartTutorialBattle();
  // The count is compared with the one from before the start, so whatever the start blocked has
  // been released exactly.
  EXPECT_EQ(GlobalCanvas::BlockingCount(), blockingBefore);
  EXPECT_EQ(engine::Time::TimeScale(), 0);
  EXPECT_EQ(Progress(), TutorialProgress::BeginFirstBattle);
  EXPECT_EQ(Stack().back(), SceneName::TutorialGuide);
  Loader().UnloadTopScene();
  WaitForScene(SceneName::Battle);
  EXPECT_EQ(engine::Time::TimeScale(), 1) << "the guide's close starts the battle";
  // The guide was stacked over the battle and closing it uncovers the same model, not a newly
  // built one.
  EXPECT_EQ(&battle, Battle());
}

// The banner ends again after every continue: the hold of Init is released once, never another.
TEST_F(BattleTutorialTest, AnotherEndOfTheBannerReleasesNoOtherHold) {
  BattleModel& battle = StartTutorialBattle();
  const int blocking = GlobalCanvas::BlockingCount();
  {
    // Stands for a hold owned by other code. If the second end of the banner released a hold
    // again, the count would fall to the old value while this scope is still open.
    BlockerScope someoneElses;
    Step();
    battle.OnFinishStartAnimationInTutorial();
    Step();
    EXPECT_EQ(GlobalCanvas::BlockingCount(), blocking + 1);
    EXPECT_TRUE(GlobalCanvas::IsBlocking());
  }
  Step();
  EXPECT_EQ(GlobalCanvas::BlockingCount(), blocking);
}

TEST_F(BattleTutorialTest, TheFirstBattleWinsLocallyAndTheEnemyCannotTakeTheBastion) {
  BattleModel& battle = StartTutorialBattle();
  const int32_t playerHp = battle.BastionModel().PlayerBastionHp();
  // Tries to take the player's bastion; in the first battle neither its health nor the state may
  // change.
  Lose(battle);
  EXPECT_EQ(battle.BastionModel().PlayerBastionHp(), playerHp);
  EXPECT_EQ(battle.StateModel().State(), BattleState::Playing);
  std::optional<BattleResultData> shown;
  battle.StateModel().OnWin = [&](const BattleResultData& result) { shown = result; };
  Win(battle);
  ASSERT_TRUE(shown);
  // This result is built without a server: no challenge achieved, one reward and a status for each
  // of the six deck slots.
  EXPECT_EQ(shown->ChallengesAchieved, (std::vector<bool>{false, false, false}));
  ASSERT_EQ(shown->RewardDataList.size(), 1u);
  EXPECT_EQ(shown->RewardDataList[0].id, 1104);
  EXPECT_EQ(shown->CharaStatusList.size(), 6u);
  EXPECT_FALSE(battle.UnitModel().IsRemainEnemy());
  Step(30);
  // Counts requests of every type, after 30 frames in which a late one could still go out.
  EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(BattleTutorialTest, ClosingChildScenesWalksTheStoryAfterTheBattle) {
  BattleModel& battle = StartTutorialBattle();
  int rewardGuides = 0;
  battle.BindNextButtonAfterRewardGuide = [&] { ++rewardGuides; };
  struct Case {
    TutorialProgress before;
    TutorialProgress after;
    std::optional<int32_t> scenario;
  };
  const Case cases[] = {
      {TutorialProgress::WonFirstBattle, TutorialProgress::ShowScenario1AfterFirstBattle, std::nullopt},
      {TutorialProgress::ShowScenario2AfterFirstBattle, TutorialProgress::ShowScenario3AfterFirstBattle, 3},
      {TutorialProgress::ShowScenario3AfterFirstBattle, TutorialProgress::AfterScenariosAfterFirstBattle, 4},
      {TutorialProgress::MemberSelected, TutorialProgress::MemberSelected, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.before));
    // Progress is set afresh for each case, so whatever closing the previous scenario did to it
    // has no effect here.
    UserData::Instance().TutorialData.Progress = c.before;
    battle.OnAfterUnloadChildScene(false);
    EXPECT_EQ(Progress(), c.before) << "only the top scene's close counts";
    battle.OnAfterUnloadChildScene(true);
    EXPECT_EQ(Progress(), c.after);
    if (c.scenario) {
      WaitForScene(SceneName::Scenario);
      EXPECT_EQ(dynamic_cast<ScenarioModel*>(SceneLoader::CurrentSceneModel())->ScenarioId, *c.scenario);
      Loader().UnloadTopScene();
      Settle();
    }
  }
  EXPECT_EQ(rewardGuides, 1);
  // Kept out of the table because this step leaves the battle for Home, after which the battle
  // could not serve another case.
  UserData::Instance().TutorialData.Progress = TutorialProgress::AfterScenariosAfterFirstBattle;
  battle.OnAfterUnloadChildScene(true);
  EXPECT_EQ(Progress(), TutorialProgress::BeginFirstCraftTutorial);
  WaitForScene(SceneName::Home);
}

TEST_F(BattleTutorialTest, LeavingTheFirstBattleOpensTheStory) {
  BattleModel& battle = StartTutorialBattle();
  Loader().UnloadTopScene();
  WaitForScene(SceneName::Battle);
  int covers = 0;
  battle.ShowTutorialCover = [&] { ++covers; };
  // In the first battle, leaving does not lead to a stage list: it raises the cover and moves the
  // story on to scenario 2.
  battle.TransitionToStageSelect();
  EXPECT_EQ(covers, 1);
  EXPECT_EQ(Progress(), TutorialProgress::ShowScenario2AfterFirstBattle);
  WaitForScene(SceneName::Scenario);
  EXPECT_EQ(dynamic_cast<ScenarioModel*>(SceneLoader::CurrentSceneModel())->ScenarioId, 2);
  // The scenario lies on top of the battle, which stays at the bottom of the stack.
  EXPECT_EQ(Stack().front(), SceneName::Battle);
}

TEST_F(BattleTutorialTest, TheWinScreensGuideIsTheTutorialsOnly) {
  BattleModel& battle = StartTutorialBattle();
  Loader().UnloadTopScene();
  WaitForScene(SceneName::Battle);
  battle.GuideOnWinInTutorial();
  EXPECT_EQ(Progress(), TutorialProgress::WonFirstBattle);
  WaitForScene(SceneName::TutorialGuide);
  Loader().UnloadTopScene();
  WaitForScene(SceneName::Battle);
  UserData::Instance().TutorialData.UpdateFromServer(true);
  // With the tutorial at its end, the same call must leave the progress alone instead of setting
  // it back to WonFirstBattle.
  UserData::Instance().TutorialData.Progress = TutorialProgress::End;
  battle.GuideOnWinInTutorial();
  EXPECT_EQ(Progress(), TutorialProgress::End);
}

}  // namespace
}  // namespace Vantor::testing
