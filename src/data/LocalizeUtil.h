#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "data/CardParameterData.h"
#include "data/MissionSettingData.h"
#include "data/ShopSettingData.h"
#include "records/BattleEffectTypes.h"
#include "records/CardTypes.h"
#include "records/ItemType.h"

namespace engine {
class Label;
}

namespace Vantor::LocalizeUtil {

// Display texts composed from text keys and master data. A key built from a number carries it
// in plain decimal digits; a key missing from the text table shows itself. The lookups expect
// the ids they are given to exist in the master data.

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

// Sort labels; a value outside the enumeration shows the last one.
std::string GetCardSortTypeText(CardSortType sortType);
std::string GetItemSortTypeText(ItemSortType sortType);

// Items.
std::string GetIapShopItemName(const PurchaseSettingData& purchase);
// Empty for the kinds that have no name (the unlock markers among them).
std::string GetNameByItemType(ItemType itemType, int32_t id);
std::string GetItemDesc(int32_t itemId);
// A craft material's description is laid out line by line, so its label does not wrap.
void SetItemDescText(engine::Label& label, int32_t itemId);
// Where a craft material comes from, one line each.
std::string GetCraftMaterialDescText(int32_t itemId);

// Effect lists: each row's description, joined by the delimiter; no rows give the empty text.
std::string GetBattleItemEffectText(int32_t itemId);
std::string GetSupportEffectDesc(const CardParameterData& cardParameter);
std::string GetLeaderSkillDesc(int32_t cardId, int32_t leaderSkillLevel, std::string_view delimiter);

// One effect; an effect type without a description gives the empty text.
std::string GetDirectEffectDesc(BattleDirectEffectType effectType, BattleTargetUnitRangeType range,
                                BattleUnitType unitType, int32_t value);
// The limit is read for the gradual attack change only.
std::string GetContinuousEffectDesc(BattleContinuousEffectRequiredConditionType requiredConditionType,
                                    int32_t requiredConditionValue, BattleContinuousEffectType effectType,
                                    BattleTargetUnitRangeType range, BattleUnitType unitType,
                                    BattleUnitType opponentUnitType, int32_t value,
                                    std::optional<int32_t> durationMilliSec, int32_t extraProbability,
                                    std::optional<int32_t> limit);
std::string GetRequiredConditionString(BattleContinuousEffectRequiredConditionType requiredConditionType,
                                       int32_t value);
std::string GetStageEffectText(int32_t stageEffectId);

// The banded card parameters.
std::string GetKnockBackCountText(int32_t cardId);
std::string GetMoveSpeedText(int32_t cardId);
std::string GetActionIntervalText(int32_t cardId);
std::string GetActionCountTypeText(int32_t cardId);

// Mission names; the prefix "No.<id>:" is given to normal missions only, when asked for.
std::string GetMissionOrTrophyMissionName(int32_t missionOrTrophyMissionId, bool withPrefix);
std::string GetMissionName(const MissionSettingData& mission, bool withPrefix);
std::string GetTrophyMissionName(const TrophyMissionSettingData& trophyMission, bool withPrefix);

std::string GetBattleChallengeRewardDetail(int32_t challengeType, int32_t targetValue);

// A gift's message by its origin. The argument comes from the server: one that is not a number,
// or names nothing in the master data, leaves the message's placeholders unfilled.
std::string GetGiftTrayMessage(int32_t origin, const std::optional<std::string>& argument);

}  // namespace Vantor::LocalizeUtil
