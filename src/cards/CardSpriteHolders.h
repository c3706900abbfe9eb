#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Sprite.h"

namespace engine {
class GameObject;
}

namespace Vantor {

// The rarity frames of the small and large card icons, by rarity 1..4.
class CardFrameSpriteHolder : public engine::Component {
 public:
  static constexpr int ArraySize = 4;

  std::array<engine::SpritePtr, ArraySize> _smallFrameSpriteList;
  std::array<engine::SpritePtr, ArraySize> _largeFrameSpriteList;

  // No sprite for a rarity outside 1..4.
  engine::SpritePtr GetSmallFrameSprite(int32_t rarity) const;
  engine::SpritePtr GetLargeFrameSprite(int32_t rarity) const;
};

// The unit-type badges, by unit type 1..5.
class CardTypeSpriteHolder : public engine::Component {
 public:
  static constexpr int ArraySize = 5;

  std::array<engine::SpritePtr, ArraySize> _iconSpriteArray;

  // No sprite for a type outside 1..5.
  engine::SpritePtr GetIconSprite(int32_t cardType) const;
};

// The two holders that a scene's card icons share.
struct CardSpriteHolders {
  engine::Ref<CardFrameSpriteHolder> frames;
  engine::Ref<CardTypeSpriteHolder> types;
};

// An object under parent carrying both holders, filled with the built-in frames and badges.
CardSpriteHolders BuildCardSpriteHolders(engine::GameObject& parent);

}  // namespace Vantor
