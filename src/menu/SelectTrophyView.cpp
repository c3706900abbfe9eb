/*
 * Shows the player's trophies as a filtered grid in a popup and reports taps by index. A reload in
 * the model reaches the view through a callback; the view refreshes the filter name, the notice
 * and the grid, and the grid then pulls its cells through the delegate methods, which read the
 * model's own list. Taps travel back from sub-cell to view to model. The presenter has to wire
 * both directions before its Init runs, because Init asks the model for a reload and the grid
 * learns of it through those callbacks.
 */
#include "menu/SelectTrophyView.h"

#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/MenuParts.h"
#include "framework/WidgetParts.h"
#include "missions/TrophyUi.h"
#include "text/LocalizedString.h"
#include "util/Format.h"

namespace Vantor {
namespace {

std::string FilterTextKey(SelectTrophyFilterType filterType) {
  switch (filterType) {
    case SelectTrophyFilterType::All: return "eft_fil_1";
    case SelectTrophyFilterType::Obtained: return "eft_fil_2";
    case SelectTrophyFilterType::Unobtained: return "eft_fil_3";
  }
  // The switch has no default, so an enum value outside the three cases, possible through a cast,
  // ends here instead of giving a wrong key.
  throw std::out_of_range("Specified argument was out of the range of valid values. (Parameter 'filterType')");
}

}  // namespace

void SelectTrophySubCell::Init(const SelectTrophyCellData& data, std::function<void(int)> onSelect,
                               std::function<void(int)> onLongPress) {
  // The second argument greys the badge. A trophy already in use is greyed although it is
  // obtained: IsSelecting true gives true whatever IsObtained says.
  if (TrophyUi* trophy = _trophyUi.Get()) trophy->Init(data.TrophyId, data.IsSelecting || !data.IsObtained);
  WidgetParts::SetShown(_inUseMark, data.IsSelecting);
  BlockMultiTouchButton* button = SelectButton.Get();
  if (!button) return;
  engine::Ref<SelectTrophySubCell> self(this);
  button->SetOnPointerClickCallback([self, onSelect = std::move(onSelect)](engine::PointerEventData&) {
    // The index is read at the tap, not when the handler is set, so a sub-cell that has moved to
    // another row reports the row it holds now.
    if (self && onSelect) onSelect(self->SubCellIndex);
  });
  button->OnLongPressCallback = [self, onLongPress = std::move(onLongPress)] {
    if (self && onLongPress) onLongPress(self->SubCellIndex);
  };
}

void SelectTrophyView::Init() {
  engine::Ref<SelectTrophyView> self(this);
  MenuParts::BindPopupClose(_popupRoot.Get(), _closeButton.Get(), [self] {
    if (self && self->OnClose) self->OnClose();
  });
  if (BlockMultiTouchButton* filter = SwitchFilterButton.Get())
    filter->SetOnPointerClickCallback([self](engine::PointerEventData&) {
      if (self && self->OnSwitchFilter) self->OnSwitchFilter();
    });
  if (MultiCellScrollList* list = ScrollList.Get()) list->MultiCellDelegate = *this;
}

void SelectTrophyView::SetCount(int obtainedCount, int totalCount) {
  WidgetParts::SetText(_countText, Format::Composite("{0}/{1}", obtainedCount, totalCount));
}

void SelectTrophyView::OnReloadDisplayedList(SelectTrophyFilterType filterType) {
  WidgetParts::SetText(_filterText, LocalizedString::Get(FilterTextKey(filterType)));
  WidgetParts::SetShown(_emptyNotice, filterType == SelectTrophyFilterType::Unobtained && NumberOfTotalSubCells() == 0);
  if (MultiCellScrollList* list = ScrollList.Get()) list->ReloadData(false);
}

int SelectTrophyView::NumberOfTotalSubCells() {
  // Calling an empty std::function throws, so until the presenter has set the getter the grid
  // counts zero cells.
  return GetDisplayedCellList ? static_cast<int>(GetDisplayedCellList().size()) : 0;
}

void SelectTrophyView::UpdateSubCell(MultiCellScrollListSubCell& subCell) {
  auto& cell = dynamic_cast<SelectTrophySubCell&>(subCell);
  // The row is a reference into the model's list and is used during this call only; the handlers
  // below capture the view, not the row. An index past the end throws from at().
  const SelectTrophyCellData& row = GetDisplayedCellList().at(static_cast<std::size_t>(cell.SubCellIndex));
  engine::Ref<SelectTrophyView> self(this);
  cell.Init(
      row,
      [self](int index) {
        if (self && self->OnSelectCell) self->OnSelectCell(index);
      },
      [self](int index) {
        if (self && self->OnLongPressCell) self->OnLongPressCell(index);
      });
}

void SelectTrophyView::SetSubCellVisibility(MultiCellScrollListSubCell& subCell, bool isVisible) {
  subCell.gameObject().SetActive(isVisible);
}

void SelectTrophyPresenter::Init() {
  SelectTrophyModel& model = *GetModel();
  GetView()->SetCount(model.ObtainedCount(), model.TotalCount());
  model.ReloadDisplayedList();
}

void SelectTrophyPresenter::SubscribeModel() {
  engine::Ref<SelectTrophyView> view = View_;
  GetModel()->OnReloadDisplayedList = [view](SelectTrophyFilterType filterType) {
    if (view) view->OnReloadDisplayedList(filterType);
  };
}

void SelectTrophyPresenter::SubscribeView() {
  engine::Ref<SelectTrophyModel> model = Model_;
  SelectTrophyView& view = *GetView();
  view.GetDisplayedCellList = [model]() -> const std::vector<SelectTrophyCellData>& {
    // The getter returns a reference, so the fallback must outlive the call; being static, it
    // does. A model that is gone then reads as an empty list.
    static const std::vector<SelectTrophyCellData> none;
    return model ? model->DisplayedCellDataList() : none;
  };
  view.OnClose = [model] {
    if (model) model->Close();
  };
  view.OnSwitchFilter = [model] {
    if (model) model->SwitchFilter();
  };
  view.OnSelectCell = [model](int index) {
    if (model) model->SelectTrophy(index);
  };
  view.OnLongPressCell = [model](int index) {
    if (model) model->ShowDetail(index);
  };
}

}  // namespace Vantor
