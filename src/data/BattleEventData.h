#pragma once

#include <cstdint>
#include <optional>

#include "data/BattleStageSettingData.h"

namespace Vantor {

// A battle event the player can enter now, with its window.
struct BattleEventData {
  // Looks the event's master row up; none when the master data lacks it.
  BattleEventData(int32_t eventId, int64_t startedAt, int64_t finishedAt);

  int32_t EventId;
  std::optional<BattleEventSettingData> SettingData;
  int64_t StartedAt;
  int64_t FinishedAt;
};

// One event stage with its event's window and the plays left.
struct BattleEventStageData {
  int32_t StageId = 0;
  int32_t StartedAt = 0;  // 0 and 0 when a weekly event is not open
  int32_t FinishedAt = 0;
  std::optional<int32_t> RemainPlayableCount;  // none: no play limit

  // No lower bound: more plays than remain leave a negative count until the next rebuild.
  void ReducePlayableCount(int32_t n) {
    if (RemainPlayableCount) *RemainPlayableCount -= n;
  }
};

}  // namespace Vantor
