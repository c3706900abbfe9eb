/*
 * Fills the battle event list on demand. OnInitEventList registers the view as the scroller's
 * delegate and reloads; the scroller then asks for the row count, the row height and each cell.
 * GetCellView takes a cell from the scroller and Init overwrites its contents for the given row.
 */
#include "stages/BattleEventTopView.h"

#include "assets/AssetBundleSpriteLoader.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/WidgetParts.h"
#include "stages/BattleEventTopModel.h"
#include "text/LocalizedString.h"

namespace Vantor {

// A cell may be reused for another row, so banner, visibility, period and callback are all set
// again on each call.
void BattleEventTopListCell::Init(const BattleEventData& cellData, int index, std::function<void(int)> onClickSelectButton) {
  if (engine::Image* banner = _bannerImage.Get()) {
    banner->sprite =
        cellData.SettingData ? AssetBundleSpriteLoader::LoadInfoBannerSprite(cellData.SettingData->banner_name) : nullptr;
    // Without a master row or a loaded sprite the banner object is hidden; a later row with a
    // sprite turns it back on.
    banner->gameObject().SetActive(banner->sprite != nullptr);
  }
  // The text is filled in two passes: the first puts the start into the localized text, the second
  // puts the end into that result.
  std::string period = LocalizedString::ReplaceWithKey("gt_period", "started_at", LocalDateTimeText(cellData.StartedAt));
  WidgetParts::SetText(_periodText, LocalizedString::Replace(period, "finished_at", LocalDateTimeText(cellData.FinishedAt)));
  if (BlockMultiTouchButton* select = _selectButton.Get())
    select->SetOnPointerClickCallback([index, onClickSelectButton](engine::PointerEventData&) {
      if (onClickSelectButton) onClickSelectButton(index);
    });
}

// The flag only decides the empty text; the rows come from GetEventDataList. The delegate is set
// before the reload, which needs it to count the rows.
void BattleEventTopView::OnInitEventList(bool existsEvent) {
  WidgetParts::SetShown(_emptyListText, !existsEvent);
  if (engine::RecyclingScroller* scroller = _scroller.Get()) {
    scroller->SetDelegate(*this);
    scroller->ReloadData();
  }
}

int BattleEventTopView::GetNumberOfCells(engine::RecyclingScroller&) {
  return GetEventDataList ? static_cast<int>(GetEventDataList().size()) : 0;
}

float BattleEventTopView::GetCellViewSize(engine::RecyclingScroller&, int) {
  return _cellTemplate ? _cellTemplate->transform().sizeDelta.y : 0;
}

// Counts on _cellTemplate and GetEventDataList being set. An unset GetEventDataList gives a count
// of zero, so no row should be asked for, and at() throws on an index past the end.
engine::ScrollerCellView& BattleEventTopView::GetCellView(engine::RecyclingScroller& scroller, int dataIndex, int) {
  BattleEventTopListCell& cell = scroller.GetCellView(*_cellTemplate);
  cell.gameObject().SetActive(true);
  cell.Init(GetEventDataList().at(static_cast<std::size_t>(dataIndex)), dataIndex, OnSelectEventIndex);
  return cell;
}

}  // namespace Vantor
