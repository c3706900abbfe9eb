#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "data/CardParameterData.h"

// CardUtil's deck experience over the player's own cards, kept with the player state it reads.
namespace Vantor::CardUtil {

// One entry per deck slot: the experience of the player's card (the tutorial's while it runs), none
// for an empty slot or a card the player does not hold.
std::vector<std::optional<CardExpData>> CreateCardExpListInDeck(std::span<const std::optional<int32_t>> deckCardIdList);

}  // namespace Vantor::CardUtil
