/*
 * Shows the trade list, the remaining points, the trade period and a web notice, and ties them to
 * the model. Taps on a cell or a tab go to the model, whose callbacks bring the result back to the
 * view; the view keeps no copy of the trades and reads them through GetTradeItemList.
 * SubscribeView must therefore run before the presenter's Init loads the list. Cells are recycled,
 * so binding one must overwrite what the previous row left.
 */
#include "gacha/GachaTradeShopView.h"

#include <string>

#include "data/GachaSettingData.h"
#include "data/LocalizeUtil.h"
#include "data/RequireRecord.h"
#include "engine/core/GameObject.h"
#include "engine/services/WebView.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "framework/AnimationUtil.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/SelectableTab.h"
#include "framework/WidgetParts.h"
#include "gacha/GachaTopView.h"
#include "items/ItemIconUi.h"
#include "network/UrlManager.h"
#include "player/UserData.h"
#include "text/LocalizedString.h"

namespace Vantor {
namespace {

// Assigns the handler instead of adding one, so binding a recycled cell again drops the old row's
// action. A null button or an empty action is ignored.
void OnClick(const engine::Ref<BlockMultiTouchButton>& button, std::function<void()> action) {
  if (BlockMultiTouchButton* b = button.Get())
    b->OnPointerClickCallback = [action = std::move(action)](engine::PointerEventData&) {
      if (action) action();
    };
}

}  // namespace

void GachaTradeShopCell::Init(const GachaTradeShopCellData& data, std::function<void(int)> onClickTradeButton,
                              std::function<void(int32_t)> showCardDetail) {
  const GachaTradeSettingData& trade = RequireRecord<GachaTradeSettingData>(data.TradeSettingId);
  // Copied by value, as the cell's dataIndex changes when the cell is reused. The caller must set
  // dataIndex before Init.
  const int index = dataIndex;
  OnClick(_tradeButton, [onClickTradeButton, index] {
    if (onClickTradeButton) onClickTradeButton(index);
  });
  if (BlockMultiTouchButton* button = _tradeButton.Get()) button->SetEnabledAsCommonButton(data.IsAvailable);
  WidgetParts::SetText(_nameText, LocalizeUtil::GetCardName(trade.card_id));
  WidgetParts::SetText(_requiredPointText,
                       LocalizedString::ReplaceWithKey("gtr_required_point", "required", trade.required_gacha_point));
  // A trade without a limit hides this line, also when the recycled cell last showed a limited
  // one.
  WidgetParts::SetShown(_remainRoot, data.RemainCount.has_value());
  if (data.RemainCount) WidgetParts::SetText(_remainText, LocalizedString::ReplaceWithKey("gtr_remain", "remain", *data.RemainCount));
  if (ItemIconUi* icon = _itemIconUi.Get()) {
    icon->Init(ItemIconUiData(ItemType::CharacterCard, trade.card_id, std::nullopt, RewardOriginType::NONE, false,
                              false, std::nullopt),
               false);
    if (BlockMultiTouchButton* iconButton = icon->Button.Get()) {
      // Tap and long press both open the card's detail; the handlers keep a copy of the id, not
      // the record.
      const int32_t cardId = trade.card_id;
      iconButton->OnPointerClickCallback = [showCardDetail, cardId](engine::PointerEventData&) {
        if (showCardDetail) showCardDetail(cardId);
      };
      iconButton->OnLongPressCallback = [showCardDetail, cardId] {
        if (showCardDetail) showCardDetail(cardId);
      };
    }
  }
}

void GachaTradeShopView::Init() {
  // The scroller asks its delegate for counts and cells, so this must come before the first
  // ReloadData.
  if (engine::RecyclingScroller* scroller = _scroller.Get()) scroller->SetDelegate(*this);
  WidgetParts::SetShown(_cellTemplate, false);
  engine::Ref<GachaTradeShopView> self(this);
  auto setUpWebView = [self] {
    if (!self || !self->_webView || !self->_webViewArea) return;
    self->InitWebView(
        *self->_webView, *self->_webViewArea, {}, {},
        [self](const std::string&) {
          // A page that ends loading after the player went back to the trades stays hidden.
          if (self && self->_webView && self->_category == GachaTradeShopTabCategory::Notice)
            self->_webView->SetVisibility(true);
        },
        [](const std::string&) {});
  };
  if (engine::CanvasGroup* root = _popupRoot.Get()) AnimationUtil::PlayPopupShowAnimation(*root, setUpWebView);
  else setUpWebView();
  OnClick(_backButton, [self] {
    // The hide animation takes time; _closing keeps a second tap from starting it again and
    // calling OnClose twice.
    if (!self || self->_closing) return;
    self->_closing = true;
    // The web view is not under the popup root, so the root's hide animation would not take it
    // along.
    if (self->_webView) self->_webView->SetVisibility(false);
    auto close = [self] {
      if (self && self->OnClose) self->OnClose();
    };
    if (engine::CanvasGroup* root = self->_popupRoot.Get()) AnimationUtil::PlayPopupHideAnimation(*root, close);
    else close();
  });
}

void GachaTradeShopView::InitPeriod(int32_t gachaId) {
  const GachaEventSettingData* gacha = FindRecord<GachaEventSettingData>(gachaId);
  // A missing record and an end time of 0 are treated alike: no period is shown.
  const int32_t end = gacha ? gacha->trade_finished_at : 0;
  WidgetParts::SetShown(_periodRoot, end != 0);
  if (end != 0) WidgetParts::SetText(_periodText, LocalizedString::ReplaceWithKey("gtr_period", "finished_at", GachaDateText(end)));
}

void GachaTradeShopView::SetRemainPoint(int32_t remainGachaPoint) {
  WidgetParts::SetText(_remainPointText, std::to_string(remainGachaPoint));
}

void GachaTradeShopView::OnReloadList() {
  if (engine::RecyclingScroller* scroller = _scroller.Get()) scroller->ReloadData();
}

void GachaTradeShopView::OnChangeCategory(GachaTradeShopTabCategory category) {
  // Set before the page is requested, because the load callback from Init compares it when the
  // page is ready.
  _category = category;
  const bool trade = category == GachaTradeShopTabCategory::TradeShop;
  if (SelectableTab* tab = ChangeCategoryTradeTab.Get()) tab->SetFocus(trade);
  if (SelectableTab* tab = ChangeCategoryNoticeTab.Get()) tab->SetFocus(!trade);
  WidgetParts::SetShown(_tradeRoot, trade);
  WidgetParts::SetShown(_noticeRoot, !trade);
  engine::services::WebViewObject* webView = _webView.Get();
  if (!webView) return;
  // Opening the notice only starts the load; the web view turns visible in the callback from Init.
  // Going back hides it at once, and a later visit loads the page anew.
  if (trade) webView->SetVisibility(false);
  else webView->LoadURL(UrlManager::LocalizedGachaTradeShopNotice(UserData::CurrentLanguageSuffix()));
}

void GachaTradeShopView::OnFinishTrade(int32_t remainGachaPoint) {
  if (engine::RecyclingScroller* scroller = _scroller.Get()) {
    // Read before the reload so it can be restored. A trade adds or removes no rows, so the same
    // normalized position keeps the player at the same place in the list.
    const float position = scroller->NormalizedScrollPosition();
    scroller->ReloadData(position);
  }
  SetRemainPoint(remainGachaPoint);
}

int GachaTradeShopView::GetNumberOfCells(engine::RecyclingScroller&) {
  // Without a getter the list counts as empty.
  return GetTradeItemList ? static_cast<int>(GetTradeItemList().size()) : 0;
}

float GachaTradeShopView::GetCellViewSize(engine::RecyclingScroller&, int) {
  // Measured on the template, so a new cell height in the scene needs no change here.
  return _cellTemplate->transform().rect().height;
}

engine::ScrollerCellView& GachaTradeShopView::GetCellView(engine::RecyclingScroller& scroller, int dataIndex, int) {
  GachaTradeShopCell& cell = scroller.GetCellView(*_cellTemplate);
  // Init hides the template, so a cell copied from it has to be switched on.
  cell.gameObject().SetActive(true);
  cell.dataIndex = dataIndex;
  cell.Init(GetTradeItemList().at(static_cast<std::size_t>(dataIndex)), OnClickTradeButton, ShowCardDetail);
  return cell;
}

void GachaTradeShopPresenter::SubscribeModel() {
  GachaTradeShopModel& model = *GetModel();
  engine::Ref<GachaTradeShopView> view(GetView());
  // The handlers hold Refs and test them when called, as a server answer can arrive after the
  // scene is gone.
  engine::Ref<GachaTradeShopModel> ref(&model);
  model.OnReloadList = [view] {
    if (view) view->OnReloadList();
  };
  model.OnChangeCategory = [view](GachaTradeShopTabCategory category) {
    if (view) view->OnChangeCategory(category);
  };
  // The model stores the new points before it calls this, so they can be read from it here.
  model.OnFinishTrade = [view, ref] {
    if (view && ref) view->OnFinishTrade(ref->RemainGachaPoint);
  };
}

void GachaTradeShopPresenter::SubscribeView() {
  GachaTradeShopView& view = *GetView();
  engine::Ref<GachaTradeShopModel> model(GetModel());
  view.ShowCardDetail = [model](int32_t cardId) {
    if (model) model->ShowCardDetailWithInitialParameter(cardId);
  };
  view.OnClickTradeButton = [model](int index) {
    if (model) model->ShowTradeConfirmPopup(index);
  };
  view.GetTradeItemList = [model]() -> const std::vector<GachaTradeShopCellData>& { return model->TradeItemList; };
  view.OnClose = [model] {
    if (model) model->UnloadScene();
  };
  // A tab tap does not change the view directly: it goes to the model, whose OnChangeCategory then
  // moves the focus and switches the roots.
  if (SelectableTab* tab = view.ChangeCategoryTradeTab.Get())
    OnClick(tab->Button, [model] {
      if (model) model->ChangeCategory(GachaTradeShopTabCategory::TradeShop);
    });
  if (SelectableTab* tab = view.ChangeCategoryNoticeTab.Get())
    OnClick(tab->Button, [model] {
      if (model) model->ChangeCategory(GachaTradeShopTabCategory::Notice);
    });
}

void GachaTradeShopPresenter::Init() {
  GachaTradeShopModel& model = *GetModel();
  // The model's InitInfo must have run by now; without it the gacha id and the points are still 0
  // and the list is empty.
  GetView()->InitPeriod(model.GachaId);
  GetView()->SetRemainPoint(model.RemainGachaPoint);
  GetView()->OnReloadList();
}

}  // namespace Vantor
