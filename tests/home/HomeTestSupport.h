#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "framework/SampleAnswers.h"
#include "engine/json/Json.h"
#include "engine/testing/EngineFixture.h"
#include "engine/testing/HttpTestServer.h"
#include "engine/testing/TestPaths.h"
#include "engine/testing/UiDriver.h"
#include "framework/ApiTestSupport.h"
#include "engine/ui/Graphic.h"
#include "framework/Badge.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/CommonPopup.h"
#include "home/HomeBannerUi.h"
#include "home/HomeFieldUi.h"
#include "framework/GlobalCanvas.h"
#include "framework/SceneLoader.h"
#include "framework/SceneName.h"
#include "framework/ScreenFixture.h"
#include "home/HomeModel.h"
#include "home/HomeView.h"
#include "network/ApiResponseSchema.h"
#include "network/UrlManager.h"
#include "player/UserData.h"
#include "records/AdditionalTutorial.h"
#include "util/Settings.h"

namespace Vantor::testing {

namespace Res = Network::ApiResponseSchema;

// A sample answer read into its record.
template <class T>
T ReadSample(const std::string& call) {
  auto read = engine::json::Read<T>(SampleAnswer(call));
  if (!read) throw std::runtime_error(call + ": " + read.error().Message());
  return *read;
}

// The completed home over a loopback game server and notice site, answering the sample answers.
// The player has been asked for a review and has seen the mission explanation, so that a chain
// with nothing to show ends quietly unless a test says otherwise.
class HomeScreenFixture : public ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    Settings s = Settings::Current();
    s.production.api = server.Url("/");
    s.production.notice = server.Url("/notice/");
    s.apiTimeoutSeconds = 5;
    settings_.emplace(std::move(s));
    UserData& user = UserData::Instance();
    user.HasRequestedReview = true;
    user.ShownAdditionalTutorialList = {AdditionalTutorial::Type::Mission};
    home = ReadSample<Res::HomeApi>("Home");
    home.login_bonuses = std::vector<Res::Definition::LoginBonusReward>();
    for (const char* call : {"Missions", "Tray", "BastionUnreceivedMissions", "Gachas", "Explorations"})
      server.Route("GET", PathOf(ApiTypeOf(call)), Json(200, SampleAnswer(call)));
  }
  void TearDown() override {
    settings_.reset();
    ScreenFixture::TearDown();
  }

  static ApiType ApiTypeOf(const std::string& call) {
    if (call == "Missions") return ApiType::Missions;
    if (call == "Tray") return ApiType::Tray;
    if (call == "BastionUnreceivedMissions") return ApiType::BastionUnreceivedMissions;
    if (call == "Gachas") return ApiType::Gachas;
    return ApiType::Explorations;
  }
  size_t RequestsTo(ApiType apiType) const {
    size_t n = 0;
    for (const auto& r : server.Requests()) n += r.path == PathOf(apiType);
    return n;
  }
  static std::string NoticePath() {
    const std::string url = UrlManager::LocalizedNotice(UserData::CurrentLanguageSuffix());
    return url.substr(url.find("/notice/"));
  }
  size_t NoticeChecks() const {
    size_t n = 0;
    for (const auto& r : server.Requests()) n += r.method == "HEAD" && r.path == NoticePath();
    return n;
  }
  void AnswerNotice(engine::testing::ScriptedResponse response) { server.Route("HEAD", NoticePath(), std::move(response)); }
  static engine::testing::ScriptedResponse Modified(const std::string& lastModified) {
    engine::testing::ScriptedResponse r = engine::testing::ScriptedResponse::Text(200, "");
    r.headers.Set("Last-Modified", lastModified);
    return r;
  }

  // Answers Home with `home` as it stands when the call comes.
  void AnswerHome() {
    server.Route("GET", PathOf(ApiType::Home), [this](const engine::testing::RecordedRequest&) {
      return Json(200, engine::json::Write(home));
    });
  }

  // Runs frames, with real time for the network between them, until the scene is on top and
  // nothing is busy.
  void AwaitScene(const std::string& name) {
    const bool there = StepUntilReal([&] {
      return !Stack().empty() && Stack().back() == name && !Loader().IsTransitioning() &&
             GlobalCanvas::ConnectingCount() == 0 && !GlobalCanvas::IsBlocking();
    });
    ASSERT_TRUE(there) << "the scene " << name << " did not come on top";
    ui.WaitIdle();
  }
  // Opens the home and waits for its Home answer to be applied (the loading view gone).
  void OpenHome() {
    Loader().TransitionScene(SceneName::Home);
    ASSERT_TRUE(StepUntilReal([] {
      HomeView* view = HomeViewOf();
      return view && view->_loadingView && !view->_loadingView->gameObject().activeSelf();
    })) << "the home's loading view stayed";
    ASSERT_TRUE(StepUntilReal([] { return !Loader().IsTransitioning() && GlobalCanvas::ConnectingCount() == 0; }));
    ui.WaitIdle();
  }
  static HomeView* HomeViewOf() {
    for (int i = 0; i < engine::SceneManager::sceneCount(); ++i)
      if (auto* view = SceneLoader::GetRootComponent<HomeView>(engine::SceneManager::GetSceneAt(i))) return view;
    return nullptr;
  }
  static HomeView& View() { return *HomeViewOf(); }
  static HomeModel& Home() { return *View().GetComponent<HomeModel>(); }
  template <class M>
  static M& Top() {
    auto* model = dynamic_cast<M*>(SceneLoader::CurrentSceneModel());
    if (!model) throw std::logic_error("the top scene's model is another");
    return *model;
  }
  // The titles of the common popups open now.
  static std::vector<std::string> PopupTitles() {
    std::vector<std::string> titles;
    for (CommonPopup* popup : engine::testing::UiDriver::FindAll<CommonPopup>())
      titles.push_back(popup->_titleText->GetParsedText());
    return titles;
  }
  void CloseTop() {
    Loader().UnloadTopScene();
    StepUntilReal([] { return !Loader().IsTransitioning(); });
    Step(2);
  }

  engine::testing::HttpTestServer server;
  Res::HomeApi home;

 private:
  std::optional<ScopedSettings> settings_;
};

}  // namespace Vantor::testing
