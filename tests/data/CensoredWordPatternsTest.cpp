/*
 * Checks how the censored word table becomes a list of compiled patterns and how that list matches
 * text. Each test installs rows with TestTables, fetches the list from the MasterData singleton
 * and matches against it. Installing again replaces the earlier rows, so a list has to be fetched
 * anew to see them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "data/MasterDataTestTables.h"

namespace Vantor {
namespace {

using testing::TestTables;

std::vector<int32_t> Ids(const CensoredWordPatterns& patterns) {
  std::vector<int32_t> ids;
  for (const auto& word : patterns.words) ids.push_back(word.id);
  return ids;
}

TEST(CensoredWordPatternsTest, CompilesTheTakingPartWordsOncePerLoadAndReportsBadOnes) {
  ::testing::internal::CaptureStderr();
  // The capture starts before the install and ends after the list is fetched, so it holds reports
  // from both steps.
  TestTables()
      .With<CensoredWordSettingData>({{.id = 1, .word = "bad(word)?", .restrict_level = 1},
                                      {.id = 2, .word = "mild", .restrict_level = 2},
                                      {.id = 3, .word = "(unclosed", .restrict_level = 1},
                                      {.id = 4, .word = "^x+y$", .restrict_level = 1},
                                      {.id = 5, .word = "(?<a-b>x)", .restrict_level = 1},
                                      {.id = 6, .word = "^\\p{IsKatakana}{3}$", .restrict_level = 1},
                                      {.id = 7, .word = "[a-z-[a-x]]{2}", .restrict_level = 1}})
      .Install();
  auto patterns = MasterData::Instance().CensorPatterns();
  std::string log = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(Ids(*patterns), (std::vector<int32_t>{1, 4, 6, 7}));
#ifndef NDEBUG
  EXPECT_NE(log.find("censored word 3 left out: regex does not compile"), std::string::npos) << log;
  EXPECT_NE(log.find("censored word 5 left out: a balancing group"), std::string::npos) << log;
  // Two lines for rows 3 and 5 only: row 2 is left out for its level, without a report.
  EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 2) << log;
#endif
  EXPECT_TRUE(patterns->MatchesAny("a badword here"));
  EXPECT_TRUE(patterns->MatchesAny("xxxy"));
  EXPECT_TRUE(patterns->MatchesAny("カタナ"));
  // Row 7 subtracts a-x from a-z and leaves y and z, so "zzz" has the two in a row it needs. "xay"
  // below has just one.
  EXPECT_TRUE(patterns->MatchesAny("zzz"));
  EXPECT_FALSE(patterns->MatchesAny("xay"));
  EXPECT_FALSE(patterns->MatchesAny("mild"));
  EXPECT_FALSE(patterns->MatchesAny("(unclosed"));
  // The same pointer shows that a second fetch does not compile again.
  EXPECT_EQ(MasterData::Instance().CensorPatterns(), patterns);

  TestTables().With<CensoredWordSettingData>({{.id = 5, .word = "mild", .restrict_level = 1}}).Install();
  EXPECT_TRUE(MasterData::Instance().CensorPatterns()->MatchesAny("mild"));
  EXPECT_FALSE(MasterData::Instance().CensorPatterns()->MatchesAny("badword"));
}

TEST(CensoredWordPatternsTest, AMatchThatHitsALimitCountsAsCensored) {
  TestTables()
      .With<CensoredWordSettingData>({{.id = 1, .word = "(a+)+$", .restrict_level = 1},
                                      {.id = 2, .word = "never", .restrict_level = 1}})
      .Install();
  auto patterns = MasterData::Instance().CensorPatterns();
  ::testing::internal::CaptureStderr();
  // The "!" keeps $ from matching, and (a+)+ can split 40 letters in exponentially many ways, so
  // the limit ends the search.
  EXPECT_TRUE(patterns->MatchesAny(std::string(40, 'a') + "!"));
  std::string log = ::testing::internal::GetCapturedStderr();
#ifndef NDEBUG
  EXPECT_NE(log.find("censored word 1 counts as a match: regex limit reached"), std::string::npos) << log;
#endif
  EXPECT_FALSE(patterns->MatchesAny("aaa!")) << "short names stay within the limits";
  // An install without tables leaves an empty list, not the previous one.
  TestTables().Install();
  EXPECT_TRUE(MasterData::Instance().CensorPatterns()->words.empty());
}

}  // namespace
}  // namespace Vantor
