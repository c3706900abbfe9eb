#pragma once

#include <cstdint>

namespace Vantor {

// The player's clear record of one stage.
struct StageRecordData {
  StageRecordData(int32_t bestClearedTime, int32_t clearedChallengeBitFlag)
      : BestClearedTime(bestClearedTime), ClearedChallengeBitFlag(clearedChallengeBitFlag) {}

  int32_t BestClearedTime;          // seconds, as the server reports it
  int32_t ClearedChallengeBitFlag;  // bit n - 1 set when challenge n has been met
};

}  // namespace Vantor
