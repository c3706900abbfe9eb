#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "data/BattleStageSettingData.h"
#include "records/DeckListingData.h"
#include "records/ItemData.h"
#include "records/ItemType.h"

namespace Vantor::ItemUtil {

// Counted against the storage capacity: craft materials and battle items only.
bool IsStorageTarget(ItemType itemType);
bool IsStorageTarget(int32_t itemId);
// Only craft materials and battle items can be thrown away.
bool IsDisposable(ItemType itemType);

// The battle-item picker's order: removable rows, then rows in another slot, then addable ones;
// within a group by the chosen key, then (unless the key is the id) by item id descending.
std::vector<DeckItemListingData> ItemListWithCondition(std::span<const DeckItemListingData> fullList,
                                                       const ItemListingConditionData& condition);

// Where an item is obtained, over the master tables in file order; lists keep first occurrences.
bool IsObtainableByCraft(int32_t itemId);
std::vector<int32_t> GetObtainableCraftFacilityIdList(int32_t itemId);  // ascending
std::vector<int32_t> GetObtainableExplorationPlaceIdList(int32_t itemId);
bool IsObtainableByBattleChallengeOrFixedReward(const BattleStageSettingData& stageSetting, int32_t itemId);
bool IsObtainableByBattle(int32_t itemId);
std::vector<int32_t> GetObtainableBattleStageIdList(int32_t itemId);
bool IsObtainableByMission(int32_t itemId);
std::vector<int32_t> GetObtainableMissionIdList(int32_t itemId);

}  // namespace Vantor::ItemUtil
