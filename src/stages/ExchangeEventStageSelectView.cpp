/*
 * Shows the exchange event's banner, battle period and the player's currency counts. The currency
 * part is a separate method so it can be repeated alone when a child scene closes, without
 * reloading the banner or the list.
 */
#include "stages/ExchangeEventStageSelectView.h"

#include "assets/AssetBundleSpriteLoader.h"
#include "assets/PersistentCacheManager.h"
#include "data/RequireRecord.h"
#include "data/ShopSettingData.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "framework/WidgetParts.h"
#include "player/UserData.h"
#include "util/Format.h"

namespace Vantor {

void ExchangeEventStageSelectView::UpdateView(int32_t exchangeShopEventId) {
  // FindRecord may return null, so each use of the event below has a fallback.
  const auto* event = FindRecord<ExchangeShopEventSettingData>(exchangeShopEventId);
  SetBanner(event ? AssetBundleSpriteLoader::LoadExchangeBattleEventBannerSprite(event->exchange_battle_event_banner_name)
                  : nullptr);
  WidgetParts::SetText(_periodText, event ? ShortPeriodText(event->started_at, event->battle_finished_at) : "");
  UpdateRequiredItems(exchangeShopEventId);
  ReloadList();
}

void ExchangeEventStageSelectView::UpdateRequiredItems(int32_t exchangeShopEventId) {
  const auto* event = FindRecord<ExchangeShopEventSettingData>(exchangeShopEventId);
  // Static, so the reference below has a lasting empty list to bind to when the event is unknown,
  // and no copy is made.
  static const std::vector<int32_t> none;
  const std::vector<int32_t>& items = event ? event->display_exchange_required_item_id_list : none;
  PersistentCacheManager* cache = PersistentCacheManager::Instance();
  for (std::size_t i = 0; i < _requiredItemSlots.size(); ++i) {
    const RequiredItemSlot& slot = _requiredItemSlots[i];
    // Slots beyond the list are hidden: with two items the third slot disappears. A fourth item
    // would have no slot and is not shown.
    WidgetParts::SetShown(slot.root, i < items.size());
    if (i >= items.size()) continue;
    // Without a cache the icon is cleared, so it cannot keep the picture of another item.
    if (engine::Image* icon = slot.icon.Get()) icon->sprite = cache ? cache->GetItemIcon(items[i]) : nullptr;
    WidgetParts::SetText(slot.count, Format::Composite("{0}", UserData::Instance().ItemData.GetCount(items[i])));
  }
}

}  // namespace Vantor
