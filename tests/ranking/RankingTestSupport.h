/*
 * Fixture for ranking screen tests: it points the game's API settings at a local HTTP server,
 * installs the sample assets and collects exceptions that reach the engine's sink. A test
 * registers answers, taps, then waits with the helpers that let real time pass, since the answers
 * cross a real socket. TearDown fails the test if an exception was collected and undoes the setup
 * in reverse order.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "assets/BundleTestSupport.h"
#include "data/MasterData.h"
#include "data/MasterDataTables.h"
#include "engine/core/Exceptions.h"
#include "engine/testing/EngineFixture.h"
#include "engine/testing/HttpTestServer.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/Graphic.h"
#include "framework/ApiTestSupport.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/CommonPopup.h"
#include "framework/SampleAnswers.h"
#include "framework/SampleTables.h"
#include "framework/ScreenFixture.h"
#include "network/ApiInfo.h"
#include "player/UserData.h"
#include "util/Settings.h"

namespace Vantor::testing {

// The ranking screens over the sample game, with the game server on a loopback test server.
class RankingScreenTest : public ScreenFixture {
 protected:
  // The base class goes first. The settings are then copied and changed only in the API address
  // and the timeout, so the rest stays as the base left it.
  void SetUp() override {
    ScreenFixture::SetUp();
    Settings settings = Settings::Current();
    settings.production.api = server.Url("/");
    settings.apiTimeoutSeconds = 5;
    settings_.emplace(std::move(settings));
    // The sink captures this fixture, so TearDown has to put the previous one back before the
    // object goes away.
    previousSink_ = engine::SetExceptionSink([this](const std::string& what, const std::string& where) {
      escaped.push_back(where + ": " + what);
    });
    // Marks tutorial types 1 to 11 as already shown, so none of them is still due when a screen
    // opens.
    for (int type = 1; type <= 11; ++type)
      UserData::Instance().ShownAdditionalTutorialList.push_back(static_cast<AdditionalTutorial::Type>(type));
    InstallSample("trophy_general_icons");
    InstallSample("trophy_special_5");
    InstallSample("item_icons");
    InstallSample("chara_card_list_11001");
  }
  void TearDown() override {
    EXPECT_EQ(escaped, std::vector<std::string>{}) << "no exception escapes a ranking screen";
    engine::SetExceptionSink(previousSink_);
    settings_.reset();
    ScreenFixture::TearDown();
  }

  // Call it before the action that sends the request.
  void Answer(ApiType apiType, ScriptedResponse response) {
    server.Route(MethodOf(apiType), PathOf(apiType), std::move(response));
  }
  void AnswerSample(ApiType apiType, const std::string& name) { Answer(apiType, Json(200, SampleAnswer(name))); }
  void AnswerError(ApiType apiType) { Answer(apiType, Json(400, SampleAnswer("Error"))); }
  // The query strings of the requests to the call, in the order sent.
  std::vector<std::string> QueriesTo(ApiType apiType) const {
    std::vector<std::string> out;
    for (const auto& request : server.Requests())
      if (request.path == PathOf(apiType)) out.push_back(request.method + " " + request.query);
    return out;
  }

  // Frames (with real time for the network) until pred holds, then until the screen is idle.
  void WaitFor(const std::function<bool()>& pred, const std::string& what) {
    // A failed ASSERT leaves only this helper, not the calling test, which goes on with its next
    // line.
    ASSERT_TRUE(StepUntilReal(pred)) << what;
    ui.WaitIdle();
  }
  // The count is also 0 before a request has started, so call this only after the tap that starts
  // one.
  void WaitForAnswer() {
    WaitFor([] { return GlobalCanvas::ConnectingCount() == 0; }, "no answer came");
  }
  void WaitForSceneReal(const std::string& name) {
    // The empty check comes first because back() on an empty stack is undefined.
    WaitFor([&] { return !Stack().empty() && Stack().back() == name && !Loader().IsTransitioning(); },
            "the scene " + name + " did not open");
    ui.WaitForScene(name);
  }
  static std::vector<CommonPopup*> Popups() { return engine::testing::UiDriver::FindAll<CommonPopup>(); }
  void Tap(const engine::Ref<BlockMultiTouchButton>& button) {
    ASSERT_TRUE(button) << "no such button";
    ui.Tap(button->gameObject());
    ui.WaitIdle();
  }
  // Presses OK on the last popup found, then steps 30 frames so that it can close before the test
  // goes on.
  void PressOk() {
    ASSERT_FALSE(Popups().empty()) << "no popup is open";
    Tap(Popups().back()->_okButton);
    Step(30);
  }

  HttpTestServer server;
  std::vector<std::string> escaped;

 private:
  // Optional so that the override can start in SetUp, once the server's address is known, and end
  // in TearDown before the base class cleans up.
  std::optional<ScopedSettings> settings_;
  engine::ExceptionSink previousSink_;
};

}  // namespace Vantor::testing
