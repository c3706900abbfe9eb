#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "battle/root/BattleItemModel.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Vantor {

class ItemIconUi;

// The battle item buttons: each slot's icon with the pieces left and its cooldown as the
// gray-out fill.
class BattleItemUi : public engine::Component {
 public:
  // In slot order.
  std::vector<engine::Ref<ItemIconUi>> _battleItemList;
  // A press, with the slot index.
  std::function<void(int32_t)> OnClickItemButton;

  // A slot without an item shows the blank icon and takes no press.
  void InitItem(const BattleItemList& itemList);
  void UpdateItem(const BattleItemList& itemList);

  // Full with no piece left, else the part of the cooldown still to run (none for an item
  // without a cooldown).
  static float GrayedOutRate(const BattleItemData& item);
};

}  // namespace Vantor
