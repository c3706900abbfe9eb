#pragma once

#include <cstdint>
#include <optional>

namespace Vantor {

// A ranking event the player takes part in.
struct RankingEventData {
  RankingEventData(int32_t rankingEventId, int32_t totalScore, std::optional<int32_t> currentRank)
      : RankingEventId(rankingEventId), TotalScore(totalScore), CurrentRank(currentRank) {}

  int32_t RankingEventId;
  int32_t TotalScore;
  std::optional<int32_t> CurrentRank;  // none = not ranked
};

}  // namespace Vantor
