#include "cards/CardSpriteHolders.h"

#include <string>

#include "engine/core/GameObject.h"
#include "items/WidgetParts.h"
#include "util/SpriteName.h"

namespace Vantor {

engine::SpritePtr CardFrameSpriteHolder::GetSmallFrameSprite(int32_t rarity) const {
  return SpriteFromOne(_smallFrameSpriteList, rarity);
}

engine::SpritePtr CardFrameSpriteHolder::GetLargeFrameSprite(int32_t rarity) const {
  return SpriteFromOne(_largeFrameSpriteList, rarity);
}

engine::SpritePtr CardTypeSpriteHolder::GetIconSprite(int32_t cardType) const {
  return SpriteFromOne(_iconSpriteArray, cardType);
}

CardSpriteHolders BuildCardSpriteHolders(engine::GameObject& parent) {
  auto& holder = engine::GameObject::Create("CardSpriteHolders", &parent);
  auto& frames = holder.AddComponent<CardFrameSpriteHolder>();
  for (int rarity = 1; rarity <= CardFrameSpriteHolder::ArraySize; ++rarity) {
    const auto index = static_cast<std::size_t>(rarity - 1);
    frames._smallFrameSpriteList[index] = WidgetParts::BuiltinSprite("card_frame_s_" + std::to_string(rarity), {160, 160});
    frames._largeFrameSpriteList[index] = WidgetParts::BuiltinSprite("card_frame_l_" + std::to_string(rarity), {220, 300});
  }
  auto& types = holder.AddComponent<CardTypeSpriteHolder>();
  for (int type = 1; type <= CardTypeSpriteHolder::ArraySize; ++type)
    types._iconSpriteArray[static_cast<std::size_t>(type - 1)] = WidgetParts::BuiltinSprite(SpriteName::GetUnitTypeIconName(type), {48, 48});
  return {frames, types};
}

}  // namespace Vantor
