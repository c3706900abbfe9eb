/*
 * Answers item questions from the master tables: what counts as storage, how the deck picker is
 * ordered, and where an item can be obtained. The lookups scan whole tables through Rows, which
 * treats an unloaded table as empty, so they then report nothing found. Random rewards take two
 * steps: collect the pools that hold the item, then the places or stages that use those pools.
 * Distinct then removes repeats without disturbing the order.
 */
#include "data/ItemUtil.h"

#include <algorithm>
#include <unordered_set>

#include "data/ItemLookup.h"
#include "data/MasterData.h"
#include "data/RewardTypeUtil.h"

namespace Vantor::ItemUtil {
namespace {

// A table's rows, kept alive by the handle; a table that is not loaded has none.
template <class T>
struct Rows {
  // Members are initialised in declaration order, so table must stay declared before rows: the
  // span is taken from the member after the handle has been moved into it.
  explicit Rows(DatatablePtr<T> t) : table(std::move(t)), rows(table ? table->Array() : std::span<const T>()) {}
  DatatablePtr<T> table;
  std::span<const T> rows;
  auto begin() const { return rows.begin(); }
  auto end() const { return rows.end(); }
};

// The set only answers whether a value was seen; the vector keeps the order of first appearance.
void AppendDistinct(std::vector<int32_t>& list, std::unordered_set<int32_t>& seen, int32_t value) {
  if (seen.insert(value).second) list.push_back(value);
}

std::vector<int32_t> Distinct(std::span<const int32_t> values) {
  std::vector<int32_t> list;
  std::unordered_set<int32_t> seen;
  for (int32_t v : values) AppendDistinct(list, seen, v);
  return list;
}

int GroupRank(DeckItemSelectableStatusType status) {
  switch (status) {
    case DeckItemSelectableStatusType::Removable: return 0;
    case DeckItemSelectableStatusType::ExistsInAnotherSlot: return 1;
    case DeckItemSelectableStatusType::Addable: return 2;
  }
  // A status outside the known ones sorts after every group.
  return 3;
}

int32_t SortKey(const DeckItemListingData& row, ItemSortType sortType) {
  switch (sortType) {
    case ItemSortType::Id: return row.ItemId;
    // Throws when the item has no master record, so sorting by rarity needs a record for each row,
    // while the other sort types need none.
    case ItemSortType::Rarity: return RequireItemSetting(row.ItemId).rarity;
    case ItemSortType::PossessedCount: break;
  }
  return row.Count;
}

}  // namespace

bool IsStorageTarget(ItemType itemType) {
  return itemType == ItemType::CraftMaterial || itemType == ItemType::BattleItem;
}

// Throws for an item id without a master record, unlike the overload that takes a type.
bool IsStorageTarget(int32_t itemId) { return IsStorageTarget(static_cast<ItemType>(RequireItemSetting(itemId).type)); }

bool IsDisposable(ItemType itemType) { return IsStorageTarget(itemType); }

std::vector<DeckItemListingData> ItemListWithCondition(std::span<const DeckItemListingData> fullList,
                                                       const ItemListingConditionData& condition) {
  // Keys are computed once per row, not once per comparison.
  struct Keyed {
    int group;
    int32_t key;
    // Points into the caller's list, which must stay unchanged until the rows are copied out
    // below.
    const DeckItemListingData* row;
  };
  std::vector<Keyed> keyed;
  keyed.reserve(fullList.size());
  for (const auto& row : fullList) keyed.push_back({GroupRank(row.Status), SortKey(row, condition.SortType), &row});
  const bool ascending = condition.IsAscending;
  const bool byIdAfter = condition.SortType != ItemSortType::Id;
  std::stable_sort(keyed.begin(), keyed.end(), [&](const Keyed& a, const Keyed& b) {
    // Groups keep their order whichever direction is chosen; IsAscending turns only the key
    // comparison. Sorting by rarity ascending, a removable item 3 of rarity 4 comes before addable
    // items 5 and 9 of rarity 1, and 9 comes before 5 because the id tie-break is descending.
    if (a.group != b.group) return a.group < b.group;
    if (a.key != b.key) return ascending ? a.key < b.key : a.key > b.key;
    if (byIdAfter && a.row->ItemId != b.row->ItemId) return a.row->ItemId > b.row->ItemId;
    // Full ties must compare as not less to keep the ordering valid; the stable sort then leaves
    // them in input order.
    return false;
  });
  std::vector<DeckItemListingData> sorted;
  sorted.reserve(keyed.size());
  for (const auto& k : keyed) sorted.push_back(*k.row);
  return sorted;
}

bool IsObtainableByCraft(int32_t itemId) {
  auto recipes = Rows(MasterData::Instance().CraftRecipe());
  return std::any_of(recipes.begin(), recipes.end(), [&](const auto& r) { return r.produced_item_id == itemId; });
}

std::vector<int32_t> GetObtainableCraftFacilityIdList(int32_t itemId) {
  std::vector<int32_t> facilities;
  for (const auto& recipe : Rows(MasterData::Instance().CraftRecipe())) {
    if (recipe.produced_item_id == itemId) facilities.push_back(recipe.facility_id);
  }
  // std::unique drops only adjacent repeats, so the sort has to come first: 4, 2, 4 becomes 2, 4.
  std::sort(facilities.begin(), facilities.end());
  facilities.erase(std::unique(facilities.begin(), facilities.end()), facilities.end());
  return facilities;
}

std::vector<int32_t> GetObtainableExplorationPlaceIdList(int32_t itemId) {
  const auto& master = MasterData::Instance();
  std::vector<int32_t> places;
  for (const auto& fixed : Rows(master.ExploringFixedReward())) {
    if (fixed.item_id == itemId) places.push_back(fixed.exploration_id);
  }
  // Gathering the pool ids first lets a single pass over the places find the matches, however many
  // rows a pool has.
  std::unordered_set<int32_t> pools;
  for (const auto& row : Rows(master.ExploringRandomRewardPool())) {
    if (row.item_id == itemId) pools.insert(row.pool_id);
  }
  for (const auto& point : Rows(master.ExplorablePoint())) {
    if (pools.contains(point.random_reward_pool_id)) places.push_back(point.id);
  }
  // A place can give the item both as a fixed and as a random reward; it stays at its earlier,
  // fixed position.
  return Distinct(places);
}

bool IsObtainableByBattleChallengeOrFixedReward(const BattleStageSettingData& stageSetting, int32_t itemId) {
  return itemId == stageSetting.fixed_reward_item_id || itemId == stageSetting.challenge1_reward_item_id ||
         itemId == stageSetting.challenge2_reward_item_id || itemId == stageSetting.challenge3_reward_item_id;
}

bool IsObtainableByBattle(int32_t itemId) {
  const auto& master = MasterData::Instance();
  auto stages = Rows(master.BattleStage());
  if (std::any_of(stages.begin(), stages.end(),
                  [&](const auto& s) { return IsObtainableByBattleChallengeOrFixedReward(s, itemId); })) {
    return true;
  }
  auto pools = Rows(master.BattleRewardPool());
  return std::any_of(pools.begin(), pools.end(), [&](const auto& p) { return p.item_id == itemId; });
}

std::vector<int32_t> GetObtainableBattleStageIdList(int32_t itemId) {
  const auto& master = MasterData::Instance();
  // Held in a variable because the stages are walked twice, first for fixed and challenge rewards,
  // then for pools. If stages 1 and 2 both use a matching pool and 2 also has the item as its
  // fixed reward, the result is 2, 1.
  auto stages = Rows(master.BattleStage());
  std::vector<int32_t> ids;
  for (const auto& stage : stages) {
    if (IsObtainableByBattleChallengeOrFixedReward(stage, itemId)) ids.push_back(stage.id);
  }
  std::unordered_set<int32_t> pools;
  for (const auto& row : Rows(master.BattleRewardPool())) {
    if (row.item_id == itemId) pools.insert(row.pool_id);
  }
  for (const auto& stage : stages) {
    if (pools.contains(stage.reward_pool_id)) ids.push_back(stage.id);
  }
  return Distinct(ids);
}

namespace {

bool MissionGivesItem(const MissionSettingData& mission, int32_t itemId) {
  // Types and values are parallel lists. Stopping at the shorter one ignores entries without a
  // partner: with three types and two values only the first two are compared.
  std::size_t n = std::min(mission.mission_reward_type_list.size(), mission.mission_reward_value_list.size());
  for (std::size_t i = 0; i < n; ++i) {
    if (RewardTypeUtil::IsMatchToItemId(static_cast<RewardType>(mission.mission_reward_type_list[i]),
                                        mission.mission_reward_value_list[i], itemId)) {
      return true;
    }
  }
  return false;
}

}  // namespace

bool IsObtainableByMission(int32_t itemId) {
  auto missions = Rows(MasterData::Instance().Mission());
  return std::any_of(missions.begin(), missions.end(), [&](const auto& m) { return MissionGivesItem(m, itemId); });
}

std::vector<int32_t> GetObtainableMissionIdList(int32_t itemId) {
  std::vector<int32_t> ids;
  for (const auto& mission : Rows(MasterData::Instance().Mission())) {
    if (MissionGivesItem(mission, itemId)) ids.push_back(mission.id);
  }
  // Array() still holds the earlier rows of a repeated id, so the same mission id can be collected
  // twice.
  return Distinct(ids);
}

}  // namespace Vantor::ItemUtil
