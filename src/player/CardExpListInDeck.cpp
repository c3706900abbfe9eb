/*
 * Binds the player's own card data as the lookup for the CreateCardExpListInDeck overload that
 * takes one.
 */
#include "player/CardExpListInDeck.h"

#include "data/CardUtil.h"
#include "player/UserData.h"

namespace Vantor::CardUtil {

std::vector<std::optional<CardExpData>> CreateCardExpListInDeck(std::span<const std::optional<int32_t>> deckCardIdList) {
  const UserCharacterCardData& owned = UserData::Instance().CharacterCardData;
  // The lookup holds owned by reference and serves this call.
  return CreateCardExpListInDeck(deckCardIdList, [&](int32_t cardId) { return owned.GetCardParameter(cardId); });
}

}  // namespace Vantor::CardUtil
