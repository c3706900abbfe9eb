#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "data/BattleEffectSettingData.h"
#include "data/BattleStageSettingData.h"
#include "data/CardSettingData.h"
#include "data/GachaSettingData.h"
#include "data/HomeSettingData.h"
#include "data/MissionSettingData.h"
#include "data/RecordList.h"
#include "records/GachaType.h"
#include "records/ItemData.h"

namespace Vantor::SettingDataUtil {

// The effect rows of one owner, found by derived ids: the first missing id ends the list.
RecordList<BattlePlayerSkillEffectSettingData> GetBattlePlayerSkillEffectSettingDataList(int32_t cardId,
                                                                                        int32_t skillNumber);
RecordList<BattleEnemySkillEffectSettingData> GetBattleEnemySkillEffectSettingDataList(int32_t enemyId);
RecordList<BattleLeaderSkillEffectSettingData> GetLeaderSkillEffectList(int32_t cardId);
RecordList<BattlePlayerSupporterEffectSettingData> GetPlayerSupporterEffectList(int32_t cardId);
RecordList<BattleEnemySupporterEffectSettingData> GetEnemySupporterEffectList(int32_t enemyId);
RecordList<BattleItemEffectSettingData> GetBattleItemEffectSettingDataList(int32_t itemId);

// Whether challenge 1, 2 or 3 of the stage exists (its reward item id is above 0); any other
// number throws.
bool ExistsChallenge(const BattleStageSettingData& stage, int32_t challengeNumber);

// Card lookups. The impossible rarity, rank or level throws "Invalid rarity", "Invalid rank" or
// "Invalid level"; the master data never holds one.

// The first entry of the card's cost list.
int32_t GetDefaultCost(const CharacterCardSettingData& card);
// The total experience at which a card of rarity 1..4 reaches the row's level.
int32_t GetRequiredTotalExpByRarity(const ExpTableSettingData& row, int32_t rarity);
// The materials to reach rank 2..5, as parallel id and count lists.
const std::vector<int32_t>& GetRequiredItemIdListForRankUp(const CharacterCardSettingData& card, int32_t targetRank);
const std::vector<int32_t>& GetRequiredItemCountListForRankUp(const CharacterCardSettingData& card,
                                                              int32_t targetRank);
// The materials to raise the leader skill to level 2..5.
const std::vector<int32_t>& GetRequiredItemIdListForLeaderSkillLevelUp(const CharacterCardSettingData& card,
                                                                       int32_t targetLevel);
const std::vector<int32_t>& GetRequiredItemCountListForLeaderSkillLevelUp(const CharacterCardSettingData& card,
                                                                          int32_t targetLevel);
// The first rank at which the card's skill (counted from 1) is unlocked; none when no rank does.
std::optional<int32_t> GetBattleSkillUnlockedRank(int32_t cardId, int32_t skillNumber);

// Required items: the slots of a row paired id with count, slot 1 first, without the empty
// slots (an id or a count of 0).
std::vector<ItemData> GetRequiredItemListForCraftRecipe(int32_t craftRecipeId);
// The step to the next level; none (an empty list) at the facility's highest level.
std::vector<ItemData> GetRequiredItemListForFacilityLevelUp(int32_t facilityId, int32_t currentFacilityLevel);
// The items to reach the row's level.
std::vector<ItemData> GetRequiredItemDataListToLevelUp(const BastionLevelSettingData& bastionLevelRow);
std::vector<ItemData> GetRequiredItemDataListToLevelUp(const StorageLevelSettingData& storageLevelRow);

// The recipes that the facility's level unlocks exactly, in table order.
std::vector<int32_t> GetUnlockedRecipeListByFacilityLevelUp(int32_t facilityId, int32_t afterFacilityLevel);

// A place's exploration rewards already unlocked at the bastion level, or those still locked.
// Fixed rewards by unlock level, then id.
RecordList<ExploringFixedRewardSettingData> GetExplorationFixedRewardSettingList(int32_t placeId,
                                                                                 int32_t appliedBastionLevel,
                                                                                 bool isUnlockedList);
// One row per item of the place's pool, the one of its lowest unlock level; by unlock level, then
// item id. An item that one row already unlocks is never in the locked list.
RecordList<ExploringRandomRewardPoolSettingData> GetExplorationRandomRewardForDisplay(int32_t placeId,
                                                                                     int32_t appliedBastionLevel,
                                                                                     bool isUnlockedList);

// Whether the gacha has a ticket item.
bool IsGachaTicketAvailable(int32_t gachaId);
bool IsGachaTicketAvailable(const GachaEventSettingData& row);
// The gem cost of one draw of the kind, and whether the gacha offers it. The single free draw,
// the tutorial's draw and every value outside the enumeration throw "Invalid GachaType".
int32_t GetCost(const GachaEventSettingData& row, GachaType gachaType);
bool IsValidSetting(const GachaEventSettingData& row, GachaType gachaType);

}  // namespace Vantor::SettingDataUtil
