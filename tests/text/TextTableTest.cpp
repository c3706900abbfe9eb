#include <gtest/gtest.h>

#include <string>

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
  for (int i = 0; i < 5000; i += 499) EXPECT_EQ(table.Find("k" + std::to_string(i)), "v" + std::to_string(i));
  EXPECT_FALSE(table.Contains("k5000"));
  table.Clear();
  EXPECT_EQ(table.size(), 0u);
  EXPECT_FALSE(table.Contains("k1"));
}

}  // namespace
}  // namespace Vantor
