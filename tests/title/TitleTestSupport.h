/*
 * Gives title tests a fixture whose API, asset and notice addresses lead to a loopback server.
 * Tests script answers by ApiType, let the screen run, and then read back the recorded requests,
 * open popups and scene stack. SetUp puts the changed settings in place and TearDown takes them
 * away again before the base is torn down. The waiting helpers step frames in real time because
 * the server answers outside the frame loop.
 */
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "framework/SampleAnswers.h"
#include "engine/json/Json.h"
#include "engine/json/Value.h"
#include "engine/testing/EngineFixture.h"
#include "engine/testing/HttpTestServer.h"
#include "engine/testing/TestPaths.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/Graphic.h"
#include "framework/CommonPopup.h"
#include "framework/ScreenFixture.h"
#include "network/ApiInfo.h"
#include "network/ApiType.h"
#include "util/Settings.h"

namespace Vantor::testing {

using engine::testing::HttpTestServer;
using engine::testing::ScriptedResponse;

inline ScriptedResponse JsonAnswer(int status, std::string body) {
  return ScriptedResponse::Text(status, std::move(body), "application/json");
}
// Screen tests with the game server and the asset delivery on a loopback test server.
class TitleScreenFixture : public ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    // Starts from a copy of the current settings, so fields not changed below keep their values.
    Settings s = Settings::Current();
    s.production.api = server.Url("/");
    s.production.asset = server.Url("/cdn/");
    s.production.notice = server.Url("/notice/");
    s.apiTimeoutSeconds = 5;
    settings_.emplace(std::move(s));
  }
  void TearDown() override {
    // Ends the override first, in the reverse order of SetUp.
    settings_.reset();
    ScreenFixture::TearDown();
  }

  // ServerPath carries no leading slash; the one added here makes the result match the recorded
  // request paths.
  static std::string PathOf(ApiType apiType) { return "/" + ApiInfo::Registry.at(apiType).ServerPath; }
  // Anything other than GET is routed as POST.
  static std::string MethodOf(ApiType apiType) {
    return ApiInfo::Registry.at(apiType).Method == ApiMethod::GET ? "GET" : "POST";
  }
  void Answer(ApiType apiType, ScriptedResponse response) {
    server.Route(MethodOf(apiType), PathOf(apiType), std::move(response));
  }
  void Answer(ApiType apiType, const std::string& body) { Answer(apiType, JsonAnswer(200, body)); }
  // Matches by path alone and keeps the order of arrival; the copies stay valid after
  // ClearRequests.
  std::vector<engine::testing::RecordedRequest> RequestsTo(ApiType apiType) const {
    std::vector<engine::testing::RecordedRequest> out;
    for (auto& r : server.Requests())
      if (r.path == PathOf(apiType)) out.push_back(r);
    return out;
  }
  // The calls made, in order, by their server paths.
  std::vector<std::string> Calls() const {
    std::vector<std::string> out;
    for (auto& r : server.Requests()) out.push_back(r.path);
    return out;
  }

  // The common popups open, back to front.
  static std::vector<CommonPopup*> Popups() { return engine::testing::UiDriver::FindAll<CommonPopup>(); }
  struct Shown {
    std::string title;
    std::string body;
    bool operator==(const Shown&) const = default;
    // Lets a failed comparison print the texts instead of raw bytes.
    friend std::ostream& operator<<(std::ostream& out, const Shown& s) {
      return out << "{\"" << s.title << "\", \"" << s.body << "\"}";
    }
  };
  static std::vector<Shown> ShownPopups() {
    std::vector<Shown> out;
    for (CommonPopup* popup : Popups()) out.push_back({popup->_titleText->GetParsedText(), popup->_bodyText->GetParsedText()});
    return out;
  }
  // Frames (in real time, for the server) until n popups are open and idle.
  void WaitForPopups(size_t n) {
    // Waits for at least n, then demands exactly n once idle, so a surplus popup is caught. A
    // failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_TRUE(StepUntilReal([&] { return Popups().size() >= n; })) << "no popup opened";
    ui.WaitIdle();
    ASSERT_EQ(Popups().size(), n);
  }
  void PressPopupOk() {
    ASSERT_FALSE(Popups().empty()) << "no popup to confirm";
    // The list runs back to front, so the last popup is the topmost one.
    ui.Tap(Popups().back()->_okButton->gameObject());
    ui.WaitIdle();
  }
  // Frames in real time until the scene is the top one and idle.
  void WaitForSceneReal(const std::string& name) {
    ASSERT_TRUE(StepUntilReal([&] {
      return SceneLoader::CurrentScene() && SceneLoader::CurrentScene()->name() == name && ui.Busy().empty();
    })) << "the scene " << name << " did not open; busy: " << ui.Busy();
  }
  // Frames in real time until nothing is in flight and nothing animates.
  void WaitIdleReal() {
    ASSERT_TRUE(StepUntilReal([&] { return ui.Busy().empty(); })) << "still busy: " << ui.Busy();
  }
  static std::vector<std::string> Stack() {
    std::vector<std::string> out;
    // Index order, with the bottom scene first: a title under its menu gives the title, then the
    // menu.
    for (int i = 0; i < engine::SceneManager::sceneCount(); ++i) out.push_back(engine::SceneManager::GetSceneAt(i)->name());
    return out;
  }
  // A member of a JSON request body.
  static engine::json::Value Member(const std::string& body, const std::string& key) {
    // Unreadable JSON and a missing key both give a default Value, so callers need no separate
    // check.
    auto value = engine::json::Read<engine::json::Value>(body);
    if (!value) return {};
    const engine::json::Value* member = value->Find(key);
    return member ? *member : engine::json::Value();
  }

  HttpTestServer server;

 private:
  // Optional, so the override can begin once the server's address is known and end at a set point
  // in TearDown.
  std::optional<ScopedSettings> settings_;
};

}  // namespace Vantor::testing
