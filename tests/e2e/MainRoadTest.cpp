/*
 * Runs the client against the game server along whole player journeys: first start, second boot,
 * and a battle won from the deck screen. The road object plays the steps, and the tests then
 * compare the server's request log and state with the client's user data. The journeys build on
 * each other, as a second boot needs the account that FirstRun registered. ClearRequests marks
 * where a new stretch of the log begins, so each check sees the calls of its own part.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <memory>
#include <string>
#include <vector>

#include "engine/testing/TestPaths.h"
#include "framework/SceneName.h"
#include "decks/DeckSelectModel.h"
#include "engine/json/Json.h"
#include "engine/json/Value.h"
#include "engine/testing/EngineFixture.h"
#include "framework/SceneLoader.h"
#include "engine/testing/TestPaths.h"
#include "player/UserData.h"
#include "tools/game-server/GameServer.h"
#include "tools/road-run/Road.h"
#include "RoadTestSupport.h"

namespace Vantor {
namespace {

using testing::MainRoad;
using GameServer::LoggedRequest;

TEST_F(MainRoad, TheFirstRunRegistersNamesDownloadsAndEndsAtHomeWithTheTutorialDone) {
  ASSERT_NO_THROW(road->FirstRun("Rowan")) << ::testing::PrintToString(lines);
  // Compares the full list, so an extra, missing, repeated or failed call breaks the test, as does
  // a change of order.
  EXPECT_EQ(Calls(), (std::vector<std::string>{"register 200", "resource/metadata 200", "profile/update_nickname 200",
                                               "tutorial/complete 200", "home 200"}));
  // The archive once, then every bundle of the server's list once.
  std::vector<std::string> files;
  for (const LoggedRequest& r : server->Requests())
    if (!r.call && r.method == "GET") files.push_back(r.path + " " + std::to_string(r.status));
  std::vector<std::string> expected{"/cdn/masterdata/masterdata_en.zip 200"};
  std::vector<std::string> bundles;
  for (const auto& bundle : server->Data().bundles.values) bundles.push_back("/cdn/assets/android/" + bundle.file + " 200");
  // Stops an empty list here, because begin() + 1 below would step past its end.
  ASSERT_GE(files.size(), 1u);
  EXPECT_EQ(files.front(), expected.front());
  std::vector<std::string> fetchedBundles(files.begin() + 1, files.end());
  // The archive must come first, but the order of the bundles is left open, so both lists are
  // sorted. Sorting keeps duplicates, so a bundle fetched twice still makes the lists differ.
  std::sort(fetchedBundles.begin(), fetchedBundles.end());
  std::sort(bundles.begin(), bundles.end());
  EXPECT_EQ(fetchedBundles, bundles);

  // Both sides hold the same account, named, with the tutorial done.
  const GameServer::State state = server->CurrentState();
  // Must stop the test when there is no account, since the lines below dereference the pointer.
  ASSERT_NE(state.Player(), nullptr);
  EXPECT_EQ(state.Player()->open_id, UserData::Instance().OpenId);
  EXPECT_EQ(state.Player()->nickname, "Rowan");
  EXPECT_TRUE(state.Player()->tutorial_completed);
  EXPECT_TRUE(UserData::Instance().TutorialData.IsTutorialCompleted);
  EXPECT_TRUE(road->BadAnswers().empty()) << ::testing::PrintToString(road->BadAnswers());
  EXPECT_TRUE(road->Exceptions().empty()) << ::testing::PrintToString(road->Exceptions());
}

TEST_F(MainRoad, ASecondBootLogsInAloneAndReachesTheDeckScreenOfStage1000) {
  ASSERT_NO_THROW(road->FirstRun("Rowan")) << ::testing::PrintToString(lines);
  const std::string openId = UserData::Instance().OpenId;
  // Drops the first run's calls and downloads, so that the login list and the check for no /cdn/
  // paths speak of the second boot alone.
  server->ClearRequests();
  ASSERT_NO_THROW(road->SecondBootToDeckSelect(1000)) << ::testing::PrintToString(lines);
  EXPECT_NE(std::find(lines.begin(), lines.end(), "title shows UserID: " + openId), lines.end());
  EXPECT_EQ(Calls(), (std::vector<std::string>{"login 200", "home 200", "stages 200", "decks 200"}));
  for (const LoggedRequest& r : server->Requests())
    EXPECT_FALSE(r.path.starts_with("/cdn/")) << "nothing to fetch again: " << r.path;

  auto* deck = dynamic_cast<DeckSelectModel*>(SceneLoader::CurrentSceneModel());
  ASSERT_NE(deck, nullptr);
  EXPECT_EQ(deck->StageId, std::optional<int32_t>(1000));
  ASSERT_FALSE(deck->RemoteDeckInfo.empty());
  const GameServer::State state = server->CurrentState();
  EXPECT_EQ(deck->RemoteDeckInfo[0].id, state.Player()->decks.at(0).id);
  EXPECT_TRUE(road->BadAnswers().empty()) << ::testing::PrintToString(road->BadAnswers());
  EXPECT_TRUE(road->Exceptions().empty()) << ::testing::PrintToString(road->Exceptions());
}

// From the deck screen of stage 1000: start, the battle won on auto play, the finish with the
// start's token, Next; both sides record the clear and agree on the items.
void PlayTheBattleTail(MainRoad& test, Road::Road& road, GameServer::Server& server) {
  server.ClearRequests();
  Road::BattleResult battle;
  // An assertion that fails in this helper returns from the helper alone, which is also why it has
  // to return void. The calling test goes on with its own checks.
  ASSERT_NO_THROW(battle = road.StartBattleAndWin()) << test.Steps();
  std::vector<std::string> calls;
  for (const LoggedRequest& r : server.Requests())
    if (r.call) calls.push_back(r.path.substr(5) + " " + std::to_string(r.status));
  ASSERT_GE(calls.size(), 2u);
  // The start has to be the first call, while the finish may stand anywhere in the list, as other
  // calls can come around it.
  EXPECT_EQ(calls[0], "stage/start 200");
  EXPECT_NE(std::find(calls.begin(), calls.end(), "stage/finish 200"), calls.end());
  const auto start = engine::json::Read<engine::json::Value>(battle.startBody);
  ASSERT_TRUE(start) << battle.startBody;
  EXPECT_EQ(start->Find("stage_id")->AsInt64(), 1000);
  EXPECT_EQ(start->Find("deck_id")->AsInt64(), 1);

  // The account below is a reference obtained through this state, so the state has to stay in
  // scope until the last check on the player.
  const GameServer::State state = server.CurrentState();
  const GameServer::Account& player = *state.Player();
  ASSERT_TRUE(player.last_finish) << "the server took the finish";
  EXPECT_NE(battle.finishBody.find("\"token\":\"" + player.last_finish->token + "\""), std::string::npos)
      << "the finish carries the start's token: " << battle.finishBody;
  // The token is kept under the last finish while the open battle is gone, so the server has both
  // accepted the finish and ended the battle.
  EXPECT_FALSE(player.battle) << "the battle is closed";
  EXPECT_TRUE(std::any_of(player.stage_records.begin(), player.stage_records.end(),
                          [](const GameServer::StageRecord& r) { return r.id == 1000; }));
  EXPECT_TRUE(UserData::Instance().StageRecordData.IsClearedStage(1000));
  // The server's holdings are the measure: for each item it lists, the client must have arrived at
  // the same count from the answers it got.
  for (const GameServer::Count& item : player.holdings.items)
    EXPECT_EQ(UserData::Instance().ItemData.GetCount(item.id), item.count) << "item " << item.id;
  EXPECT_TRUE(road.BadAnswers().empty()) << ::testing::PrintToString(road.BadAnswers());
  EXPECT_TRUE(road.Exceptions().empty()) << ::testing::PrintToString(road.Exceptions());
}

// From the deck screen the start button plays the stage; the battle's screens are drawn as a player
// sees them: the fight, the win, the rewards and the list after.
TEST_F(MainRoad, FromTheDeckScreenABattleIsWonOnAutoPlayAndBothSidesRecordTheClear) {
  ASSERT_NO_THROW(road->FirstRun("Rowan")) << Steps();
  ASSERT_NO_THROW(road->SecondBootToDeckSelect(1000)) << Steps();
  ASSERT_NE(Road::Road::DeckStartButton(), nullptr);
  // Switched on after the deck screen is reached, so the list of pictures below begins with the
  // battle and holds no screen from the boots.
  road->DrawScreensInto((engine::testing::BinaryDir() / "screens" / "road").string());
  PlayTheBattleTail(*this, *road, *server);
  EXPECT_EQ(road->Screenshots(), (std::vector<std::string>{"Battle", "BattleWin", "BattleRewards", "StageSelect"}));
  EXPECT_TRUE(road->ScreenProblems().empty()) << ::testing::PrintToString(road->ScreenProblems());
}

}  // namespace
}  // namespace Vantor
