/*
 * Declares the exchange event's version of the bonus card list: a row cell, a view that reads its
 * rows through a callback, and the presenter that ties the view to the model.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/RecyclingScroller.h"
#include "exchange/EventBonusCardListView.h"
#include "exchange/ExchangeEventBonusCardModel.h"
#include "framework/Presenter.h"

namespace engine {
class GameObject;
class Image;
class Label;
}  // namespace engine

namespace Vantor {

class ItemIconUi;

// A bonus card with up to three event items, each with its five bonuses.
class ExchangeEventBonusCardListCell : public engine::ScrollerCellView {
 public:
  static constexpr int ItemSlotCount = 3;

  engine::Ref<ItemIconUi> _cardIcon;
  engine::Ref<engine::Label> _cardNameText;
  // Runs parallel to _itemIconList: index i is the same item slot in both, and its bonuses are in
  // the text list numbered i.
  std::vector<engine::Ref<engine::GameObject>> _itemRootList;
  std::vector<engine::Ref<engine::Image>> _itemIconList;
  std::vector<engine::Ref<engine::Label>> _item0BonusTextList;
  std::vector<engine::Ref<engine::Label>> _item1BonusTextList;
  std::vector<engine::Ref<engine::Label>> _item2BonusTextList;

  void Init(const ExchangeEventBonusCardListCellData& cellData);
};

class ExchangeEventBonusCardView : public EventBonusCardListView {
 public:
  // The returned list must stay alive while the view reads it; an unset callback counts as no
  // rows.
  std::function<const std::vector<ExchangeEventBonusCardListCellData>&()> GetCellDataList;

  void InitTitle(int32_t eventId);

 protected:
  int CellCount() const override;
  void FillCell(engine::ScrollerCellView& cell, int dataIndex) override;
};

class ExchangeEventBonusCardPresenter : public Presenter<ExchangeEventBonusCardModel, ExchangeEventBonusCardView> {
 public:
  void Init() override;
  // The model has no change callbacks to subscribe to.
  void SubscribeModel() override {}
  void SubscribeView() override;
};

}  // namespace Vantor
