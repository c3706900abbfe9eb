/*
 * Fills the bonus card rows and connects the list to its model. The view holds no data: it asks
 * GetCellDataList each time, and the presenter points that callback at the model.
 */
#include "ranking/RankingEventBonusCardView.h"

#include <array>

#include "data/LocalizeUtil.h"
#include "data/RequireRecord.h"
#include "framework/WidgetParts.h"
#include "text/LocalizedString.h"

namespace Vantor {

void RankingEventBonusCardListCell::Init(const RankingEventBonusCardListCellData& cellData) {
  const RankingEventBonusCardPoolSettingData& row = cellData.SettingData;
  SetBonusCard(_cardIcon.Get(), _cardNameText.Get(), row.card_id);
  // Without a pool row the card still gets its icon and name, and the texts are handed null rather
  // than five zeros.
  const auto* pool = FindRecord<RankingEventBonusPoolSettingData>(row.bonus_pool_id);
  const std::array<int32_t, 5> values = pool ? BonusValues(*pool) : std::array<int32_t, 5>{};
  SetBonusTexts(_bonusTextList, pool ? &values : nullptr, "+{0}%");
}

void RankingEventBonusCardView::InitTitle(int32_t eventId) {
  WidgetParts::SetText(_titleText,
                       LocalizedString::ReplaceWithKey("rab_title", "name", LocalizeUtil::GetRankingEventName(eventId)));
}

int RankingEventBonusCardView::CellCount() const {
  return GetCellDataList ? static_cast<int>(GetCellDataList().size()) : 0;
}

void RankingEventBonusCardView::FillCell(engine::ScrollerCellView& cell, int dataIndex) {
  if (auto* row = dynamic_cast<RankingEventBonusCardListCell*>(&cell))
    row->Init(GetCellDataList().at(static_cast<std::size_t>(dataIndex)));
}

void RankingEventBonusCardPresenter::SubscribeView() {
  RankingEventBonusCardView& view = *GetView();
  engine::Ref<RankingEventBonusCardModel> model(GetModel());
  // The model is held by a Ref and tested on each call, as the callbacks can outlast it.
  view.OnClose = [model] {
    if (model) model->UnloadScene();
  };
  view.GetCellDataList = [model]() -> const std::vector<RankingEventBonusCardListCellData>& {
    // The callback returns a reference, so the empty fallback has to outlive the call.
    static const std::vector<RankingEventBonusCardListCellData> none;
    return model ? model->CellDataList() : none;
  };
}

void RankingEventBonusCardPresenter::Init() {
  GetView()->InitTitle(GetModel()->TargetRankingEventId);
  GetView()->ReloadList();
}

}  // namespace Vantor
