/*
 * Joins the picker's widgets to its model. The view turns clicks, long presses and the listing
 * controls into its own callbacks, and serves the scroll list as the delegate that counts and
 * fills cells. The presenter binds those callbacks to the model and carries the model's change
 * notice back, upon which the view reloads the list. The closures hold handles and test them
 * first, so an event that comes after the view or model is gone does nothing.
 */
#include "characters/EditFavoriteCardView.h"

#include "cards/CardIconUi.h"
#include "characters/CardListingControls.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "framework/AnimationUtil.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/WidgetParts.h"
#include "player/UserData.h"

namespace Vantor {

void EditFavoriteCardSubCell::UpdateView(const EditFavoriteCardCellData& row, CardSortType sortType) {
  if (MiddleCardIconUi* icon = _cardIconUi.Get()) icon->SetCard(row.Card, sortType);
  // Set on each update, shown or hidden, so a cell that last held the favourite does not keep the
  // mark for another card.
  WidgetParts::SetShown(_selectingMark, row.IsSelecting);
}

void EditFavoriteCardView::Init() {
  if (engine::CanvasGroup* root = _popupRoot.Get()) AnimationUtil::PlayPopupShowAnimation(*root);
  if (MultiCellScrollList* list = _scrollList.Get()) list->MultiCellDelegate = *this;
  engine::Ref<EditFavoriteCardView> self(this);
  if (BlockMultiTouchButton* close = _closeButton.Get()) {
    close->SetOnPointerClickCallback([self](engine::PointerEventData&) {
      if (!self || !self->_popupRoot) return;
      // OnClose waits for the end of the hide animation; calling it at once would unload the scene
      // while the popup is still moving.
      AnimationUtil::PlayPopupHideAnimation(*self->_popupRoot, [self] {
        if (self && self->OnClose) self->OnClose();
      });
    });
  }
  if (CardListingControls* controls = _listingControls.Get()) {
    controls->OnChangeFilterType = [self](BattleUnitType type) {
      if (self && self->OnChangeFilterType) self->OnChangeFilterType(type);
    };
    controls->OnDecideSortType = [self](CardSortType type) {
      if (self && self->OnDecideSortType) self->OnDecideSortType(type);
    };
    controls->OnSwitchOrder = [self] {
      if (self && self->OnSwitchOrder) self->OnSwitchOrder();
    };
    // Comes after the handlers are assigned, so nothing the controls report from here on is lost.
    controls->Init();
  }
}

void EditFavoriteCardView::OnChangeListingCondition(const CardListingConditionData& condition) {
  // Kept for UpdateSubCell, which receives a cell but no condition. It must be set before the
  // reload, or cells could be drawn with the old key.
  _sortType = condition.SortType;
  if (CardListingControls* controls = _listingControls.Get()) controls->ShowCondition(condition);
  if (MultiCellScrollList* list = _scrollList.Get()) list->ReloadData(false);
}

int EditFavoriteCardView::NumberOfTotalSubCells() {
  // Zero until the presenter has bound the source.
  return GetDisplayedList ? static_cast<int>(GetDisplayedList().size()) : 0;
}

void EditFavoriteCardView::UpdateSubCell(MultiCellScrollListSubCell& subCell) {
  auto& cell = dynamic_cast<EditFavoriteCardSubCell&>(subCell);
  // The index must be below the count reported above, as at() throws past the end.
  const EditFavoriteCardCellData& row = GetDisplayedList().at(static_cast<std::size_t>(cell.SubCellIndex));
  engine::Ref<EditFavoriteCardView> self(this);
  cell.OnClick = [self](int index) {
    if (self && self->OnSelectCard) self->OnSelectCard(index);
  };
  cell.OnLongPress = [self](int index) {
    if (self && self->OnLongPressCard) self->OnLongPressCard(index);
  };
  cell.UpdateView(row, _sortType);
}

void EditFavoriteCardView::SetSubCellVisibility(MultiCellScrollListSubCell& subCell, bool isVisible) {
  // With 12 cards in rows of five, the last row has three places that no card fills.
  subCell.gameObject().SetActive(isVisible);
}

// Building the list fires OnChangeListingCondition, so the view hears of the first list only if
// SubscribeModel has already run.
void EditFavoriteCardPresenter::Init() { GetModel()->OnAfterSceneInit(); }

void EditFavoriteCardPresenter::SubscribeModel() {
  engine::Ref<EditFavoriteCardView> view = View_;
  GetModel()->OnChangeListingCondition = [view] {
    if (view) view->OnChangeListingCondition(UserData::Instance().FavoriteCardListCondition);
  };
}

void EditFavoriteCardPresenter::SubscribeView() {
  engine::Ref<EditFavoriteCardModel> model = Model_;
  EditFavoriteCardView& view = *GetView();
  // The explicit return type keeps this a reference; a deduced one would copy the list on each
  // call. The empty fallback is static because the reference outlives the call.
  view.GetDisplayedList = [model]() -> const std::vector<EditFavoriteCardCellData>& {
    static const std::vector<EditFavoriteCardCellData> none;
    return model ? model->DisplayedList() : none;
  };
  view.OnClose = [model] {
    if (model) model->Close();
  };
  view.OnSelectCard = [model](int index) {
    if (model) model->SelectCard(index);
  };
  view.OnLongPressCard = [model](int index) {
    if (model) model->ShowCardDetail(index);
  };
  view.OnChangeFilterType = [model](BattleUnitType type) {
    if (model) model->ChangeFilteredUnitType(type);
  };
  view.OnDecideSortType = [model](CardSortType type) {
    if (model) model->SortCard(type);
  };
  view.OnSwitchOrder = [model] {
    if (model) model->SwitchOrder();
  };
}

}  // namespace Vantor
