/*
 * Looks up icons by prefix and id in atlases that are fetched from AssetBundleCache on every call,
 * so nothing is held here between calls.
 */
#include "assets/AssetBundleSpriteAtlasManager.h"

#include <string>

#include "assets/AssetBundleCache.h"
#include "util/AssetBundleName.h"

namespace Vantor {
namespace {

engine::SpritePtr AtlasSprite(std::string_view bundleName, std::string_view spritePrefix, int32_t id) {
  // The bundle's name serves as the atlas's name too, so the two must match.
  auto atlas = AssetBundleCache::Instance().LoadAsset<engine::SpriteAtlas>(bundleName, bundleName);
  return atlas ? atlas->GetSprite(std::string(spritePrefix) + std::to_string(id)) : nullptr;
}

}  // namespace

// Id 7 asks the atlas for "battle_enemy_face_chara_7".
engine::SpritePtr AssetBundleSpriteAtlasManager::GetBattleEnemyFaceCharaIconSprite(int32_t charaId) {
  return AtlasSprite(AssetBundleName::BattleEnemyFaceChara, "battle_enemy_face_chara_", charaId);
}

engine::SpritePtr AssetBundleSpriteAtlasManager::GetTrophyGeneralIconSprite(int32_t iconId) {
  return AtlasSprite(AssetBundleName::TrophyGeneralIcons, "trophy_general_icon_", iconId);
}

}  // namespace Vantor
