/*
 * Tests TextTable on its own, without an engine or files: sources of JSON text are merged in and
 * the table is asked for keys. Sources arrive as plain strings, in a ParseBuffer, or through a
 * Batch, and all three must lead to the same rules: later texts win, null keeps a key without
 * text, and a source that fails changes nothing. Several tests merge the same bytes by two routes
 * and compare the tables, so a change to one route must be matched in the other.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "text/TextTable.h"

namespace Vantor {
namespace {

TEST(TextTableTest, LaterEntriesWinAndNullKeepsTheKeyWithoutText) {
  TextTable table;
  ASSERT_TRUE(table.Merge(R"({"data":{"a":"one","b":"two","n":null}})").ok());
  ASSERT_TRUE(table.Merge(R"({"data":{"a":"uno","\u00e9":"\u00e9t\u00e9"}})").ok());
  EXPECT_EQ(table.Find("a"), "uno");
  EXPECT_EQ(table.Find("b"), "two");
  EXPECT_TRUE(table.Contains("n"));
  EXPECT_FALSE(table.Find("n").has_value());
  EXPECT_EQ(table.Find("\xc3\xa9"), "\xc3\xa9t\xc3\xa9");
  EXPECT_EQ(table.size(), 4u);
}

// Every source tries to change "a" to "changed", and three of them break only after that point, so
// a merge that wrote entries as it read them would be caught. The merge after the loop shows that
// failures leave the table usable.
TEST(TextTableTest, ASourceThatFailsHalfwayChangesNothing) {
  TextTable table;
  ASSERT_TRUE(table.Merge(R"({"data":{"a":"one"}})").ok());
  for (const char* broken : {R"({"data":{"a":"changed","b":2}})", R"({"data":{"a":"changed"},"other":[1]})",
                             R"({"texts":{"a":"changed"}})", R"({"data":{"a":"changed")"}) {
    EXPECT_FALSE(table.Merge(broken).ok()) << broken;
    EXPECT_EQ(table.Find("a"), "one") << broken;
    EXPECT_FALSE(table.Contains("b"));
  }
  ASSERT_TRUE(table.Merge(R"({"data":{"c":"three"}})").ok());
  EXPECT_EQ(table.Find("c"), "three");
  EXPECT_EQ(table.Find("a"), "one");
}

TEST(TextTableTest, GrowsPastManyEntries) {
  TextTable table;
  std::string source = R"({"data":{)";
  for (int i = 0; i < 5000; ++i) source += (i ? "," : "") + ("\"k" + std::to_string(i) + "\":\"v" + std::to_string(i) + "\"");
  source += "}}";
  ASSERT_TRUE(table.Merge(source).ok());
  EXPECT_EQ(table.size(), 5000u);
  // Samples 11 keys, k0, k499 and so on up to k4990. The keys run from 0 to 4999, so k5000 is the
  // first that must be absent.
  for (int i = 0; i < 5000; i += 499) EXPECT_EQ(table.Find("k" + std::to_string(i)), "v" + std::to_string(i));
  EXPECT_FALSE(table.Contains("k5000"));
  table.Clear();
  EXPECT_EQ(table.size(), 0u);
  EXPECT_FALSE(table.Contains("k1"));
}

// A source in a parse buffer, as the archive's texts are merged, reads as the same text does
// anywhere else: the same entries, the same later ones winning, the same errors.
TEST(TextTableTest, SourcesInAParseBufferReadAsAnyOther) {
  // Good and bad sources are mixed: odd spacing, repeated sections and keys, escapes in keys and
  // in the name "data", a surrogate pair and half of one, trailing commas and text, a bad byte,
  // and no bytes at all. No result is written down here; the test only demands that both routes
  // agree.
  const std::string sources[] = {
      R"({"data":{"a":"one","b":null,"c":""}})",
      "  {\n  \"data\" : {\r\n\t\"a\" :\t\"one\" ,\n \"n\":\"now\"\n }\n}\n  ",
      R"({"other":{"x":"y","z":null},"data":{"a":"1"},"more":{},"data":{"a":"2","x":"3"}})",
      R"({"data":{"q\"k":"\"\\\/\b\f\n\r\t","u":"\u0041\u00e9\u0000!","a":"\ud83d\ude00"}})",
      R"({"d\u0061ta":{"\u30ad":"\u30ad\u30fc","b":"two","b":"again"}})",
      R"({"data":{}})",
      R"({"other":{"a":"changed"}})",
      R"({"data":{"a":"changed","b":2}})",
      R"({"data":{"a":"changed",}})",
      R"({"data":{"a":"changed"}} x)",
      R"({"data":{"a":"\ud800"}})",
      "{\"data\":{\"a\":\"\xff\"}}",
      "",
  };
  const std::string keys[] = {"a", "b", "c", "n", "x", "z", "q\"k", "u", "\xe3\x82\xad", "data"};
  for (const std::string& source : sources) {
    // Both tables start with the same entries, so a failed source that still changed "a" or "n" in
    // one of them would show as a difference.
    TextTable plain, buffered;
    ASSERT_TRUE(plain.Merge(R"({"data":{"a":"base","n":null}})").ok());
    ASSERT_TRUE(buffered.Merge(R"({"data":{"a":"base","n":null}})").ok());
    engine::json::ParseBuffer buffer;
    // Resize makes room for exactly the source's length and returns the bytes to fill, which has
    // to happen before the merge.
    auto bytes = buffer.Resize(source.size());
    std::copy(source.begin(), source.end(), bytes.begin());
    auto fromText = plain.Merge(source);
    auto fromBuffer = buffered.Merge(buffer);
    ASSERT_EQ(fromText.ok(), fromBuffer.ok()) << source;
    // The message is compared only on failure, as a successful result carries no error to ask for.
    if (!fromText.ok()) {
      EXPECT_EQ(fromText.error().Message(), fromBuffer.error().Message()) << source;
    }
    EXPECT_EQ(plain.size(), buffered.size()) << source;
    // Most sources lack some of these keys on purpose: an absent key must be absent in both tables
    // too.
    for (const std::string& key : keys) {
      EXPECT_EQ(plain.Contains(key), buffered.Contains(key)) << source << " " << key;
      EXPECT_EQ(plain.Find(key), buffered.Find(key)) << source << " " << key;
    }
  }
}

// A batch indexes once at its end: its sources are found only then, later ones winning, and a
// source that fails keeps out nothing but itself.
TEST(TextTableTest, ABatchIsFoundWhenItEnds) {
  TextTable table;
  ASSERT_TRUE(table.Merge(R"({"data":{"a":"essential","e":"kept"}})").ok());
  // The returned buffer lives only until the end of the statement that uses it. The texts are
  // looked up after the batch has ended, so a merge must not leave the table pointing into the
  // buffer.
  auto buffer = [](const std::string& text) {
    auto parse = std::make_unique<engine::json::ParseBuffer>();
    auto bytes = parse->Resize(text.size());
    std::copy(text.begin(), text.end(), bytes.begin());
    return parse;
  };
  {
    // The inner block decides when the batch ends: leaving it destroys the batch, and only then do
    // its entries become visible.
    TextTable::Batch batch(table);
    EXPECT_TRUE(batch.Merge(*buffer(R"({"data":{"a":"first","b":"first"}})")).ok());
    // "c" is well formed and comes before the number that breaks the source, yet it must not
    // appear later; the sources before and after this one still count.
    EXPECT_FALSE(batch.Merge(*buffer(R"({"data":{"c":"broken","d":1}})")).ok());
    EXPECT_TRUE(batch.Merge(*buffer(R"({"data":{"b":"second","n":null}})")).ok());
    // While the batch is open the table answers as it did before it: the old text for "a", and no
    // "b".
    EXPECT_EQ(table.Find("a"), "essential");
    EXPECT_FALSE(table.Contains("b"));
  }
  EXPECT_EQ(table.Find("a"), "first");
  EXPECT_EQ(table.Find("b"), "second");
  EXPECT_EQ(table.Find("e"), "kept");
  EXPECT_TRUE(table.Contains("n"));
  EXPECT_FALSE(table.Find("n").has_value());
  EXPECT_FALSE(table.Contains("c"));
  // The four are a, b, e and n.
  EXPECT_EQ(table.size(), 4u);
}

// Keys and texts of every length around the steps the scanner and the arena take them in, plain
// and with escapes at either end, merged from a parse buffer as from any other text.
TEST(TextTableTest, KeysAndTextsOfAnyLengthReadFromAParseBuffer) {
  // Lengths 0 to 200 with three escapes each give 603 entries. The escape stands at the end of the
  // key and at the start of the text; for length 2 and "\n" the key is k2xx\n and the text \ncc.
  // The length written in each key keeps the keys distinct.
  std::string source = "{\"data\":{";
  std::vector<std::pair<std::string, std::string>> expected;
  for (std::size_t length = 0; length <= 200; ++length) {
    for (const char* escape : {"", "\\n", "\\u00e9"}) {
      std::string key = "k" + std::to_string(length) + std::string(length, 'x') + escape;
      std::string text = std::string(escape) + std::string(length, static_cast<char>('a' + length % 26));
      if (!expected.empty()) source += ',';
      source += '"' + key + "\":\"" + text + '"';
      expected.emplace_back(key, text);
    }
  }
  source += "}}";
  TextTable plain, buffered;
  engine::json::ParseBuffer buffer;
  auto bytes = buffer.Resize(source.size());
  std::copy(source.begin(), source.end(), bytes.begin());
  ASSERT_TRUE(plain.Merge(source).ok());
  ASSERT_TRUE(buffered.Merge(buffer).ok());
  ASSERT_EQ(buffered.size(), expected.size());
  for (const auto& [key, text] : expected) {
    // The expected pairs hold the JSON spelling, while the table holds decoded text, so both are
    // decoded here before comparing. The inner loop ends because no replacement contains a
    // backslash, so each pass leaves one escape fewer.
    const auto unescaped = [](std::string s) {
      for (auto [from, to] : {std::pair<std::string, std::string>{"\\n", "\n"}, {"\\u00e9", "\xc3\xa9"}}) {
        for (std::size_t at; (at = s.find(from)) != std::string::npos;) s.replace(at, from.size(), to);
      }
      return s;
    };
    EXPECT_EQ(buffered.Find(unescaped(key)), unescaped(text)) << key;
    EXPECT_EQ(plain.Find(unescaped(key)), buffered.Find(unescaped(key))) << key;
  }
}

}  // namespace
}  // namespace Vantor
