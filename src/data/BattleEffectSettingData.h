#pragma once

#include <cstdint>
#include <vector>

#include "engine/json/Json.h"

namespace Vantor {

enum class BattleEffectCategory : int32_t {
  Direct = 1,
  Continuous = 2,
};

// Keyed by card id x 100 + skill number x 10 + k. Lists by skill level are read at level - 1.
struct BattlePlayerSkillEffectSettingData {
  int32_t id = 0;
  int32_t required_condition_type = 0;
  int32_t required_condition_value = 0;
  int32_t effect_type = 0;
  std::vector<int32_t> effect_value_list;
  int32_t affected_unit_range = 0;
  int32_t affected_unit_type = 0;
  int32_t opponent_unit_type = 0;
  std::vector<int32_t> extra_propability_list;
  // Taken only when it has exactly five elements.
  std::vector<int32_t> effect_value_limit_list;

  int32_t Key() const { return id; }

  VANTOR_JSON(BattlePlayerSkillEffectSettingData, id, required_condition_type, required_condition_value,
              effect_type, effect_value_list, affected_unit_range, affected_unit_type, opponent_unit_type,
              extra_propability_list, effect_value_limit_list)
};

// Keyed by enemy id x 100 + k.
struct BattleEnemySkillEffectSettingData {
  int32_t id = 0;
  int32_t required_condition_type = 0;
  int32_t required_condition_value = 0;
  int32_t effect_type = 0;
  int32_t effect_value = 0;
  int32_t affected_unit_range = 0;
  int32_t affected_unit_type = 0;
  int32_t opponent_unit_type = 0;
  int32_t extra_propability = 0;
  int32_t effect_value_limit = 0;

  int32_t Key() const { return id; }

  VANTOR_JSON(BattleEnemySkillEffectSettingData, id, required_condition_type, required_condition_value,
              effect_type, effect_value, affected_unit_range, affected_unit_type, opponent_unit_type,
              extra_propability, effect_value_limit)
};

// Keyed by card id x 100 + k; lists by leader skill level.
struct BattleLeaderSkillEffectSettingData {
  int32_t id = 0;
  int32_t effect_category = 0;  // BattleEffectCategory
  int32_t effect_type = 0;
  std::vector<int32_t> effect_value_list;
  int32_t affected_unit_range = 0;
  int32_t affected_unit_type = 0;
  int32_t opponent_unit_type = 0;
  std::vector<int32_t> continuous_affected_millisec_list;
  std::vector<int32_t> extra_propability_list;

  int32_t Key() const { return id; }

  VANTOR_JSON(BattleLeaderSkillEffectSettingData, id, effect_category, effect_type, effect_value_list,
              affected_unit_range, affected_unit_type, opponent_unit_type, continuous_affected_millisec_list,
              extra_propability_list)
};

// The one-value effect rows of supporters and battle items share one layout; the owner tag
// keeps each table its own record type.
template <class Owner>
struct SingleValueEffectSettingData {
  int32_t id = 0;
  int32_t effect_category = 0;
  int32_t effect_type = 0;
  int32_t effect_value = 0;
  int32_t affected_unit_range = 0;
  int32_t affected_unit_type = 0;
  int32_t opponent_unit_type = 0;
  int32_t continuous_affected_millisec = 0;
  int32_t extra_propability = 0;

  int32_t Key() const { return id; }

  VANTOR_JSON(SingleValueEffectSettingData, id, effect_category, effect_type, effect_value, affected_unit_range,
              affected_unit_type, opponent_unit_type, continuous_affected_millisec, extra_propability)
};

// Keyed by card id x 100 + k.
using BattlePlayerSupporterEffectSettingData = SingleValueEffectSettingData<struct PlayerSupporterEffectOwner>;
// Keyed by enemy id x 100 + k.
using BattleEnemySupporterEffectSettingData = SingleValueEffectSettingData<struct EnemySupporterEffectOwner>;
// Keyed by item id x 100 + k.
using BattleItemEffectSettingData = SingleValueEffectSettingData<struct ItemEffectOwner>;

// Loaded and kept; nothing in the client reads it.
struct BattleEffectParameterSettingData {
  int32_t id = 0;
  int32_t effect_type = 0;
  int32_t affected_unit_range_type = 0;
  int32_t effect_target_unit_type = 0;
  int32_t effect_value = 0;
  int32_t triggered_percentage_by_attack = 0;
  int32_t effective_millisec_when_triggered_by_attack = 0;

  int32_t Key() const { return id; }

  VANTOR_JSON(BattleEffectParameterSettingData, id, effect_type, affected_unit_range_type, effect_target_unit_type,
              effect_value, triggered_percentage_by_attack, effective_millisec_when_triggered_by_attack)
};

}  // namespace Vantor
