/*
 * Classifies an id against a deck's slots by comparing optionals, so an empty slot matches no id.
 */
#include <algorithm>

#include "decks/DeckPickerModels.h"

namespace Vantor::DeckPickerRules {

// For the deck {7, none, 9} with slot 0 edited, 7 gives 1, 9 gives 2 and 5 gives 0. The edited
// slot is tested first, so 1 wins if the id also sits elsewhere.
int32_t StatusOf(std::span<const std::optional<int32_t>> deck, int32_t selectingIndex, int32_t id) {
  const bool inEditedSlot = selectingIndex >= 0 && static_cast<std::size_t>(selectingIndex) < deck.size() &&
                            deck[static_cast<std::size_t>(selectingIndex)] == id;
  if (inEditedSlot) return 1;
  return FirstSlotHolding(deck, id) ? 2 : 0;
}

std::optional<int32_t> FirstSlotHolding(std::span<const std::optional<int32_t>> deck, int32_t id) {
  const auto found = std::find(deck.begin(), deck.end(), std::optional<int32_t>(id));
  if (found == deck.end()) return std::nullopt;
  return static_cast<int32_t>(found - deck.begin());
}

}  // namespace Vantor::DeckPickerRules
