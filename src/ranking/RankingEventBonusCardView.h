/*
 * Declares the row, the list view and the presenter of the bonus card scene. The shared base class
 * drives the list and calls back through CellCount and FillCell, which read the rows from
 * GetCellDataList.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/RecyclingScroller.h"
#include "exchange/EventBonusCardListView.h"
#include "framework/Presenter.h"
#include "ranking/RankingEventBonusCardModel.h"

namespace engine {
class Label;
}  // namespace engine

namespace Vantor {

class ItemIconUi;

// A bonus card with its five bonuses in percent.
class RankingEventBonusCardListCell : public engine::ScrollerCellView {
 public:
  engine::Ref<ItemIconUi> _cardIcon;
  engine::Ref<engine::Label> _cardNameText;
  std::vector<engine::Ref<engine::Label>> _bonusTextList;

  void Init(const RankingEventBonusCardListCellData& cellData);
};

class RankingEventBonusCardView : public EventBonusCardListView {
 public:
  // Returns a reference to avoid copying the rows on every query; while it is unset the list
  // counts as empty.
  std::function<const std::vector<RankingEventBonusCardListCellData>&()> GetCellDataList;

  void InitTitle(int32_t eventId);

 protected:
  int CellCount() const override;
  void FillCell(engine::ScrollerCellView& cell, int dataIndex) override;
};

class RankingEventBonusCardPresenter : public Presenter<RankingEventBonusCardModel, RankingEventBonusCardView> {
 public:
  void Init() override;
  // Nothing to subscribe to: the model has no change callbacks.
  void SubscribeModel() override {}
  void SubscribeView() override;
};

}  // namespace Vantor
