#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Mutations.h"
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
  auto entry = [&](std::string_view key, std::string_view body, bool isNull, bool) {
    std::optional<std::string> kept;
    if (!isNull) kept = std::string(body);
    entries.push_back({std::string(key), kept});
  };
  if (!json::ReadTextMembers(buffer, member, entry)) return std::nullopt;
  return entries;
}

// The same by the general reader, which rejects what is no such table or no valid JSON.
std::optional<Entries> ReadByTheGeneralReader(const std::string& text) {
  struct Reading {
    Entries entries;
    bool keep = false;
  } reading;
  json::Error error;
  const bool ok = json::detail::ReadDocument(
      text, &reading,
      [](void* context, json::ValueReader& document) {
        return json::detail::ReadObject(document, context, [](void* c, std::string_view name, json::ValueReader& v) {
          static_cast<Reading*>(c)->keep = name == "data";
          return json::detail::ReadObject(v, c, [](void* c, std::string_view key, json::ValueReader& value) {
            auto& r = *static_cast<Reading*>(c);
            std::optional<std::string> text;
            if (!json::detail::IsNull(value) && !json::Codec<std::string>::Read(value, text.emplace())) return false;
            if (r.keep) r.entries.push_back({std::string(key), text});
            return true;
          });
        });
      },
      error);
  if (!ok) return std::nullopt;
  return reading.entries;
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
      // Texts that end past the 64 bytes the key starts in, one of them with a character
      // outside ASCII only there.
      {"{\"data\":{\"k\":\"" + std::string(70, 'x') + "\",\"l\":\"" + std::string(70, 'y') + "\xc3\xa9\"}}",
       {{"k", std::string(70, 'x')}, {"l", std::string(70, 'y') + "\xc3\xa9"}}},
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
      // The same faults in a text that ends past the 64 bytes its key starts in.
      "{\"data\":{\"a\":\"" + std::string(70, 'x') + "\xff\"}}",
      "{\"data\":{\"a\":\"" + std::string(70, 'x') + "\tx\"}}",
      "{\"data\":{\"a\":\"" + std::string(70, 'x') + "}}",
  };
  for (const std::string& text : refused) EXPECT_FALSE(Scan(text)) << text;
}

namespace {

// Text tables of several members, with keys and texts of raw and escaped UTF-8, of lengths
// around the scanner's 64-byte steps, nulls, repeated keys and blanks.
std::string TextTable(engine::testing::Mutator& m) {
  auto piece = [&] {
    const char* const pieces[] = {"a", "key", "\xc3\xa9", "\xe2\x82\xac", "\xf0\x9f\x98\x80", "\\n", "\\u00e9",
                                  "\\ud83d\\ude00", "\\\"", "\\\\", " ", "0123456789012345678901234567890123456789"};
    return std::string(pieces[m.Pick(static_cast<int>(std::size(pieces)))]);
  };
  auto text = [&] {
    std::string s = "\"";
    for (int n = m.Pick(4), i = 0; i < n; ++i) s += piece();
    return s + "\"";
  };
  auto blank = [&] { return m.Pick(6) == 0 ? std::string(" \n") : std::string(); };
  std::string doc = "{";
  for (int members = 1 + m.Pick(3), i = 0; i < members; ++i) {
    doc += std::string(i ? "," : "") + blank() + (m.Pick(3) ? "\"data\"" : "\"other\"") + ":" + blank() + "{";
    for (int n = m.Pick(6), j = 0; j < n; ++j) {
      doc += std::string(j ? "," : "") + blank() + text() + blank() + ":" + blank() + (m.Pick(5) ? text() : "null");
    }
    doc += "}";
  }
  return doc + "}";
}

}  // namespace

// Thousands of tables, valid and changed in one to three places: what the scanner reads whole,
// the general reader reads too, to the same entries in the same order.
TEST(TextMembers, GeneratedAndChangedTablesReadAsTheGeneralReaderReadsThem) {
  engine::testing::Mutator mutator(11);
  int scannedValid = 0, scannedChanged = 0;
  for (int round = 0; round < 4000; ++round) {
    const std::string valid = TextTable(mutator);
    const std::string texts[] = {valid, mutator.Mutate(valid), mutator.Mutate(valid)};
    for (const std::string& text : texts) {
      const auto scanned = Scan(text);
      if (!scanned) continue;
      const auto general = ReadByTheGeneralReader(text);
      ASSERT_TRUE(general) << text;
      ASSERT_EQ(*scanned, *general) << text;
      ++(&text == &texts[0] ? scannedValid : scannedChanged);
    }
  }
  EXPECT_GT(scannedValid, 1000);
  EXPECT_GT(scannedChanged, 150);
}
