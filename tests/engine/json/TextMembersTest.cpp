#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/json/TextMembers.h"

namespace json = engine::json;

namespace {

using Entries = std::vector<std::pair<std::string, std::optional<std::string>>>;

// Scans text as a text table would, keeping the members named "data".
std::optional<Entries> Scan(const std::string& text) {
  json::ParseBuffer buffer;
  auto bytes = buffer.Resize(text.size());
  std::copy(text.begin(), text.end(), bytes.begin());
  Entries entries;
  auto member = [](std::string_view name) { return name == "data"; };
  auto entry = [&](std::string_view key, std::string_view body, bool isNull) {
    std::optional<std::string> kept;
    if (!isNull) kept = std::string(body);
    entries.push_back({std::string(key), kept});
  };
  if (!json::ReadTextMembers(buffer, member, entry)) return std::nullopt;
  return entries;
}

}  // namespace

TEST(TextMembers, ReadsTextsAndNullsOfTheKeptMembersUnescaped) {
  struct Case {
    std::string text;
    Entries entries;
  };
  const Case cases[] = {
      {R"({"data":{"a":"one","b":null,"c":""}})", {{"a", "one"}, {"b", std::nullopt}, {"c", ""}}},
      {"  {\n  \"data\" : {\r\n\t\"a\" :\t\"one\" ,\n \"b\":null\n }\n}\n  ", {{"a", "one"}, {"b", std::nullopt}}},
      {R"({"other":{"x":"y","z":null},"data":{"a":"1"},"more":{},"data":{"a":"2"}})", {{"a", "1"}, {"a", "2"}}},
      {R"({"data":{}})", {}},
      {R"({})", {}},
      {R"({"data":{"q\"k":"\"\\\/\b\f\n\r\t","u":"\u0041\u00e9\u20AC\u0000!"}})",
       {{"q\"k", "\"\\/\b\f\n\r\t"}, {"u", std::string("A\xc3\xa9\xe2\x82\xac\0!", 8)}}},
      {R"({"d\u0061ta":{"\u30ad":"\u30ad\u30fc"}})", {{"\xe3\x82\xad", "\xe3\x82\xad\xe3\x83\xbc"}}},
      {"{\"data\":{\"k\":\"\xe3\x82\xab\xe3\x83\xbc\xe3\x83\x89 long enough to span several words\"}}",
       {{"k", "\xe3\x82\xab\xe3\x83\xbc\xe3\x83\x89 long enough to span several words"}}},
  };
  for (const Case& c : cases) {
    auto scanned = Scan(c.text);
    ASSERT_TRUE(scanned) << c.text;
    EXPECT_EQ(*scanned, c.entries) << c.text;
  }
}

// Whatever the scanner does not read whole is left to the general reader: every other shape,
// surrogate escapes, and every invalid text, however close to a valid one.
TEST(TextMembers, LeavesEverythingElseToTheGeneralReader) {
  const std::string refused[] = {
      "",
      "   ",
      R"([])",
      R"({"data":[]})",
      R"({"data":{"a":1}})",
      R"({"data":{"a":true}})",
      R"({"data":{"a":{"b":"c"}}})",
      R"({"data":{"a":"\ud83d\ude00"}})",
      R"({"data":{"a":"\uD800"}})",
      R"({"data":{"a":"b",}})",
      R"({"data":{"a":"b"},})",
      R"({"data":{"a" "b"}})",
      R"({"data":{"a":"b" "c":"d"}})",
      R"({"data":{"a":"b"}} x)",
      R"({"data":{"a":"b"}}{})",
      R"({"data":{"a":"b"})",
      R"({"data":{"a":"b)",
      R"({"data":{"a":nul}})",
      R"({"data":{"a":nullx}})",
      R"({"data":{"a":"\x"}})",
      R"({"data":{"a":"\u12G4"}})",
      R"({"data":{"a":"\u12"}})",
      "{\"data\":{\"a\":\"tab\there\"}}",
      "{\"data\":{\"a\":\"\xff\"}}",
      "{\"data\":{\"a\":\"\xe3\x82\"}}",
      "\xef\xbb\xbf{\"data\":{}}",
      "{\"data\":{\"a\":\"b\"}}\x01",
  };
  for (const std::string& text : refused) EXPECT_FALSE(Scan(text)) << text;
}
