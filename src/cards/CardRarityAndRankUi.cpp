/*
 * Shows a card's rarity as one icon and its rank as a row of stars, and builds the objects for
 * both. The builders fill the sprite array and the toggles, and the setters only read them, so
 * build first and set afterwards. References that are still empty are skipped.
 */
#include "cards/CardRarityAndRankUi.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "framework/ToggleableObject.h"
#include "framework/WidgetParts.h"

namespace Vantor {

void CardRarityIconUi::SetRarity(int32_t rarity) {
  engine::Image* icon = _rarityIcon.Get();
  if (!icon) return;
  icon->sprite = WidgetParts::SpriteFromOne(_iconSpriteArray, rarity);
  // The size comes from the sprite, so this has to follow the assignment above.
  icon->SetNativeSize();
}

void CardRankUi::SetRank(int32_t rank) {
  for (int i = 0; i < StarCount; ++i) {
    // Rank 3 lights indexes 0, 1 and 2; a rank of 0 or less lights no star, and one above 5 lights
    // all five.
    if (ToggleableObject* star = _toggleableIconArray[static_cast<std::size_t>(i)].Get()) star->SetIsOn(i < rank);
  }
}

engine::GameObject& BuildCardRarityIconUi(engine::GameObject& parent) {
  auto& root = WidgetParts::Child("CardRarityIconUi", parent, {120, 48});
  auto& ui = root.AddComponent<CardRarityIconUi>();
  ui._rarityIcon = root.AddComponent<engine::Image>();
  for (int rarity = 1; rarity <= 4; ++rarity) {
    // Rarity 1 goes to slot 0 and rarity 4 to slot 3, the order in which SetRarity looks them up.
    ui._iconSpriteArray[static_cast<std::size_t>(rarity - 1)] =
        WidgetParts::BuiltinSprite("card_rarity_" + std::to_string(rarity), {120, 48});
  }
  return root;
}

engine::GameObject& BuildCardRankUi(engine::GameObject& parent) {
  constexpr float kStar = 40;
  auto& root = WidgetParts::Child("CardRankUi", parent, {kStar * CardRankUi::StarCount, kStar});
  auto& ui = root.AddComponent<CardRankUi>();
  const engine::SpritePtr lit = WidgetParts::BuiltinSprite("card_rank_star_on", {kStar, kStar});
  const engine::SpritePtr unlit = WidgetParts::BuiltinSprite("card_rank_star_off", {kStar, kStar});
  for (int i = 0; i < CardRankUi::StarCount; ++i) {
    // The 2 is the middle index of five stars, so they sit at x -80, -40, 0, 40 and 80; another
    // StarCount needs another middle.
    auto& star = WidgetParts::Child("Star" + std::to_string(i + 1), root, {kStar, kStar},
                                    {kStar * (static_cast<float>(i) - 2), 0});
    ui._toggleableIconArray[static_cast<std::size_t>(i)] = WidgetParts::AddToggle(star, lit, unlit, {kStar, kStar});
  }
  return root;
}

}  // namespace Vantor
