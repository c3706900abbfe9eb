/*
 * Answers questions about master data rows: effect lists, upgrade materials, unlocks, exploration
 * rewards and gacha costs. Lookups that return a RecordList keep the table alive through it, while
 * those that return a reference point into the row the caller passed in. Effect rows are found by
 * computed ids, and the other lists by scanning a table. A missing table gives an empty list in
 * the scans, but where a single record is required by id its absence throws.
 */
#include "data/SettingDataUtil.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <unordered_set>

#include "data/ChallengeSettingSupportData.h"
#include "data/MasterData.h"
#include "data/RequireRecord.h"

namespace Vantor::SettingDataUtil {
namespace {

// Ids are 32-bit and wrap like the master data's own arithmetic instead of overflowing.
int32_t RowId(int32_t ownerId, int32_t offset, int32_t k) {
  // Card 12 with offset 30 and k 2 gives 1200 + 30 + 2 = 1232. The sum is done unsigned because
  // signed overflow would be undefined.
  return static_cast<int32_t>(static_cast<uint32_t>(ownerId) * 100u + static_cast<uint32_t>(offset) +
                              static_cast<uint32_t>(k));
}

template <class T>
RecordList<T> EffectRows(int32_t ownerId, int32_t offset) {
  // The list shares the table from the start, so the row pointers added below stay valid after
  // this local pointer is gone.
  auto table = MasterData::Instance().GetDatatable<T>();
  RecordList<T> list(table);
  if (!table) return list;
  // k is not bounded; the table's size is, so the walk ends at a missing id.
  for (int32_t k = 1;; ++k) {
    // Rows must be numbered without gaps: if 1231, 1232 and 1234 exist, the list holds only the
    // first two.
    const T* row = table->ByID(RowId(ownerId, offset, k));
    if (row == nullptr) break;
    list.Add(*row);
  }
  return list;
}

template <size_t N>
std::vector<ItemData> NonEmptySlots(const std::array<int32_t, N>& ids, const std::array<int32_t, N>& counts) {
  std::vector<ItemData> items = ItemData::CreateList(ids, counts);
  // An empty slot may be anywhere, and the rest keep their order: ids 5, 0, 7 with counts 2, 3, 0
  // leave only item 5 with count 2.
  std::erase_if(items, [](const ItemData& item) { return item.ItemId == 0 || item.Count == 0; });
  return items;
}

// The table's rows that pass the filter, ordered by the key (stable), as a list that keeps the
// table alive.
template <class T, class Filter, class Less>
RecordList<T> SelectRows(DatatablePtr<T> table, Filter filter, Less less) {
  // Pointers are collected and sorted, so the shared table itself is never reordered.
  std::vector<const T*> rows;
  if (table) {
    for (const T& row : table->Array()) {
      if (filter(row)) rows.push_back(&row);
    }
  }
  std::stable_sort(rows.begin(), rows.end(), [&](const T* a, const T* b) { return less(*a, *b); });
  // The table is moved only after its last use here; the list then keeps the rows alive that the
  // pointers refer to.
  RecordList<T> list(std::move(table));
  for (const T* row : rows) list.Add(*row);
  return list;
}

// The member for value first, first + 1, ...; any other value throws the message.
template <class T, size_t N>
const T& Pick(int32_t value, int32_t first, const T* const (&members)[N], const char* error) {
  // With first 2 and four members, 2 to 5 pass and 5 takes index 3. Testing the lower bound first
  // also keeps the subtraction from overflowing.
  if (value < first || value - first >= static_cast<int32_t>(N)) throw std::runtime_error(error);
  // The array of pointers is a temporary of the calling expression, but the result refers to the
  // member itself and so lives as long as the row.
  return *members[static_cast<size_t>(value - first)];
}

// Being noreturn, it can end a function that returns a value without a return statement after it.
[[noreturn]] void InvalidGachaType() { throw std::runtime_error("Invalid GachaType"); }

}  // namespace

RecordList<BattlePlayerSkillEffectSettingData> GetBattlePlayerSkillEffectSettingDataList(int32_t cardId,
                                                                                        int32_t skillNumber) {
  // Each skill's ids start ten apart: for card 12, skill 1 begins at 1211 and skill 2 at 1221.
  return EffectRows<BattlePlayerSkillEffectSettingData>(
      cardId, static_cast<int32_t>(static_cast<uint32_t>(skillNumber) * 10u));
}

RecordList<BattleEnemySkillEffectSettingData> GetBattleEnemySkillEffectSettingDataList(int32_t enemyId) {
  // With no offset the rows begin right after the owner's hundred: enemy 7 has 701, 702 and so on.
  return EffectRows<BattleEnemySkillEffectSettingData>(enemyId, 0);
}

RecordList<BattleLeaderSkillEffectSettingData> GetLeaderSkillEffectList(int32_t cardId) {
  return EffectRows<BattleLeaderSkillEffectSettingData>(cardId, 0);
}

RecordList<BattlePlayerSupporterEffectSettingData> GetPlayerSupporterEffectList(int32_t cardId) {
  return EffectRows<BattlePlayerSupporterEffectSettingData>(cardId, 0);
}

RecordList<BattleEnemySupporterEffectSettingData> GetEnemySupporterEffectList(int32_t enemyId) {
  return EffectRows<BattleEnemySupporterEffectSettingData>(enemyId, 0);
}

RecordList<BattleItemEffectSettingData> GetBattleItemEffectSettingDataList(int32_t itemId) {
  return EffectRows<BattleItemEffectSettingData>(itemId, 0);
}

bool ExistsChallenge(const BattleStageSettingData& stage, int32_t challengeNumber) {
  return ChallengeSettingSupportData(stage, challengeNumber).RewardItemId > 0;
}

int32_t GetDefaultCost(const CharacterCardSettingData& card) {
  // front() on an empty list is undefined, so the case is turned into an error that names the
  // card.
  if (card.cost_list.empty()) throw std::runtime_error("Card " + std::to_string(card.id) + " has no cost");
  return card.cost_list.front();
}

int32_t GetRequiredTotalExpByRarity(const ExpTableSettingData& row, int32_t rarity) {
  return Pick(rarity, 1, {&row.required_total_exp_1, &row.required_total_exp_2, &row.required_total_exp_3,
                          &row.required_total_exp_4}, "Invalid rarity");
}

const std::vector<int32_t>& GetRequiredItemIdListForRankUp(const CharacterCardSettingData& card, int32_t targetRank) {
  // The lists begin at rank 2, so target rank 1 throws just as 6 does. The reference is into the
  // card, which must outlive it.
  return Pick(targetRank, 2, {&card.rank_2_required_item_id_list, &card.rank_3_required_item_id_list,
                              &card.rank_4_required_item_id_list, &card.rank_5_required_item_id_list}, "Invalid rank");
}

const std::vector<int32_t>& GetRequiredItemCountListForRankUp(const CharacterCardSettingData& card,
                                                              int32_t targetRank) {
  // Must name the same ranks in the same order as the id lists above, because callers pair the two
  // by index.
  return Pick(targetRank, 2, {&card.rank_2_required_item_count_list, &card.rank_3_required_item_count_list,
                              &card.rank_4_required_item_count_list, &card.rank_5_required_item_count_list},
              "Invalid rank");
}

const std::vector<int32_t>& GetRequiredItemIdListForLeaderSkillLevelUp(const CharacterCardSettingData& card,
                                                                       int32_t targetLevel) {
  return Pick(targetLevel, 2, {&card.leader_skill_lv_2_required_item_id_list,
                               &card.leader_skill_lv_3_required_item_id_list,
                               &card.leader_skill_lv_4_required_item_id_list,
                               &card.leader_skill_lv_5_required_item_id_list},
              "Invalid level");
}

const std::vector<int32_t>& GetRequiredItemCountListForLeaderSkillLevelUp(const CharacterCardSettingData& card,
                                                                          int32_t targetLevel) {
  return Pick(targetLevel, 2, {&card.leader_skill_lv_2_required_item_count_list,
                               &card.leader_skill_lv_3_required_item_count_list,
                               &card.leader_skill_lv_4_required_item_count_list,
                               &card.leader_skill_lv_5_required_item_count_list},
              "Invalid level");
}

std::optional<int32_t> GetBattleSkillUnlockedRank(int32_t cardId, int32_t skillNumber) {
  const auto& counts = RequireRecord<CharacterCardSettingData>(cardId).unlocked_skill_count_per_rank;
  for (size_t i = 0; i < counts.size(); ++i) {
    // The entries are running totals, not the number gained at each rank. With 1, 2, 2, 3, skill 2
    // is first covered at index 1, which is rank 2, and skill 4 is never reached.
    if (counts[i] >= skillNumber) return static_cast<int32_t>(i) + 1;
  }
  return std::nullopt;
}

std::vector<ItemData> GetRequiredItemListForCraftRecipe(int32_t craftRecipeId) {
  const auto& r = RequireRecord<CraftRecipeSettingData>(craftRecipeId);
  return NonEmptySlots<4>({r.required_item_id1, r.required_item_id2, r.required_item_id3, r.required_item_id4},
                          {r.required_item_count1, r.required_item_count2, r.required_item_count3,
                           r.required_item_count4});
}

std::vector<ItemData> GetRequiredItemListForFacilityLevelUp(int32_t facilityId, int32_t currentFacilityLevel) {
  auto table = MasterData::Instance().FacilityLevel();
  if (!table) return {};
  for (const FacilityLevelSettingData& r : table->Array()) {
    // The costs are stored on the row of the level being reached, so a facility at level 3 reads
    // the row of level 4. No such row means an empty list, the same answer as for a missing table.
    if (r.facility_id == facilityId && r.facility_level == currentFacilityLevel + 1) {
      return NonEmptySlots<3>({r.required_item_id1, r.required_item_id2, r.required_item_id3},
                              {r.required_item_count1, r.required_item_count2, r.required_item_count3});
    }
  }
  return {};
}

std::vector<ItemData> GetRequiredItemDataListToLevelUp(const BastionLevelSettingData& r) {
  // Unlike the facility lookup, this adds no 1 to a level: the caller passes the row of the level
  // to be reached.
  return NonEmptySlots<3>({r.required_item_id1, r.required_item_id2, r.required_item_id3},
                          {r.required_item_count1, r.required_item_count2, r.required_item_count3});
}

std::vector<ItemData> GetRequiredItemDataListToLevelUp(const StorageLevelSettingData& r) {
  return NonEmptySlots<3>({r.material1, r.material2, r.material3},
                          {r.material1_count, r.material2_count, r.material3_count});
}

std::vector<int32_t> GetUnlockedRecipeListByFacilityLevelUp(int32_t facilityId, int32_t afterFacilityLevel) {
  std::vector<int32_t> ids;
  auto table = MasterData::Instance().CraftRecipe();
  if (!table) return ids;
  for (const CraftRecipeSettingData& r : table->Array()) {
    // Equality rather than "at most", so reaching level 3 lists only what level 3 adds and not the
    // recipes of levels 1 and 2.
    if (r.facility_id == facilityId && r.unlocked_level == afterFacilityLevel) ids.push_back(r.id);
  }
  return ids;
}

RecordList<ExploringFixedRewardSettingData> GetExplorationFixedRewardSettingList(int32_t placeId,
                                                                                 int32_t appliedBastionLevel,
                                                                                 bool isUnlockedList) {
  return SelectRows(
      MasterData::Instance().ExploringFixedReward(),
      [&](const ExploringFixedRewardSettingData& r) {
        // Comparing the test with the flag lets one filter serve both lists, and each row of the
        // place falls in exactly one. At bastion level 3 a row with level 3 is unlocked and one
        // with level 4 is locked.
        return r.exploration_id == placeId && (r.unlocked_level <= appliedBastionLevel) == isUnlockedList;
      },
      [](const ExploringFixedRewardSettingData& a, const ExploringFixedRewardSettingData& b) {
        return a.unlocked_level != b.unlocked_level ? a.unlocked_level < b.unlocked_level : a.id < b.id;
      });
}

RecordList<ExploringRandomRewardPoolSettingData> GetExplorationRandomRewardForDisplay(int32_t placeId,
                                                                                     int32_t appliedBastionLevel,
                                                                                     bool isUnlockedList) {
  // Random rewards belong to a pool, so the place is resolved to its pool first; an unknown place
  // throws here, whereas the fixed list would just be empty.
  const int32_t poolId = RequireRecord<ExplorablePointSettingData>(placeId).random_reward_pool_id;
  // Each item's first row in unlock order is its lowest unlock level; only then is the half chosen.
  RecordList<ExploringRandomRewardPoolSettingData> ordered = SelectRows(
      MasterData::Instance().ExploringRandomRewardPool(),
      [&](const ExploringRandomRewardPoolSettingData& r) { return r.pool_id == poolId; },
      [](const ExploringRandomRewardPoolSettingData& a, const ExploringRandomRewardPoolSettingData& b) {
        return a.unlocked_level != b.unlocked_level ? a.unlocked_level < b.unlocked_level : a.item_id < b.item_id;
      });
  // The result needs its own hold on the table, because the ordered list is destroyed on return.
  RecordList<ExploringRandomRewardPoolSettingData> list(MasterData::Instance().ExploringRandomRewardPool());
  std::unordered_set<int32_t> seen;
  for (const ExploringRandomRewardPoolSettingData& r : ordered) {
    // The item is marked as seen before its level is tested. Take an item with rows at levels 2
    // and 5 and a bastion at 3: for the locked list the level 2 row is marked but not added, and
    // the level 5 row is then skipped. Testing first would show the item as locked.
    if (!seen.insert(r.item_id).second) continue;
    if ((r.unlocked_level <= appliedBastionLevel) == isUnlockedList) list.Add(r);
  }
  return list;
}

bool IsGachaTicketAvailable(int32_t gachaId) {
  return IsGachaTicketAvailable(RequireRecord<GachaEventSettingData>(gachaId));
}

bool IsGachaTicketAvailable(const GachaEventSettingData& row) { return row.gacha_ticket_id != 0; }

int32_t GetCost(const GachaEventSettingData& row, GachaType gachaType) {
  switch (gachaType) {
    case GachaType::NORMAL_SINGLE: return row.normal_single_cost;
    case GachaType::NORMAL_CONSECUTIVE: return row.normal_consecutive_cost;
    case GachaType::PAID_SINGLE_ONCE_A_DAY: return row.paid_single_once_a_day_cost;
    case GachaType::PAID_SINGLE_ONE_TIME: return row.paid_single_one_time_cost;
    case GachaType::PAID_CONSECUTIVE_ONE_TIME: return row.paid_consecutive_one_time_cost;
    // These last two costs are fixed and do not depend on the row.
    case GachaType::TICKET: return 1;
    case GachaType::FREE_CONSECUTIVE_ONE_TIME: return 0;
    case GachaType::FREE_SINGLE_ONE_TIME:
    // Leaves the switch for the throw below, where values outside the enumeration end up as well.
    case GachaType::TUTORIAL: break;
  }
  InvalidGachaType();
}

bool IsValidSetting(const GachaEventSettingData& row, GachaType gachaType) {
  switch (gachaType) {
    case GachaType::NORMAL_SINGLE:
    case GachaType::NORMAL_CONSECUTIVE:
    case GachaType::PAID_SINGLE_ONCE_A_DAY:
    case GachaType::PAID_SINGLE_ONE_TIME:
    // For these kinds a cost of 0 means that the gacha does not offer them.
    case GachaType::PAID_CONSECUTIVE_ONE_TIME: return GetCost(row, gachaType) != 0;
    case GachaType::TICKET: return IsGachaTicketAvailable(row);
    // Its cost is always 0, so the cost cannot tell whether it is offered; the row has a flag for
    // that, and only the value 1 counts.
    case GachaType::FREE_CONSECUTIVE_ONE_TIME: return row.is_free_consecutive == 1;
    case GachaType::FREE_SINGLE_ONE_TIME:
    case GachaType::TUTORIAL: break;
  }
  InvalidGachaType();
}

}  // namespace Vantor::SettingDataUtil
