/*
 * Keeps the battle's item slots: how many pieces each holds, how many are left and how long until
 * the next use. Init builds the slots from the deck's item ids, UpdateItemCooldown runs the
 * cooldowns down each step, and UseItem checks a slot, applies its effects and then charges it.
 * Changes after Init are passed to the view through RaiseUpdateItem with the whole list.
 */
#include "battle/root/BattleItemModel.h"

#include <algorithm>

#include "battle/core/BattleArithmetic.h"
#include "battle/root/BattleModel.h"
#include "data/ItemSettingData.h"
#include "data/RequireRecord.h"
#include "data/SettingDataUtil.h"
#include "player/UserData.h"

namespace Vantor {

BattleItemData::BattleItemData(int32_t itemId) : ItemId(itemId) {
  const auto& setting = RequireRecord<ItemSettingData>(itemId);
  // With 5 bringable and 3 owned the slot starts with 3; with 2 bringable it starts with 2.
  InitialCount = std::min(setting.bringable_count_in_battle, UserData::Instance().ItemData.GetCount(itemId));
  RemainCount = InitialCount;
}

// Checks nothing itself: UseItem calls it only with a piece left and no cooldown running.
void BattleItemData::Consume() {
  --RemainCount;
  RemainCooldownSec = BattleArithmetic::MillisecToSec(RequireRecord<ItemSettingData>(ItemId).cooldown_millisec);
}

void BattleItemData::ResetToInitialState() {
  RemainCount = InitialCount;
  RemainCooldownSec = 0;
}

// Stops at exactly 0, so a frame longer than the rest (0.01 s left, 0.03 s passed) leaves no
// negative time.
void BattleItemData::ReduceRemainCooldownSec(float deltaTime) {
  RemainCooldownSec = std::max(0.0f, RemainCooldownSec - deltaTime);
}

void BattleItemModel::Init() {
  battleItemList_.clear();
  for (const auto& itemId : DeckItemIdList) {
    if (itemId) {
      battleItemList_.emplace_back(BattleItemData(*itemId));
    } else {
      // An empty slot keeps its place, so an index means the same slot here, in DeckItemIdList and
      // in the used counts.
      battleItemList_.emplace_back();
    }
  }
}

void BattleItemModel::UpdateItemCooldown() {
  const float deltaTime = parent_.Environment().Time.DeltaTime();
  for (auto& item : battleItemList_) {
    if (item && item->RemainCooldownSec > 0) item->ReduceRemainCooldownSec(deltaTime);
  }
  RaiseUpdateItem();
}

void BattleItemModel::UseItem(int32_t itemIndex) {
  if (itemIndex < 0 || static_cast<std::size_t>(itemIndex) >= battleItemList_.size()) return;
  auto& item = battleItemList_[static_cast<std::size_t>(itemIndex)];
  if (!item || item->RemainCount <= 0 || item->RemainCooldownSec > 0) return;
  const int32_t itemId = item->ItemId;
  // Effects come before Consume, so a throw here costs neither a piece nor a cooldown.
  parent_.Simulation().ApplyEffectRows(SettingDataUtil::GetBattleItemEffectSettingDataList(itemId),
                                       [itemId](const BattleItemEffectSettingData& row) {
                                         return BattleUnitConditionData::CreateByBattleItem(row, itemId);
                                       });
  parent_.Environment().Sound.PlayBattleUseItemSe();
  item->Consume();
  RaiseUpdateItem();
}

void BattleItemModel::ResetAllToInitialState() {
  for (auto& item : battleItemList_) {
    if (item) item->ResetToInitialState();
  }
  RaiseUpdateItem();
}

std::vector<int32_t> BattleItemModel::GetUsedCountResultOnFinished() const {
  std::vector<int32_t> counts;
  counts.reserve(battleItemList_.size());
  // A slot that began with 3 and has 1 left reports 2.
  for (const auto& item : battleItemList_) counts.push_back(item ? item->UsedCount() : 0);
  return counts;
}

void BattleItemModel::RaiseUpdateItem() const {
  if (OnUpdateItem) OnUpdateItem(battleItemList_);
}

}  // namespace Vantor
