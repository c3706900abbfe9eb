#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "data/CardParameterData.h"
#include "records/CardTypes.h"
#include "records/DeckListingData.h"

namespace Vantor::CardUtil {

// The level a total experience reaches: never below 1 nor above the rarity's maximum.
int32_t CalcLevel(int32_t cardId, int32_t totalExp);
// The progress from the level's threshold towards the next, 0..1; 1 at the maximum level.
float ExpRateInLevel(int32_t cardId, int32_t totalExp);

// The enhancement list: the unit-type filter, then a stable sort by the chosen key and, unless the
// key is the id, by card id descending (in either direction).
std::vector<CardParameterData> CardDataListWithCondition(std::span<const CardParameterData> fullList,
                                                         const CardListingConditionData& condition);
// The deck member picker: the same, grouped first as removable, in another slot, addable.
std::vector<DeckMemberListingCardData> CardDataListWithCondition(std::span<const DeckMemberListingCardData> fullList,
                                                                 const CardListingConditionData& condition);

std::function<int32_t(const CardParameterData&)> GetSortFuncWithCardParameter(CardSortType sortType);
// Def for Def and for every value outside the enumeration.
int32_t GetCardParameterForSorting(const CardParameterData& param, CardSortType sortType);

// Slot 0 of a deck's members is the leader.
std::optional<int32_t> GetLeaderCardId(std::span<const std::optional<int32_t>> memberCardIdList);
// A uniformly random filled slot's card; none when every slot is empty.
std::optional<int32_t> GetRandomMemberCardId(std::span<const std::optional<int32_t>> memberCardIdList);

// Whether any listed card matches the stage condition's target; an unknown target type never does.
bool IsIncludeStageRequiredCondition(StageRequiredConditionTargetType requiredType, int32_t requiredValue,
                                     std::span<const int32_t> targetCardIdList);
// Required: the include test; any other condition type (Rejected): its negation.
bool IsSatisfiedStageRequiredCondition(StageRequiredConditionTargetType requiredType,
                                       StageRequiredConditionType conditionType, int32_t requiredValue,
                                       std::span<const int32_t> targetCardIdList);

// One entry per deck slot: the experience of the card that getCardParameter gives (the battle
// reads them through its player state), none for an empty slot or a card it does not give. The
// form over the player's own cards is in player/CardExpListInDeck.h.
std::vector<std::optional<CardExpData>> CreateCardExpListInDeck(
    std::span<const std::optional<int32_t>> deckCardIdList,
    const std::function<const CardParameterData*(int32_t cardId)>& getCardParameter);

}  // namespace Vantor::CardUtil
