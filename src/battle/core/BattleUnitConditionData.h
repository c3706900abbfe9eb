#pragma once

#include <cstdint>
#include <optional>

#include "battle/core/BattleUnitTypes.h"
#include "data/BattleEffectSettingData.h"
#include "records/BattleEffectTypes.h"
#include "records/CardTypes.h"

namespace Vantor {

class BattleUnitBaseData;
class BattleUnitTable;

// The origin ids of a continuous effect.
struct BattleUnitConditionSourceData {
  std::optional<int32_t> OriginUnitId;
  std::optional<int32_t> OriginItemId;
  std::optional<int32_t> OriginSkillEffectId;
  std::optional<int32_t> OriginLeaderSkillEffectId;

  static BattleUnitConditionSourceData FromUnit(int32_t unitId, std::optional<int32_t> skillEffectId = {}) {
    return {unitId, std::nullopt, skillEffectId, std::nullopt};
  }
  static BattleUnitConditionSourceData FromItem(int32_t itemId) {
    return {std::nullopt, itemId, std::nullopt, std::nullopt};
  }
  static BattleUnitConditionSourceData FromLeaderSkill(int32_t leaderSkillEffectId) {
    return {std::nullopt, std::nullopt, std::nullopt, leaderSkillEffectId};
  }
};

// One continuous effect ("condition") of the battle-wide list: which units it reaches, what it
// changes, against which opponents, under which HP requirement and for how long.
class BattleUnitConditionData {
 public:
  BattleUnitConditionData(BattleContinuousEffectRequiredConditionType requiredConditionType,
                          int32_t requiredConditionValue, BattleTargetUnitRangeType affectedUnitRangeType,
                          BattleUnitType affectedUnitType, BattleContinuousEffectType effectType, int32_t effectValue,
                          BattleUnitType effectiveOpponentUnitType, BattleEffectSourceType sourceType,
                          std::optional<int32_t> effectiveMillisec, int32_t extraProbability,
                          BattleUnitConditionSourceData sourceData, std::optional<int32_t> targetUnitId,
                          std::optional<int32_t> effectValueLimit);

  // A card skill's effect row at the card's skill level, for the unit of the card.
  static BattleUnitConditionData CreateByPlayerSkill(const BattlePlayerSkillEffectSettingData& row,
                                                     int32_t skillLevel, int32_t unitId);
  static BattleUnitConditionData CreateByEnemySkill(const BattleEnemySkillEffectSettingData& row, int32_t unitId);
  // A player or enemy supporter's continuous row.
  template <class Owner>
  static BattleUnitConditionData CreateBySupporter(const SingleValueEffectSettingData<Owner>& row,
                                                   int32_t supporterUnitId) {
    return CreateTimed(row, BattleEffectSourceType::SupporterUnit,
                       BattleUnitConditionSourceData::FromUnit(supporterUnitId));
  }
  static BattleUnitConditionData CreateByBattleItem(const BattleItemEffectSettingData& row, int32_t itemId);
  // At the leader card's leader-skill level; a list shorter than the level gives 0.
  static BattleUnitConditionData CreateByLeaderSkill(const BattleLeaderSkillEffectSettingData& row,
                                                     int32_t leaderSkillLevel);

  BattleContinuousEffectRequiredConditionType RequiredConditionType;
  int32_t RequiredConditionValue;
  BattleTargetUnitRangeType AffectedUnitRangeType;
  BattleUnitType AffectedUnitType;
  BattleUnitConditionSourceData SourceData;
  BattleContinuousEffectType EffectType;
  int32_t EffectValue;
  std::optional<int32_t> EffectValueLimit;
  BattleEffectSourceType SourceType;
  BattleUnitType EffectiveOpponentUnitType;
  std::optional<int32_t> EffectiveMillisec;  // none lasts until the condition leaves with its unit
  int32_t TriggeredPercentageByAttack;
  std::optional<int32_t> TargetUnitId;  // when set, the one unit always reached
  std::optional<float> RemainSec;

  bool IsInfiniteDuration() const { return !EffectiveMillisec || !RemainSec; }

  bool IsAffectedUnit(const BattleUnitBaseData& unit) const;
  bool IsEffectiveToOpponent(BattleContinuousEffectType effectType, BattleUnitType opponentUnitType) const;
  // The HP requirement on the source unit among the units on the field.
  bool IsSatisfyRequiredCondition(const BattleUnitTable& existsUnits) const;
  bool IsSupportUnitEffect(int32_t unitId) const;
  bool IsSelfSkillEffect(const BattleUnitBaseData& unit) const;

 private:
  // The one-value rows of supporters and items: no HP requirement, a duration, no target or limit.
  template <class Owner>
  static BattleUnitConditionData CreateTimed(const SingleValueEffectSettingData<Owner>& row,
                                             BattleEffectSourceType sourceType, BattleUnitConditionSourceData source) {
    return BattleUnitConditionData(
        BattleContinuousEffectRequiredConditionType::None, 0,
        static_cast<BattleTargetUnitRangeType>(row.affected_unit_range),
        static_cast<BattleUnitType>(row.affected_unit_type), static_cast<BattleContinuousEffectType>(row.effect_type),
        row.effect_value, static_cast<BattleUnitType>(row.opponent_unit_type), sourceType,
        row.continuous_affected_millisec, row.extra_propability, source, std::nullopt, std::nullopt);
  }
};

}  // namespace Vantor
