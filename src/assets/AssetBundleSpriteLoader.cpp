/*
 * Builds a bundle name from a fixed prefix and an id or name, then loads the sprite of that same
 * name from the bundle. Every loader ends in LoadSprite, which picks the language variant, so
 * callers pass the plain name. Gacha and home banners first go through their setting record to
 * find the picture's name.
 */
#include "assets/AssetBundleSpriteLoader.h"

#include "assets/AssetBundleCache.h"
#include "assets/UserAssetBundleData.h"
#include "data/RequireRecord.h"
#include "text/Language.h"

namespace Vantor {
namespace {

std::string WithId(std::string_view prefix, int32_t id) { return std::string(prefix) + std::to_string(id); }

std::string WithName(std::string_view prefix, std::string_view name) { return std::string(prefix) + std::string(name); }

}  // namespace

engine::SpritePtr AssetBundleSpriteLoader::LoadSprite(std::string_view name) {
  std::string bundleName(name);
  // Every language other than Japanese tries the English variant.
  if (Language::CurrentType() != Language::Type::Japanese) {
    std::string english = bundleName + std::string(EnglishSuffix);
    // Only the download record is asked, so no bundle is opened to choose. Without an English
    // entry the plain name stays, which lets pictures without a translation have a single bundle.
    if (UserAssetBundleData::Instance().IsDownloaded(english)) bundleName = std::move(english);
  }
  // Bundle and sprite share one name, suffix included, so an English bundle must hold a sprite
  // with the suffixed name.
  return AssetBundleCache::Instance().LoadAsset<engine::Sprite>(bundleName, bundleName);
}

void AssetBundleSpriteLoader::ReplaceSprite(engine::Image& image, std::string_view name) {
  image.sprite = LoadSprite(name);
  // Comes after the assignment because the native size is that of the current sprite.
  image.SetNativeSize();
}

engine::SpritePtr AssetBundleSpriteLoader::LoadCardListSprite(int32_t cardId) {
  return LoadSprite(WithId("chara_card_list_", cardId));
}

void AssetBundleSpriteLoader::ReplaceCardListSprite(engine::Image& image, int32_t cardId) {
  ReplaceSprite(image, WithId("chara_card_list_", cardId));
}

void AssetBundleSpriteLoader::ReplaceCardFullSprite(engine::Image& image, int32_t cardId) {
  ReplaceSprite(image, WithId("chara_card_full_", cardId));
}

engine::SpritePtr AssetBundleSpriteLoader::LoadGachaBannerSprite(int32_t gachaId) {
  const GachaEventSettingData* gacha = FindRecord<GachaEventSettingData>(gachaId);
  // The id selects the record and banner_name the picture, so several records can share one
  // banner. An unknown id gives null before any bundle is looked up.
  return gacha ? LoadSprite(WithName("gacha_banner_", gacha->banner_name)) : nullptr;
}

engine::SpritePtr AssetBundleSpriteLoader::LoadHomeBannerSprite(int32_t homeBannerId) {
  const HomeBannerSettingData* banner = FindRecord<HomeBannerSettingData>(homeBannerId);
  return banner ? LoadSprite(WithName("home_banner_", banner->banner_name)) : nullptr;
}

engine::SpritePtr AssetBundleSpriteLoader::LoadShopItemBannerSprite(std::string_view bannerName) {
  return LoadSprite(WithName("shop_item_banner_", bannerName));
}

engine::SpritePtr AssetBundleSpriteLoader::LoadBattleScenerySprite(int32_t backgroundId) {
  return LoadSprite(WithId("battle_bg_back_", backgroundId));
}

engine::SpritePtr AssetBundleSpriteLoader::LoadBattleFieldBackgroundSprite(int32_t backgroundId) {
  return LoadSprite(WithId("battle_bg_front_", backgroundId));
}

engine::SpritePtr AssetBundleSpriteLoader::LoadBattleSceneryExtraSprite(int32_t backgroundId) {
  // The prefix extends that of LoadBattleScenerySprite: background 3 has "battle_bg_back_3" and
  // here "battle_bg_back_ex_3".
  return LoadSprite(WithId("battle_bg_back_ex_", backgroundId));
}

// Takes the banner's name directly, as the two event loaders below do, so no setting record is
// needed.
engine::SpritePtr AssetBundleSpriteLoader::LoadInfoBannerSprite(std::string_view name) {
  return LoadSprite(WithName("info_banner_", name));
}

engine::SpritePtr AssetBundleSpriteLoader::LoadExchangeBattleEventBannerSprite(std::string_view name) {
  return LoadSprite(WithName("exchange_battle_event_banner_", name));
}

engine::SpritePtr AssetBundleSpriteLoader::LoadRankingEventBannerSprite(std::string_view name) {
  return LoadSprite(WithName("ranking_event_banner_", name));
}

}  // namespace Vantor
