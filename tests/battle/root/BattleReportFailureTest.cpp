#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/root/BattleSceneSupport.h"

namespace Vantor::testing {
namespace {

using namespace BattleIds;

// What the server answers, or fails to answer, to the battle's reports.
class BattleReportFailureTest : public BattleSceneFixture {
 protected:
  // The failure popup the call frame shows, confirmed.
  void ConfirmFailure() {
    WaitForPopups(1);
    PressOk();
  }
};

// Once the player has confirmed a failure, the finish and the give-up go again with the same
// body; the continue and the retry's start do not.
TEST_F(BattleReportFailureTest, EachRequestIsResentOrNotAsItsRowSays) {
  enum class Trigger { Win, Resign, Continue, Retry };
  struct Case {
    const char* name;
    int32_t stageId;
    Trigger trigger;
    ApiType call;
    int status;
    const char* failure;
    size_t requestsAfterConfirming;
  };
  const Case cases[] = {
      {"finish, a server error", Stage, Trigger::Win, ApiType::StageFinish, 500, R"({"code":1})", 2},
      {"finish, an unreadable error", Stage, Trigger::Win, ApiType::StageFinish, 502, "<html>bad gateway</html>", 2},
      {"ranking finish, another code", Ranking, Trigger::Win, ApiType::StageFinishForRanking, 500, R"({"code":4001})",
       2},
      {"ranking finish, no error record", Ranking, Trigger::Win, ApiType::StageFinishForRanking, 500, "not json", 2},
      {"give-up", Stage, Trigger::Resign, ApiType::StageGiveUp, 500, R"({"code":1})", 2},
      {"continue", Stage, Trigger::Continue, ApiType::StageContinue, 500, R"({"code":1})", 1},
      {"retry's start", Stage, Trigger::Retry, ApiType::StageStart, 500, R"({"code":1})", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    server.ClearRequests();
    BattleStart start;
    start.stageId = c.stageId;
    BattleModel& battle = StartBattle(start);
    Answer(c.call, Json(c.status, c.failure));
    std::optional<engine::Task<bool>> continuing;
    switch (c.trigger) {
      case Trigger::Win:
        Win(battle);
        break;
      case Trigger::Resign:
        battle.StateModel().OnClickPauseButton();
        battle.StateModel().OnResign();
        break;
      case Trigger::Continue:
        Lose(battle);
        continuing.emplace(battle.StateModel().OnClickContinueButton());
        break;
      case Trigger::Retry:
        Answer(ApiType::StageFinish, Json(200, "{}"));
        Win(battle);
        WaitForRequests(ApiType::StageFinish, 1);
        battle.StateModel().RetryBattle();
        break;
    }
    WaitForRequests(c.call, 1);
    if (continuing) {
      ASSERT_TRUE(continuing->IsCompleted()) << "the continue answers as soon as the popup opens";
      EXPECT_FALSE(continuing->Result());
    }
    ConfirmFailure();
    if (c.requestsAfterConfirming > 1) WaitForRequests(c.call, c.requestsAfterConfirming);
    // The server has the resent request; its answer still has to come back over the socket.
    EXPECT_TRUE(StepUntilReal([] { return ApiRequest::RequestingCount() == 0; })) << "nothing more in flight";
    Step(30);
    const std::vector<std::string> bodies = BodiesTo(c.call);
    ASSERT_EQ(bodies.size(), c.requestsAfterConfirming);
    if (bodies.size() == 2) {
      EXPECT_EQ(bodies[0], bodies[1]) << "the same values and token";
    }
    EXPECT_EQ(Stack().back(), SceneName::Battle) << "no failure leaves the battle";
    EXPECT_EQ(battle.StateModel().State(), c.trigger == Trigger::Resign ? BattleState::Paused : BattleState::Finished);
  }
}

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
