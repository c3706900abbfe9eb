/*
 * Picks a gauge frame from one of three arrays by the unit type's number, and sizes an HP gauge's
 * mask in proportion to its base.
 */
#include "battle/scene/BattleGaugeSpriteHolder.h"

#include <algorithm>
#include <cstdint>

#include "engine/ui/RectTransform.h"
#include "framework/WidgetParts.h"

namespace Vantor {

engine::SpritePtr BattleGaugeSpriteHolder::GetEnemyShortSprite(BattleUnitType unitType) const {
  return WidgetParts::SpriteFromOne(_enemyShortSpriteArray, static_cast<int32_t>(unitType));
}

engine::SpritePtr BattleGaugeSpriteHolder::GetEnemyLongSprite(BattleUnitType unitType) const {
  return WidgetParts::SpriteFromOne(_enemyLongSpriteArray, static_cast<int32_t>(unitType));
}

engine::SpritePtr BattleGaugeSpriteHolder::GetPausePopupSprite(BattleUnitType unitType) const {
  return WidgetParts::SpriteFromOne(_pausePopupSpriteArray, static_cast<int32_t>(unitType));
}

void SetHpGaugeMaskWidth(engine::RectTransform& mask, const engine::RectTransform& base, int32_t hp, int32_t hpMax) {
  // On a base 400 wide, 30 of 120 HP makes the mask 100 wide. The 0.001 floor avoids dividing by
  // an hpMax of 0.
  mask.SetSizeWithCurrentAnchors(0, base.size().x * static_cast<float>(hp) / std::max(static_cast<float>(hpMax), 0.001f));
}

}  // namespace Vantor
