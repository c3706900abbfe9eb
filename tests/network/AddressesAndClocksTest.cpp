/*
 * Checks the addresses and times the client works with. The settings tests compare built-in values
 * with environment overrides, accepted or refused; the address tests build page and asset
 * addresses from a fixed pair of sets; the clock tests move a test clock by hand. UrlManager's
 * chosen set, ServerTime and LoginChecker are shared across the process, so the address fixture
 * restores its choice and the clock tests set their own starting time before relying on it.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <string>

#include "app/FakeEnvironment.h"
#include "engine/testing/EngineFixture.h"
#include "network/LoginChecker.h"
#include "network/ServerTime.h"
#include "network/UrlManager.h"
#include "util/Settings.h"

namespace Vantor {
namespace {

using testing::SettingsWith;

TEST(ServerSettings, BuiltInAddressesArePlaceholdersAndTheSecretsWellFormed) {
  const Settings defaults;
  for (const auto* set : {&defaults.production, &defaults.staging}) {
    for (const std::string* base : {&set->api, &set->notice, &set->asset}) {
      // A search from the right limited to position 0 can match only at the start, so a result of
      // 0 means the address begins with https.
      EXPECT_EQ(base->rfind("https://", 0), 0u) << *base;
      // The top-level name invalid is reserved and never resolves, so an unconfigured client
      // cannot reach a real host.
      EXPECT_NE(base->find(".invalid/"), std::string::npos) << *base;
      EXPECT_EQ(base->back(), '/');
    }
  }
  EXPECT_NE(defaults.production.api, defaults.staging.api);
  EXPECT_EQ(defaults.signatureConstant.size(), 32u);
  // Finding no character outside the set means that all 32 are lower-case hexadecimal digits.
  EXPECT_EQ(defaults.signatureConstant.find_first_not_of("0123456789abcdef"), std::string::npos);
  EXPECT_GE(defaults.signatureRounds, 1);
  EXPECT_DOUBLE_EQ(defaults.apiTimeoutSeconds, 10);
}

TEST(ServerSettings, EnvironmentPointsTheClientElsewhere) {
  // The API and asset values lack a final slash and gain one, so port 8080 ends up followed by a
  // slash, while the notice value already has it and is kept as it is.
  auto s = SettingsWith({{"VANTOR_API_BASE", "http://127.0.0.1:8080"},
                         {"VANTOR_NOTICE_BASE", "http://127.0.0.1:8081/notice/"},
                         {"VANTOR_ASSET_BASE", "https://cdn.example.test/root"},
                         {"VANTOR_APPLICATION_ID", "org.example.game"},
                         {"VANTOR_SIGNATURE_CONSTANT", "0123456789abcdef0123456789abcdef"},
                         {"VANTOR_SIGNATURE_ROUNDS", "7"},
                         {"VANTOR_API_TIMEOUT", "0.25"}});
  EXPECT_TRUE(s.rejectedOverrides.empty());
  EXPECT_EQ(s.production.api, "http://127.0.0.1:8080/");
  EXPECT_EQ(s.production.notice, "http://127.0.0.1:8081/notice/");
  EXPECT_EQ(s.production.asset, "https://cdn.example.test/root/");
  // The address overrides reach the production set alone; staging keeps its built-in values.
  EXPECT_EQ(s.staging.api, Settings{}.staging.api);
  EXPECT_EQ(s.applicationId, "org.example.game");
  EXPECT_EQ(s.signatureConstant, "0123456789abcdef0123456789abcdef");
  EXPECT_EQ(s.signatureRounds, 7);
  EXPECT_DOUBLE_EQ(s.apiTimeoutSeconds, 0.25);
  // The API over plain http only on this machine.
  for (const char* api : {"https://api.example.test/v2", "http://localhost:8080/", "http://127.1.2.3/",
                          "http://[::1]:8080/"}) {
    auto local = SettingsWith({{"VANTOR_API_BASE", api}});
    EXPECT_TRUE(local.rejectedOverrides.empty()) << api;
    // Only the beginning is compared, since a value such as the one ending in v2 may have a slash
    // added.
    EXPECT_EQ(local.production.api.rfind(api, 0), 0u) << api;
  }
}

TEST(ServerSettings, RefusedOverridesKeepTheDefaults) {
  const Settings defaults;
  // Each entry differs from an accepted value in one respect, such as an ftp scheme, no scheme at
  // all, a query string, upper-case digits, zero rounds or a negative timeout.
  const std::map<std::string, std::string> bad = {
      {"VANTOR_API_BASE", "ftp://127.0.0.1/"},
      {"VANTOR_NOTICE_BASE", "127.0.0.1:8081"},
      {"VANTOR_ASSET_BASE", "https://cdn.example.test/?x=1"},
      {"VANTOR_APPLICATION_ID", "id; rm -rf"},
      {"VANTOR_SIGNATURE_CONSTANT", "0123456789ABCDEF0123456789ABCDEF"},
      {"VANTOR_SIGNATURE_ROUNDS", "0"},
      {"VANTOR_API_TIMEOUT", "-1"},
  };
  auto s = SettingsWith(bad);
  // Every refusal is recorded, so one bad value does not stop the remaining ones from being
  // examined.
  EXPECT_EQ(s.rejectedOverrides.size(), bad.size());
  EXPECT_EQ(s.production.api, defaults.production.api);
  EXPECT_EQ(s.production.notice, defaults.production.notice);
  EXPECT_EQ(s.production.asset, defaults.production.asset);
  EXPECT_EQ(s.applicationId, defaults.applicationId);
  EXPECT_EQ(s.signatureConstant, defaults.signatureConstant);
  EXPECT_EQ(s.signatureRounds, defaults.signatureRounds);
  EXPECT_DOUBLE_EQ(s.apiTimeoutSeconds, defaults.apiTimeoutSeconds);
  // Rounds have an upper limit as well as a lower one, and 2.5 is refused instead of being cut
  // down to 2.
  for (const char* rounds : {"1001", "x", "", "2.5"}) {
    EXPECT_EQ(SettingsWith({{"VANTOR_SIGNATURE_ROUNDS", rounds}}).rejectedOverrides.size(), 1u) << rounds;
  }
  for (const char* api : {"http://api.example.test/", "http://10.0.0.1/", "http://127.0.0.1.example.test/",
                          "http://localhost.example.test/", "http://[::2]/", "http://0.0.0.0:80/"}) {
    EXPECT_EQ(SettingsWith({{"VANTOR_API_BASE", api}}).rejectedOverrides.size(), 1u) << api;
  }
  // The first value has only 16 digits; the second has the right length but ends in g, which is no
  // hexadecimal digit.
  for (const char* constant : {"0123456789abcdef", "0123456789abcdef0123456789abcdeg"}) {
    EXPECT_EQ(SettingsWith({{"VANTOR_SIGNATURE_CONSTANT", constant}}).rejectedOverrides.size(), 1u) << constant;
  }
}

class Addresses : public ::testing::Test {
 protected:
  Addresses() : scope_(Make()) {}
  // The chosen set is static and outlives the fixture, so a test that switched to staging would
  // otherwise affect those that run after it.
  ~Addresses() override { UrlManager::SetDefault(false); }
  static Settings Make() {
    Settings s;
    s.production = {"https://api.test/", "https://notice.test/", "https://cdn.test/"};
    s.staging = {"https://api.stg.test/", "https://notice.stg.test/", "https://cdn.stg.test/"};
    s.applicationId = "org.example.game";
    return s;
  }
  ScopedSettings scope_;
};

TEST_F(Addresses, PagesAndBasesFollowTheChosenSet) {
  EXPECT_EQ(UrlManager::Api(), "https://api.test/");
  EXPECT_EQ(UrlManager::Asset(), "https://cdn.test/assets/android/");
  EXPECT_EQ(UrlManager::MaintenanceInfo(), "https://notice.test/maintenance.txt");
  EXPECT_EQ(UrlManager::Store(), "market://details?id=org.example.game");
  // The bundle's name and its hash are joined by a hyphen, under the same platform folder that
  // Asset returns.
  EXPECT_EQ(UrlManager::AssetBundleUri("chara_card_full_1001", "9f8e"),
            "https://cdn.test/assets/android/chara_card_full_1001-9f8e");

  struct Page {
    std::string (*build)(std::string_view);
    const char* en;
  } pages[] = {
      {&UrlManager::LocalizedNotice, "https://notice.test/en/index.html"},
      {&UrlManager::LocalizedHelp, "https://notice.test/en/help.html"},
      {&UrlManager::LocalizedCustomerSupport, "https://notice.test/en/support/index.html"},
      {&UrlManager::LocalizedDeviceChangeGuide, "https://notice.test/en/migration/index.html"},
      {&UrlManager::LocalizedSikinkessaihou, "https://notice.test/en/sikinkessaihou.html"},
      {&UrlManager::LocalizedTokuteisyoutorihiki, "https://notice.test/en/tokuteisyoutorihiki.html"},
      {&UrlManager::LocalizedPrivacyPolicy, "https://notice.test/en/privacy_policy.html"},
      {&UrlManager::LocalizedGachaTradeShopNotice, "https://notice.test/en/gacha_trade_shop_notice.html"},
      {&UrlManager::LocalizedMigrationNotice, "https://notice.test/en/migration_notice.html"},
  };
  for (const auto& page : pages) {
    EXPECT_EQ(page.build("en"), page.en);
    std::string ja = page.en;
    // The Japanese address is derived from the English one by swapping the four characters of the
    // language folder, so en/help.html becomes ja/help.html and the rest must match exactly.
    ja.replace(ja.find("/en/"), 4, "/ja/");
    EXPECT_EQ(page.build("ja"), ja);
  }
  // The terms of use come from the Japanese folder whichever language is asked for, which is why
  // they are kept out of the table above.
  EXPECT_EQ(UrlManager::LocalizedTermsOfUse("en"), "https://notice.test/ja/terms_of_use.html");
  EXPECT_EQ(UrlManager::LocalizedTermsOfUse("ja"), "https://notice.test/ja/terms_of_use.html");

  // The switch applies to the very next call, for bases and pages alike.
  UrlManager::SetDefault(true);
  EXPECT_EQ(UrlManager::Api(), "https://api.stg.test/");
  EXPECT_EQ(UrlManager::Asset(), "https://cdn.stg.test/assets/android/");
  EXPECT_EQ(UrlManager::LocalizedHelp("ja"), "https://notice.stg.test/ja/help.html");
}

using Clocks = engine::testing::EngineFixture;

int64_t DeviceNow() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

TEST_F(Clocks, ServerTimeFollowsTheDeviceUntilSetThenCountsWholeSeconds) {
  ServerTime& time = ServerTime::Instance();
  // The two clocks are read one after the other, so a difference of up to two seconds is
  // tolerated.
  EXPECT_NEAR(static_cast<double>(time.ServerUnixTime()), static_cast<double>(DeviceNow()), 2);

  clock().Advance(0.7);
  // This value exceeds 2147483647, so it also shows that the time is not squeezed into 32 signed
  // bits.
  time.SetServerTime(4102444800);
  EXPECT_EQ(time.ServerUnixTime(), 4102444800);
  clock().Advance(0.2);
  EXPECT_EQ(time.ServerUnixTime(), 4102444800);
  // Time is counted from the moment of setting: 0.2 seconds add nothing, and 0.2 + 4.8 = 5 seconds
  // add five. The 60 frames that follow add one more.
  clock().Advance(4.8);
  EXPECT_EQ(time.ServerUnixTime(), 4102444805);
  Step(60);
  EXPECT_EQ(time.ServerUnixTime(), 4102444806);

  // A time earlier than the current one is accepted, so the server clock may move backwards.
  time.SetServerTime(100);
  EXPECT_EQ(time.ServerUnixTime(), 100);
}

TEST_F(Clocks, LoginIsNeededOnlyAfterMoreThanADay) {
  LoginChecker& checker = LoginChecker::Instance();
  clock().Advance(1000);
  checker.SaveLoginTime();
  // Exactly 86400 seconds, one full day, is still within the limit; the single second added next
  // crosses it.
  clock().Advance(86400);
  EXPECT_FALSE(checker.NeedLogin());
  clock().Advance(1);
  EXPECT_TRUE(checker.NeedLogin());
  // Saving again restarts the day from the present moment.
  checker.SaveLoginTime();
  EXPECT_FALSE(checker.NeedLogin());
}

}  // namespace
}  // namespace Vantor
