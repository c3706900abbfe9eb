#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/OrderedMap.h"
#include "network/ApiResponseSchema.h"

namespace Vantor {

using DeckSlotList = std::vector<std::optional<int32_t>>;

// One deck as the server keeps it. Its lists are replaced whole, never edited in place: a
// picker hands over the server's new list.
class DeckData {
 public:
  using Deck = Network::ApiResponseSchema::Definition::Deck;

  DeckData() = default;
  explicit DeckData(const Deck& deck);

  int32_t Id = 0;
  std::string Name;
  const DeckSlotList& MemberCardIdList() const { return _memberCardIdList; }
  const DeckSlotList& BattleItemIdList() const { return _battleItemIdList; }
  // Slot i of a list; a list shorter than the slots reads as empty there.
  std::optional<int32_t> MemberAt(int index) const;
  std::optional<int32_t> ItemAt(int index) const;
  // Whether no member slot holds a card.
  bool HasNoMember() const;
  // The non-empty member slots' cards, in slot order.
  std::vector<int32_t> MemberCardIds() const;

  // Of the player's cards in the filled slots; a card the player does not own adds nothing.
  int32_t TotalPower() const;

  void SetMemberCardIdList(DeckSlotList list) { _memberCardIdList = std::move(list); }
  void SetBattleItemIdList(DeckSlotList list) { _battleItemIdList = std::move(list); }
  // The six slots filled from the player's cards, strongest first, by the slots' wanted unit
  // types; the items stay.
  void SetRecommendedDeckMember();

 private:
  DeckSlotList _memberCardIdList;
  DeckSlotList _battleItemIdList;
};

// The decks shown on the deck screen, by id.
class EditingDeckInfo {
 public:
  using Deck = Network::ApiResponseSchema::Definition::Deck;

  int32_t CurrentDeckId = 1;
  // Null when the decks lack the id.
  DeckData* CurrentDeckData() { return GetDeckData(CurrentDeckId); }
  const DeckData* CurrentDeckData() const { return GetDeckData(CurrentDeckId); }
  DeckData* GetDeckData(int32_t deckId);
  const DeckData* GetDeckData(int32_t deckId) const;
  // The current deck, or an empty deck of the current id when the decks lack it.
  DeckData CurrentDeckOrEmpty() const;

  // Replaces every deck by the list's, keyed by id in list order.
  void DeserializeFromServerData(const std::vector<Deck>& deckList);

 private:
  engine::OrderedMap<int32_t, DeckData> _deckDic;
};

}  // namespace Vantor
