/*
 * Checks which units a condition applies to by asking for the attack percentage of each unit after
 * the condition has been added. One table of cases covers side, unit type and single target, using
 * a player unit, two enemies of different types and a summoned special unit. A second test spawns
 * a unit while a condition is already running and follows the countdown to its end.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "battle/core/BattleTestSupport.h"

// Which units a condition reaches is decided at each query from its side, unit type and target
// id, so a unit that comes later is reached for what is left of the condition's time.
namespace Vantor {
namespace {

using testing::BattleCard;
using testing::BattleEnemy;
using testing::BattleHarness;
using testing::BattleTables;

constexpr int32_t Card = 1001;  // short range
constexpr int32_t ShortEnemy = 1;
constexpr int32_t GuardEnemy = 2;

class BattleConditionReachTest : public ::testing::Test {
 protected:
  void SetUp() override {
    tables.cards = {BattleCard(Card, BattleUnitType::ShortRange, 100, 100, 0)};
    tables.enemies = {BattleEnemy(ShortEnemy, BattleUnitType::ShortRange, 100, 100, 0),
                      BattleEnemy(GuardEnemy, BattleUnitType::Guard, 100, 100, 0)};
    tables.specialUnits = {{.id = 1, .spine_id = 9, .attack = 10, .action_range = 1, .move_speed_per_sec = 1,
                            .active_millisec = 60000}};
    tables.Install();
  }

  BattleTables tables;
};

TEST_F(BattleConditionReachTest, AConditionReachesBySideAndTypeOrByItsOneTarget) {
  using Range = BattleTargetUnitRangeType;
  struct Reach {
    bool player, shortEnemy, guardEnemy, special;
  };
  struct Case {
    const char* name;
    Range range;
    BattleUnitType unitType;
    bool targetsThePlayer;
    Reach reach;
  };
  // A target id outweighs the unit type: the player's unit is short range, yet a condition for
  // guards reaches it when it is the target. Self without a target reaches nobody, as does a side
  // of unknown number. The summoned unit is special: a condition for the player's side does not
  // reach it, one for both sides and all types does.
  const Case cases[] = {
      {"the player's side", Range::Player, BattleUnitType::All, false, {true, false, false, false}},
      {"the enemies' short-range units", Range::Monster, BattleUnitType::ShortRange, false, {false, true, false, false}},
      {"both sides' guards", Range::PlayerAndMonster, BattleUnitType::Guard, false, {false, false, true, false}},
      {"everyone, the summoned unit too", Range::PlayerAndMonster, BattleUnitType::All, false, {true, true, true, true}},
      {"self without a target", Range::Self, BattleUnitType::All, false, {false, false, false, false}},
      {"its one target, whatever the type", Range::Self, BattleUnitType::Guard, true, {true, false, false, false}},
      {"a side outside the enumeration", static_cast<Range>(7), BattleUnitType::All, false,
       {false, false, false, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets its own battle, because conditions add up and one left from an earlier case
    // would change the percentage.
    BattleHarness h;
    h.SetDeck({Card});
    auto player = h.SpawnSlot(0, -1000);
    auto shortEnemy = h.SpawnEnemy(ShortEnemy, -9000);
    auto guardEnemy = h.SpawnEnemy(GuardEnemy, -9000);
    h.battle.ApplyDirectEffect(BattleDirectEffectType::SummonSpecialUnit, Range::Player, BattleUnitType::All, 0);
    auto special = h.units().GetUnitListByClass(BattleUnitKind::PlayerSpecial).at(0);
    h.conditions().AddCondition(BattleUnitConditionData(
        BattleContinuousEffectRequiredConditionType::None, 0, c.range, c.unitType,
        BattleContinuousEffectType::ChangeAtk, 10, BattleUnitType::All, BattleEffectSourceType::Skill, std::nullopt, 0,
        BattleUnitConditionSourceData::FromUnit(player->UnitId, 1),
        c.targetsThePlayer ? std::optional<int32_t>(player->UnitId) : std::nullopt, std::nullopt));
    // The condition is worth 10 and is the only one for attack in this battle, so a result of
    // exactly 10 means reached and 0 means not reached.
    const auto reached = [&](const BattleUnitBaseData& unit) {
      return h.conditions().AtkModifiedPercent(unit, BattleUnitType::ShortRange) == 10;
    };
    EXPECT_EQ(reached(*player), c.reach.player);
    EXPECT_EQ(reached(*shortEnemy), c.reach.shortEnemy);
    EXPECT_EQ(reached(*guardEnemy), c.reach.guardEnemy);
    EXPECT_EQ(reached(*special), c.reach.special);
  }
}

TEST_F(BattleConditionReachTest, AUnitThatComesLaterIsReachedForWhatIsLeftOfTheConditionsTime) {
  BattleHarness h;
  h.SetDeck({Card});
  h.conditions().AddCondition(testing::TestCondition(BattleTargetUnitRangeType::Player,
                                                    BattleContinuousEffectType::ChangeAtk, 20, 5000));
  h.time.SetDeltaTime(1.0f);
  // 3 of the 5 s pass before there is any unit. The spawned unit then has the bonus for 2 s: 100
  // attack plus 20 percent is 120 after the fourth update, and the fifth removes the condition and
  // brings back 100.
  for (int second = 0; second < 3; ++second) h.conditions().UpdateRemainSec();
  auto unit = h.SpawnSlot(0, -1000);
  EXPECT_EQ(h.units().CalcAtk(*unit, BattleUnitType::None), 120.0f);
  h.conditions().UpdateRemainSec();
  EXPECT_EQ(h.units().CalcAtk(*unit, BattleUnitType::None), 120.0f);
  h.conditions().UpdateRemainSec();
  EXPECT_TRUE(h.conditions().CurrentConditionList().empty()) << "5 s after its use, not after the spawn";
  EXPECT_EQ(h.units().CalcAtk(*unit, BattleUnitType::None), 100.0f);
}

}  // namespace
}  // namespace Vantor
