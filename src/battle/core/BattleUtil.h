#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "records/CardTypes.h"

namespace Vantor {

class BattleUnitBaseData;
class BattleUnitConditionData;

using BattleUnitConditionList = std::vector<std::shared_ptr<BattleUnitConditionData>>;

// Static rules over units and the condition list, for the simulation and the condition icons.
namespace BattleUtil {

// All matches every type. A query without an opponent asks for None, which only All matches.
bool IsTargetUnitType(BattleUnitType targetUnitType, const BattleUnitBaseData& judgedUnit);
bool IsTargetUnitType(BattleUnitType targetUnitType, BattleUnitType judgedUnitType);

// The conditions that reach the unit, in list order.
BattleUnitConditionList GetAffectedContinuousEffectList(std::span<const std::shared_ptr<BattleUnitConditionData>> conditionList,
                                                        const BattleUnitBaseData& unit);
// The conditions that reach the unit newest first, the unit's own skills before the rest.
BattleUnitConditionList GetSortedUnitConditionListForUi(std::span<const std::shared_ptr<BattleUnitConditionData>> conditionList,
                                                        const BattleUnitBaseData& unitData);

bool IsChangedAtkBuff(const BattleUnitConditionData& condition);
bool IsChangedAtkDebuff(const BattleUnitConditionData& condition);
bool IsChangedDefBuff(const BattleUnitConditionData& condition);
bool IsChangedDefDebuff(const BattleUnitConditionData& condition);
bool IsChangedMoveSpeedBuff(const BattleUnitConditionData& condition);
bool IsChangedMoveSpeedDebuff(const BattleUnitConditionData& condition);
bool IsChangedActionIntervalDecreaseSpeedBuff(const BattleUnitConditionData& condition);
bool IsChangedActionIntervalDecreaseSpeedDebuff(const BattleUnitConditionData& condition);
// These two judge the triggered percentage, not the value.
bool IsChangedCriticalAttackRateBuff(const BattleUnitConditionData& condition);
bool IsChangedCriticalAttackRateDebuff(const BattleUnitConditionData& condition);
bool IsChangedAtkGraduallyWithAttackHitCountBuff(const BattleUnitConditionData& condition);
bool IsChangedAtkGraduallyWithAttackHitCountDebuff(const BattleUnitConditionData& condition);
// The four per-hit kinds, whatever their value.
bool IsAdditionalEffectWhenAttackBuff(const BattleUnitConditionData& condition);

bool HasBuff(std::span<const std::shared_ptr<BattleUnitConditionData>> conditionList);
bool HasDebuff(std::span<const std::shared_ptr<BattleUnitConditionData>> conditionList);

// A stage record's cleared-challenge flag: bit n - 1 is challenge n. Whether a challenge exists
// is one rule everywhere (its reward item id is above 0), so a stage whose challenge 2 is missing
// but 3 is there is all cleared with bits 0 and 2.
bool IsClearedChallenge(int32_t challengeNumber, int32_t clearedBitFlag);
bool IsClearedAllChallenge(int32_t stageId, int32_t clearedBitFlag);
int32_t CalcChallengeCount(int32_t stageId);

}  // namespace BattleUtil
}  // namespace Vantor
