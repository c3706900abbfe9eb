/*
 * Checks two kinds of lookup in the master data: the effect rows that belong to an owner, and the
 * three numbered challenges of a stage. Effect rows carry no link to their owner; a lookup
 * computes the first id from the owner's number and walks upward until an id is missing. Those
 * lookups read the installed tables, so each effect test installs its own rows first, and a later
 * Install replaces them. The challenge tests need no tables, since they pass the stage record in.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "data/ChallengeSettingSupportData.h"
#include "data/MasterDataTestTables.h"
#include "data/SettingDataUtil.h"

namespace Vantor {
namespace {

using testing::IdsOf;
using testing::TestTables;

// Works for any row type with an id and an effect_type. The type is derived from the id, 1102
// giving 102, so a test can tell that a row's content came along with its id.
template <class T>
std::vector<T> RowsWithIds(std::initializer_list<int32_t> ids) {
  std::vector<T> rows;
  for (int32_t id : ids) {
    T row{};
    row.id = id;
    row.effect_type = id % 1000;
    rows.push_back(row);
  }
  return rows;
}

TEST(EffectRowsTest, PlayerSkillRowsOfOneSkillStopAtTheFirstMissingId) {
  TestTables()
      .With(RowsWithIds<BattlePlayerSkillEffectSettingData>({120311, 120321, 120322, 120324, 120331}))
      .Install();
  // Skill 2 of 1203 starts at 1203 * 100 + 2 * 10 + 1 = 120321. The walk takes 120321 and 120322
  // and stops at the missing 120323, so 120324 is not returned although it exists.
  EXPECT_EQ(IdsOf(SettingDataUtil::GetBattlePlayerSkillEffectSettingDataList(1203, 2)),
            (std::vector<int32_t>{120321, 120322}));
  EXPECT_EQ(IdsOf(SettingDataUtil::GetBattlePlayerSkillEffectSettingDataList(1203, 1)),
            (std::vector<int32_t>{120311}));
  // The first id, 120341, is already missing, which gives an empty list and no error.
  EXPECT_TRUE(SettingDataUtil::GetBattlePlayerSkillEffectSettingDataList(1203, 4).empty());
  EXPECT_TRUE(SettingDataUtil::GetBattlePlayerSkillEffectSettingDataList(1204, 1).empty());
}

TEST(EffectRowsTest, TheWalkIsNotBoundedToTheSkillsDecade) {
  // Only a gap ends a walk. Skill 1 starts at 120311 and, with no id missing, runs on through
  // 120320 into 120321, where skill 2 would start, so all eleven rows come back.
  std::initializer_list<int32_t> ids = {120311, 120312, 120313, 120314, 120315, 120316,
                                        120317, 120318, 120319, 120320, 120321};
  TestTables().With(RowsWithIds<BattlePlayerSkillEffectSettingData>(ids)).Install();
  auto rows = SettingDataUtil::GetBattlePlayerSkillEffectSettingDataList(1203, 1);
  EXPECT_EQ(IdsOf(rows), std::vector<int32_t>(ids));
}

TEST(EffectRowsTest, EveryOwnerLookupUsesItsOwnTable) {
  TestTables()
      .With(RowsWithIds<BattleItemEffectSettingData>({1101, 1102, 1104}))
      .With(RowsWithIds<BattleEnemySkillEffectSettingData>({50001, 50002}))
      .With(RowsWithIds<BattleLeaderSkillEffectSettingData>({120301}))
      .With(RowsWithIds<BattlePlayerSupporterEffectSettingData>({120301, 120302, 120303}))
      .With(RowsWithIds<BattleEnemySupporterEffectSettingData>({50001}))
      .Install();
  // These owners have no skill number, so the first id is the owner * 100 + 1: item 11 starts at
  // 1101 and stops before the missing 1103.
  EXPECT_EQ(IdsOf(SettingDataUtil::GetBattleItemEffectSettingDataList(11)), (std::vector<int32_t>{1101, 1102}));
  EXPECT_EQ(IdsOf(SettingDataUtil::GetBattleEnemySkillEffectSettingDataList(500)),
            (std::vector<int32_t>{50001, 50002}));
  // Id 120301 is in both the leader and the supporter table, with one row in the first and three
  // in the second, so reading the wrong table would change the length of the list.
  EXPECT_EQ(IdsOf(SettingDataUtil::GetLeaderSkillEffectList(1203)), (std::vector<int32_t>{120301}));
  EXPECT_EQ(IdsOf(SettingDataUtil::GetPlayerSupporterEffectList(1203)),
            (std::vector<int32_t>{120301, 120302, 120303}));
  EXPECT_EQ(IdsOf(SettingDataUtil::GetEnemySupporterEffectList(500)), (std::vector<int32_t>{50001}));
  EXPECT_TRUE(SettingDataUtil::GetEnemySupporterEffectList(1203).empty());
  EXPECT_TRUE(SettingDataUtil::GetBattleItemEffectSettingDataList(12).empty());
}

TEST(EffectRowsTest, ANotLoadedTableGivesNoRows) {
  TestTables().Install();
  EXPECT_TRUE(SettingDataUtil::GetBattleItemEffectSettingDataList(11).empty());
  EXPECT_TRUE(SettingDataUtil::GetBattlePlayerSkillEffectSettingDataList(1203, 1).empty());
}

TEST(EffectRowsTest, ListsKeepTheirRecordsAcrossALaterLoad) {
  TestTables().With(RowsWithIds<BattleItemEffectSettingData>({1101, 1102})).Install();
  auto rows = SettingDataUtil::GetBattleItemEffectSettingDataList(11);
  // Installing again replaces the tables while the list is still held. The rows must be copies or
  // otherwise keep their records alive, or the reads below would fail.
  TestTables().Install();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[1].id, 1102);
  EXPECT_EQ(rows[1].effect_type, 102);
}

// The first challenge has a value of 0 but a real reward, and the third has everything except a
// reward item. This separates the reward item from the other fields when existence is tested.
BattleStageSettingData StageWithChallenges() {
  BattleStageSettingData s;
  s.id = 3005;
  s.challenge1_type = 1;
  s.challenge1_value = 0;
  s.challenge1_reward_item_id = 21;
  s.challenge1_reward_count = 50;
  s.challenge2_type = 3;
  s.challenge2_value = 120;
  s.challenge2_reward_item_id = 3001;
  s.challenge2_reward_count = 2;
  s.challenge3_type = 4;
  s.challenge3_value = 12;
  s.challenge3_reward_item_id = 0;
  s.challenge3_reward_count = 5;
  return s;
}

TEST(ChallengeTest, ReadsEachChallengeWithItsOrigin) {
  auto stage = StageWithChallenges();
  ChallengeSettingSupportData second(stage, 2);
  EXPECT_EQ(second.RewardItemId, 3001);
  EXPECT_EQ(second.RewardCount, 2);
  EXPECT_EQ(second.TargetChallengeType, 3);
  EXPECT_EQ(second.TargetChallengeValue, 120);
  EXPECT_EQ(second.RewardOriginType, RewardOriginType::STAGE_CHALLENGE2_REWARD);
  EXPECT_EQ(ChallengeSettingSupportData(stage, 1).RewardOriginType, RewardOriginType::STAGE_CHALLENGE1_REWARD);
  // The third challenge can be read although ExistsChallenge denies it, so a caller has to ask for
  // existence separately.
  ChallengeSettingSupportData third(stage, 3);
  EXPECT_EQ(third.RewardOriginType, RewardOriginType::STAGE_CHALLENGE3_REWARD);
  EXPECT_EQ(third.TargetChallengeValue, 12);
  EXPECT_EQ(third.RewardCount, 5);
}

TEST(ChallengeTest, ExistsWhenTheRewardItemIdIsAboveZero) {
  auto stage = StageWithChallenges();
  EXPECT_TRUE(SettingDataUtil::ExistsChallenge(stage, 1));
  EXPECT_TRUE(SettingDataUtil::ExistsChallenge(stage, 2));
  EXPECT_FALSE(SettingDataUtil::ExistsChallenge(stage, 3));
  // A negative id counts as no reward too, so the test is for above zero and not just for
  // non-zero.
  stage.challenge3_reward_item_id = -4;
  EXPECT_FALSE(SettingDataUtil::ExistsChallenge(stage, 3));
}

TEST(ChallengeTest, OtherNumbersNameTheStageAndTheNumber) {
  auto stage = StageWithChallenges();
  // Challenges are numbered from 1 to 3; these values lie just outside on both sides, plus a
  // negative one.
  for (int32_t number : {0, 4, -1}) {
    try {
      (void)SettingDataUtil::ExistsChallenge(stage, number);
      ADD_FAILURE() << number;
    } catch (const std::runtime_error& e) {
      EXPECT_EQ(std::string(e.what()),
                "Invalid challenge. StageId:3005, ChallengeNumber:" + std::to_string(number));
    }
  }
}

}  // namespace
}  // namespace Vantor
