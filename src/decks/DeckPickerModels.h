#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "engine/core/Scene.h"
#include "framework/Model.h"
#include "framework/SceneName.h"
#include "framework/TutorialStep.h"
#include "data/CardParameterData.h"
#include "records/CardTypes.h"
#include "records/DeckListingData.h"
#include "records/ItemData.h"
#include "records/ItemType.h"

namespace Vantor {

// The deck screen pushes a picker over itself and fills it with the deck being edited; the
// picker hands the server's new list back through the callback before it closes.
using DeckSlotIdList = std::vector<std::optional<int32_t>>;
using OnChangeDeckSlotIdList = std::function<void(int32_t deckId, const DeckSlotIdList& newList)>;

// What both pickers decide alike. A slot past the end of the list the deck screen handed over
// reads as empty: a deck may come with fewer entries than the screen has slots.
namespace DeckPickerRules {

// 0 Addable, 1 Removable (the edited slot holds id), 2 ExistsInAnotherSlot: the values of both
// status enumerations.
int32_t StatusOf(std::span<const std::optional<int32_t>> deck, int32_t selectingIndex, int32_t id);
// The first slot holding id, or none.
std::optional<int32_t> FirstSlotHolding(std::span<const std::optional<int32_t>> deck, int32_t id);

}  // namespace DeckPickerRules

// The member picker ("DeckMemberSelect"): every owned card with its relation to the deck.
class DeckMemberSelectModel : public Model {
 public:
  DeckMemberSelectModel() : _tutorialStep(*this, SceneName::DeckMemberSelect) {}

  // Raised whenever the displayed rows were rebuilt.
  std::function<void()> OnChangeListingCondition;
  // The tutorial's card to bind: the third cell of the grid's first row.
  std::function<void(const TutorialRoadRow&)> BindButtonInTutorial;

  // Stores the arguments and builds the rows; called by the deck screen once the scene is loaded.
  void InitInfo(int32_t deckId, DeckSlotIdList editingDeckCardIdList, int32_t selectingIndexInDeck,
                OnChangeDeckSlotIdList onChangeMemberCardIdList);
  void Init() override {}

  const std::vector<DeckMemberListingCardData>& DisplayedCardList() const { return _displayedCardList; }
  DeckMemberSelectableStatusType GetDeckMemberSelectableStatusType(int32_t cardId) const;

  void ReloadCardList();
  void ChangeFilteredUnitType(BattleUnitType unitType);
  void SortCard(CardSortType sortType);
  void SwitchOrder();
  void SelectMember(int selectedDataIndex);
  void SendSwapApi(int32_t index1, int32_t index2);
  void SendUpdateMemberApi(std::optional<int32_t> memberId);
  void OnFinishSelectMember(int32_t deckId, const DeckSlotIdList& deckMembers);
  void ShowMemberDetail(int dataIndex);
  // The end of the show animation: the tutorial's binding, then the leader's explanation.
  void BindButtonInTutorialIfNeeded();
  void OnFinishShowAnimation();
  // Closes the picker, once.
  void Close();

  int32_t DeckId() const { return _deckId; }
  int32_t SelectingIndexInDeck() const { return _selectingIndexInDeck; }
  const DeckSlotIdList& EditingDeckCardIdList() const { return _editingDeckCardIdList; }

 private:
  void SaveAndReload();
  void BuildRows();

  std::vector<DeckMemberListingCardData> _cardListWithStatus;
  std::vector<DeckMemberListingCardData> _displayedCardList;
  DeckSlotIdList _editingDeckCardIdList;
  int32_t _deckId = 0;
  int32_t _selectingIndexInDeck = 0;
  OnChangeDeckSlotIdList _onChangeMemberCardIdList;
  TutorialStep _tutorialStep;
  bool _isClosing = false;
};

// The battle-item picker ("DeckItemSelect"): the battle items held or set in the deck.
class DeckItemSelectModel : public Model {
 public:
  DeckItemSelectModel() : _tutorialStep(*this, SceneName::DeckItemSelect) {}

  std::function<void()> OnChangeListingCondition;
  // The tutorial's item to bind: the first cell of the first row, once the guide has closed.
  std::function<void(const TutorialRoadRow&)> BindItemButtonInTutorial;

  void InitInfo(int32_t deckId, DeckSlotIdList editingDeckItemIdList, int32_t selectingIndexInDeck,
                OnChangeDeckSlotIdList onChangeDeckItemIdList);
  void Init() override {}
  void OnAfterUnloadChildScene(bool isTopScene) override;

  const std::vector<DeckItemListingData>& DisplayedItemList() const { return _displayedItemList; }
  DeckItemSelectableStatusType GetDeckItemSelectStatusType(int32_t itemId) const;

  void ReloadItemList();
  void SortItem(ItemSortType sortType);
  void SwitchOrder();
  void SelectItem(int selectedDataIndex);
  void SendSwapApi(int32_t index1, int32_t index2);
  void SendUpdateItemApi(std::optional<int32_t> itemId);
  void OnFinishSelectItem(int32_t deckId, const DeckSlotIdList& deckItems);
  void OnLongPressItem(int dataIndex);
  // The end of the show animation: the tutorial's guide.
  void OnFinishShowPopup();
  // Once the guide has closed: the tutorial's binding.
  void ForceTransitionInTutorial(bool isTopScene);
  void Close();

  int32_t DeckId() const { return _deckId; }
  int32_t SelectingIndexInDeck() const { return _selectingIndexInDeck; }
  const DeckSlotIdList& EditingDeckItemIdList() const { return _editingDeckItemIdList; }

 private:
  void SaveAndReload();
  void BuildRows();

  std::vector<DeckItemListingData> _itemListWithStatus;
  std::vector<DeckItemListingData> _displayedItemList;
  DeckSlotIdList _editingDeckItemIdList;
  int32_t _deckId = 0;
  int32_t _selectingIndexInDeck = 0;
  OnChangeDeckSlotIdList _onChangeDeckItemIdList;
  TutorialStep _tutorialStep;
  bool _isClosing = false;
};

void BuildDeckMemberSelectScene(engine::Scene& scene);
void BuildDeckItemSelectScene(engine::Scene& scene);

}  // namespace Vantor
