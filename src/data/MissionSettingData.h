/*
 * Holds the plain records read from the mission and trophy tables, together with the enums that
 * name the numbers in their fields. The fields stay int32_t and are compared with an enum value
 * through a cast, as SelectRecommendedMissionId does with mission_group, so a number outside the
 * enum is kept and simply equals none of its names. Changing an enum value changes how the rows of
 * existing archives are understood.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "engine/json/Json.h"

namespace Vantor {

// Normal missions are the ones that can be recommended.
enum class MissionGroup : int32_t {
  Normal = 1,
  Daily = 2,
  Total = 3,
};

enum class MissionType : int32_t {
  CraftItem = 1,
  CraftFacility = 2,
  Exploration = 3,
  Battle = 4,
  BastionLevel = 5,
  StorageLevel = 6,
  FacilityLevel = 7,
  CharacterCardLevel = 8,
  SkillLevel = 9,
  LeaderSkillLevel = 10,
  ItemMixer = 11,
  LoginCount = 12,
  BattleItemUsedCount = 13,
  CharacterCardRank = 14,
  StageChallengeClearedCount = 15,
};

enum class MissionUnlockType : int32_t {
  BastionLevel = 1,
  Mission = 2,
};

enum class TrophyType : int32_t {
  General = 1,
  Special = 2,
};

// The three reward lists are parallel.
struct MissionSettingData {
  // Also ranks recommendations: the lowest id among the candidates wins.
  int32_t id = 0;
  int32_t record_star_count = 0;
  int32_t mission_group = 0;  // MissionGroup
  // Only the value 1 makes a mission a candidate, and only when its group is Normal.
  int32_t recommended_flag = 0;
  int32_t mission_type = 0;  // MissionType
  std::vector<int32_t> mission_target_list;
  int32_t mission_value = 0;
  int32_t unlock_type = 0;   // MissionUnlockType
  int32_t unlock_value = 0;  // a bastion level, or the mission whose reward must have been received
  std::vector<int32_t> mission_reward_type_list;  // RewardType
  std::vector<int32_t> mission_reward_value_list;
  std::vector<int32_t> mission_reward_count_list;

  int32_t Key() const { return id; }

  VANTOR_JSON(MissionSettingData, id, record_star_count, mission_group, recommended_flag, mission_type,
              mission_target_list, mission_value, unlock_type, unlock_value, mission_reward_type_list,
              mission_reward_value_list, mission_reward_count_list)
};

// Has the fields of MissionSettingData plus a period, but must stay a type of its own: the
// registry finds a table by its record type, and one type listed for both tables would be
// rejected.
struct TrophyMissionSettingData {
  int32_t id = 0;
  int32_t record_star_count = 0;
  int32_t mission_group = 0;
  int32_t recommended_flag = 0;
  int32_t mission_type = 0;
  std::vector<int32_t> mission_target_list;
  int32_t mission_value = 0;
  int32_t unlock_type = 0;
  int32_t unlock_value = 0;
  std::vector<int32_t> mission_reward_type_list;
  std::vector<int32_t> mission_reward_value_list;
  std::vector<int32_t> mission_reward_count_list;
  int32_t started_at = 0;
  int32_t finished_at = 0;  // 0 = no end

  int32_t Key() const { return id; }

  VANTOR_JSON(TrophyMissionSettingData, id, record_star_count, mission_group, recommended_flag, mission_type,
              mission_target_list, mission_value, unlock_type, unlock_value, mission_reward_type_list,
              mission_reward_value_list, mission_reward_count_list, started_at, finished_at)
};

struct TrophySettingData {
  int32_t id = 0;
  int32_t type = 0;            // TrophyType
  int32_t general_rarity = 0;  // 1..4, general trophies only
  int32_t general_icon_id = 0;

  int32_t Key() const { return id; }

  VANTOR_JSON(TrophySettingData, id, type, general_rarity, general_icon_id)
};

}  // namespace Vantor
