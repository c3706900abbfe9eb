/*
 * Checks the seeded random source: equal seeds repeat their draws, draws stay in range, and a
 * percent lottery uses up exactly one draw.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "battle/core/BattleEnvironment.h"

namespace Vantor {
namespace {

TEST(BattleRandomTest, TheSameSeedReplaysTheSameDraws) {
  SeededBattleRandom first(42);
  SeededBattleRandom second(42);
  SeededBattleRandom other(43);
  std::vector<float> a;
  std::vector<float> b;
  std::vector<float> c;
  for (int i = 0; i < 50; ++i) {
    a.push_back(first.Range(0.94f, 0.99f) + static_cast<float>(first.Range(1, 101)));
    b.push_back(second.Range(0.94f, 0.99f) + static_cast<float>(second.Range(1, 101)));
    c.push_back(other.Range(0.94f, 0.99f) + static_cast<float>(other.Range(1, 101)));
  }
  EXPECT_EQ(a, b);
  EXPECT_NE(a, c);
}

TEST(BattleRandomTest, DrawsStayInTheirRanges) {
  SeededBattleRandom random(7);
  std::vector<int> seen(101, 0);
  // About 50 draws fall on each of the 100 numbers, and the fixed seed gives the same result on
  // each run.
  for (int i = 0; i < 5000; ++i) {
    const int32_t lot = random.Range(1, 101);
    ASSERT_GE(lot, 1);
    ASSERT_LE(lot, 100);
    ++seen[static_cast<std::size_t>(lot)];
    const float factor = random.Range(0.94f, 0.99f);
    ASSERT_GE(factor, 0.94f);
    ASSERT_LE(factor, 0.99f);
  }
  for (int lot = 1; lot <= 100; ++lot) EXPECT_GT(seen[static_cast<std::size_t>(lot)], 0) << lot;
  EXPECT_EQ(random.Range(5, 5), 5);
  // The widest range: max - min is 4294967295, which does not fit an int32_t. The upper bound is
  // exclusive, while an empty range, as above, returns its minimum.
  EXPECT_EQ(random.Range(-2147483647 - 1, 2147483647) <= 2147483646, true);
}

TEST(BattleRandomTest, ALotteryDrawsOnceWhateverThePercent) {
  SeededBattleRandom random(1);
  SeededBattleRandom replay(1);
  EXPECT_FALSE(random.DrawLotByPercent(0));
  EXPECT_TRUE(random.DrawLotByPercent(100));
  // If 0 or 100 percent skipped the draw, the two sequences would be out of step here.
  replay.Range(1, 101);
  replay.Range(1, 101);
  EXPECT_EQ(random.Range(1, 101), replay.Range(1, 101)) << "both lotteries drew";
}

}  // namespace
}  // namespace Vantor
