/*
 * Works out card levels from experience, orders card lists for display and tests card lists
 * against stage conditions. Levels are derived on demand: the card gives its rarity, the rarity
 * its maximum level, and the thresholds are then compared one by one. Both listing overloads share
 * one template and differ in two lambdas, one that reaches a row's card parameters and one that
 * gives its group. No function keeps state between calls, so apart from the random pick the
 * results follow from the arguments and the master data.
 */
#include "data/CardUtil.h"

#include <algorithm>

#include "data/RequireRecord.h"
#include "data/SettingDataUtil.h"
#include "engine/core/Math.h"
#include "util/DataUtil.h"

namespace Vantor::CardUtil {
namespace {

// The level is the row's key and the rarity selects the column, so level 5 at rarity 3 reads
// required_total_exp_3 of row 5.
int32_t RequiredExp(int32_t level, int32_t rarity) {
  return SettingDataUtil::GetRequiredTotalExpByRarity(RequireRecord<ExpTableSettingData>(level), rarity);
}

// Smaller ranks come first in both sort directions, because the group is compared before the
// ascending flag is looked at. A value outside the enumeration gets 3 and goes last.
int GroupRank(DeckMemberSelectableStatusType status) {
  switch (status) {
    case DeckMemberSelectableStatusType::Removable: return 0;
    case DeckMemberSelectableStatusType::ExistsInAnotherSlot: return 1;
    case DeckMemberSelectableStatusType::Addable: return 2;
  }
  return 3;
}

// Stable sort of rows by (group, key in the chosen direction, card id descending unless the key is
// the id), with each row's keys computed once.
template <class Row, class ParamOf, class GroupOf>
std::vector<Row> SortedRows(std::span<const Row> fullList, const CardListingConditionData& condition, ParamOf paramOf,
                            GroupOf groupOf) {
  struct Keyed {
    int group;
    int32_t key;
    int32_t cardId;
    // Points into the caller's list, which must stay unchanged until the rows are copied out at
    // the end.
    const Row* row;
  };
  std::vector<Keyed> keyed;
  for (const Row& row : fullList) {
    // The callers' lambdas declare a reference as their return type; with a deduced type each
    // card's parameters would be copied here.
    const CardParameterData& param = paramOf(row);
    if (condition.FilteredUnitType != BattleUnitType::All && param.UnitType() != condition.FilteredUnitType) continue;
    keyed.push_back({groupOf(row), GetCardParameterForSorting(param, condition.SortType), param.CardId(), &row});
  }
  const bool ascending = condition.IsAscending;
  const bool byIdAfter = condition.SortType != CardSortType::Id;
  // With cards 5 and 9 at level 10 and card 1 at level 20, sorting by level gives 9, 5, 1
  // ascending and 1, 9, 5 descending. Full ties must answer false, both to keep a valid strict
  // ordering for stable_sort and to leave such rows in their input order.
  std::stable_sort(keyed.begin(), keyed.end(), [&](const Keyed& a, const Keyed& b) {
    if (a.group != b.group) return a.group < b.group;
    if (a.key != b.key) return ascending ? a.key < b.key : a.key > b.key;
    if (byIdAfter && a.cardId != b.cardId) return a.cardId > b.cardId;
    return false;
  });
  // Rows are copied only now, so the sort moves small entries instead of whole rows.
  std::vector<Row> sorted;
  sorted.reserve(keyed.size());
  for (const Keyed& k : keyed) sorted.push_back(*k.row);
  return sorted;
}

// A card id is compared directly, without a record lookup; the other targets need the card's
// master record.
bool Matches(StageRequiredConditionTargetType requiredType, int32_t requiredValue, int32_t cardId) {
  switch (requiredType) {
    case StageRequiredConditionTargetType::CardId: return cardId == requiredValue;
    case StageRequiredConditionTargetType::CharacterId:
      return RequireRecord<CharacterCardSettingData>(cardId).character_id == requiredValue;
    case StageRequiredConditionTargetType::UnitType:
      return RequireRecord<CharacterCardSettingData>(cardId).unit_type == requiredValue;
    case StageRequiredConditionTargetType::RarityGreaterThanOrEqual:
      return RequireRecord<CharacterCardSettingData>(cardId).rarity >= requiredValue;
  }
  return false;
}

}  // namespace

// Walks up the thresholds and answers the level before the first one not reached. With 0, 100 and
// 250 for levels 1 to 3, a total of 120 passes levels 1 and 2, falls short of 250 and gives 2; a
// total of 250 or more runs through the loop and gives the maximum, 3.
int32_t CalcLevel(int32_t cardId, int32_t totalExp) {
  const int32_t rarity = RequireRecord<CharacterCardSettingData>(cardId).rarity;
  const int32_t maxLevel = RequireRecord<RaritySettingData>(rarity).max_level;
  for (int32_t level = 1; level <= maxLevel; ++level) {
    // A total below the threshold of level 1 would give level 0 here, so it is raised to 1.
    if (totalExp < RequiredExp(level, rarity)) return std::max(1, level - 1);
  }
  return maxLevel;
}

// With thresholds 100 for level 2 and 250 for level 3, a total of 120 gives (120 - 100) / (250 -
// 100), about 0.13.
float ExpRateInLevel(int32_t cardId, int32_t totalExp) {
  const int32_t rarity = RequireRecord<CharacterCardSettingData>(cardId).rarity;
  const int32_t maxLevel = RequireRecord<RaritySettingData>(rarity).max_level;
  const int32_t level = CalcLevel(cardId, totalExp);
  // Has to come before the lookup of level + 1, which would go past the rarity's last level.
  if (level == maxLevel) return 1.0f;
  const float a = static_cast<float>(RequiredExp(level, rarity));
  const float b = static_cast<float>(RequiredExp(level + 1, rarity));
  // Avoids a division by zero. Beyond 16777216 two different integer thresholds can also become
  // equal once converted to float.
  if (a == b) return 0.0f;
  const float x = (static_cast<float>(totalExp) - a) / (b - a);
  // A total below the threshold of level 1 makes the quotient negative, which the clamp turns into
  // 0.
  return engine::Mathf::Clamp01(x);
}

std::vector<CardParameterData> CardDataListWithCondition(std::span<const CardParameterData> fullList,
                                                         const CardListingConditionData& condition) {
  // One constant group for all rows leaves the order to the key and the card id.
  return SortedRows<CardParameterData>(
      fullList, condition, [](const CardParameterData& p) -> const CardParameterData& { return p; },
      [](const CardParameterData&) { return 0; });
}

std::vector<DeckMemberListingCardData> CardDataListWithCondition(std::span<const DeckMemberListingCardData> fullList,
                                                                 const CardListingConditionData& condition) {
  // Parameter is dereferenced for each row, before the unit-type filter, so rows that will be
  // filtered out need one too.
  return SortedRows<DeckMemberListingCardData>(
      fullList, condition, [](const DeckMemberListingCardData& row) -> const CardParameterData& { return *row.Parameter; },
      [](const DeckMemberListingCardData& row) { return GroupRank(row.SelectableStatus); });
}

std::function<int32_t(const CardParameterData&)> GetSortFuncWithCardParameter(CardSortType sortType) {
  // The sort type is captured by value, so the returned function stays usable after this call
  // ends.
  return [sortType](const CardParameterData& param) { return GetCardParameterForSorting(param, sortType); };
}

int32_t GetCardParameterForSorting(const CardParameterData& param, CardSortType sortType) {
  switch (sortType) {
    case CardSortType::Id: return param.CardId();
    case CardSortType::Rarity: return param.CardSetting().rarity;
    case CardSortType::Rank: return param.Rank();
    case CardSortType::Level: return param.Level();
    case CardSortType::Cost: return SettingDataUtil::GetDefaultCost(param.CardSetting());
    case CardSortType::Hp: return param.Hp();
    case CardSortType::Atk: return param.Atk();
    case CardSortType::Def: break;
  }
  return param.Def();
}

std::optional<int32_t> GetLeaderCardId(std::span<const std::optional<int32_t>> memberCardIdList) {
  // Guards front(), which is undefined on an empty span. An empty first slot gives no leader even
  // when later slots are filled.
  if (memberCardIdList.empty()) return std::nullopt;
  return memberCardIdList.front();
}

std::optional<int32_t> GetRandomMemberCardId(std::span<const std::optional<int32_t>> memberCardIdList) {
  // Empty slots are dropped before the draw: from slots 7, none, 9 the pick is between 7 and 9.
  std::vector<int32_t> filled;
  for (const auto& id : memberCardIdList) {
    if (id) filled.push_back(*id);
  }
  if (filled.empty()) return std::nullopt;
  return DataUtil::GetRandomElement(filled);
}

bool IsIncludeStageRequiredCondition(StageRequiredConditionTargetType requiredType, int32_t requiredValue,
                                     std::span<const int32_t> targetCardIdList) {
  // An empty card list matches nothing and gives false.
  return std::any_of(targetCardIdList.begin(), targetCardIdList.end(),
                     [&](int32_t cardId) { return Matches(requiredType, requiredValue, cardId); });
}

bool IsSatisfiedStageRequiredCondition(StageRequiredConditionTargetType requiredType,
                                       StageRequiredConditionType conditionType, int32_t requiredValue,
                                       std::span<const int32_t> targetCardIdList) {
  const bool included = IsIncludeStageRequiredCondition(requiredType, requiredValue, targetCardIdList);
  // For an empty card list a Required condition therefore fails, and any other condition type is
  // satisfied.
  return conditionType == StageRequiredConditionType::Required ? included : !included;
}

std::vector<std::optional<CardExpData>> CreateCardExpListInDeck(
    std::span<const std::optional<int32_t>> deckCardIdList,
    const std::function<const CardParameterData*(int32_t cardId)>& getCardParameter) {
  std::vector<std::optional<CardExpData>> list;
  list.reserve(deckCardIdList.size());
  // Adds exactly one entry per slot, so entry i of the result belongs to slot i of the deck. The
  // id and experience are read out at once and the card pointer is not kept.
  for (const auto& cardId : deckCardIdList) {
    const CardParameterData* card = cardId ? getCardParameter(*cardId) : nullptr;
    if (card) {
      list.emplace_back(CardExpData(card->CardId(), card->TotalExp()));
    } else {
      list.emplace_back(std::nullopt);
    }
  }
  return list;
}

}  // namespace Vantor::CardUtil
