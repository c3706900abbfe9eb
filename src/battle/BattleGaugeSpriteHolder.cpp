/*
 * Picks enemy gauge and pause popup sprites by battle unit type. Each getter hands the enum's
 * integer value to SpriteFromOne with its own array, so the order of the sprites must follow the
 * numbering of BattleUnitType.
 */
#include "battle/BattleGaugeSpriteHolder.h"

#include <cstdint>

#include "cards/CardSpriteHolders.h"

namespace Vantor {

engine::SpritePtr BattleGaugeSpriteHolder::GetEnemyShortSprite(BattleUnitType unitType) const {
  return SpriteFromOne(_enemyShortSpriteArray, static_cast<int32_t>(unitType));
}

engine::SpritePtr BattleGaugeSpriteHolder::GetEnemyLongSprite(BattleUnitType unitType) const {
  return SpriteFromOne(_enemyLongSpriteArray, static_cast<int32_t>(unitType));
}

engine::SpritePtr BattleGaugeSpriteHolder::GetPausePopupSprite(BattleUnitType unitType) const {
  return SpriteFromOne(_pausePopupSpriteArray, static_cast<int32_t>(unitType));
}

}  // namespace Vantor
