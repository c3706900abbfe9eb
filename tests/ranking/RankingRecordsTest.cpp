/*
 * Checks that ranking values land in the right fields, both for sample tables loaded from master
 * data and for records built through constructors. The table tests look rows up by id and compare
 * them with known numbers; the constructor tests read back what they passed in.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "data/MasterData.h"
#include "data/RankingSettingData.h"
#include "data/RequireRecord.h"
#include "player/PlayerStateSupport.h"
#include "ranking/RankingEventBattleScoreResultData.h"
#include "records/RankingEventData.h"

namespace Vantor {
namespace {

// Adds nothing to the base fixture; it gives these tests their own suite name.
class RankingMasterRowsTest : public testing::PlayerStateFixture {};

// Every member of the four ranking tables reaches its field under its own name.
TEST_F(RankingMasterRowsTest, TheSampleGamesRankingTablesLoadMemberByMember) {
  // The sample tables must be loaded before the first RequireRecord lookup.
  testing::LoadSampleMasterData();
  const auto& event = RequireRecord<RankingEventSettingData>(1);
  EXPECT_EQ(event.ranking_event_banner_name, "tower_trial");
  // The four times are in seconds and increase in this order. The ranking view opens 86400
  // seconds, one day, after the start, and the event ends 259200 seconds, three days, after the
  // battles do.
  EXPECT_EQ(event.started_at, 1767225600);
  EXPECT_EQ(event.ranking_view_started_at, 1767312000);
  EXPECT_EQ(event.battle_finished_at, 1924732799);
  EXPECT_EQ(event.finished_at, 1924991999);

  const auto& pool = RequireRecord<RankingEventRewardPoolSettingData>(6);
  // Comparing tuples checks the five columns together, in the order event, border, item id, item
  // type, count.
  EXPECT_EQ(std::make_tuple(pool.ranking_event_id, pool.ranking_border, pool.item_id, pool.item_type, pool.item_count),
            std::make_tuple(1, 1000, 3302, 103, 3));
  const auto& score = RequireRecord<RankingEventTotalScoreRewardPoolSettingData>(3);
  EXPECT_EQ(std::make_tuple(score.ranking_event_id, score.total_score, score.item_id, score.item_type, score.item_count),
            std::make_tuple(1, 100000, 71001, 999, 1));

  // Loaded though nothing reads it: the scores come from the server.
  const auto& table = RequireRecord<RankingEventScoreTableSettingData>(5001);
  EXPECT_EQ(table.stage_clear_score, 5000);
  // The item-use columns hold negative numbers, so their fields have to stay signed.
  EXPECT_EQ(table.min_item_used_count_score, -500);
  EXPECT_EQ(table.item_used_count_score_unit, -50);
  EXPECT_EQ(table.max_cleared_time_score_percentage, 150);
  EXPECT_EQ(table.cleared_time_unit, 10);
}

TEST(RankingRecordsTest, ScoreResultStoresEachArgumentUnderItsName) {
  Network::ApiResponseSchema::Definition::ScoreDetail detail;
  detail.stage_clear = 1000;
  detail.time_bonus_percentage = 120;
  // Most parameters are plain numbers that the compiler would let a caller swap. Each argument
  // therefore has a different value, and a mix-up such as knocked out 41 against critical hits 17
  // shows up below.
  RankingEventBattleScoreResultData result(5400, 4001, 95, 3, detail, 88000, 41, 17, 2);
  EXPECT_EQ(result.Score, 5400);
  EXPECT_EQ(result.StageId, 4001);
  EXPECT_EQ(result.ClearedSec, 95);
  EXPECT_EQ(result.UsedItemCount, 3);
  EXPECT_EQ(result.MaxDamage, 88000);
  EXPECT_EQ(result.KnockedOutCount, 41);
  EXPECT_EQ(result.CriticalAttackHitCount, 17);
  EXPECT_EQ(result.LeaderSkillCount, 2);
  // The detail is stored as a nested record; the two members set above are the ones read back.
  EXPECT_EQ(result.ScoreDetail.stage_clear, 1000);
  EXPECT_EQ(result.ScoreDetail.time_bonus_percentage, 120);
}

TEST(RankingRecordsTest, AnUnrankedPlayerHasNoRank) {
  // Having no rank is an empty optional rather than a rank of 0.
  RankingEventData unranked(3, 0, std::nullopt);
  EXPECT_FALSE(unranked.CurrentRank.has_value());
  RankingEventData ranked(3, 9100, 12);
  // An empty optional never equals a number, so this also proves that a rank is present.
  EXPECT_EQ(ranked.CurrentRank, 12);
}

}  // namespace
}  // namespace Vantor
