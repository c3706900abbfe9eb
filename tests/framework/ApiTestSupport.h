#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "api/ApiRequest.h"
#include "engine/testing/HttpTestServer.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/Graphic.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/CommonPopup.h"
#include "network/ApiInfo.h"
#include "TestScreens.h"
#include "text/TestTexts.h"
#include "util/Settings.h"

namespace Vantor::testing {

using engine::testing::HttpTestServer;
using engine::testing::ScriptedResponse;

inline ScriptedResponse Json(int status, std::string body) {
  return ScriptedResponse::Text(status, std::move(body), "application/json");
}

// The server path of a call, as the test server routes it.
inline std::string PathOf(ApiType apiType) { return "/" + ApiInfo::Registry.at(apiType).ServerPath; }
inline std::string MethodOf(ApiType apiType) {
  switch (ApiInfo::Registry.at(apiType).Method) {
    case ApiMethod::GET:
      return "GET";
    case ApiMethod::POST:
      return "POST";
    case ApiMethod::HEAD:
      return "HEAD";
  }
  return "";
}

// What a common popup shows, as the player reads it.
struct ShownPopup {
  std::string title;
  std::string body;
  bool operator==(const ShownPopup&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const ShownPopup& popup) {
  return out << "{\"" << popup.title << "\", \"" << popup.body << "\"}";
}

// Screens over the overlay, with the game server and the notice site on a loopback test server
// and a text table given by the test.
class ApiScreenFixture : public FrameworkFixture {
 protected:
  explicit ApiScreenFixture(TestTexts::Texts texts) : texts_(std::move(texts)) {}

  void SetUp() override {
    FrameworkFixture::SetUp();
    table_.emplace(texts_);
    Settings s = Settings::Current();
    s.production.api = server.Url("/");
    s.production.notice = server.Url("/notice/");
    s.apiTimeoutSeconds = 5;
    settings_.emplace(std::move(s));
    RegisterScreen("Screen");
    RegisterScreen("Title");
    Loader().TransitionScene("Screen");
    Settle();
  }
  void TearDown() override {
    settings_.reset();
    table_.reset();
    FrameworkFixture::TearDown();
  }

  void Answer(ApiType apiType, ScriptedResponse response) {
    server.Route(MethodOf(apiType), PathOf(apiType), std::move(response));
  }
  size_t RequestsTo(ApiType apiType) const {
    size_t n = 0;
    for (const auto& r : server.Requests()) n += r.path == PathOf(apiType);
    return n;
  }

  // The model of the top scene.
  static Model& Current() { return *SceneLoader::CurrentSceneModel(); }

  // The common popups of the loaded scenes, back to front.
  static std::vector<CommonPopup*> Popups() {
    std::vector<CommonPopup*> out;
    for (int i = 0; i < engine::SceneManager::sceneCount(); ++i)
      for (engine::GameObject* root : engine::SceneManager::GetSceneAt(i)->GetRootGameObjects())
        for (CommonPopup* popup : root->GetComponentsInChildren<CommonPopup>()) out.push_back(popup);
    return out;
  }
  static std::vector<ShownPopup> Shown() {
    std::vector<ShownPopup> out;
    for (CommonPopup* popup : Popups())
      out.push_back({popup->_titleText->GetParsedText(), popup->_bodyText->GetParsedText()});
    return out;
  }
  // Runs frames until n popups are open and the last has finished its show animation.
  void WaitForPopups(size_t n) {
    ASSERT_TRUE(StepUntilReal([&] { return Popups().size() >= n; })) << "no popup opened";
    Step(30);
    ASSERT_EQ(Popups().size(), n);
  }
  // Taps the button as a player would and lets the popup's hide animation end.
  void Press(const engine::Ref<BlockMultiTouchButton>& button) {
    ASSERT_TRUE(button) << "the popup has no such button";
    ui.Tap(button->gameObject());
    Step(30);
  }
  void PressOk(size_t index = 0) { Press(Popups().at(index)->_okButton); }
  void PressCancel(size_t index = 0) { Press(Popups().at(index)->_cancelButton); }
  // Frames until the loader is idle and the top scene has started.
  void WaitForScene(const std::string& name) {
    ASSERT_TRUE(StepUntilReal([&] {
      return !Stack().empty() && Stack().back() == name && !Loader().IsTransitioning();
    })) << "the scene "
        << name << " did not open";
    Settle();
  }

  // Keeps the scene loader busy with a change to "Elsewhere" whose guard waits until the
  // test sets the flag; then the change goes on when passes is true, or is refused.
  std::shared_ptr<bool> HoldTheLoader(bool passes) {
    auto open = std::make_shared<bool>(false);
    Loader().OnBeforeTransition = [open, passes]() -> engine::Task<bool> {
      auto opened = [open] { return *open; };
      co_await engine::WaitUntil(opened);
      co_return passes;
    };
    RegisterScreen("Elsewhere");
    Loader().TransitionScene("Elsewhere");
    return open;
  }

  HttpTestServer server;

 private:
  TestTexts::Texts texts_;
  std::optional<TestTexts> table_;
  std::optional<ScopedSettings> settings_;
};

}  // namespace Vantor::testing
