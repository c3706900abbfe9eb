/*
 * Collects what a stage row shows from the master data and the player's records, and decides
 * whether a stage is open and which random rewards are displayed. The row's constructor takes a
 * snapshot, so later progress shows only in a newly built row. It keeps the whole reward pool;
 * DisplayedRandomRewards reduces it at display time.
 */
#include "stages/StageSelectCellData.h"

#include <algorithm>

#include "data/ItemSettingData.h"
#include "data/MasterData.h"
#include "data/RequireRecord.h"
#include "player/UserData.h"

namespace Vantor {

StageSelectCellBaseData::StageSelectCellBaseData(int32_t stageId) : StageId(stageId) {
  const BattleStageSettingData& stage = RequireRecord<BattleStageSettingData>(stageId);
  const UserData& user = UserData::Instance();
  IsCleared = user.StageRecordData.IsClearedStage(stageId);
  // An id of 0 means no required mission; the optional then stays empty and the row counts as
  // unlocked.
  if (stage.required_mission_id != 0 && !user.MissionData.IsMissionCleared(stage.required_mission_id))
    RequiredMissionIdToUnlock = stage.required_mission_id;
  const StageRecordData record = user.StageRecordData.GetStageRecord(stageId);
  ClearedChallengeBitFlag = record.ClearedChallengeBitFlag;
  BestClearedTime = record.BestClearedTime;
  RecommendedPower = stage.recommended_power;
  FixedRewardItemData = ItemData(stage.fixed_reward_item_id, stage.fixed_reward_count);
  if (auto pool = MasterData::Instance().BattleRewardPool()) {
    // Several entries can share a pool id, and they keep the table's order.
    for (const BattleRewardPoolSettingData& entry : pool->Array())
      if (entry.pool_id == stage.reward_pool_id) RandomRewardItemDataList.emplace_back(entry.item_id, entry.count);
  }
}

// For an exchange event, a pool of items 5, 9, 5, 3 with 9 and 3 as event items becomes 3, 9, 5.
std::vector<ItemData> DisplayedRandomRewards(const BattleStageSettingData& stage, std::span<const ItemData> pool) {
  if (stage.stage_type_id != static_cast<int32_t>(StageType::ExchangeEvent))
    return std::vector<ItemData>(pool.begin(), pool.end());
  struct Entry {
    int32_t type;
    int32_t id;
  };
  std::vector<Entry> distinct;
  for (const ItemData& item : pool) {
    if (std::any_of(distinct.begin(), distinct.end(), [&](const Entry& e) { return e.id == item.ItemId; })) continue;
    const ItemSettingData* setting = FindRecord<ItemSettingData>(item.ItemId);
    // An item without a setting record is still listed, under type 0.
    distinct.push_back({setting ? setting->type : 0, item.ItemId});
  }
  constexpr int32_t eventItem = static_cast<int32_t>(ItemType::EventItem);
  std::stable_sort(distinct.begin(), distinct.end(), [](const Entry& a, const Entry& b) {
    if ((a.type == eventItem) != (b.type == eventItem)) return a.type == eventItem;
    if (a.type != b.type) return a.type < b.type;
    return a.id < b.id;
  });
  std::vector<ItemData> shown;
  // The 0 only fills the field; UpdateCell shows no count for these stages.
  for (const Entry& e : distinct) shown.emplace_back(e.id, 0);
  return shown;
}

bool IsReachableStage(const BattleStageSettingData& stage) {
  return stage.required_stage_id == 0 || UserData::Instance().StageRecordData.IsClearedStage(stage.required_stage_id);
}

}  // namespace Vantor
