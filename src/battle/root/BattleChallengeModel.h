#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "data/BattleStageSettingData.h"

namespace Vantor {

class BattleModel;

// The stage's up to three challenges: the counters kept over the whole battle (continues
// included) and their judgement when the battle is won.
class BattleChallengeModel {
 public:
  explicit BattleChallengeModel(BattleModel& parent) : parent_(parent) {}

  void OnDefeatedPlayerUnit();
  void OnStageFinished(int32_t clearedSec);
  // Challenge n is entry n - 1, up to the stage's last existing challenge; a challenge that does
  // not exist before it is not met. So the server's bit n - 1 is always challenge n.
  std::vector<bool> GetChallengeResultListOnFinish(int32_t stageId) const;
  // An unknown type is never achieved.
  bool HasAchievedChallengeOnFinished(BattleChallengeType challengeType, int32_t targetValue) const;
  int32_t Counter(BattleChallengeType challengeType) const;

 private:
  BattleModel& parent_;
  std::map<BattleChallengeType, int32_t> counters_;  // absent = 0
};

}  // namespace Vantor
