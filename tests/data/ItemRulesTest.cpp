/*
 * Checks the item rules that are driven by master data: which item types can be stored or disposed
 * of, which item type a reward stands for, how deck item rows are sorted, and where an item can be
 * obtained. A test first installs small tables through TestTables and then calls the static
 * functions of ItemUtil or RewardTypeUtil, which look their rows up in what was installed. The
 * installed tables are therefore shared state, and a row has to be there before the call that
 * depends on it. The last two tests need no tables and cover the plain data types: building an
 * item list and the JSON form of the sort condition.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "data/ItemUtil.h"
#include "data/MasterDataTestTables.h"
#include "data/RewardTypeUtil.h"
#include "engine/json/Json.h"
#include "records/ItemData.h"

namespace Vantor {
namespace {

using testing::TestTables;

// The table row holds the type as a plain integer, hence the cast. Fields not named here keep
// their defaults.
ItemSettingData Item(int32_t id, ItemType type, int32_t rarity = 1) {
  return {.id = id, .rarity = rarity, .type = static_cast<int32_t>(type)};
}

TEST(ItemUtilTest, OnlyCraftMaterialsAndBattleItemsAreStorageTargetsAndDisposable) {
  for (ItemType type : {ItemType::Gem, ItemType::GachaTicket, ItemType::SkipTicket, ItemType::StaminaItem,
                        ItemType::CraftMaterial, ItemType::BattleItem, ItemType::BuildupItem, ItemType::SkillUpItem,
                        ItemType::KeyItem, ItemType::EventItem, ItemType::Trophy, ItemType::StoryUnlocked,
                        ItemType::CraftFacilityUnlocked, ItemType::CharacterCard}) {
    bool expected = type == ItemType::CraftMaterial || type == ItemType::BattleItem;
    // The enum is cast to int for the failure message because a scoped enum has no stream output
    // of its own.
    EXPECT_EQ(ItemUtil::IsStorageTarget(type), expected) << static_cast<int>(type);
    EXPECT_EQ(ItemUtil::IsDisposable(type), expected) << static_cast<int>(type);
  }
  // The overloads taking an id find the type through the item's row, so unlike the loop above they
  // need an installed table.
  TestTables().With<ItemSettingData>({Item(3001, ItemType::CraftMaterial), Item(3301, ItemType::BuildupItem)}).Install();
  EXPECT_TRUE(ItemUtil::IsStorageTarget(3001));
  EXPECT_FALSE(ItemUtil::IsStorageTarget(3301));
}

TEST(RewardTypeUtilTest, OnlyItemRewardsReadTheItemTable) {
  // No item table at all: every kind but ITEM still converts.
  TestTables().Install();
  // The id plays no part in these five conversions: the reward type alone decides the item type.
  EXPECT_EQ(RewardTypeUtil::ConvertToItemType(RewardType::GEM, 21), ItemType::Gem);
  EXPECT_EQ(RewardTypeUtil::ConvertToItemType(RewardType::CHARACTER_CARD, 1203), ItemType::CharacterCard);
  EXPECT_EQ(RewardTypeUtil::ConvertToItemType(RewardType::FACILITY_UNLOCKED, 2), ItemType::CraftFacilityUnlocked);
  EXPECT_EQ(RewardTypeUtil::ConvertToItemType(RewardType::STORY_UNLOCKED, 5), ItemType::StoryUnlocked);
  EXPECT_EQ(RewardTypeUtil::ConvertToItemType(RewardType::TROPHY, 9), ItemType::Trophy);
  // An ITEM reward says nothing about the kind of item, so the type must come from the row.
  // Without a row there is no sensible answer and the call throws.
  EXPECT_THROW(RewardTypeUtil::ConvertToItemType(RewardType::ITEM, 3001), std::runtime_error);

  TestTables().With<ItemSettingData>({Item(3001, ItemType::CraftMaterial), Item(120001, ItemType::SkipTicket)}).Install();
  EXPECT_EQ(RewardTypeUtil::ConvertToItemType(RewardType::ITEM, 3001), ItemType::CraftMaterial);
  EXPECT_EQ(RewardTypeUtil::ConvertToItemType(RewardType::ITEM, 120001), ItemType::SkipTicket);
}

TEST(RewardTypeUtilTest, UnknownRewardTypeNamesItsValue) {
  for (int32_t value : {0, 7, -1, 100}) {
    try {
      RewardTypeUtil::ConvertToItemType(static_cast<RewardType>(value), 1);
      // Reached only when nothing was thrown. ADD_FAILURE does not end the test, so the remaining
      // values are still tried.
      ADD_FAILURE() << value;
    } catch (const std::runtime_error& e) {
      EXPECT_EQ(std::string(e.what()), "Invalid RewardType:" + std::to_string(value));
    }
  }
}

TEST(RewardTypeUtilTest, RewardMatchesAnItemOfTheSameIdAndKind) {
  TestTables()
      .With<ItemSettingData>({Item(21, ItemType::Gem), Item(22, ItemType::CraftMaterial), Item(3001, ItemType::BattleItem)})
      .Install();
  // A match needs two things: equal ids, and an item row whose type is the one the reward converts
  // to. Here reward 21 converts to Gem and row 21 is a Gem.
  EXPECT_TRUE(RewardTypeUtil::IsMatchToItemId(RewardType::GEM, 21, 21));
  EXPECT_FALSE(RewardTypeUtil::IsMatchToItemId(RewardType::GEM, 22, 22));  // item 22 is no gem
  EXPECT_FALSE(RewardTypeUtil::IsMatchToItemId(RewardType::GEM, 21, 3001));
  EXPECT_TRUE(RewardTypeUtil::IsMatchToItemId(RewardType::ITEM, 3001, 3001));
  EXPECT_FALSE(RewardTypeUtil::IsMatchToItemId(RewardType::ITEM, 21, 3001));
  // Card 3001 and item 3001 share a number but not a kind, since row 3001 is a BattleItem.
  // Comparing ids alone would wrongly match them.
  EXPECT_FALSE(RewardTypeUtil::IsMatchToItemId(RewardType::CHARACTER_CARD, 3001, 3001));
  // An id without an item row is an ordinary "no match" here, not an exception.
  EXPECT_FALSE(RewardTypeUtil::IsMatchToItemId(RewardType::TROPHY, 77, 77));  // no item 77
}

// Reduces sorted rows to their ids so that a whole order can be compared in one expectation.
std::vector<int32_t> Ids(const std::vector<DeckItemListingData>& rows) {
  std::vector<int32_t> ids;
  for (const auto& r : rows) ids.push_back(r.ItemId);
  return ids;
}

// Supplies six deck rows in mixed order, covering the three selectable states, and the item table
// that holds their rarities. The row literals give only id, count and state, so sorting by rarity
// depends on the table installed in SetUp.
class ItemListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TestTables()
        .With<ItemSettingData>({Item(1, ItemType::BattleItem, 2), Item(2, ItemType::BattleItem, 1),
                                Item(3, ItemType::BattleItem, 2), Item(4, ItemType::BattleItem, 3),
                                Item(5, ItemType::BattleItem, 2), Item(6, ItemType::BattleItem, 1)})
        .Install();
  }
  using S = DeckItemSelectableStatusType;
  std::vector<DeckItemListingData> rows_ = {
      {3, 10, S::Addable},    {5, 1, S::ExistsInAnotherSlot}, {1, 10, S::Addable},
      {6, 4, S::Removable},   {2, 7, S::ExistsInAnotherSlot}, {4, 10, S::Addable},
  };
};

// The state is the first sort key and ignores the direction: Removable {6}, then
// ExistsInAnotherSlot {2, 5}, then Addable {1, 3, 4}. Only the order inside a group turns round
// when the direction does.
TEST_F(ItemListTest, IdOrderGroupsRemovableThenOtherSlotThenAddable) {
  EXPECT_EQ(Ids(ItemUtil::ItemListWithCondition(rows_, {ItemSortType::Id, true})),
            (std::vector<int32_t>{6, 2, 5, 1, 3, 4}));
  EXPECT_EQ(Ids(ItemUtil::ItemListWithCondition(rows_, {ItemSortType::Id, false})),
            (std::vector<int32_t>{6, 5, 2, 4, 3, 1}));
}

// Ascending by rarity, the Addable group gives 3, 1, 4: items 3 and 1 tie at rarity 2 and the
// higher id goes first, then 4 with rarity 3. Reversing a finished ascending list would break
// this, since ties must not turn round.
TEST_F(ItemListTest, EqualKeysFallBackToIdDescendingWhateverTheDirection) {
  // Addable rarities: 3 -> 2, 1 -> 2, 4 -> 3.
  EXPECT_EQ(Ids(ItemUtil::ItemListWithCondition(rows_, {ItemSortType::Rarity, true})),
            (std::vector<int32_t>{6, 2, 5, 3, 1, 4}));
  EXPECT_EQ(Ids(ItemUtil::ItemListWithCondition(rows_, {ItemSortType::Rarity, false})),
            (std::vector<int32_t>{6, 5, 2, 4, 3, 1}));
  // Addable counts are all 10.
  EXPECT_EQ(Ids(ItemUtil::ItemListWithCondition(rows_, {ItemSortType::PossessedCount, true})),
            (std::vector<int32_t>{6, 5, 2, 4, 3, 1}));
  // The other-slot rows do differ in count, 5 having 1 and 2 having 7, so they swap with the
  // direction, while the tied Addable rows stay 4, 3, 1.
  EXPECT_EQ(Ids(ItemUtil::ItemListWithCondition(rows_, {ItemSortType::PossessedCount, false})),
            (std::vector<int32_t>{6, 2, 5, 4, 3, 1}));
}

TEST_F(ItemListTest, RowsEqualInEveryKeyKeepTheirOrder) {
  // The rows share id and state, so Count serves only to tell them apart. Sorting by
  // PossessedCount is left out because there the counts would be a real key. The result requires a
  // stable sort.
  std::vector<DeckItemListingData> same = {{3, 1, S::Addable}, {3, 2, S::Addable}, {3, 3, S::Addable}};
  for (ItemSortType type : {ItemSortType::Id, ItemSortType::Rarity}) {
    auto sorted = ItemUtil::ItemListWithCondition(same, {type, false});
    ASSERT_EQ(sorted.size(), 3u);
    EXPECT_EQ(sorted[0].Count, 1);
    EXPECT_EQ(sorted[1].Count, 2);
    EXPECT_EQ(sorted[2].Count, 3);
  }
}

// Builds a stage with the three reward sources these tests vary. The tests pass 0 where a stage
// has no such item.
BattleStageSettingData Stage(int32_t id, int32_t fixedItem, int32_t pool, int32_t challenge3Item = 0) {
  BattleStageSettingData s;
  s.id = id;
  s.fixed_reward_item_id = fixedItem;
  s.reward_pool_id = pool;
  s.challenge3_reward_item_id = challenge3Item;
  return s;
}

TEST(ItemObtainableTest, CraftFacilitiesAreDistinctAndAscending) {
  TestTables()
      .With<CraftRecipeSettingData>({{.id = 1, .produced_item_id = 500, .facility_id = 3},
                                     {.id = 2, .produced_item_id = 501, .facility_id = 2},
                                     {.id = 3, .produced_item_id = 500, .facility_id = 1},
                                     {.id = 4, .produced_item_id = 500, .facility_id = 3}})
      .Install();
  // Recipes 1, 3 and 4 produce item 500 at facilities 3, 1 and 3, which gives {1, 3} once
  // duplicates are dropped and the rest sorted.
  EXPECT_EQ(ItemUtil::GetObtainableCraftFacilityIdList(500), (std::vector<int32_t>{1, 3}));
  EXPECT_TRUE(ItemUtil::IsObtainableByCraft(501));
  EXPECT_FALSE(ItemUtil::IsObtainableByCraft(502));
  EXPECT_TRUE(ItemUtil::GetObtainableCraftFacilityIdList(502).empty());
}

ExplorablePointSettingData Place(int32_t id, int32_t pool) {
  ExplorablePointSettingData p;
  p.id = id;
  p.random_reward_pool_id = pool;
  return p;
}

TEST(ItemObtainableTest, ExplorationPlacesListFixedRewardsThenRandomPools) {
  TestTables()
      .With<ExploringFixedRewardSettingData>({{.id = 1, .exploration_id = 9, .item_id = 500},
                                              {.id = 2, .exploration_id = 4, .item_id = 500},
                                              {.id = 3, .exploration_id = 9, .item_id = 500},
                                              {.id = 4, .exploration_id = 5, .item_id = 501}})
      .With<ExploringRandomRewardPoolSettingData>({{.id = 1, .pool_id = 70, .item_id = 500},
                                                   {.id = 2, .pool_id = 71, .item_id = 501},
                                                   {.id = 3, .pool_id = 72, .item_id = 500}})
      .With<ExplorablePointSettingData>({Place(1, 72), Place(4, 70), Place(6, 71), Place(7, 70)})
      .Install();
  // Fixed rewards come first in row order: 9, 4, and the second 9 is dropped. Pools 70 and 72 also
  // hold item 500, so places 1, 4 and 7 follow in table order, with 4 skipped as already listed.
  // The result is not sorted by id.
  EXPECT_EQ(ItemUtil::GetObtainableExplorationPlaceIdList(500), (std::vector<int32_t>{9, 4, 1, 7}));
  EXPECT_EQ(ItemUtil::GetObtainableExplorationPlaceIdList(501), (std::vector<int32_t>{5, 6}));
  EXPECT_TRUE(ItemUtil::GetObtainableExplorationPlaceIdList(502).empty());
}

TEST(ItemObtainableTest, BattleStagesAreListedOnceFromRewardsThenPools) {
  TestTables()
      .With<BattleStageSettingData>({Stage(10, 500, 1), Stage(11, 0, 2), Stage(12, 0, 1, 500), Stage(13, 0, 3)})
      .With<BattleRewardPoolSettingData>({{.id = 1, .pool_id = 1, .item_id = 500},
                                          {.id = 2, .pool_id = 2, .item_id = 500},
                                          {.id = 3, .pool_id = 9, .item_id = 600}})
      .Install();
  // Stage 10 gives the item as its fixed reward and stage 12 as a challenge reward. The pools then
  // reach stages 10, 11 and 12, of which only 11 is new, so it comes last.
  EXPECT_EQ(ItemUtil::GetObtainableBattleStageIdList(500), (std::vector<int32_t>{10, 12, 11}));
  EXPECT_TRUE(ItemUtil::IsObtainableByBattle(500));
  // In a pool that no stage uses: obtainable, yet no stage lists it.
  EXPECT_TRUE(ItemUtil::IsObtainableByBattle(600));
  EXPECT_TRUE(ItemUtil::GetObtainableBattleStageIdList(600).empty());
  EXPECT_FALSE(ItemUtil::IsObtainableByBattle(700));
  // Judges the stage passed in and needs no row for it: stage 1 is not in the installed table.
  EXPECT_TRUE(ItemUtil::IsObtainableByBattleChallengeOrFixedReward(Stage(1, 0, 0, 700), 700));
  EXPECT_FALSE(ItemUtil::IsObtainableByBattleChallengeOrFixedReward(Stage(1, 0, 0, 700), 701));
}

TEST(ItemObtainableTest, MissionsGivingTheItemAtAnyRewardPosition) {
  // The two lists run in parallel: the type at one position belongs to the value at the same
  // position.
  auto mission = [](int32_t id, std::vector<int32_t> types, std::vector<int32_t> values) {
    MissionSettingData m;
    m.id = id;
    m.mission_reward_type_list = std::move(types);
    m.mission_reward_value_list = std::move(values);
    return m;
  };
  TestTables()
      .With<ItemSettingData>({Item(21, ItemType::Gem), Item(500, ItemType::CraftMaterial)})
      .With<MissionSettingData>({mission(1, {1, 2}, {21, 500}), mission(2, {3}, {500}), mission(3, {2}, {500}),
                                 mission(4, {}, {})})
      .Install();
  // Mission 1 gives item 500 at its second position. Mission 2 also holds the value 500, but under
  // a reward type that does not match the item, so it is left out. Empty lists, as in mission 4,
  // match nothing.
  EXPECT_EQ(ItemUtil::GetObtainableMissionIdList(500), (std::vector<int32_t>{1, 3}));
  EXPECT_EQ(ItemUtil::GetObtainableMissionIdList(21), (std::vector<int32_t>{1}));
  EXPECT_TRUE(ItemUtil::IsObtainableByMission(500));
  EXPECT_FALSE(ItemUtil::IsObtainableByMission(22));
}

TEST(ItemDataTest, CreateListPairsIdsWithCountsAndDropsNothing) {
  std::vector<int32_t> ids = {3001, 0, 3002};
  std::vector<int32_t> counts = {2, 5, 0, 9};
  // The list follows the ids: the surplus count 9 is ignored, while id 0 and count 0 are kept as
  // entries.
  EXPECT_EQ(ItemData::CreateList(ids, counts),
            (std::vector<ItemData>{{3001, 2}, {0, 5}, {3002, 0}}));
  EXPECT_TRUE(ItemData::CreateList({}, {}).empty());
  // Fewer counts than ids leaves an id without a partner, which is an error rather than an implied
  // 0.
  EXPECT_THROW(ItemData::CreateList(ids, std::vector<int32_t>{1}), std::runtime_error);
}

TEST(ItemDataTest, ListingConditionKeepsItsKeys) {
  ItemListingConditionData fresh;
  EXPECT_EQ(fresh.SortType, ItemSortType::Id);
  EXPECT_FALSE(fresh.IsAscending);
  // The sort type is stored as its number, so renumbering ItemSortType would change the meaning of
  // conditions already written.
  EXPECT_EQ(engine::json::Write(ItemListingConditionData{ItemSortType::PossessedCount, true}),
            R"({"sort_type":2,"is_ascending":true})");
  // A key missing from the JSON leaves the field at its default, here false.
  auto read = engine::json::Read<ItemListingConditionData>(R"({"sort_type":1})");
  ASSERT_TRUE(read);
  EXPECT_EQ(read->SortType, ItemSortType::Rarity);
  EXPECT_FALSE(read->IsAscending);
}

}  // namespace
}  // namespace Vantor
