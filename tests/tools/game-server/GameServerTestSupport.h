#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "api/ApiRequest.h"
#include "api/ApiRequestSchema.h"
#include "app/Overlay.h"
#include "assets/UserAssetBundleData.h"
#include "engine/async/Task.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/net/HttpRequest.h"
#include "engine/testing/EngineFixture.h"
#include "network/ApiResponseSchema.h"
#include "player/UserData.h"
#include "tools/game-server/GameServer.h"
#include "util/Settings.h"

namespace Vantor::GameServer::testing {

namespace Req = Network::ApiRequestSchema;
namespace Res = Network::ApiResponseSchema;

inline constexpr const char* kConstant = "0a1b2c3d4e5f60718293a4b5c6d7e8f9";
inline constexpr int kRounds = 5;
inline constexpr int64_t kStartTime = 1780000000;

// What a call answered, read as the client reads it.
template <class T>
struct Reply {
  int status = 0;
  bool networkError = false;
  std::optional<T> record;
  std::optional<Res::Error> error;
};

struct Fetched {
  int status = 0;
  bool networkError = false;
  std::string body;
  std::optional<std::string> lastModified;
};

// The client in a headless engine, talking to a game server in this process over loopback: the
// client's own request code builds, signs and sends every call.
class GameServerTest : public engine::testing::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    engine::SceneRegistry::Register("Boot", [](engine::Scene& s) { engine::GameObject::CreateIn(s, "Boot"); });
    engine::SceneManager::LoadSceneAsync("Boot").Forget();
    Step();
    // The overlay holds the input blocker that every call raises.
    CreateGlobalCanvas();
    Step();
    statePath = folder.path() + "/state.json";
    StartServer();
  }

  void TearDown() override {
    server.reset();
    scope.reset();
    EngineFixture::TearDown();
  }

  Options ServerOptions() {
    Options options;
    options.statePath = statePath;
    options.signatureConstant = kConstant;
    options.signatureRounds = kRounds;
    options.clock = [this] { return now; };
    return options;
  }

  // A server on the options (the port of the last one, if any), and the client pointed at it.
  void StartServer(std::optional<Options> given = std::nullopt) {
    Options options = given ? std::move(*given) : ServerOptions();
    if (server) options.port = server->Port();
    server.reset();
    server = std::make_unique<Server>(std::move(options));
    server->Start();
    base = server->BaseUrl();
    PointClient(kConstant, kRounds);
  }

  // The client's three addresses on the server at base, as Server's ApiBase, AssetBase and
  // NoticeBase give them.
  void PointClient(const std::string& constant, int rounds, double timeout = 10) {
    Settings s;
    s.production.api = base + "/api/";
    s.production.asset = base + "/cdn/";
    s.production.notice = base + "/notice/";
    s.signatureConstant = constant;
    s.signatureRounds = rounds;
    s.apiTimeoutSeconds = timeout;
    scope.reset();
    scope.emplace(std::move(s));
  }

  void Exchange(engine::Task<> sending) {
    ASSERT_TRUE(StepUntilReal([&] { return sending.IsCompleted(); }, 20)) << "the exchange did not end";
  }

  template <class T, class Body>
  Reply<T> Call(ApiType type, const Body& body) {
    std::unique_ptr<ApiRequest> request = ApiRequest::Create(type, body);
    Exchange(request->Send());
    Reply<T> reply;
    reply.status = request->StatusCode();
    reply.networkError = request->IsNetworkError();
    if (reply.status == 200) {
      auto read = request->DeserializeResponse<T>();
      EXPECT_TRUE(read) << "the answer of call " << static_cast<int>(type) << " does not read";
      if (read && read->has_value()) reply.record = std::move(**read);
    } else if (!reply.networkError) {
      auto read = request->DeserializeResponse<Res::Error>();
      if (read && read->has_value()) reply.error = std::move(**read);
    }
    return reply;
  }
  template <class T>
  Reply<T> Call(ApiType type) {
    return Call<T>(type, nullptr);
  }

  // A plain GET (or HEAD) of an address, as the archive, bundle and notice fetches are made.
  Fetched Fetch(const std::string& url, bool head = false) {
    auto request = std::make_unique<engine::HttpRequest>(head ? engine::HttpRequest::Head(url)
                                                              : engine::HttpRequest::Get(url));
    Exchange([](engine::HttpRequest& r) -> engine::Task<> { co_await r.Send(); }(*request));
    return {request->StatusCode(), request->IsNetworkError(), request->Body(),
            request->ResponseHeader("Last-Modified")};
  }

  // A new account, the player now.
  Res::RegisterApi Register() {
    auto reply = Call<Res::RegisterApi>(ApiType::Register, Req::RegisterApi(std::string()));
    EXPECT_EQ(reply.status, 200);
    const Res::RegisterApi answer = reply.record.value_or(Res::RegisterApi{});
    UserData::Instance().UpdateUser(answer.open_id.value_or(""), answer.password.value_or(""));
    return answer;
  }

  Reply<Res::LoginApi> Login(const std::string& openId, const std::string& password) {
    UserData::Instance().UpdateUser(openId, password);
    return Call<Res::LoginApi>(ApiType::Login, Req::LoginApi(UserData::Instance(), ""));
  }

  const Account& Player() {
    playerCopy = server->CurrentState();
    const Account* player = playerCopy.Player();
    if (!player) throw std::runtime_error("no player");
    return *player;
  }

  int64_t now = kStartTime;
  engine::testing::TempDir folder;
  std::string statePath;
  std::string base;
  std::unique_ptr<Server> server;
  std::optional<ScopedSettings> scope;
  State playerCopy;
};

}  // namespace Vantor::GameServer::testing
