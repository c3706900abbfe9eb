/*
 * Checks the SettingDataUtil lookups for crafting, facility levels, exploration rewards and gacha
 * draws. Most tests install a few rows, including near misses from another facility, pool or
 * level, and compare the result with a list in exact order, so both the filter and the sorting are
 * covered. Some lookups take a record directly and need no table. A missing row gives an empty
 * list in some lookups and an exception in others, and the tests pin which.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "data/MasterDataTestTables.h"
#include "data/SettingDataUtil.h"

namespace Vantor {
namespace {

using testing::IdsOf;
using testing::TestTables;

// A slot counts only if both its item id and its count are set. Slot 2 has a count but no id and
// slot 3 an id but no count, so slots 1 and 4 are left.
TEST(HomeLookupsTest, RequiredItemsDropEmptySlotsAndKeepSlotOrder) {
  CraftRecipeSettingData recipe{.id = 5, .facility_id = 1};
  recipe.required_item_id1 = 3001, recipe.required_item_count1 = 2;
  recipe.required_item_id2 = 0, recipe.required_item_count2 = 5;
  recipe.required_item_id3 = 3002, recipe.required_item_count3 = 0;
  recipe.required_item_id4 = 3003, recipe.required_item_count4 = 1;
  std::vector<FacilityLevelSettingData> levels(3);
  levels[0] = {.id = 1, .facility_id = 1, .facility_level = 2, .required_item_id1 = 0, .required_item_id2 = 3004,
               .required_item_count1 = 9, .required_item_count2 = 4};
  levels[1] = {.id = 2, .facility_id = 2, .facility_level = 2, .required_item_id1 = 3009, .required_item_count1 = 1};
  // This row has the same facility and level as the first one, so its item 3010 would show up if
  // the lookup took a later match.
  levels[2] = {.id = 3, .facility_id = 1, .facility_level = 2, .required_item_id1 = 3010, .required_item_count1 = 1};
  TestTables().With<CraftRecipeSettingData>({recipe}).With(std::move(levels)).Install();

  EXPECT_EQ(SettingDataUtil::GetRequiredItemListForCraftRecipe(5),
            (std::vector<ItemData>{{3001, 2}, {3003, 1}}));
  EXPECT_THROW(SettingDataUtil::GetRequiredItemListForCraftRecipe(6), std::runtime_error);
  // The second argument is the current level, so 1 looks for the row of level 2. From level 2
  // there is no row for level 3, and the result is empty instead of an exception.
  EXPECT_EQ(SettingDataUtil::GetRequiredItemListForFacilityLevelUp(1, 1), (std::vector<ItemData>{{3004, 4}}))
      << "the first row of the facility's next level";
  EXPECT_TRUE(SettingDataUtil::GetRequiredItemListForFacilityLevelUp(1, 2).empty()) << "the highest level";

  BastionLevelSettingData bastion;
  bastion.required_item_id1 = 3001, bastion.required_item_count1 = 1;
  bastion.required_item_id2 = 0, bastion.required_item_count2 = 1;
  bastion.required_item_id3 = 3002, bastion.required_item_count3 = 6;
  EXPECT_EQ(SettingDataUtil::GetRequiredItemDataListToLevelUp(bastion), (std::vector<ItemData>{{3001, 1}, {3002, 6}}));
  // The storage record names its slots differently but follows the same rule: material1 has no id
  // and material3 no count.
  StorageLevelSettingData storage{.id = 2, .max_capacity = 30, .material1 = 0, .material2 = 3005, .material3 = 3006,
                                  .material1_count = 3, .material2_count = 2, .material3_count = 0};
  EXPECT_EQ(SettingDataUtil::GetRequiredItemDataListToLevelUp(storage), (std::vector<ItemData>{{3005, 2}}));
}

TEST(HomeLookupsTest, ALevelUnlocksTheRecipesOfExactlyThatLevel) {
  std::vector<CraftRecipeSettingData> recipes(4);
  recipes[0] = {.id = 40, .facility_id = 1, .unlocked_level = 3};
  recipes[1] = {.id = 10, .facility_id = 1, .unlocked_level = 3};
  recipes[2] = {.id = 20, .facility_id = 1, .unlocked_level = 2};
  recipes[3] = {.id = 30, .facility_id = 2, .unlocked_level = 3};
  TestTables().With(std::move(recipes)).Install();
  // Ids 40 and 10 come back in table order, not sorted. Recipe 20 belongs to level 2, which was
  // passed earlier, and recipe 30 to another facility.
  EXPECT_EQ(SettingDataUtil::GetUnlockedRecipeListByFacilityLevelUp(1, 3), (std::vector<int32_t>{40, 10}));
  EXPECT_TRUE(SettingDataUtil::GetUnlockedRecipeListByFacilityLevelUp(1, 4).empty());
}

TEST(HomeLookupsTest, ExplorationRewardsSplitAtTheBastionLevel) {
  std::vector<ExploringFixedRewardSettingData> fixed = {
      {.id = 7, .exploration_id = 1, .unlocked_level = 3, .item_id = 3001},
      {.id = 2, .exploration_id = 1, .unlocked_level = 3, .item_id = 3002},
      {.id = 5, .exploration_id = 1, .unlocked_level = 1, .item_id = 3003},
      {.id = 9, .exploration_id = 1, .unlocked_level = 4, .item_id = 3004},
      {.id = 1, .exploration_id = 2, .unlocked_level = 1, .item_id = 3005},
  };
  std::vector<ExploringRandomRewardPoolSettingData> pool = {
      {.id = 1, .pool_id = 8, .item_id = 3010, .unlocked_level = 5},
      {.id = 2, .pool_id = 8, .item_id = 3010, .unlocked_level = 2},  // unlocked by this row
      {.id = 3, .pool_id = 8, .item_id = 3012, .unlocked_level = 4},
      {.id = 4, .pool_id = 8, .item_id = 3011, .unlocked_level = 2},
      {.id = 5, .pool_id = 8, .item_id = 3013, .unlocked_level = 3},
      {.id = 6, .pool_id = 9, .item_id = 3014, .unlocked_level = 1},
  };
  ExplorablePointSettingData place;
  place.id = 1;
  place.random_reward_pool_id = 8;
  TestTables()
      .With(std::move(fixed))
      .With(std::move(pool))
      .With<ExplorablePointSettingData>({place})
      .Install();

  // Sorted by unlock level first and by id within a level: row 5 has level 1, then rows 2 and 7
  // share level 3. Row 9 needs level 4 and is the only locked one, and row 1 belongs to another
  // exploration.
  EXPECT_EQ(IdsOf(SettingDataUtil::GetExplorationFixedRewardSettingList(1, 3, true)), (std::vector<int32_t>{5, 2, 7}))
      << "a reward of the applied level is unlocked";
  EXPECT_EQ(IdsOf(SettingDataUtil::GetExplorationFixedRewardSettingList(1, 3, false)), (std::vector<int32_t>{9}));

  // The exploration's place row leads to pool 8, so row 6 of pool 9 is left out even though its
  // level is low enough.
  EXPECT_EQ(IdsOf(SettingDataUtil::GetExplorationRandomRewardForDisplay(1, 3, true)), (std::vector<int32_t>{2, 4, 5}));
  // An item that one row already unlocks does not appear as locked through another. Row 1 needs
  // level 5, but row 2 gives the same item at level 2, which leaves row 3.
  EXPECT_EQ(IdsOf(SettingDataUtil::GetExplorationRandomRewardForDisplay(1, 3, false)), (std::vector<int32_t>{3}))
      << "item 3010's later row stays out of the locked list";
  // Exploration 2 has a fixed reward but no place row, so its pool cannot be found.
  EXPECT_THROW(SettingDataUtil::GetExplorationRandomRewardForDisplay(2, 3, true), std::runtime_error);
}

// For the normal and paid kinds a cost of 0 means the draw is not offered. A ticket draw costs 1
// whether or not a ticket is set, and a free draw costs 0 yet can be valid, so those two are
// decided by their own fields and not by the cost.
TEST(GachaLookupsTest, CostAndOfferOfEachDrawKind) {
  GachaEventSettingData gacha;
  gacha.id = 3;
  gacha.normal_single_cost = 150;
  gacha.normal_consecutive_cost = 0;
  gacha.paid_single_once_a_day_cost = 50;
  gacha.paid_single_one_time_cost = 0;
  gacha.paid_consecutive_one_time_cost = 1200;
  gacha.is_free_consecutive = 1;
  struct Case {
    GachaType type;
    int32_t cost;
    bool valid;
  };
  for (const Case& c : {Case{GachaType::NORMAL_SINGLE, 150, true}, Case{GachaType::NORMAL_CONSECUTIVE, 0, false},
                        Case{GachaType::PAID_SINGLE_ONCE_A_DAY, 50, true}, Case{GachaType::PAID_SINGLE_ONE_TIME, 0, false},
                        Case{GachaType::PAID_CONSECUTIVE_ONE_TIME, 1200, true}, Case{GachaType::TICKET, 1, false},
                        Case{GachaType::FREE_CONSECUTIVE_ONE_TIME, 0, true}}) {
    EXPECT_EQ(SettingDataUtil::GetCost(gacha, c.type), c.cost) << static_cast<int>(c.type);
    EXPECT_EQ(SettingDataUtil::IsValidSetting(gacha, c.type), c.valid) << static_cast<int>(c.type);
  }
  gacha.gacha_ticket_id = 110001;
  gacha.is_free_consecutive = 2;
  EXPECT_TRUE(SettingDataUtil::IsValidSetting(gacha, GachaType::TICKET));
  EXPECT_FALSE(SettingDataUtil::IsValidSetting(gacha, GachaType::FREE_CONSECUTIVE_ONE_TIME)) << "only 1 offers it";

  // None of these values is a draw kind. With 0 among them, a GachaType left at zero is refused
  // rather than taken for a real kind.
  for (int32_t raw : {7, -1, 0, 9, 100}) {
    const auto type = static_cast<GachaType>(raw);
    for (bool cost : {true, false}) {
      try {
        // The casts to void give both branches one type and discard the results. ADD_FAILURE is
        // reached only if the call returns without throwing.
        cost ? (void)SettingDataUtil::GetCost(gacha, type) : (void)SettingDataUtil::IsValidSetting(gacha, type);
        ADD_FAILURE() << raw;
      } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Invalid GachaType") << raw;
      }
    }
  }

  GachaEventSettingData withoutTicket;
  withoutTicket.id = 4;
  // The gacha row still carries the ticket id set further up, so it must be installed after that
  // change. The other row keeps its default and offers no ticket.
  TestTables().With<GachaEventSettingData>({gacha, withoutTicket}).Install();
  EXPECT_TRUE(SettingDataUtil::IsGachaTicketAvailable(3));
  EXPECT_FALSE(SettingDataUtil::IsGachaTicketAvailable(4));
  EXPECT_THROW(SettingDataUtil::IsGachaTicketAvailable(5), std::runtime_error);
}

}  // namespace
}  // namespace Vantor
