#include "assets/AssetBundleCache.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "assets/AssetBundleEncryptInfo.h"
#include "assets/AssetUtil.h"
#include "assets/BundleTestSupport.h"
#include "assets/UserAssetBundleData.h"
#include "data/CryptoUtil.h"
#include "engine/assets/Png.h"
#include "engine/crypto/Crypto.h"
#include "engine/testing/TestPaths.h"
#include "player/PlayerStateSupport.h"
#include "util/Settings.h"

namespace Vantor {
namespace {

namespace fs = std::filesystem;

// What the independent reader saw of one asset.
struct SeenAsset {
  std::string name;
  std::string kind;
  std::vector<int32_t> size;
  std::vector<std::string> sprites;
  std::string skeleton;
  double seconds = 0;
  VANTOR_JSON(SeenAsset, name, kind, size, sprites, skeleton, seconds)
};
struct Seen {
  std::vector<SeenAsset> assets;
  VANTOR_JSON(Seen, assets)
};

// Opens a bundle file with tests/assets/read_bundle.py, which uses nothing of the program.
std::optional<SeenAsset> ReadIndependently(const testing::SampleBundle& bundle) {
  setenv("BUNDLE_PASSWORD", AssetBundleEncryptInfo::Name().c_str(), 1);
  setenv("BUNDLE_SALT", AssetBundleEncryptInfo::Desc().c_str(), 1);
  const std::string command = "python3 '" + engine::testing::SourceDir().string() + "/tests/assets/read_bundle.py' '" +
                              (testing::kSampleBundleFolder / bundle.file).string() + "' " + bundle.name;
  std::string output;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[4096];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
    pclose(pipe);
  }
  unsetenv("BUNDLE_PASSWORD");
  unsetenv("BUNDLE_SALT");
  auto seen = engine::json::Read<Seen>(output);
  if (!seen || seen->assets.size() != 1) {
    ADD_FAILURE() << bundle.name << ": " << output;
    return std::nullopt;
  }
  return seen->assets.front();
}

class Cache : public testing::PlayerStateFixture {
 protected:
  static AssetBundleCache& cache() { return AssetBundleCache::Instance(); }
  static fs::path FolderOf(const std::string& name) { return fs::path(LocalSaveDataFileName::ExternalAssetPath()) / name; }
};

TEST_F(Cache, AnIndependentReaderAndTheCacheReadThePackedSampleBundlesAlike) {
  for (const char* name : {"item_icons", "chara_card_list_11001", "spine_sd_11001", "voice_chara_11_1"}) {
    testing::InstallSample(name);
  }

  auto atlasSeen = ReadIndependently(testing::Sample("item_icons"));
  ASSERT_TRUE(atlasSeen);
  EXPECT_EQ(atlasSeen->kind, "sprite_atlas");
  EXPECT_EQ(atlasSeen->sprites.size(), 34u) << "every item of the sample game";
  auto atlas = cache().LoadAsset<engine::SpriteAtlas>("item_icons", "item_icons");
  ASSERT_TRUE(atlas);
  EXPECT_EQ(atlas->textureSize(), (engine::Vector2{static_cast<float>(atlasSeen->size.at(0)),
                                                   static_cast<float>(atlasSeen->size.at(1))}));
  EXPECT_EQ(atlas->spriteCount(), 34);
  for (const auto& sprite : atlasSeen->sprites) {
    ASSERT_TRUE(atlas->GetSprite(sprite)) << sprite;
    EXPECT_EQ(atlas->GetSprite(sprite)->size, (engine::Vector2{64, 64}));
  }

  auto spriteSeen = ReadIndependently(testing::Sample("chara_card_list_11001"));
  ASSERT_TRUE(spriteSeen);
  EXPECT_EQ(spriteSeen->size, (std::vector<int32_t>{240, 300}));
  auto sprite = cache().LoadAsset<engine::Sprite>("chara_card_list_11001", "chara_card_list_11001");
  ASSERT_TRUE(sprite);
  EXPECT_EQ(sprite->size, (engine::Vector2{240, 300}));

  auto skeletonSeen = ReadIndependently(testing::Sample("spine_sd_11001"));
  ASSERT_TRUE(skeletonSeen);
  auto skeleton = cache().Get("spine_sd_11001")->LoadFirstAsset<engine::SkeletonData>();
  ASSERT_TRUE(skeleton);
  EXPECT_EQ(skeleton->name(), skeletonSeen->skeleton);
  EXPECT_TRUE(skeleton->FindAnimation("action_l"));

  auto clipSeen = ReadIndependently(testing::Sample("voice_chara_11_1"));
  ASSERT_TRUE(clipSeen);
  auto clip = cache().LoadAsset<engine::AudioClip>("voice_chara_11_1", "voice_chara_11_1");
  ASSERT_TRUE(clip);
  EXPECT_FLOAT_EQ(clip->length(), static_cast<float>(clipSeen->seconds));
  EXPECT_FLOAT_EQ(clip->length(), 1.0f);
}

TEST_F(Cache, KeepsAnOpenedBundleUntilRemovedAndItsAssetsOutliveIt) {
  testing::InstallSample("chara_card_full_11001");
  EXPECT_FALSE(cache().Get("chara_card_full_21001")) << "not downloaded";
  EXPECT_FALSE(cache().IsLoaded("chara_card_full_21001"));

  auto bundle = cache().Get("chara_card_full_11001");
  ASSERT_TRUE(bundle);
  EXPECT_EQ(cache().Get("chara_card_full_11001"), bundle);
  auto sprite = bundle->LoadAsset<engine::Sprite>("chara_card_full_11001");
  ASSERT_TRUE(sprite);

  cache().Remove("chara_card_full_11001");
  EXPECT_FALSE(cache().IsLoaded("chara_card_full_11001"));
  EXPECT_TRUE(bundle->IsUnloaded());
  EXPECT_EQ(sprite->size, (engine::Vector2{600, 900})) << "a loaded sprite stays usable";
  auto again = cache().Get("chara_card_full_11001");
  ASSERT_TRUE(again);
  EXPECT_NE(again, bundle) << "opened afresh";
}

TEST_F(Cache, RemovingTheLoadedBundlesKeepsThePersistentAtlases) {
  for (const char* name : {"item_icons", "card_icons", "exploration_details", "battle_enemy_face_chara",
                           "trophy_general_icons", "chara_card_list_11001"}) {
    testing::InstallSample(name);
    ASSERT_TRUE(cache().Get(name)) << name;
  }
  cache().RemoveLoadedAssetBundles();
  for (const char* kept : {"item_icons", "card_icons", "exploration_details"}) EXPECT_TRUE(cache().IsLoaded(kept)) << kept;
  for (const char* gone : {"battle_enemy_face_chara", "trophy_general_icons", "chara_card_list_11001"}) {
    EXPECT_FALSE(cache().IsLoaded(gone)) << gone;
    EXPECT_TRUE(UserAssetBundleData::Instance().IsDownloaded(gone)) << "only unloaded: " << gone;
  }
}

TEST_F(Cache, ABundleThatCannotBeOpenedIsDeletedWithItsRecordSoThatItIsFetchedAgain) {
  const std::string sample =
      engine::testing::ReadFile(testing::kSampleBundleFolder / testing::Sample("chara_card_list_11001").file);
  auto encrypted = [](std::string_view plain) {
    auto bytes = CryptoUtil::Encrypt(engine::crypto::AsBytes(plain), AssetBundleEncryptInfo::Name(),
                                     AssetBundleEncryptInfo::Desc(), AssetBundleEncryptInfo::IterationCount);
    return testing::AsText(*bytes);
  };
  auto outerHolding = [](const std::string& name, const std::string& content) {
    engine::AssetBundleWriter outer(name);
    EXPECT_TRUE(outer.AddBytes(EncryptedAssetBundle::ContentAssetName(name), engine::crypto::AsBytes(content)));
    return testing::AsText(*outer.Finish());
  };
  std::string otherKeys;
  {
    Settings other = Settings::Current();
    other.bundleSaltTable = other.savePassword.table;
    ScopedSettings scoped(other);
    otherKeys = testing::PackedBundle("b", [](engine::AssetBundleWriter& w) { (void)w.AddText("t", "x"); });
  }
  struct Case {
    const char* what;
    std::optional<std::string> file;  // none: the recorded file is missing
  };
  const std::vector<Case> cases{
      {"a missing file", std::nullopt},
      {"no bundle at all", std::string("<html>502 Bad Gateway</html>")},
      {"a cut-off download", sample.substr(0, sample.size() / 2)},
      {"content packed under other keys", otherKeys},
      {"content that decrypts to no bundle", outerHolding("b", encrypted("not a zip archive"))},
      {"content that is no ciphertext", outerHolding("b", "seventeen bytes..")},
  };
  for (const Case& c : cases) {
    UserAssetBundleData::Instance().AddDownloadedAssetBundle("b", "h1");
    fs::create_directories(FolderOf("b"));
    if (c.file) testing::WriteWholeFile(FolderOf("b") / "h1", *c.file);

    EXPECT_FALSE(cache().Get("b")) << c.what;
    EXPECT_FALSE(cache().IsLoaded("b")) << c.what;
    EXPECT_FALSE(UserAssetBundleData::Instance().IsDownloaded("b")) << c.what;
    EXPECT_TRUE(fs::is_empty(FolderOf("b"))) << c.what;
    EXPECT_EQ(ReadSave(Key::UserAssetBundleData), R"({"downloaded_asset_bundles":{},"asset_updated_at":0})") << c.what;
    Network::ApiResponseSchema::Definition::Asset list;
    list.values = {{std::string("b-h1-1"), 10, 0}};
    EXPECT_EQ(AssetUtil::CalcRequiredDownloadList(&list).size(), 1u) << "fetched again: " << c.what;
  }
}

TEST_F(Cache, ABundleWithoutContentStaysRecordedAndIsTriedAgainOnEveryGet) {
  auto outer = [](const std::string& content, bool named) {
    engine::AssetBundleWriter writer("b");
    const std::string name = named ? EncryptedAssetBundle::ContentAssetName("b") : "something_else";
    EXPECT_TRUE(writer.AddBytes(name, engine::crypto::AsBytes(content)));
    return testing::AsText(*writer.Finish());
  };
  for (const std::string& empty : {outer("", true), outer("x", false)}) {
    testing::InstallBundleFile("b", "h1", empty);
    EXPECT_FALSE(cache().Get("b"));
    EXPECT_FALSE(cache().Get("b"));
    EXPECT_TRUE(UserAssetBundleData::Instance().IsDownloaded("b"));
    EXPECT_TRUE(fs::exists(FolderOf("b") / "h1"));

    // Nothing was kept: the next Get opens the file as it is then.
    testing::WriteWholeFile(FolderOf("b") / "h1", testing::PackedBundle("b", [](engine::AssetBundleWriter& w) {
                              (void)w.AddSprite("b", engine::WriteSolidPng(5, 6, 0, 0, 0));
                            }));
    ASSERT_TRUE(cache().Get("b"));
    EXPECT_EQ(cache().LoadAsset<engine::Sprite>("b", "b")->size, (engine::Vector2{5, 6}));
    cache().Remove("b");
    UserAssetBundleData::Instance().DeleteDownloadedAssetBundle("b");
  }
}

}  // namespace
}  // namespace Vantor
