#pragma once

#include <string_view>

namespace Vantor {

// Names of the sprite-atlas bundles; each holds one atlas named like the bundle.
struct AssetBundleName {
  static constexpr std::string_view ItemIcons = "item_icons";
  static constexpr std::string_view ExplorationDetails = "exploration_details";
  static constexpr std::string_view CardIcons = "card_icons";
  static constexpr std::string_view BattleEnemyFaceChara = "battle_enemy_face_chara";
  static constexpr std::string_view TrophyGeneralIcons = "trophy_general_icons";
};

}  // namespace Vantor
