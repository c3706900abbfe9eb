#pragma once

#include <cstdint>
#include <string>

namespace Vantor::LocalizeUtil {

// Display texts composed from text keys and master data. A key built from a number carries it
// in plain decimal digits; a key missing from the text table shows itself.

// Names by id: the text of one key built from one number.
std::string GetLevelShortPrefix();
std::string GetScenarioName(int32_t scenarioId);
std::string GetScenarioMessage(int32_t messageId);
std::string GetScenarioSpeakerName(int32_t characterId);
std::string GetGachaName(int32_t gachaId);
std::string GetRarityText(int32_t rarity);
std::string GetTrophyName(int32_t trophyId);
std::string GetItemName(int32_t itemId);
std::string GetItemFlavor(int32_t itemId);
std::string GetExplorationPlaceName(int32_t placeId);
std::string GetFacilityName(int32_t facilityId);
std::string GetStageName(int32_t stageId);
std::string GetRankingEventName(int32_t rankingEventId);
std::string GetExchangeEventName(int32_t exchangeEventId);
std::string GetCardName(int32_t cardId);
std::string GetCardDesc(int32_t cardId);
std::string GetCharaName(int32_t characterId);
std::string GetUnitTypeText(int32_t unitType);
// The unit type text of the card's unit type.
std::string GetCardTypeText(int32_t cardId);

}  // namespace Vantor::LocalizeUtil
