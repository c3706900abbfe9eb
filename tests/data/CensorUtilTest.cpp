/*
 * Runs names through CensorUtil::IsCensored against installed word patterns and compares the yes
 * or no answers. The first check needs a state without rows, so it must stay ahead of Install. At
 * the end the test requires that no exception was reported, although one of the patterns does not
 * compile.
 */
#include "data/CensorUtil.h"

#include <gtest/gtest.h>

#include <string>

#include "data/MasterDataTestTables.h"
#include "engine/testing/EngineFixture.h"

namespace Vantor {
namespace {

class CensorUtilTest : public engine::testing::EngineFixture {};

TEST_F(CensorUtilTest, LevelOneWordsMatchAnywhereCaseSensitively) {
  EXPECT_FALSE(CensorUtil::IsCensored("anything")) << "no master data yet";
  // Row 2 fails to compile and row 3 has level 0, so "(broken" and "mild" must pass as names,
  // while "admins" passes because row 4 is anchored at both ends.
  testing::TestTables()
      .With<CensoredWordSettingData>({{.id = 1, .word = "dark(lord)?", .restrict_level = 1},
                                      {.id = 2, .word = "(broken", .restrict_level = 1},
                                      {.id = 3, .word = "mild", .restrict_level = 0},
                                      {.id = 4, .word = "^admin$", .restrict_level = 1},
                                      {.id = 5, .word = "魔王", .restrict_level = 1},
                                      {.id = 6, .word = "(a+)+$", .restrict_level = 1},
                                      {.id = 7, .word = "^\\p{IsKatakana}+$", .restrict_level = 1}})
      .Install();
  struct Case {
    const char* name;
    bool censored;
  };
  const Case cases[] = {
      {"the darklord", true},  {"Dark", false},          {"mild", false},      {"admin", true},
      {"admins", false},       {"(broken", false},       {"大魔王", true},      {"", false},
      {"Alice", false},        {"カタカナ", true},       {"カタカナ1", false},
      {"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa!", true},  // too costly to tell: censored
  };
  for (const auto& c : cases) EXPECT_EQ(CensorUtil::IsCensored(c.name), c.censored) << c.name;
  EXPECT_TRUE(reportedExceptions().empty());
}

}  // namespace
}  // namespace Vantor
