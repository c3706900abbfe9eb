/*
 * Checks the dynamic JSON value: a text is read into a tree, its members are looked up by name and
 * its numbers by kind, and the tree is written back and read again. The tests hold that number
 * kinds and member order survive the round trip, and that asking a value for the wrong kind
 * throws.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/json/Json.h"

namespace json = engine::json;
using Kind = json::Value::Kind;

TEST(JsonValue, KeepsIntegersFractionsAndMemberOrder) {
  const std::string text =
      R"({"z":4294967297,"a":2.5,"c":2.0,"n":-9223372036854775808,"u":18446744073709551615,)"
      R"("huge":123456789012345678901234,"s":"\u00e9","l":[1,"x",null,true,[]],"o":{"y":{},"b":false}})";
  auto v = json::Read<json::Value>(text);
  ASSERT_TRUE(v) << v.error().Message();
  ASSERT_TRUE(v->IsObject());

  std::string keys;
  for (const auto& [k, member] : v->AsObject()) keys += k + ",";
  EXPECT_EQ(keys, "z,a,c,n,u,huge,s,l,o,");

  EXPECT_EQ(v->Find("z")->kind(), Kind::Int);
  EXPECT_EQ(v->Find("z")->AsInt64(), 4294967297);
  EXPECT_EQ(v->Find("a")->kind(), Kind::Double);
  EXPECT_EQ(v->Find("c")->kind(), Kind::Double);
  EXPECT_EQ(v->Find("n")->AsInt64(), INT64_MIN);
  // 2^64 - 1 does not fit a signed 64-bit integer, so it gets the unsigned kind, while 4294967297
  // stays Int.
  EXPECT_EQ(v->Find("u")->kind(), Kind::UInt);
  EXPECT_EQ(v->Find("u")->AsUInt64(), 18446744073709551615ull);
  // Too large for either integer kind, so it becomes a double and loses digits.
  EXPECT_EQ(v->Find("huge")->kind(), Kind::Double);
  EXPECT_EQ(v->Find("s")->AsString(), "\xc3\xa9");
  EXPECT_EQ(v->Find("l")->AsArray().size(), 5u);
  EXPECT_TRUE(v->Find("l")->AsArray()[2].IsNull());
  EXPECT_FALSE(v->Find("o")->Find("b")->AsBool());
  EXPECT_EQ(v->Find("missing"), nullptr);
  // Looking up a member in an array gives null and does not throw.
  EXPECT_EQ(v->Find("l")->Find("x"), nullptr);

  // Everything but the integer beyond 64 bits comes back as it was written.
  std::string again = json::Write(*v);
  EXPECT_EQ(again, R"({"z":4294967297,"a":2.5,"c":2.0,"n":-9223372036854775808,"u":18446744073709551615,)"
                   R"("huge":1.2345678901234569e+23,"s":"é","l":[1,"x",null,true,[]],"o":{"y":{},"b":false}})");
  EXPECT_EQ(*json::Read<json::Value>(again), *v);
}

TEST(JsonValue, ScalarDocumentsAndWrongKinds) {
  EXPECT_TRUE(json::Read<json::Value>("null")->IsNull());
  EXPECT_EQ(json::Read<json::Value>("7")->AsInt64(), 7);
  EXPECT_EQ(json::Read<json::Value>("7")->AsDouble(), 7.0);
  EXPECT_EQ(json::Read<json::Value>(R"("t")")->AsString(), "t");
  EXPECT_THROW(json::Value(1).AsString(), std::logic_error);
  EXPECT_THROW(json::Value("x").AsInt64(), std::logic_error);
  // Int and Double differ even at equal value, but a signed and an unsigned 3 are equal.
  EXPECT_NE(json::Value(2), json::Value(2.0));
  EXPECT_EQ(json::Value(3u), json::Value(3));
}

TEST(JsonValue, BuiltInCodeAndWritten) {
  json::Value::Object o;
  o.Set("b", json::Value(1));
  o.Set("a", json::Value::Array{json::Value(true), json::Value("x\n")});
  // Setting b again keeps it ahead of a.
  o.Set("b", json::Value(0.5));
  EXPECT_EQ(json::Write(json::Value(o)), R"({"b":0.5,"a":[true,"x\n"]})");
}
