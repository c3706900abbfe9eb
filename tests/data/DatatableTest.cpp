/*
 * Checks the generic table type that master data is read into, and the registry that lists its
 * record types. The table tests parse small JSON texts or build rows directly, then compare the
 * two views a table offers: the rows in file order and the lookup by id. The registry tests pin
 * the load order and put each registered record type through a read and write.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "data/Datatable.h"
#include "data/MasterDataRegistry.h"
#include "engine/json/Json.h"

namespace json = engine::json;

namespace Vantor {
namespace {

// A repeated id does not remove a row: Count stays 3 and Array keeps both, but ByID(7) points at
// the last one, index 2.
TEST(DatatableTest, KeepsFileOrderAndIndexesTheLaterOfARepeatedId) {
  auto table = json::Read<Datatable<ItemSettingData>>(
      R"({"data":[{"id":7,"rarity":1},{"id":3,"rarity":2},{"id":7,"rarity":3}]})");
  ASSERT_TRUE(table) << table.error().Message();
  ASSERT_EQ(table->Count(), 3u);
  EXPECT_EQ(table->Array()[0].rarity, 1);
  EXPECT_EQ(table->Array()[2].rarity, 3);
  EXPECT_EQ(table->First().rarity, 1);
  ASSERT_NE(table->ByID(7), nullptr);
  EXPECT_EQ(table->ByID(7)->rarity, 3);
  EXPECT_EQ(table->ByID(7), &table->Array()[2]);
  EXPECT_EQ(table->ByID(3)->rarity, 2);
  EXPECT_TRUE(table->Exist(3));
  EXPECT_FALSE(table->Exist(4));
  EXPECT_EQ(table->ByID(4), nullptr);
}

TEST(DatatableTest, EmptyDataArrayIsAnEmptyTable) {
  auto table = json::Read<Datatable<ItemSettingData>>(R"({"data":[],"version":3})");
  ASSERT_TRUE(table) << table.error().Message();
  EXPECT_TRUE(table->HasDataArray());
  EXPECT_EQ(table->Count(), 0u);
  for (int id : {0, 1, -1, 7}) {
    EXPECT_EQ(table->ByID(id), nullptr);
    EXPECT_FALSE(table->Exist(id));
  }
  // First has no row to return a reference to and throws, whereas ByID answers a missing id with
  // null.
  EXPECT_THROW(table->First(), std::runtime_error);
}

// The read itself succeeds in these cases, so a caller can tell a missing table from an empty one
// only through HasDataArray.
TEST(DatatableTest, AbsentOrNullDataIsNoTable) {
  for (const char* text : {R"({})", R"({"data":null})", R"({"rows":[]})"}) {
    auto table = json::Read<Datatable<ItemSettingData>>(text);
    ASSERT_TRUE(table) << text;
    EXPECT_FALSE(table->HasDataArray()) << text;
  }
}

// One bad record fails the whole read instead of being skipped. 2147483648 is one above the
// largest int32, 1.5 is not narrowed to 1, and the last text lacks its closing brace.
TEST(DatatableTest, BadRecordsFailTheRead) {
  for (const char* text : {R"({"data":[null]})", R"({"data":[1]})", R"({"data":[{"id":"7"}]})",
                           R"({"data":[{"id":2147483648}]})", R"({"data":[{"id":1.5}]})", R"([])",
                           R"({"data":[{"id":1}]")"}) {
    EXPECT_FALSE(json::Read<Datatable<ItemSettingData>>(text)) << text;
  }
}

TEST(DatatableTest, ExtraKeysAreIgnoredAndMissingOnesKeepTheirDefaults) {
  auto table = json::Read<Datatable<BattleEventSettingData>>(
      R"({"data":[{"id":5,"unknown":{"a":[1,2]},"weekday":3}]})");
  ASSERT_TRUE(table) << table.error().Message();
  const auto& row = table->First();
  EXPECT_EQ(row.id, 5);
  EXPECT_EQ(row.weekday, 3);
  EXPECT_EQ(row.display_order, 0);
  EXPECT_EQ(row.banner_name, "");
  EXPECT_EQ(row.started_at, 0);
}

TEST(DatatableTest, AddDataAppendsAndTheAppendedRecordWinsTheIndex) {
  auto first = json::Read<Datatable<ScenarioMessageSettingData>>(
      R"({"data":[{"id":1,"speaker_name_id":10},{"id":2,"speaker_name_id":20}]})");
  auto second = json::Read<Datatable<ScenarioMessageSettingData>>(
      R"({"data":[{"id":2,"speaker_name_id":21},{"id":3,"speaker_name_id":30}]})");
  ASSERT_TRUE(first && second);
  Datatable<ScenarioMessageSettingData> table = std::move(*first);
  // Id 2 is now at index 1 and index 2. Both rows stay, and the lookup moves on to the appended
  // one, so 20 gives way to 21 while ids 1 and 3 are found as before.
  table.AddData(std::move(*second));
  ASSERT_EQ(table.Count(), 4u);
  EXPECT_EQ(table.Array()[1].speaker_name_id, 20);
  EXPECT_EQ(table.Array()[2].speaker_name_id, 21);
  EXPECT_EQ(table.ByID(2)->speaker_name_id, 21);
  EXPECT_EQ(table.ByID(1)->speaker_name_id, 10);
  EXPECT_EQ(table.ByID(3)->speaker_name_id, 30);
}

TEST(DatatableTest, IndexHoldsManyIdsIncludingNegativeAndExtremeOnes) {
  std::vector<ItemSettingData> rows;
  // Ids run from -250000 to 249900 in steps of 100, so an id plus 1 is not in the table and tests
  // a miss beside each hit.
  for (int i = 0; i < 5000; ++i) rows.push_back({.id = i * 100 - 250000, .rarity = i});
  rows.push_back({.id = INT32_MIN, .rarity = -1});
  rows.push_back({.id = INT32_MAX, .rarity = -2});
  Datatable<ItemSettingData> table(std::move(rows));
  for (int i = 0; i < 5000; ++i) {
    ASSERT_NE(table.ByID(i * 100 - 250000), nullptr);
    EXPECT_EQ(table.ByID(i * 100 - 250000)->rarity, i);
    EXPECT_FALSE(table.Exist(i * 100 - 250000 + 1));
  }
  EXPECT_EQ(table.ByID(INT32_MIN)->rarity, -1);
  EXPECT_EQ(table.ByID(INT32_MAX)->rarity, -2);
}

TEST(MasterDataRegistryTest, NamesEveryTableOnceInLoadOrder) {
  // The count and the indexes 0 and 55 are written out on purpose: adding, removing or moving a
  // table fails here and has to be followed by hand.
  EXPECT_EQ(kMasterTableCount, 56u);
  std::set<std::string_view> patterns, members;
  for (const auto& name : kMasterTableNames) {
    // insert gives false in second when the name is already there, which catches a pattern or
    // member used twice.
    EXPECT_TRUE(patterns.insert(name.pattern).second) << name.pattern;
    EXPECT_TRUE(members.insert(name.member).second) << name.member;
  }
  EXPECT_EQ(kMasterTableIndex<GeneralSettingData>, 0u);
  EXPECT_EQ(kMasterTableNames[kMasterTableIndex<ScenarioMessageSettingData>].pattern,
            "^scenario_messages_\\d+.json$");
  EXPECT_EQ(kMasterTableNames[kMasterTableIndex<CensoredWordSettingData>].member, "CensoredWord");
  EXPECT_EQ(kMasterTableIndex<RankingEventTotalScoreRewardPoolSettingData>, 55u);
}

TEST(MasterDataRegistryTest, EveryRecordReadsAndWritesUnderItsKeys) {
  // The pointer serves only to carry the record type into the lambda. A failed ASSERT returns from
  // the lambda alone, so the remaining types are still checked.
  auto check = [](auto* typed) {
    using T = std::remove_pointer_t<decltype(typed)>;
    auto table = json::Read<Datatable<T>>(R"({"data":[{"id":41,"not_a_field":1}]})");
    ASSERT_TRUE(table) << table.error().Message();
    ASSERT_NE(table->ByID(41), nullptr);
    // Written compactly in declaration order; reading it back gives the same text.
    std::string written = json::Write(table->First());
    auto again = json::Read<T>(written);
    ASSERT_TRUE(again) << written;
    // The first write has already dropped the unknown key and filled in defaults, so a second pass
    // must change nothing. A field written under one key and read under another would lose its
    // value only if it is not at its default; here that is the id.
    EXPECT_EQ(json::Write(*again), written);
    EXPECT_NE(written.find("\"id\":41"), std::string::npos) << written;
  };
  // apply unpacks the tuple of records, and the comma fold calls check for them one after another
  // in registry order.
  std::apply([&](auto... typed) { (check(&typed), ...); }, MasterDataRecordTypes{});
}

}  // namespace
}  // namespace Vantor
