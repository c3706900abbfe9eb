#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Sprite.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace Vantor {

class ToggleableObject;

// The rarity icon of a card.
class CardRarityIconUi : public engine::Component {
 public:
  engine::Ref<engine::Image> _rarityIcon;
  std::array<engine::SpritePtr, 4> _iconSpriteArray;  // by rarity 1..4

  // No sprite outside 1..4; the icon takes the sprite's size.
  void SetRarity(int32_t rarity);
};

// Five stars, the first `rank` of them lit.
class CardRankUi : public engine::Component {
 public:
  static constexpr int StarCount = 5;

  std::array<engine::Ref<ToggleableObject>, StarCount> _toggleableIconArray;

  void SetRank(int32_t rank);
};

engine::GameObject& BuildCardRarityIconUi(engine::GameObject& parent);
engine::GameObject& BuildCardRankUi(engine::GameObject& parent);

}  // namespace Vantor
