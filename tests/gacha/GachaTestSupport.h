#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <tuple>
#include <string>
#include <vector>

#include "framework/SampleAnswers.h"
#include "assets/PersistentCacheManager.h"
#include "data/CardSettingData.h"
#include "data/GachaSettingData.h"
#include "data/MasterData.h"
#include "data/MasterDataTestTables.h"
#include "engine/testing/EngineFixture.h"
#include "engine/testing/HttpTestServer.h"
#include "engine/testing/TestPaths.h"
#include "engine/testing/UiDriver.h"
#include "framework/ApiTestSupport.h"
#include "framework/CommonPopup.h"
#include "framework/GlobalCanvas.h"
#include "framework/ScreenFixture.h"
#include "network/ApiType.h"
#include "player/UserData.h"
#include "util/Settings.h"

namespace Vantor::testing {

// A gacha that is open from the epoch on, with nothing offered until a case sets it.
inline GachaEventSettingData Gacha(int32_t id) {
  GachaEventSettingData gacha;
  gacha.id = id;
  gacha.banner_name = "standard";
  gacha.icon_name = "standard";
  return gacha;
}

// The gacha screens over the sample game, the game server on a loopback test server.
class GachaScreenFixture : public ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    Settings settings = Settings::Current();
    settings.production.api = server.Url("/");
    settings.production.notice = server.Url("/notice/");
    settings_.emplace(std::move(settings));
    CreatePersistentCacheManager();
  }
  void TearDown() override {
    settings_.reset();
    ScreenFixture::TearDown();
  }

  // The sample game's tables with these gachas and trades in place of its own.
  static void InstallGachas(std::vector<GachaEventSettingData> gachas, std::vector<GachaTradeSettingData> trades = {}) {
    MasterDataTables tables;
    std::apply([&tables](const auto&... rows) { (CopySampleTable(tables, rows), ...); }, MasterDataRecordTypes{});
    tables.Set(Datatable<GachaEventSettingData>(std::move(gachas)));
    tables.Set(Datatable<GachaTradeSettingData>(std::move(trades)));
    MasterData::Instance().ReplaceTables(std::move(tables));
  }
  // The sample game's tables with its cards changed by edit.
  static void EditCards(const std::function<void(std::vector<CharacterCardSettingData>&)>& edit) {
    MasterDataTables tables;
    std::apply([&tables](const auto&... rows) { (CopySampleTable(tables, rows), ...); }, MasterDataRecordTypes{});
    auto cards = MasterData::Instance().CharacterCard();
    std::vector<CharacterCardSettingData> rows(cards->Array().begin(), cards->Array().end());
    edit(rows);
    tables.Set(Datatable<CharacterCardSettingData>(std::move(rows)));
    MasterData::Instance().ReplaceTables(std::move(tables));
  }
  template <class T>
  static void CopySampleTable(MasterDataTables& tables, const T&) {
    if (auto table = MasterData::Instance().GetDatatable<T>())
      tables.Set(Datatable<T>(std::vector<T>(table->Array().begin(), table->Array().end())));
  }
  static void SetGems(int32_t free, int32_t paid) {
    UserData::Instance().ResourceData.UpdateGemFromServer({.free_amount = free, .paid_amount = paid});
  }
  void Answer(ApiType apiType, const std::string& body) {
    server.Route(MethodOf(apiType), PathOf(apiType), Json(200, body));
  }
  size_t RequestsTo(ApiType apiType) const {
    size_t n = 0;
    for (const auto& r : server.Requests()) n += r.path == PathOf(apiType);
    return n;
  }
  // Frames until the scene is on top and the screen is idle, waiting in real time for calls.
  void WaitForTop(const std::string& scene) {
    ASSERT_TRUE(StepUntilReal([&] {
      return !Stack().empty() && Stack().back() == scene && !Loader().IsTransitioning() &&
             GlobalCanvas::ConnectingCount() == 0;
    })) << scene << " did not open; the stack ends with " << (Stack().empty() ? "" : Stack().back());
    ui.WaitIdle();
  }
  // Real time for a call to end, then idle frames.
  void WaitForCalls() {
    StepUntilReal([] { return GlobalCanvas::ConnectingCount() == 0; });
    ui.WaitIdle();
  }
  template <class P>
  static std::vector<P*> PopupsOf() {
    return engine::testing::UiDriver::FindAll<P>();
  }

  engine::testing::HttpTestServer server;

 private:
  std::optional<ScopedSettings> settings_;
};

}  // namespace Vantor::testing
