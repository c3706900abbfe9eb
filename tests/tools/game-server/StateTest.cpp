/*
 * Checks how the game server keeps its state in a file across calls, restarts and failures. The
 * tests change state through client calls, then read the file back with LoadState or start another
 * server on the same path. A state that cannot be read must stop the server's construction, and
 * one that cannot be written must undo the call that changed it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tools/game-server/GameServerTestSupport.h"

namespace Vantor::GameServer::testing {
namespace {

using engine::testing::ReadFile;

// Lists the folder's direct entries in no particular order, so comparing with a fixed list suits a
// folder expected to hold one file.
std::vector<std::string> FilesIn(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  return names;
}

TEST_F(GameServerTest, EveryCallThatChangesTheStateSavesItAtOnce) {
  // Starting a server writes nothing; the file first appears with the registration.
  EXPECT_FALSE(std::filesystem::exists(statePath));
  const auto account = Register();
  auto saved = LoadState(statePath);
  ASSERT_TRUE(saved);
  ASSERT_EQ(saved->accounts.size(), 1u);
  EXPECT_EQ(saved->player, *account.open_id);

  ASSERT_EQ(Call<Res::ProfileUpdateNicknameApi>(ApiType::ProfileUpdateNickname, Req::ProfileUpdateNicknameApi{"Ann"}).status,
            200);
  EXPECT_EQ(LoadState(statePath)->accounts[0].nickname, "Ann");
  // Written beside and renamed: nothing but the state is left in the folder.
  EXPECT_EQ(FilesIn(folder.path()), std::vector<std::string>{"state.json"});
}

TEST_F(GameServerTest, ANewServerOnTheSameStateFileCarriesOn) {
  const auto account = Register();
  // Decks are numbered from 1 and their slots from 0, so deck 3 and slot 0 are decks[2].members[0]
  // below.
  ASSERT_EQ(Call<Res::DeckUpdateMemberApi>(ApiType::DeckUpdateMember, Req::DeckUpdateMemberApi{3, 252001, 0}).status, 200);
  ASSERT_EQ(Call<Res::StageStartApi>(ApiType::StageStart, Req::StageStartApi{1000, 1, 1}).status, 200);
  const std::string before = engine::json::Write(server->CurrentState());

  StartServer();
  // Compared before the login, so that the login cannot affect the result.
  EXPECT_EQ(engine::json::Write(server->CurrentState()), before);
  auto login = Login(*account.open_id, *account.password);
  EXPECT_EQ(login.status, 200);
  EXPECT_EQ(Player().decks[2].members[0], 252001);
  EXPECT_TRUE(Player().battle);
}

TEST_F(GameServerTest, AStateFileThatDoesNotReadStopsTheServerAndIsKept) {
  server.reset();
  // The texts fail at different depths: broken JSON, a list that is a number, and a wrong type in
  // a field of an account.
  for (const std::string text : {"{not json", R"({"accounts": 3})", R"({"accounts": [{"stamina": "full"}]})"}) {
    std::ofstream(statePath, std::ios::binary | std::ios::trunc) << text;
    try {
      Server refused(ServerOptions());
      ADD_FAILURE() << "a server started on " << text;
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(statePath), std::string::npos) << e.what();
    }
    EXPECT_EQ(ReadFile(statePath), text);
  }
}

TEST_F(GameServerTest, AStateThatCannotBeSavedRefusesTheCallAndKeepsTheStateAsItWas) {
  // The state gets a folder of its own, which can be removed to make saving fail while the server
  // runs.
  const std::string kept = folder.path() + "/kept";
  std::filesystem::create_directory(kept);
  statePath = kept + "/state.json";
  StartServer();
  Register();
  const std::string before = engine::json::Write(server->CurrentState());

  std::filesystem::remove_all(kept);
  auto refused = Call<Res::ProfileUpdateNicknameApi>(ApiType::ProfileUpdateNickname, Req::ProfileUpdateNicknameApi{"Ann"});
  EXPECT_EQ(refused.status, 500);
  ASSERT_TRUE(refused.error);
  EXPECT_EQ(refused.error->code, static_cast<int32_t>(ErrorCode::StateNotSaved));
  // The nickname must be unchanged in memory too, or the server would go on with a state that a
  // restart loses.
  EXPECT_EQ(engine::json::Write(server->CurrentState()), before);

  // The same server saves again once the folder is back, with no restart.
  std::filesystem::create_directory(kept);
  ASSERT_EQ(Call<Res::ProfileUpdateNicknameApi>(ApiType::ProfileUpdateNickname, Req::ProfileUpdateNicknameApi{"Ann"}).status,
            200);
  EXPECT_EQ(LoadState(statePath)->accounts.at(0).nickname, "Ann");
}

}  // namespace
}  // namespace Vantor::GameServer::testing
