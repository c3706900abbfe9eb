/*
 * Rebuilds the player's card list and duplicate counts from the server's answers and looks cards
 * up by id. Both updates fill a local container and move it in at the end, so a throw while
 * building keeps the old content. GetCardParameter alone switches to the tutorial's cards until
 * the tutorial is completed; the id list and the duplicate count read the server's data
 * throughout.
 */
#include "player/UserCharacterCardData.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "data/DataErrorReport.h"
#include "player/TutorialConstant.h"
#include "player/UserData.h"

namespace Vantor {
namespace {

// The pointer goes into the storage behind the span, so replacing that vector ends it.
const CardParameterData* FindCard(std::span<const CardParameterData> cards, int32_t cardId) {
  auto it = std::find_if(cards.begin(), cards.end(), [&](const CardParameterData& card) { return card.CardId() == cardId; });
  return it == cards.end() ? nullptr : &*it;
}

}  // namespace

std::vector<int32_t> UserCharacterCardData::PossessedCardIdList() const {
  std::vector<int32_t> ids;
  ids.reserve(_cardParameterList.size());
  for (const CardParameterData& card : _cardParameterList) ids.push_back(card.CardId());
  return ids;
}

const CardParameterData* UserCharacterCardData::GetCardParameter(int32_t cardId) const {
  // A miss differs between the two states: null after the tutorial, a throw during it.
  if (UserData::Instance().TutorialData.IsTutorialCompleted) return FindCard(_cardParameterList, cardId);
  const CardParameterData* dummy = FindCard(TutorialConstant::DummyCardList(), cardId);
  if (dummy == nullptr) throw std::runtime_error("Card " + std::to_string(cardId) + " is not one of the tutorial's");
  return dummy;
}

int32_t UserCharacterCardData::DuplicatedCardCount(int32_t cardId) const {
  const int32_t* count = _duplicatedCardDic.Find(cardId);
  return count ? *count : 0;
}

void UserCharacterCardData::UpdatePossessedCardListFromServer(const Network::List<CharacterStatus>& statuses) {
  std::vector<CardParameterData> cards;
  if (statuses) {
    cards.reserve(statuses->size());
    for (const CharacterStatus& status : *statuses) {
      cards.emplace_back(status.id, status.exp, status.rank, status.leader, status.skill);
    }
  }
  _cardParameterList = std::move(cards);
}

void UserCharacterCardData::UpdateDuplicatedCardListFromServer(const Network::List<DuplicatedCards>& duplicates) {
  engine::OrderedMap<int32_t, int32_t> counts;
  if (duplicates) {
    for (const DuplicatedCards& duplicate : *duplicates) {
      // Reported before Set overwrites the entry: counts 2 and then 5 for one id leave 5, not 7.
      if (counts.Contains(duplicate.id)) ReportRepeatedId("duplicated_cards", duplicate.id);
      counts.Set(duplicate.id, duplicate.count);
    }
  }
  _duplicatedCardDic = std::move(counts);
}

}  // namespace Vantor
