/*
 * Runs the choice of a character card for one deck slot. InitInfo makes a row for each of the
 * player's cards, and the stored filter, sort and order turn these rows into the displayed list. A
 * tap sends a swap, a removal or an update, and the deck's new member list from the answer goes to
 * the callback before the scene unloads. Until the tutorial is completed, a fixed dummy list is
 * displayed instead and a tap only advances the progress.
 */
#include "api/ApiRequestSchema.h"
#include "data/CardUtil.h"
#include "decks/DeckPickerModels.h"
#include "framework/GlobalCanvas.h"
#include "framework/NavigationRoutes.h"
#include "network/ApiResponseSchema.h"
#include "player/TutorialConstant.h"
#include "player/UserData.h"

namespace Vantor {

void DeckMemberSelectModel::InitInfo(int32_t deckId, DeckSlotIdList editingDeckCardIdList, int32_t selectingIndexInDeck,
                                     OnChangeDeckSlotIdList onChangeMemberCardIdList) {
  _deckId = deckId;
  _editingDeckCardIdList = std::move(editingDeckCardIdList);
  _selectingIndexInDeck = selectingIndexInDeck;
  _onChangeMemberCardIdList = std::move(onChangeMemberCardIdList);
  // Rows come after the fields above because each status depends on the deck list and the slot,
  // and before the reload, which reads the rows.
  BuildRows();
  ReloadCardList();
}

DeckMemberSelectableStatusType DeckMemberSelectModel::GetDeckMemberSelectableStatusType(int32_t cardId) const {
  // The shared rules return a status that is cast by its number, so the values of
  // DeckMemberSelectableStatusType must stay in step with theirs.
  return static_cast<DeckMemberSelectableStatusType>(
      DeckPickerRules::StatusOf(_editingDeckCardIdList, _selectingIndexInDeck, cardId));
}

void DeckMemberSelectModel::BuildRows() {
  _cardListWithStatus.clear();
  // Each row owns a copy of the card's data, so it stays valid if the player's card list changes,
  // but it does not pick up such changes until the rows are built again.
  for (const CardParameterData& card : UserData::Instance().CharacterCardData.CardParameterList())
    _cardListWithStatus.emplace_back(std::make_shared<const CardParameterData>(card),
                                     GetDeckMemberSelectableStatusType(card.CardId()));
}

void DeckMemberSelectModel::ReloadCardList() {
  const UserData& user = UserData::Instance();
  // During the tutorial the filter and the sort have no effect on what is shown, because the dummy
  // list does not pass through the condition.
  if (user.TutorialData.IsTutorialCompleted)
    _displayedCardList = CardUtil::CardDataListWithCondition(_cardListWithStatus, user.DeckMemberCardListCondition);
  else
    _displayedCardList = TutorialConstant::DummySelectableDeckmemberList();
  // Called last, so that a listener reading the displayed list finds the new rows.
  if (OnChangeListingCondition) OnChangeListingCondition();
}

void DeckMemberSelectModel::SaveAndReload() {
  (void)UserData::Instance().Save();
  // A failed save does not stop the reload; the condition in memory already holds the new value.
  ReloadCardList();
}

void DeckMemberSelectModel::ChangeFilteredUnitType(BattleUnitType unitType) {
  UserData::Instance().DeckMemberCardListCondition.FilteredUnitType = unitType;
  SaveAndReload();
}

void DeckMemberSelectModel::SortCard(CardSortType sortType) {
  UserData::Instance().DeckMemberCardListCondition.SortType = sortType;
  SaveAndReload();
}

void DeckMemberSelectModel::SwitchOrder() {
  CardListingConditionData& condition = UserData::Instance().DeckMemberCardListCondition;
  condition.IsAscending = !condition.IsAscending;
  SaveAndReload();
}

void DeckMemberSelectModel::SelectMember(int selectedDataIndex) {
  // The index refers to the displayed list, which a filter can make shorter than the player's
  // cards, so it must not be used on _cardListWithStatus.
  if (_isClosing || selectedDataIndex < 0 || static_cast<std::size_t>(selectedDataIndex) >= _displayedCardList.size())
    return;
  UserData& user = UserData::Instance();
  // This branch returns before a card id is read, so the ids of the dummy rows do not reach a
  // request.
  if (!user.TutorialData.IsTutorialCompleted) {
    // The tutorial's deck after this choice is a dummy of its own: nothing goes to the server.
    GlobalCanvas::HideTutorialHighlight();
    user.TutorialData.Progress = TutorialProgress::MemberSelected;
    Close();
    return;
  }
  const DeckMemberListingCardData& row = _displayedCardList[static_cast<std::size_t>(selectedDataIndex)];
  const int32_t cardId = row.Parameter ? row.Parameter->CardId() : 0;
  // The status is asked afresh, not read from the row, so that a stale row cannot send a wrong change.
  switch (GetDeckMemberSelectableStatusType(cardId)) {
    case DeckMemberSelectableStatusType::ExistsInAnotherSlot:
      // The slot is looked up again in the deck list, and the dereference holds only because this
      // status means that the card is in it. A card in slot 1 chosen for slot 3 sends 1 and 3, and
      // the two slots trade their contents.
      SendSwapApi(*DeckPickerRules::FirstSlotHolding(_editingDeckCardIdList, cardId), _selectingIndexInDeck);
      return;
    case DeckMemberSelectableStatusType::Removable:
      SendUpdateMemberApi(std::nullopt);
      return;
    case DeckMemberSelectableStatusType::Addable:
      SendUpdateMemberApi(cardId);
      return;
  }
}

void DeckMemberSelectModel::SendSwapApi(int32_t index1, int32_t index2) {
  namespace Res = Network::ApiResponseSchema;
  const Network::ApiRequestSchema::DeckSwapMemberApi body{_deckId, index1, index2};
  // The reference is tested when the answer comes, since the player may have closed the picker in
  // the meantime; the deck's owner is then not called from here.
  engine::Ref<DeckMemberSelectModel> self(this);
  SendApi(ApiType::DeckSwapMember, body, [self](const ApiRequest& request) {
    auto answer = Route::ReadAnswer<Res::DeckSwapMemberApi>(request);
    if (self) self->OnFinishSelectMember(answer.deck_id, Route::Items(std::move(answer.deck_members)));
  });
}

// A card id fills the selected slot and nullopt clears it. Either way the answer carries the full
// member list, which replaces the old one as a whole.
void DeckMemberSelectModel::SendUpdateMemberApi(std::optional<int32_t> memberId) {
  namespace Res = Network::ApiResponseSchema;
  const Network::ApiRequestSchema::DeckUpdateMemberApi body{_deckId, memberId, _selectingIndexInDeck};
  engine::Ref<DeckMemberSelectModel> self(this);
  SendApi(ApiType::DeckUpdateMember, body, [self](const ApiRequest& request) {
    auto answer = Route::ReadAnswer<Res::DeckUpdateMemberApi>(request);
    if (self) self->OnFinishSelectMember(answer.deck_id, Route::Items(std::move(answer.deck_members)));
  });
}

void DeckMemberSelectModel::OnFinishSelectMember(int32_t deckId, const DeckSlotIdList& deckMembers) {
  // Runs before Close so that the deck's owner has the new members by the time the picker goes
  // away.
  if (_onChangeMemberCardIdList) _onChangeMemberCardIdList(deckId, deckMembers);
  Close();
}

void DeckMemberSelectModel::ShowMemberDetail(int dataIndex) {
  if (dataIndex < 0 || static_cast<std::size_t>(dataIndex) >= _displayedCardList.size()) return;
  const DeckMemberListingCardData& row = _displayedCardList[static_cast<std::size_t>(dataIndex)];
  // The detail scene gets the row's own card data, and a row without any opens nothing.
  if (row.Parameter) AddCardDetailScene(*row.Parameter, false);
}

void DeckMemberSelectModel::BindButtonInTutorialIfNeeded() {
  // Set before RunAtStart, which may need it at once. Only the ThirdCardOfFirstRow control is
  // passed on, and only if the function for it has been set.
  _tutorialStep.BindControl = [self = engine::Ref<DeckMemberSelectModel>(this)](const TutorialRoadRow& row) {
    if (self && row.control == TutorialControl::ThirdCardOfFirstRow && self->BindButtonInTutorial)
      self->BindButtonInTutorial(row);
  };
  (void)_tutorialStep.RunAtStart();
}

void DeckMemberSelectModel::OnFinishShowAnimation() {
  // Slot 0 is the one tied to the leader skill guide, so opening the picker for slots 1 to 5 does
  // not ask for it.
  if (_selectingIndexInDeck == 0) GlobalCanvas::ShowAdditionalTutorialIfNeeded(AdditionalTutorial::Type::LeaderSkill);
}

void DeckMemberSelectModel::Close() {
  // A choice and the close button can both lead here; the flag lets only the first of them unload
  // the scene, and SelectMember ignores taps from then on.
  if (_isClosing) return;
  _isClosing = true;
  UnloadScene();
}

}  // namespace Vantor
