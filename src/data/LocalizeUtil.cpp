/*
 * Builds the texts shown to the player by making a text key from a prefix and a number, looking it
 * up, and filling the named placeholders in the result. The small helpers at the top carry that
 * path, and the public functions choose the prefix, the values and the number format. Effect lists
 * go row by row through DescribeEffectRow into the direct or continuous description and are then
 * joined; missions and trophy missions meet in ComposeMissionName. Nothing is kept between calls,
 * so the functions can run in any order, but the text table and the master data have to be loaded
 * first.
 */
#include "data/LocalizeUtil.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdlib>
#include <set>
#include <vector>

#include "data/BattleStageSettingData.h"
#include "data/ItemLookup.h"
#include "data/ItemUtil.h"
#include "data/RankingSettingData.h"
#include "data/RequireRecord.h"
#include "data/SettingDataUtil.h"
#include "engine/ui/Graphic.h"
#include "text/LocalizedString.h"
#include "util/Constant.h"
#include "util/Format.h"

namespace Vantor::LocalizeUtil {
namespace {

// The number is appended in plain decimal with no padding, so "item_name_" and 12 give
// "item_name_12". A negative number keeps its minus sign.
std::string Key(std::string_view prefix, int64_t number) { return std::string(prefix) + std::to_string(number); }

std::string TextOf(std::string_view prefix, int64_t number) { return LocalizedString::Get(Key(prefix, number)); }

// Widens an enumeration value to the integer type that Key, TextOf and KeyOfValue take, as a
// scoped enumeration does not convert by itself.
template <class E>
int64_t Number(E value) {
  return static_cast<int64_t>(value);
}

// The key of an enumeration value; a value outside the table takes the last key.
template <size_t N>
const char* KeyOfValue(const std::array<const char*, N>& keys, int64_t value) {
  // The size is cast to a signed type so that a negative value compares as negative and takes the
  // last key instead of being used as an index.
  return value >= 0 && value < static_cast<int64_t>(N) ? keys[static_cast<size_t>(value)] : keys.back();
}

// Absolute values are taken in 64 bits, so the smallest 32-bit value has one too.
std::string Abs(int32_t value) { return std::to_string(std::llabs(static_cast<int64_t>(value))); }

// A whole number of thousandths (or tenths) as a fraction with at most the pattern's decimals.
std::string Fraction(int32_t value, float divisor, std::string_view pattern) {
  return Format::Number(static_cast<float>(value) / divisor, pattern);
}

// The text comes first and the result is a text again, so calls can be nested. The innermost runs
// first, and each outer one works on a text that already contains the values put in before it.
std::string Fill(std::string_view text, std::string_view name, std::string_view value) {
  return LocalizedString::Replace(text, name, value);
}
std::string Fill(std::string_view text, std::string_view name, int32_t value) {
  return LocalizedString::Replace(text, name, value);
}

std::string RangeText(BattleTargetUnitRangeType range) { return TextOf("ef_range_", Number(range)); }

// The unit type's text of the key, or the empty text for an effect on the unit itself.
std::string UnitTypeUnlessSelf(std::string_view prefix, BattleTargetUnitRangeType range, BattleUnitType unitType) {
  return range == BattleTargetUnitRangeType::Self ? std::string() : TextOf(prefix, Number(unitType));
}

// Zero counts as down. Callers print the amount through Abs, so this word alone carries the sign:
// -20 becomes "20" with the down text.
std::string UpOrDown(int32_t value, std::string_view up, std::string_view down) {
  return LocalizedString::Get(value > 0 ? up : down);
}

// The delimiter follows each description; the last one is cut off again.
std::string Join(const std::vector<std::string>& parts, std::string_view delimiter) {
  std::string joined;
  for (size_t i = 0; i < parts.size(); ++i) {
    // Placing the delimiter before each part but the first leaves none at the end: "a" and "b"
    // with "," give "a,b", one part stays as it is, and an empty list gives the empty text.
    if (i > 0) joined += delimiter;
    joined += parts[i];
  }
  return joined;
}

// Reads a per-level list without running past it. An index of -1, which level 0 produces, and a
// list shorter than the level both give 0.
int32_t EntryOrZero(const std::vector<int32_t>& list, int32_t index) {
  return index >= 0 && static_cast<size_t>(index) < list.size() ? list[static_cast<size_t>(index)] : 0;
}

// A direct row by its type; any other category by its continuous type, without condition or limit.
std::string DescribeEffectRow(int32_t category, int32_t effectType, int32_t range, int32_t unitType,
                              int32_t opponentUnitType, int32_t value, int32_t durationMilliSec,
                              int32_t extraProbability) {
  // The row fields are plain integers, so the category has to be tested first: the same
  // effect_type number means a different effect in the direct and in the continuous enumeration.
  if (category == static_cast<int32_t>(BattleEffectCategory::Direct)) {
    return GetDirectEffectDesc(static_cast<BattleDirectEffectType>(effectType),
                               static_cast<BattleTargetUnitRangeType>(range), static_cast<BattleUnitType>(unitType),
                               value);
  }
  // The condition None fills its placeholder with the empty text. The duration arrives as a plain
  // integer and therefore counts as present, so a row with 0 still gets a duration text of 0
  // seconds.
  return GetContinuousEffectDesc(BattleContinuousEffectRequiredConditionType::None, 0,
                                 static_cast<BattleContinuousEffectType>(effectType),
                                 static_cast<BattleTargetUnitRangeType>(range), static_cast<BattleUnitType>(unitType),
                                 static_cast<BattleUnitType>(opponentUnitType), value, durationMilliSec,
                                 extraProbability, std::nullopt);
}

// Works for row types that hold one number per field, such as the battle item and supporter
// effects. Leader skill rows hold a list per field instead, which is why GetLeaderSkillDesc has
// its own loop.
template <class Rows>
std::string DescribeSingleValueRows(const Rows& rows) {
  std::vector<std::string> parts;
  for (const auto& row : rows) {
    parts.push_back(DescribeEffectRow(row.effect_category, row.effect_type, row.affected_unit_range,
                                      row.affected_unit_type, row.opponent_unit_type, row.effect_value,
                                      row.continuous_affected_millisec, row.extra_propability));
  }
  return Join(parts, LocalizedString::Get("ef_delimiter"));
}

// The index of the first threshold at or above the value; past them all, their count.
std::string Band(std::string_view prefix, int64_t value, const std::array<int64_t, 4>& thresholds) {
  // The thresholds have to ascend, since the first match wins, and each one belongs to the band it
  // closes. With 120, 140, 160, 180 a value of 140 gives index 1, 141 gives 2, and 200 finds none
  // and gives 4, so a prefix needs five texts, 0 to 4.
  const auto at = std::find_if(thresholds.begin(), thresholds.end(), [&](int64_t t) { return t >= value; });
  return TextOf(prefix, at - thresholds.begin());
}

// Shared by missions and trophy missions, whose records differ in type but carry the same fields.
// It picks the text, fills in the value, and for a mission with targets adds the target names.
std::string ComposeMissionName(int32_t id, int32_t group, int32_t type, const std::vector<int32_t>& targets,
                               int32_t value, bool withPrefix) {
  // Missions with targets have a text of their own: type 3 uses "mi_default_3" without targets and
  // "mi_default_3_with_target" with them.
  const std::string key = Key("mi_default_", type) + (targets.empty() ? "" : "_with_target");
  const std::string prefix =
      withPrefix && group == static_cast<int32_t>(MissionGroup::Normal) ? "No." + std::to_string(id) + ":" : "";
  std::string text = prefix + Fill(LocalizedString::Get(key), "value", value);
  if (targets.empty()) return text;

  // The mission type decides which table the target ids refer to. The name functions share one
  // signature, so a single pointer can stand for the choice; it stays null for the other types,
  // and target_list is then filled with the empty text.
  std::string (*nameOf)(int32_t) = nullptr;
  switch (static_cast<MissionType>(type)) {
    case MissionType::CraftItem: nameOf = GetItemName; break;
    case MissionType::CraftFacility:
    case MissionType::FacilityLevel: nameOf = GetFacilityName; break;
    case MissionType::Exploration: nameOf = GetExplorationPlaceName; break;
    case MissionType::Battle:
    case MissionType::StageChallengeClearedCount: nameOf = GetStageName; break;
    case MissionType::CharacterCardLevel:
    case MissionType::SkillLevel:
    case MissionType::LeaderSkillLevel:
    case MissionType::CharacterCardRank: nameOf = GetCardName; break;
    default: break;
  }
  std::vector<std::string> names;
  if (nameOf) {
    for (int32_t target : targets) names.push_back(nameOf(target));
  }

  // This step comes before target_list is filled and looks at the first target only, even when the
  // mission lists several items.
  if (type == static_cast<int32_t>(MissionType::CraftItem)) {
    // The data promises a facility for the first item; without one the placeholder stays.
    const std::vector<int32_t> facilities = ItemUtil::GetObtainableCraftFacilityIdList(targets.front());
    if (!facilities.empty()) {
      const char* facilityKey =
          facilities.size() == 1 ? "mi_default_1_facility_single" : "mi_default_1_facility_multiple";
      // Only the first facility is named. When there are more, the "multiple" text is used with
      // that same name, so the wording has to cover the rest.
      text = Fill(text, "facility_string",
                  LocalizedString::ReplaceWithKey(facilityKey, "facility", GetFacilityName(facilities.front())));
    }
  }
  return Fill(text, "target_list", Join(names, ","));
}

// A decimal integer as the server writes it (surrounding spaces and a sign allowed), or none.
std::optional<int32_t> ParseId(const std::string& text) {
  // std::from_chars skips no spaces and accepts no plus sign, so both are removed here first; a
  // minus sign it reads itself. An empty text or one of spaces only ends here.
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return std::nullopt;
  const auto last = text.find_last_not_of(" \t\r\n");
  const char* begin = text.data() + first;
  const char* end = text.data() + last + 1;
  if (*begin == '+') ++begin;
  int32_t value = 0;
  auto [ptr, ec] = std::from_chars(begin, end, value);
  // The whole trimmed text has to be the number. "12a" stops before the end, a lone "+" leaves no
  // digits, and "99999999999" does not fit 32 bits; all three give none.
  if (ec != std::errc() || ptr != end || begin == end) return std::nullopt;
  return value;
}

// Writes the ranks a reward covers, as one rank or as a range. A row stores only the last rank of
// its band, so the first rank has to be worked out from the other rows of the same event.
std::string RankingRewardRankText(const RankingEventRewardPoolSettingData& pool) {
  // The set sorts the borders and merges equal ones, so the element before a border is the next
  // smaller one whatever the row order.
  std::set<int32_t> borders;
  for (const auto& row : MasterData::Instance().RankingEventRewardPool()->Array()) {
    if (row.ranking_event_id == pool.ranking_event_id) borders.insert(row.ranking_border);
  }
  // The pool has to be a row of this same table, so that its border is found in the set. With
  // borders 1, 10 and 100, the pool at 100 starts at 11, the one at 10 starts at 2, and the
  // smallest starts at rank 1.
  const auto at = borders.find(pool.ranking_border);
  const int32_t high = at == borders.begin() ? 1 : *std::prev(at) + 1;
  // A band of a single rank gets the short text: border 1 as the smallest, or border 2 directly
  // after border 1.
  if (high == pool.ranking_border) {
    return LocalizedString::ReplaceWithKey("tr_reward_rank", "rank", pool.ranking_border);
  }
  return Fill(LocalizedString::ReplaceWithKey("tr_reward_rank_range", "rank_high", high), "rank_low",
              pool.ranking_border);
}

}  // namespace

std::string GetLevelShortPrefix() { return LocalizedString::Get("co_level_short"); }
std::string GetScenarioName(int32_t scenarioId) { return TextOf("sc_title_", scenarioId); }
// The bare "sc_" prefix does not collide with "sc_title_" and "sc_name_", because a number follows
// it directly.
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
// Takes two steps: the card's record gives the unit type, and that number gives the text. The card
// id must exist, as the record is required.
std::string GetCardTypeText(int32_t cardId) {
  return GetUnitTypeText(RequireRecord<CharacterCardSettingData>(cardId).unit_type);
}

std::string GetCardSortTypeText(CardSortType sortType) {
  // The position in the table is the numeric value of the sort type, so the entries must stay in
  // the order of the enumeration. A new sort type placed last needs its key at the end, which also
  // becomes the fallback.
  static constexpr std::array<const char*, 8> keys = {"co_id",   "co_rarity", "co_rank",   "co_pa_lv",
                                                      "co_cost", "co_pa_hp",  "co_pa_atk", "co_pa_def"};
  return LocalizedString::Get(KeyOfValue(keys, Number(sortType)));
}

std::string GetItemSortTypeText(ItemSortType sortType) {
  // Indexed by the enumeration's numeric value, like the card sort keys, so the order matters here
  // too.
  static constexpr std::array<const char*, 3> keys = {"co_id", "co_rarity", "co_possessed"};
  return LocalizedString::Get(KeyOfValue(keys, Number(sortType)));
}

// The wording belongs to the purchase id, while the three gem amounts come from the record, so a
// changed amount needs no new text.
std::string GetIapShopItemName(const PurchaseSettingData& purchase) {
  std::string text = TextOf("iap_item_name_", purchase.id);
  text = Fill(text, "paid_gem", purchase.paid_gem);
  text = Fill(text, "free_gem", purchase.free_gem);
  return Fill(text, "total_gem", purchase.total_gem);
}

std::string GetNameByItemType(ItemType itemType, int32_t id) {
  switch (itemType) {
    case ItemType::Gem:
      // Only the free and the paid gem ids have item names of their own; any other id of this type
      // takes the general gem text.
      if (id == Constant::ItemId::FreeGem || id == Constant::ItemId::PaidGem) return GetItemName(id);
      return LocalizedString::Get("co_gem");
    case ItemType::GachaTicket:
    case ItemType::CraftMaterial:
    case ItemType::BattleItem:
    case ItemType::BuildupItem:
    case ItemType::SkillUpItem:
    case ItemType::KeyItem:
    case ItemType::EventItem: return GetItemName(id);
    case ItemType::SkipTicket: return LocalizedString::Get("co_skip_ticket");
    case ItemType::StaminaItem: return LocalizedString::Get("co_stamina_item");
    case ItemType::Trophy: return GetTrophyName(id);
    case ItemType::CharacterCard: return GetCardName(id);
    case ItemType::StoryUnlocked:
    case ItemType::CraftFacilityUnlocked: break;
  }
  // Reached by the unlock markers and by a value that matches no case. With no default in the
  // switch, a compiler can warn when a new item type is left out.
  return {};
}

std::string GetItemDesc(int32_t itemId) {
  const ItemSettingData& item = RequireItemSetting(itemId);
  switch (static_cast<ItemType>(item.type)) {
    case ItemType::BattleItem: {
      // The effect text is itself composed from the item's effect rows and goes in first. The
      // cooldown is stored in milliseconds and shown in seconds, so 1500 is passed on as 1.5.
      std::string text = LocalizedString::ReplaceWithKey("item_battle_desc", "effect", GetBattleItemEffectText(itemId));
      return Fill(text, "cd_sec", Fraction(item.cooldown_millisec, 1000.0f, "0.###"));
    }
    case ItemType::CraftMaterial: return GetCraftMaterialDescText(itemId);
    default: return TextOf("item_desc_", itemId);
  }
}

void SetItemDescText(engine::Label& label, int32_t itemId) {
  // The flag is written on each call, not only for craft materials, so a label reused for another
  // kind of item gets its wrapping back.
  label.wrap = static_cast<ItemType>(RequireItemSetting(itemId).type) != ItemType::CraftMaterial;
  label.SetText(GetItemDesc(itemId));
}

// Adds the sources in a fixed order: exploration, crafting, battle, missions. A source that does
// not apply leaves out its heading and its line break too, so no blank line remains.
std::string GetCraftMaterialDescText(int32_t itemId) {
  std::string text = LocalizedString::Get("item_craft_material_desc_prefix") + "\n";
  const std::vector<int32_t> places = ItemUtil::GetObtainableExplorationPlaceIdList(itemId);
  if (!places.empty()) {
    text += LocalizedString::Get("item_craft_material_desc_ep_prefix");
    // The places follow one another on the same line; the loop adds no separator, so any between
    // them has to come from the text of the key. The facilities below work the same way.
    for (int32_t place : places) {
      text += LocalizedString::ReplaceWithKey("item_craft_material_desc_ep", "place", GetExplorationPlaceName(place));
    }
    text += "\n";
  }
  const std::vector<int32_t> facilities = ItemUtil::GetObtainableCraftFacilityIdList(itemId);
  if (!facilities.empty()) {
    text += LocalizedString::Get("item_craft_material_desc_cr_prefix");
    for (int32_t facility : facilities) {
      text += LocalizedString::ReplaceWithKey("item_craft_material_desc_cr", "facility", GetFacilityName(facility));
    }
    text += "\n";
  }
  if (ItemUtil::IsObtainableByBattle(itemId)) text += LocalizedString::Get("item_craft_material_desc_bt") + "\n";
  if (ItemUtil::IsObtainableByMission(itemId)) text += LocalizedString::Get("item_craft_material_desc_mi") + "\n";
  return text;
}

std::string GetBattleItemEffectText(int32_t itemId) {
  return DescribeSingleValueRows(SettingDataUtil::GetBattleItemEffectSettingDataList(itemId));
}

std::string GetSupportEffectDesc(const CardParameterData& cardParameter) {
  return DescribeSingleValueRows(SettingDataUtil::GetPlayerSupporterEffectList(cardParameter.CardId()));
}

// Levels count from 1 and the lists from 0, so level 3 reads entry 2 of the value, duration and
// probability lists. Each list is checked on its own, and a missing entry counts as 0. The caller
// chooses the delimiter here, unlike in the other effect lists.
std::string GetLeaderSkillDesc(int32_t cardId, int32_t leaderSkillLevel, std::string_view delimiter) {
  const int32_t index = leaderSkillLevel - 1;
  std::vector<std::string> parts;
  for (const auto& row : SettingDataUtil::GetLeaderSkillEffectList(cardId)) {
    parts.push_back(DescribeEffectRow(row.effect_category, row.effect_type, row.affected_unit_range,
                                      row.affected_unit_type, row.opponent_unit_type,
                                      EntryOrZero(row.effect_value_list, index),
                                      EntryOrZero(row.continuous_affected_millisec_list, index),
                                      EntryOrZero(row.extra_propability_list, index)));
  }
  return Join(parts, delimiter);
}

std::string GetDirectEffectDesc(BattleDirectEffectType effectType, BattleTargetUnitRangeType range,
                                BattleUnitType unitType, int32_t value) {
  const std::string text = TextOf("ef_direct_", Number(effectType));
  // Fills the two placeholders common to the effects that have a target. The unit type text is
  // left to the caller, because recovery drops it for an effect on the unit itself while damage,
  // freeze and knock-back keep it.
  auto withRange = [&](const std::string& unitTypeText) {
    return Fill(Fill(text, "range", RangeText(range)), "unit_type", unitTypeText);
  };
  switch (effectType) {
    case BattleDirectEffectType::RecoverHpPerMille:
      // The value is in thousandths and the text shows percent, so it is divided by 10: 125 is
      // passed on as 12.5.
      return Fill(withRange(UnitTypeUnlessSelf("ef_unit_type_", range, unitType)), "percent",
                  Fraction(value, 10.0f, "0.##"));
    case BattleDirectEffectType::GainFuel: return Fill(text, "value", value);
    case BattleDirectEffectType::AddDamage:
      return Fill(withRange(TextOf("ef_unit_type_", Number(unitType))), "value", value);
    case BattleDirectEffectType::Freeze:
    case BattleDirectEffectType::ForceKnockBack: return withRange(TextOf("ef_unit_type_", Number(unitType)));
    // Has no description, so the text looked up above is dropped and the empty text returned. A
    // value outside the enumeration ends the same way.
    case BattleDirectEffectType::SummonSpecialUnit: break;
  }
  return {};
}

std::string GetContinuousEffectDesc(BattleContinuousEffectRequiredConditionType requiredConditionType,
                                    int32_t requiredConditionValue, BattleContinuousEffectType effectType,
                                    BattleTargetUnitRangeType range, BattleUnitType unitType,
                                    BattleUnitType opponentUnitType, int32_t value,
                                    std::optional<int32_t> durationMilliSec, int32_t extraProbability,
                                    std::optional<int32_t> limit) {
  // The placeholders shared by the continuous effects are filled first, and the switch then adds
  // only what the single type needs.
  std::string text = TextOf("ef_cont_", Number(effectType));
  text = Fill(text, "required_condition", GetRequiredConditionString(requiredConditionType, requiredConditionValue));
  text = Fill(text, "range", RangeText(range));
  text = Fill(text, "affected_unit_type", UnitTypeUnlessSelf("ef_affected_unit_type_", range, unitType));
  // Without a duration the placeholder is filled with the empty text, so it does not show. With
  // one, milliseconds become seconds: 2500 is passed on as 2.5.
  text = Fill(text, "duration_1",
              durationMilliSec ? LocalizedString::ReplaceWithKey("ef_duration_1", "sec",
                                                                 Fraction(*durationMilliSec, 1000.0f, "0.##"))
                               : std::string());

  const std::string opponent = TextOf("ef_opponent_", Number(opponentUnitType));
  const std::string upOrDown = UpOrDown(value, "ef_change_up", "ef_change_down");
  switch (effectType) {
    case BattleContinuousEffectType::ChangeAtk:
      return Fill(Fill(Fill(text, "opponent_unit_type", opponent), "percent", Abs(value)), "change", upOrDown);
    case BattleContinuousEffectType::ChangeDef:
      // Defence takes the opponent's wording from a different set of keys than the other effects,
      // so the text prepared above is not used here.
      return Fill(Fill(Fill(text, "opponent_unit_type", TextOf("ef_opponent_from_attack_", Number(opponentUnitType))),
                       "percent", Abs(value)),
                  "change", upOrDown);
    // Speed changes have their own pair of words instead of up and down, and they name no
    // opponent.
    case BattleContinuousEffectType::ChangeMoveSpeed:
    case BattleContinuousEffectType::ChangeActionIntervalDecreaseSpeed:
      return Fill(Fill(text, "percent", Abs(value)), "change",
                  UpOrDown(value, "ef_change_accelerate", "ef_change_decelerate"));
    // These three show only the chance of the effect; the value itself does not appear in the
    // text.
    case BattleContinuousEffectType::ChangeCriticalAttackRate:
    case BattleContinuousEffectType::FreezeByAttack:
    case BattleContinuousEffectType::ForceKnockBackByAttack:
      return Fill(Fill(text, "opponent_unit_type", opponent), "extra_probability", extraProbability);
    case BattleContinuousEffectType::RecoverHpPerMilleByAttack:
      // Thousandths again, shown as percent: 50 is passed on as 5. The probability goes in as it
      // is stored.
      return Fill(Fill(text, "extra_probability", extraProbability), "percent", Fraction(value, 10.0f, "0.##"));
    case BattleContinuousEffectType::GainFuelByAttack:
      return Fill(Fill(text, "extra_probability", extraProbability), "value", value);
    case BattleContinuousEffectType::ChangeAtkGraduallyWithAttackHitCount:
      text = Fill(Fill(Fill(text, "opponent_unit_type", opponent), "percent", Abs(value)), "change", upOrDown);
      // Only the skill panel passes a limit; without one the placeholder stays.
      return limit ? Fill(text, "limit", Abs(*limit)) : text;
  }
  // A type without a case gives the empty text, even though the shared placeholders have been
  // filled by then. A new effect type therefore shows nothing until it gets a case above.
  return {};
}

std::string GetRequiredConditionString(BattleContinuousEffectRequiredConditionType requiredConditionType,
                                       int32_t value) {
  // The empty text lets the caller fill its placeholder and show nothing, and no key is looked up
  // for None.
  if (requiredConditionType == BattleContinuousEffectRequiredConditionType::None) return {};
  return Fill(TextOf("ef_required_", Number(requiredConditionType)), "value", value);
}

// The text depends on the effect and target types together: effect type 2 on target type 1 uses
// "ste_effect_2_1". The stage effect id must exist.
std::string GetStageEffectText(int32_t stageEffectId) {
  const auto& effect = RequireRecord<BattleStageEffectSettingData>(stageEffectId);
  std::string text =
      LocalizedString::Get(Key("ste_effect_", effect.effect_type) + "_" + std::to_string(effect.target_type));
  // The target type decides what target_id refers to: a card, a character or a unit type. The same
  // number would give a different name in each.
  switch (static_cast<StageEffectTargetType>(effect.target_type)) {
    case StageEffectTargetType::CardId: text = Fill(text, "target", GetCardName(effect.target_id)); break;
    case StageEffectTargetType::CharacterId: text = Fill(text, "target", GetCharaName(effect.target_id)); break;
    case StageEffectTargetType::UnitType: text = Fill(text, "target", GetUnitTypeText(effect.target_id)); break;
  }
  switch (static_cast<StageEffectType>(effect.effect_type)) {
    case StageEffectType::ChangeAtk:
    case StageEffectType::ChangeDef:
      return Fill(Fill(text, "percent", Abs(effect.effect_value)), "change",
                  UpOrDown(effect.effect_value, "ste_change_up", "ste_change_down"));
    case StageEffectType::ChangeMoveSpeed:
    case StageEffectType::ChangeActionIntervalDecreaseSpeed:
      return Fill(Fill(text, "percent", Abs(effect.effect_value)), "change",
                  UpOrDown(effect.effect_value, "ste_change_accelerate", "ste_change_decelerate"));
  }
  return {};
}

// The count is the number of entries in the card's knock-back rate list. Counts of 0 and 1 share
// index 0, 3 gives index 2, and 5 or more give index 4.
std::string GetKnockBackCountText(int32_t cardId) {
  const auto count = static_cast<int64_t>(RequireRecord<CharacterCardSettingData>(cardId).knock_back_hp_rate.size());
  return Band("card_param_kb_count_", count, {1, 2, 3, 4});
}

// A speed of 120 or less gives index 0, 150 gives 2, and anything above 180 gives 4.
std::string GetMoveSpeedText(int32_t cardId) {
  return Band("card_param_move_speed_", RequireRecord<CharacterCardSettingData>(cardId).move_speed_per_sec,
              {120, 140, 160, 180});
}

// A shorter interval gives a lower index, so the index rises as the card acts more slowly: 2300
// gives 0, 3000 gives 3, and 3301 gives 4.
std::string GetActionIntervalText(int32_t cardId) {
  return Band("card_param_action_interval_", RequireRecord<CharacterCardSettingData>(cardId).action_interval_millisec,
              {2300, 2600, 2900, 3300});
}

std::string GetActionCountTypeText(int32_t cardId) {
  // Any effective range other than 0 counts as an attack on several units.
  const bool multi = RequireRecord<CharacterCardSettingData>(cardId).attack_effective_range != 0;
  return LocalizedString::Get(std::string("card_param_action_attack_type_") + (multi ? "multi" : "single"));
}

// Missions are looked up first, so an id present in both tables names the mission. An id missing
// there must exist among the trophy missions, as that record is required; a caller with an
// unchecked id has to test both tables first, as GetGiftTrayMessage does.
std::string GetMissionOrTrophyMissionName(int32_t missionOrTrophyMissionId, bool withPrefix) {
  if (const auto* mission = FindRecord<MissionSettingData>(missionOrTrophyMissionId)) {
    return GetMissionName(*mission, withPrefix);
  }
  return GetTrophyMissionName(RequireRecord<TrophyMissionSettingData>(missionOrTrophyMissionId), withPrefix);
}

std::string GetMissionName(const MissionSettingData& mission, bool withPrefix) {
  return ComposeMissionName(mission.id, mission.mission_group, mission.mission_type, mission.mission_target_list,
                            mission.mission_value, withPrefix);
}

std::string GetTrophyMissionName(const TrophyMissionSettingData& trophyMission, bool withPrefix) {
  return ComposeMissionName(trophyMission.id, trophyMission.mission_group, trophyMission.mission_type,
                            trophyMission.mission_target_list, trophyMission.mission_value, withPrefix);
}

// The challenge type's text decides what the target value means, so the one number is offered as a
// plain value, as seconds and as a character id. The character name is looked up in each case,
// even when the number is a count.
std::string GetBattleChallengeRewardDetail(int32_t challengeType, int32_t targetValue) {
  std::string text = TextOf("ss_challenge_detail_", challengeType);
  text = Fill(text, "value", targetValue);
  text = Fill(text, "sec", targetValue);
  return Fill(text, "chara_name", GetCharaName(targetValue));
}

std::string GetGiftTrayMessage(int32_t origin, const std::optional<std::string>& argument) {
  const std::string message = TextOf("gift_msg_", origin);
  // These origins carry an id in their argument, which is turned into a name below. For the others
  // the argument is put in as it came, or as the empty text when there is none.
  const bool numbered = (origin >= 11 && origin <= 15) || origin == 21 || origin == 22 || origin == 31 ||
                        origin == 81 || origin == 82;
  if (!numbered) return Fill(message, "0", argument.value_or(""));

  const std::optional<int32_t> id = argument ? ParseId(*argument) : std::nullopt;
  if (!id) return message;
  // The upper bounds are enough because only the numbered origins get this far: up to 15 means 11
  // to 15, and up to 22 then means 21 or 22.
  if (origin <= 15) return Fill(message, "name", GetStageName(*id));
  if (origin <= 22) return Fill(message, "name", GetExplorationPlaceName(*id));
  if (origin == 31) {
    // The id comes from outside and the name function requires a record, so both tables are
    // checked before it is called.
    if (!FindRecord<MissionSettingData>(*id) && !FindRecord<TrophyMissionSettingData>(*id)) return message;
    return Fill(message, "name", GetMissionOrTrophyMissionName(*id, false));
  }
  if (origin == 81) {
    const auto* pool = FindRecord<RankingEventTotalScoreRewardPoolSettingData>(*id);
    if (!pool) return message;
    return Fill(Fill(message, "name", GetRankingEventName(pool->ranking_event_id)), "score", pool->total_score);
  }
  // Only origin 82 is left here. The pool found goes on to RankingRewardRankText, which needs an
  // existing row to work out the ranks.
  const auto* pool = FindRecord<RankingEventRewardPoolSettingData>(*id);
  if (!pool) return message;
  return Fill(Fill(message, "name", GetRankingEventName(pool->ranking_event_id)), "rank", RankingRewardRankText(*pool));
}

}  // namespace Vantor::LocalizeUtil
