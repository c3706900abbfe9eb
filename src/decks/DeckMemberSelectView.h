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
class MiddleCardIconUi;
class SelectableTab;

// One card of the member picker, marked when it is the edited slot's (a remove look) or another
// slot's.
class DeckMemberSelectMemberCell : public MultiCellScrollListSubCell {
 public:
  engine::Ref<MiddleCardIconUi> _cardIconUi;
  engine::Ref<BlockMultiTouchButton> _selectButton;
  engine::Ref<engine::GameObject> _removeButtonDummyImage;
  engine::Ref<engine::GameObject> _existsRoot;
  std::function<void(int)> _onSelectButtonClicked;
  std::function<void(int)> _onSelectButtonLongPressed;

  // Fields are filled after Awake, so the button is wired at Start.
  void Start() override;
  void UpdateView(const DeckMemberListingCardData& row, CardSortType sortType);
};

class DeckMemberSelectView : public View, public IMultiCellScrollListDelegate {
 public:
  static constexpr int ColumnCount = 5;

  engine::Ref<BlockMultiTouchButton> _closeButton;
  engine::Ref<engine::CanvasGroup> _popupRoot;
  engine::Ref<BlockMultiTouchButton> SelectSortTypeButton;
  engine::Ref<BlockMultiTouchButton> SwitchOrderButton;
  engine::Ref<MultiCellScrollList> MemberScrollList;
  engine::Prefab _selectCardSortTypePopup;
  engine::Ref<engine::Label> _sortTypeText;
  engine::Ref<engine::Label> _orderTypeText;
  engine::Ref<SelectableTab> _filterTypeAllButton;
  engine::Ref<SelectableTab> _filterTypeShortRangeButton;
  engine::Ref<SelectableTab> _filterTypeGuardButton;
  engine::Ref<SelectableTab> _filterTypeLongRangeButton;
  engine::Ref<SelectableTab> _filterTypeAssaultButton;
  engine::Ref<SelectableTab> _filterTypeSupportButton;

  std::function<void()> OnClose;
  std::function<void()> OnFinishShowAnimationCallback;
  std::function<void(int)> OnSelectMember;
  std::function<void(int)> OnLongPressMember;
  std::function<void(BattleUnitType)> OnChangeFilterType;
  std::function<void(CardSortType)> OnDecideSortType;
  std::function<void()> OnSwitchOrder;
  std::function<const std::vector<DeckMemberListingCardData>&()> GetDisplayedCardList;

  void Init() override;
  // The order and sort texts, the focused tab, the grid from its start.
  void OnChangeListingCondition(const CardListingConditionData& condition);
  // The tutorial's card: the third cell of the first row.
  void BindButtonInTutorial(const TutorialRoadRow& row);

  int NumberOfTotalSubCells() override;
  int NumberOfSubCellsPerParentCell() override { return ColumnCount; }
  void UpdateSubCell(MultiCellScrollListSubCell& subCell) override;
  void SetSubCellVisibility(MultiCellScrollListSubCell& subCell, bool isVisible) override;

  // The shown cell of a row of the displayed list, or null.
  DeckMemberSelectMemberCell* ShownCell(int dataIndex) const;

 private:
  CardSortType _sortType = CardSortType::Id;
};

class DeckMemberSelectPresenter : public Presenter<DeckMemberSelectModel, DeckMemberSelectView> {
 public:
  void Init() override;
  void SubscribeModel() override;
  void SubscribeView() override;
};

}  // namespace Vantor
