#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace Vantor {

// Sprites that are named like the bundle holding them. In a language other than Japanese a
// downloaded bundle of the name with "_en" is used instead, with its sprite of that name.
class AssetBundleSpriteLoader {
 public:
  // Null when the bundle or its sprite is missing.
  static engine::SpritePtr LoadSprite(std::string_view name);
  // The image shows the sprite (none when missing) at the sprite's own size.
  static void ReplaceSprite(engine::Image& image, std::string_view name);

  static engine::SpritePtr LoadCardListSprite(int32_t cardId);
  static void ReplaceCardListSprite(engine::Image& image, int32_t cardId);
  static void ReplaceCardFullSprite(engine::Image& image, int32_t cardId);
  // Null as well for a gacha or banner the master data lacks.
  static engine::SpritePtr LoadGachaBannerSprite(int32_t gachaId);
  static engine::SpritePtr LoadHomeBannerSprite(int32_t homeBannerId);
  static engine::SpritePtr LoadShopItemBannerSprite(std::string_view bannerName);
  static engine::SpritePtr LoadBattleScenerySprite(int32_t backgroundId);
  static engine::SpritePtr LoadBattleFieldBackgroundSprite(int32_t backgroundId);
  static engine::SpritePtr LoadBattleSceneryExtraSprite(int32_t backgroundId);
  static engine::SpritePtr LoadInfoBannerSprite(std::string_view name);
  static engine::SpritePtr LoadExchangeBattleEventBannerSprite(std::string_view name);
  static engine::SpritePtr LoadRankingEventBannerSprite(std::string_view name);

  static constexpr std::string_view EnglishSuffix = "_en";
};

}  // namespace Vantor
