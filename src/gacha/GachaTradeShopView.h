/*
 * Declares the list cell, the view and the presenter of a shop where gacha points are traded for
 * cards. The view has a trade tab with a recycling list and a notice tab with a web view, and it
 * acts as the list's own delegate. It holds no trade data: rows come through GetTradeItemList, and
 * presses go out through the other callbacks. The presenter template ties this view to
 * GachaTradeShopModel.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/RecyclingScroller.h"
#include "framework/Presenter.h"
#include "framework/View.h"
#include "gacha/GachaTradeShopModel.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Label;
class RectTransform;
namespace services {
class WebViewObject;
}
}  // namespace engine

namespace Vantor {

class BlockMultiTouchButton;
class CardRarityIconUi;
class ItemIconUi;
class SelectableTab;

// One trade: the card, its price, what is left, and the button greyed when it cannot be made.
class GachaTradeShopCell : public engine::ScrollerCellView {
 public:
  engine::Ref<BlockMultiTouchButton> _tradeButton;
  engine::Ref<ItemIconUi> _itemIconUi;
  engine::Ref<CardRarityIconUi> _rarityIconUi;
  engine::Ref<engine::Label> _nameText;
  engine::Ref<engine::Label> _requiredPointText;
  engine::Ref<engine::GameObject> _remainRoot;
  engine::Ref<engine::Label> _remainText;

  void Init(const GachaTradeShopCellData& data, std::function<void(int)> onClickTradeButton,
            std::function<void(int32_t)> showCardDetail);
};

class GachaTradeShopView : public View, public engine::IRecyclingScrollerDelegate {
 public:
  engine::Ref<SelectableTab> ChangeCategoryTradeTab;
  engine::Ref<SelectableTab> ChangeCategoryNoticeTab;
  engine::Ref<engine::Label> _remainPointText;
  engine::Ref<engine::Label> _periodText;
  engine::Ref<engine::GameObject> _periodRoot;
  engine::Ref<engine::GameObject> _tradeRoot;
  engine::Ref<engine::GameObject> _noticeRoot;
  engine::Ref<engine::RecyclingScroller> _scroller;
  engine::Ref<GachaTradeShopCell> _cellTemplate;
  engine::Ref<engine::services::WebViewObject> _webView;
  engine::Ref<engine::RectTransform> _webViewArea;
  engine::Ref<BlockMultiTouchButton> _backButton;
  engine::Ref<engine::CanvasGroup> _popupRoot;

  // Calling an empty std::function throws std::bad_function_call, so each of these four must be
  // set, or tested, before it is called.
  std::function<void()> OnClose;
  std::function<void(int)> OnClickTradeButton;
  // Hands out a reference, so the vector behind it must outlive the call. A lambda assigned here
  // needs the reference in its return type: plain deduction would return a copy that is gone
  // before the caller reads it.
  std::function<const std::vector<GachaTradeShopCellData>&()> GetTradeItemList;
  std::function<void(int32_t)> ShowCardDetail;

  void Init() override;
  // Only the period depends on the gacha id here; the points arrive separately through
  // SetRemainPoint.
  void InitTradeShopInfo(int32_t gachaId) { InitPeriod(gachaId); }
  void InitPeriod(int32_t gachaId);
  void SetRemainPoint(int32_t remainGachaPoint);
  void OnReloadList();
  void OnChangeCategory(GachaTradeShopTabCategory category);
  // The list at its current scroll position, and the new points.
  void OnFinishTrade(int32_t remainGachaPoint);

  int GetNumberOfCells(engine::RecyclingScroller& scroller) override;
  float GetCellViewSize(engine::RecyclingScroller& scroller, int dataIndex) override;
  engine::ScrollerCellView& GetCellView(engine::RecyclingScroller& scroller, int dataIndex, int cellIndex) override;

 private:
  // The tab state starts on the trade list, before any call to OnChangeCategory.
  GachaTradeShopTabCategory _category = GachaTradeShopTabCategory::TradeShop;
  bool _closing = false;
};

class GachaTradeShopPresenter : public Presenter<GachaTradeShopModel, GachaTradeShopView> {
 public:
  void Init() override;
  void SubscribeModel() override;
  void SubscribeView() override;
};

}  // namespace Vantor
