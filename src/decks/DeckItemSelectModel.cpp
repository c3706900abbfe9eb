/*
 * Runs the choice of a battle item for one deck slot. InitInfo builds the rows once from the
 * player's item counts; sorting and order changes afterwards only rearrange those rows into the
 * displayed list. A tap becomes a swap, a removal or an update request, and the server's answer
 * goes to the callback given to InitInfo before the scene is unloaded. While the tutorial is
 * unfinished a tap sends nothing and only moves the progress on.
 */
#include <algorithm>

#include "api/ApiRequestSchema.h"
#include "data/ItemSettingData.h"
#include "data/ItemUtil.h"
#include "data/RequireRecord.h"
#include "decks/DeckPickerModels.h"
#include "framework/GlobalCanvas.h"
#include "framework/NavigationRoutes.h"
#include "network/ApiResponseSchema.h"
#include "player/UserData.h"

namespace Vantor {

void DeckItemSelectModel::InitInfo(int32_t deckId, DeckSlotIdList editingDeckItemIdList, int32_t selectingIndexInDeck,
                                   OnChangeDeckSlotIdList onChangeDeckItemIdList) {
  _deckId = deckId;
  _editingDeckItemIdList = std::move(editingDeckItemIdList);
  _selectingIndexInDeck = selectingIndexInDeck;
  _onChangeDeckItemIdList = std::move(onChangeDeckItemIdList);
  // The deck list and the slot index must be set by now, since the status of each row is worked
  // out from both.
  BuildRows();
  ReloadItemList();
}

DeckItemSelectableStatusType DeckItemSelectModel::GetDeckItemSelectStatusType(int32_t itemId) const {
  // The cast relies on DeckItemSelectableStatusType having the same numeric values as the status
  // returned by the shared rules, so the two must change together.
  return static_cast<DeckItemSelectableStatusType>(
      DeckPickerRules::StatusOf(_editingDeckItemIdList, _selectingIndexInDeck, itemId));
}

void DeckItemSelectModel::BuildRows() {
  _itemListWithStatus.clear();
  for (const auto& [itemId, count] : UserData::Instance().ItemData.CountDic()) {
    const ItemSettingData* setting = FindRecord<ItemSettingData>(itemId);
    // Items without a setting record are skipped along with those of other types, so a row always
    // has a battle item's record behind it when it is built.
    if (!setting || static_cast<ItemType>(setting->type) != ItemType::BattleItem) continue;
    // An item used up in battle stays listed while a slot still holds it, so that it can be taken out.
    const bool inDeck = DeckPickerRules::FirstSlotHolding(_editingDeckItemIdList, itemId).has_value();
    // With a count of 0, an item held in slot 2 keeps its row, while one held in no slot is left
    // out.
    if (count <= 0 && !inDeck) continue;
    _itemListWithStatus.emplace_back(itemId, count, GetDeckItemSelectStatusType(itemId));
  }
}

void DeckItemSelectModel::ReloadItemList() {
  // The displayed list is replaced before the callback runs, because the view reloads its cells
  // from that list during the call. The callback may still be unset when InitInfo gets here, hence
  // the test.
  _displayedItemList = ItemUtil::ItemListWithCondition(_itemListWithStatus, UserData::Instance().DeckItemListCondition);
  if (OnChangeListingCondition) OnChangeListingCondition();
}

void DeckItemSelectModel::SaveAndReload() {
  (void)UserData::Instance().Save();
  // The list is reloaded whether or not the save succeeded, so the new condition shows at once in
  // either case.
  ReloadItemList();
}

void DeckItemSelectModel::SortItem(ItemSortType sortType) {
  UserData::Instance().DeckItemListCondition.SortType = sortType;
  SaveAndReload();
}

void DeckItemSelectModel::SwitchOrder() {
  ItemListingConditionData& condition = UserData::Instance().DeckItemListCondition;
  condition.IsAscending = !condition.IsAscending;
  SaveAndReload();
}

void DeckItemSelectModel::SelectItem(int selectedDataIndex) {
  // The index counts positions in the displayed list, not in _itemListWithStatus, and a tap that
  // arrives after closing has begun is dropped.
  if (_isClosing || selectedDataIndex < 0 || static_cast<std::size_t>(selectedDataIndex) >= _displayedItemList.size())
    return;
  UserData& user = UserData::Instance();
  if (!user.TutorialData.IsTutorialCompleted) {
    // The highlight of this cell would stay over the deck screen once the picker has closed.
    GlobalCanvas::HideTutorialHighlight();
    user.TutorialData.Progress = TutorialProgress::DeckItemSelected;
    Close();
    return;
  }
  const int32_t itemId = _displayedItemList[static_cast<std::size_t>(selectedDataIndex)].ItemId;
  switch (GetDeckItemSelectStatusType(itemId)) {
    case DeckItemSelectableStatusType::ExistsInAnotherSlot:
      // The dereference relies on this status being given only to an item that the deck list
      // holds. If the item sits first in slot 2 and the picker was opened for slot 0, the request
      // carries 2 and 0.
      SendSwapApi(*DeckPickerRules::FirstSlotHolding(_editingDeckItemIdList, itemId), _selectingIndexInDeck);
      return;
    case DeckItemSelectableStatusType::Removable:
      SendUpdateItemApi(std::nullopt);
      return;
    case DeckItemSelectableStatusType::Addable:
      SendUpdateItemApi(itemId);
      return;
  }
}

void DeckItemSelectModel::SendSwapApi(int32_t index1, int32_t index2) {
  namespace Res = Network::ApiResponseSchema;
  const Network::ApiRequestSchema::DeckSwapItemApi body{_deckId, index1, index2};
  // The answer can arrive after the picker is gone, so the callback tests this reference before
  // using the model. The answer itself is read in either case.
  engine::Ref<DeckItemSelectModel> self(this);
  SendApi(ApiType::DeckSwapItem, body, [self](const ApiRequest& request) {
    auto answer = Route::ReadAnswer<Res::DeckSwapItemApi>(request);
    if (self) self->OnFinishSelectItem(answer.deck_id, Route::Items(std::move(answer.deck_items)));
  });
}

// An id puts that item into the selected slot; nullopt empties the slot. The answer brings the
// deck's whole item list, not just the changed slot.
void DeckItemSelectModel::SendUpdateItemApi(std::optional<int32_t> itemId) {
  namespace Res = Network::ApiResponseSchema;
  const Network::ApiRequestSchema::DeckUpdateItemApi body{_deckId, itemId, _selectingIndexInDeck};
  engine::Ref<DeckItemSelectModel> self(this);
  SendApi(ApiType::DeckUpdateItem, body, [self](const ApiRequest& request) {
    auto answer = Route::ReadAnswer<Res::DeckUpdateItemApi>(request);
    if (self) self->OnFinishSelectItem(answer.deck_id, Route::Items(std::move(answer.deck_items)));
  });
}

void DeckItemSelectModel::OnFinishSelectItem(int32_t deckId, const DeckSlotIdList& deckItems) {
  // The owner of the deck gets the new list before the scene unloads. The picker's own copy and
  // its row statuses are not refreshed, as it closes right after.
  if (_onChangeDeckItemIdList) _onChangeDeckItemIdList(deckId, deckItems);
  Close();
}

void DeckItemSelectModel::OnLongPressItem(int dataIndex) {
  if (dataIndex < 0 || static_cast<std::size_t>(dataIndex) >= _displayedItemList.size()) return;
  const int32_t itemId = _displayedItemList[static_cast<std::size_t>(dataIndex)].ItemId;
  if (const ItemSettingData* setting = FindRecord<ItemSettingData>(itemId))
    ShowItemDetail(static_cast<ItemType>(setting->type), itemId);
}

void DeckItemSelectModel::OnFinishShowPopup() {
  // The guide opens at the checkpoint that asks for it; once the tutorial is over nothing happens.
  (void)_tutorialStep.RunAtStart();
}

void DeckItemSelectModel::OnAfterUnloadChildScene(bool isTopScene) { ForceTransitionInTutorial(isTopScene); }

void DeckItemSelectModel::ForceTransitionInTutorial(bool isTopScene) {
  // The binding must be in place before the step runs. It reacts only to the FirstItem control and
  // hands the row on to the view through the function the presenter sets.
  _tutorialStep.BindControl = [self = engine::Ref<DeckItemSelectModel>(this)](const TutorialRoadRow& row) {
    if (self && row.control == TutorialControl::FirstItem && self->BindItemButtonInTutorial)
      self->BindItemButtonInTutorial(row);
  };
  (void)_tutorialStep.RunAfterChildClosed(isTopScene);
}

void DeckItemSelectModel::Close() {
  if (_isClosing) return;
  // The flag is never reset, so a close button pressed after a choice cannot unload the scene a
  // second time.
  _isClosing = true;
  UnloadScene();
}

}  // namespace Vantor
