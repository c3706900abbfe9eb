/*
 * Checks how challenges are judged when a battle is won and how the flag in a stage record is read
 * back. One test feeds a BattleChallengeModel by hand with defeats and a cleared time. Another
 * plays a whole finish and reads the verdicts from the request that the server received. The last
 * one needs no battle: it gives BattleUtil flags and stage ids and compares the bits and counts it
 * finds.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/core/BattleUtil.h"
#include "battle/root/BattleSceneSupport.h"

// The stage's challenges, judged once at the win from the battle's counters, and the stage
// record's cleared-challenge flag.
namespace Vantor::testing {
namespace {

using namespace BattleIds;
namespace Request = Network::ApiRequestSchema;

class BattleChallengeJudgementTest : public BattleSceneFixture {};

TEST_F(BattleChallengeJudgementTest, EachKindOfChallengeIsMetAsItsRuleSays) {
  struct Case {
    const char* name;
    BattleChallengeType type;
    int32_t target;
    int defeats;
    int32_t clearedSec;
    bool achieved;
  };
  const Case cases[] = {
      {"a clear, whatever the target", BattleChallengeType::StageClear, 999, 5, 500, true},
      {"no defeat under 1", BattleChallengeType::PlayerUnitDefeatedCount, 1, 0, 0, true},
      {"one defeat is not under 1", BattleChallengeType::PlayerUnitDefeatedCount, 1, 1, 0, false},
      {"two defeats under 3", BattleChallengeType::PlayerUnitDefeatedCount, 3, 2, 0, true},
      {"nothing is under 0", BattleChallengeType::PlayerUnitDefeatedCount, 0, 0, 0, false},
      {"cleared exactly in time", BattleChallengeType::ClearedTime, 90, 0, 90, true},
      {"a second late", BattleChallengeType::ClearedTime, 90, 0, 91, false},
      {"the deck's guard's character", BattleChallengeType::ClearWithCharaId, 102, 0, 0, true},
      {"a character not in the deck", BattleChallengeType::ClearWithCharaId, 103, 0, 0, false},
      {"an unknown kind", static_cast<BattleChallengeType>(0), 0, 0, 0, false},
      {"another unknown kind", static_cast<BattleChallengeType>(5), 0, 0, 0, false},
  };
  BattleModel& battle = StartBattle();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new model for each row starts with no defeats, so the rows can share one battle without
    // their counts adding up. The time is handed over by OnStageFinished, which therefore comes
    // before the question.
    BattleChallengeModel challenges(battle);
    for (int i = 0; i < c.defeats; ++i) challenges.OnDefeatedPlayerUnit();
    challenges.OnStageFinished(c.clearedSec);
    EXPECT_EQ(challenges.HasAchievedChallengeOnFinished(c.type, c.target), c.achieved);
  }
}

// The finish reports the challenges against the cleared time truncated to whole seconds and
// the defeats of the whole battle.
TEST_F(BattleChallengeJudgementTest, TheFinishJudgesTheTruncatedTimeAndTheBattlesDefeats) {
  struct Case {
    const char* name;
    double elapsed;
    int defeats;
    std::vector<bool> achieved;  // clear; fewer than 3 defeats; within 90 s
  };
  const Case cases[] = {
      {"at 90.99 s", 90.99, 0, {true, true, true}},
      {"at 91 s", 91.01, 0, {true, true, false}},
      {"two defeats", 10, 2, {true, true, true}},
      {"three defeats", 10, 3, {true, false, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this, the request read at index 0 below would be the one from the row before.
    server.ClearRequests();
    tables.stages[0].challenge3_value = 90;
    BattleModel& battle = StartBattle();
    // The defeats are reported to the unit model, not to the challenge model, so the row also
    // covers the way from one to the other.
    for (int i = 0; i < c.defeats; ++i) battle.UnitModel().OnDefeatUnit(*SpawnSlot(battle, 1, -1000));
    // One frame as long as the time still missing brings the clock to the row's value. With the
    // limit at 90, 90.99 is judged as 90 and passes, while 91.01 is judged as 91 and fails.
    Step(1, c.elapsed - battle.StateModel().ElapsedBattleTime());
    Answer(ApiType::StageFinish, Json(200, "{}"));
    Win(battle);
    WaitForRequests(ApiType::StageFinish, 1);
    EXPECT_EQ(RequestsOf<Request::StageFinishApi>(ApiType::StageFinish).at(0).challenges_achieved, c.achieved);
  }
}

TEST_F(BattleChallengeJudgementTest, TheClearedFlagHasOneBitAChallenge) {
  struct BitCase {
    int32_t number;
    int32_t flag;
    bool cleared;
  };
  // Challenge n is bit n - 1. Flag 5 is binary 101, so challenges 1 and 3 are cleared and 2 is
  // not; flag 3 is 011, which leaves challenge 3 open.
  for (const BitCase& c : {BitCase{1, 1, true}, BitCase{2, 5, false}, BitCase{3, 5, true}, BitCase{1, 0, false},
                           BitCase{2, 2, true}, BitCase{3, 3, false}}) {
    SCOPED_TRACE(::testing::Message() << c.number << " of " << c.flag);
    EXPECT_EQ(BattleUtil::IsClearedChallenge(c.number, c.flag), c.cleared);
  }

  constexpr int32_t OneChallenge = 120;
  constexpr int32_t NoChallenge = 121;
  // A challenge counts only if it has a reward item, so setting the item ids to 0 makes one stage
  // with a single challenge and one with none.
  tables.stages.push_back(BattleStageRow(OneChallenge, StageType::Regular));
  tables.stages.back().challenge2_reward_item_id = 0;
  tables.stages.back().challenge3_reward_item_id = 0;
  tables.stages.push_back(BattleStageRow(NoChallenge, StageType::Regular));
  tables.stages.back().challenge1_reward_item_id = 0;
  tables.stages.back().challenge2_reward_item_id = 0;
  tables.stages.back().challenge3_reward_item_id = 0;
  tables.Install();
  struct AllCase {
    int32_t stageId;
    int32_t count;
    std::vector<int32_t> allCleared;
    std::vector<int32_t> notAllCleared;
  };
  // The flag has to match the full set of bits exactly: 7 for three challenges, 1 for one, 0 for
  // none. A bit beyond the stage's count spoils the match, as 15 does for three challenges and 1
  // does for none.
  for (const AllCase& c : {AllCase{Stage, 3, {7}, {0, 3, 5, 6, 15}}, AllCase{OneChallenge, 1, {1}, {0, 3}},
                           AllCase{NoChallenge, 0, {0}, {1}}}) {
    SCOPED_TRACE(c.stageId);
    EXPECT_EQ(BattleUtil::CalcChallengeCount(c.stageId), c.count);
    for (int32_t flag : c.allCleared) EXPECT_TRUE(BattleUtil::IsClearedAllChallenge(c.stageId, flag)) << flag;
    for (int32_t flag : c.notAllCleared) EXPECT_FALSE(BattleUtil::IsClearedAllChallenge(c.stageId, flag)) << flag;
  }
}

}  // namespace
}  // namespace Vantor::testing
