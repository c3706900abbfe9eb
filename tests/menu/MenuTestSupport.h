#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "framework/SampleAnswers.h"
#include "engine/testing/EngineFixture.h"
#include "engine/testing/HttpTestServer.h"
#include "engine/testing/TestPaths.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/Graphic.h"
#include "framework/ApiTestSupport.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/CommonPopup.h"
#include "framework/ScreenFixture.h"
#include "network/ApiInfo.h"
#include "util/Settings.h"

namespace Vantor::testing {

// The menu screens over the sample game, with the game server and the notice site on a loopback
// test server.
class MenuScreenTest : public ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    Settings s = Settings::Current();
    s.production.api = server.Url("/api/");
    s.production.notice = server.Url("/notice/");
    s.apiTimeoutSeconds = 5;
    settings_.emplace(std::move(s));
  }
  void TearDown() override {
    settings_.reset();
    ScreenFixture::TearDown();
  }

  void Answer(ApiType apiType, ScriptedResponse response) {
    server.Route(MethodOf(apiType), "/api" + PathOf(apiType), std::move(response));
  }
  // The sample answer of fixtures/api for the call.
  void AnswerWithSample(ApiType apiType, const std::string& call) { Answer(apiType, Json(200, SampleAnswer(call))); }
  void AnswerWithError(ApiType apiType, int status = 400) { Answer(apiType, Json(status, SampleAnswer("Error"))); }
  size_t RequestsTo(ApiType apiType) const {
    size_t n = 0;
    for (const auto& r : server.Requests()) n += r.path == "/api" + PathOf(apiType);
    return n;
  }

  // The common popups of the loaded scenes, back to front.
  static std::vector<CommonPopup*> Popups() {
    std::vector<CommonPopup*> out;
    for (CommonPopup* popup : engine::testing::UiDriver::FindAll<CommonPopup>())
      out.push_back(popup);
    return out;
  }
  static std::vector<ShownPopup> Shown() {
    std::vector<ShownPopup> out;
    for (CommonPopup* popup : Popups())
      out.push_back({popup->_titleText->GetParsedText(), popup->_bodyText->GetParsedText()});
    return out;
  }
  // Waits until a call's answer has come back (or a popup opened) and the screen is idle.
  void WaitForAnswer() {
    ASSERT_TRUE(StepUntilReal([] { return GlobalCanvas::ConnectingCount() == 0; })) << "no answer came";
    ui.WaitIdle();
  }
  void WaitForPopup() {
    ASSERT_TRUE(StepUntilReal([] { return !Popups().empty(); })) << "no popup opened";
    ui.WaitIdle();
  }
  void PressButton(const engine::Ref<BlockMultiTouchButton>& button) {
    ASSERT_TRUE(button) << "no such button";
    ui.Tap(button->gameObject());
    ui.WaitIdle();
  }
  void PressOk() {
    ASSERT_FALSE(Popups().empty()) << "no popup is open";
    PressButton(Popups().back()->_okButton);
  }
  void PressCancel() {
    ASSERT_FALSE(Popups().empty()) << "no popup is open";
    PressButton(Popups().back()->_cancelButton);
  }

  HttpTestServer server;

 private:
  std::optional<ScopedSettings> settings_;
};

}  // namespace Vantor::testing
