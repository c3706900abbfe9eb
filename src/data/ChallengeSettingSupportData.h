#pragma once

#include <cstdint>

#include "data/BattleStageSettingData.h"
#include "records/ItemType.h"

namespace Vantor {

// Challenge 1, 2 or 3 of a stage, read from the stage's record.
struct ChallengeSettingSupportData {
  // Throws for a challenge number other than 1, 2 and 3.
  ChallengeSettingSupportData(const BattleStageSettingData& stageSetting, int32_t challengeNumber);

  int32_t RewardItemId = 0;
  int32_t RewardCount = 0;
  int32_t TargetChallengeType = 0;  // BattleChallengeType
  int32_t TargetChallengeValue = 0;
  Vantor::RewardOriginType RewardOriginType = Vantor::RewardOriginType::NONE;
};

}  // namespace Vantor
