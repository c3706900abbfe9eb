/*
 * Checks the rewriting of table patterns into the syntax that Regex compiles. Accepted patterns go
 * through ExpectMatches, which rewrites, compiles and matches, so those cases judge how the result
 * behaves and not how it is spelt. Refused patterns stop at FromTableSyntax and are judged by
 * their error text, while plain ones must come out identical.
 */
#include "engine/regex/TableSyntax.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/regex/Regex.h"

using engine::regex::FromTableSyntax;
using engine::regex::Regex;

namespace {

// IsMatch finds the pattern anywhere in the subject, so a case that must cover the whole subject
// carries ^ and $ itself.
struct MatchCase {
  const char* pattern;
  const char* subject;
  bool match;
};

// A failing ASSERT returns from this helper only, so the caller's loop goes on with the next case.
// The messages carry the pattern and its rewritten form because the reported line is the same for
// all cases.
void ExpectMatches(const MatchCase& c) {
  auto rewritten = FromTableSyntax(c.pattern);
  ASSERT_TRUE(rewritten) << c.pattern << ": " << rewritten.error();
  auto re = Regex::Compile(*rewritten);
  ASSERT_TRUE(re) << c.pattern << " as " << *rewritten << ": " << re.error();
  EXPECT_EQ(re->IsMatch(c.subject), c.match) << c.pattern << " as " << *rewritten << " on " << c.subject;
}

}  // namespace

TEST(TableSyntax, NamedBlocksBecomeCodePointRanges) {
  // The complements need care: \P{IsSpecials} must still accept U+1F600, which lies above the
  // 16-bit range, and [^\P{IsBasicLatin}] negates twice, so it accepts x and refuses 日.
  const MatchCase cases[] = {
      {"\\p{IsKatakana}+", "カタカナ", true},
      {"\\p{IsKatakana}", "ひらがな", false},
      {"^\\p{IsHiragana}+$", "ひらがな", true},
      {"^\\p{IsHiragana}+$", "ひらがナ", false},
      {"\\p{IsCJKUnifiedIdeographs}", "大魔王", true},
      {"\\p{IsCJKUnifiedIdeographs}", "abc", false},
      {"\\p{IsCJKUnifiedIdeographsExtensionA}", "\u3400", true},
      {"\\p{IsCJKSymbolsandPunctuation}", "「", true},
      {"\\p{IsHalfwidthandFullwidthForms}", "ｶ", true},
      {"\\p{IsHalfwidthandFullwidthForms}", "Ａ", true},
      {"\\p{IsHalfwidthandFullwidthForms}", "A", false},
      {"\\p{IsBasicLatin}", "A", true},
      {"\\p{IsLatin-1Supplement}", "é", true},
      {"\\p{IsGreek}", "λ", true},
      {"\\p{IsGreekandCoptic}", "λ", true},
      {"\\p{IsCyrillic}", "Ж", true},
      {"\\p{IsPrivateUse}", "\uE000", true},
      {"^\\P{IsBasicLatin}+$", "日本", true},
      {"^\\P{IsBasicLatin}+$", "日本a", false},
      {"^\\P{IsSpecials}+$", "\U0001F600", true},
      // Inside a class, plain and negated, and the two combined.
      {"^[\\p{IsHiragana}\\p{IsKatakana}ー]{3}$", "あアー", true},
      {"^[\\p{IsHiragana}\\p{IsKatakana}]$", "a", false},
      {"[\\P{IsKatakana}]", "カ", false},
      {"[\\P{IsKatakana}]", "a", true},
      {"^[^\\P{IsBasicLatin}]$", "x", true},
      {"^[^\\P{IsBasicLatin}]$", "日", false},
      // General categories are spelt alike.
      {"\\p{Lu}\\p{Ll}", "Ab", true},
      {"[\\P{L}]", "a", false},
  };
  for (const auto& c : cases) ExpectMatches(c);
}

TEST(TableSyntax, ClassSubtractionBecomesALookahead) {
  // Subtraction applies after negation: [^a-z-[0-9]] takes everything but a-z and then drops the
  // digits, leaving A but not 5. In the nested case the inner class is aeiou without u, so only a,
  // e, i and o are removed. The {3} cases show that each repeated character is tested: "bad" would
  // pass if only its first letter were. [-[a]] is the class of '-', '[' and 'a' followed by a
  // literal ']', hence the subject "[]".
  const MatchCase cases[] = {
      {"^[a-z-[aeiou]]+$", "rhythm", true},
      {"^[a-z-[aeiou]]+$", "word", false},
      {"[a-z-[aeiou]]{3}", "bcd", true},
      {"[a-z-[aeiou]]{3}", "bad", false},
      {"^[a-z-[aeiou-[u]]]+$", "uxu", true},  // nested: u is back in
      {"^[a-z-[aeiou-[u]]]+$", "ax", false},
      {"^[^a-z-[0-9]]$", "A", true},
      {"^[^a-z-[0-9]]$", "5", false},
      {"^[^a-z-[0-9]]$", "b", false},
      {"^[a-z-[^b]]$", "b", true},
      {"^[a-z-[^b]]$", "c", false},
      {"[\\p{IsKatakana}-[ー]]", "ー", false},
      {"[\\p{IsKatakana}-[ー]]", "カ", true},
      {"^[\\d-[5]]$", "5", false},
      {"^[\\d-[5]]$", "4", true},
      {"(?<=[a-z-[x]])y", "xy", false},
      {"(?<=[a-z-[x]])y", "ay", true},
      // No subtraction: a leading '-', and '-' before a class escape's neighbour.
      {"^[-[a]]$", "[]", true},
      {"^[\\d-z]$", "-", true},
      {"^[\\d-z]$", "z", true},
      {"^[\\d-z]$", "m", false},
  };
  for (const auto& c : cases) ExpectMatches(c);
}

TEST(TableSyntax, EscapesAndConstructsSpeltDifferently) {
  // The surrogate pair D83D DE00 joins into one code point: 0x10000 + 0x3D * 0x400 + 0x200 =
  // 0x1F600. Context decides several others: \b is a backspace inside a class and a word boundary
  // outside, and \<w> refers back to a group named w, while \<b without such a group is a plain
  // '<' and b. The '[' inside (?#...) must not open a class.
  const MatchCase cases[] = {
      {"\\u30AB", "カ", true},
      {"^[\\u30A0-\\u30FF]+$", "カナ", true},
      {"\\uD83D\\uDE00", "\U0001F600", true},
      {"\\x41\\x62", "Ab", true},
      {"a\\vb", "a\vb", true},
      {"a\\vb", "a\nb", false},  // a vertical tab, not any vertical space
      {"[\\v]", "\n", false},
      {"[\\b]", "\b", true},
      {"\\bword\\b", "a word here", true},
      {"\\0101", "\b1", true},  // \0 takes two more octal digits: "\010", then "1"
      {"\\101", "A", true},     // octal once there are fewer groups
      {"[[]", "[", true},
      {"^[a[]+$", "a[a", true},
      {"[]a]", "]", true},
      {"^[a-]$", "-", true},
      {"(?<w>ab)\\k<w>", "abab", true},
      {"(?'w'ab)\\k'w'", "abab", true},
      {"(ab)\\k<1>", "abab", true},
      {"(?<w>ab)\\<w>", "abab", true},
      {"a\\<b", "a<b", true},
      {"(?i)dark", "DARK", true},
      {"(?i:d)ark", "Dark", true},
      {"(?#a [note)bad", "bad", true},
      {"\\.", "x", false},
      {"\\あ", "あ", true},
      {"\\cA", "\x01", true},
      {"(?=ab)a(?!c)", "ab", true},
      {"(?>a+)b", "aab", true},
  };
  for (const auto& c : cases) ExpectMatches(c);
}

TEST(TableSyntax, WhatCannotBeRewrittenIsRefusedWithTheReason) {
  // The reason is a fragment to be found in the error, not the whole text. Several patterns, such
  // as \h, \K and (?|a|b), have a meaning in PCRE, yet are refused here instead of being passed
  // through. Block names are case-sensitive, and a surrogate pair that is fine outside a class is
  // refused inside one.
  const struct {
    const char* pattern;
    const char* reason;
  } cases[] = {
      {"(?<open-close>a)", "balancing group"},
      {"(?<-close>a)", "balancing group"},
      {"(?'a-b'x)", "balancing group"},
      {"\\p{IsHighSurrogates}", "UTF-16"},
      {"[\\P{IsLowSurrogates}]", "UTF-16"},
      {"\\uD83D", "lone UTF-16 surrogate"},
      {"\\uDE00x", "lone UTF-16 surrogate"},
      {"\\uD83Dx", "lone UTF-16 surrogate"},
      {"[\\uD83D\\uDE00]", "surrogate in a class"},
      {"\\p{Han}", "unknown property \"Han\""},
      {"\\p{iskatakana}", "unknown property"},
      {"\\pL", "without {name}"},
      {"\\p{IsKatakana", "unclosed"},
      {"[[:alpha:]]", "\"[:\""},
      {"[a-z-[aeiou]x]", "subtraction must end"},
      {"\\h", "unknown escape \\h"},
      {"\\Qa\\E", "unknown escape \\Q"},
      {"\\K", "unknown escape"},
      {"\\_", "unknown escape"},
      {"[\\q]", "unknown escape"},
      {"(?|a|b)", "unknown group construct"},
      {"(?P<n>a)", "unknown group construct"},
      {"(?R)", "unknown group construct"},
      {"(*UTF)a", "quantifies nothing"},
      {"\\u30A", "hex digits"},
      {"\\x4", "hex digits"},
      {"\\x{41}", "hex digits"},
      {"\\c1", "control character"},
      {"[z-a]", "backwards"},
      {"[a-\\d]", "ends a range"},
      {"[a-\\p{L}]", "ends a range"},
      {"a\\", "backslash ends"},
      {"[abc", "unclosed class"},
      {"[a-z-[aeiou]", "subtraction must end"},
      {"\\k<a", "malformed \\k"},
      {"\\k", "malformed \\k"},
      {"(?#open", "unclosed comment"},
      {"(?<name", "unclosed group name"},
      {"[\xff]", "not UTF-8"},
  };
  for (const auto& c : cases) {
    auto rewritten = FromTableSyntax(c.pattern);
    // The rewritten text is read only when the assertion fails, which is exactly when there is
    // one.
    ASSERT_FALSE(rewritten) << c.pattern << " gave " << *rewritten;
    EXPECT_NE(rewritten.error().find(c.reason), std::string::npos) << c.pattern << ": " << rewritten.error();
    EXPECT_NE(rewritten.error().find("offset"), std::string::npos) << rewritten.error();
  }
}

TEST(TableSyntax, PlainPatternsPassUnchanged) {
  // Rewriting does not judge cost: (a+)+$ passes as it is, and the limits in Regex deal with it at
  // match time.
  for (const char* pattern : {"dark(lord)?", "^admin$", "魔王", "(a+)+$", "a{2,3}b*?", "x|y", "\\d+\\s\\w", "(?:ab)+",
                              "a\\.b\\$"}) {
    auto rewritten = FromTableSyntax(pattern);
    ASSERT_TRUE(rewritten) << pattern << ": " << rewritten.error();
    EXPECT_EQ(*rewritten, pattern);
  }
}
