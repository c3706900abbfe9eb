/*
 * Keeps the character list in step with the player's saved filter and order, and opens the screens
 * reached from it. Each change of condition goes into the user data, is saved, and leads to a
 * rebuilt list and a notification. Opening another screen passes a callback that fills that
 * screen's model. Until the tutorial is completed, dummy cards and decks stand in for the player's
 * own.
 */
#include "characters/CharaEnhanceSelectModel.h"

#include <memory>

#include "characters/CharaDetailModel.h"
#include "characters/CharaEnhanceModel.h"
#include "data/CardUtil.h"
#include "decks/DeckSelectModel.h"
#include "framework/NavigationRoutes.h"
#include "framework/SceneLoader.h"
#include "player/TutorialConstant.h"
#include "player/UserData.h"

namespace Vantor {

// During the tutorial the saved condition is not applied: filter and sort changes are stored, yet
// the same dummy list comes back.
void CharaEnhanceSelectModel::ReloadCardList() {
  const UserData& user = UserData::Instance();
  if (!user.TutorialData.IsTutorialCompleted) {
    _displayedCardList = TutorialConstant::DummyCardList();
  } else {
    _displayedCardList =
        CardUtil::CardDataListWithCondition(user.CharacterCardData.CardParameterList(), user.EnhanceCardListCondition);
  }
  // Calling an empty std::function throws, and Init may reload before a listener is set.
  if (OnChangeListingCondition) OnChangeListingCondition();
}

// The save's result is discarded, and the list is rebuilt from the condition in memory either way.
void CharaEnhanceSelectModel::SaveAndReload() {
  (void)UserData::Instance().Save();
  ReloadCardList();
}

void CharaEnhanceSelectModel::ChangeFilteredUnitType(BattleUnitType unitType) {
  UserData::Instance().EnhanceCardListCondition.FilteredUnitType = unitType;
  SaveAndReload();
}

void CharaEnhanceSelectModel::SortCard(CardSortType sortType) {
  UserData::Instance().EnhanceCardListCondition.SortType = sortType;
  SaveAndReload();
}

void CharaEnhanceSelectModel::SwitchOrder() {
  CardListingConditionData& condition = UserData::Instance().EnhanceCardListCondition;
  condition.IsAscending = !condition.IsAscending;
  SaveAndReload();
}

namespace {

// The deck screen opened from the character list: no stage, no event.
void OpenDeckSelect(std::vector<DeckSelectModel::Deck> decks) {
  // The closure owns the decks, so they do not depend on this call's lifetime.
  Route::LoadSceneAlone(SceneName::DeckSelect,
                        Route::Filling<DeckSelectModel>([decks = std::move(decks)](DeckSelectModel& deck) {
                          deck.InitInfo(std::nullopt, std::nullopt, decks, std::nullopt);
                        }));
}

}  // namespace

void CharaEnhanceSelectModel::SendDeckListApi() {
  if (!UserData::Instance().TutorialData.IsTutorialCompleted) {
    OpenDeckSelect(TutorialConstant::DummyDeckListBeforeSelectMember());
    return;
  }
  SendApi(ApiType::Decks, [](const ApiRequest& request) {
    OpenDeckSelect(Route::Items(Route::ReadAnswer<Network::ApiResponseSchema::DecksApi>(request).decks));
  });
}

// Passes the ids in displayed order, so paging there follows this list's filter and sort, and
// selectedIndex means the same card in both.
void CharaEnhanceSelectModel::SelectCharacter(int selectedIndex, float currentScrollPosition) {
  std::vector<int32_t> cardIds;
  cardIds.reserve(_displayedCardList.size());
  for (const CardParameterData& card : _displayedCardList) cardIds.push_back(card.CardId());
  SceneLoader::Instance().TransitionScene(
      SceneName::CharaEnhance, [cardIds, selectedIndex, currentScrollPosition](Model& model) {
        if (auto* enhance = dynamic_cast<CharaEnhanceModel*>(&model))
          enhance->InitInfo(cardIds, selectedIndex, currentScrollPosition);
      });
}

void CharaEnhanceSelectModel::ShowCharacterDetail(int index) {
  // The negative test comes before the cast, which would turn -1 into a huge value. An empty list
  // refuses every index.
  if (index < 0 || static_cast<std::size_t>(index) >= _displayedCardList.size()) return;
  const int32_t cardId = _displayedCardList[static_cast<std::size_t>(index)].CardId();
  SceneLoader::Instance().TransitionScene(
      SceneName::CharaDetail,
      [cardId](Model& model) {
        auto* detail = dynamic_cast<CharaDetailModel*>(&model);
        if (!detail) return;
        // Looked up again by id among the owned cards when the callback runs; a card not found
        // there leaves the detail model unfilled.
        if (const CardParameterData* card = UserData::Instance().CharacterCardData.GetCardParameter(cardId))
          detail->InitCardParameter(*card, false);
      },
      engine::LoadSceneMode::Additive);
}

void CharaEnhanceSelectModel::BeginTutorialIfNeeded() {
  // Bound before RunAtStart so that a row handled during the start finds it. The view's callback
  // is read only when a row arrives.
  _tutorialStep.BindControl = [this](const TutorialRoadRow& row) {
    if (row.control == TutorialControl::EditDeckButton && BindEditDeckButtonInTutorial)
      BindEditDeckButtonInTutorial(row);
  };
  _tutorialStep.RunAtStart();
}

}  // namespace Vantor
