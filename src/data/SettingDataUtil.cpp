#include "data/SettingDataUtil.h"

#include <stdexcept>

#include "data/MasterData.h"
#include "data/RequireRecord.h"
#include "stages/ChallengeSettingSupportData.h"

namespace Vantor::SettingDataUtil {
namespace {

// Ids are 32-bit and wrap like the master data's own arithmetic instead of overflowing.
int32_t RowId(int32_t ownerId, int32_t offset, int32_t k) {
  return static_cast<int32_t>(static_cast<uint32_t>(ownerId) * 100u + static_cast<uint32_t>(offset) +
                              static_cast<uint32_t>(k));
}

template <class T>
RecordList<T> EffectRows(int32_t ownerId, int32_t offset) {
  auto table = MasterData::Instance().GetDatatable<T>();
  RecordList<T> list(table);
  if (!table) return list;
  // k is not bounded; the table's size is, so the walk ends at a missing id.
  for (int32_t k = 1;; ++k) {
    const T* row = table->ByID(RowId(ownerId, offset, k));
    if (row == nullptr) break;
    list.Add(*row);
  }
  return list;
}

}  // namespace

RecordList<BattlePlayerSkillEffectSettingData> GetBattlePlayerSkillEffectSettingDataList(int32_t cardId,
                                                                                        int32_t skillNumber) {
  return EffectRows<BattlePlayerSkillEffectSettingData>(
      cardId, static_cast<int32_t>(static_cast<uint32_t>(skillNumber) * 10u));
}

RecordList<BattleEnemySkillEffectSettingData> GetBattleEnemySkillEffectSettingDataList(int32_t enemyId) {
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
  if (card.cost_list.empty()) throw std::runtime_error("Card " + std::to_string(card.id) + " has no cost");
  return card.cost_list.front();
}

int32_t GetRequiredTotalExpByRarity(const ExpTableSettingData& row, int32_t rarity) {
  switch (rarity) {
    case 1: return row.required_total_exp_1;
    case 2: return row.required_total_exp_2;
    case 3: return row.required_total_exp_3;
    case 4: return row.required_total_exp_4;
  }
  throw std::runtime_error("Invalid rarity");
}

const std::vector<int32_t>& GetRequiredItemIdListForRankUp(const CharacterCardSettingData& card, int32_t targetRank) {
  switch (targetRank) {
    case 2: return card.rank_2_required_item_id_list;
    case 3: return card.rank_3_required_item_id_list;
    case 4: return card.rank_4_required_item_id_list;
    case 5: return card.rank_5_required_item_id_list;
  }
  throw std::runtime_error("Invalid rank");
}

const std::vector<int32_t>& GetRequiredItemCountListForRankUp(const CharacterCardSettingData& card,
                                                              int32_t targetRank) {
  switch (targetRank) {
    case 2: return card.rank_2_required_item_count_list;
    case 3: return card.rank_3_required_item_count_list;
    case 4: return card.rank_4_required_item_count_list;
    case 5: return card.rank_5_required_item_count_list;
  }
  throw std::runtime_error("Invalid rank");
}

const std::vector<int32_t>& GetRequiredItemIdListForLeaderSkillLevelUp(const CharacterCardSettingData& card,
                                                                       int32_t targetLevel) {
  switch (targetLevel) {
    case 2: return card.leader_skill_lv_2_required_item_id_list;
    case 3: return card.leader_skill_lv_3_required_item_id_list;
    case 4: return card.leader_skill_lv_4_required_item_id_list;
    case 5: return card.leader_skill_lv_5_required_item_id_list;
  }
  throw std::runtime_error("Invalid level");
}

const std::vector<int32_t>& GetRequiredItemCountListForLeaderSkillLevelUp(const CharacterCardSettingData& card,
                                                                          int32_t targetLevel) {
  switch (targetLevel) {
    case 2: return card.leader_skill_lv_2_required_item_count_list;
    case 3: return card.leader_skill_lv_3_required_item_count_list;
    case 4: return card.leader_skill_lv_4_required_item_count_list;
    case 5: return card.leader_skill_lv_5_required_item_count_list;
  }
  throw std::runtime_error("Invalid level");
}

std::optional<int32_t> GetBattleSkillUnlockedRank(int32_t cardId, int32_t skillNumber) {
  const auto& counts = RequireRecord<CharacterCardSettingData>(cardId).unlocked_skill_count_per_rank;
  for (size_t i = 0; i < counts.size(); ++i) {
    if (counts[i] >= skillNumber) return static_cast<int32_t>(i) + 1;
  }
  return std::nullopt;
}

}  // namespace Vantor::SettingDataUtil
