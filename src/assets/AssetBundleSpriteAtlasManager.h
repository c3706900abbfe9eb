#pragma once

#include <cstdint>

#include "engine/ui/Sprite.h"

namespace Vantor {

// Sprites of the two atlas bundles that are dropped at every scene change; null when the bundle,
// its atlas or the sprite is missing.
class AssetBundleSpriteAtlasManager {
 public:
  static engine::SpritePtr GetBattleEnemyFaceCharaIconSprite(int32_t charaId);
  static engine::SpritePtr GetTrophyGeneralIconSprite(int32_t iconId);
};

}  // namespace Vantor
