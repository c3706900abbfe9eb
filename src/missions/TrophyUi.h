#pragma once

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Sprite.h"

namespace engine {
class GameObject;
class Image;
class Label;
}  // namespace engine

namespace Vantor {

// A trophy's badge wherever one is shown: a general trophy as a frame of its rarity with its
// icon and its name in the rarity's colours, a special trophy as its own picture.
class TrophyUi : public engine::Component {
 public:
  static constexpr int RarityCount = 4;

  // Set by the widget's template. The icon and the name lie inside the general frame.
  engine::Ref<engine::Image> _generalFrameImage;
  engine::Ref<engine::Image> _generalIconImage;
  engine::Ref<engine::Image> _specialImage;
  std::array<engine::SpritePtr, RarityCount> _generalFrameSpriteList;  // rarity 1 to 4
  engine::Ref<engine::Label> _generalNameText;
  std::vector<engine::Ref<engine::GameObject>> _grayOutObjectList;

  // A trophy the master data lacks shows nothing but the grey-out state.
  void Init(int32_t trophyId, bool isGrayedOut);

  // The name's top and bottom colours for a general trophy's rarity; black for any other.
  static std::pair<engine::Color, engine::Color> NameGradient(int32_t generalRarity);
};

// The widget's template, for the screens and popups that show a badge.
TrophyUi& BuildTrophyUi(engine::GameObject& parent, engine::Vector2 position);

}  // namespace Vantor
