/*
 * Defines the master data rows behind battle stages: the stage itself, its waves, enemies, special
 * units, fuel, effects, conditions, backgrounds, reward pools and events. Each row is plain data
 * with an id returned by Key and a VANTOR_JSON list of its fields. Rows refer to one another by
 * integer ids, and nothing here checks that the row referred to exists. Enum-like columns are also
 * kept as plain int32_t, so code reading them converts to the enums declared at the top.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/json/Json.h"

namespace Vantor {

// The numbers are what the rows store, so existing values must keep their meaning and new ones
// need unused numbers. The enums in this header start at 1, so a column left at its default of 0
// matches no enumerator.
enum class StageType : int32_t {
  Regular = 1,
  PopupEvent = 2,
  ExchangeEvent = 3,
  RankingEvent = 4,
};

enum class BattleDifficultyType : int32_t {
  Normal = 1,
  Hard = 2,
};

enum class BattleChallengeType : int32_t {
  StageClear = 1,
  PlayerUnitDefeatedCount = 2,
  ClearedTime = 3,
  ClearWithCharaId = 4,
};

enum class StageEffectType : int32_t {
  ChangeAtk = 1,
  ChangeDef = 2,
  ChangeMoveSpeed = 3,
  ChangeActionIntervalDecreaseSpeed = 4,
};

// Decides how a stage effect's target_id is read: as a card, a character or a whole unit type.
enum class StageEffectTargetType : int32_t {
  CardId = 1,
  CharacterId = 2,
  UnitType = 3,
};

enum class BattleEventType : int32_t {
  Weekly = 1,
  Limited = 2,
};

struct BattleStageSettingData {
  int32_t id = 0;
  int32_t display_order = 0;
  int32_t stage_type_id = 0;  // StageType
  int32_t stage_group_id = 0;
  int32_t required_stage_id = 0;
  int32_t required_mission_id = 0;  // 0 = none
  std::vector<int32_t> required_condition_ids;
  std::vector<int32_t> effect_ids;
  int32_t chapter_id = 0;
  int32_t difficulty = 0;  // BattleDifficultyType
  int32_t recommended_power = 0;
  int32_t battle_events_id = 0;
  // BattleEventStageData writes "no limit" as an empty RemainPlayableCount. A 0 from here must
  // therefore become an empty optional, because a count of 0 there would mean no plays left.
  int32_t event_trial_count = 0;  // 0 = unlimited
  int32_t force_proceed_to_last_wave = 0;
  int32_t player_bastion_image_id = 0;
  int32_t enemy_bastion_image_id = 0;
  int32_t exp = 0;
  int32_t required_stamina = 0;
  int32_t bastion_distance = 0;
  int32_t enemy_bastion_hp = 0;
  int32_t background_id = 0;
  int32_t bgm_id = 0;
  int32_t fixed_reward_item_id = 0;
  int32_t fixed_reward_count = 0;
  int32_t random_reward_drawing_times = 0;
  int32_t reward_pool_id = 0;
  // A challenge exists when its reward item id is above 0.
  int32_t challenge1_type = 0;  // BattleChallengeType
  // Can only be read together with challenge1_type: the same number is a count for
  // PlayerUnitDefeatedCount but a character id for ClearWithCharaId.
  int32_t challenge1_value = 0;
  int32_t challenge1_reward_item_id = 0;
  int32_t challenge1_reward_count = 0;
  // Each of the three slots stands on its own. With challenge2_reward_item_id at 0, slot 2 holds
  // no challenge even if its type and value are filled in, and slot 3 may still hold one.
  int32_t challenge2_type = 0;
  int32_t challenge2_value = 0;
  int32_t challenge2_reward_item_id = 0;
  int32_t challenge2_reward_count = 0;
  int32_t challenge3_type = 0;
  int32_t challenge3_value = 0;
  int32_t challenge3_reward_item_id = 0;
  int32_t challenge3_reward_count = 0;

  int32_t Key() const { return id; }

  // A field added to the struct has to be added to this list too, or it takes no part in the JSON
  // conversion and keeps its default.
  VANTOR_JSON(BattleStageSettingData, id, display_order, stage_type_id, stage_group_id, required_stage_id,
              required_mission_id, required_condition_ids, effect_ids, chapter_id, difficulty, recommended_power,
              battle_events_id, event_trial_count, force_proceed_to_last_wave, player_bastion_image_id,
              enemy_bastion_image_id, exp, required_stamina, bastion_distance, enemy_bastion_hp, background_id,
              bgm_id, fixed_reward_item_id, fixed_reward_count, random_reward_drawing_times, reward_pool_id,
              challenge1_type, challenge1_value, challenge1_reward_item_id, challenge1_reward_count,
              challenge2_type, challenge2_value, challenge2_reward_item_id, challenge2_reward_count,
              challenge3_type, challenge3_value, challenge3_reward_item_id, challenge3_reward_count)
};

struct BattleWaveSettingData {
  int32_t id = 0;
  int32_t stage_id = 0;
  int32_t order = 0;
  std::vector<int32_t> enemy_ids;
  // With enemy_ids {7, 9} and times {0, 1500}, enemy 9 belongs to 1500 ms. Sorting or filtering
  // one list alone would break the pairs, and nothing here enforces equal lengths.
  std::vector<int32_t> enemy_deploy_millisec;  // same positions as enemy_ids
  int32_t knock_back_millisec = 0;
  int32_t knock_back_speed_per_sec = 0;

  int32_t Key() const { return id; }

  VANTOR_JSON(BattleWaveSettingData, id, stage_id, order, enemy_ids, enemy_deploy_millisec, knock_back_millisec,
              knock_back_speed_per_sec)
};

struct BattleEnemySettingData {
  int32_t id = 0;
  int32_t spine_id = 0;
  int32_t character_id = 0;
  int32_t unit_type = 0;  // BattleUnitType
  int32_t action_interval_millisec = 0;
  int32_t hp = 0;
  int32_t attack = 0;
  int32_t defense = 0;
  std::vector<int32_t> knock_back_hp_rate;
  int32_t knock_back_speed_per_sec = 0;
  int32_t knock_back_millisec = 0;
  int32_t move_speed_per_sec = 0;
  int32_t action_range = 0;
  int32_t attack_effective_range = 0;

  int32_t Key() const { return id; }

  VANTOR_JSON(BattleEnemySettingData, id, spine_id, character_id, unit_type, action_interval_millisec, hp, attack,
              defense, knock_back_hp_rate, knock_back_speed_per_sec, knock_back_millisec, move_speed_per_sec,
              action_range, attack_effective_range)
};

struct BattleSpecialUnitSettingData {
  int32_t id = 0;
  int32_t spine_id = 0;
  int32_t attack = 0;
  int32_t transform_when_attack = 0;
  int32_t action_range = 0;
  int32_t move_speed_per_sec = 0;
  int32_t active_millisec = 0;

  int32_t Key() const { return id; }

  VANTOR_JSON(BattleSpecialUnitSettingData, id, spine_id, attack, transform_when_attack, action_range,
              move_speed_per_sec, active_millisec)
};

// Keyed by fuel level.
struct BattleFuelSettingData {
  int32_t id = 0;
  int32_t max = 0;
  int32_t increase_speed_per_sec = 0;
  int32_t required_fuel_for_next_level = 0;

  int32_t Key() const { return id; }

  VANTOR_JSON(BattleFuelSettingData, id, max, increase_speed_per_sec, required_fuel_for_next_level)
};

struct BattleStageEffectSettingData {
  int32_t id = 0;
  int32_t effect_type = 0;  // StageEffectType
  int32_t effect_value = 0;
  int32_t target_type = 0;  // StageEffectTargetType
  // With target_type 2 a value of 12 means character 12, while with target_type 1 it means card
  // 12. Always check the type before comparing ids.
  int32_t target_id = 0;

  int32_t Key() const { return id; }

  VANTOR_JSON(BattleStageEffectSettingData, id, effect_type, effect_value, target_type, target_id)
};

struct BattleStageRequiredConditionSettingData {
  int32_t id = 0;
  int32_t condition_type = 0;  // StageRequiredConditionType
  int32_t target_type = 0;     // StageRequiredConditionTargetType
  int32_t target_id = 0;

  int32_t Key() const { return id; }

  VANTOR_JSON(BattleStageRequiredConditionSettingData, id, condition_type, target_type, target_id)
};

struct BattleBackgroundSettingData {
  int32_t id = 0;
  int32_t ex_object_x = 0;
  int32_t ex_object_y = 0;
  int32_t ex_object_milliscale = 0;

  int32_t Key() const { return id; }

  VANTOR_JSON(BattleBackgroundSettingData, id, ex_object_x, ex_object_y, ex_object_milliscale)
};

struct BattleRewardPoolSettingData {
  int32_t id = 0;
  // Separate from id because one pool spans several rows: rows 1, 2 and 3 can all carry pool_id 5,
  // and a stage with reward_pool_id 5 refers to all three. Finding a pool therefore means matching
  // this field, not looking up Key.
  int32_t pool_id = 0;  // matched with a stage's reward_pool_id
  int32_t item_id = 0;
  int32_t count = 0;
  int32_t rate = 0;

  int32_t Key() const { return id; }

  VANTOR_JSON(BattleRewardPoolSettingData, id, pool_id, item_id, count, rate)
};

struct BattleEventSettingData {
  int32_t id = 0;
  int32_t display_order = 0;
  std::string banner_name;
  int32_t event_type = 0;  // BattleEventType
  int32_t weekday = 0;
  // The window is 32-bit here but int64_t in BattleEventData. Widening loses nothing, while going
  // back to 32 bits can.
  int32_t started_at = 0;
  int32_t finished_at = 0;

  int32_t Key() const { return id; }

  VANTOR_JSON(BattleEventSettingData, id, display_order, banner_name, event_type, weekday, started_at, finished_at)
};

}  // namespace Vantor
