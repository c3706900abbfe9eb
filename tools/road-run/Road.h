#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/testing/UiDriver.h"
#include "tools/game-server/GameServer.h"
#include "util/Settings.h"

namespace engine {
class App;
}

// The main road: the client in this process, headless on a fake clock, booted as the program
// boots it and played by taps on the screens' own controls against a game server on loopback.
// test_e2e and road-run drive it alike.
namespace Vantor::Road {

// Why the road stopped: what the screen did not let the driver do, or a check that failed.
class RoadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct Options {
  // The client's data folder; kept between boots.
  std::string dataDir;
  // Where each scene the road reaches is drawn by the offscreen renderer ("<scene>.png"); empty:
  // nowhere, and no screen is checked.
  std::string screenshotDir;
  // The screen's size, which the canvases scale to and the screenshots are drawn at.
  int width = 1080;
  int height = 1920;
  // How long in real time one wait may take before the road fails.
  double waitSeconds = 60;
  // Runs at each boot once the game's scenes are registered, before the first frame: a test puts
  // a scene of its own in place there.
  std::function<void()> afterLaunch;
  // One line per step: "scene Title", "tap ...", "call register 200", "fetch ...", "finish {...}".
  std::function<void(const std::string&)> print;
};

// What the battle tail of the road saw.
struct BattleResult {
  std::string startBody;   // the stage/start request
  std::string finishBody;  // the stage/finish request
};

class Road {
 public:
  // The client's settings point at the server for as long as the road exists.
  Road(GameServer::Server& server, Options options);
  ~Road();
  Road(const Road&) = delete;
  Road& operator=(const Road&) = delete;

  // A fresh engine on the data folder, launched as the program launches (the splash first); a
  // running one is shut down first.
  void Boot();
  // The engine ends; the saved files stay.
  void Shutdown();
  bool Running() const { return app_ != nullptr; }

  // The pieces of the steps, for roads with faults on the way. Each waits for its screen first.
  // Boot, then the title.
  void OpenTitle();
  // The title's account line ("UserID: ..."), empty without an account.
  static std::string TitleUserId();
  void TapTitle();
  // OK on the terms popup that the first tap opens.
  void AcceptTerms();
  // "EditUserName": the name typed, OK, the welcome popup's OK.
  void EnterName(const std::string& nickname);
  // "Scenario", every row revealed and tapped on until it closes.
  void PlayScenario();
  // "AssetDownload": OK on the size confirmation.
  void ConfirmDownload();
  // "TutorialGuide" over the home: skip, skip all, then "Home" with its answer.
  void SkipTutorialAtHome();
  // "Home" on top with its answer and idle, then its chain closed (CloseHomeChain).
  void WaitForHome();
  // Taps through what the home's chain opens: one-time explanations, the review's question
  // (declined) and its answer.
  void CloseHomeChain();
  // The common popups open, back to front; WaitForPopup waits for one and prints each
  // ("popup <title> / <body>").
  struct Shown {
    std::string title;
    std::string body;
    bool operator==(const Shown&) const = default;
  };
  static std::vector<Shown> ShownPopups();
  void WaitForPopup();

  // Step 1, from a fresh data folder: splash, title, terms, registration, archive, name entry,
  // the opening scenario tapped through, every bundle, the home's tutorial skipped, "Home".
  void FirstRun(const std::string& nickname);
  // Step 2 up to the deck screen: a second boot on the same folder, the title's login, "Home",
  // the bar's battle button, "BattleTop", the stage list, stage 1000, "DeckSelect".
  void SecondBootToDeckSelect(int32_t stageId = 1000);
  // The deck screen's start button (the object "BattleStartOrSkipButton" under "DeckSelect");
  // null while no deck screen is open.
  static engine::GameObject* DeckStartButton();
  // Step 2's tail, from "DeckSelect": start, "Battle" on auto play to the win, Next, the rewards' OK.
  BattleResult StartBattleAndWin();
  // The whole road: FirstRun, SecondBootToDeckSelect and, when the deck screen can start a
  // battle, StartBattleAndWin; then "road done". Answers the problems found (bad answers, screen
  // problems, exceptions), empty when none.
  std::vector<std::string> RunAll(const std::string& nickname = "Rowan");

  // Taps and waits. Each wait runs frames in real time until it holds and fails the road after
  // Options::waitSeconds.
  void Frame();
  void WaitFor(const std::function<bool()>& done, const std::string& what);
  void WaitIdle();
  // The scene on top and idle: prints "scene <name>", then the requests since the last step, and
  // draws the screen when screenshots are asked for.
  void WaitForScene(const std::string& name);
  void Tap(const engine::GameObject& target, const std::string& what);
  void TapOk(const std::string& what);
  // Taps through the one-time explanations that are open; answers how many there were.
  int CloseExplanations();
  // Prints the server's requests since the last print: "call <path> <status>", "fetch <path>
  // <status>".
  void PrintRequests();
  void Print(const std::string& line);

  engine::testing::UiDriver& ui() { return *ui_; }
  GameServer::Server& server() { return server_; }
  const Options& options() const { return options_; }
  // Draws the scenes from here on into folder (see Options::screenshotDir); empty stops it.
  void DrawScreensInto(std::string folder) { options_.screenshotDir = std::move(folder); }

  // The client requests that got 401, 501 or a sample answer as it stands.
  std::vector<std::string> BadAnswers() const;
  // The screens drawn with their problems, "<scene>: <problem>"; the exceptions that reached the
  // engine's boundary.
  const std::vector<std::string>& ScreenProblems() const { return screenProblems_; }
  const std::vector<std::string>& Exceptions() const { return *exceptions_; }
  // The scenes drawn, in order.
  const std::vector<std::string>& Screenshots() const { return screenshots_; }

 private:
  void Screenshot(const std::string& scene);

  GameServer::Server& server_;
  Options options_;
  ScopedSettings settings_;
  engine::FakeClock clock_;
  std::unique_ptr<engine::App> app_;
  std::unique_ptr<engine::testing::UiDriver> ui_;
  std::shared_ptr<std::vector<std::string>> exceptions_ = std::make_shared<std::vector<std::string>>();
  std::vector<std::string> screenProblems_;
  std::vector<std::string> screenshots_;
  size_t printedRequests_ = 0;
  int boots_ = 0;
};

}  // namespace Vantor::Road
