#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace Vantor {

class BattleModel;

// One battle item slot: the pieces brought, those left and the cooldown.
class BattleItemData {
 public:
  // The smaller of the item's bringable count and the player's owned count at battle start; an
  // item without a master record throws.
  explicit BattleItemData(int32_t itemId);

  int32_t ItemId = 0;
  int32_t InitialCount = 0;
  int32_t RemainCount = 0;
  float RemainCooldownSec = 0;

  int32_t UsedCount() const { return InitialCount - RemainCount; }
  // One piece less, and the item's cooldown starts.
  void Consume();
  void ResetToInitialState();
  void ReduceRemainCooldownSec(float deltaTime);
};

using BattleItemList = std::vector<std::optional<BattleItemData>>;

// The deck's battle items: each use applies the item's effects at once and uses up a piece.
class BattleItemModel {
 public:
  explicit BattleItemModel(BattleModel& parent) : parent_(parent) {}

  // The deck's item ids as handed over at battle start, one per slot (none for an empty one).
  std::vector<std::optional<int32_t>> DeckItemIdList;
  // After every change, and every playing frame.
  std::function<void(const BattleItemList&)> OnUpdateItem;

  const BattleItemList& ItemList() const { return battleItemList_; }

  void Init();
  void UpdateItemCooldown();
  void OnClickItemButton(int32_t itemIndex) { UseItem(itemIndex); }
  // An empty slot, no piece left or a running cooldown end the use silently. An effect row of
  // an unknown direct type throws before any row is applied, and the item is not used.
  void UseItem(int32_t itemIndex);
  // A continue: every piece back, no cooldown. The used counts then start again from 0.
  void ResetAllToInitialState();
  // Per slot, the pieces used since the start or the last continue; 0 for an empty slot.
  std::vector<int32_t> GetUsedCountResultOnFinished() const;

 private:
  void RaiseUpdateItem() const;

  BattleModel& parent_;
  BattleItemList battleItemList_;
};

}  // namespace Vantor
