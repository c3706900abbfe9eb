/*
 * Checks how a card's level, stats and total power follow from its id, total experience and rank.
 * Experience gives the level through the thresholds of the card's rarity, the level gives a growth
 * rate between 0 and 1, and the rate moves each stat from its initial value to the maximum of the
 * rank. All of it is read from the small tables that the fixture installs, so the expected numbers
 * hold for those tables only.
 */
#include "data/CardParameterData.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "cards/CardTestTables.h"
#include "data/CardUtil.h"
#include "engine/json/Json.h"

namespace Vantor {
namespace {

using testing::InstallCardTables;
using testing::TestCard;

enum : int32_t { ShortRange = 1, Support = 5 };

class CardParameterTest : public ::testing::Test {
 protected:
  // The second argument is the rarity, which selects the experience thresholds: rarity 1 has 80
  // levels and rarity 2 just one. The cards from 201 to 207 therefore stay at their initial stats,
  // which keeps the power sums easy to check.
  void SetUp() override {
    InstallCardTables({
        TestCard(101, 1, ShortRange, 500, 100, 50),
        TestCard(201, 2, ShortRange, 1000, 100, 50),
        TestCard(202, 2, Support, 1000, 100, 50),
        TestCard(203, 2, ShortRange, 1000, 100, 50, 2000, 150),
        TestCard(204, 2, ShortRange, 1120, 293, 191, 2600),
        TestCard(205, 2, Support, 1120, 293, 191, 2600, 150),
        TestCard(206, 2, ShortRange, 1000, 100, 50, 0),
        TestCard(207, 2, ShortRange, 12161, 322, 834, 2626),
        TestCard(301, 3, ShortRange, 500, 100, 50),
        TestCard(401, 4, ShortRange, 500, 100, 50),
    });
  }
};

TEST_F(CardParameterTest, StatsGrowWithTheLevelInSinglePrecision) {
  // Level 50 of 80: 49/79 of the way from 500 to 1500.
  CardParameterData card(101, 4900, 1, 1, 1);
  EXPECT_EQ(card.Level(), 50);
  EXPECT_FLOAT_EQ(card.GrowRate(), 49.0f / 79.0f);
  EXPECT_FALSE(card.IsMaxLevel());
  // The range of 1000 times 49/79 is 620.25, and the fraction is cut off: 500 + 620 = 1120.
  EXPECT_EQ(card.Hp(), 1120);
  EXPECT_EQ(card.Atk(), 100 + static_cast<int32_t>(200 * (49.0f / 79.0f)));
  EXPECT_EQ(card.HpWithMaxLevel(), 1500);
  EXPECT_EQ(card.UnlockedSkillCount(), 1);
  EXPECT_EQ(card.MoveSpeed(), 150);
  EXPECT_EQ(card.ActionIntervalMilliSec(), 2000);
  EXPECT_EQ(card.ActionRange(), 300);
  EXPECT_EQ(card.UnitType(), BattleUnitType::ShortRange);

  // Gives a card with the same experience at another rank. Each rank adds 100 to the highest hit
  // points here, so 1500 at rank 1 becomes 1700 at rank 3.
  CardParameterData rank3 = card.CreateCardParameterDataWithAnotherRank(3);
  EXPECT_EQ(rank3.HpWithMaxLevel(), 1700);
  EXPECT_EQ(rank3.UnlockedSkillCount(), 2);
  EXPECT_EQ(rank3.TotalExp(), 4900);
  EXPECT_FALSE(rank3.IsRankMax());
}

TEST_F(CardParameterTest, TotalPowerWeighsDefenceHitPointsAttackRateAndSpeed) {
  struct Case {
    int32_t cardId;
    int32_t power;
  };
  // Cards 201 and 202 differ only in unit type, and 720 * 1.5 = 1080 for the Support one. Card 203
  // differs from 201 in its last argument, which adds 250.
  for (const Case& c : {Case{201, 720}, Case{202, 1080}, Case{203, 970}, Case{204, 1125}, Case{205, 2533}}) {
    EXPECT_EQ(CardParameterData(c.cardId, 0, 1, 1, 1).TotalPower(), c.power) << c.cardId;
  }
  // Each step rounds to single precision: the same sum in double precision gives 4744.
  EXPECT_EQ(CardParameterData(207, 0, 1, 1, 1).TotalPower(), 4745);
  // An interval of 0 counts as 0.001 ms rather than dividing by zero.
  EXPECT_EQ(CardParameterData(206, 0, 1, 1, 1).TotalPower(), 500000448);
}

TEST_F(CardParameterTest, ASingleLevelRarityNeverGrows) {
  CardParameterData card(201, 5000, 2, 1, 1);
  EXPECT_EQ(card.Level(), 1);
  EXPECT_TRUE(card.IsMaxLevel());
  // The rate is (level - 1) / (highest level - 1), which would be 0 / 0 with a single level, so it
  // has to be fixed at 0.
  EXPECT_EQ(card.GrowRate(), 0.0f);
  EXPECT_EQ(card.Hp(), 1000) << "the initial value, not the rank's maximum";
  EXPECT_EQ(card.Def(), 50);
}

TEST_F(CardParameterTest, TheMaximumParametersReachEachRanksMaximum) {
  CardParameterData card = CardParameterData::CreateWithMaxParameter(101);
  // Level 80 needs 79 steps of 100 experience, and the highest rank, 5, gives 1500 + 4 * 100 =
  // 1900 hit points.
  EXPECT_EQ(card.TotalExp(), 7900);
  EXPECT_EQ(card.Level(), 80);
  EXPECT_TRUE(card.IsMaxLevel());
  EXPECT_EQ(card.GrowRate(), 1.0f);
  EXPECT_EQ(card.Hp(), card.HpWithMaxLevel());
  EXPECT_EQ(card.Hp(), 1900);
  EXPECT_EQ(card.Atk(), 700);
  EXPECT_EQ(card.Def(), 550);
  EXPECT_TRUE(card.IsRankMax());
  EXPECT_EQ(card.SkillLevel(), 5);
  EXPECT_EQ(card.LeaderSkillLevel(), 5);

  CardParameterData initial = CardParameterData::CreateWithInitialParameter(101);
  EXPECT_EQ(initial.Level(), 1);
  EXPECT_EQ(initial.Rank(), 1);
  EXPECT_EQ(initial.Hp(), 500);
  EXPECT_EQ(initial.GetParameter(ParameterType::Hp), 500);
  EXPECT_EQ(initial.GetParameter(ParameterType::Atk), 100);
  EXPECT_EQ(initial.GetParameter(ParameterType::Def), 50);
  EXPECT_EQ(initial.CardSetting().id, 101);
  EXPECT_EQ(initial.RaritySetting().max_level, 80);
}

TEST_F(CardParameterTest, LevelAndProgressFollowTheThresholds) {
  struct Case {
    int32_t cardId;
    int32_t exp;
    int32_t level;
    float rate;
  };
  // The rate is the share of the way from this level's threshold to the next. With 4899 experience
  // the level is 49, which starts at 4800, so the rate is 99 / 100. Card 301 reaches level 2 at 10
  // and the next level at 100, so 55 gives 45 / 90 = 0.5. The last level has no next threshold and
  // reports 1.
  const Case cases[] = {
      {401, 0, 1, 0.0f},        // required(1) = 0
      {101, 4900, 50, 0.0f},    // exactly a threshold
      {101, 4899, 49, 0.99f},   // one below it
      {101, 4950, 50, 0.5f},
      {101, -20, 1, 0.0f},      // never below level 1
      {101, 7900, 80, 1.0f},    // the last threshold
      {101, 999999, 80, 1.0f},  // beyond it: no more levels
      {301, 5, 1, 0.0f},        // below two equal thresholds
      {301, 10, 2, 0.0f},
      {301, 55, 2, 0.5f},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CardUtil::CalcLevel(c.cardId, c.exp), c.level) << c.cardId << " " << c.exp;
    EXPECT_FLOAT_EQ(CardUtil::ExpRateInLevel(c.cardId, c.exp), c.rate) << c.cardId << " " << c.exp;
  }
}

TEST_F(CardParameterTest, ImpossibleValuesThrowClearErrors) {
  CardParameterData card(101, 0, 1, 1, 1);
  // GetParameter answers for hit points, attack and defence; these other types have to throw
  // instead of returning a number.
  for (ParameterType type : {ParameterType::MoveSpeed, ParameterType::ActionInterval, ParameterType::KnockBackCount}) {
    try {
      (void)card.GetParameter(type);
      ADD_FAILURE() << static_cast<int>(type);
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ(e.what(), "Invalid ParamterType");
    }
  }
  // A rank that the card's lists do not hold, from a broken answer.
  EXPECT_THROW(CardParameterData(101, 0, 6, 1, 1), std::out_of_range);
  // Ranks count from 1 and the card has five, so 0 is refused in the same way as 6.
  EXPECT_THROW(CardParameterData(101, 0, 0, 1, 1), std::out_of_range);
  try {
    // An unknown card already fails in the constructor, so no object without a card record can
    // exist.
    CardParameterData(999, 0, 1, 1, 1);
    ADD_FAILURE();
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "No CharacterCard record for id 999");
  }
}

TEST(CardListingConditionDataTest, ReadsItsKeysAndKeepsDefaultsForMissingOnes) {
  CardListingConditionData fresh;
  // Comparing the whole text pins the key names, their order and the defaults together.
  EXPECT_EQ(engine::json::Write(fresh), R"({"sort_type":0,"filtered_unit_type":0,"is_ascending":false})");
  auto read = engine::json::Read<CardListingConditionData>(R"({"filtered_unit_type":-1,"is_ascending":true})");
  ASSERT_TRUE(read.ok());
  // The text has no sort_type, so the default stays, while the given -1 replaces the default
  // filter of 0.
  EXPECT_EQ(read->SortType, CardSortType::Id);
  EXPECT_EQ(read->FilteredUnitType, BattleUnitType::None);
  EXPECT_TRUE(read->IsAscending);
}

}  // namespace
}  // namespace Vantor
