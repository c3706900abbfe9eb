/*
 * Builds text keys from a fixed prefix and a number and looks them up in LocalizedString, so the
 * name of item 12 is read from item_name_12. The prefixes must match the keys of the text data
 * exactly.
 */
#include "text/LocalizeUtil.h"

#include <string_view>

#include "data/RequireRecord.h"
#include "text/LocalizedString.h"

namespace Vantor::LocalizeUtil {
namespace {

// The number is added in plain decimal without padding, so 7 gives item_name_7 and not
// item_name_007.
std::string Key(std::string_view prefix, int32_t number) { return std::string(prefix) + std::to_string(number); }

std::string TextOf(std::string_view prefix, int32_t number) { return LocalizedString::Get(Key(prefix, number)); }

}  // namespace

std::string GetLevelShortPrefix() { return LocalizedString::Get("co_level_short"); }
std::string GetScenarioName(int32_t scenarioId) { return TextOf("sc_title_", scenarioId); }
// The bare sc_ prefix does not clash with sc_title_ or sc_name_, because a number follows it
// directly.
std::string GetScenarioMessage(int32_t messageId) { return TextOf("sc_", messageId); }
std::string GetScenarioSpeakerName(int32_t characterId) { return TextOf("sc_name_", characterId); }
std::string GetGachaName(int32_t gachaId) { return TextOf("gacha_name_", gachaId); }
std::string GetRarityText(int32_t rarity) { return TextOf("rarity_name_", rarity); }
std::string GetTrophyName(int32_t trophyId) { return TextOf("trophy_name_", trophyId); }
std::string GetItemName(int32_t itemId) { return TextOf("item_name_", itemId); }
std::string GetItemFlavor(int32_t itemId) { return TextOf("item_flavor_", itemId); }
std::string GetExplorationPlaceName(int32_t placeId) { return TextOf("ep_point_", placeId); }
std::string GetFacilityName(int32_t facilityId) { return TextOf("co_facility_", facilityId); }
std::string GetStageName(int32_t stageId) { return TextOf("stage_name_", stageId); }
std::string GetRankingEventName(int32_t rankingEventId) { return TextOf("ranking_event_", rankingEventId); }
std::string GetExchangeEventName(int32_t exchangeEventId) { return TextOf("exchange_event_", exchangeEventId); }
std::string GetCardName(int32_t cardId) { return TextOf("card_name_", cardId); }
std::string GetCardDesc(int32_t cardId) { return TextOf("card_desc_", cardId); }
std::string GetCharaName(int32_t characterId) { return TextOf("chara_name_", characterId); }
std::string GetUnitTypeText(int32_t unitType) { return TextOf("card_type_", unitType); }
// Takes a card id, not a unit type: a card whose unit_type is 2 gets the text of card_type_2.
// There is no fallback here for an id without a record.
std::string GetCardTypeText(int32_t cardId) { return GetUnitTypeText(RequireRecord<CharacterCardSettingData>(cardId).unit_type); }

}  // namespace Vantor::LocalizeUtil
