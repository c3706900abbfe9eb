/*
 * Holds the battle's raw results next to the points and bonuses given for them, so that the popup
 * can print both side by side.
 */
#pragma once

#include <cstdint>

#include "network/ApiResponseSchema.h"

namespace Vantor {

// The score of a won ranking-event battle, carried to the win screen's score popup.
struct RankingEventBattleScoreResultData {
  // The eight int32 arguments convert silently into one another, so a swapped pair still compiles.
  // Note that scoreDetail sits in the middle here but is the last field.
  RankingEventBattleScoreResultData(int32_t score, int32_t stageId, int32_t clearedSec, int32_t usedItemCount,
                                    const Network::ApiResponseSchema::Definition::ScoreDetail& scoreDetail,
                                    int32_t maxDamage, int32_t knockedOutCount, int32_t criticalAttackHitCount,
                                    int32_t leaderSkillCount)
      : Score(score),
        StageId(stageId),
        ClearedSec(clearedSec),
        UsedItemCount(usedItemCount),
        MaxDamage(maxDamage),
        KnockedOutCount(knockedOutCount),
        CriticalAttackHitCount(criticalAttackHitCount),
        LeaderSkillCount(leaderSkillCount),
        ScoreDetail(scoreDetail) {}

  int32_t Score;
  int32_t StageId;
  int32_t ClearedSec;
  int32_t UsedItemCount;
  int32_t MaxDamage;
  int32_t KnockedOutCount;
  int32_t CriticalAttackHitCount;
  int32_t LeaderSkillCount;
  // Held by value, so this data does not depend on the answer it was taken from staying alive.
  Network::ApiResponseSchema::Definition::ScoreDetail ScoreDetail;
};

}  // namespace Vantor
