#pragma once

#include <cstdint>
#include <vector>

#include "engine/json/Json.h"

namespace Vantor {

// The game's global rules; the first record of the general table is the one used.
struct GeneralSettingData {
  int32_t id = 0;
  int32_t initial_facility_reservation = 0;
  int32_t required_gem_for_stamina_recovery = 0;
  int32_t recovered_stamina_count_with_gem = 0;
  int32_t recovered_stamina_count_with_item = 0;
  // Whole lane units from a unit's own bastion.
  int32_t battle_unit_appearance_position = 0;
  int32_t battle_unit_knock_back_height_1 = 0;
  int32_t battle_unit_knock_back_height_2 = 0;
  int32_t required_gem_for_craft_skip = 0;
  // Element tension - 1: percentage applied to a player unit's parameters.
  std::vector<int32_t> battle_tension_param_percent_list;
  // Per started 900 seconds of remaining time.
  int32_t required_gem_for_exploration_skip = 0;
  int32_t required_gem_for_continue = 0;
  // Element skill level - 1: duplicates needed for the next skill level.
  std::vector<int32_t> required_next_character_skill_up_counts;
  std::vector<int32_t> transform_bastion_scenario_id_list;
  int32_t date_border = 0;

  int32_t Key() const { return id; }

  VANTOR_JSON(GeneralSettingData, id, initial_facility_reservation, required_gem_for_stamina_recovery,
              recovered_stamina_count_with_gem, recovered_stamina_count_with_item,
              battle_unit_appearance_position, battle_unit_knock_back_height_1,
              battle_unit_knock_back_height_2, required_gem_for_craft_skip, battle_tension_param_percent_list,
              required_gem_for_exploration_skip, required_gem_for_continue,
              required_next_character_skill_up_counts, transform_bastion_scenario_id_list, date_border)
};

}  // namespace Vantor
