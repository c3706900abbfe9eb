/*
 * Pins the exact text json::Write gives for records, strings, floating-point values and bare
 * containers, and reads much of it back with json::Read to show that the values survive. Expected
 * output is compared byte for byte, so the member initialisers and their order in the structs
 * below are part of the expectations. Each test builds its own values, so the tests do not depend
 * on one another's order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/Json.h"

namespace json = engine::json;

namespace {

enum class Speed : std::int32_t { Normal = 1, Fast = 2 };

// Declares b before a, so sorting members by name would break the expected {"b":2,"a":1}.
struct Inner {
  int b = 2;
  int a = 1;
  VANTOR_JSON(Inner, b, a)
};

struct Record {
  std::string zeta = "z";
  int alpha = -3;
  std::optional<int> missing;
  std::optional<std::string> present = "p";
  // An empty element keeps its place in the list, giving [1,null], just as an empty member keeps
  // its key.
  std::vector<std::optional<int>> holes = {1, std::nullopt};
  Speed speed = Speed::Fast;
  bool on = true;
  double d = 2.0;
  // Must be formatted as a float: widened to double first, the shortest text would be
  // 0.10000000149011612 instead of 0.1.
  float f = 0.1f;
  // The largest 64-bit unsigned value; passing through a signed integer or a double would change
  // its digits.
  std::uint64_t big = 18446744073709551615ull;
  Inner inner;
  // The keys are out of numeric order on purpose: they become quoted text in insertion order,
  // "30", "-4", "7".
  engine::OrderedMap<std::int32_t, int> byId = {{30, 1}, {-4, 2}, {7, 3}};
  json::Value free = json::Value::Object{{"k", 1}};
  VANTOR_JSON(Record, zeta, alpha, missing, present, holes, speed, on, d, f, big, inner, byId, free)
};

// Each default equals the number in the member's name, so a value that lands in the wrong member
// shows.
struct Wide {
  int m0 = 0, m1 = 1, m2 = 2, m3 = 3, m4 = 4, m5 = 5, m6 = 6, m7 = 7, m8 = 8, m9 = 9;
  int m10 = 10, m11 = 11, m12 = 12, m13 = 13, m14 = 14, m15 = 15, m16 = 16, m17 = 17, m18 = 18, m19 = 19;
  int m20 = 20, m21 = 21, m22 = 22, m23 = 23, m24 = 24, m25 = 25, m26 = 26, m27 = 27, m28 = 28, m29 = 29;
  int m30 = 30, m31 = 31, m32 = 32, m33 = 33, m34 = 34, m35 = 35, m36 = 36, m37 = 37, m38 = 38, m39 = 39;
  int m40 = 40, m41 = 41, m42 = 42, m43 = 43, m44 = 44, m45 = 45, m46 = 46, m47 = 47, m48 = 48, m49 = 49;
  int m50 = 50, m51 = 51, m52 = 52, m53 = 53, m54 = 54, m55 = 55, m56 = 56, m57 = 57, m58 = 58, m59 = 59;
  int m60 = 60, m61 = 61, m62 = 62, m63 = 63, m64 = 64, m65 = 65, m66 = 66, m67 = 67, m68 = 68, m69 = 69;
  VANTOR_JSON(Wide, m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13, m14, m15, m16, m17, m18, m19,
              m20, m21, m22, m23, m24, m25, m26, m27, m28, m29, m30, m31, m32, m33, m34, m35, m36, m37, m38,
              m39, m40, m41, m42, m43, m44, m45, m46, m47, m48, m49, m50, m51, m52, m53, m54, m55, m56, m57,
              m58, m59, m60, m61, m62, m63, m64, m65, m66, m67, m68, m69)
};

}  // namespace

TEST(JsonWrite, CompactInDeclarationOrderWithNulls) {
  EXPECT_EQ(json::Write(Record{}),
            R"({"zeta":"z","alpha":-3,"missing":null,"present":"p","holes":[1,null],"speed":2,"on":true,)"
            R"("d":2.0,"f":0.1,"big":18446744073709551615,"inner":{"b":2,"a":1},"byId":{"30":1,"-4":2,"7":3},)"
            R"("free":{"k":1}})");
}

TEST(JsonWrite, WhatIsWrittenReadsBackTheSame) {
  Record r;
  // Mixes UTF-8 sequences of two, three and four bytes.
  r.zeta = "caf\xc3\xa9 \xe3\x82\xab\xe3\x83\xbc\xe3\x83\x89 \xf0\x9f\x83\x8f";
  r.missing = 5;
  r.d = -1.25e-300;
  r.f = 3.4028235e38f;
  r.byId.Set(1000000, -1);
  // 4294967297 is 2^32 + 1, so cutting it to 32 bits would leave 1.
  r.free = json::Value::Array{json::Value(4294967297ll), json::Value(2.0), json::Value(nullptr)};
  std::string text = json::Write(r);
  auto back = json::Read<Record>(text);
  ASSERT_TRUE(back) << back.error().Message();
  // Comparing the texts also covers members that have no check of their own below, such as missing
  // and holes.
  EXPECT_EQ(json::Write(*back), text);
  EXPECT_EQ(back->f, r.f);
  EXPECT_EQ(back->d, r.d);
  EXPECT_EQ(back->byId, r.byId);
  EXPECT_EQ(back->free, r.free);
}

TEST(JsonWrite, TextsAreEscapedButNonAsciiStaysRaw) {
  // Each invalid byte gets its own U+FFFD: the two bytes e3 82 become two marks, ed a0 80 three.
  // The explicit length of 3 keeps the final zero byte, which would otherwise end the string
  // early.
  const struct {
    std::string in;
    std::string out;
  } cases[] = {
      {"plain", R"("plain")"},
      {"q\"b\\s/", R"("q\"b\\s/")"},
      {"\n\r\t\b\f", R"("\n\r\t\b\f")"},
      {std::string("\x01\x1f\x00", 3), R"("\u0001\u001f\u0000")"},
      {"\xc3\xa9\xe2\x80\xa8\xf0\x9f\x98\x80", "\"\xc3\xa9\xe2\x80\xa8\xf0\x9f\x98\x80\""},
      // Bytes that are no UTF-8 (a stray continuation, a truncated sequence, an encoded surrogate,
      // an overlong form) become U+FFFD so the text stays readable.
      {"a\x80z", "\"a\xef\xbf\xbdz\""},
      {"a\xe3\x82", "\"a\xef\xbf\xbd\xef\xbf\xbd\""},
      {"\xed\xa0\x80", "\"\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd\""},
      {"\xc0\xaf", "\"\xef\xbf\xbd\xef\xbf\xbd\""},
  };
  for (const auto& c : cases) {
    std::string text = json::Write(c.in);
    EXPECT_EQ(text, c.out);
    // Only success is checked, since replaced bytes cannot come back as the original input.
    auto back = json::Read<std::string>(text);
    ASSERT_TRUE(back) << text;
  }
}

TEST(JsonWrite, FloatingPointIsShortestAndKeepsItsFractionMark) {
  // Whole values keep ".0" so they still look like floating point, while 1e+21 needs none because
  // the exponent already marks it.
  const struct {
    double d;
    const char* text;
  } doubles[] = {
      {2.0, "2.0"}, {-0.0, "-0.0"}, {0.1, "0.1"}, {1.0 / 3, "0.3333333333333333"}, {1e21, "1e+21"},
      {123456789.0, "123456789.0"}, {5e-324, "5e-324"},
  };
  for (const auto& c : doubles) EXPECT_EQ(json::Write(c.d), c.text);
  EXPECT_EQ(json::Write(0.1f), "0.1");
  EXPECT_EQ(json::Write(16777216.0f), "16777216.0");
  // JSON has no number for NaN or the infinities, so they travel as quoted strings.
  EXPECT_EQ(json::Write(std::numeric_limits<double>::quiet_NaN()), R"("NaN")");
  EXPECT_EQ(json::Write(-std::numeric_limits<float>::infinity()), R"("-Infinity")");
  auto nan = json::Read<float>(R"("NaN")");
  ASSERT_TRUE(nan);
  // NaN compares unequal even to itself, so an equality check would fail here.
  EXPECT_TRUE(std::isnan(*nan));
  EXPECT_EQ(*json::Read<double>(R"("Infinity")"), std::numeric_limits<double>::infinity());
}

TEST(JsonWrite, WideRecordsRoundTrip) {
  Wide w;
  // Differs from the default 69, so the value read back must have come from the text.
  w.m69 = -69;
  std::string text = json::Write(w);
  EXPECT_EQ(text.substr(0, 16), R"({"m0":0,"m1":1,")");
  EXPECT_EQ(text.substr(text.size() - 10), R"("m69":-69})");
  auto back = json::Read<Wide>(text);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->m69, -69);
  EXPECT_EQ(back->m35, 35);
  // Keys may come out of order and be absent: m68 and m3 take the given values, while m4 keeps its
  // default.
  auto partial = json::Read<Wide>(R"({"m68":1,"m3":0})");
  ASSERT_TRUE(partial);
  EXPECT_EQ(partial->m68, 1);
  EXPECT_EQ(partial->m3, 0);
  EXPECT_EQ(partial->m4, 4);
}

TEST(JsonWrite, TopLevelContainers) {
  EXPECT_EQ(json::Write(std::vector<int>{}), "[]");
  EXPECT_EQ(json::Write(std::vector<bool>{true, false}), "[true,false]");
  EXPECT_EQ(json::Write(engine::OrderedMap<std::string, int>{}), "{}");
  EXPECT_EQ(json::Write(std::optional<int>{}), "null");
  auto flags = json::Read<std::vector<bool>>("[true,false,true]");
  ASSERT_TRUE(flags);
  // The extra parentheses stop the macro from splitting the braced list at its commas.
  EXPECT_EQ(*flags, (std::vector<bool>{true, false, true}));
}
