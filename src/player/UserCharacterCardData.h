#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "data/CardParameterData.h"
#include "engine/json/OrderedMap.h"
#include "network/ApiResponseSchema.h"

namespace Vantor {

// The player's cards in the server's order, with the duplicates held of each.
class UserCharacterCardData {
 public:
  using CharacterStatus = Network::ApiResponseSchema::Definition::CharacterStatus;
  using DuplicatedCards = Network::ApiResponseSchema::Definition::DuplicatedCards;

  // The server's cards, also during the tutorial.
  std::span<const CardParameterData> CardParameterList() const { return _cardParameterList; }
  std::vector<int32_t> PossessedCardIdList() const;
  // The player's first card of that id, null when not owned; while the tutorial runs the
  // tutorial's card of that id, which must be one of its three (throws otherwise). Valid until
  // the next update.
  const CardParameterData* GetCardParameter(int32_t cardId) const;
  int32_t DuplicatedCardCount(int32_t cardId) const;

  // Each replaces its whole part; a null list empties it. A rank the card's master row lacks
  // throws and leaves the cards as they were.
  void UpdatePossessedCardListFromServer(const Network::List<CharacterStatus>& statuses);
  // A repeated id keeps its last count (reported).
  void UpdateDuplicatedCardListFromServer(const Network::List<DuplicatedCards>& duplicates);

 private:
  std::vector<CardParameterData> _cardParameterList;
  engine::OrderedMap<int32_t, int32_t> _duplicatedCardDic;
};

}  // namespace Vantor
