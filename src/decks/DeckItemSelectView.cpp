/*
 * Shows the battle item picker and connects it to its model. The scroll list asks the view for the
 * cell count and has it fill each cell; a tap goes from the cell's button through the cell and the
 * view to the function set by the presenter, which calls the model. A changed sort or order comes
 * back the other way and makes the list reload. The callbacks hold engine references and test
 * them, so a call that comes after its target is gone does nothing.
 */
#include "decks/DeckItemSelectView.h"

#include "data/LocalizeUtil.h"
#include "decks/DeckPickerWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/GlobalCanvas.h"
#include "items/ItemIconUi.h"
#include "items/SelectItemSortTypePopup.h"
#include "player/UserData.h"

namespace Vantor {

BlockMultiTouchButton* DeckItemSelectCell::SelectButton() const {
  ItemIconUi* icon = _iconUi.Get();
  return icon ? icon->Button.Get() : nullptr;
}

void DeckItemSelectCell::Start() {
  BlockMultiTouchButton* button = SelectButton();
  if (!button) return;
  engine::Ref<DeckItemSelectCell> self(this);
  button->SetOnPointerClickCallback([self](engine::PointerEventData&) {
    // SubCellIndex is read at the moment of the click, not when the handler is set, so a cell that
    // was given another row reports the row it shows now. The long press below works the same way.
    if (self && self->OnClick) self->OnClick(self->SubCellIndex);
  });
  button->OnLongPressCallback = [self] {
    if (self && self->OnLongPress) self->OnLongPress(self->SubCellIndex);
  };
}

void DeckItemSelectCell::UpdateView(const DeckItemListingData& row) {
  if (ItemIconUi* icon = _iconUi.Get()) icon->Init(row.ItemId, row.Count, false, false, RewardOriginType::NONE);
  // The status goes over as a plain number, so ShowMarks depends on the enum's numeric values.
  DeckPickerWidgets::ShowMarks(_removeButtonDummyImage, _existsRoot, static_cast<int32_t>(row.Status));
}

void DeckItemSelectView::Init() {
  engine::Ref<DeckItemSelectView> self(this);
  DeckPickerWidgets::OpenPopup(
      _popupRoot, _closeButton,
      [self] {
        if (self && self->OnFinishShowPopup) self->OnFinishShowPopup();
      },
      [self] {
        if (self && self->OnClose) self->OnClose();
      });
  // The view registers itself as the delegate here; without this the list could not reach the
  // count and cell functions below.
  if (MultiCellScrollList* list = ItemScrollList.Get()) list->MultiCellDelegate = *this;
  if (BlockMultiTouchButton* sort = SelectSortTypeButton.Get()) {
    sort->SetOnPointerClickCallback([self](engine::PointerEventData&) {
      if (!self || !self->_selectItemSortTypePopup) return;
      auto& popup = GlobalCanvas::AddPopupToForefrontInScene<SelectItemSortTypePopup>(self->_selectItemSortTypePopup);
      // The popup starts from the sort type last reported by OnChangeListingCondition. The choice
      // only goes out through OnDecideSortType, and _sortType follows once the model reports the
      // new condition.
      popup.Init(self->_sortType, [self](ItemSortType chosen) {
        if (self && self->OnDecideSortType) self->OnDecideSortType(chosen);
      });
    });
  }
  if (BlockMultiTouchButton* order = SwitchOrderButton.Get()) {
    order->SetOnPointerClickCallback([self](engine::PointerEventData&) {
      if (self && self->OnSwitchOrder) self->OnSwitchOrder();
    });
  }
}

void DeckItemSelectView::OnChangeListingCondition(const ItemListingConditionData& condition) {
  _sortType = condition.SortType;
  DeckPickerWidgets::ShowListingTexts(_sortTypeText, _orderTypeText, LocalizeUtil::GetItemSortTypeText(condition.SortType),
                                      condition.IsAscending);
  if (MultiCellScrollList* list = ItemScrollList.Get()) list->ReloadData(false);
}

void DeckItemSelectView::BindItemButtonInTutorial(const TutorialRoadRow& row) {
  DeckItemSelectCell* cell = ShownCell(0);
  // When the first cell is not on show or has no button, nothing is bound.
  if (BlockMultiTouchButton* button = cell ? cell->SelectButton() : nullptr) TutorialStep::Bind(*button, row);
}

int DeckItemSelectView::NumberOfTotalSubCells() {
  // The list may ask before the presenter has set the getter; it then gets zero cells, which also
  // keeps UpdateSubCell from calling an empty function.
  return GetDisplayedItemList ? static_cast<int>(GetDisplayedItemList().size()) : 0;
}

void DeckItemSelectView::UpdateSubCell(MultiCellScrollListSubCell& subCell) {
  // A cell of another class throws std::bad_cast here, and an index past the displayed list throws
  // std::out_of_range on the next line. The list therefore has to be reloaded whenever the number
  // of rows changes.
  auto& cell = dynamic_cast<DeckItemSelectCell&>(subCell);
  const DeckItemListingData& row = GetDisplayedItemList().at(static_cast<std::size_t>(cell.SubCellIndex));
  engine::Ref<DeckItemSelectView> self(this);
  // Both handlers are replaced on each update, so refilling a cell does not pile up calls. They
  // take the index from the cell and capture none of their own.
  cell.OnClick = [self](int index) {
    if (self && self->OnSelectItem) self->OnSelectItem(index);
  };
  cell.OnLongPress = [self](int index) {
    if (self && self->OnLongPressItem) self->OnLongPressItem(index);
  };
  cell.UpdateView(row);
}

void DeckItemSelectView::SetSubCellVisibility(MultiCellScrollListSubCell& subCell, bool isVisible) {
  subCell.gameObject().SetActive(isVisible);
}

DeckItemSelectCell* DeckItemSelectView::ShownCell(int dataIndex) const {
  return dynamic_cast<DeckItemSelectCell*>(DeckPickerWidgets::ShownSubCell(ItemScrollList.Get(), dataIndex));
}

void DeckItemSelectPresenter::Init() {
  // This reload brings the first texts and rows to the view, which works only if SubscribeModel
  // has already set OnChangeListingCondition.
  if (DeckItemSelectModel* model = GetModel()) model->ReloadItemList();
}

void DeckItemSelectPresenter::SubscribeModel() {
  engine::Ref<DeckItemSelectView> view = View_;
  DeckItemSelectModel& model = *GetModel();
  model.OnChangeListingCondition = [view] {
    // The condition is read when the callback runs, so the view gets the values just stored by
    // SortItem or SwitchOrder.
    if (view) view->OnChangeListingCondition(UserData::Instance().DeckItemListCondition);
  };
  model.BindItemButtonInTutorial = [view](const TutorialRoadRow& row) {
    if (view) view->BindItemButtonInTutorial(row);
  };
}

void DeckItemSelectPresenter::SubscribeView() {
  engine::Ref<DeckItemSelectModel> model = Model_;
  DeckItemSelectView& view = *GetView();
  // The explicit return type matters: without it the lambda would return a copy, and the reference
  // handed out would dangle. The static empty vector gives the reference something lasting to
  // point to when the model is gone.
  view.GetDisplayedItemList = [model]() -> const std::vector<DeckItemListingData>& {
    static const std::vector<DeckItemListingData> none;
    return model ? model->DisplayedItemList() : none;
  };
  view.OnClose = [model] {
    if (model) model->Close();
  };
  view.OnFinishShowPopup = [model] {
    if (model) model->OnFinishShowPopup();
  };
  view.OnSelectItem = [model](int index) {
    if (model) model->SelectItem(index);
  };
  view.OnLongPressItem = [model](int index) {
    if (model) model->OnLongPressItem(index);
  };
  view.OnDecideSortType = [model](ItemSortType type) {
    if (model) model->SortItem(type);
  };
  view.OnSwitchOrder = [model] {
    if (model) model->SwitchOrder();
  };
}

}  // namespace Vantor
