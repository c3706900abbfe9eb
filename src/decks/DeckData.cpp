/*
 * Reads deck slots, totals a deck's power and fills a recommended line-up, on lists whose entries
 * may be empty. Card lookups go through the shared UserData, so its card data must be loaded
 * before TotalPower or SetRecommendedDeckMember can find a card. EditingDeckInfo holds the decks
 * by id and rebuilds the whole set from a server list.
 */
#include "decks/DeckData.h"

#include <algorithm>
#include <array>

#include "player/UserData.h"
#include "util/Constant.h"

namespace Vantor {
namespace {

std::optional<int32_t> SlotOf(const DeckSlotList& list, int index) {
  // The sign is tested before the cast, because -1 as a size_t would be a huge index. In a list of
  // four, index 5 gives nullopt, just as an empty slot does.
  if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return std::nullopt;
  return list[static_cast<std::size_t>(index)];
}

}  // namespace

DeckData::DeckData(const Deck& deck)
    : Id(deck.id),
      Name(deck.name.value_or("")),
      _memberCardIdList(deck.members.value_or(DeckSlotList{})),
      _battleItemIdList(deck.items.value_or(DeckSlotList{})) {}

std::optional<int32_t> DeckData::MemberAt(int index) const { return SlotOf(_memberCardIdList, index); }
std::optional<int32_t> DeckData::ItemAt(int index) const { return SlotOf(_battleItemIdList, index); }

bool DeckData::HasNoMember() const {
  return std::none_of(_memberCardIdList.begin(), _memberCardIdList.end(), [](const auto& id) { return id.has_value(); });
}

std::vector<int32_t> DeckData::MemberCardIds() const {
  std::vector<int32_t> ids;
  for (const auto& id : _memberCardIdList)
    if (id) ids.push_back(*id);
  return ids;
}

int32_t DeckData::TotalPower() const {
  const UserCharacterCardData& cards = UserData::Instance().CharacterCardData;
  int64_t total = 0;
  for (const auto& id : _memberCardIdList) {
    if (!id) continue;
    if (const CardParameterData* card = cards.GetCardParameter(*id)) total += card->TotalPower();
  }
  // The 64-bit sum is clamped only here, so two cards of 2,000,000,000 give 2,147,483,647 instead
  // of overflowing.
  return static_cast<int32_t>(std::clamp<int64_t>(total, INT32_MIN, INT32_MAX));
}

void DeckData::SetRecommendedDeckMember() {
  static constexpr std::array<BattleUnitType, Constant::Battle::DeckCardSlotCount> kWanted{
      BattleUnitType::Guard,     BattleUnitType::Guard,     BattleUnitType::Assault,
      BattleUnitType::ShortRange, BattleUnitType::LongRange, BattleUnitType::Support};
  const auto all = UserData::Instance().CharacterCardData.CardParameterList();
  std::vector<const CardParameterData*> sorted;
  for (const CardParameterData& card : all) sorted.push_back(&card);
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const CardParameterData* a, const CardParameterData* b) { return a->TotalPower() > b->TotalPower(); });
  std::vector<bool> chosen(sorted.size(), false);
  DeckSlotList members;
  for (BattleUnitType wanted : kWanted) {
    std::optional<std::size_t> pick;
    // The first pass takes the strongest unused card of the wanted type, the second the strongest
    // unused card of whatever type. A fallback can use up a card that a later slot wants: with an
    // Assault of 900 and a Guard of 500, slot 0 takes the Guard, slot 1 the Assault, and the other
    // four stay empty.
    for (std::size_t i = 0; i < sorted.size() && !pick; ++i)
      if (!chosen[i] && sorted[i]->UnitType() == wanted) pick = i;
    for (std::size_t i = 0; i < sorted.size() && !pick; ++i)
      if (!chosen[i]) pick = i;
    if (pick) {
      chosen[*pick] = true;
      members.emplace_back(sorted[*pick]->CardId());
    } else {
      members.emplace_back(std::nullopt);
    }
  }
  _memberCardIdList = std::move(members);
}

DeckData* EditingDeckInfo::GetDeckData(int32_t deckId) { return _deckDic.Find(deckId); }
const DeckData* EditingDeckInfo::GetDeckData(int32_t deckId) const { return _deckDic.Find(deckId); }

DeckData EditingDeckInfo::CurrentDeckOrEmpty() const {
  if (const DeckData* deck = CurrentDeckData()) return *deck;
  DeckData empty;
  empty.Id = CurrentDeckId;
  return empty;
}

void EditingDeckInfo::DeserializeFromServerData(const std::vector<Deck>& deckList) {
  // Decks absent from the new list are dropped here, so a pointer got from GetDeckData must not be
  // kept across this call.
  _deckDic.clear();
  for (const Deck& deck : deckList) _deckDic.Set(deck.id, DeckData(deck));
}

}  // namespace Vantor
