/*
 * Builds continuous effects from the rows of skills, items and leader skills, and answers whom
 * they touch and when they hold. The Create functions bring differently shaped rows into one set
 * of fields, and the queries work on those fields without going back to the master data. Affected
 * unit, opponent type and required condition are separate tests, which the caller has to combine.
 * HP conditions read the source unit at the time of the query, so the answer may change between
 * calls.
 */
#include "battle/core/BattleUnitConditionData.h"

#include <utility>

#include "battle/core/BattleArithmetic.h"
#include "battle/core/BattleMasterData.h"
#include "battle/core/BattleUnitData.h"
#include "battle/core/BattleUnitTable.h"
#include "battle/core/BattleUtil.h"

namespace Vantor {

namespace {

// A limit list of any other length is ignored as a whole, so this number has to follow a change in
// the count of skill levels.
constexpr int32_t SkillLevelCount = 5;

}  // namespace

BattleUnitConditionData::BattleUnitConditionData(
    BattleContinuousEffectRequiredConditionType requiredConditionType, int32_t requiredConditionValue,
    BattleTargetUnitRangeType affectedUnitRangeType, BattleUnitType affectedUnitType,
    BattleContinuousEffectType effectType, int32_t effectValue, BattleUnitType effectiveOpponentUnitType,
    BattleEffectSourceType sourceType, std::optional<int32_t> effectiveMillisec, int32_t extraProbability,
    BattleUnitConditionSourceData sourceData, std::optional<int32_t> targetUnitId,
    std::optional<int32_t> effectValueLimit)
    : RequiredConditionType(requiredConditionType), RequiredConditionValue(requiredConditionValue),
      AffectedUnitRangeType(affectedUnitRangeType), AffectedUnitType(affectedUnitType),
      SourceData(std::move(sourceData)), EffectType(effectType), EffectValue(effectValue),
      EffectValueLimit(effectValueLimit), SourceType(sourceType), EffectiveOpponentUnitType(effectiveOpponentUnitType),
      EffectiveMillisec(effectiveMillisec), TriggeredPercentageByAttack(extraProbability), TargetUnitId(targetUnitId) {
  // A duration of 1500 milliseconds starts as 1.5 seconds. Without a duration RemainSec keeps its
  // initial value, so EffectiveMillisec is the field that tells whether an effect is timed.
  if (EffectiveMillisec) RemainSec = BattleArithmetic::MillisecToSec(*EffectiveMillisec);
}

// The level picks the same position in each list: level 3 reads index 2 of effect values,
// probabilities and limits. A value or probability list too short for the level gives 0 instead of
// throwing.
BattleUnitConditionData BattleUnitConditionData::CreateByPlayerSkill(const BattlePlayerSkillEffectSettingData& row,
                                                                     int32_t skillLevel, int32_t unitId) {
  const auto range = static_cast<BattleTargetUnitRangeType>(row.affected_unit_range);
  const int32_t index = skillLevel - 1;
  std::optional<int32_t> limit;
  // The limit list counts only when it has a value for every skill level.
  if (row.effect_value_limit_list.size() == SkillLevelCount) {
    limit = BattleMasterData::AtOrZero(row.effect_value_limit_list, index);
  }
  // No duration is passed, so the effect is not timed. The unit's id is kept as the source, which
  // the required condition is later tested on. For the Self range it is stored as the target as
  // well, because IsAffectedUnit has no range case for Self and would otherwise match no unit.
  return BattleUnitConditionData(
      static_cast<BattleContinuousEffectRequiredConditionType>(row.required_condition_type),
      row.required_condition_value, range, static_cast<BattleUnitType>(row.affected_unit_type),
      static_cast<BattleContinuousEffectType>(row.effect_type), BattleMasterData::AtOrZero(row.effect_value_list, index),
      static_cast<BattleUnitType>(row.opponent_unit_type), BattleEffectSourceType::Skill, std::nullopt,
      BattleMasterData::AtOrZero(row.extra_propability_list, index),
      BattleUnitConditionSourceData::FromUnit(unitId, row.id),
      range == BattleTargetUnitRangeType::Self ? std::optional<int32_t>(unitId) : std::nullopt, limit);
}

// Enemy rows hold one value per field instead of a list per level, so no level is needed and the
// row's limit is passed on directly.
BattleUnitConditionData BattleUnitConditionData::CreateByEnemySkill(const BattleEnemySkillEffectSettingData& row,
                                                                    int32_t unitId) {
  const auto range = static_cast<BattleTargetUnitRangeType>(row.affected_unit_range);
  return BattleUnitConditionData(
      static_cast<BattleContinuousEffectRequiredConditionType>(row.required_condition_type),
      row.required_condition_value, range, static_cast<BattleUnitType>(row.affected_unit_type),
      static_cast<BattleContinuousEffectType>(row.effect_type), row.effect_value,
      static_cast<BattleUnitType>(row.opponent_unit_type), BattleEffectSourceType::Skill, std::nullopt,
      row.extra_propability, BattleUnitConditionSourceData::FromUnit(unitId, row.id),
      range == BattleTargetUnitRangeType::Self ? std::optional<int32_t>(unitId) : std::nullopt,
      row.effect_value_limit);
}

BattleUnitConditionData BattleUnitConditionData::CreateByBattleItem(const BattleItemEffectSettingData& row,
                                                                    int32_t itemId) {
  // The source is the item's id, not the row's, so all effects from one item share the same
  // source.
  return CreateTimed(row, BattleEffectSourceType::BattleItem, BattleUnitConditionSourceData::FromItem(itemId));
}

// The level selects the duration along with the strength: level 2 reads index 1 of values,
// durations and probabilities. A list without that entry gives a duration of 0, which still counts
// as timed and not as unlimited. No target unit is stored, so range and unit type alone decide who
// is affected.
BattleUnitConditionData BattleUnitConditionData::CreateByLeaderSkill(const BattleLeaderSkillEffectSettingData& row,
                                                                     int32_t leaderSkillLevel) {
  const int32_t index = leaderSkillLevel - 1;
  return BattleUnitConditionData(
      BattleContinuousEffectRequiredConditionType::None, 0,
      static_cast<BattleTargetUnitRangeType>(row.affected_unit_range),
      static_cast<BattleUnitType>(row.affected_unit_type), static_cast<BattleContinuousEffectType>(row.effect_type),
      BattleMasterData::AtOrZero(row.effect_value_list, index), static_cast<BattleUnitType>(row.opponent_unit_type),
      BattleEffectSourceType::LeaderSkill, BattleMasterData::AtOrZero(row.continuous_affected_millisec_list, index),
      BattleMasterData::AtOrZero(row.extra_propability_list, index),
      BattleUnitConditionSourceData::FromLeaderSkill(row.id), std::nullopt, std::nullopt);
}

bool BattleUnitConditionData::IsAffectedUnit(const BattleUnitBaseData& unit) const {
  // The stored target is compared before the unit type, so a self effect reaches its own unit
  // whatever type the row names.
  if (TargetUnitId && *TargetUnitId == unit.UnitId) return true;
  if (!BattleUtil::IsTargetUnitType(AffectedUnitType, unit)) return false;
  switch (AffectedUnitRangeType) {
    case BattleTargetUnitRangeType::Player:
      return unit.Kind() == BattleUnitKind::Player;
    case BattleTargetUnitRangeType::Monster:
      return unit.Kind() == BattleUnitKind::Enemy;
    case BattleTargetUnitRangeType::PlayerAndMonster:
      return true;
    // Self ends here for any unit other than the stored target.
    default:
      return false;
  }
}

// The opponent is judged by type alone; whether the effect's own unit qualifies is left to
// IsAffectedUnit.
bool BattleUnitConditionData::IsEffectiveToOpponent(BattleContinuousEffectType effectType,
                                                    BattleUnitType opponentUnitType) const {
  return EffectType == effectType && BattleUtil::IsTargetUnitType(EffectiveOpponentUnitType, opponentUnitType);
}

bool BattleUnitConditionData::IsSatisfyRequiredCondition(const BattleUnitTable& existsUnits) const {
  // Effects from items, supporters and leader skills hold without looking at any unit, even if a
  // required condition is set on them.
  if (SourceType != BattleEffectSourceType::Skill ||
      RequiredConditionType == BattleContinuousEffectRequiredConditionType::None) {
    return true;
  }
  // The condition is tested on the unit the skill came from, not on the one it affects. Once that
  // unit is no longer in the table, the condition fails and the effect stops holding.
  auto source = SourceData.OriginUnitId ? existsUnits.Find(*SourceData.OriginUnitId) : nullptr;
  if (!source) return false;
  const float hpPercent = source->HpPercent();
  const float value = static_cast<float>(RequiredConditionValue);
  // HP percentages are computed floats, so one that misses a required 30 by a rounding error has
  // to pass in both directions.
  const bool equal = BattleArithmetic::Approximately(hpPercent, value);
  switch (RequiredConditionType) {
    case BattleContinuousEffectRequiredConditionType::IsHpPercentLessOrEqual:
      return hpPercent <= value || equal;
    case BattleContinuousEffectRequiredConditionType::IsHpPercentGreaterOrEqual:
      return hpPercent >= value || equal;
    // A condition type without a case here counts as not met.
    default:
      return false;
  }
}

bool BattleUnitConditionData::IsSupportUnitEffect(int32_t unitId) const {
  // An origin without a unit id equals no number, so effects from other kinds of source give
  // false.
  return SourceType == BattleEffectSourceType::SupporterUnit && SourceData.OriginUnitId == unitId;
}

// Self refers to the origin, not to the range: a skill of this unit that affects other units also
// counts.
bool BattleUnitConditionData::IsSelfSkillEffect(const BattleUnitBaseData& unit) const {
  return SourceType == BattleEffectSourceType::Skill && SourceData.OriginUnitId == unit.UnitId;
}

}  // namespace Vantor
