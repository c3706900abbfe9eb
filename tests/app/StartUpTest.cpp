/*
 * Checks what an ordinary start stores, keeps and resets on a new device, after an update, after a
 * language change and with a saved archive. The tests write the saves an earlier run would have
 * left, launch with a chosen version and device language, then read both the stored files and the
 * live singletons. The master data stamp and the asset stamp show whether a reset took place: they
 * are saved with known values and become 0 when the data is to be fetched again.
 */
#include <gtest/gtest.h>

#include <string>

#include "assets/UserAssetBundleData.h"
#include "data/MasterData.h"
#include "DeviceFixture.h"
#include "engine/testing/TestPaths.h"
#include "player/UserData.h"
#include "text/LocalizedString.h"

namespace Vantor::testing {
namespace {

using engine::SystemLanguage;

class StartUpTest : public DeviceFixture {
 protected:
  // A player the server knows, saved by an earlier version of the application.
  static void SaveRegisteredPlayer(const std::string& version, const std::string& suffix = "en") {
    // The literal is cut at the two values that vary, and both are inserted without escaping, so
    // they must not contain quotes or backslashes.
    WriteSave(Key::UserData, R"({"open_id":"player-1","password":"secret","saved_application_version":")" + version +
                                 R"(","master_data_updated_at":1700000000,"previous_language_suffix":")" + suffix +
                                 R"("})");
    // This stamp differs from the one in the player state, so a test would notice if the two were
    // mixed up.
    WriteSave(Key::UserAssetBundleData, R"({"downloaded_asset_bundles":{"item_icons":"abc"},"asset_updated_at":1800000000})");
  }
  // Stores the sample master data archive of one language, read from the build directory. The
  // assertion leaves only this helper: if the fixture is missing, the test goes on without an
  // archive and fails at its own checks.
  void SaveSampleArchive(const char* suffix) {
    const std::string zip = engine::testing::ReadFile(engine::testing::BinaryDir() / "fixtures" /
                                                      ("masterdata_" + std::string(suffix) + ".zip"));
    ASSERT_FALSE(zip.empty());
    WriteSave(Key::DataTableZipFile, zip);
  }
};

TEST_F(StartUpTest, AFirstStartStoresTheVersionAndLanguageAndAnswersTheEssentialTexts) {
  struct Case {
    SystemLanguage language;
    const char* suffix;
    const char* cancel;
  };
  // A language that is neither English nor Japanese is treated as English: Other stores the suffix
  // en and answers with the English text.
  for (const Case& c : {Case{SystemLanguage::English, "en", "Cancel"}, Case{SystemLanguage::Japanese, "ja", "キャンセル"},
                        Case{SystemLanguage::Other, "en", "Cancel"}}) {
    SCOPED_TRACE(c.suffix);
    NewDevice();
    LaunchApp({"2.3.0", c.language});
    EXPECT_EQ(StoredText(Key::UserData, "saved_application_version"), "2.3.0");
    EXPECT_EQ(StoredText(Key::UserData, "previous_language_suffix"), c.suffix);
    EXPECT_EQ(StoredNumber(Key::UserData, "master_data_updated_at"), 0);
    EXPECT_FALSE(UserData::Instance().IsValidUser());
    EXPECT_FALSE(MasterData::HasData());
    EXPECT_EQ(LocalizedString::Get("es_cancel"), c.cancel);
    EXPECT_TRUE(LocalizedString::HasKey("api_error_connection"));
    EXPECT_EQ(engine::App::TargetFrameRate(), 60);
    EXPECT_FALSE(engine::App::VSync());
    // Launching clears the notifications already on display, exactly once.
    EXPECT_EQ(notifications().clearDisplayedCount(), 1);
    EXPECT_FALSE(std::filesystem::exists(PathOf(Key::UserAssetBundleData))) << "nothing to reset for a new device";
  }
}

TEST_F(StartUpTest, ARegisteredPlayerAfterAnUpdateRefreshesBothStampsOnce) {
  PowerOn();
  SaveRegisteredPlayer("1.0.0");
  // The saved version is 1.0.0, so this launch counts as an update and sets both stamps to 0.
  LaunchApp({"1.1.0"});
  EXPECT_EQ(StoredText(Key::UserData, "saved_application_version"), "1.1.0");
  EXPECT_EQ(StoredNumber(Key::UserData, "master_data_updated_at"), 0);
  EXPECT_EQ(StoredNumber(Key::UserAssetBundleData, "asset_updated_at"), 0);
  EXPECT_EQ(UserData::Instance().OpenId, "player-1");
  EXPECT_TRUE(UserAssetBundleData::Instance().DownloadedAssetBundles().Contains("item_icons"))
      << "the bundles stay; only the list is fetched again";

  // The title flow fetches both and stores their stamps.
  UserData::Instance().MasterDataUpdatedAt = 1710000000;
  // The new stamps have to reach the files, because the next launch starts from those and not from
  // the objects in memory.
  ASSERT_TRUE(UserData::Instance().Save());
  UserAssetBundleData::Instance().AssetUpdatedAt = 1810000000;
  ASSERT_TRUE(UserAssetBundleData::Instance().Save());

  // By now the stored version is 1.1.0 as well. Had the first launch not stored it, this one would
  // look like another update and bring both stamps back to 0.
  LaunchApp({"1.1.0"});
  EXPECT_EQ(StoredText(Key::UserData, "saved_application_version"), "1.1.0");
  EXPECT_EQ(StoredNumber(Key::UserData, "master_data_updated_at"), 1710000000);
  EXPECT_EQ(StoredNumber(Key::UserAssetBundleData, "asset_updated_at"), 1810000000);
}

TEST_F(StartUpTest, WithoutAnAccountTheVersionIsStoredAndNothingIsReset) {
  PowerOn();
  WriteSave(Key::UserData,
            R"({"open_id":"player-1","password":"","saved_application_version":"1.0.0","master_data_updated_at":1700000000,"previous_language_suffix":"en"})");
  WriteSave(Key::UserAssetBundleData, R"({"asset_updated_at":1800000000})");
  // The version moves from 1.0.0 to 1.1.0 as it does for a registered player, yet both stamps keep
  // the values written above. Storing the version therefore does not depend on the reset.
  LaunchApp({"1.1.0"});
  EXPECT_EQ(StoredText(Key::UserData, "saved_application_version"), "1.1.0");
  EXPECT_EQ(StoredNumber(Key::UserData, "master_data_updated_at"), 1700000000);
  EXPECT_EQ(StoredNumber(Key::UserAssetBundleData, "asset_updated_at"), 1800000000);
}

TEST_F(StartUpTest, OnlyALanguageChangeAcrossJapaneseZeroesTheMasterDataStamp) {
  struct Case {
    const char* savedSuffix;
    SystemLanguage device;
    const char* storedSuffix;
    bool reset;
  };
  // The first three rows cross between Japanese and another language and lose the stamp. From en
  // to Other nothing changes, because Other is stored as en too, and the last two rows keep their
  // language.
  const Case cases[] = {
      {"ja", SystemLanguage::English, "en", true},  {"ja", SystemLanguage::Other, "en", true},
      {"en", SystemLanguage::Japanese, "ja", true}, {"en", SystemLanguage::Other, "en", false},
      {"en", SystemLanguage::English, "en", false}, {"ja", SystemLanguage::Japanese, "ja", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.savedSuffix) + " -> " + c.storedSuffix);
    NewDevice();
    PowerOn();
    SaveRegisteredPlayer("1.0.0", c.savedSuffix);
    // The version equals the saved one, so an update cannot be the cause of a reset here.
    LaunchApp({"1.0.0", c.device});
    EXPECT_EQ(StoredText(Key::UserData, "previous_language_suffix"), c.storedSuffix);
    EXPECT_EQ(StoredNumber(Key::UserData, "master_data_updated_at"), c.reset ? 0 : 1700000000);
    EXPECT_EQ(StoredNumber(Key::UserAssetBundleData, "asset_updated_at"), 1800000000) << "assets do not change language";
  }
}

TEST_F(StartUpTest, AReturningPlayerGetsTheSavedArchivesTablesAndTexts) {
  PowerOn();
  SaveRegisteredPlayer("1.0.0", "ja");
  SaveSampleArchive("ja");
  // Version and language both match the save, so nothing asks for a new archive and the stamp
  // checked at the end keeps its value.
  LaunchApp({"1.0.0", SystemLanguage::Japanese});
  EXPECT_TRUE(MasterData::HasData());
  EXPECT_EQ(LocalizedString::Get("ad_confirm_ok"), "ダウンロード");
  EXPECT_EQ(LocalizedString::Get("es_cancel"), "キャンセル") << "the essential texts stay under the archive's";
  EXPECT_EQ(StoredNumber(Key::UserData, "master_data_updated_at"), 1700000000);
}

}  // namespace
}  // namespace Vantor::testing
