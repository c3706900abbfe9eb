/*
 * Runs the shop manager against a recording store and a loopback game server, so that a test can
 * drive a purchase and look at both ends of it. SetUp points the settings at the server, collects
 * escaped exceptions in a list, installs the store with its offers and then starts the manager;
 * TearDown checks that list and puts the sink and the settings back. In between, a test routes its
 * answers before the step that sends the request, waits on a condition and reads the recorded
 * requests and results.
 */
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/MasterData.h"
#include "engine/core/Exceptions.h"
#include "engine/json/Json.h"
#include "engine/json/Value.h"
#include "engine/services/Attribution.h"
#include "engine/services/Store.h"
#include "engine/testing/HttpTestServer.h"
#include "engine/testing/UiDriver.h"
#include "framework/ApiTestSupport.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/CommonPopup.h"
#include "framework/SampleAnswers.h"
#include "framework/ScreenFixture.h"
#include "network/ApiInfo.h"
#include "network/ServerTime.h"
#include "player/UserData.h"
#include "shop/IapManager.h"
#include "util/Settings.h"

namespace Vantor::testing {

using engine::services::RecordingStore;

// The sample game's products, as the recording store offers them.
inline void OfferSampleProducts(RecordingStore& store) {
  // The price stands twice, as the text shown and as an amount with its number of decimals: {99,
  // 2} is 99 / 100 = 0.99. Both have to change together.
  store.AddOffer({"vantor.gem.100", true, "$0.99", {99, 2}, "USD"});
  store.AddOffer({"vantor.gem.550", true, "$4.99", {499, 2}, "USD"});
  store.AddOffer({"vantor.gem.1200", true, "$9.99", {999, 2}, "USD"});
  store.AddOffer({"vantor.gem.6500", true, "$49.99", {4999, 2}, "USD"});
  store.AddOffer({"vantor.pack.starter", true, "$3.99", {399, 2}, "USD"});
  store.AddOffer({"vantor.pack.crafter", true, "$7.99", {799, 2}, "USD"});
}

// The shop over the sample game: the recording store, the attribution stand-in and the game
// server on a loopback test server. The store is set up (the manager initialised) unless a test
// says otherwise before SetUp.
class IapFixture : public ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    Settings settings = Settings::Current();
    settings.production.api = server.Url("/");
    settings.production.notice = server.Url("/notice/");
    settings.apiTimeoutSeconds = 5;
    // Put in force before the manager starts, so that requests made while it initialises already
    // go to the test server.
    settings_.emplace(std::move(settings));
    previousSink_ = engine::SetExceptionSink([this](const std::string& what, const std::string& where) {
      escaped.push_back(where + ": " + what);
    });
    store = &engine::services::Install<RecordingStore>();
    attribution = &engine::services::Install<engine::services::RecordingAttribution>();
    OfferSampleProducts(*store);
    if (initialise) InitialiseManager();
  }
  void TearDown() override {
    // A test that lets an exception reach the sink on purpose has to empty the list before it
    // ends, or this check fails it.
    EXPECT_EQ(escaped, std::vector<std::string>{}) << "no exception escapes the shop";
    engine::SetExceptionSink(previousSink_);
    settings_.reset();
    ScreenFixture::TearDown();
  }

  void InitialiseManager() {
    // The task is not awaited; the two steps give it frames to run in. A test that sets initialise
    // to false calls this itself when it is ready.
    IapManager::Instance().InitializeAsync().Forget();
    Step(2);
  }
  static IapManager& Manager() { return IapManager::Instance(); }
  // Every result the manager reports from now on.
  void ListenForResults() {
    // Assigning replaces the handler set before, and results reported earlier are not in the list.
    Manager().OnPurchaseFinished = [this](PurchaseResultType result) { results.push_back(result); };
  }

  void Answer(ApiType apiType, int status, std::string body) {
    server.Route(MethodOf(apiType), PathOf(apiType), Json(status, std::move(body)));
  }
  void Answer(ApiType apiType, engine::testing::ScriptedResponse response) {
    server.Route(MethodOf(apiType), PathOf(apiType), std::move(response));
  }
  std::vector<engine::testing::RecordedRequest> RequestsTo(ApiType apiType) const {
    std::vector<engine::testing::RecordedRequest> out;
    // Compares the path and not the method, so calls that share a path are counted together.
    for (const auto& request : server.Requests())
      if (request.path == PathOf(apiType)) out.push_back(request);
    return out;
  }
  void WaitFor(const std::function<bool()>& pred, const std::string& what) {
    // A fatal assertion leaves just this function: after a timeout the test body still goes on.
    ASSERT_TRUE(StepUntilReal(pred)) << what;
  }
  static void SetGems(int32_t free, int32_t paid) {
    Network::ApiResponseSchema::Definition::VirtualCurrency vc;
    vc.free_amount = free;
    vc.paid_amount = paid;
    UserData::Instance().ResourceData.UpdateGemFromServer(vc);
  }
  static engine::json::Value Body(const engine::testing::RecordedRequest& request) {
    auto read = engine::json::Read<engine::json::Value>(request.body);
    if (!read) throw std::runtime_error("the request body is no JSON: " + request.body);
    return *read;
  }
  // The verification answer with that balance and these finished keys.
  static std::string Verified(const std::string& keysMember, std::vector<std::string> keys, int32_t free = 150,
                              int32_t paid = 980) {
    std::string list;
    // The comma goes in front of each key but the first, so two keys a and b become "a","b" and no
    // keys leave an empty array. Nothing is escaped: keys and keysMember must not hold quotes or
    // backslashes.
    for (const std::string& key : keys) list += (list.empty() ? "\"" : ",\"") + key + "\"";
    return R"({"vc":{"free_amount":)" + std::to_string(free) + R"(,"paid_amount":)" + std::to_string(paid) +
           R"(},"available_purchases":[{"id":1,"product_id":"vantor.gem.100","purchased_count":-1}],"monthly_billing":0,")" +
           keysMember + R"(":[)" + list + "]}";
  }
  static std::vector<CommonPopup*> Popups() { return engine::testing::UiDriver::FindAll<CommonPopup>(); }

  bool initialise = true;
  engine::testing::HttpTestServer server;
  RecordingStore* store = nullptr;
  engine::services::RecordingAttribution* attribution = nullptr;
  std::vector<PurchaseResultType> results;
  std::vector<std::string> escaped;

 private:
  engine::ExceptionSink previousSink_;
  // Empty until SetUp, because the server's address goes into the settings it holds.
  std::optional<ScopedSettings> settings_;
};

class AndroidIapFixture : public IapFixture {
 protected:
  void Configure(engine::AppConfig& config) override { config.platform = engine::RuntimePlatform::Android; }
};

}  // namespace Vantor::testing
