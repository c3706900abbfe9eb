/*
 * Supplies stage rows to a recycling scroller and builds the widgets that the event lists share.
 * BuildStageListParts creates the objects and stores them in the view, and Init then registers the
 * view as the scroller's delegate; run earlier, Init finds no scroller and does nothing. After
 * ReloadList the scroller asks back for the row count, the height and the cells. Row data and
 * handlers come from the view's function members, so GetRow has to be set before any row is
 * reported.
 */
#include "stages/StageListView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Template.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/WidgetParts.h"
#include "stages/BattleEventTopModel.h"
#include "stages/StageWidgets.h"

namespace Vantor {

std::string ShortPeriodText(int64_t startedAt, int64_t finishedAt) {
  return LocalShortDateTimeText(startedAt) + " \xE3\x80\x9C " + LocalShortDateTimeText(finishedAt);
}

void StageListView::Init() {
  if (engine::RecyclingScroller* scroller = _stageScroller.Get()) scroller->SetDelegate(*this);
}

// An unset GetRowCount counts as an empty list, the same answer GetNumberOfCells gives, so text
// and rows agree.
void StageListView::ReloadList() {
  WidgetParts::SetShown(_noStageText, !GetRowCount || GetRowCount() == 0);
  if (engine::RecyclingScroller* scroller = _stageScroller.Get()) scroller->ReloadData();
}

// A null sprite hides the image object. The test reads banner->sprite because the parameter has
// been moved from by then.
void StageListView::SetBanner(engine::SpritePtr sprite) {
  if (engine::Image* banner = _bannerImage.Get()) {
    banner->sprite = std::move(sprite);
    banner->gameObject().SetActive(banner->sprite != nullptr);
  }
}

int StageListView::GetNumberOfCells(engine::RecyclingScroller&) { return GetRowCount ? GetRowCount() : 0; }

// Every row has the template's height, whatever its index.
float StageListView::GetCellViewSize(engine::RecyclingScroller&, int) {
  return _cellTemplate ? _cellTemplate->transform().sizeDelta.y : 0;
}

// Fills the cell anew on each request, since a recycled one still carries the texts, icons and
// callbacks of its former row.
engine::ScrollerCellView& StageListView::GetCellView(engine::RecyclingScroller& scroller, int dataIndex, int) {
  StageSelectListCellBase& cell = scroller.GetCellView(*_cellTemplate);
  cell.gameObject().SetActive(true);
  cell.UpdateCell(GetRow(dataIndex), OnSelectStage, OnLongPressRewardItemIcon, ShowItemDetail);
  return cell;
}

StageListParts BuildStageListParts(engine::GameObject& canvas, StageListView& view, const engine::Prefab& cellTemplate,
                                   float headerHeight) {
  using namespace StageWidgets;
  Background(canvas);
  constexpr float kBannerHeight = 300;
  engine::GameObject& top = TopBand("EventHeader", canvas, HeaderHeight + 10, kBannerHeight + 70 + headerHeight);
  engine::Image& bannerBase = Panel("BannerBase", top, {1000, kBannerHeight}, {0, -kBannerHeight / 2}, SubPanelColor);
  bannerBase.transform().anchorMin = bannerBase.transform().anchorMax = {0.5f, 1};
  engine::Image& banner = WidgetParts::ChildImage("BannerImage", bannerBase.gameObject(), {1000, kBannerHeight});
  banner.raycastTarget = false;
  view._bannerImage = banner;
  engine::Image& period = Panel("PeriodBase", top, {1000, 60}, {0, -kBannerHeight - 35}, PanelColor);
  period.transform().anchorMin = period.transform().anchorMax = {0.5f, 1};
  view._periodText = Text("PeriodText", period.gameObject(), {980, 56}, {}, 30);
  engine::GameObject& header = WidgetParts::Child("ExtraHeader", top, {1000, headerHeight}, {0, -kBannerHeight - 70 - headerHeight / 2});
  header.transform().anchorMin = header.transform().anchorMax = {0.5f, 1};

  // The band's offset and height plus a gap of 10: with a headerHeight of 100 the band is 470 high
  // and listTop is HeaderHeight + 490.
  const float listTop = HeaderHeight + 10 + kBannerHeight + 80 + headerHeight;
  engine::RecyclingScroller& list = VerticalList("StageList", canvas, StageCellWidth, listTop, NavigationHeight + 150);
  view._stageScroller = list;
  // The prefab needs a component derived from StageSelectListCellBase, as GetCellView copies its
  // cells from this one.
  view._cellTemplate = engine::MakeTemplate(cellTemplate, list.gameObject()).GetComponent<StageSelectListCellBase>();
  engine::Label& none = Text("NoStageText", canvas, {900, 80}, {0, -200}, 34);
  none.color = engine::Color::White();
  none.SetText("No stage can be played now.");
  view._noStageText = none.gameObject();

  engine::GameObject& buttons = WidgetParts::Child("BottomBar", canvas, {1000, 110});
  buttons.transform().anchorMin = buttons.transform().anchorMax = {0.5f, 0};
  buttons.transform().anchoredPosition = {0, NavigationHeight + 70};
  BlockMultiTouchButton& back = Button("BackButton", buttons, {240, 110}, {-380, 0});
  ButtonText(back).SetText("Back");
  back._seType = ButtonSeType::Cancel;
  view.BackButton = back;
  AddBars(canvas, view);
  return {canvas, header, buttons};
}

}  // namespace Vantor
