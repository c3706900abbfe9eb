/*
 * Covers the path from the server's asset list to the bundle files on disk: splitting keys into
 * name and hash, refusing names unfit for a path, and keeping the record of downloaded versions.
 * The required list is the difference between the server's list and that record. Tests with the
 * fixture share the one UserAssetBundleData instance and work in the fixture's storage folder,
 * checking memory, the save file and the files themselves.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "assets/AssetUtil.h"
#include "assets/BundleTestSupport.h"
#include "assets/DownloadAssetBundleInfo.h"
#include "assets/UserAssetBundleData.h"
#include "network/UrlManager.h"
#include "player/PlayerStateSupport.h"

namespace Vantor {
namespace {

namespace fs = std::filesystem;
using Network::ApiResponseSchema::Definition::Asset;
using Network::ApiResponseSchema::Definition::AssetMetadata;

// Builds server lists from bare keys and reduces results to keys, so the tests can compare both
// contents and order.
class AssetRecord : public testing::PlayerStateFixture {
 protected:
  static std::string Folder() { return LocalSaveDataFileName::ExternalAssetPath(); }
  // Gives each key a size of 100. The keys are taken by value because they are moved into the
  // entries.
  static Asset List(std::vector<std::string> keys) {
    Asset asset;
    // The list of values is optional and starts out null; without this the loop below would have
    // nothing to append to.
    asset.values.emplace();
    for (auto& key : keys) asset.values->push_back(AssetMetadata{std::move(key), 100, 0});
    asset.updated_at = 1;
    return asset;
  }
  static std::vector<DownloadAssetBundleInfo> Required(const Asset& asset) {
    return AssetUtil::CalcRequiredDownloadList(&asset);
  }
  static std::vector<std::string> Keys(const std::vector<DownloadAssetBundleInfo>& list) {
    std::vector<std::string> keys;
    for (const auto& info : list) keys.push_back(info.FileName);
    return keys;
  }
};

// The text before the first dash is the name, the text between the first two is the hash, and the
// rest is ignored: "chara_11-5d41-1-x" gives "chara_11" and "5d41". With one dash the hash is
// empty, even if text follows it. With no dash the name is empty too.
TEST(DownloadAssetBundleInfo, SplitsTheServerKeyAtItsFirstTwoDashes) {
  struct Case {
    const char* key;
    const char* name;
    const char* hash;
  };
  for (const Case& c : std::vector<Case>{{"chara_11-5d41-1", "chara_11", "5d41"},
                                         {"chara_11-5d41-1-x", "chara_11", "5d41"},
                                         {"chara_11-5d41", "chara_11", ""},
                                         {"chara_11-", "chara_11", ""},
                                         {"chara_11--1", "chara_11", ""},
                                         {"chara_11", "", ""},
                                         {"-5d41-1", "", "5d41"},
                                         {"", "", ""}}) {
    DownloadAssetBundleInfo info(c.key, 7);
    // The full key is kept unchanged, whatever the split gives.
    EXPECT_EQ(info.FileName, c.key);
    EXPECT_EQ(info.AssetBundleName, c.name) << c.key;
    EXPECT_EQ(info.AssetHash, c.hash) << c.key;
  }
  EXPECT_EQ(DownloadAssetBundleInfo(AssetMetadata{std::nullopt, 5, 0}).AssetBundleName, "") << "a null key";
  // The address is rebuilt from name, dash and hash, without the third part of the key.
  EXPECT_EQ(DownloadAssetBundleInfo("chara_11-5d41-1", 7).AssetBundleUri(), UrlManager::Asset() + "chara_11-5d41");
  EXPECT_EQ(DownloadAssetBundleInfo("chara_11-5d41", 7).AssetBundleUri(), UrlManager::Asset() + "chara_11-")
      << "one dash: fetched from the name and the dash";
}

// Names and hashes become path parts and addresses, so both go through the same check. The one
// difference is the empty text, which is allowed as a hash but not as a name.
TEST(AssetUtil, RefusesNamesAndHashesThatAreNoPlainFileName) {
  for (const char* good : {"chara_card_list_11001", "a.b", "A-Z_09", ".hidden", "x."}) {
    EXPECT_TRUE(AssetUtil::IsValidAssetBundleName(good)) << good;
    EXPECT_TRUE(AssetUtil::IsValidAssetHash(good)) << good;
  }
  // Single dots inside a name are fine, as in "a.b", but two in a row are refused even in "a..b".
  // Separators, spaces, line breaks, colons, percent signs and bytes outside ASCII are refused as
  // well.
  for (const char* bad : {"..", ".", "a/b", "a\\b", "/abs", "a..b", "a b", "a\nb", "caf\xc3\xa9", "a:b", "a%2fb"}) {
    EXPECT_FALSE(AssetUtil::IsValidAssetBundleName(bad)) << bad;
    EXPECT_FALSE(AssetUtil::IsValidAssetHash(bad)) << bad;
    // Puts the bad text in the hash position: "ok-..-1" splits into "ok" and "..", and no address
    // is given.
    EXPECT_FALSE(DownloadAssetBundleInfo(std::string("ok-") + bad + "-1", 1).AssetBundleUri()) << bad;
  }
  EXPECT_FALSE(AssetUtil::IsValidAssetBundleName(""));
  EXPECT_TRUE(AssetUtil::IsValidAssetHash("")) << "a key with one dash has an empty hash";
}

// Asking for a file path only works out the path; the save path call also makes the bundle's
// folder. Both give nothing for a refused name or hash.
TEST_F(AssetRecord, PathsLieInTheBundleFolderByNameAndHash) {
  EXPECT_EQ(UserAssetBundleData::GetAssetBundleFilePath("card", "h1"), (fs::path(Folder()) / "card" / "h1").string());
  EXPECT_FALSE(UserAssetBundleData::GetAssetBundleFilePath("..", "h1"));
  EXPECT_FALSE(UserAssetBundleData::GetAssetBundleFilePath("card", ".."));
  EXPECT_FALSE(UserAssetBundleData::GetOrCreateSavePath("a/b", "h1"));
  EXPECT_FALSE(fs::exists(Folder())) << "nothing is made for a refused name";

  auto made = UserAssetBundleData::GetOrCreateSavePath("card", "h1");
  ASSERT_TRUE(made);
  EXPECT_TRUE(fs::is_directory(fs::path(Folder()) / "card"));

  UserAssetBundleData& record = UserAssetBundleData::Instance();
  EXPECT_FALSE(record.GetAssetBundlePath("card"));
  EXPECT_TRUE(record.AddDownloadedAssetBundle("card", "h1"));
  // Adding never overwrites: the call returns false and the record stays at h1, so a new version
  // can be recorded only once the old entry is gone.
  EXPECT_FALSE(record.AddDownloadedAssetBundle("card", "h2")) << "a recorded name is not added again";
  EXPECT_EQ(record.DownloadedAssetBundles().at("card"), "h1");
  EXPECT_TRUE(record.IsDownloaded("card"));
  EXPECT_EQ(record.GetAssetBundlePath("card"), *made);
  // A record that names what no path may be (a tampered file) gives no path.
  EXPECT_TRUE(record.AddDownloadedAssetBundle("..", "h1"));
  EXPECT_FALSE(record.GetAssetBundlePath(".."));
}

// Sets up a recorded bundle with a stray file and a subfolder beside it, plus neighbours at
// several levels, to show how far a deletion reaches.
TEST_F(AssetRecord, DeletingABundleSavesAndTouchesNothingOutsideItsFolder) {
  UserAssetBundleData& record = UserAssetBundleData::Instance();
  testing::InstallBundleFile("card", "h1", "old");
  testing::WriteWholeFile(fs::path(Folder()) / "card" / "stray", "x");
  fs::create_directories(fs::path(Folder()) / "card" / "sub");
  testing::InstallBundleFile("other", "h2", "keep");
  testing::WriteWholeFile(fs::path(persistentPath()) / "outside", "keep");
  testing::WriteWholeFile(fs::path(Folder()) / "top", "keep");
  record.AssetUpdatedAt = 9;

  // Removes the record entry and the files in the bundle's folder, whatever their names, then
  // writes the save file. The update time of 9 is kept.
  record.DeleteDownloadedAssetBundle("card");
  EXPECT_FALSE(record.IsDownloaded("card"));
  EXPECT_EQ(ReadSave(Key::UserAssetBundleData), R"({"downloaded_asset_bundles":{"other":"h2"},"asset_updated_at":9})")
      << "saved at once";
  EXPECT_TRUE(fs::is_directory(fs::path(Folder()) / "card")) << "the folder stays";
  EXPECT_FALSE(fs::exists(fs::path(Folder()) / "card" / "h1"));
  EXPECT_FALSE(fs::exists(fs::path(Folder()) / "card" / "stray"));

  // Joined to the bundle folder, an empty name, "." and "card/.." would all mean that folder
  // itself, so the file "top" would be lost if they were let through.
  for (const char* refused : {"..", ".", "", "card/..", "../EESBNA"}) record.DeleteDownloadedAssetBundle(refused);
  EXPECT_EQ(engine::testing::ReadFile(fs::path(persistentPath()) / "outside"), "keep");
  EXPECT_EQ(engine::testing::ReadFile(fs::path(Folder()) / "top"), "keep");
  EXPECT_EQ(engine::testing::ReadFile(fs::path(Folder()) / "other" / "h2"), "keep");
  EXPECT_TRUE(fs::exists(PathOf(Key::UserAssetBundleData)));
}

// Unlike deleting one bundle, clearing sets the update time back to 0 and removes the bundle
// folder itself. Files beside that folder stay.
TEST_F(AssetRecord, ClearingForgetsEverythingAndRemovesTheBundleFolder) {
  UserAssetBundleData& record = UserAssetBundleData::Instance();
  testing::InstallBundleFile("card", "h1", "x");
  record.AssetUpdatedAt = 9;
  testing::WriteWholeFile(fs::path(persistentPath()) / "outside", "keep");

  record.ClearAllDownloadedAssetBundle();
  EXPECT_EQ(ReadSave(Key::UserAssetBundleData), R"({"downloaded_asset_bundles":{},"asset_updated_at":0})");
  EXPECT_FALSE(fs::exists(Folder()));
  EXPECT_TRUE(fs::exists(fs::path(persistentPath()) / "outside"));
}

// A bundle is required when its name is not recorded or its recorded hash differs from the listed
// one. Only the record is consulted, not the disk.
TEST_F(AssetRecord, TheRequiredListHoldsWhatIsNotRecordedInThatVersion) {
  UserAssetBundleData& record = UserAssetBundleData::Instance();
  record.AddDownloadedAssetBundle("same", "h1");        // recorded, no file on disk: not fetched
  record.AddDownloadedAssetBundle("changed", "old");
  record.AddDownloadedAssetBundle("one_dash", "h1");    // now listed with an empty hash

  // A null asset and an asset without values both mean that nothing is required.
  EXPECT_TRUE(AssetUtil::CalcRequiredDownloadList(nullptr).empty());
  EXPECT_TRUE(Required(Asset{}).empty()) << "a null list of values";
  // "new" is unknown, "changed" goes from old to new, and "one_dash" goes from h1 to an empty
  // hash, so these three are returned in list order. "same" matches its record and is left out.
  auto required = Required(List({"new-h9-1", "same-h1-1", "changed-new-1", "one_dash-h1"}));
  EXPECT_EQ(Keys(required), (std::vector<std::string>{"new-h9-1", "changed-new-1", "one_dash-h1"}));
  EXPECT_EQ(required.back().AssetHash, "");
  EXPECT_EQ(required.back().AssetBundleUri(), UrlManager::Asset() + "one_dash-");
  EXPECT_EQ(required.front().Size, 100);
}

// When a name is repeated, only its last entry counts, for the hash and for the position. Here a
// moves behind c with h3, and b ends at h2, which is already recorded, so it drops out. Going by
// b's first entry would fetch h1 in place of the current version.
TEST_F(AssetRecord, ANameListedTwiceCountsOnceAtItsLastEntry) {
  UserAssetBundleData::Instance().AddDownloadedAssetBundle("b", "h2");
  auto required = Required(List({"a-h1-1", "b-h1-1", "c-h1-1", "a-h3-1", "b-h2-1"}));
  EXPECT_EQ(Keys(required), (std::vector<std::string>{"c-h1-1", "a-h3-1"}))
      << "b's last entry is the recorded version; a keeps its last entry's hash and place";
}

}  // namespace
}  // namespace Vantor
