#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/json/Json.h"

namespace Vantor {

// Records of the home base: bastion, storage, craft facilities and recipes, explorations, banners
// and the field's map backgrounds. A required-item slot whose id or count is 0 is empty.

// Keyed by bastion level; the items are those needed to reach it.
struct BastionLevelSettingData {
  int32_t id = 0;
  int32_t explorable_count = 0;
  int32_t max_stamina = 0;
  int32_t required_item_id1 = 0;
  int32_t required_item_id2 = 0;
  int32_t required_item_id3 = 0;
  int32_t required_item_count1 = 0;
  int32_t required_item_count2 = 0;
  int32_t required_item_count3 = 0;
  std::vector<int32_t> required_mission_ids;
  int32_t bastion_hp = 0;

  int32_t Key() const { return id; }

  VANTOR_JSON(BastionLevelSettingData, id, explorable_count, max_stamina, required_item_id1, required_item_id2,
              required_item_id3, required_item_count1, required_item_count2, required_item_count3,
              required_mission_ids, bastion_hp)
};

// Keyed by storage level; the materials are those needed to reach it.
struct StorageLevelSettingData {
  int32_t id = 0;
  int32_t max_capacity = 0;
  int32_t material1 = 0;
  int32_t material2 = 0;
  int32_t material3 = 0;
  int32_t material1_count = 0;
  int32_t material2_count = 0;
  int32_t material3_count = 0;

  int32_t Key() const { return id; }

  VANTOR_JSON(StorageLevelSettingData, id, max_capacity, material1, material2, material3, material1_count,
              material2_count, material3_count)
};

struct CraftRecipeSettingData {
  int32_t id = 0;
  int32_t produced_item_id = 0;
  int32_t produced_count = 0;
  int32_t facility_id = 0;
  int32_t required_item_count1 = 0;
  int32_t required_item_count2 = 0;
  int32_t required_item_count3 = 0;
  int32_t required_item_count4 = 0;
  int32_t required_item_id1 = 0;
  int32_t required_item_id2 = 0;
  int32_t required_item_id3 = 0;
  int32_t required_item_id4 = 0;
  int32_t required_sec = 0;
  int32_t unlocked_level = 0;  // facility level

  int32_t Key() const { return id; }

  VANTOR_JSON(CraftRecipeSettingData, id, produced_item_id, produced_count, facility_id, required_item_count1,
              required_item_count2, required_item_count3, required_item_count4, required_item_id1,
              required_item_id2, required_item_id3, required_item_id4, required_sec, unlocked_level)
};

struct FacilitySettingData {
  int32_t id = 0;
  int32_t unlock_mission = 0;
  std::vector<int32_t> unlock_reservation_required_lv;  // entry n: facility level required for frame n
  int32_t wall_image = 0;
  int32_t shelf_image = 0;
  std::vector<int32_t> transform_scenario_id_list;

  int32_t Key() const { return id; }

  VANTOR_JSON(FacilitySettingData, id, unlock_mission, unlock_reservation_required_lv, wall_image, shelf_image,
              transform_scenario_id_list)
};

// The step of a facility from facility_level - 1 to facility_level.
struct FacilityLevelSettingData {
  int32_t id = 0;
  int32_t facility_id = 0;
  int32_t facility_level = 0;
  int32_t required_bastion_level = 0;
  int32_t required_item_id1 = 0;
  int32_t required_item_id2 = 0;
  int32_t required_item_id3 = 0;
  int32_t required_item_count1 = 0;
  int32_t required_item_count2 = 0;
  int32_t required_item_count3 = 0;

  int32_t Key() const { return id; }

  VANTOR_JSON(FacilityLevelSettingData, id, facility_id, facility_level, required_bastion_level,
              required_item_id1, required_item_id2, required_item_id3, required_item_count1,
              required_item_count2, required_item_count3)
};

// One exploration place.
struct ExplorablePointSettingData {
  int32_t id = 0;
  int32_t required_sec = 0;
  int32_t explorable_unlocked_level = 0;                // bastion level
  std::vector<int32_t> random_reward_unlocked_levels;  // one entry per random draw
  int32_t random_reward_pool_id = 0;

  int32_t Key() const { return id; }

  VANTOR_JSON(ExplorablePointSettingData, id, required_sec, explorable_unlocked_level,
              random_reward_unlocked_levels, random_reward_pool_id)
};

struct ExploringFixedRewardSettingData {
  int32_t id = 0;
  int32_t exploration_id = 0;
  int32_t unlocked_level = 0;  // bastion level
  int32_t item_id = 0;
  int32_t item_count = 0;

  int32_t Key() const { return id; }

  VANTOR_JSON(ExploringFixedRewardSettingData, id, exploration_id, unlocked_level, item_id, item_count)
};

struct ExploringRandomRewardPoolSettingData {
  int32_t id = 0;
  int32_t pool_id = 0;
  int32_t item_id = 0;
  int32_t count = 0;
  int32_t unlocked_level = 0;  // bastion level
  int32_t rate = 0;

  int32_t Key() const { return id; }

  VANTOR_JSON(ExploringRandomRewardPoolSettingData, id, pool_id, item_id, count, unlocked_level, rate)
};

// Where a tap on a home banner leads (the spelling of Exporation is the data's).
enum class HomeBannerTransitionType : int32_t {
  BattleTop = 1,
  GachaTop = 2,
  ShopTop = 3,
  Exporation = 4,
  Notice = 5,
};

struct HomeBannerSettingData {
  int32_t id = 0;
  int32_t priority_order = 0;  // larger first
  std::string banner_name;
  int32_t transition_target = 0;  // HomeBannerTransitionType
  int32_t started_at = 0;
  int32_t finished_at = 0;  // inclusive; 0 = no end

  int32_t Key() const { return id; }

  VANTOR_JSON(HomeBannerSettingData, id, priority_order, banner_name, transition_target, started_at, finished_at)
};

struct MapBackgroundSettingData {
  int32_t id = 0;
  int32_t appeared_scenario_id = 0;  // 0 = always shown
  std::vector<int32_t> transform_scenario_id_list;

  int32_t Key() const { return id; }

  VANTOR_JSON(MapBackgroundSettingData, id, appeared_scenario_id, transform_scenario_id_list)
};

}  // namespace Vantor
