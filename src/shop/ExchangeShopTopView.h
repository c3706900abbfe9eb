/*
 * Declares the exchange shop list's cell, its view and its presenter. The view is the scroller's
 * delegate and keeps no event data: it reads the list through one function and reports a tap
 * through another, both set by the presenter.
 */
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/RecyclingScroller.h"
#include "framework/Presenter.h"
#include "framework/View.h"
#include "shop/ExchangeShopTopModel.h"

namespace engine {
class GameObject;
class Image;
class Label;
}  // namespace engine

namespace Vantor {

class BlockMultiTouchButton;

// One open exchange shop: its banner and period.
class ExchangeShopTopListCell : public engine::ScrollerCellView {
 public:
  engine::Ref<BlockMultiTouchButton> SelectButton;
  engine::Ref<engine::Label> _periodText;
  engine::Ref<engine::Image> _bannerImage;
  // The event's name, shown where its banner picture is not at hand.
  engine::Ref<engine::Label> _nameText;

  // Called again whenever the cell is given to another event; index is handed back unchanged to
  // onClickSelectButton.
  void Init(const ExchangeShopTopListCellData& cellData, int index, std::function<void(int)> onClickSelectButton);
  void SetPeriodText(const ExchangeShopEventSettingData& setting);
};

class ExchangeShopTopView : public View, public engine::IRecyclingScrollerDelegate {
 public:
  engine::Ref<engine::RecyclingScroller> _scroller;
  // The source of the cells and of their height; the view uses it without a null test.
  engine::Ref<ExchangeShopTopListCell> _cellTemplate;
  engine::Ref<engine::GameObject> _emptyText;

  // Returns a reference, so the list behind it must outlive the call.
  std::function<const std::vector<ExchangeShopTopListCellData>&()> GetEventDataList;
  // Gets the position in the list, not the event's id.
  std::function<void(int)> OnSelectEventIndex;

  void Init() override;
  void OnInitEventList(bool existsEvent);

  int GetNumberOfCells(engine::RecyclingScroller& scroller) override;
  float GetCellViewSize(engine::RecyclingScroller& scroller, int dataIndex) override;
  engine::ScrollerCellView& GetCellView(engine::RecyclingScroller& scroller, int dataIndex, int cellIndex) override;
};

class ExchangeShopTopPresenter : public Presenter<ExchangeShopTopModel, ExchangeShopTopView> {
 public:
  void Init() override;
  void SubscribeModel() override {}
  void SubscribeView() override;
};

}  // namespace Vantor
