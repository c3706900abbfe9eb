/*
 * Plays the stage calls against the game server: start, finish, give up and the list of cleared
 * stages. One simulated battle, won before the first test, supplies the finish body for the whole
 * suite, and each test puts the token of its own start into a copy. A start must come first, since
 * it opens the battle that a finish or a give-up closes. The tests read the account before and
 * after to check stamina, rewards, experience and records. The last one checks the fixture data
 * that the simulated win depends on.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "engine/testing/TestPaths.h"
#include "tools/battle-run/BattleRun.h"
#include "tools/game-server/GameServerTestSupport.h"

namespace Vantor::GameServer::testing {
namespace {

constexpr int32_t kStage = 1000;
// A start names both stage and type, and stage 1000 is known under type 1 but not under type 2.
constexpr int32_t kStageType = 1;

class GameServerStages : public GameServerTest {
 protected:
  // The finish that battle-run's auto play sends when it wins stage 1000 with the new account's
  // first deck: the body as the battle writes it.
  static void SetUpTestSuite() {
    // Stage, seed, deck and items are fixed so that the tests below can count on the same win,
    // with all three challenges achieved.
    BattleRun::Options options;
    options.stageId = kStage;
    options.seed = 7;
    options.deck = {11001, 21001, 252001, std::nullopt, std::nullopt, std::nullopt};
    options.items = {2201, std::nullopt, std::nullopt};
    options.autoMode = true;
    BattleRun::SampleGame game(options);
    ASSERT_EQ(game.Error(), "");
    BattleRun::ScriptedBattle battle(game, options);
    // The frame limit ends a battle that never resolves; it is then still Playing and fails the
    // check for Won below.
    while (battle.State() == BattleRun::ScriptedBattle::Outcome::Playing && battle.Frame() < options.frames)
      battle.Step();
    ASSERT_EQ(battle.State(), BattleRun::ScriptedBattle::Outcome::Won);
    s_finishBody = *battle.FinishBody();
  }

  void SetUp() override {
    GameServerTest::SetUp();
    // The body stays empty when the battle was not won, and then no test here has anything to
    // send.
    ASSERT_FALSE(s_finishBody.empty());
    Register();
  }

  Reply<Res::StageStartApi> Start(int32_t stage = kStage, int32_t type = kStageType, int32_t deck = 1) {
    return Call<Res::StageStartApi>(ApiType::StageStart, Req::StageStartApi{stage, type, deck});
  }

  // The battle-run body, carrying the token of a start.
  Req::StageFinishApi BattleRunFinish(const std::string& token) {
    auto body = engine::json::Read<Req::StageFinishApi>(s_finishBody);
    EXPECT_TRUE(body) << s_finishBody;
    // A body that does not read is reported above and replaced by an empty finish, so the optional
    // is never dereferenced without a value.
    Req::StageFinishApi finish = body ? *body : Req::StageFinishApi{};
    finish.token = token;
    return finish;
  }

  Reply<Res::StageFinishApi> Finish(const Req::StageFinishApi& body) {
    return Call<Res::StageFinishApi>(ApiType::StageFinish, body);
  }

  // Returns a map of its own, so callers may index it with an id the account lacks: that reads as
  // 0 and leaves the account untouched.
  static std::map<int32_t, int32_t> Items(const Account& account) {
    std::map<int32_t, int32_t> items;
    for (const auto& item : account.holdings.items) items[item.id] = item.count;
    return items;
  }

  // Static because SetUpTestSuite fills it before any fixture object exists; tests change copies
  // of it, never the text itself.
  static inline std::string s_finishBody;
};

TEST_F(GameServerStages, AStartSpendsTheStagesStaminaAndGivesAFreshToken) {
  const int32_t max = server->Data().tables.MaxStamina(Player().bastion_level);
  const int32_t required = server->Data().tables.Stage(kStage)->required_stamina;
  auto first = Start();
  ASSERT_EQ(first.status, 200);
  EXPECT_EQ(first.record->current_stamina, max - required);
  // This is the moment stamina is full again, at 180 seconds a point: a start costing 5 points at
  // full stamina would put it 900 seconds ahead.
  EXPECT_EQ(first.record->stamina_recovered_at, now + required * 180);
  ASSERT_TRUE(first.record->token);
  auto second = Start();
  ASSERT_EQ(second.status, 200);
  EXPECT_NE(*second.record->token, *first.record->token);
  EXPECT_EQ(second.record->current_stamina, max - 2 * required);
  // Part of a point recovered is kept across a start.
  now += 200;
  auto third = Start();
  ASSERT_EQ(third.status, 200);
  EXPECT_EQ(third.record->current_stamina, max - 3 * required + 1);
  // The time of full stamina still counts from kStartTime, as if the three starts had been made at
  // once. If a start dropped the 20 seconds already waited, this would come out 20 seconds later.
  EXPECT_EQ(third.record->stamina_recovered_at, kStartTime + 3 * required * 180);
  ASSERT_TRUE(Player().battle);
  EXPECT_EQ(Player().battle->token, *third.record->token);
}

TEST_F(GameServerStages, AStartIsRefusedForAnUnknownStageAnEmptyDeckOrTooLittleStamina) {
  struct Case {
    int32_t stage, type, deck;
    ErrorCode code;
  };
  // Each case changes one part of a start that would otherwise succeed: the stage, the type, or
  // the deck number twice. The code tells which part was refused.
  for (const Case& c : {Case{4242, kStageType, 1, ErrorCode::UnknownStage}, Case{kStage, 2, 1, ErrorCode::UnknownStage},
                        Case{kStage, kStageType, 2, ErrorCode::UnknownDeck},
                        Case{kStage, kStageType, 11, ErrorCode::UnknownDeck}}) {
    auto refused = Start(c.stage, c.type, c.deck);
    EXPECT_EQ(refused.status, 400) << c.stage << " " << c.deck;
    ASSERT_TRUE(refused.error);
    EXPECT_EQ(refused.error->code, static_cast<int32_t>(c.code));
  }
  const int32_t stamina = Player().stamina;
  int starts = 0;
  while (Start().status == 200) ++starts;
  // The test's clock stands still during the loop, so nothing recovers and the division rounds
  // down: 23 points at 5 a start would allow 4 starts and leave 3.
  EXPECT_EQ(starts, stamina / server->Data().tables.Stage(kStage)->required_stamina);
  auto refused = Start();
  ASSERT_TRUE(refused.error);
  EXPECT_EQ(refused.error->code, static_cast<int32_t>(ErrorCode::NotEnoughStamina));
  // The stamina comes back with the clock, a point every 180 seconds.
  now += 180 * 5;
  EXPECT_EQ(Start().status, 200);
}

TEST_F(GameServerStages, AFinishOfABattleRunWinRecordsTheStageAndGrantsRewardsAndExperience) {
  const Account before = Player();
  auto started = Start();
  ASSERT_EQ(started.status, 200);
  const Req::StageFinishApi body = BattleRunFinish(*started.record->token);
  // The record value of 7 and the three challenge rewards expected below depend on the simulated
  // battle having achieved all three.
  ASSERT_EQ(*body.challenges_achieved, (std::vector<bool>{true, true, true}));

  auto finished = Finish(body);
  ASSERT_EQ(finished.status, 200);
  const Res::StageFinishApi& answer = *finished.record;
  ASSERT_TRUE(answer.stage_record);
  EXPECT_EQ(answer.stage_record->id, kStage);
  EXPECT_EQ(answer.stage_record->time, body.cleared_time);
  // The three achieved challenges are recorded as one number, 1 + 2 + 4 = 7.
  EXPECT_EQ(answer.stage_record->challenge, 7);

  // The fixed reward, one draw from the pool and the three challenges' rewards.
  ASSERT_TRUE(answer.received_rewards);
  std::map<int32_t, int32_t> origins;
  for (const auto& reward : *answer.received_rewards) ++origins[reward.origin];
  // Origin 11 is the fixed reward, 12 the draw, and 13 to 15 the challenges. Counting by origin
  // shows that each was granted exactly once, whatever item the draw gave.
  EXPECT_EQ(origins, (std::map<int32_t, int32_t>{{11, 1}, {12, 1}, {13, 1}, {14, 1}, {15, 1}}));
  for (const auto& reward : *answer.received_rewards) {
    if (reward.origin == 13) {
      EXPECT_EQ((std::pair{reward.id, reward.reward_type}), (std::pair{21, 1}));  // gems
    } else if (reward.origin == 11) {
      EXPECT_EQ((std::pair{reward.id, reward.count}), (std::pair{1101, 2}));
    }
  }

  const Account after = Player();
  EXPECT_EQ(after.holdings.vc.free_amount, before.holdings.vc.free_amount + 10);
  // The same item can come from more than one reward, so counts are summed by id before they are
  // compared with the change in the account. Two rewards of 2 and 3 must show as one rise of 5.
  std::map<int32_t, int32_t> granted;
  for (const auto& reward : *answer.received_rewards)
    if (reward.reward_type == 2) granted[reward.id] += reward.count;
  for (const auto& [id, count] : granted) EXPECT_EQ(Items(after)[id] - Items(before)[id], count) << id;
  // The deck played has three cards, and each gains the stage's full experience rather than a
  // share of it. The index relies on those cards being the first three of the account.
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(after.holdings.character_card_statuses[i].exp,
              before.holdings.character_card_statuses[i].exp + server->Data().tables.Stage(kStage)->exp);
  }
  // What the answer carries is the state.
  ASSERT_TRUE(answer.all_items && answer.all_items->vc);
  EXPECT_EQ(answer.all_items->vc->free_amount, after.holdings.vc.free_amount);
  EXPECT_FALSE(after.battle);

  auto stages = Call<Res::Stages>(ApiType::Stages);
  ASSERT_EQ(stages.status, 200);
  ASSERT_EQ(stages.record->stage_records->size(), 1u);
  EXPECT_EQ((*stages.record->stage_records)[0].challenge, 7);
}

TEST_F(GameServerStages, AFinishSentAgainGetsTheSameAnswerAndGrantsNothingTwice) {
  auto started = Start();
  const Req::StageFinishApi body = BattleRunFinish(*started.record->token);
  auto first = Finish(body);
  ASSERT_EQ(first.status, 200);
  const Account once = Player();
  auto again = Finish(body);
  ASSERT_EQ(again.status, 200);
  // By now the first finish has closed the battle, so the repeat has to be recognised by its token
  // and answered as before instead of being refused.
  EXPECT_EQ(engine::json::Write(*again.record), engine::json::Write(*first.record));
  // The whole account is compared, so rewards, experience or records granted a second time would
  // all show.
  EXPECT_EQ(engine::json::Write(Player()), engine::json::Write(once));
}

TEST_F(GameServerStages, OnlyTheOpenBattlesTokenFinishesOrGivesUp) {
  const auto finishWith = [&](const std::string& token) { return Finish(BattleRunFinish(token)); };
  const auto giveUp = [&](const std::string& token) {
    // The answer is read as a plain JSON object because the test needs just its status and error.
    return Call<engine::json::Value::Object>(ApiType::StageGiveUp, Req::StageGiveUpApi{token});
  };
  // Requires the status and the error code together, so a refusal for another reason, such as an
  // unreadable body, does not count.
  const auto alreadyFinished = [](const auto& reply) {
    return reply.status == 400 && reply.error && reply.error->code == static_cast<int32_t>(ErrorCode::BattleAlreadyFinished);
  };
  // The account has no open battle at this point; an unknown token gets the same code as one
  // already used.
  EXPECT_TRUE(alreadyFinished(finishWith("never-started")));

  const std::string first = *Start().record->token;
  const std::string second = *Start().record->token;
  // The newer start replaces the older battle.
  EXPECT_TRUE(alreadyFinished(finishWith(first)));
  EXPECT_TRUE(alreadyFinished(giveUp(first)));

  auto gaveUp = giveUp(second);
  EXPECT_EQ(gaveUp.status, 200);
  EXPECT_FALSE(Player().battle);
  EXPECT_TRUE(alreadyFinished(giveUp(second)));
  EXPECT_TRUE(alreadyFinished(finishWith(second)));
  // None of the refused finishes, nor the give-up, may leave a cleared stage behind.
  EXPECT_TRUE(Player().stage_records.empty());
}

TEST_F(GameServerStages, ALaterClearKeepsTheBestTimeAndGrantsEachChallengeOnce) {
  Finish(BattleRunFinish(*Start().record->token));
  const Account afterFirst = Player();
  // The best time so far, which the two later clears are set against. With a best of 50, the
  // slower clear sends 80 and leaves 50, and the faster one sends 40 and replaces it.
  const int32_t bestTime = afterFirst.stage_records.at(0).time;

  Req::StageFinishApi slower = BattleRunFinish(*Start().record->token);
  slower.cleared_time = bestTime + 30;
  // This clear achieves the first challenge alone, yet the record must stay at 7: challenges add
  // up over clears and are not overwritten by the latest.
  slower.challenges_achieved = std::vector<bool>{true, false, false};
  auto second = Finish(slower);
  ASSERT_EQ(second.status, 200);
  EXPECT_EQ(second.record->stage_record->time, bestTime);
  EXPECT_EQ(second.record->stage_record->challenge, 7);
  // Origins from 13 up are challenge rewards, which the first clear already paid. The fixed reward
  // and the draw, 11 and 12, may come again.
  for (const auto& reward : *second.record->received_rewards) EXPECT_LT(reward.origin, 13) << reward.id;
  EXPECT_EQ(Player().holdings.vc.free_amount, afterFirst.holdings.vc.free_amount);

  Req::StageFinishApi faster = BattleRunFinish(*Start().record->token);
  faster.cleared_time = bestTime - 10;
  EXPECT_EQ(Finish(faster).record->stage_record->time, bestTime - 10);
}

TEST_F(GameServerStages, UsedBattleItemsLeaveAndExperienceStopsAtTheHighestLevel) {
  const int32_t potions = Items(Player())[2201];
  ASSERT_GT(potions, 0);
  Req::StageFinishApi body = BattleRunFinish(*Start().record->token);
  // Reports five more uses than the account owns, so the count has to stop at 0 instead of falling
  // to -5. The first entry belongs to item 2201, the first item taken into the battle.
  body.used_item_counts = std::vector<int32_t>{potions + 5, 0, 0};
  ASSERT_EQ(Finish(body).status, 200);
  EXPECT_EQ(Items(Player())[2201], 0);

  // Cards ten points short of their highest level's experience, saved and read back.
  State state = server->CurrentState();
  // Ten points below the limit is close enough for one clear to overshoot, provided the stage
  // gives more than ten experience.
  for (auto& card : state.Player()->holdings.character_card_statuses)
    card.exp = server->Data().tables.MaxExp(card.id) - 10;
  // The running server holds the old state, so it is stopped before the file is replaced, and the
  // server started next reads the edited state.
  server->Stop();
  ASSERT_TRUE(SaveState(state, statePath));
  StartServer();
  ASSERT_EQ(Finish(BattleRunFinish(*Start().record->token)).status, 200);
  for (const auto& card : Player().holdings.character_card_statuses) {
    // Makes sure the table knows the card; with a limit of 0 on both sides the comparison below
    // could pass without proving anything.
    EXPECT_GT(server->Data().tables.MaxExp(card.id), 0);
    EXPECT_EQ(card.exp, server->Data().tables.MaxExp(card.id)) << card.id;
  }
}

TEST_F(GameServerStages, AnUnreadableOrImpossibleFinishChangesNothing) {
  const std::string token = *Start().record->token;
  // Taken after the start, so it includes the open battle and the stamina spent, both of which the
  // refused finishes must leave alone.
  const State before = server->CurrentState();
  Req::StageFinishApi negative = BattleRunFinish(token);
  negative.cleared_time = -1;
  Req::StageFinishApi tooMany = BattleRunFinish(token);
  // Four results for a stage with three challenges.
  tooMany.challenges_achieved = std::vector<bool>{true, true, true, true};
  for (const auto& body : {negative, tooMany}) {
    auto refused = Finish(body);
    EXPECT_EQ(refused.status, 400);
    ASSERT_TRUE(refused.error);
    EXPECT_EQ(refused.error->code, static_cast<int32_t>(ErrorCode::UnreadableRequest));
  }
  EXPECT_EQ(engine::json::Write(server->CurrentState()), engine::json::Write(before));
  // The token still works, so a refused finish neither closes the battle nor uses up its one
  // chance.
  EXPECT_EQ(Finish(BattleRunFinish(token)).status, 200);
}

// Auto play wins only where every unit has its skeleton: each enemy of stage 1000's waves and each
// card of a new account's first deck has one among the bundles the server lists.
TEST_F(GameServerStages, EveryUnitOfStage1000AndTheFirstDeckHasASkeletonBundle) {
  using engine::json::Value;
  // Returns the table's rows by value, so they outlive the parsed document. A table that does not
  // read is reported and gives no rows.
  const auto rows = [](const char* table) {
    auto read = engine::json::Read<Value>(
        engine::testing::ReadFile(engine::testing::SourceDir() / "fixtures" / "masterdata" / table));
    EXPECT_TRUE(read) << table;
    return read ? read->Find("data")->AsArray() : Value::Array{};
  };
  // Gives -1 for an id the table lacks. That ends up as the bundle name "spine_sd_-1", so a
  // missing row fails the last check instead of being passed over.
  const auto spineOf = [&](const char* table, int64_t id) {
    for (const Value& row : rows(table))
      if (row.Find("id")->AsInt64() == id) return row.Find("spine_id")->AsInt64();
    return int64_t{-1};
  };
  std::set<int64_t> spines;
  for (const Value& wave : rows("battle_waves.json")) {
    if (wave.Find("stage_id")->AsInt64() != kStage) continue;
    for (const Value& enemy : wave.Find("enemy_ids")->AsArray()) spines.insert(spineOf("battle_enemies.json", enemy.AsInt64()));
  }
  for (const auto& member : Player().decks.at(0).members)
    if (member) spines.insert(spineOf("character_cards.json", *member));
  // Keeps the test from passing on empty tables, where the final loop would have nothing to check.
  // The set drops repeats, so these are four different skeletons.
  EXPECT_GE(spines.size(), 4u);

  std::set<std::string> bundles;
  for (const auto& bundle : server->Data().bundles.values) bundles.insert(bundle.name);
  for (int64_t spine : spines) EXPECT_TRUE(bundles.contains("spine_sd_" + std::to_string(spine))) << spine;
}

}  // namespace
}  // namespace Vantor::GameServer::testing
