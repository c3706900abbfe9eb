/*
 * Shows the model's bonus card rows in the shared popup list. The presenter gives the view a
 * callback that reads the rows from the model, so the view stores no list of its own, and then
 * sets the title and reloads. For a visible row the scroller reaches FillCell, which hands the
 * row's data to the cell's Init.
 */
#include "exchange/ExchangeEventBonusCardView.h"

#include <array>

#include "exchange/ExchangeShopView.h"
#include "data/LocalizeUtil.h"
#include "data/RequireRecord.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "framework/WidgetParts.h"
#include "text/LocalizedString.h"

namespace Vantor {

void ExchangeEventBonusCardListCell::Init(const ExchangeEventBonusCardListCellData& cellData) {
  const ExchangeShopEventBonusCardPoolSettingData& row = cellData.SettingData;
  SetBonusCard(_cardIcon.Get(), _cardNameText.Get(), row.card_id);
  const std::array<int32_t, ItemSlotCount> itemIds{row.item_id1, row.item_id2, row.item_id3};
  const std::array<int32_t, ItemSlotCount> poolIds{row.bonus_pool_id1, row.bonus_pool_id2, row.bonus_pool_id3};
  const std::vector<engine::Ref<engine::Label>>* texts[ItemSlotCount] = {&_item0BonusTextList, &_item1BonusTextList,
                                                                          &_item2BonusTextList};
  for (std::size_t i = 0; i < _itemRootList.size() && i < itemIds.size(); ++i) {
    // An item id of 0 marks an unused slot. SetShown runs in both cases, so a reused cell brings
    // back a slot that its last card had hidden.
    const bool shown = itemIds[i] != 0;
    WidgetParts::SetShown(_itemRootList[i], shown);
    if (!shown) continue;
    if (i < _itemIconList.size())
      SetExchangeItemIcon(_itemIconList[i].Get(), itemIds[i]);
    const auto* pool = FindRecord<ExchangeShopEventBonusPoolSettingData>(poolIds[i]);
    // The zeros for a missing pool are never displayed: the call below then passes null, which
    // blanks the labels instead of showing "+0".
    const std::array<int32_t, 5> values = pool ? BonusValues(*pool) : std::array<int32_t, 5>{};
    SetBonusTexts(*texts[i], pool ? &values : nullptr, "+{0}");
  }
}

void ExchangeEventBonusCardView::InitTitle(int32_t eventId) {
  WidgetParts::SetText(_titleText,
                       LocalizedString::ReplaceWithKey("exb_title", "name", LocalizeUtil::GetExchangeEventName(eventId)));
}

int ExchangeEventBonusCardView::CellCount() const {
  return GetCellDataList ? static_cast<int>(GetCellDataList().size()) : 0;
}

void ExchangeEventBonusCardView::FillCell(engine::ScrollerCellView& cell, int dataIndex) {
  if (auto* row = dynamic_cast<ExchangeEventBonusCardListCell*>(&cell))
    row->Init(GetCellDataList().at(static_cast<std::size_t>(dataIndex)));
}

void ExchangeEventBonusCardPresenter::SubscribeView() {
  ExchangeEventBonusCardView& view = *GetView();
  engine::Ref<ExchangeEventBonusCardModel> model(GetModel());
  view.OnClose = [model] {
    if (model) model->UnloadScene();
  };
  view.GetCellDataList = [model]() -> const std::vector<ExchangeEventBonusCardListCellData>& {
    // The callback returns a reference, so the empty list must outlive the call.
    static const std::vector<ExchangeEventBonusCardListCellData> none;
    return model ? model->CellDataList() : none;
  };
}

void ExchangeEventBonusCardPresenter::Init() {
  // Title and rows both come from the model, so its InitInfo has to run before this.
  GetView()->InitTitle(GetModel()->TargetExchangeEventId);
  GetView()->ReloadList();
}

}  // namespace Vantor
