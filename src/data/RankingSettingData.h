/*
 * Plain row types for ranking events: the event with its times, its two kinds of reward rows, the
 * score table and the card bonuses. Rows refer to each other by id only, and nothing here resolves
 * or checks such an id. Each struct hands its field names to VANTOR_JSON, so a field added to a
 * struct has to be named in that list too. A field that is never filled keeps its default, 0 or an
 * empty string.
 */
#pragma once

#include <cstdint>
#include <string>

#include "engine/json/Json.h"

namespace Vantor {

struct RankingEventSettingData {
  int32_t id = 0;
  std::string ranking_event_banner_name;
  int32_t started_at = 0;
  int32_t ranking_view_started_at = 0;
  int32_t battle_finished_at = 0;
  int32_t finished_at = 0;

  int32_t Key() const { return id; }

  VANTOR_JSON(RankingEventSettingData, id, ranking_event_banner_name, started_at, ranking_view_started_at,
              battle_finished_at, finished_at)
};

struct RankingEventRewardPoolSettingData {
  int32_t id = 0;
  int32_t ranking_event_id = 0;
  // With a border of 100, rank 100 still gets the reward and rank 101 does not.
  int32_t ranking_border = 0;  // the lowest rank that still gets the reward
  int32_t item_id = 0;
  int32_t item_type = 0;  // ItemType
  int32_t item_count = 0;

  // The key is the row's own id, not ranking_event_id: two reward rows of one event share the
  // event id and still have different keys.
  int32_t Key() const { return id; }

  VANTOR_JSON(RankingEventRewardPoolSettingData, id, ranking_event_id, ranking_border, item_id, item_type,
              item_count)
};

struct RankingEventTotalScoreRewardPoolSettingData {
  int32_t id = 0;
  int32_t ranking_event_id = 0;
  int32_t total_score = 0;
  int32_t item_id = 0;
  int32_t item_type = 0;  // ItemType
  int32_t item_count = 0;

  int32_t Key() const { return id; }

  VANTOR_JSON(RankingEventTotalScoreRewardPoolSettingData, id, ranking_event_id, total_score, item_id, item_type,
              item_count)
};

// Loaded and kept; every score comes from the server, so nothing in the client reads it.
struct RankingEventScoreTableSettingData {
  // The min and max fields do not come in one order: damage, knocked-out count and cleared time
  // put max first, while critical attack, leader skill and item used put min first. Set them by
  // name, because values given by position are easily swapped without a compile error.
  int32_t id = 0;
  int32_t stage_clear_score = 0;
  int32_t max_damage_score = 0;
  int32_t min_damage_score = 0;
  int32_t damage_score_unit = 0;
  int32_t max_damage = 0;
  int32_t damage_unit = 0;
  int32_t max_knocked_out_count_score = 0;
  int32_t min_knocked_out_count_score = 0;
  int32_t knocked_out_count_score_unit = 0;
  int32_t min_critical_attack_count_score = 0;
  int32_t max_critical_attack_count_score = 0;
  int32_t critical_attack_count_score_unit = 0;
  int32_t min_leader_skill_count_score = 0;
  int32_t max_leader_skill_count_score = 0;
  int32_t leader_skill_count_score_unit = 0;
  int32_t min_item_used_count_score = 0;
  int32_t max_item_used_count_score = 0;
  int32_t item_used_count_score_unit = 0;
  int32_t max_cleared_time_score_percentage = 0;
  int32_t min_cleared_time_score_percentage = 0;
  int32_t cleared_time_score_unit_percentage = 0;
  int32_t shortest_cleared_time = 0;
  int32_t cleared_time_unit = 0;

  int32_t Key() const { return id; }

  VANTOR_JSON(RankingEventScoreTableSettingData, id, stage_clear_score, max_damage_score, min_damage_score,
              damage_score_unit, max_damage, damage_unit, max_knocked_out_count_score, min_knocked_out_count_score,
              knocked_out_count_score_unit, min_critical_attack_count_score, max_critical_attack_count_score,
              critical_attack_count_score_unit, min_leader_skill_count_score, max_leader_skill_count_score,
              leader_skill_count_score_unit, min_item_used_count_score, max_item_used_count_score,
              item_used_count_score_unit, max_cleared_time_score_percentage, min_cleared_time_score_percentage,
              cleared_time_score_unit_percentage, shortest_cleared_time, cleared_time_unit)
};

struct RankingEventBonusCardPoolSettingData {
  int32_t id = 0;
  int32_t ranking_event_id = 0;
  int32_t started_at = 0;
  int32_t card_id = 0;
  int32_t bonus_pool_id = 0;

  // As in the reward rows, the event's id is an ordinary field, so collecting the cards of one
  // event means filtering on ranking_event_id rather than looking up a key.
  int32_t Key() const { return id; }

  VANTOR_JSON(RankingEventBonusCardPoolSettingData, id, ranking_event_id, started_at, card_id, bonus_pool_id)
};

struct RankingEventBonusPoolSettingData {
  int32_t id = 0;
  int32_t skill1_bonus = 0;
  int32_t skill2_bonus = 0;
  int32_t skill3_bonus = 0;
  int32_t skill4_bonus = 0;
  int32_t skill5_bonus = 0;

  int32_t Key() const { return id; }

  VANTOR_JSON(RankingEventBonusPoolSettingData, id, skill1_bonus, skill2_bonus, skill3_bonus, skill4_bonus,
              skill5_bonus)
};

}  // namespace Vantor
