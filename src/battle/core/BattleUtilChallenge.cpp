/*
 * Builds a bit mask of the challenges a stage has, then counts its bits or compares cleared flags
 * with it.
 */
#include "battle/core/BattleUtil.h"

#include <bit>
#include <cstdint>

#include "data/RequireRecord.h"
#include "data/SettingDataUtil.h"
#include "util/Constant.h"

namespace Vantor::BattleUtil {

namespace {

// The bits of the challenges the stage has.
int32_t ExistingChallengeMask(int32_t stageId) {
  const auto& stage = RequireRecord<BattleStageSettingData>(stageId);
  int32_t mask = 0;
  for (int32_t number = 1; number <= Constant::Battle::ChallengeCountMax; ++number) {
    if (SettingDataUtil::ExistsChallenge(stage, number)) mask |= 1 << (number - 1);
  }
  return mask;
}

}  // namespace

bool IsClearedChallenge(int32_t challengeNumber, int32_t clearedBitFlag) {
  // Keeps the shift count in range: challenge 0 would shift by -1, which is undefined.
  if (challengeNumber < 1 || challengeNumber > Constant::Battle::ChallengeCountMax) return false;
  return (clearedBitFlag & (1 << (challengeNumber - 1))) != 0;
}

bool IsClearedAllChallenge(int32_t stageId, int32_t clearedBitFlag) {
  // The match is exact: with challenges 1 and 3 the mask is 1 + 4 = 5, so flags of 7 don't pass.
  return clearedBitFlag == ExistingChallengeMask(stageId);
}

int32_t CalcChallengeCount(int32_t stageId) {
  return std::popcount(static_cast<uint32_t>(ExistingChallengeMask(stageId)));
}

}  // namespace Vantor::BattleUtil
