/*
 * Shows the open exchange events in a recycling list and passes the tapped index on to the model.
 * The scroller asks the view for count, height and cells, and the view gets the data through
 * GetEventDataList, which the presenter binds to the model's AvailableList. Cells are reused for
 * other events, so the cell's Init sets its texts, picture and click handler anew.
 */
#include "shop/ExchangeShopTopView.h"

#include <string>
#include <utility>

#include "assets/AssetBundleSpriteLoader.h"
#include "data/LocalizeUtil.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "exchange/ExchangeShopModel.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/WidgetParts.h"
#include "text/LocalizedString.h"

namespace Vantor {

void ExchangeShopTopListCell::Init(const ExchangeShopTopListCellData& cellData, int index,
                                   std::function<void(int)> onClickSelectButton) {
  const ExchangeShopEventSettingData& setting = cellData.SettingData;
  engine::SpritePtr banner = AssetBundleSpriteLoader::LoadInfoBannerSprite(setting.info_banner_name);
  // The banner is tested here and for the colour below before it is moved into the image; after
  // the move it would read as null.
  WidgetParts::SetShown(_nameText, banner == nullptr);
  WidgetParts::SetText(_nameText, LocalizeUtil::GetExchangeEventName(setting.id));
  if (engine::Image* image = _bannerImage.Get()) {
    // White leaves the picture's own colours as they are; without a picture the image is a plain
    // gold area behind the name.
    image->color = banner ? engine::Color::White() : engine::Color(0.93f, 0.80f, 0.45f, 1);
    image->sprite = std::move(banner);
  }
  SetPeriodText(setting);
  if (BlockMultiTouchButton* button = SelectButton.Get())
    button->SetOnPointerClickCallback([onClickSelectButton = std::move(onClickSelectButton), index](engine::PointerEventData&) {
      if (onClickSelectButton) onClickSelectButton(index);
    });
}

void ExchangeShopTopListCell::SetPeriodText(const ExchangeShopEventSettingData& setting) {
  if (setting.finished_at == 0) {
    // The text is emptied, not left alone, as a reused cell may still hold the period of another
    // event.
    WidgetParts::SetText(_periodText, "");
    return;
  }
  // The text is filled in two steps: the first looks up the key and puts in the start, the second
  // puts the end into that result.
  std::string period = LocalizedString::ReplaceWithKey("ect_period", "started_at", ExchangeDateText(setting.started_at));
  WidgetParts::SetText(_periodText, LocalizedString::Replace(period, "finished_at", ExchangeDateText(setting.finished_at)));
}

void ExchangeShopTopView::Init() {
  // The template serves as a model for copies and is hidden itself, which is why GetCellView has
  // to activate the cell it gets.
  WidgetParts::SetShown(_cellTemplate, false);
  if (engine::RecyclingScroller* scroller = _scroller.Get()) scroller->SetDelegate(*this);
}

void ExchangeShopTopView::OnInitEventList(bool existsEvent) {
  WidgetParts::SetShown(_emptyText, !existsEvent);
  if (engine::RecyclingScroller* scroller = _scroller.Get()) scroller->ReloadData();
}

int ExchangeShopTopView::GetNumberOfCells(engine::RecyclingScroller&) {
  // Without a bound getter the list counts as empty, so GetCellView, which calls the getter
  // untested, has no index to be asked for.
  return GetEventDataList ? static_cast<int>(GetEventDataList().size()) : 0;
}

float ExchangeShopTopView::GetCellViewSize(engine::RecyclingScroller&, int) {
  // The cells all have the template's height, so the template must be set before the list is
  // loaded.
  return _cellTemplate->transform().rect().height;
}

engine::ScrollerCellView& ExchangeShopTopView::GetCellView(engine::RecyclingScroller& scroller, int dataIndex, int) {
  ExchangeShopTopListCell& cell = scroller.GetCellView(*_cellTemplate);
  cell.gameObject().SetActive(true);
  cell.dataIndex = dataIndex;
  cell.Init(GetEventDataList().at(static_cast<std::size_t>(dataIndex)), dataIndex, OnSelectEventIndex);
  return cell;
}

void ExchangeShopTopPresenter::SubscribeView() {
  ExchangeShopTopView& view = *GetView();
  engine::Ref<ExchangeShopTopModel> model(GetModel());
  view.GetEventDataList = [model]() -> const std::vector<ExchangeShopTopListCellData>& {
    // The getter returns a reference, so the empty list used when the model is gone has to be
    // static to outlive the call.
    static const std::vector<ExchangeShopTopListCellData> none;
    return model ? model->AvailableList : none;
  };
  view.OnSelectEventIndex = [model](int index) {
    if (model) model->OnSelectExchangeShop(index);
  };
}

// Needs the model's list filled and the getter bound by then, because it decides on the empty text
// and reloads the scroller.
void ExchangeShopTopPresenter::Init() { GetView()->OnInitEventList(!GetModel()->AvailableList.empty()); }

}  // namespace Vantor
