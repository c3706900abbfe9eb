/*
 * Pairs icon i with entry i of a battle item list. InitItem sets each icon's contents and click
 * handler; UpdateItem later refreshes just the count and gray-out of slots that hold an item. A
 * change of which item sits in a slot therefore needs InitItem again.
 */
#include "battle/scene/BattleHudItemUi.h"

#include <optional>

#include "data/ItemSettingData.h"
#include "data/RequireRecord.h"
#include "framework/BlockMultiTouchButton.h"
#include "items/ItemIconUi.h"

namespace Vantor {

namespace {

// Null both for an index past the end and for an entry without a value, so a short list acts like
// one with blank slots.
const BattleItemData* ItemAt(const BattleItemList& itemList, std::size_t index) {
  return index < itemList.size() && itemList[index] ? &*itemList[index] : nullptr;
}

}  // namespace

float BattleItemUi::GrayedOutRate(const BattleItemData& item) {
  if (item.RemainCount == 0) return 1;
  // With pieces left, a cooldown of 8000 ms and 2 s still to run, the rate is 2 / 8 = 0.25.
  const float cooldownSec = static_cast<float>(RequireRecord<ItemSettingData>(item.ItemId).cooldown_millisec) * 0.001f;
  // An item without a cooldown would divide by zero; it never waits.
  return cooldownSec > 0 ? item.RemainCooldownSec / cooldownSec : 0;
}

void BattleItemUi::InitItem(const BattleItemList& itemList) {
  engine::Ref<BattleItemUi> self(this);
  for (std::size_t i = 0; i < _battleItemList.size(); ++i) {
    ItemIconUi* icon = _battleItemList[i].Get();
    if (!icon) continue;
    const BattleItemData* item = ItemAt(itemList, i);
    if (!item) {
      icon->Init(std::nullopt, false);
      // Drops the handler of an earlier InitItem, which would still report this slot.
      if (icon->Button) icon->Button->SetOnPointerClickCallback({});
      continue;
    }
    icon->Init(ItemIconUiData(ItemType::BattleItem, item->ItemId, item->RemainCount, RewardOriginType::NONE, true,
                              false, std::nullopt),
               false);
    if (icon->Button) {
      const auto index = static_cast<int32_t>(i);
      icon->Button->SetOnPointerClickCallback([self, index](engine::PointerEventData&) {
        if (self && self->OnClickItemButton) self->OnClickItemButton(index);
      });
    }
  }
}

void BattleItemUi::UpdateItem(const BattleItemList& itemList) {
  for (std::size_t i = 0; i < _battleItemList.size(); ++i) {
    ItemIconUi* icon = _battleItemList[i].Get();
    const BattleItemData* item = ItemAt(itemList, i);
    if (!icon || !item) continue;
    icon->SetCount(item->RemainCount, false);
    icon->SetGrayedOutRate(GrayedOutRate(*item));
  }
}

}  // namespace Vantor
