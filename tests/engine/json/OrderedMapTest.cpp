/*
 * Checks an insertion-ordered map, both filled directly and read from JSON. The tests use sizes
 * from empty to thousands, so lookups run both before and after the map starts hashing. Each
 * compares iteration order with what Find, at and size report, since the two must agree after
 * every replacement or removal.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/json/Json.h"

// Sizes on both sides of the point where the map starts hashing.
TEST(OrderedMap, InsertionOrderAndLookupAtEverySize) {
  for (int n : {0, 1, 8, 9, 100, 5000}) {
    engine::OrderedMap<int, int> m;
    // The keys are distinct because 7919 and 10007 are primes and i stays below 10007. They run 0,
    // 791900, 583100, so insertion order is not sorted order.
    for (int i = 0; i < n; ++i) EXPECT_TRUE(m.Insert((i * 7919) % 10007 * 100, i));
    ASSERT_EQ(m.size(), static_cast<std::size_t>(n));
    int expected = 0;
    for (const auto& [k, v] : m) {
      EXPECT_EQ(k, (expected * 7919) % 10007 * 100);
      EXPECT_EQ(v, expected);
      ++expected;
    }
    for (int i = 0; i < n; ++i) ASSERT_EQ(*m.Find((i * 7919) % 10007 * 100), i);
    // Every key is a multiple of 100, so 1 is never present.
    EXPECT_EQ(m.Find(1), nullptr);
    // The first key inserted is 0, so this insert succeeds only in the empty map.
    EXPECT_EQ(m.Insert(0, 99), n == 0) << n;
  }
}

TEST(OrderedMap, SetReplacesInPlaceAndEraseKeepsTheRestInOrder) {
  engine::OrderedMap<std::string, int> m;
  for (int i = 0; i < 20; ++i) m.Set(std::string("k").append(std::to_string(i)), i);
  m.Set("k3", 300);
  m["k5"] += 1;
  m["new"] = 7;
  EXPECT_TRUE(m.Erase("k0"));
  EXPECT_FALSE(m.Erase("k0"));
  EXPECT_TRUE(m.Erase("k10"));
  std::vector<std::string> keys;
  for (const auto& [k, v] : m) keys.push_back(k);
  ASSERT_EQ(keys.size(), 19u);
  EXPECT_EQ(keys.front(), "k1");
  EXPECT_EQ(keys[2], "k3");
  // With k0 gone, k1 to k9 fill places 0 to 8; k10 is gone too, so k11 follows.
  EXPECT_EQ(keys[8], "k9");
  EXPECT_EQ(keys[9], "k11");
  EXPECT_EQ(keys.back(), "new");
  EXPECT_EQ(m.at("k3"), 300);
  EXPECT_EQ(m.at("k5"), 6);
  EXPECT_EQ(*m.Find("k19"), 19);
  EXPECT_FALSE(m.Contains("k10"));
  EXPECT_THROW(m.at("k10"), std::out_of_range);

  engine::OrderedMap<std::string, int> copy = m;
  EXPECT_EQ(copy, m);
  copy.clear();
  EXPECT_TRUE(copy.empty());
  EXPECT_EQ(copy.Find("k1"), nullptr);
  copy["a"] = 1;
  EXPECT_EQ(copy.at("a"), 1);
}

TEST(OrderedMap, RepeatedKeysInJsonKeepTheirFirstPlaceAndLastValue) {
  for (int n : {3, 40}) {
    std::string text = "{";
    for (int i = 0; i < n; ++i) text.append("\"k").append(std::to_string(i)).append("\":").append(std::to_string(i)).append(",");
    text += "\"k0\":100,\"k2\":102,\"k0\":200}";
    auto m = engine::json::Read<engine::OrderedMap<std::string, int>>(text);
    ASSERT_TRUE(m);
    ASSERT_EQ(m->size(), static_cast<std::size_t>(n)) << n;
    EXPECT_EQ(m->begin()->first, "k0");
    EXPECT_EQ(m->at("k0"), 200);
    EXPECT_EQ(m->at("k2"), 102);
    EXPECT_EQ(m->at("k1"), 1);
    EXPECT_EQ((m->begin() + 2)->first, "k2");
    (*m)["new"] = 5;
    EXPECT_EQ(m->at("new"), 5);
    EXPECT_EQ(m->size(), static_cast<std::size_t>(n + 1));
  }
}
