/*
 * Pins down what Regex promises its callers. Compile gives either a pattern or an error text,
 * Match tells a limit hit apart from a plain miss, and IsMatch and Replace turn such a hit into no
 * match and an unchanged subject.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/regex/Regex.h"

using engine::regex::Limits;
using engine::regex::Regex;

TEST(Regex, TablePatternsAsWritten) {
  const struct {
    const char* pattern;
    const char* subject;
    bool match;
  } cases[] = {
      {"^general.json$", "general.json", true},
      {"^general.json$", "generalxjson", true},  // the dot is any character
      {"^general.json$", "a_general.json", false},
      {"^general.json$", "general.json.bak", false},
      {"^scenario_messages_\\d+.json$", "scenario_messages_10.json", true},
      {"^scenario_messages_\\d+.json$", "scenario_messages_.json", false},
      {"^text_.*_en.json$", "text_card_en.json", true},
      {"^text_.*_en.json$", "text_card_ja.json", false},
      {"カード", "レアカード", true},
      {"^.{3}$", "カード", true},  // characters, not bytes
  };
  for (const auto& c : cases) {
    auto re = Regex::Compile(c.pattern);
    ASSERT_TRUE(re) << c.pattern << ": " << re.error();
    EXPECT_EQ(re->IsMatch(c.subject), c.match) << c.pattern << " on " << c.subject;
  }
}

TEST(Regex, APatternThatDoesNotCompileIsReported) {
  for (const char* bad : {"(", "[a-", "a{2,1}", "(?<n>a)(?<n>b)", "\xff", "\\u30ab"}) {
    auto re = Regex::Compile(bad);
    ASSERT_FALSE(re) << bad;
    EXPECT_NE(re.error().find("does not compile"), std::string::npos) << re.error();
  }
}

TEST(Regex, HittingALimitIsReportedAndMatchesNothing) {
  auto re = Regex::Compile("^(a+)+$");
  ASSERT_TRUE(re);
  // A run of 40 a's can be split between the nested quantifiers in 2^39 ways, and the final b
  // makes each of them fail.
  std::string hostile(40, 'a');
  hostile += 'b';
  auto r = re->Match(hostile);
  ASSERT_FALSE(r);
  EXPECT_NE(r.error().find("limit"), std::string::npos) << r.error();
  EXPECT_FALSE(re->IsMatch(hostile));
  EXPECT_EQ(re->Replace(hostile, "x"), hostile);
  EXPECT_TRUE(re->IsMatch("aaaa"));

  auto tight = Regex::Compile("(a|b)*c", Limits{.match = 50});
  ASSERT_TRUE(tight);
  EXPECT_FALSE(tight->Match(std::string(500, 'a') + "c"));
  EXPECT_TRUE(tight->IsMatch("abc"));
}

TEST(Regex, ReplaceIsLiteralAndGlobal) {
  auto re = Regex::Compile("\\$\\{name\\}");
  ASSERT_TRUE(re);
  // Neither $1 nor the backslash in the replacement is expanded.
  EXPECT_EQ(re->Replace("Hi ${name}, ${name}!", "$1 \\ ${x}"), "Hi $1 \\ ${x}, $1 \\ ${x}!");
  EXPECT_EQ(re->Replace("no placeholder", "x"), "no placeholder");
  std::string longer(1000, 'v');
  EXPECT_EQ(re->Replace("${name}${name}", longer), longer + longer);
}

TEST(Regex, InvalidUtf8SubjectsSimplyDoNotMatch) {
  auto re = Regex::Compile("bad");
  ASSERT_TRUE(re);
  // The space ends the hex escape, which would otherwise swallow the letters of "bad". The broken
  // bytes do not hide the valid text after them.
  auto r = re->Match("\xff\xfe bad");
  ASSERT_TRUE(r) << r.error();
  EXPECT_TRUE(*r);
  EXPECT_FALSE(re->IsMatch("\xc3"));
}
