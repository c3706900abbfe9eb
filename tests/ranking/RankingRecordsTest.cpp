#include <gtest/gtest.h>

#include "ranking/RankingEventBattleScoreResultData.h"
#include "records/RankingEventData.h"

namespace Vantor {
namespace {

TEST(RankingRecordsTest, ScoreResultStoresEachArgumentUnderItsName) {
  Network::ApiResponseSchema::Definition::ScoreDetail detail;
  detail.stage_clear = 1000;
  detail.time_bonus_percentage = 120;
  RankingEventBattleScoreResultData result(5400, 4001, 95, 3, detail, 88000, 41, 17, 2);
  EXPECT_EQ(result.Score, 5400);
  EXPECT_EQ(result.StageId, 4001);
  EXPECT_EQ(result.ClearedSec, 95);
  EXPECT_EQ(result.UsedItemCount, 3);
  EXPECT_EQ(result.MaxDamage, 88000);
  EXPECT_EQ(result.KnockedOutCount, 41);
  EXPECT_EQ(result.CriticalAttackHitCount, 17);
  EXPECT_EQ(result.LeaderSkillCount, 2);
  EXPECT_EQ(result.ScoreDetail.stage_clear, 1000);
  EXPECT_EQ(result.ScoreDetail.time_bonus_percentage, 120);
}

TEST(RankingRecordsTest, AnUnrankedPlayerHasNoRank) {
  RankingEventData unranked(3, 0, std::nullopt);
  EXPECT_FALSE(unranked.CurrentRank.has_value());
  RankingEventData ranked(3, 9100, 12);
  EXPECT_EQ(ranked.CurrentRank, 12);
}

}  // namespace
}  // namespace Vantor
