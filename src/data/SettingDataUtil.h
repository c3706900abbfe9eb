#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "cards/CardSettingData.h"
#include "data/BattleEffectSettingData.h"
#include "data/BattleStageSettingData.h"
#include "data/RecordList.h"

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

}  // namespace Vantor::SettingDataUtil
