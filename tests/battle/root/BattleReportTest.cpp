/*
 * Plays battles against a scripted server and checks what is sent at a finish, give-up, continue
 * or retry, how the answer changes the user's data, and where the player ends up. A test usually
 * sets the answer first, then triggers the call through the state model or the Win and Lose
 * helpers, and then waits for the request to arrive. A failed call puts up a popup, and nothing
 * goes on until it is confirmed. The battle token runs through these calls: a continue or a retry
 * brings a new one, and later reports must carry it.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

#include "battle/root/BattleSceneSupport.h"
#include "stages/StaminaRecoverModel.h"

namespace Vantor::testing {
namespace {

using namespace BattleIds;
namespace Request = Network::ApiRequestSchema;

// The item count and the leader's exp are new totals, and challenge 7 has the bits of all three
// challenges set. The first test reads these values back from the user's data.
constexpr const char* kFinishAnswer = R"({
  "all_items": {"items": [{"id": 2201, "count": 1}],
                "character_card_statuses": [{"id": 1001, "exp": 100, "skill": 1, "leader": 1, "rank": 1},
                                            {"id": 1002, "exp": 0, "skill": 1, "leader": 1, "rank": 1}]},
  "stage_record": {"id": 100, "time": 3, "challenge": 7},
  "received_rewards": [{"id": 21, "reward_type": 2, "origin": 13, "count": 10}],
  "updated_missions": [], "updated_trophy_missions": []})";

// CountWins replaces the battle's OnWin, so it has to be called for each new battle and before the
// win. The count is not reset between the battles of one test.
class BattleReportTest : public BattleSceneFixture {
 protected:
  // Counts the wins the view would be told of.
  void CountWins(BattleModel& battle) {
    battle.StateModel().OnWin = [this](const BattleResultData& result) {
      ++wins;
      lastResult = result;
    };
  }
  // Presses continue and runs frames until it answers.
  bool Continue(BattleModel& battle) {
    // The press only starts the work. Frames have to run while the answer comes back, so the task
    // is kept and polled.
    engine::Task<bool> pressed = battle.StateModel().OnClickContinueButton();
    EXPECT_TRUE(StepUntilReal([&] { return pressed.IsCompleted(); })) << "the continue did not answer";
    // A failed EXPECT does not leave the function, so completion is checked again here before
    // Result is read; a continue that never answered counts as false.
    return pressed.IsCompleted() && pressed.Result();
  }
  // Confirms the failure popup that the frame shows, which resends.
  void ConfirmFailure() {
    WaitForPopups(1);
    PressOk();
  }

  int wins = 0;
  // Empty until the first win, then overwritten by each later one.
  std::optional<BattleResultData> lastResult;
};

TEST_F(BattleReportTest, TheFinishReportsTheBattleAndItsAnswerIsAppliedBeforeTheWin) {
  BattleModel& battle = StartBattle();
  CountWins(battle);
  auto unit = SpawnSlot(battle, 0, -1000);
  unit->ChangeHp(-500);
  battle.ItemModel().OnClickItemButton(0);
  // 3.5 is chosen to tell truncation from rounding: the report has to say 3, not 4.
  Step(1, 3.5 - battle.StateModel().ElapsedBattleTime());
  Answer(ApiType::StageFinish, Json(200, kFinishAnswer));
  Win(battle);
  WaitForRequests(ApiType::StageFinish, 1);
  EXPECT_EQ(BodiesTo(ApiType::StageFinish),
            std::vector<std::string>{
                R"({"token":"token-1","cleared_time":3,"challenges_achieved":[true,true,true],"used_item_counts":[1,0,0]})"});
  ASSERT_EQ(wins, 1);
  EXPECT_EQ(lastResult->ClearedSec, 3);
  EXPECT_EQ(lastResult->ChallengesAchieved, (std::vector<bool>{true, true, true}));
  ASSERT_EQ(lastResult->RewardDataList.size(), 1u);
  EXPECT_EQ(lastResult->RewardDataList[0].count, 10);
  ASSERT_TRUE(lastResult->CharaStatusList.at(0));
  EXPECT_EQ(lastResult->CharaStatusList[0]->CardId, Leader);
  // The list follows the deck's slots, so a slot without a card keeps its place as an empty entry.
  EXPECT_FALSE(lastResult->CharaStatusList.at(2));
  EXPECT_FALSE(lastResult->RankingEventBattleScoreResultData);
  EXPECT_EQ(battle.StateModel().ResultData()->ClearedSec, 3);
  // The answer's count of 1 replaces the stored count and is not added to it.
  EXPECT_EQ(UserData::Instance().ItemData.GetCount(Potion), 1);
  EXPECT_EQ(UserData::Instance().StageRecordData.GetStageRecord(Stage).ClearedChallengeBitFlag, 7);
  EXPECT_EQ(UserData::Instance().CharacterCardData.GetCardParameter(Leader)->TotalExp(), 100);
  EXPECT_FALSE(battle.UnitModel().IsRemainEnemy());
  EXPECT_TRUE(battle.UnitModel().GetExistingPlayerUnit(Leader)) << "the player's units stay";
}

TEST_F(BattleReportTest, AFinishThatFailsIsResentUntilItIsTakenAndWinsOnce) {
  BattleModel& battle = StartBattle();
  CountWins(battle);
  // The route keeps the handler, so the counter is held through a shared pointer that the handler
  // co-owns. It is atomic so that the handler may run on another thread than the test.
  auto asked = std::make_shared<std::atomic<int>>(0);
  server.Route("POST", PathOf(ApiType::StageFinish), [asked](const engine::testing::RecordedRequest&) {
    // Requests 1 and 2 are refused and the third is taken.
    return ++*asked < 3 ? Json(500, R"({"code":1})") : Json(200, kFinishAnswer);
  });
  Win(battle);
  // Each round waits for the request to arrive before it confirms the popup, because the
  // confirmation is what sends the next one. No win may be shown while the finish is still
  // refused.
  for (int failure = 0; failure < 2; ++failure) {
    WaitForRequests(ApiType::StageFinish, static_cast<size_t>(failure + 1));
    EXPECT_EQ(wins, 0);
    ConfirmFailure();
  }
  WaitForRequests(ApiType::StageFinish, 3);
  EXPECT_EQ(wins, 1);
  const auto bodies = BodiesTo(ApiType::StageFinish);
  EXPECT_EQ(bodies[0], bodies[2]) << "the same values and token";
  // The extra frames give a fourth request or a second win time to show up.
  Step(30);
  EXPECT_EQ(RequestsTo(ApiType::StageFinish), 3u);
  EXPECT_EQ(wins, 1);
}

// The server took the finish; an answer that cannot be read changes nothing but still ends in the
// win, reported, rather than in a resend the server would refuse.
TEST_F(BattleReportTest, AFinishAnswerThatCannotBeReadStillShowsTheWin) {
  BattleModel& battle = StartBattle();
  CountWins(battle);
  // The status is 200, but a string stands where the list of items belongs, so the call succeeds
  // and reading its body fails.
  Answer(ApiType::StageFinish, Json(200, R"({"all_items":{"items":"many"}})"));
  Win(battle);
  WaitForRequests(ApiType::StageFinish, 1);
  EXPECT_EQ(wins, 1);
  EXPECT_TRUE(lastResult->RewardDataList.empty());
  // The potions keep their starting count, since nothing of the unreadable answer is applied.
  EXPECT_EQ(UserData::Instance().ItemData.GetCount(Potion), 2);
  ASSERT_EQ(reportedExceptions().size(), 1u);
  EXPECT_NE(reportedExceptions()[0].find("StageFinish: "), std::string::npos) << reportedExceptions()[0];
  Step(30);
  EXPECT_EQ(RequestsTo(ApiType::StageFinish), 1u);
}

// The server has already ended this battle (an earlier finish came through, its answer did not):
// a resend would be refused for ever, so the battle is left instead.
TEST_F(BattleReportTest, AFinishOrGiveUpAnsweredAlreadyFinishedLeavesTheBattle) {
  const std::string code = R"({"code":)" + std::to_string(static_cast<int>(ApiErrorCode::BattleAlreadyFinished)) + "}";
  struct Case {
    const char* name;
    ApiType call;
    int32_t stageId;
  };
  for (const Case& c : {Case{"finish", ApiType::StageFinish, Stage}, Case{"ranking finish", ApiType::StageFinishForRanking, Ranking},
                        Case{"give-up", ApiType::StageGiveUp, Stage}}) {
    SCOPED_TRACE(c.name);
    server.ClearRequests();
    BattleStart start;
    start.stageId = c.stageId;
    BattleModel& battle = StartBattle(start);
    CountWins(battle);
    Answer(c.call, Json(409, code));
    // A give-up in a running battle goes through the pause first, while the finishes are triggered
    // by winning.
    if (c.call == ApiType::StageGiveUp) {
      battle.StateModel().OnClickPauseButton();
      battle.StateModel().OnResign();
    } else {
      Win(battle);
    }
    WaitForRequests(c.call, 1);
    // The popup appears here as for other failures, but confirming it leads to the stage select;
    // the request count of 1 below shows that nothing was resent.
    ConfirmFailure();
    WaitForScene(SceneName::StageSelect);
    EXPECT_EQ(RequestsTo(c.call), 1u);
    EXPECT_EQ(wins, 0);
  }
}

TEST_F(BattleReportTest, AGiveUpIsResentUntilTakenThenLeaves) {
  BattleModel& battle = StartBattle();
  auto asked = std::make_shared<std::atomic<int>>(0);
  server.Route("POST", PathOf(ApiType::StageGiveUp), [asked](const engine::testing::RecordedRequest&) {
    return ++*asked < 2 ? Json(500, "{}") : Json(200, "{}");
  });
  // After a loss the player can resign directly, without the pause that a running battle needs.
  Lose(battle);
  battle.StateModel().OnResign();
  WaitForRequests(ApiType::StageGiveUp, 1);
  EXPECT_EQ(Stack().back(), SceneName::Battle);
  ConfirmFailure();
  WaitForScene(SceneName::StageSelect);
  EXPECT_EQ(BodiesTo(ApiType::StageGiveUp), (std::vector<std::string>(2, R"({"token":"token-1"})")));
}

TEST_F(BattleReportTest, AContinueKeepsTimeEnemyBastionAndCountersAndStartsTheWaveOver) {
  BattleModel& battle = StartBattle();
  Step(30);
  auto unit = SpawnSlot(battle, 1, -1000);
  // These calls move the values away from their starting points: enemy bastion damaged, one defeat
  // counted, one item used, fuel spent. Otherwise a value that is kept could not be told from one
  // that is reset.
  battle.BastionModel().OnAttackBastion(*unit);
  battle.UnitModel().OnDefeatUnit(*unit);
  battle.ItemModel().OnClickItemButton(0);
  battle.FuelModel().ChangeFuel(-1000);
  const float elapsed = battle.StateModel().ElapsedBattleTime();
  const int32_t enemyHp = battle.BastionModel().EnemyBastionHp();
  ASSERT_LT(enemyHp, 1000);
  // Unit ids grow with each spawn, so an id above this one proves that a waiting enemy was created
  // by the continue.
  int32_t highestEnemyId = 0;
  for (const auto& enemy : battle.UnitModel().UnitList()) highestEnemyId = std::max(highestEnemyId, enemy->UnitId);
  // What the view would see when it is told of the continue.
  struct Seen {
    float elapsed;
    int32_t enemyHp, playerHp, defeated, rankingDefeated, fuel, fuelMax, items, units, wave;
    float leaderCooldown, waveClock;
    std::vector<int32_t> waitingIds;
  };
  std::vector<Seen> seen;
  // The values are copied inside the callback because the battle is playing again afterwards, and
  // further frames would move the clocks, the fuel and the wave.
  battle.StateModel().OnContinue = [&] {
    std::vector<int32_t> waiting;
    for (const auto& enemy : battle.WaveModel().WaitingList()) waiting.push_back(enemy->UnitId);
    seen.push_back({battle.StateModel().ElapsedBattleTime(), battle.BastionModel().EnemyBastionHp(),
                    battle.BastionModel().PlayerBastionHp(),
                    battle.ChallengeModel().Counter(BattleChallengeType::PlayerUnitDefeatedCount),
                    battle.RankingEventScoreModel().GetCurrentValue(BattleRankingEventScoreType::PlayerUnitDefeatedCount),
                    battle.FuelModel().CurrentFuel(), battle.FuelModel().FuelMax(),
                    battle.ItemModel().ItemList()[0]->RemainCount, static_cast<int32_t>(battle.UnitModel().UnitDic().size()),
                    battle.WaveModel().CurrentWaveIndex(), battle.LeaderSkillModel().RemainCooldownSec(),
                    battle.WaveModel().WaveClock(), waiting});
  };
  Lose(battle);
  ASSERT_EQ(battle.BastionModel().PlayerBastionHp(), 0);

  // The gem amounts are the new balance, free and paid together: 40 + 10 gives the 50 checked
  // below.
  Answer(ApiType::StageContinue, Json(200, R"({"token":"token-2","vc":{"free_amount":40,"paid_amount":10}})"));
  EXPECT_TRUE(Continue(battle));
  EXPECT_EQ(BodiesTo(ApiType::StageContinue), std::vector<std::string>{R"({"token":"token-1"})"});
  ASSERT_EQ(seen.size(), 1u);
  const Seen& s = seen[0];
  EXPECT_EQ(battle.StateModel().State(), BattleState::Playing);
  EXPECT_EQ(battle.StateModel().BattleToken, "token-2");
  EXPECT_EQ(UserData::Instance().ResourceData.TotalGem(), 50);
  // The time was noted before the loss, so neither the loss nor the wait for the answer may move
  // the battle clock.
  EXPECT_EQ(s.elapsed, elapsed);
  EXPECT_EQ(s.enemyHp, enemyHp);
  EXPECT_EQ(s.playerHp, 3000);
  EXPECT_EQ(s.defeated, 1);
  EXPECT_EQ(s.rankingDefeated, 1);
  // The field is empty, the fuel is full and the first item has 2 left again, although one was
  // used; the defeat counters above keep their 1.
  EXPECT_EQ(s.units, 0);
  EXPECT_EQ(s.fuel, s.fuelMax);
  EXPECT_EQ(s.items, 2);
  EXPECT_EQ(s.leaderCooldown, 0) << "ready at once";
  EXPECT_EQ(s.wave, 0);
  EXPECT_EQ(s.waveClock, 0);
  ASSERT_EQ(s.waitingIds.size(), 3u);
  EXPECT_GT(s.waitingIds[0], highestEnemyId) << "new enemies";

  // The finish after a continue has to be sent with the token from the continue's answer, not the
  // one the battle started with.
  Answer(ApiType::StageFinish, Json(200, "{}"));
  Win(battle);
  WaitForRequests(ApiType::StageFinish, 1);
  EXPECT_EQ(RequestsOf<Request::StageFinishApi>(ApiType::StageFinish).at(0).token, "token-2");
}

TEST_F(BattleReportTest, AContinueOnAStageWithoutWavesRestartsNoWave) {
  BattleStart start;
  start.stageId = NoWaves;
  BattleModel& battle = StartBattle(start);
  Lose(battle);
  Answer(ApiType::StageContinue, Json(200, R"({"token":"token-2"})"));
  EXPECT_TRUE(Continue(battle));
  EXPECT_EQ(battle.StateModel().State(), BattleState::Playing);
  // The index stays at -1, the value for no wave, and the restart must not report an exception for
  // the wave it does not find.
  EXPECT_EQ(battle.WaveModel().CurrentWaveIndex(), -1);
  EXPECT_TRUE(reportedExceptions().empty()) << ::testing::PrintToString(reportedExceptions());
}

TEST_F(BattleReportTest, AContinueNeedsTheGemsAndANewToken) {
  struct Case {
    const char* name;
    int32_t gems;
    const char* answer;
    size_t requests;
    bool continued;
  };
  // A continue costs 50 gems. With 49 it is refused before a request is made; with 50 it is sent,
  // but an answer that brings no token leaves the battle finished.
  const Case cases[] = {
      {"one gem short", 49, "{}", 0, false},
      {"exactly enough", 50, R"({"token":"token-2"})", 1, true},
      {"an answer without a token", 50, R"({"vc":{"free_amount":0,"paid_amount":0}})", 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    server.ClearRequests();
    BattleModel& battle = StartBattle();
    // Free and paid gems count together: 29 + 20 falls one short and 30 + 20 is just enough.
    UserData::Instance().ResourceData.UpdateGemFromServer({.free_amount = c.gems - 20, .paid_amount = 20});
    Lose(battle);
    Answer(ApiType::StageContinue, Json(200, c.answer));
    EXPECT_EQ(Continue(battle), c.continued);
    EXPECT_EQ(RequestsTo(ApiType::StageContinue), c.requests);
    EXPECT_EQ(battle.StateModel().State(), c.continued ? BattleState::Playing : BattleState::Finished);
    // The refusal opens a popup, which is closed here so that it does not stay open into the next
    // row.
    if (c.requests == 0) {
      WaitForPopups(1);
      PressCancel();
    }
  }
}

TEST_F(BattleReportTest, AWonEventBattleUsesUpOnePlay) {
  // Of 5 plays 2 are already used, so 3 remain before the win and 2 after it.
  tables.stages[4].event_trial_count = 5;
  BattleEventSettingData event;
  event.id = 1;
  event.event_type = static_cast<int32_t>(BattleEventType::Limited);
  event.finished_at = 2000000000;
  tables.battleEvents = {event};
  BattleStart start;
  start.stageId = Event;
  start.eventData.emplace(1, 0, 2000000000);
  BattleModel& battle = StartBattle(start);
  UserData::Instance().BattleEventData.UpdateAllFromServer(100, {}, {}, std::vector<Network::ApiResponseSchema::Definition::EventStage>{{.id = Event, .tried_count = 2}});
  // The list is read afresh at each call, so the second check sees the state after the win.
  const auto remain = [] { return UserData::Instance().BattleEventData.EventStageTriedInfoList()[0].RemainPlayableCount; };
  ASSERT_EQ(remain(), 3);
  CountWins(battle);
  Answer(ApiType::StageFinish, Json(200, "{}"));
  Win(battle);
  WaitForRequests(ApiType::StageFinish, 1);
  EXPECT_EQ(wins, 1);
  EXPECT_EQ(remain(), 2);
}

TEST_F(BattleReportTest, AnEventBattleBeforeTheFirstStagesAnswerStillWins) {
  BattleStart start;
  start.stageId = Event;
  start.eventData.emplace(1, 0, 2000000000);
  BattleModel& battle = StartBattle(start);
  // There is no entry whose plays could be counted down, and the win has to be shown all the same,
  // without a reported exception.
  ASSERT_TRUE(UserData::Instance().BattleEventData.EventStageTriedInfoList().empty());
  CountWins(battle);
  Answer(ApiType::StageFinish, Json(200, "{}"));
  Win(battle);
  WaitForRequests(ApiType::StageFinish, 1);
  EXPECT_EQ(wins, 1);
  EXPECT_TRUE(reportedExceptions().empty()) << ::testing::PrintToString(reportedExceptions());
}

TEST_F(BattleReportTest, TheRankingFinishSendsTheCountersAndShowsTheScore) {
  BattleStart start;
  start.stageId = Ranking;
  start.items = {Potion, Broken, Tonic};
  start.rankingEventData.emplace(5, 100, std::nullopt);
  BattleModel& battle = StartBattle(start);
  CountWins(battle);
  battle.ItemModel().OnClickItemButton(0);
  // Item 0 is pressed again after these frames and both presses count. The report has one number
  // per item slot, so the unused middle slot is sent as 0.
  Step(301);
  battle.ItemModel().OnClickItemButton(0);
  battle.ItemModel().OnClickItemButton(2);
  Answer(ApiType::StageFinishForRanking,
         Json(200, R"({"score":1234,"score_detail":{"stage_clear":1000,"time_bonus_percentage":120},"total_score":9})"));
  Win(battle);
  WaitForRequests(ApiType::StageFinishForRanking, 1);
  const auto sent = RequestsOf<Request::StageFinishForRankingApi>(ApiType::StageFinishForRanking).at(0);
  EXPECT_EQ(sent.used_item_counts, (std::vector<int32_t>{2, 0, 1}));
  EXPECT_EQ(sent.max_damage, 0);
  EXPECT_EQ(sent.knocked_out_count, 0);
  EXPECT_EQ(sent.critical_attack_count, 0);
  EXPECT_EQ(sent.leader_skill_count, 0);
  EXPECT_EQ(sent.battle_log, "");
  EXPECT_EQ(sent.challenges_achieved, (std::vector<bool>{true, true, true}));
  ASSERT_EQ(wins, 1);
  ASSERT_TRUE(lastResult->RankingEventBattleScoreResultData);
  const RankingEventBattleScoreResultData& score = *lastResult->RankingEventBattleScoreResultData;
  // The shown score is the answer's score, not its total_score. The used items are not in the
  // answer: 3 is the battle's own sum of 2 + 0 + 1.
  EXPECT_EQ(score.Score, 1234);
  EXPECT_EQ(score.StageId, Ranking);
  EXPECT_EQ(score.UsedItemCount, 3);
  EXPECT_EQ(score.ScoreDetail.stage_clear, 1000);
  EXPECT_EQ(score.ScoreDetail.time_bonus_percentage, 120);
}

TEST_F(BattleReportTest, ARankingFinishForAnEventNoLongerHeldGoesToTheBattleTop) {
  BattleStart start;
  start.stageId = Ranking;
  BattleModel& battle = StartBattle(start);
  CountWins(battle);
  Answer(ApiType::StageFinishForRanking, Json(400, R"({"code":4002})"));
  Win(battle);
  WaitForRequests(ApiType::StageFinishForRanking, 1);
  // Two popups follow each other: the failed call first, then the notice that the event is over.
  // Only after the second is confirmed does the battle top open, and the finish is not sent again.
  ConfirmFailure();
  WaitForPopups(1);
  EXPECT_EQ(Shown(), (std::vector<ShownPopup>{{"Event over", "The event is not held"}}));
  PressOk();
  WaitForScene(SceneName::BattleTop);
  EXPECT_EQ(RequestsTo(ApiType::StageFinishForRanking), 1u);
  EXPECT_EQ(wins, 0);
}

TEST_F(BattleReportTest, ARetryChecksStaminaAndStorageThenStartsTheSameBattleAgain) {
  BattleStart start;
  start.stageId = Event;
  start.eventData.emplace(1, 0, 2000000000);
  start.rankingEventData.emplace(5, 100, 3);
  // The gaps in the deck and the items are deliberate: the retried battle has to keep each entry
  // in its slot, not just the same set.
  start.deck = {Guard, std::nullopt, Leader, std::nullopt, std::nullopt, std::nullopt};
  start.items = {std::nullopt, Tonic, std::nullopt};
  tables.stages[4].required_stamina = 61;
  BattleModel& battle = StartBattle(start);
  battle.StateModel().RetryBattle();
  WaitForScene(SceneName::StaminaRecover);
  EXPECT_EQ(Stack(), (std::vector<std::string>{SceneName::Battle, SceneName::StaminaRecover}));
  EXPECT_EQ(RequestsTo(ApiType::StageStart), 0u) << "one stamina short";
  int refreshed = 0;
  // The callback is set before the stamina scene is closed, since closing it is what fires the
  // call.
  battle.OnBeforeUnloadChildSceneCallback = [&] { ++refreshed; };
  Loader().UnloadTopScene();
  WaitForScene(SceneName::Battle);
  EXPECT_EQ(refreshed, 1) << "the view refreshes the retry's stamina";

  // Stamina now covers the required 61, so only the storage can stop this second try.
  UserData::Instance().StaminaData.UpdateFromServer(0, 61);
  UserData::Instance().ItemData.SetCount(Potion, 5000);  // battle items take storage room
  battle.StateModel().RetryBattle();
  WaitForPopups(1);
  EXPECT_EQ(RequestsTo(ApiType::StageStart), 0u) << "the storage is full";
  PressCancel();

  UserData::Instance().ItemData.SetCount(Potion, 2);
  Answer(ApiType::StageStart, Json(200, R"({"token":"token-9","current_stamina":51,"stamina_recovered_at":0})"));
  battle.StateModel().RetryBattle();
  WaitForRequests(ApiType::StageStart, 1);
  EXPECT_EQ(BodiesTo(ApiType::StageStart), std::vector<std::string>{R"({"stage_id":400,"stage_type":2,"deck_id":1})"});
  // The retry builds a new BattleModel, so the wait is for a different one that is initialised. Of
  // the old model only the address is used here, and it is not read again afterwards.
  ASSERT_TRUE(StepUntil([&] { return Battle() && Battle() != &battle && Battle()->IsInitialized(); }));
  BattleModel& retried = *Battle();
  EXPECT_EQ(retried.StageId, Event);
  EXPECT_EQ(retried.StateModel().BattleToken, "token-9");
  ASSERT_TRUE(retried.EventData);
  EXPECT_EQ(retried.EventData->EventId, 1);
  ASSERT_TRUE(retried.RankingEventData);
  EXPECT_EQ(retried.RankingEventData->RankingEventId, 5);
  EXPECT_EQ(retried.CardModel().DeckCardIdList, start.deck);
  EXPECT_EQ(retried.ItemModel().DeckItemIdList, start.items);
  // The stamina is taken from the answer; subtracting the cost of 61 from 61 on the client would
  // have left 0.
  EXPECT_EQ(UserData::Instance().StaminaData.CurrentStamina(), 51);
}

}  // namespace
}  // namespace Vantor::testing
