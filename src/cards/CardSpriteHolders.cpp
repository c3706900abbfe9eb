/*
 * Holds the frame and badge sprites that card icons look up by rarity or by unit type. One builder
 * creates a single object with both components, fills their arrays and returns references to the
 * two. The getters only read those arrays, so they have nothing to give before the builder has
 * run.
 */
#include "cards/CardSpriteHolders.h"

#include <string>

#include "engine/core/GameObject.h"
#include "framework/WidgetParts.h"
#include "util/SpriteName.h"

namespace Vantor {

engine::SpritePtr CardFrameSpriteHolder::GetSmallFrameSprite(int32_t rarity) const {
  return WidgetParts::SpriteFromOne(_smallFrameSpriteList, rarity);
}

engine::SpritePtr CardFrameSpriteHolder::GetLargeFrameSprite(int32_t rarity) const {
  return WidgetParts::SpriteFromOne(_largeFrameSpriteList, rarity);
}

engine::SpritePtr CardTypeSpriteHolder::GetIconSprite(int32_t cardType) const {
  return WidgetParts::SpriteFromOne(_iconSpriteArray, cardType);
}

CardSpriteHolders BuildCardSpriteHolders(engine::GameObject& parent) {
  auto& holder = engine::GameObject::Create("CardSpriteHolders", &parent);
  auto& frames = holder.AddComponent<CardFrameSpriteHolder>();
  for (int rarity = 1; rarity <= CardFrameSpriteHolder::ArraySize; ++rarity) {
    // Rarity 1 is stored in slot 0, as the getters expect. Small and large frames share the index,
    // so both arrays need the same length.
    const auto index = static_cast<std::size_t>(rarity - 1);
    const std::string suffix = std::to_string(rarity);
    frames._smallFrameSpriteList[index] = WidgetParts::BuiltinSprite("card_frame_s_" + suffix, {160, 160});
    frames._largeFrameSpriteList[index] = WidgetParts::BuiltinSprite("card_frame_l_" + suffix, {220, 300});
  }
  auto& types = holder.AddComponent<CardTypeSpriteHolder>();
  for (int type = 1; type <= CardTypeSpriteHolder::ArraySize; ++type) {
    // The sprite's name comes from SpriteName, so the badge for a type is chosen there and only
    // its slot, type minus 1, is chosen here.
    types._iconSpriteArray[static_cast<std::size_t>(type - 1)] =
        WidgetParts::BuiltinSprite(SpriteName::GetUnitTypeIconName(type), {48, 48});
  }
  return {frames, types};
}

}  // namespace Vantor
