/*
 * Declares the picker's view, its grid cell and the presenter that links view and model. The scene
 * builder fills the references and the presenter fills the callbacks. The view owns no rows and
 * reads them through GetDisplayedList when the scroll list asks.
 */
#pragma once

#include <functional>
#include <vector>

#include "characters/EditFavoriteCardModel.h"
#include "engine/core/Object.h"
#include "characters/CardListingControls.h"
#include "framework/MultiCellScrollList.h"
#include "framework/Presenter.h"
#include "framework/View.h"

namespace engine {
class CanvasGroup;
class GameObject;
}  // namespace engine

namespace Vantor {

class BlockMultiTouchButton;
class CardListingControls;
class MiddleCardIconUi;

// One card of the favourite picker, with the mark of the current favourite.
class EditFavoriteCardSubCell : public PressableCardSubCell {
 public:
  engine::Ref<MiddleCardIconUi> _cardIconUi;
  engine::Ref<engine::GameObject> _selectingMark;
  void UpdateView(const EditFavoriteCardCellData& row, CardSortType sortType);
};

class EditFavoriteCardView : public View, public IMultiCellScrollListDelegate {
 public:
  // Sets the grid width and cell offsets in the scene builder as well as the cells per row here,
  // so the three stay in step. Six columns of 200 would need 1200, more than the popup's width.
  static constexpr int ColumnCount = 5;

  engine::Ref<engine::CanvasGroup> _popupRoot;
  engine::Ref<BlockMultiTouchButton> _closeButton;
  engine::Ref<MultiCellScrollList> _scrollList;
  engine::Ref<CardListingControls> _listingControls;

  std::function<void()> OnClose;
  std::function<void(int)> OnSelectCard;
  std::function<void(int)> OnLongPressCard;
  std::function<void(BattleUnitType)> OnChangeFilterType;
  std::function<void(CardSortType)> OnDecideSortType;
  std::function<void()> OnSwitchOrder;
  // The reference leads into the model's own list, which is replaced on each reload, so do not
  // keep it or its elements.
  std::function<const std::vector<EditFavoriteCardCellData>&()> GetDisplayedList;

  void Init() override;
  void OnChangeListingCondition(const CardListingConditionData& condition);

  int NumberOfTotalSubCells() override;
  int NumberOfSubCellsPerParentCell() override { return ColumnCount; }
  void UpdateSubCell(MultiCellScrollListSubCell& subCell) override;
  void SetSubCellVisibility(MultiCellScrollListSubCell& subCell, bool isVisible) override;

 private:
  // Key of the last condition received, needed when cells are filled later.
  CardSortType _sortType = CardSortType::Id;
};

class EditFavoriteCardPresenter : public Presenter<EditFavoriteCardModel, EditFavoriteCardView> {
 public:
  void Init() override;
  void SubscribeModel() override;
  void SubscribeView() override;
};

}  // namespace Vantor
