#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/BattleSceneSupport.h"

namespace Vantor::testing {
namespace {

using namespace BattleIds;

// What the server answers, or fails to answer, to the battle's reports.
class BattleReportFailureTest : public BattleSceneFixture {};

// A finish answer the client can read but that lacks a deck card's status (the player's cards
// were not sent with it): the win is still shown, the card's growth counted as none.
TEST_F(BattleReportFailureTest, AFinishAnswerWithoutTheDecksCardsStillShowsTheWin) {
  struct Case {
    const char* name;
    const char* answer;
  };
  const Case cases[] = {
      {"no card statuses", R"({"all_items":{"items":[{"id":2201,"count":1}]}})"},
      {"the leader missing", R"({"all_items":{"character_card_statuses":[{"id":1002,"exp":40,"rank":1}]}})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    server.ClearRequests();
    BattleModel& battle = StartBattle();
    std::vector<BattleResultData> wins;
    battle.StateModel().OnWin = [&](const BattleResultData& result) { wins.push_back(result); };
    Answer(ApiType::StageFinish, Json(200, c.answer));
    Win(battle);
    WaitForRequests(ApiType::StageFinish, 1);
    ASSERT_EQ(wins.size(), 1u) << ::testing::PrintToString(reportedExceptions());
    const auto& rows = wins[0].CharaStatusList;
    ASSERT_EQ(rows.size(), 6u);
    ASSERT_TRUE(rows[0]);
    EXPECT_EQ(rows[0]->CardId, Leader);
    EXPECT_EQ(rows[0]->LevelAfter, rows[0]->LevelBefore);
    EXPECT_EQ(rows[0]->ExpRateAfter, rows[0]->ExpRateBefore);
    EXPECT_FALSE(rows[2]);
    EXPECT_FALSE(battle.UnitModel().IsRemainEnemy());
    Step(30);
    EXPECT_EQ(RequestsTo(ApiType::StageFinish), 1u);
  }
}

}  // namespace
}  // namespace Vantor::testing
