#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <memory>
#include <string>
#include <vector>

#include "decks/DeckSelectModel.h"
#include "engine/testing/EngineFixture.h"
#include "framework/SceneLoader.h"
#include "engine/testing/TestPaths.h"
#include "player/UserData.h"
#include "tools/game-server/GameServer.h"
#include "tools/road-run/Road.h"

namespace Vantor {
namespace {

using GameServer::AnswerKind;
using GameServer::LoggedRequest;

// The client in this process against the game server on loopback, from a fresh data folder.
class MainRoad : public ::testing::Test {
 protected:
  void SetUp() override {
    GameServer::Options options;
    options.statePath = folder.path() + "/state.json";
    server = std::make_unique<GameServer::Server>(options);
    server->Start();
    Road::Options roadOptions;
    roadOptions.dataDir = folder.path() + "/client";
    roadOptions.print = [this](const std::string& line) {
      lines.push_back(line);
      if (std::getenv("VANTOR_ROAD_VERBOSE")) std::cout << line << std::endl;
    };
    road = std::make_unique<Road::Road>(*server, roadOptions);
  }
  void TearDown() override {
    road.reset();
    server.reset();
  }

  // The calls the client made, by their paths under the API, with their status.
  std::vector<std::string> Calls() const {
    std::vector<std::string> out;
    for (const LoggedRequest& r : server->Requests())
      if (r.call) out.push_back(r.path.substr(5) + " " + std::to_string(r.status));
    return out;
  }

  engine::testing::TempDir folder;
  std::unique_ptr<GameServer::Server> server;
  std::unique_ptr<Road::Road> road;
  std::vector<std::string> lines;
};

TEST_F(MainRoad, TheFirstRunRegistersNamesDownloadsAndEndsAtHomeWithTheTutorialDone) {
  ASSERT_NO_THROW(road->FirstRun("Rowan")) << ::testing::PrintToString(lines);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"register 200", "resource/metadata 200", "profile/update_nickname 200",
                                               "tutorial/complete 200", "home 200"}));
  // The archive once, then every bundle of the server's list once.
  std::vector<std::string> files;
  for (const LoggedRequest& r : server->Requests())
    if (!r.call && r.method == "GET") files.push_back(r.path + " " + std::to_string(r.status));
  std::vector<std::string> expected{"/cdn/masterdata/masterdata_en.zip 200"};
  std::vector<std::string> bundles;
  for (const auto& bundle : server->Data().bundles.values) bundles.push_back("/cdn/assets/android/" + bundle.file + " 200");
  ASSERT_GE(files.size(), 1u);
  EXPECT_EQ(files.front(), expected.front());
  std::vector<std::string> fetchedBundles(files.begin() + 1, files.end());
  std::sort(fetchedBundles.begin(), fetchedBundles.end());
  std::sort(bundles.begin(), bundles.end());
  EXPECT_EQ(fetchedBundles, bundles);

  // Both sides hold the same account, named, with the tutorial done.
  const GameServer::State state = server->CurrentState();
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

}  // namespace
}  // namespace Vantor
