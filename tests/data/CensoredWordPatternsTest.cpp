#include <gtest/gtest.h>

#include "data/MasterDataTestTables.h"

namespace Vantor {
namespace {

using testing::TestTables;

TEST(CensoredWordPatternsTest, CompilesTheTakingPartWordsOncePerLoadAndSkipsBadOnes) {
  TestTables()
      .With<CensoredWordSettingData>({{.id = 1, .word = "bad(word)?", .restrict_level = 1},
                                      {.id = 2, .word = "mild", .restrict_level = 2},
                                      {.id = 3, .word = "(unclosed", .restrict_level = 1},
                                      {.id = 4, .word = "^x+y$", .restrict_level = 1}})
      .Install();
  auto patterns = MasterData::Instance().CensorPatterns();
  EXPECT_EQ(patterns->patterns.size(), 2u);
  EXPECT_EQ(patterns->skippedIds, (std::vector<int32_t>{3}));
  EXPECT_TRUE(patterns->MatchesAny("a badword here"));
  EXPECT_TRUE(patterns->MatchesAny("xxxy"));
  EXPECT_FALSE(patterns->MatchesAny("mild"));
  EXPECT_FALSE(patterns->MatchesAny("(unclosed"));
  EXPECT_EQ(MasterData::Instance().CensorPatterns(), patterns);

  TestTables().With<CensoredWordSettingData>({{.id = 5, .word = "mild", .restrict_level = 1}}).Install();
  EXPECT_TRUE(MasterData::Instance().CensorPatterns()->MatchesAny("mild"));
  EXPECT_FALSE(MasterData::Instance().CensorPatterns()->MatchesAny("badword"));
}

TEST(CensoredWordPatternsTest, ABacktrackingBombMatchesNothingInsteadOfStalling) {
  TestTables().With<CensoredWordSettingData>({{.id = 1, .word = "(a+)+$", .restrict_level = 1}}).Install();
  EXPECT_FALSE(MasterData::Instance().CensorPatterns()->MatchesAny(std::string(40, 'a') + "!"));
  TestTables().Install();
  EXPECT_TRUE(MasterData::Instance().CensorPatterns()->patterns.empty());
}

}  // namespace
}  // namespace Vantor
