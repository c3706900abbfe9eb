/*
 * Pins down the behaviour of the DataUtil container helpers: random picks, circular indexes,
 * searches, dictionary access, lazy sequences, stable ordering and list editing. The random tests
 * reseed the engine's shared generator and replay its draws to learn what a helper should return.
 * The sequence tests enumerate results more than once or change elements through them, which shows
 * when work is done and whether results refer to the source.
 */
#include "util/DataUtil.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Random.h"
#include "engine/json/OrderedMap.h"

namespace Vantor {
namespace {

TEST(DataUtilTest, DrawLotByPercentWinsOnDrawsUpToThePercentWithOneDrawPerCall) {
  for (std::uint64_t seed = 1; seed <= 200; ++seed) {
    engine::Random::InitState(seed);
    // Replays what the helper should do: the first number after seeding is the draw, and the
    // second is what must come next. If the helper drew twice, or skipped the draw because the
    // outcome is certain at -5 or 150, the second number would not match.
    int draw = engine::Random::Range(1, 101);
    std::uint64_t after = engine::Random::Next();
    for (int percent : {-5, 0, 1, 50, 99, 100, 150}) {
      engine::Random::InitState(seed);
      EXPECT_EQ(DataUtil::DrawLotByPercent(percent), draw <= percent) << "seed " << seed << " percent " << percent;
      EXPECT_EQ(engine::Random::Next(), after) << "one draw per call";
    }
    // The upper bound of Range is exclusive, so draws run from 1 to 100. That is why 0 percent
    // never wins and 100 percent always does.
    ASSERT_GE(draw, 1);
    ASSERT_LE(draw, 100);
  }
  // 30 percent of 10000 is 3000, with a standard deviation near 46, so a margin of 300 is wide.
  // The fixed seed makes the count repeatable.
  engine::Random::InitState(7);
  int wins = 0;
  for (int i = 0; i < 10000; ++i) wins += DataUtil::DrawLotByPercent(30);
  EXPECT_NEAR(wins, 3000, 300);
}

TEST(DataUtilTest, RandomIndexAndElement) {
  std::vector<int> empty;
  // Index 0 comes back even though an empty list has no such element, so callers must check for
  // emptiness before indexing; fetching the element throws instead.
  EXPECT_EQ(DataUtil::GetRandomIndex(empty), 0);
  EXPECT_THROW(DataUtil::GetRandomElement(empty), std::out_of_range);

  std::vector<std::string> list{"a", "b", "c"};
  engine::Random::InitState(99);
  std::vector<int> seen(3, 0);
  for (int i = 0; i < 300; ++i) {
    int index = DataUtil::GetRandomIndex(list);
    ASSERT_GE(index, 0);
    ASSERT_LT(index, 3);
    ++seen[static_cast<std::size_t>(index)];
  }
  // About 100 hits are expected for each index; 50 is loose enough for chance but catches an index
  // that is rarely chosen.
  for (int count : seen) EXPECT_GT(count, 50);

  // The same seed gives the same draw, which shows that the element comes from a single Range(0,
  // size).
  engine::Random::InitState(5);
  int expected = engine::Random::Range(0, 3);
  engine::Random::InitState(5);
  EXPECT_EQ(DataUtil::GetRandomElement(list), list[static_cast<std::size_t>(expected)]);
}

TEST(DataUtilTest, CircularIndexesWrapOnlyAtTheStep) {
  std::vector<int> three{10, 20, 30};
  std::vector<int> empty;
  struct Case {
    const std::vector<int>* list;
    int current;
    int next;
    int prev;
  };
  // Next wraps only from size - 1 and Prev only from 0; other values simply move by one. On an
  // empty list, Prev from 0 wraps to size - 1 = -1, which is not a usable index.
  const Case cases[] = {
      {&three, 0, 1, 2}, {&three, 1, 2, 0}, {&three, 2, 0, 1},
      {&three, 5, 6, 4},  // no bound test besides the wrap
      {&empty, -1, 0, -2}, {&empty, 0, 1, -1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DataUtil::GetNextIndexCircularly(*c.list, c.current), c.next) << c.current;
    EXPECT_EQ(DataUtil::GetPrevIndexCircularly(*c.list, c.current), c.prev) << c.current;
  }
  EXPECT_EQ(DataUtil::GetNextElementCircularly(three, 2), 10);
  EXPECT_EQ(DataUtil::GetPrevElementCircularly(three, 0), 30);
  EXPECT_EQ(DataUtil::GetNextElementCircularly(three, 0), 20);
  // The element versions rely on a checked access: 5 steps to 6 and -1 steps to -2, both outside
  // the list.
  EXPECT_THROW(DataUtil::GetNextElementCircularly(three, 5), std::out_of_range);
  EXPECT_THROW(DataUtil::GetPrevElementCircularly(three, -1), std::out_of_range);
  EXPECT_THROW(DataUtil::GetNextElementCircularly(empty, -1), std::out_of_range);
  EXPECT_THROW(DataUtil::GetPrevElementCircularly(empty, 0), std::out_of_range);
}

TEST(DataUtilTest, FindFirstAndLastIndex) {
  std::vector<int> list{1, 2, 1};
  auto isOne = [](int v) { return v == 1; };
  EXPECT_EQ(DataUtil::FindIndex(list, isOne), 0);
  EXPECT_EQ(DataUtil::FindLastIndex(list, isOne), 2);
  // No match gives -1, and so does an empty list.
  EXPECT_EQ(DataUtil::FindIndex(list, [](int v) { return v == 3; }), -1);
  EXPECT_EQ(DataUtil::FindLastIndex(std::vector<int>{}, isOne), -1);
}

TEST(DataUtilTest, DictionaryHelpers) {
  std::map<int, std::string> map{{1, "one"}};
  EXPECT_EQ(DataUtil::GetOrDefault(map, 1, std::string("none")), "one");
  EXPECT_EQ(DataUtil::GetOrDefault(map, 2, std::string("none")), "none");
  // Looking up a missing key with a default must not insert it, unlike operator[] on a map.
  EXPECT_EQ(map.size(), 1u);

  std::unordered_map<int, std::vector<int>> lists;
  // GetOrAdd returns a reference to the stored value, so the second call finds the vector the
  // first one created and appends to it.
  DataUtil::GetOrAdd(lists, 4).push_back(7);
  DataUtil::GetOrAdd(lists, 4).push_back(8);
  EXPECT_EQ(lists.at(4), (std::vector<int>{7, 8}));

  engine::OrderedMap<std::string, int> ordered{{"a", 1}};
  EXPECT_EQ(DataUtil::GetOrDefault(ordered, "a", 0), 1);
  EXPECT_EQ(DataUtil::GetOrDefault(ordered, "b", -1), -1);
  // A missing key starts from a value-initialised entry, so 0 + 5 is stored.
  DataUtil::GetOrAdd(ordered, "b") += 5;
  EXPECT_EQ(ordered.at("b"), 5);
}

TEST(DataUtilTest, WithIndexPairsElementsLazily) {
  std::vector<std::string> list{"a", "b", "c"};
  std::vector<std::pair<std::string, int>> seen;
  for (auto [element, index] : DataUtil::WithIndex(list)) seen.emplace_back(element, index);
  EXPECT_EQ(seen, (std::vector<std::pair<std::string, int>>{{"a", 0}, {"b", 1}, {"c", 2}}));
  // Although the pair is taken by value, its element refers into the list, so the appended index
  // changes the original strings.
  for (auto [element, index] : DataUtil::WithIndex(list)) element += std::to_string(index);
  EXPECT_EQ(list, (std::vector<std::string>{"a0", "b1", "c2"}));
}

TEST(DataUtilTest, DistinctByKeepsTheFirstOfEachKeyAndStartsAfreshEachEnumeration) {
  struct Item {
    char letter;
    int number;
  };
  std::vector<Item> items{{'a', 1}, {'b', 1}, {'a', 2}};
  int keyCalls = 0;
  auto distinct = DataUtil::DistinctBy(items, [&](const Item& i) {
    ++keyCalls;
    return i.letter;
  });
  EXPECT_EQ(keyCalls, 0) << "lazy";
  // Each pass needs its own set of seen keys; with a shared one the second pass would find every
  // key already used and yield nothing.
  for (int pass = 0; pass < 2; ++pass) {
    std::vector<int> numbers;
    std::string letters;
    for (const Item& i : distinct) {
      letters.push_back(i.letter);
      numbers.push_back(i.number);
    }
    EXPECT_EQ(letters, "ab");
    // Only the letter is the key: b is kept although its number repeats, and the second a is
    // dropped although its number is new.
    EXPECT_EQ(numbers, (std::vector<int>{1, 1}));
  }
  // Keys without a hash compare by equality.
  struct Pair {
    int a, b;
    bool operator==(const Pair&) const = default;
  };
  std::vector<int> values{1, 2, 3, 4, 5};
  std::vector<int> out;
  // The keys alternate between {1, 0} and {0, 0}, so only 1 and 2 introduce a new key.
  for (int v : DataUtil::DistinctBy(values, [](int v) { return Pair{v % 2, 0}; })) out.push_back(v);
  EXPECT_EQ(out, (std::vector<int>{1, 2}));
}

TEST(DataUtilTest, OrderingIsStableInBothDirections) {
  struct Row {
    int key;
    int second;
    char tag;
  };
  std::vector<Row> rows{{2, 0, 'a'}, {1, 1, 'b'}, {2, 1, 'c'}, {1, 0, 'd'}, {2, 0, 'e'}};
  auto tags = [](const std::vector<Row>& r) {
    std::string s;
    for (const auto& x : r) s.push_back(x.tag);
    return s;
  };
  auto byKey = [](const Row& r) { return r.key; };
  // The flag means ascending, so false puts key 2 first. Equal keys keep their input order both
  // ways; reversing the ascending result would give ecadb instead.
  EXPECT_EQ(tags(DataUtil::OrderByWithFunc(rows, byKey, false).ToList()), "acebd");
  EXPECT_EQ(tags(DataUtil::OrderByWithFunc(rows, byKey, true).ToList()), "bdace");

  auto ordered = DataUtil::OrderByWithFunc(rows, byKey, false);
  // Key descending, then second ascending: within key 2, a and e (0) come before c (1), and within
  // key 1, d comes before b.
  auto both = DataUtil::ThenByWithFunc(ordered, [](const Row& r) { return r.second; }, true);
  EXPECT_EQ(tags(both.ToList()), "aecdb");
  EXPECT_EQ(tags(ordered.ToList()), "acebd") << "a further key makes a new sequence";
  // The first ordering is a temporary that is gone before ToList() runs, so the further ordering
  // must keep what it needs.
  auto desc = DataUtil::ThenByWithFunc(DataUtil::OrderByWithFunc(rows, byKey, true),
                                       [](const Row& r) { return r.second; }, false);
  EXPECT_EQ(tags(desc.ToList()), "bdcae");
}

TEST(DataUtilTest, ListEditing) {
  std::vector<int> twenty(20);
  for (int i = 0; i < 20; ++i) twenty[static_cast<std::size_t>(i)] = i;
  // Elements are cut from the end, leaving 0 to 17. A limit above the size changes nothing, and a
  // limit of 0 empties the list.
  DataUtil::RemoveExceeded(twenty, 18);
  ASSERT_EQ(twenty.size(), 18u);
  EXPECT_EQ(twenty.back(), 17);
  std::vector<int> five{1, 2, 3, 4, 5};
  DataUtil::RemoveExceeded(five, 18);
  EXPECT_EQ(five.size(), 5u);
  DataUtil::RemoveExceeded(five, 0);
  EXPECT_TRUE(five.empty());

  std::vector<int> array{1, 2, 3};
  // Works in both directions, unlike RemoveExceeded: growing adds zeros, shrinking cuts the tail.
  DataUtil::ResizeIfNeeded(array, 5);
  EXPECT_EQ(array, (std::vector<int>{1, 2, 3, 0, 0}));
  DataUtil::ResizeIfNeeded(array, 2);
  EXPECT_EQ(array, (std::vector<int>{1, 2}));

  std::vector<int> ints;
  DataUtil::AddIfNotNull(ints, std::optional<int>(4));
  DataUtil::AddIfNotNull(ints, std::optional<int>());
  EXPECT_EQ(ints, std::vector<int>{4});
  // Null means an optional without a value; one that holds 0 is still added.
  std::vector<std::optional<int>> nullable;
  DataUtil::AddIfNotNull(nullable, std::optional<int>());
  DataUtil::AddIfNotNull(nullable, std::optional<int>(0));
  ASSERT_EQ(nullable.size(), 1u);
  EXPECT_EQ(nullable[0], 0);
  // Plain values are never null: zero, false and any enumeration are appended.
  std::vector<int> plain;
  DataUtil::AddIfNotNull(plain, 0);
  DataUtil::AddIfNotNull(plain, 7);
  EXPECT_EQ(plain, (std::vector<int>{0, 7}));
  enum class Kind { First = 0, Second = 1 };
  std::vector<Kind> kinds;
  DataUtil::AddIfNotNull(kinds, Kind::First);
  EXPECT_EQ(kinds, std::vector<Kind>{Kind::First});
  std::vector<bool> flags;
  DataUtil::AddIfNotNull(flags, false);
  EXPECT_EQ(flags.size(), 1u);
  std::vector<std::shared_ptr<int>> pointers;
  DataUtil::AddIfNotNull(pointers, std::shared_ptr<int>());
  DataUtil::AddIfNotNull(pointers, std::make_shared<int>(3));
  ASSERT_EQ(pointers.size(), 1u);

  std::vector<int> fill{1, 2, 3};
  DataUtil::FillWith(fill, 9);
  EXPECT_EQ(fill, (std::vector<int>{9, 9, 9}));
}

}  // namespace
}  // namespace Vantor
