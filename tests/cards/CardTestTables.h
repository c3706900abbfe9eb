#pragma once

#include <cstdint>
#include <vector>

#include "data/CardSettingData.h"
#include "data/MasterDataTestTables.h"

namespace Vantor::testing {

// A card of the test tables. Stats are given at level 1; the per-rank maxima are top + 100 x
// (rank - 1) for each stat.
inline CharacterCardSettingData TestCard(int32_t id, int32_t rarity, int32_t unitType, int32_t hp, int32_t atk,
                                         int32_t def, int32_t intervalMs = 2000, int32_t area = 0) {
  CharacterCardSettingData card;
  card.id = id;
  card.character_id = id / 10;
  card.rarity = rarity;
  card.unit_type = unitType;
  card.initial_hp = hp;
  card.initial_attack = atk;
  card.initial_defense = def;
  for (int32_t r = 0; r < 5; ++r) {
    card.max_hp_per_rank.push_back(hp + 1000 + 100 * r);
    card.max_attack_per_rank.push_back(atk + 200 + 100 * r);
    card.max_defense_per_rank.push_back(def + 100 + 100 * r);
  }
  card.unlocked_skill_count_per_rank = {1, 1, 2, 2, 3};
  card.cost_list = {id % 7 + 1, 9};
  card.action_interval_millisec = intervalMs;
  card.move_speed_per_sec = 150;
  card.action_range = 300;
  card.attack_effective_range = area;
  return card;
}

// Rarities: 1 reaches level 80 at 100 experience a level; 2 has a single level; 3 reaches level 5
// with its first two thresholds equal; 4 reaches level 80 at 10 a level.
inline void InstallCardTables(std::vector<CharacterCardSettingData> cards) {
  std::vector<RaritySettingData> rarities = {
      {.id = 1, .max_level = 80, .unlocked_rank_up_required_lv = {10, 20, 30, 40}},
      {.id = 2, .max_level = 1, .unlocked_rank_up_required_lv = {1, 1, 1, 1}},
      {.id = 3, .max_level = 5, .unlocked_rank_up_required_lv = {1, 2, 3, 4}},
      {.id = 4, .max_level = 80, .unlocked_rank_up_required_lv = {10, 20, 30, 40}},
  };
  const int32_t rarity3[] = {10, 10, 100, 300, 600};
  std::vector<ExpTableSettingData> levels;
  for (int32_t level = 1; level <= 80; ++level) {
    levels.push_back({.id = level,
                      .required_total_exp_1 = (level - 1) * 100,
                      .required_total_exp_2 = (level - 1) * 50,
                      .required_total_exp_3 = level <= 5 ? rarity3[level - 1] : 600 + level,
                      .required_total_exp_4 = (level - 1) * 10});
  }
  TestTables().With(std::move(cards)).With(std::move(rarities)).With(std::move(levels)).Install();
}

}  // namespace Vantor::testing
