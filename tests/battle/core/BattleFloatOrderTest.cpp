/*
 * Pins results of the unit and fuel models where a different rounding step would change them. Each
 * test installs master tables, builds a fresh harness for each case, then calls a model directly
 * or advances it by frames. Installing comes first because spawning looks its records up in those
 * tables. Expected floats are compared exactly, since the neighbouring float is the very error
 * being looked for.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "battle/core/BattleTestSupport.h"

// The battle's values are single-precision floats computed in one fixed order and truncated
// towards zero. The cases below are chosen where another order, or double precision, gives a
// different integer: 5 attack makes 4 damage on a bastion, because 5 x 0.01 x 100 is 4.9999995.
namespace Vantor {
namespace {

using testing::BattleCard;
using testing::BattleEnemy;
using testing::BattleHarness;
using testing::BattleTables;
using testing::TestCondition;

constexpr int32_t Card = 1001;
constexpr int32_t Enemy = 1;

// The defaults pit an attack of 100 against no defence, so a case names just the values it
// changes. With 100000 HP on both sides no hit below kills, and the HP lost equals the damage.
struct Fighters {
  int32_t playerHp = 100000;
  int32_t playerAtk = 100;
  int32_t playerDef = 0;
  int32_t enemyHp = 100000;
  int32_t enemyAtk = 100;
  int32_t enemyDef = 0;
  int32_t tensionPercent = 100;  // of tension 1
};

// The percent becomes the first entry of the list, the rate for tension 1. A test that changes the
// tables after this call has to install them again.
void Install(const Fighters& f, BattleTables& tables) {
  tables.general.battle_tension_param_percent_list = {f.tensionPercent, 110, 120, 135, 150};
  tables.cards = {BattleCard(Card, BattleUnitType::ShortRange, f.playerHp, f.playerAtk, f.playerDef)};
  tables.enemies = {BattleEnemy(Enemy, BattleUnitType::ShortRange, f.enemyHp, f.enemyAtk, f.enemyDef)};
  tables.Install();
}

TEST(BattleFloatOrderTest, AHitIsTheRandomFactorTimesHalfTheAttackLessAQuarterOfTheDefenceThenTruncated) {
  struct Case {
    const char* name;
    bool enemyAttacks;
    Fighters fighters;
    float randomFactor;
    bool critical;
    int32_t damage;
  };
  // An attack of 100 against a defence of 40 leaves 50 - 10 = 40; times 0.94 that is 37.6, cut to
  // 37. A critical doubles before the cut: 79.2 gives 79, while doubling the cut 39 would give 78.
  // Defence 201 leaves 50 - 50.25, below zero, and the hit deals 0.
  const Case cases[] = {
      {"the worked example, lowest factor", false, {.playerAtk = 100, .enemyDef = 40}, 0.94f, false, 37},
      {"the worked example, highest factor", false, {.playerAtk = 100, .enemyDef = 40}, 0.99f, false, 39},
      {"the worked example, critical", false, {.playerAtk = 100, .enemyDef = 40}, 0.99f, true, 79},
      // 0.94 x (171.5 - 121.5) is 46.9999924 in single precision; split up it rounds to 47.
      {"an enemy on a player", true, {.playerDef = 486, .enemyAtk = 343}, 0.94f, false, 46},
      {"doubled before the truncation", true, {.playerDef = 486, .enemyAtk = 343}, 0.94f, true, 93},
      // The tension rate multiplies the base first: 1.04 x 225 is 233.999985.
      {"the tension rate first", false, {.playerAtk = 225, .tensionPercent = 104}, 0.99f, false, 115},
      {"defence above twice the attack", false, {.playerAtk = 100, .enemyDef = 201}, 0.99f, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BattleTables tables;
    Install(c.fighters, tables);
    BattleHarness h;
    h.SetDeck({Card});
    auto player = h.SpawnSlot(0, -1000);
    auto enemy = h.SpawnEnemy(Enemy, -2000);
    if (c.critical) {
      // The condition sits on the attacker's side. Its chance of 100 makes the critical certain:
      // the scripted random answers an unscripted percent draw with 100, and a lower chance would
      // lose to that.
      h.conditions().AddCondition(TestCondition(c.enemyAttacks ? BattleTargetUnitRangeType::Monster
                                                               : BattleTargetUnitRangeType::Player,
                                                BattleContinuousEffectType::ChangeCriticalAttackRate, 0, {}, 100));
    }
    // Scripted after both spawns, so that no draw made while spawning can use up the factor meant
    // for the hit.
    h.random.floats = {c.randomFactor};
    BattleUnitBaseData& attacker = c.enemyAttacks ? static_cast<BattleUnitBaseData&>(*enemy) : *player;
    BattleUnitBaseData& defender = c.enemyAttacks ? static_cast<BattleUnitBaseData&>(*player) : *enemy;
    std::vector<int32_t> dealt;
    // Comparing the whole list also catches a hit reported twice or not at all; a hit of 0 is
    // still reported.
    h.units().OnReceiveDamageCallback = [&](BattleUnitBaseData&, int32_t damage, bool) { dealt.push_back(damage); };
    h.units().OnReceiveAttack(attacker, defender, false);
    EXPECT_EQ(dealt, std::vector<int32_t>{c.damage});
    EXPECT_EQ(defender.HpMax - defender.Hp(), c.damage);
  }
}

TEST(BattleFloatOrderTest, AttackIsTheBaseTimesAHundredthTimesTheHundredPlusThePercent) {
  struct Case {
    const char* name;
    bool player;
    Fighters fighters;
    int32_t atkPercent;
    float atk;
  };
  // The percent joins the 100 before the product: 5 x 0.01 x 140 gives 6.99999952. At -150 the sum
  // is -50, and the attack is held at 0 instead of turning negative.
  const Case cases[] = {
      {"5 attack", false, {.enemyAtk = 5}, 0, 4.99999952f},
      {"5 attack and 40 percent", false, {.enemyAtk = 5}, 40, 6.99999952f},
      {"a player's 10 at tension rate 1", true, {.playerAtk = 10}, 0, 9.99999905f},
      {"a player's 225 at tension rate 1.04", true, {.playerAtk = 225, .tensionPercent = 104}, 0, 233.999985f},
      {"minus 100 percent or more is 0", false, {.enemyAtk = 5}, -150, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BattleTables tables;
    Install(c.fighters, tables);
    BattleHarness h;
    h.SetDeck({Card});
    std::shared_ptr<BattleUnitBaseData> unit =
        c.player ? std::shared_ptr<BattleUnitBaseData>(h.SpawnSlot(0, -1000)) : h.SpawnEnemy(Enemy, -2000);
    if (c.atkPercent != 0) {
      h.conditions().AddCondition(TestCondition(BattleTargetUnitRangeType::PlayerAndMonster,
                                                BattleContinuousEffectType::ChangeAtk, c.atkPercent));
    }
    // Against no opponent type, as a bastion is hit.
    EXPECT_EQ(h.units().CalcAtk(*unit, BattleUnitType::None), c.atk);
  }
}

TEST(BattleFloatOrderTest, TimedStepsTruncateTheirSingleProductEachFrame) {
  BattleTables tables;
  Install({.playerHp = 9001}, tables);
  tables.fuels = {{.id = 1, .max = 100, .increase_speed_per_sec = 5, .required_fuel_for_next_level = 20}};
  tables.Install();

  {
    SCOPED_TRACE("fuel: 0.033 s x 5 x 1000 is 164.999985");
    BattleHarness h;
    h.time.SetDeltaTime(0.033f);
    h.fuel().Init();
    h.fuel().UpdateModel();
    EXPECT_EQ(h.fuel().CurrentMilliFuel(), 164);
    h.fuel().UpdateModel();
    EXPECT_EQ(h.fuel().CurrentMilliFuel(), 328) << "the lost fraction is not carried";
  }
  {
    SCOPED_TRACE("recovery: 999 per mille of 9001 is 8992 in single precision, not 8991");
    BattleHarness h;
    h.SetDeck({Card});
    auto unit = h.SpawnSlot(0, -1000);
    // Leaves 1 HP of 9001, so there is room for 9000 and the full HP does not cap the amount: 1 +
    // 8992 = 8993.
    unit->ChangeHp(-9000);
    std::vector<int32_t> recovered;
    h.units().OnRecoverHp = [&](BattleUnitBaseData&, int32_t amount) { recovered.push_back(amount); };
    h.battle.ApplyDirectEffect(BattleDirectEffectType::RecoverHpPerMille, BattleTargetUnitRangeType::Player,
                               BattleUnitType::All, 999);
    EXPECT_EQ(recovered, std::vector<int32_t>{8992});
    EXPECT_EQ(unit->Hp(), 8993);
  }
  struct TimerCase {
    int32_t percent;
    float elapsed;  // after one step of 1/60 s
  };
  // (100 + e) x t x 0.01, in that order: -81 gives 0.00316666695, other orders 0.00316666672.
  for (const TimerCase& c : {TimerCase{-81, 0.00316666695f}, TimerCase{0, 0.0166666675f},
                             TimerCase{50, 0.0250000022f}, TimerCase{-200, 0.0f}}) {
    SCOPED_TRACE(c.percent);
    BattleHarness h;
    h.SetDeck({Card});
    auto unit = h.SpawnSlot(0, -1000);
    if (c.percent != 0) {
      h.conditions().AddCondition(TestCondition(BattleTargetUnitRangeType::Player,
                                                BattleContinuousEffectType::ChangeActionIntervalDecreaseSpeed,
                                                c.percent));
    }
    // The unit is still walking to its stop, and its action timer already runs. At -200 the sum
    // 100 + e is negative, and the timer stands still instead of running backwards.
    h.Step();
    EXPECT_EQ(unit->ActionWaitElapsedSec, c.elapsed);
  }
}

TEST(BattleFloatOrderTest, MovementKnockBackAndTheSpecialUnitsRunTruncateTowardsZero) {
  BattleTables tables;
  Install({}, tables);
  tables.specialUnits = {{.id = 1, .spine_id = 9, .attack = 10, .action_range = 1, .move_speed_per_sec = 3,
                          .active_millisec = 3000}};
  tables.Install();
  struct MoveCase {
    int32_t speedPercent;
    int32_t step;  // of a 1 000 per second unit in 1/60 s
  };
  for (const MoveCase& c : {MoveCase{0, 16}, MoveCase{-50, 8}, MoveCase{37, 22}, MoveCase{-100, 0}}) {
    SCOPED_TRACE(c.speedPercent);
    BattleHarness h;
    h.SetDeck({Card});
    auto unit = h.SpawnSlot(0, -1000);
    if (c.speedPercent != 0) {
      h.conditions().AddCondition(TestCondition(BattleTargetUnitRangeType::Player,
                                                BattleContinuousEffectType::ChangeMoveSpeed, c.speedPercent));
    }
    h.Step();
    // At 37 percent, 1370 / 60 is 22.8 and the unit walks 22. Player units advance towards smaller
    // x, hence the minus.
    EXPECT_EQ(unit->CurrentX, -1000 - c.step);
  }
  {
    SCOPED_TRACE("a knock-back of 4 000 per second slides 66 a frame, away from the enemy");
    BattleHarness h;
    h.SetDeck({Card});
    auto player = h.SpawnSlot(0, -1000);
    auto enemy = h.SpawnEnemy(Enemy, -9000);
    h.units().BeginKnockBack(*player, false);
    h.units().BeginKnockBack(*enemy, false);
    h.Step();
    // 4000 / 60 is 66.7, cut before it is added: cutting the sum -933.3 would leave the player at
    // -933, not -934. For the enemy, rounding down would give -9067, not -9066.
    EXPECT_EQ(player->CurrentX, -1000 + 66);
    EXPECT_EQ(enemy->CurrentX, -9000 - 66);
  }
  {
    SCOPED_TRACE("the special unit runs 50 a frame at 3 000 per second");
    BattleHarness h;
    h.battle.ApplyDirectEffect(BattleDirectEffectType::SummonSpecialUnit, BattleTargetUnitRangeType::Player,
                               BattleUnitType::All, 0);
    // There is no deck and no enemy here, so the summoned unit is the one entry in the list.
    auto special = h.units().UnitList().at(0);
    const int32_t start = special->CurrentX;
    h.Step(3);
    EXPECT_EQ(special->CurrentX, start - 150);
  }
}

}  // namespace
}  // namespace Vantor
