/*
 * Hands out sprites from three atlases that are loaded on first request and then held, and from a
 * fixed list of ticket icons. The atlas getters share one private lookup that fills the member it
 * is given through AssetBundleCache. Clear has to empty both levels, the members here and the
 * bundles in the cache, before a newer bundle can show up. The builder function fills the icon
 * list and makes the object outlive scene changes.
 */
#include "assets/PersistentCacheManager.h"

#include <string>

#include "assets/AssetBundleCache.h"
#include "data/RequireRecord.h"
#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "util/AssetBundleName.h"
#include "util/Constant.h"

namespace Vantor {
namespace {

// The ticket icons shipped with the application, one per ticket of the game.
constexpr std::string_view kGachaTicketIcons[] = {"standard", "starlight"};
constexpr engine::Vector2 kGachaTicketIconSize{96, 96};

}  // namespace

void PersistentCacheManager::Awake() { s_instance = this; }

void PersistentCacheManager::OnDestroy() {
  // An instance that has since been replaced by a newer one must not clear the newer one's entry.
  if (s_instance.Get() == this) s_instance.Reset();
}

// The atlas is a reference to the caller's member, so a successful load is kept for later calls,
// while a failed one leaves it null and is tried again. The sprite name is prefix plus id:
// "item_icon_" and 12 ask for "item_icon_12".
engine::SpritePtr PersistentCacheManager::Get(engine::SpriteAtlasPtr& atlas, std::string_view bundleName,
                                              std::string_view spritePrefix, int32_t id) {
  if (!atlas) atlas = AssetBundleCache::Instance().LoadAsset<engine::SpriteAtlas>(bundleName, bundleName);
  return atlas ? atlas->GetSprite(std::string(spritePrefix) + std::to_string(id)) : nullptr;
}

engine::SpritePtr PersistentCacheManager::GetItemIcon(int32_t itemId) {
  return Get(_itemIconAtlas, AssetBundleName::ItemIcons, "item_icon_", itemId);
}

engine::SpritePtr PersistentCacheManager::GetCardIcon(int32_t cardId) {
  return Get(_cardIconAtlas, AssetBundleName::CardIcons, "chara_card_thumb_", cardId);
}

engine::SpritePtr PersistentCacheManager::GetExplorationDetail(int32_t placeId) {
  return Get(_explorationDetailAtlas, AssetBundleName::ExplorationDetails, "exploration_place_", placeId);
}

engine::SpritePtr PersistentCacheManager::GetGachaTicketIcon(std::string_view name) const {
  const std::string wanted = std::string(GachaTicketIconPrefix) + std::string(name);
  for (const auto& icon : _gachaTicketIconList) {
    // Empty entries in the list are skipped, and of two icons with the same name the first wins.
    if (icon && icon->name == wanted) return icon;
  }
  return nullptr;
}

engine::SpritePtr PersistentCacheManager::GetGachaTicketIconByGachaId(int32_t gachaId) const {
  const GachaEventSettingData* gacha = FindRecord<GachaEventSettingData>(gachaId);
  return gacha ? GetGachaTicketIcon(gacha->icon_name) : nullptr;
}

void PersistentCacheManager::Clear() {
  // As long as a member is set, Get does not ask the cache at all, so removing the bundles alone
  // would leave the old atlases in use.
  _itemIconAtlas.reset();
  _cardIconAtlas.reset();
  _explorationDetailAtlas.reset();
  // The cache keeps these bundles across download runs; dropping them here lets the next use
  // open the version a run has just fetched instead of the one loaded before it.
  for (std::string_view name : Constant::AssetBundle::PersistentSpriteAtlasList) AssetBundleCache::Instance().Remove(name);
}

PersistentCacheManager& CreatePersistentCacheManager() {
  // The icon list is filled while this scope is open, because content has to be in place before
  // the object wakes.
  engine::ConstructionScope building;
  auto& root = engine::GameObject::Create("PersistentCacheManager");
  auto& manager = root.AddComponent<PersistentCacheManager>();
  for (std::string_view name : kGachaTicketIcons) {
    auto icon = std::make_shared<engine::Sprite>();
    icon->name = std::string(PersistentCacheManager::GachaTicketIconPrefix) + std::string(name);
    icon->size = kGachaTicketIconSize;
    icon->texture = "BuiltinTextures";
    manager._gachaTicketIconList.push_back(std::move(icon));
  }
  engine::DontDestroyOnLoad(root);
  return manager;
}

}  // namespace Vantor
