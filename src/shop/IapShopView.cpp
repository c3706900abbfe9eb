/*
 * Shows the gem shop and connects it to its model. The presenter gives the view a way to read the
 * model's displayed rows and passes taps back as indexes into them, while the model's callbacks
 * refresh tabs and grid. The grid asks the view, as its delegate, how many cells there are and has
 * UpdateSubCell fill them one by one. Handlers hold references that they test before use, because
 * view and model can go away separately when the scene closes.
 */
#include "shop/IapShopView.h"

#include <cstdio>
#include <string>
#include <utility>

#include "assets/AssetBundleSpriteLoader.h"
#include "data/ItemSettingData.h"
#include "data/LocalizeUtil.h"
#include "data/MasterData.h"
#include "data/RequireRecord.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "framework/AnimationUtil.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/GlobalCanvas.h"
#include "framework/SelectableTab.h"
#include "framework/WidgetParts.h"
#include "items/RewardPopup.h"
#include "player/UserData.h"
#include "records/ItemIconUiData.h"
#include "text/DateUtil.h"
#include "text/LocalizedString.h"
#include "util/Constant.h"

namespace Vantor {
namespace {

// The action is moved into the button's callback, which then owns it. An unset button is passed
// over, and a tap with an empty action does nothing.
void OnClick(const engine::Ref<BlockMultiTouchButton>& button, std::function<void()> action) {
  if (BlockMultiTouchButton* b = button.Get())
    b->SetOnPointerClickCallback([action = std::move(action)](engine::PointerEventData&) {
      if (action) action();
    });
}

std::string LocalDateText(int64_t unixTime) {
  const DateTime local = DateUtil::DateFromUnixTimeWithLocalTime(unixTime);
  char text[40];
  // The fields are padded with zeros, so month 7, day 4, 9 hours and 5 minutes end in 07/04 09:05.
  // With a four-digit year that makes 16 characters, well inside the buffer, and snprintf cuts off
  // anything longer.
  std::snprintf(text, sizeof text, "%04d/%02d/%02d %02d:%02d", local.year, local.month, local.day, local.hour,
                local.minute);
  return text;
}

ItemIconUiData Icon(ItemType type, int32_t id, int32_t count) {
  return ItemIconUiData(type, id, count, RewardOriginType::NONE, false, false, std::nullopt);
}

}  // namespace

// Writes every text and both limit roots whether or not the product has a value for them, so that
// filling the same cell again leaves nothing of the product shown before.
void IapShopItemCell::Init(int index, const IapShopItemCellData& cellData, std::function<void(int)> onClickPurchaseButton,
                           std::function<void(const PurchaseSettingData&)> onClickInfoButton) {
  if (engine::Image* banner = _bannerImage.Get())
    banner->sprite = AssetBundleSpriteLoader::LoadShopItemBannerSprite(cellData.SettingData.banner_name);
  WidgetParts::SetText(_nameText, LocalizeUtil::GetIapShopItemName(cellData.SettingData));
  const auto& products = IapManager::Instance().AvailableProducts();
  auto product = products.find(cellData.ProductId);
  // The price is the store's own localized text, not master data; a product missing from the
  // store's map gets an empty price.
  WidgetParts::SetText(_priceText, product == products.end() ? std::string() : product->second.localizedPriceString);
  WidgetParts::SetShown(_remainCountRoot, cellData.RemainCount.has_value());
  WidgetParts::SetText(_remainCountText, cellData.RemainCount ? LocalizedString::ReplaceWithKey(
                                                                    "sh_remain_count", "count", *cellData.RemainCount)
                                                              : std::string());
  WidgetParts::SetShown(_remainTimeRoot, cellData.RemainSec.has_value());
  WidgetParts::SetText(_remainTimeText,
                       cellData.RemainSec
                           ? LocalizedString::ReplaceWithKey(
                                 "sh_remain_time", "time",
                                 DateUtil::RemainingTimeToString(*cellData.RemainSec, DateUtil::TimePrecision::Minutes))
                           : std::string());
  // Remembers the row's position at the time of filling. The list may have been rebuilt by the
  // time of the tap, so the model checks the index again against its current rows.
  OnClick(_purchaseButton, [onClickPurchaseButton, index] {
    if (onClickPurchaseButton) onClickPurchaseButton(index);
  });
  // Holds a copy of the settings, because cellData refers to a row of the model's list, which a
  // reload replaces.
  OnClick(_infoButton, [onClickInfoButton, setting = cellData.SettingData] {
    if (onClickInfoButton) onClickInfoButton(setting);
  });
}

void IapShopView::Init() {
  if (MultiCellScrollList* grid = _gridList.Get()) grid->MultiCellDelegate = *this;
  UpdatePossessedGemText();
  if (engine::CanvasGroup* root = _popupRoot.Get()) AnimationUtil::PlayPopupShowAnimation(*root);
  engine::Ref<IapShopView> self(this);
  OnClick(_closeButton, [self] {
    if (self) self->PlayCloseAnimation();
  });
}

void IapShopView::PlayCloseAnimation() {
  // Further taps during the hide animation are ignored, so the animation and OnClose, which
  // unloads the scene, are started only once.
  if (_closing) return;
  _closing = true;
  engine::Ref<IapShopView> self(this);
  auto close = [self] {
    if (self && self->OnClose) self->OnClose();
  };
  if (engine::CanvasGroup* root = _popupRoot.Get()) AnimationUtil::PlayPopupHideAnimation(*root, close);
  else close();
}

// Both tabs are set on each call, so the one left behind loses its focus without the view having
// to remember it.
void IapShopView::UpdateFocusedTab(IapShopItemType category) {
  if (SelectableTab* tab = PackageTab.Get()) tab->SetFocus(category == IapShopItemType::Package);
  if (SelectableTab* tab = GemTab.Get()) tab->SetFocus(category == IapShopItemType::Gem);
}

void IapShopView::ReloadDisplayedShopItemList() {
  if (MultiCellScrollList* grid = _gridList.Get()) grid->ReloadData(false);
}

void IapShopView::UpdatePossessedGemText() {
  // Read afresh from the user data on each call. After a purchase the manager updates that balance
  // before it tells the model, so a refresh from then on shows the new total.
  WidgetParts::SetText(_possessedGemText, std::to_string(UserData::Instance().ResourceData.TotalGem()));
}

// Lists what a product contains: paid gems, then free gems, then the items of its package. A gem
// amount of zero gets no icon.
void IapShopView::OnClickItemInfoButton(const PurchaseSettingData& settingData) {
  std::vector<ItemIconUiData> icons;
  if (settingData.paid_gem > 0) icons.push_back(Icon(ItemType::Gem, Constant::ItemId::PaidGem, settingData.paid_gem));
  if (settingData.free_gem > 0) icons.push_back(Icon(ItemType::Gem, Constant::ItemId::FreeGem, settingData.free_gem));
  if (auto packages = MasterData::Instance().PurchasePackage())
    for (const PurchasePackageSettingData& row : packages->Array()) {
      if (row.purchase_id != settingData.id) continue;
      const ItemSettingData* item = FindRecord<ItemSettingData>(row.item_id);
      // A package row whose item is missing from the master data is left out, and the rest is
      // still shown.
      if (!item) continue;
      icons.push_back(Icon(static_cast<ItemType>(item->type), row.item_id, row.item_count));
    }
  std::string body;
  // Only a sale with an end shows its period; otherwise the body stays empty. The second
  // replacement works on the result of the first, so both dates end up in one text.
  if (settingData.finished_at != 0) {
    body = LocalizedString::Replace(LocalizedString::Get("sh_package_item_detail_body"), "started_at",
                                    LocalDateText(settingData.started_at));
    body = LocalizedString::Replace(body, "finished_at", LocalDateText(settingData.finished_at));
  }
  const std::string title = LocalizedString::ReplaceWithKey("sh_package_item_detail_title", "name",
                                                            LocalizeUtil::GetIapShopItemName(settingData));
  if (!_contentsPopupTemplate) return;
  GlobalCanvas::AddPopupToForefrontInScene<RewardPopup>(_contentsPopupTemplate).Init(title, body, std::move(icons), {});
}

int IapShopView::NumberOfTotalSubCells() {
  // Before the presenter has set the source, the grid counts as empty.
  return GetShopItemDataList ? static_cast<int>(GetShopItemDataList().size()) : 0;
}

void IapShopView::UpdateSubCell(MultiCellScrollListSubCell& subCell) {
  auto* cell = dynamic_cast<IapShopItemCell*>(&subCell);
  if (!cell || !GetShopItemDataList) return;
  const std::vector<IapShopItemCellData>& list = GetShopItemDataList();
  // The index comes from the grid while the rows come from the model, so a cell that points past a
  // list that has since become shorter is left unfilled.
  if (subCell.SubCellIndex < 0 || static_cast<std::size_t>(subCell.SubCellIndex) >= list.size()) return;
  engine::Ref<IapShopView> self(this);
  // The cell receives a copy of OnClickItemPurchaseButton, so the handler must be set before cells
  // are filled; one set later would not reach them.
  cell->Init(subCell.SubCellIndex, list[static_cast<std::size_t>(subCell.SubCellIndex)], OnClickItemPurchaseButton,
             [self](const PurchaseSettingData& setting) {
               if (self) self->OnClickItemInfoButton(setting);
             });
}

void IapShopView::SetSubCellVisibility(MultiCellScrollListSubCell& subCell, bool isVisible) {
  subCell.gameObject().SetActive(isVisible);
}

// The model calls these from its own changes and from a purchase verified later, by which time the
// view may be gone; hence the test in each.
void IapShopPresenter::SubscribeModel() {
  IapShopModel& model = *GetModel();
  engine::Ref<IapShopView> view(GetView());
  model.OnChangeCategory = [view](IapShopItemType category) {
    if (view) view->UpdateFocusedTab(category);
  };
  model.OnReloadShopItem = [view] {
    if (view) view->ReloadDisplayedShopItemList();
  };
  model.OnFinishPurchase = [view] {
    if (view) view->OnFinishPurchase();
  };
}

void IapShopPresenter::SubscribeView() {
  IapShopView& view = *GetView();
  engine::Ref<IapShopModel> model(GetModel());
  view.OnClose = [model] {
    if (model) model->UnloadScene();
  };
  // Returns by reference, so the grid reads the rows without copying the list. The static empty
  // list gives that reference something lasting to point at once the model is gone.
  view.GetShopItemDataList = [model]() -> const std::vector<IapShopItemCellData>& {
    static const std::vector<IapShopItemCellData> none;
    return model ? model->DisplayedShopItemList : none;
  };
  view.OnClickItemPurchaseButton = [model](int index) {
    if (model) model->Purchase(index);
  };
  // A tap on the tab already open is dropped by ChangeCategory, so it causes no reload.
  if (SelectableTab* tab = view.PackageTab.Get())
    OnClick(tab->Button, [model] {
      if (model) model->ChangeCategory(IapShopItemType::Package);
    });
  if (SelectableTab* tab = view.GemTab.Get())
    OnClick(tab->Button, [model] {
      if (model) model->ChangeCategory(IapShopItemType::Gem);
    });
  OnClick(view.SikinkessaihouButton, [model] {
    if (model) model->OpenSikinkessaihouWebView();
  });
  OnClick(view.TokuteisyoutorihikiButton, [model] {
    if (model) model->OpenTokuteisyoutorihikiWebView();
  });
}

void IapShopPresenter::Init() {
  // Set by hand, because ChangeCategory reports only a change and the tab shown at the start was
  // never changed to.
  GetView()->UpdateFocusedTab(GetModel()->CurrentTabCategory);
  // Comes after the callbacks are wired: if the manager is already set up, this reloads at once,
  // and the model skips an OnReloadShopItem that is still empty, leaving the grid unrefreshed.
  GetModel()->InitShopItemList();
}

}  // namespace Vantor
