/*
 * Keeps the rows of the favourite picker and turns them into the filtered, sorted list on show.
 * OnAfterSceneInit makes one row per owned card, and ReloadCardList derives the displayed list
 * from those rows. The listing condition lives in UserData, so a new filter, key or direction is
 * written there, saved, and followed by a rebuild. Taps and long presses arrive as indices into
 * the displayed list, and a new favourite goes to the server before the scene closes.
 */
#include "characters/EditFavoriteCardModel.h"

#include "api/ApiRequestSchema.h"
#include "data/CardUtil.h"
#include "player/UserData.h"
#include "util/DataUtil.h"

namespace Vantor {

std::vector<EditFavoriteCardCellData> EditFavoriteCardModel::ListWithCondition(
    std::span<const EditFavoriteCardCellData> rows, const CardListingConditionData& condition) {
  std::vector<EditFavoriteCardCellData> kept;
  for (const EditFavoriteCardCellData& row : rows)
    if (condition.FilteredUnitType == BattleUnitType::All || row.Card.UnitType() == condition.FilteredUnitType)
      kept.push_back(row);
  // The flag becomes 1 or 0 and is sorted descending, so the favourite leads whatever key and
  // direction follow.
  auto ordered = DataUtil::OrderByWithFunc(
      kept, [](const EditFavoriteCardCellData& row) { return row.IsSelecting ? 1 : 0; }, false);
  const CardSortType sortType = condition.SortType;
  ordered = DataUtil::ThenByWithFunc(
      std::move(ordered),
      [sortType](const EditFavoriteCardCellData& row) { return CardUtil::GetCardParameterForSorting(row.Card, sortType); },
      condition.IsAscending);
  // Equal keys fall back to the higher id, even in ascending order: cards 12 and 30 with the same
  // key show 30 first.
  if (sortType != CardSortType::Id)
    ordered = DataUtil::ThenByWithFunc(
        std::move(ordered), [](const EditFavoriteCardCellData& row) { return row.Card.CardId(); }, false);
  return ordered.ToList();
}

void EditFavoriteCardModel::OnAfterSceneInit() {
  const UserData& user = UserData::Instance();
  // Without this a second call would double the rows.
  _rows.clear();
  // IsSelecting is a snapshot: a later change of the favourite does not reach these rows.
  for (const CardParameterData& card : user.CharacterCardData.CardParameterList())
    _rows.push_back({card, card.CardId() == user.ProfileData.FavoriteCardId});
  ReloadCardList();
}

void EditFavoriteCardModel::ReloadCardList() {
  _displayedList = ListWithCondition(_rows, UserData::Instance().FavoriteCardListCondition);
  // Runs after the list is replaced, because the listener reads it back through DisplayedList.
  if (OnChangeListingCondition) OnChangeListingCondition();
}

void EditFavoriteCardModel::SaveAndReload() {
  (void)UserData::Instance().Save();
  ReloadCardList();
}

void EditFavoriteCardModel::ChangeFilteredUnitType(BattleUnitType unitType) {
  UserData::Instance().FavoriteCardListCondition.FilteredUnitType = unitType;
  SaveAndReload();
}

void EditFavoriteCardModel::SortCard(CardSortType sortType) {
  UserData::Instance().FavoriteCardListCondition.SortType = sortType;
  SaveAndReload();
}

void EditFavoriteCardModel::SwitchOrder() {
  CardListingConditionData& condition = UserData::Instance().FavoriteCardListCondition;
  condition.IsAscending = !condition.IsAscending;
  SaveAndReload();
}

void EditFavoriteCardModel::SelectCard(int selectedDataIndex) {
  if (selectedDataIndex < 0 || static_cast<std::size_t>(selectedDataIndex) >= _displayedList.size()) return;
  const EditFavoriteCardCellData& row = _displayedList[static_cast<std::size_t>(selectedDataIndex)];
  // Tapping the present favourite changes nothing, so it closes without a request.
  if (row.IsSelecting) {
    Close();
    return;
  }
  SendUpdateFavoriteCardApi(row.Card);
}

void EditFavoriteCardModel::SendUpdateFavoriteCardApi(const CardParameterData& selectedCard) {
  Network::ApiRequestSchema::ProfileUpdateFavoriteCardApi body{selectedCard.CardId()};
  engine::Ref<EditFavoriteCardModel> self(this);
  SendApi(ApiType::ProfileUpdateFavoriteCard, body, [self](const ApiRequest& request) {
    auto read = request.DeserializeResponse<Network::ApiResponseSchema::ProfileUpdateFavoriteCardApi>();
    // Stores the id from the answer, not the one that was tapped.
    if (read && *read) UserData::Instance().ProfileData.FavoriteCardId = (*read)->favorite_card_id;
    if (self) self->Close();
  });
}

void EditFavoriteCardModel::ShowCardDetail(int dataIndex) {
  if (dataIndex < 0 || static_cast<std::size_t>(dataIndex) >= _displayedList.size()) return;
  AddCardDetailScene(_displayedList[static_cast<std::size_t>(dataIndex)].Card, false);
}

void EditFavoriteCardModel::Close() {
  if (_isClosing) return;
  // Set before unloading and not reset here, so a late answer after the close button does not
  // unload twice.
  _isClosing = true;
  UnloadScene();
}

}  // namespace Vantor
