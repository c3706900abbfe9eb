/*
 * Runs the bundle loaders for sprites, atlases, skeletons and voices against sample bundles placed
 * on disk as if downloaded. A test installs the bundles it needs, asks a loader for an asset, and
 * checks the name, size or identity of what comes back. Bundles left uninstalled show the missing
 * case, which gives an empty result and no failure. The loaded-bundle cache, the download record
 * and the settings are shared, so installing, loading and clearing must happen in the order
 * written.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "assets/AssetBundleCache.h"
#include "assets/AssetBundleDownloader.h"
#include "assets/AssetBundleSpineLoader.h"
#include "assets/AssetBundleSpriteAtlasManager.h"
#include "assets/AssetBundleSpriteLoader.h"
#include "assets/BundleTestSupport.h"
#include "assets/PersistentCacheManager.h"
#include "audio/AudioManager.h"
#include "audio/BuiltinAudio.h"
#include "engine/assets/Png.h"
#include "engine/render/Bitmap.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/testing/HttpTestServer.h"
#include "engine/ui/RectTransform.h"
#include "player/PlayerStateSupport.h"
#include "util/Settings.h"

namespace Vantor {
namespace {

// Common ground for the loader tests: player state from the base fixture, the sample master data
// that turns ids into bundle names, and an empty scene for the objects made here.
class Loaders : public testing::PlayerStateFixture {
 protected:
  void SetUp() override {
    // The base set-up goes first, since the steps after it work on the state it prepares.
    PlayerStateFixture::SetUp();
    testing::LoadSampleMasterData();
    LoadEmptyScene();
  }
  // Returns a reference to the new component; it belongs to its game object, so a test must not
  // delete it.
  template <class T>
  static T& Make(const char* name) {
    return engine::GameObject::Create(name).AddComponent<T>();
  }
};

// One row of the language table: the system language, whether the "_en" bundles are installed too,
// and the suffix expected on the sprite that is loaded.
struct EnglishRule {
  engine::SystemLanguage language;
  bool englishBundleDownloaded;
  const char* expected;
};

class EnglishVariant : public Loaders, public ::testing::WithParamInterface<EnglishRule> {
 protected:
  // The language is part of the app configuration, so it is taken from the parameter here and not
  // set in the test body.
  void Configure(engine::AppConfig& config) override { config.systemLanguage = GetParam().language; }
};

// The plain bundles are installed in every case, so a result without a suffix is a real choice and
// not the only bundle found. Both loaders get id 1, which the sample master data ties to these two
// banner names.
TEST_P(EnglishVariant, ChoosesTheBundleByLanguageAndWhatIsDownloaded) {
  testing::InstallSample("gacha_banner_standard");
  testing::InstallSample("home_banner_lantern_festival");
  if (GetParam().englishBundleDownloaded) {
    testing::InstallSample("gacha_banner_standard_en");
    testing::InstallSample("home_banner_lantern_festival_en");
  }
  auto gacha = AssetBundleSpriteLoader::LoadGachaBannerSprite(1);
  ASSERT_TRUE(gacha);
  EXPECT_EQ(gacha->name, "gacha_banner_standard" + std::string(GetParam().expected));
  auto home = AssetBundleSpriteLoader::LoadHomeBannerSprite(1);
  ASSERT_TRUE(home);
  EXPECT_EQ(home->name, "home_banner_lantern_festival" + std::string(GetParam().expected));
}

// English needs both a language that is not Japanese and a downloaded "_en" bundle. Other with the
// bundle present gives "_en", while English without it falls back to the plain banner.
INSTANTIATE_TEST_SUITE_P(Cases, EnglishVariant,
                         ::testing::Values(EnglishRule{engine::SystemLanguage::English, true, "_en"},
                                           EnglishRule{engine::SystemLanguage::Japanese, true, ""},
                                           EnglishRule{engine::SystemLanguage::English, false, ""},
                                           EnglishRule{engine::SystemLanguage::Other, true, "_en"}));

// The Replace methods set both the sprite and the size of the image's rect; the Load methods only
// return a sprite, or an empty one when the bundle or the master data entry is missing.
TEST_F(Loaders, NamedSpritesComeFromTheirBundlesAtTheirOwnSize) {
  for (const char* name : {"chara_card_list_11001", "chara_card_full_11001", "battle_bg_back_2",
                           "battle_bg_front_2", "battle_bg_back_ex_2", "info_banner_harvest_market",
                           "exchange_battle_event_banner_harvest_market_battle", "ranking_event_banner_tower_trial"}) {
    testing::InstallSample(name);
  }
  auto& image = Make<engine::Image>("Picture");
  AssetBundleSpriteLoader::ReplaceCardListSprite(image, 11001);
  ASSERT_TRUE(image.sprite);
  EXPECT_EQ(image.transform().sizeDelta, (engine::Vector2{240, 300}));
  // The same image is used again, so the size must follow the new sprite: 240 by 300 becomes 600
  // by 900.
  AssetBundleSpriteLoader::ReplaceCardFullSprite(image, 11001);
  EXPECT_EQ(image.transform().sizeDelta, (engine::Vector2{600, 900}));
  // The image still holds the sprite of 11001 here. A missing bundle has to clear it, or the wrong
  // card would stay on screen.
  AssetBundleSpriteLoader::ReplaceCardFullSprite(image, 21001);
  EXPECT_FALSE(image.sprite) << "a bundle never downloaded shows nothing";

  EXPECT_EQ(AssetBundleSpriteLoader::LoadCardListSprite(11001)->name, "chara_card_list_11001");
  EXPECT_EQ(AssetBundleSpriteLoader::LoadBattleScenerySprite(2)->size, (engine::Vector2{1280, 720}));
  EXPECT_EQ(AssetBundleSpriteLoader::LoadBattleFieldBackgroundSprite(2)->size, (engine::Vector2{1280, 360}));
  EXPECT_TRUE(AssetBundleSpriteLoader::LoadBattleSceneryExtraSprite(2));
  // Only the extra scenery of id 2 was installed, so id 1 has none.
  EXPECT_FALSE(AssetBundleSpriteLoader::LoadBattleSceneryExtraSprite(1));
  EXPECT_TRUE(AssetBundleSpriteLoader::LoadInfoBannerSprite("harvest_market"));
  EXPECT_TRUE(AssetBundleSpriteLoader::LoadExchangeBattleEventBannerSprite("harvest_market_battle"));
  EXPECT_TRUE(AssetBundleSpriteLoader::LoadRankingEventBannerSprite("tower_trial"));
  EXPECT_FALSE(AssetBundleSpriteLoader::LoadShopItemBannerSprite("none"));
  EXPECT_FALSE(AssetBundleSpriteLoader::LoadGachaBannerSprite(424242)) << "a gacha the master data lacks";
  // A name that climbs out of the bundle folder gives no sprite.
  EXPECT_FALSE(AssetBundleSpriteLoader::LoadSprite("../EESBNA"));
}

// The sample art shows which picture stands where: each placeholder is filled with a colour of
// its own and has its name written across its middle.
TEST_F(Loaders, EachSamplePictureCarriesItsOwnName) {
  // One entry per card in each list: the letter mask of the picture and its background colour,
  // compared after the loop.
  std::vector<std::vector<uint8_t>> inks;
  std::vector<std::array<uint8_t, 3>> fills;
  for (int32_t card : {11001, 21001}) {
    const std::string name = "chara_card_list_" + std::to_string(card);
    SCOPED_TRACE(name);
    testing::InstallSample(name);
    auto sprite = AssetBundleSpriteLoader::LoadCardListSprite(card);
    ASSERT_TRUE(sprite && sprite->picture);
    auto pixels = engine::DecodePng(sprite->picture->encoded());
    ASSERT_TRUE(pixels) << pixels.error();
    // This pixel stands for the background, so it must lie inside any border and clear of the
    // writing in the middle.
    const uint8_t* inside = pixels->At(20, 20);
    const std::array<uint8_t, 3> fill{inside[0], inside[1], inside[2]};
    fills.push_back(fill);
    // The letters: pixels away from the fill, all in the middle band.
    std::vector<uint8_t> ink;
    int outsideBand = 0;
    for (int y = 0; y < pixels->height; ++y) {
      for (int x = 10; x < pixels->width - 10; ++x) {
        const uint8_t* p = pixels->At(x, y);
        // The three channel differences are added up, so a fill of 200, 100, 50 against white
        // gives 55 + 155 + 205 = 415, well over 90. Slight shading stays below the limit, and a
        // margin of 10 pixels on each side is left out so that a border does not count as writing.
        const bool letter = std::abs(p[0] - fill[0]) + std::abs(p[1] - fill[1]) + std::abs(p[2] - fill[2]) > 90 &&
                            y > 10 && y < pixels->height - 10;
        // Every pixel looked at adds an entry, letter or not, so two masks can be compared
        // position by position.
        ink.push_back(letter);
        // The middle third is allowed. In a picture 300 high, a letter pixel above row 100 or
        // below row 200 is counted as outside.
        if (letter && (y < pixels->height / 3 || y > pixels->height * 2 / 3)) ++outsideBand;
      }
    }
    // The minimum keeps a blank picture from passing, as it would have nothing outside the band
    // either.
    EXPECT_GT(std::count(ink.begin(), ink.end(), 1), 200) << "the name is written on it";
    EXPECT_EQ(outsideBand, 0);
    inks.push_back(std::move(ink));
  }
  ASSERT_EQ(inks.size(), 2u);
  EXPECT_NE(inks[0], inks[1]) << "two names, two writings";
  EXPECT_NE(fills[0], fills[1]) << "and two colours";
}

// Compares two lifetimes. Sprites from the persistent manager must be the very same objects after
// the bundle cache is emptied, while those from the atlas manager must be new ones.
TEST_F(Loaders, AfterASceneChangeOnlyThePersistentAtlasesAreKept) {
  for (const char* name : {"item_icons", "card_icons", "exploration_details", "battle_enemy_face_chara",
                           "trophy_general_icons"}) {
    testing::InstallSample(name);
  }
  PersistentCacheManager& persistent = CreatePersistentCacheManager();
  // Creating the manager also makes it the shared instance.
  ASSERT_EQ(PersistentCacheManager::Instance(), &persistent);
  auto item = persistent.GetItemIcon(21);
  auto card = persistent.GetCardIcon(11001);
  auto place = persistent.GetExplorationDetail(3);
  auto face = AssetBundleSpriteAtlasManager::GetBattleEnemyFaceCharaIconSprite(9101);
  auto trophy = AssetBundleSpriteAtlasManager::GetTrophyGeneralIconSprite(4);
  for (const auto& sprite : {item, card, place, face, trophy}) ASSERT_TRUE(sprite);
  EXPECT_EQ(item->name, "item_icon_21");
  EXPECT_EQ(place->size, (engine::Vector2{160, 160}));
  // Asking twice before the cache is emptied gives the same object, which gives the inequality
  // checks further down their meaning.
  EXPECT_EQ(AssetBundleSpriteAtlasManager::GetTrophyGeneralIconSprite(4), trophy) << "kept until the scene changes";
  EXPECT_FALSE(AssetBundleSpriteAtlasManager::GetTrophyGeneralIconSprite(99));
  EXPECT_FALSE(persistent.GetItemIcon(99));

  AssetBundleCache::Instance().RemoveLoadedAssetBundles();  // what every scene change does
  EXPECT_EQ(persistent.GetItemIcon(21), item);
  EXPECT_EQ(persistent.GetCardIcon(11001), card);
  EXPECT_EQ(persistent.GetExplorationDetail(3), place);
  auto faceAgain = AssetBundleSpriteAtlasManager::GetBattleEnemyFaceCharaIconSprite(9101);
  auto trophyAgain = AssetBundleSpriteAtlasManager::GetTrophyGeneralIconSprite(4);
  // Checked first, because an empty result would also differ from the old sprite and pass the
  // checks below.
  ASSERT_TRUE(faceAgain && trophyAgain);
  EXPECT_NE(faceAgain, face) << "loaded again from its bundle";
  EXPECT_NE(trophyAgain, trophy) << "loaded again from its bundle";
}

// The first request fails because nothing is installed. That failure must not be remembered, or
// the icons would stay missing after a later download. Ticket icons need no bundle at all.
TEST_F(Loaders, AMissingPersistentAtlasIsLookedForAgainAndTicketIconsShipWithTheObject) {
  PersistentCacheManager& persistent = CreatePersistentCacheManager();
  EXPECT_FALSE(persistent.GetItemIcon(21));
  testing::InstallSample("item_icons");
  EXPECT_TRUE(persistent.GetItemIcon(21));

  // The gacha id is looked up in the master data to find its ticket; an id it lacks gives no icon.
  EXPECT_EQ(persistent.GetGachaTicketIconByGachaId(1)->name, "common_icon_gacha_ticket_standard");
  EXPECT_EQ(persistent.GetGachaTicketIconByGachaId(2)->name, "common_icon_gacha_ticket_starlight");
  EXPECT_FALSE(persistent.GetGachaTicketIconByGachaId(424242));
  EXPECT_FALSE(persistent.GetGachaTicketIcon("unknown"));
}

// Replaces a bundle on disk while its atlas is in use. The persistent manager goes on serving the
// old sprite until Clear, and only then reads the version now recorded.
TEST_F(Loaders, APersistentAtlasReplacedByARunIsServedFromTheOldCopyUntilClear) {
  // Declared before the settings and the downloader, so it is destroyed after both and outlives
  // any use of its address.
  engine::testing::HttpTestServer server;
  Settings settings = Settings::Current();
  // The closing slash is needed because the rest of the address is simply appended to this base.
  settings.production.asset = server.BaseUrl() + "/";
  ScopedSettings scoped(settings);
  testing::InstallSample("item_icons");
  PersistentCacheManager& persistent = CreatePersistentCacheManager();
  auto before = persistent.GetItemIcon(21);
  ASSERT_TRUE(before);
  ASSERT_EQ(before->size, (engine::Vector2{64, 64}));

  // The new atlas gives the same sprite name a size of 32 by 32 instead of 64 by 64, so the size
  // tells which version was served.
  const std::string replacement = testing::PackedBundle("item_icons", [](engine::AssetBundleWriter& w) {
    (void)w.AddSpriteAtlas("item_icons", engine::WriteSolidPng(32, 32, 0, 0, 0), {{"item_icon_21", 0, 0, 32, 32}});
  });
  // The key "item_icons-v2-1" is requested as "item_icons-v2": the part after the second dash does
  // not go into the address.
  server.Route("GET", "/assets/android/item_icons-v2",
               engine::testing::ScriptedResponse::Text(200, replacement, "application/octet-stream"));
  AssetBundleDownloader downloader;
  bool completed = false;
  downloader.DownloadRequiredAssetBundle({DownloadAssetBundleInfo("item_icons-v2-1", 1)}, 0,
                                         [&] { completed = true; }, {}, {});
  // The download goes over a real connection, so the test steps until the callback has run.
  ASSERT_TRUE(StepUntilReal([&] { return completed; }));
  // The record already names v2 here, so the old sprite seen next comes from memory and not from a
  // stale record.
  ASSERT_EQ(UserAssetBundleData::Instance().DownloadedAssetBundles().at("item_icons"), "v2");

  EXPECT_EQ(persistent.GetItemIcon(21), before) << "the copy loaded before the run";
  persistent.Clear();
  auto after = persistent.GetItemIcon(21);
  ASSERT_TRUE(after);
  EXPECT_EQ(after->size, (engine::Vector2{32, 32})) << "the version the run fetched";
  // The new atlas is kept in turn: a second request gives the same object.
  EXPECT_EQ(persistent.GetItemIcon(21), after);
}

// A battle skeleton has only its bundle as a source. A story character tries its bundle first,
// then a built-in skeleton, and ends up with no data when neither exists.
TEST_F(Loaders, SkeletonsComeFromBundlesAndStoryCharactersFallBackToTheBuiltInOnes) {
  testing::InstallSample("spine_sd_11001");
  testing::InstallSample("spine_sc_11");
  auto& graphic = Make<engine::SkeletonGraphic>("Unit");

  AssetBundleSpineLoader::LoadSdFromAssetBundle(graphic, 11001);
  ASSERT_TRUE(graphic.IsValid());
  EXPECT_EQ(graphic.skeletonDataAsset->name(), "spine_sd_11001");
  // The graphic still holds the data of 11001, which a failed load must remove.
  AssetBundleSpineLoader::LoadSdFromAssetBundle(graphic, 21001);
  EXPECT_FALSE(graphic.skeletonDataAsset) << "a missing bundle gives no data";
  EXPECT_FALSE(graphic.IsValid());

  AssetBundleSpineLoader::LoadScenarioCharacterFromAssetBundle(graphic, 11);
  ASSERT_TRUE(graphic.skeletonDataAsset);
  // Compared by object, since the name would not tell the sources apart: a built-in skeleton is
  // named in the same "spine_sc_" form.
  EXPECT_EQ(graphic.skeletonDataAsset, AssetBundleSpineLoader::GetSkeletonDataAsset("spine_sc_11")) << "the bundle's";
  AssetBundleSpineLoader::LoadScenarioCharacterFromAssetBundle(graphic, 21);
  ASSERT_TRUE(graphic.IsValid()) << "the built-in skeleton of an id without a bundle";
  EXPECT_EQ(graphic.skeletonDataAsset->name(), "spine_sc_21");
  EXPECT_TRUE(graphic.skeletonDataAsset->FindAnimation("talk"));
  // The built-in skeleton of 21 is still set from the call before, so this also shows that it is
  // dropped.
  AssetBundleSpineLoader::LoadScenarioCharacterFromAssetBundle(graphic, 99);
  EXPECT_FALSE(graphic.skeletonDataAsset) << "neither a bundle nor a built-in one";
}

// Playing a voice adds one shot to the voice source and returns true. A failed request returns
// false and must leave the list of shots alone.
TEST_F(Loaders, AVoicePlaysFromItsPackedBundle) {
  testing::InstallSample("voice_chara_11_1");
  AudioManager& manager = CreateAudioManager();
  Step();
  EXPECT_TRUE(manager.PlayVoiceFromAssetBundle("voice_chara_11_1"));
  ASSERT_EQ(manager.VoiceSource().oneShots().size(), 1u);
  const auto& clip = manager.VoiceSource().oneShots()[0].clip;
  EXPECT_EQ(clip->name(), "voice_chara_11_1");
  // The clip played is the cache's own object, not a second copy; bundle and asset share one name.
  EXPECT_EQ(clip, AssetBundleCache::Instance().LoadAsset<engine::AudioClip>("voice_chara_11_1", "voice_chara_11_1"));
  EXPECT_FALSE(manager.PlayVoiceFromAssetBundle("voice_chara_1_2_8")) << "not downloaded";
  EXPECT_FALSE(manager.PlayVoiceFromAssetBundle(""));
  // Still one shot after the two refused requests.
  EXPECT_EQ(manager.VoiceSource().oneShots().size(), 1u);
}

}  // namespace
}  // namespace Vantor
