#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "engine/testing/EngineFixture.h"
#include "tools/game-server/GameServer.h"
#include "tools/road-run/Road.h"

namespace Vantor::testing {

using GameServer::AnswerKind;
using GameServer::LoggedRequest;

// The client in this process against the game server on loopback, from a fresh data folder.
// VANTOR_ROAD_VERBOSE=1 prints the road's steps as they happen.
class MainRoad : public ::testing::Test {
 protected:
  void SetUp() override {
    GameServer::Options options;
    options.statePath = folder.path() + "/state.json";
    server = std::make_unique<GameServer::Server>(options);
    server->Start();
    NewClient("client");
  }
  void TearDown() override {
    road.reset();
    server.reset();
  }

  // A road on a data folder of its own (kept between its boots).
  void NewClient(const std::string& name, std::function<void()> afterLaunch = {}) {
    road.reset();
    Road::Options roadOptions;
    roadOptions.afterLaunch = std::move(afterLaunch);
    roadOptions.dataDir = folder.path() + "/" + name;
    roadOptions.waitSeconds = 30;
    roadOptions.print = [this](const std::string& line) {
      lines.push_back(line);
      if (std::getenv("VANTOR_ROAD_VERBOSE")) std::cout << line << std::endl;
    };
    road = std::make_unique<Road::Road>(*server, roadOptions);
  }

 public:
  // The calls the client made, by their paths under the API, with their status.
  std::vector<std::string> Calls() const {
    std::vector<std::string> out;
    for (const LoggedRequest& r : server->Requests())
      if (r.call) out.push_back(r.path.substr(5) + " " + std::to_string(r.status));
    return out;
  }
  // The files fetched, "<path> <status>".
  std::vector<std::string> Fetched() const {
    std::vector<std::string> out;
    for (const LoggedRequest& r : server->Requests())
      if (!r.call && r.method == "GET") out.push_back(r.path + " " + std::to_string(r.status));
    return out;
  }
  std::string Steps() const { return ::testing::PrintToString(lines); }

  engine::testing::TempDir folder;
  std::unique_ptr<GameServer::Server> server;
  std::unique_ptr<Road::Road> road;
  std::vector<std::string> lines;
};

}  // namespace Vantor::testing
