#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/ui/Sprite.h"
#include "records/CardTypes.h"

namespace engine {
class RectTransform;
}

namespace Vantor {

// The HP gauge frames by unit type (1 to 5): above an enemy, on the enemy status panel and in
// the pause popup. Set in the scene.
class BattleGaugeSpriteHolder : public engine::Component {
 public:
  static constexpr int ArraySize = 5;

  std::array<engine::SpritePtr, ArraySize> _enemyShortSpriteArray;
  std::array<engine::SpritePtr, ArraySize> _enemyLongSpriteArray;
  std::array<engine::SpritePtr, ArraySize> _pausePopupSpriteArray;

  // No sprite for a type outside 1 to 5.
  engine::SpritePtr GetEnemyShortSprite(BattleUnitType unitType) const;
  engine::SpritePtr GetEnemyLongSprite(BattleUnitType unitType) const;
  engine::SpritePtr GetPausePopupSprite(BattleUnitType unitType) const;
};

// An HP gauge's mask over its base: hp / hpMax of the base's width.
void SetHpGaugeMaskWidth(engine::RectTransform& mask, const engine::RectTransform& base, int32_t hp, int32_t hpMax);

}  // namespace Vantor
