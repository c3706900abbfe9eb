/*
 * Provides the fixture and small helpers that the stage screen tests share. SetUp points the
 * settings at the loopback server and collects escaping exceptions; tests then register answers,
 * set the time, open screens and wait with the helpers, and TearDown fails a test that let an
 * exception escape. Text and Shown accept missing parts, so checks on them need no null test.
 */
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/MasterData.h"
#include "data/MasterDataTables.h"
#include "engine/core/Exceptions.h"
#include "engine/testing/EngineFixture.h"
#include "engine/testing/HttpTestServer.h"
#include "engine/testing/TestPaths.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/Graphic.h"
#include "framework/ApiTestSupport.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/CommonPopup.h"
#include "framework/SampleAnswers.h"
#include "framework/SampleTables.h"
#include "framework/ScreenFixture.h"
#include "network/ApiInfo.h"
#include "network/ServerTime.h"
#include "player/UserData.h"
#include "util/Settings.h"

namespace Vantor::testing {

// The stage screens over the sample game, with the game server on a loopback test server that
// answers with the sample answers of fixtures/api/ unless a test says otherwise.
class StageScreenFixture : public ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    Settings settings = Settings::Current();
    settings.production.api = server.Url("/");
    settings.apiTimeoutSeconds = 5;
    settings_.emplace(std::move(settings));
    UserData::Instance().SetBastionLevel(1);
    // The sink keeps this, so TearDown must put the previous one back before the fixture is gone.
    previousSink_ = engine::SetExceptionSink([this](const std::string& what, const std::string& where) {
      escaped.push_back(where + ": " + what);
    });
    // The one-time explanations are a test of their own.
    for (int type = 1; type <= 11; ++type)
      UserData::Instance().ShownAdditionalTutorialList.push_back(static_cast<AdditionalTutorial::Type>(type));
  }
  // Stores a record by the update used for server data, after which the stage counts as cleared
  // without any request.
  static void Clear(int32_t stageId, int32_t challengeFlag = 0, int32_t time = 0) {
    Network::ApiResponseSchema::Definition::StageRecord record;
    record.id = stageId;
    record.time = time;
    record.challenge = challengeFlag;
    UserData::Instance().StageRecordData.UpdateStageRecordFromServer(record);
  }
  void TearDown() override {
    EXPECT_EQ(escaped, std::vector<std::string>{}) << "no exception escapes a stage screen";
    engine::SetExceptionSink(previousSink_);
    settings_.reset();
    ScreenFixture::TearDown();
  }

  // fixtures/api/<name>.json
  void Answer(ApiType apiType, int status, std::string body) {
    server.Route(MethodOf(apiType), PathOf(apiType), Json(status, std::move(body)));
  }
  void AnswerSample(ApiType apiType, const std::string& name) { Answer(apiType, 200, SampleAnswer(name)); }
  size_t RequestsTo(ApiType apiType) const {
    size_t n = 0;
    // Adds 1 for each matching path; method and query play no part, so the same path with another
    // event_id counts too.
    for (const auto& request : server.Requests()) n += request.path == PathOf(apiType);
    return n;
  }

  // The server's clock at t, with a whole second of fake time before it moves on.
  void SetNow(int64_t t) {
    // For example 12.4 becomes 13.001, leaving 0.999 seconds until the next whole one. The clock
    // moves before the server time is set, so that the new time starts from there.
    clock().Set(std::ceil(clock().Now()) + 0.001);
    ServerTime::Instance().SetServerTime(t);
  }

  // Frames (with real time for the network) until pred holds.
  void WaitFor(const std::function<bool()>& pred, const std::string& what) {
    // A failed ASSERT leaves this helper and not the test that called it, so the lines after the
    // call still run.
    ASSERT_TRUE(StepUntilReal(pred)) << what;
    ui.WaitIdle();
  }
  void WaitForSceneReal(const std::string& name) {
    WaitFor([&] { return !Stack().empty() && Stack().back() == name && !Loader().IsTransitioning(); },
            "the scene " + name + " did not open");
    ui.WaitForScene(name);
  }
  static std::vector<CommonPopup*> Popups() { return engine::testing::UiDriver::FindAll<CommonPopup>(); }
  // Title and body of every common popup.
  static std::vector<std::pair<std::string, std::string>> ShownPopups() {
    std::vector<std::pair<std::string, std::string>> out;
    for (CommonPopup* popup : Popups()) out.emplace_back(popup->_titleText->GetParsedText(), popup->_bodyText->GetParsedText());
    return out;
  }
  void WaitForPopup(const std::string& what = "no popup opened") {
    WaitFor([] { return !Popups().empty(); }, what);
  }
  void Tap(const engine::Ref<BlockMultiTouchButton>& button) {
    ASSERT_TRUE(button) << "no such button";
    ui.Tap(button->gameObject());
    // Waiting until idle lets the tap's effect, such as a popup closing, finish before the next
    // check.
    ui.WaitIdle();
  }
  // The first popup is meant; with none open at(0) throws, so WaitForPopup comes first.
  void TapOk() { Tap(Popups().at(0)->_okButton); }
  void TapCancel() { Tap(Popups().at(0)->_cancelButton); }

  engine::testing::HttpTestServer server;
  // What reached the exception boundary during the test.
  std::vector<std::string> escaped;

 private:
  engine::ExceptionSink previousSink_;
  std::optional<ScopedSettings> settings_;
};

// A missing label reads differently from one with empty text, so a check for empty text also
// proves that the label exists.
inline std::string Text(const engine::Ref<engine::Label>& label) { return label ? label->GetParsedText() : "<none>"; }
// False for a null object and for one whose parent is inactive, so false alone does not say which.
inline bool Shown(const engine::GameObject* object) { return object && object->activeInHierarchy(); }
template <class T>
bool Shown(const engine::Ref<T>& part) {
  // A GameObject goes to the pointer overload; other types are asked through their gameObject().
  if constexpr (std::is_same_v<T, engine::GameObject>) return Shown(part.Get());
  else return part && part->gameObject().activeInHierarchy();
}

}  // namespace Vantor::testing
