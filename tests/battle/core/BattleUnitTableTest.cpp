/*
 * Pins the order in which BattleUnitTable visits its units once some have been removed, and the
 * calls that it refuses. Two tests work on a bare table through Add, Remove, Find and iteration.
 * The last one reaches the same order through a battle harness, where spawning an enemy and
 * RemoveUnit do the adding and removing.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/core/BattleTestSupport.h"
#include "battle/core/BattleUnitTable.h"

namespace Vantor {
namespace {

using testing::BattleEnemy;
using testing::BattleHarness;
using testing::BattleTables;

class BattleUnitTableTest : public ::testing::Test {
 protected:
  void SetUp() override { BattleTables().Install(); }
  static BattleUnitTable::Unit Unit(int32_t id) {
    return std::make_shared<BattleUnitPlayerSpecialData>(id, BattleSpecialUnitSettingData{});
  }
  // The ids as iteration meets the units.
  static std::vector<int32_t> Visited(const BattleUnitTable& table) {
    std::vector<int32_t> ids;
    for (const auto& unit : table) ids.push_back(unit->UnitId);
    return ids;
  }
};

TEST_F(BattleUnitTableTest, AFreedSlotIsTakenBeforeNewOnesTheLastFreedFirst) {
  BattleUnitTable table;
  for (int32_t id : {1, 2, 3, 4}) ASSERT_TRUE(table.Add(id, Unit(id)));
  // Freed slots are reused like a stack. Ids 2, 4 and 1 leave slots 1, 3 and 0 in that order, so
  // 5, 6 and 7 land in slots 0, 3 and 1, and 8 opens slot 4.
  table.Remove(2);
  table.Remove(4);
  table.Remove(1);
  ASSERT_TRUE(table.Add(5, Unit(5)));  // slot of 1
  ASSERT_TRUE(table.Add(6, Unit(6)));  // slot of 4
  ASSERT_TRUE(table.Add(7, Unit(7)));  // slot of 2
  ASSERT_TRUE(table.Add(8, Unit(8)));  // a new slot
  EXPECT_EQ(Visited(table), (std::vector<int32_t>{5, 7, 3, 6, 8}));
  EXPECT_EQ(table.Ids(), Visited(table));
  EXPECT_EQ(table.size(), 5u);
}

TEST_F(BattleUnitTableTest, ATakenIdOrANullUnitIsRefusedAndAnUnknownIdRemovesNothing) {
  BattleUnitTable table;
  auto first = Unit(1);
  ASSERT_TRUE(table.Add(1, first));
  // The id decides, not the unit: a different unit under id 1 is refused, and the first one stays
  // in place.
  EXPECT_FALSE(table.Add(1, Unit(2)));
  EXPECT_FALSE(table.Add(2, nullptr));
  EXPECT_EQ(table.Find(1), first);
  EXPECT_EQ(table.Remove(9), nullptr);
  EXPECT_EQ(table.Remove(1), first);
  EXPECT_FALSE(table.Contains(1));
  EXPECT_TRUE(table.empty());
  EXPECT_EQ(table.begin(), table.end());
}

TEST(BattleUnitOrderTest, AnEnemySpawnedAfterARemovalIsVisitedWhereTheRemovedOneWas) {
  BattleTables tables;
  tables.enemies = {BattleEnemy(1, BattleUnitType::ShortRange, 100, 10, 10)};
  tables.Install();
  BattleHarness h;
  auto a = h.SpawnEnemy(1, -20000);
  auto b = h.SpawnEnemy(1, -21000);
  auto c = h.SpawnEnemy(1, -22000);
  // The middle slot is the one free, so d is visited before c although its spawn came later.
  h.units().RemoveUnit(*b);
  auto d = h.SpawnEnemy(1, -23000);
  std::vector<int32_t> visited;
  for (const auto& unit : h.units().UnitList()) visited.push_back(unit->UnitId);
  EXPECT_EQ(visited, (std::vector<int32_t>{a->UnitId, d->UnitId, c->UnitId}));
}

}  // namespace
}  // namespace Vantor
