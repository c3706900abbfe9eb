/*
 * Connects the member picker's three parts by callbacks: SubscribeView hands the view's taps to
 * the model, and SubscribeModel lets the model refresh the view. The view keeps no rows of its
 * own. It asks GetDisplayedCardList whenever the grid wants a count or a cell, so after the rows
 * change the grid needs the reload at the end of OnChangeListingCondition. A tapped tab, sort type
 * or order changes nothing on screen by itself; the view redraws when the model calls back.
 */
#include "decks/DeckMemberSelectView.h"

#include "cards/CardIconUi.h"
#include "cards/SelectCardSortTypePopup.h"
#include "data/LocalizeUtil.h"
#include "decks/DeckPickerWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RecyclingScroller.h"
#include "engine/ui/ScrollRect.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/GlobalCanvas.h"
#include "framework/SelectableTab.h"
#include "player/UserData.h"

namespace Vantor {
namespace {

// Runs parallel to the tabs arrays in Init and OnChangeListingCondition: index 3 is LongRange here
// and the long-range tab there. Reordering one alone would make a tab filter by another tab's
// type.
constexpr BattleUnitType kTabTypes[] = {BattleUnitType::All,       BattleUnitType::ShortRange, BattleUnitType::Guard,
                                        BattleUnitType::LongRange, BattleUnitType::Assault,    BattleUnitType::Support};

}  // namespace

void DeckMemberSelectMemberCell::Start() {
  BlockMultiTouchButton* button = _selectButton.Get();
  if (!button) return;
  engine::Ref<DeckMemberSelectMemberCell> self(this);
  // Both handlers look up the callback and SubCellIndex at the moment of the press. The button is
  // therefore wired once, while UpdateSubCell may give a reused cell new callbacks and the grid
  // may give it a new index.
  button->SetOnPointerClickCallback([self](engine::PointerEventData&) {
    if (self && self->_onSelectButtonClicked) self->_onSelectButtonClicked(self->SubCellIndex);
  });
  button->OnLongPressCallback = [self] {
    if (self && self->_onSelectButtonLongPressed) self->_onSelectButtonLongPressed(self->SubCellIndex);
  };
}

void DeckMemberSelectMemberCell::UpdateView(const DeckMemberListingCardData& row, CardSortType sortType) {
  // A row without Parameter leaves the icon as it was, while the marks below are still brought up
  // to date.
  if (MiddleCardIconUi* icon = _cardIconUi.Get(); icon && row.Parameter) icon->SetCard(*row.Parameter, sortType);
  DeckPickerWidgets::ShowMarks(_removeButtonDummyImage, _existsRoot, static_cast<int32_t>(row.SelectableStatus));
}

void DeckMemberSelectView::Init() {
  engine::Ref<DeckMemberSelectView> self(this);
  // Without a popup root, OpenPopup reports the popup as shown immediately, still inside this
  // call. OnFinishShowAnimationCallback must then already be assigned, or the report is lost.
  DeckPickerWidgets::OpenPopup(
      _popupRoot, _closeButton,
      [self] {
        if (self && self->OnFinishShowAnimationCallback) self->OnFinishShowAnimationCallback();
      },
      [self] {
        if (self && self->OnClose) self->OnClose();
      });
  if (MultiCellScrollList* list = MemberScrollList.Get()) {
    // From here on the grid asks this view for its cell count, cell contents and cell visibility.
    list->MultiCellDelegate = *this;
    if (!UserData::Instance().TutorialData.IsTutorialCompleted)
      list->Scroller().SetMovementType(engine::ScrollRect::MovementType::Clamped);
  }
  if (BlockMultiTouchButton* sort = SelectSortTypeButton.Get()) {
    sort->SetOnPointerClickCallback([self](engine::PointerEventData&) {
      if (!self || !self->_selectCardSortTypePopup) return;
      auto& popup = GlobalCanvas::AddPopupToForefrontInScene<SelectCardSortTypePopup>(self->_selectCardSortTypePopup);
      // The popup opens on the type last stored by OnChangeListingCondition, or Id before the
      // first one. The choice goes out through OnDecideSortType and is not stored here, so
      // _sortType keeps matching the list on screen.
      popup.Init(self->_sortType, [self](CardSortType chosen) {
        if (self && self->OnDecideSortType) self->OnDecideSortType(chosen);
      });
    });
  }
  if (BlockMultiTouchButton* order = SwitchOrderButton.Get()) {
    order->SetOnPointerClickCallback([self](engine::PointerEventData&) {
      if (self && self->OnSwitchOrder) self->OnSwitchOrder();
    });
  }
  const engine::Ref<SelectableTab>* tabs[] = {&_filterTypeAllButton,       &_filterTypeShortRangeButton,
                                              &_filterTypeGuardButton,     &_filterTypeLongRangeButton,
                                              &_filterTypeAssaultButton,   &_filterTypeSupportButton};
  for (std::size_t i = 0; i < std::size(tabs); ++i) {
    SelectableTab* tab = tabs[i]->Get();
    if (!tab || !tab->Button) continue;
    // A copy made anew in each pass, so that each tab's handler keeps its own type after the loop
    // has ended.
    const BattleUnitType type = kTabTypes[i];
    tab->Button->SetOnPointerClickCallback([self, type](engine::PointerEventData&) {
      if (self && self->OnChangeFilterType) self->OnChangeFilterType(type);
    });
  }
}

void DeckMemberSelectView::OnChangeListingCondition(const CardListingConditionData& condition) {
  // Must come before ReloadData, because UpdateSubCell passes _sortType to the cells the reload
  // redraws; stored later, they would be drawn for the previous sort type.
  _sortType = condition.SortType;
  DeckPickerWidgets::ShowListingTexts(_sortTypeText, _orderTypeText, LocalizeUtil::GetCardSortTypeText(condition.SortType),
                                      condition.IsAscending);
  const engine::Ref<SelectableTab>* tabs[] = {&_filterTypeAllButton,       &_filterTypeShortRangeButton,
                                              &_filterTypeGuardButton,     &_filterTypeLongRangeButton,
                                              &_filterTypeAssaultButton,   &_filterTypeSupportButton};
  // Focus is set on and off in the same pass, so the earlier tab is released: for Guard, index 2
  // gets true and the other five get false.
  for (std::size_t i = 0; i < std::size(tabs); ++i)
    if (SelectableTab* tab = tabs[i]->Get()) tab->SetFocus(kTabTypes[i] == condition.FilteredUnitType);
  if (MultiCellScrollList* list = MemberScrollList.Get()) list->ReloadData(false);
}

void DeckMemberSelectView::BindButtonInTutorial(const TutorialRoadRow& row) {
  // Indices count from 0, so 2 is the third card. With fewer than three cards displayed, or while
  // that cell is not shown, the result is null and nothing is bound.
  DeckMemberSelectMemberCell* cell = ShownCell(2);
  if (cell && cell->_selectButton) TutorialStep::Bind(*cell->_selectButton, row);
}

int DeckMemberSelectView::NumberOfTotalSubCells() {
  // Calling an empty std::function throws, so until SubscribeView has supplied the list the grid
  // is told it has no cells.
  return GetDisplayedCardList ? static_cast<int>(GetDisplayedCardList().size()) : 0;
}

void DeckMemberSelectView::UpdateSubCell(MultiCellScrollListSubCell& subCell) {
  auto& cell = dynamic_cast<DeckMemberSelectMemberCell&>(subCell);
  // at() throws for an index outside the list, so the grid must have been reloaded since the list
  // last shrank. The row belongs to the list's owner and is used during this call alone; the
  // handlers below capture the view and receive an index instead.
  const DeckMemberListingCardData& row = GetDisplayedCardList().at(static_cast<std::size_t>(cell.SubCellIndex));
  engine::Ref<DeckMemberSelectView> self(this);
  cell._onSelectButtonClicked = [self](int index) {
    if (self && self->OnSelectMember) self->OnSelectMember(index);
  };
  cell._onSelectButtonLongPressed = [self](int index) {
    if (self && self->OnLongPressMember) self->OnLongPressMember(index);
  };
  cell.UpdateView(row, _sortType);
}

void DeckMemberSelectView::SetSubCellVisibility(MultiCellScrollListSubCell& subCell, bool isVisible) {
  // ShownSubCell tests this same active flag, so a cell hidden here is not found by ShownCell even
  // if its SubCellIndex still matches.
  subCell.gameObject().SetActive(isVisible);
}

DeckMemberSelectMemberCell* DeckMemberSelectView::ShownCell(int dataIndex) const {
  // A missing grid, a row scrolled out of view and a cell of another type all end as null, since
  // dynamic_cast passes a null pointer through.
  return dynamic_cast<DeckMemberSelectMemberCell*>(DeckPickerWidgets::ShownSubCell(MemberScrollList.Get(), dataIndex));
}

void DeckMemberSelectPresenter::Init() {
  // The model reports rebuilt rows through OnChangeListingCondition, so SubscribeModel has to run
  // first for the initial list to reach the view.
  if (DeckMemberSelectModel* model = GetModel()) model->ReloadCardList();
}

void DeckMemberSelectPresenter::SubscribeModel() {
  engine::Ref<DeckMemberSelectView> view = View_;
  DeckMemberSelectModel& model = *GetModel();
  model.OnChangeListingCondition = [view] {
    // The condition is read when the callback fires, not when it is subscribed, so the view gets
    // the values valid at that moment.
    if (view) view->OnChangeListingCondition(UserData::Instance().DeckMemberCardListCondition);
  };
  model.BindButtonInTutorial = [view](const TutorialRoadRow& row) {
    if (view) view->BindButtonInTutorial(row);
  };
}

void DeckMemberSelectPresenter::SubscribeView() {
  engine::Ref<DeckMemberSelectModel> model = Model_;
  DeckMemberSelectView& view = *GetView();
  // The written return type matters: without it the lambda would return a copy, and the reference
  // handed on would dangle. The static empty list serves the same end when the model is gone, as
  // it outlives the call.
  view.GetDisplayedCardList = [model]() -> const std::vector<DeckMemberListingCardData>& {
    static const std::vector<DeckMemberListingCardData> none;
    return model ? model->DisplayedCardList() : none;
  };
  view.OnClose = [model] {
    if (model) model->Close();
  };
  view.OnFinishShowAnimationCallback = [model] {
    if (!model) return;
    model->BindButtonInTutorialIfNeeded();
    model->OnFinishShowAnimation();
  };
  view.OnSelectMember = [model](int index) {
    if (model) model->SelectMember(index);
  };
  view.OnLongPressMember = [model](int index) {
    if (model) model->ShowMemberDetail(index);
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
