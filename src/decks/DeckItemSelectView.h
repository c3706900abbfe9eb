/*
 * Declares the cell, the view and the presenter of the battle item picker. The view is its scroll
 * list's delegate and knows no model: input leaves through its function members, and rows come in
 * through GetDisplayedItemList. The presenter fills these members and the model's callbacks, so
 * both subscriptions must be done before the screen can react.
 */
#pragma once

#include <functional>
#include <vector>

#include "decks/DeckPickerModels.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "framework/MultiCellScrollList.h"
#include "framework/Presenter.h"
#include "framework/View.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Label;
}  // namespace engine

namespace Vantor {

class BlockMultiTouchButton;
class ItemIconUi;

// One battle item of the item picker with the player's count and the marks of the deck.
class DeckItemSelectCell : public MultiCellScrollListSubCell {
 public:
  engine::Ref<ItemIconUi> _iconUi;
  engine::Ref<engine::GameObject> _removeButtonDummyImage;
  engine::Ref<engine::GameObject> _existsRoot;
  // Both receive SubCellIndex, the position in the displayed list. The view sets them in
  // UpdateSubCell, and an unset one is skipped.
  std::function<void(int)> OnClick;
  std::function<void(int)> OnLongPress;

  // The icon's own button.
  BlockMultiTouchButton* SelectButton() const;
  void Start() override;
  void UpdateView(const DeckItemListingData& row);
};

class DeckItemSelectView : public View, public IMultiCellScrollListDelegate {
 public:
  // Cells in one row of the list: ten items take two rows, the second with two cells in use.
  static constexpr int ColumnCount = 8;

  engine::Ref<BlockMultiTouchButton> _closeButton;
  engine::Ref<engine::CanvasGroup> _popupRoot;
  engine::Ref<BlockMultiTouchButton> SelectSortTypeButton;
  engine::Ref<BlockMultiTouchButton> SwitchOrderButton;
  engine::Ref<MultiCellScrollList> ItemScrollList;
  engine::Prefab _selectItemSortTypePopup;
  engine::Ref<engine::Label> _sortTypeText;
  engine::Ref<engine::Label> _orderTypeText;

  std::function<void(int)> OnLongPressItem;
  std::function<void(int)> OnSelectItem;
  std::function<void()> OnClose;
  std::function<void()> OnFinishShowPopup;
  std::function<void(ItemSortType)> OnDecideSortType;
  std::function<void()> OnSwitchOrder;
  // Returns a reference to the model's own list, valid only until the next reload, so take the row
  // afresh for each cell rather than keeping it.
  std::function<const std::vector<DeckItemListingData>&()> GetDisplayedItemList;

  void Init() override;
  void OnChangeListingCondition(const ItemListingConditionData& condition);
  // The tutorial's item: the first cell of the first row.
  void BindItemButtonInTutorial(const TutorialRoadRow& row);

  int NumberOfTotalSubCells() override;
  int NumberOfSubCellsPerParentCell() override { return ColumnCount; }
  void UpdateSubCell(MultiCellScrollListSubCell& subCell) override;
  void SetSubCellVisibility(MultiCellScrollListSubCell& subCell, bool isVisible) override;

  // Null when the list has no cell on show for the index, or when that cell is of another class.
  DeckItemSelectCell* ShownCell(int dataIndex) const;

 private:
  // A copy of the condition's sort type, kept so that the sort popup can open on the current
  // choice.
  ItemSortType _sortType = ItemSortType::Id;
};

class DeckItemSelectPresenter : public Presenter<DeckItemSelectModel, DeckItemSelectView> {
 public:
  void Init() override;
  void SubscribeModel() override;
  void SubscribeView() override;
};

}  // namespace Vantor
