/*
 * Holds the records that card levels and listings are worked out from, each keyed by its id and
 * mapped to JSON through the member names given to VANTOR_JSON. A card's rarity leads to the
 * RaritySettingData row with that id, whose max_level bounds the walk over the ExpTableSettingData
 * rows, one per level. The rows point at each other by plain numbers, so nothing here checks that
 * the row referred to exists.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "engine/json/Json.h"

namespace Vantor {

// One character card of the master data. Lists "per_rank" are read at rank - 1.
struct CharacterCardSettingData {
  int32_t id = 0;
  // Stage conditions can ask for a character or for one card: the first compares this value, the
  // second the id, so all cards with the same character_id meet the first.
  int32_t character_id = 0;
  int32_t spine_id = 0;
  int32_t unit_type = 0;  // BattleUnitType 1..5
  // Also the id of the RaritySettingData row. Stage conditions test it with "at least", so a
  // higher number has to mean a higher rarity.
  int32_t rarity = 0;     // RarityType 1..4
  // Level 1 reads entry 0 and level 3 reads entry 2.
  std::vector<int32_t> leader_skill_cooldown_millisec_list;  // by leader-skill level - 1
  std::vector<int32_t> skill_required_tension_to_invoke_list;
  std::vector<int32_t> unlocked_skill_count_per_rank;
  // Sorting by cost uses only the default cost.
  std::vector<int32_t> cost_list;  // the first entry is the default cost
  int32_t action_interval_millisec = 0;
  int32_t initial_hp = 0;
  int32_t initial_attack = 0;
  int32_t initial_defense = 0;
  // As with the other per-rank lists, rank 1 reads entry 0 and rank 5 reads entry 4.
  std::vector<int32_t> max_hp_per_rank;
  std::vector<int32_t> max_attack_per_rank;
  std::vector<int32_t> max_defense_per_rank;
  std::vector<int32_t> knock_back_hp_rate;
  int32_t knock_back_speed_per_sec = 0;
  int32_t knock_back_millisec = 0;
  int32_t move_speed_per_sec = 0;
  int32_t action_range = 0;
  int32_t cooldown_millisec = 0;
  int32_t attack_effective_range = 0;
  // Levels 2 to 5 each have one list of item ids and one of counts; level 1 has none.
  std::vector<int32_t> leader_skill_lv_2_required_item_id_list;
  std::vector<int32_t> leader_skill_lv_2_required_item_count_list;
  std::vector<int32_t> leader_skill_lv_3_required_item_id_list;
  std::vector<int32_t> leader_skill_lv_3_required_item_count_list;
  std::vector<int32_t> leader_skill_lv_4_required_item_id_list;
  std::vector<int32_t> leader_skill_lv_4_required_item_count_list;
  std::vector<int32_t> leader_skill_lv_5_required_item_id_list;
  std::vector<int32_t> leader_skill_lv_5_required_item_count_list;
  // Laid out like the leader-skill lists: ranks 2 to 5 have a pair each, rank 1 has none.
  std::vector<int32_t> rank_2_required_item_id_list;
  std::vector<int32_t> rank_2_required_item_count_list;
  std::vector<int32_t> rank_3_required_item_id_list;
  std::vector<int32_t> rank_3_required_item_count_list;
  std::vector<int32_t> rank_4_required_item_id_list;
  std::vector<int32_t> rank_4_required_item_count_list;
  std::vector<int32_t> rank_5_required_item_id_list;
  std::vector<int32_t> rank_5_required_item_count_list;
  // Placement of the card's full picture: local x, local y, scale in thousandths, degrees.
  int32_t pos_x_in_enhance = 0;
  int32_t pos_y_in_enhance = 0;
  // 1000 is a scale of 1.0 and 1250 is 1.25; the default 0 is a scale of zero, not the natural
  // size.
  int32_t milliscale_in_enhance = 0;
  int32_t rotation_in_enhance = 0;
  int32_t pos_x_in_cutin = 0;
  int32_t pos_y_in_cutin = 0;
  int32_t milliscale_in_cutin = 0;
  int32_t rotation_in_cutin = 0;
  int32_t pos_x_in_skip_anim = 0;
  int32_t pos_y_in_skip_anim = 0;
  int32_t milliscale_in_skip_anim = 0;
  int32_t rotation_in_skip_anim = 0;

  int32_t Key() const { return id; }

  // Names every data member of the struct; a member added above must be added here too to take
  // part in the JSON mapping.
  VANTOR_JSON(CharacterCardSettingData, id, character_id, spine_id, unit_type, rarity,
              leader_skill_cooldown_millisec_list, skill_required_tension_to_invoke_list,
              unlocked_skill_count_per_rank, cost_list, action_interval_millisec, initial_hp, initial_attack,
              initial_defense, max_hp_per_rank, max_attack_per_rank, max_defense_per_rank, knock_back_hp_rate,
              knock_back_speed_per_sec, knock_back_millisec, move_speed_per_sec, action_range, cooldown_millisec,
              attack_effective_range, leader_skill_lv_2_required_item_id_list,
              leader_skill_lv_2_required_item_count_list, leader_skill_lv_3_required_item_id_list,
              leader_skill_lv_3_required_item_count_list, leader_skill_lv_4_required_item_id_list,
              leader_skill_lv_4_required_item_count_list, leader_skill_lv_5_required_item_id_list,
              leader_skill_lv_5_required_item_count_list, rank_2_required_item_id_list,
              rank_2_required_item_count_list, rank_3_required_item_id_list, rank_3_required_item_count_list,
              rank_4_required_item_id_list, rank_4_required_item_count_list, rank_5_required_item_id_list,
              rank_5_required_item_count_list, pos_x_in_enhance, pos_y_in_enhance, milliscale_in_enhance,
              rotation_in_enhance, pos_x_in_cutin, pos_y_in_cutin, milliscale_in_cutin, rotation_in_cutin,
              pos_x_in_skip_anim, pos_y_in_skip_anim, milliscale_in_skip_anim, rotation_in_skip_anim)
};

// Keyed by rarity 1..4.
struct RaritySettingData {
  int32_t id = 0;
  // CardUtil::CalcLevel may ask for the experience row of each level from 1 up to this one, so
  // raising it calls for matching ExpTableSettingData rows.
  int32_t max_level = 0;
  // Entry 0 belongs to the step from rank 1 to rank 2.
  std::vector<int32_t> unlocked_rank_up_required_lv;  // by current rank - 1

  int32_t Key() const { return id; }

  VANTOR_JSON(RaritySettingData, id, max_level, unlocked_rank_up_required_lv)
};

// Keyed by level: the total experience at which a card of rarity 1..4 reaches it.
struct ExpTableSettingData {
  int32_t id = 0;
  // Totals count from the start, not from the previous level: with 0, 100 and 250 for levels 1 to
  // 3, level 3 takes 250 in all, 150 more than level 2. They must not fall as the level rises,
  // because the level search stops at the first total not reached.
  int32_t required_total_exp_1 = 0;
  int32_t required_total_exp_2 = 0;
  int32_t required_total_exp_3 = 0;
  int32_t required_total_exp_4 = 0;

  int32_t Key() const { return id; }

  VANTOR_JSON(ExpTableSettingData, id, required_total_exp_1, required_total_exp_2, required_total_exp_3,
              required_total_exp_4)
};

// Keyed by item id (ExpItemId).
struct ExpItemSettingData {
  int32_t id = 0;
  int32_t exp_amount = 0;

  int32_t Key() const { return id; }

  VANTOR_JSON(ExpItemSettingData, id, exp_amount)
};

}  // namespace Vantor
