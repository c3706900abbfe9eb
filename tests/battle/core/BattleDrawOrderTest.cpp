/*
 * Checks which random draws a battle action makes and in what order, using a harness that logs a
 * float draw as "f" and an integer draw as "i". The tests go from whole actions, compared by their
 * log, to the lotteries inside one hit and then to the gains that follow it. Where the outcome
 * matters, integers are queued beforehand and the queue must end empty, which proves the number of
 * draws as well as their meaning. A draw added, dropped or moved in the battle code shows up here
 * even when the damage stays the same.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "battle/core/BattleTestSupport.h"

// The battle's random draws come in one fixed order: every hit on a living unit draws the random
// factor, then the critical, freeze and knock-back lotteries, also at a chance of 0; the per-hit
// gains draw after the hits, one lottery per condition; nothing else of an action draws.
namespace Vantor {
namespace {

using testing::BattleCard;
using testing::BattleEnemy;
using testing::BattleHarness;
using testing::BattleTables;
using testing::TestCondition;

using Log = std::vector<std::string>;

constexpr int32_t Card = 1001;
constexpr int32_t SplashCard = 1002;
constexpr int32_t SupportCard = 1003;
constexpr int32_t Enemy = 1;

class BattleDrawOrderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // With attack 100 against defence 0 even a critical takes only about 100 of 1000 hit points,
    // so no unit here dies of a hit and changes the draws that way.
    tables.cards = {BattleCard(Card, BattleUnitType::ShortRange, 1000, 100, 0),
                    BattleCard(SplashCard, BattleUnitType::LongRange, 1000, 100, 0),
                    BattleCard(SupportCard, BattleUnitType::Support, 1000, 0, 0)};
    // The splash card reaches 10000 of x, and its splash covers 3000 on either side of the first
    // target.
    tables.cards[1].action_range = 10;
    tables.cards[1].attack_effective_range = 3;
    tables.enemies = {BattleEnemy(Enemy, BattleUnitType::ShortRange, 1000, 100, 0)};
    tables.specialUnits = {{.id = 1, .spine_id = 9, .attack = 10, .action_range = 40, .move_speed_per_sec = 1,
                            .active_millisec = 3000}};
    tables.playerSupporters = {{.id = SupportCard * 100 + 1, .effect_category = 1, .effect_type = 2, .effect_value = 1}};
    tables.Install();
  }

  BattleTables tables;
};

TEST_F(BattleDrawOrderTest, EachActionDrawsWhatItsRulesSayAndNothingMore) {
  enum class Action { Attack, SplashAttack, AttackOutOfReach, AttackTheBastion, Support, FixedDamage, Special };
  struct Case {
    const char* name;
    Action action;
    bool defenderDead;
    Log draws;
  };
  const Case cases[] = {
      {"a hit", Action::Attack, false, {"f", "i", "i", "i"}},
      {"a hit on a dying unit", Action::Attack, true, {}},
      {"a splash on two more, in table order", Action::SplashAttack, false,
       {"f", "i", "i", "i", "f", "i", "i", "i", "f", "i", "i", "i"}},
      {"an action that reaches nothing", Action::AttackOutOfReach, false, {}},
      {"a bastion hit", Action::AttackTheBastion, false, {}},
      {"a support", Action::Support, false, {}},
      {"fixed damage", Action::FixedDamage, false, {}},
      {"the special unit on two enemies", Action::Special, false, {"f", "i", "i", "i", "f", "i", "i", "i"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BattleHarness h;
    h.SetDeck({Card, SplashCard, SupportCard});
    switch (c.action) {
      case Action::Attack: {
        auto attacker = h.SpawnSlot(0, -10000);
        auto enemy = h.SpawnEnemy(Enemy, -11000);
        // The dead enemy stays in the table but is no target, so the attack finds nothing to hit
        // and the log stays empty.
        if (c.defenderDead) enemy->ChangeHp(-enemy->HpMax);
        // The log is emptied after the set-up, here and in the other cases, so that it holds the
        // draws of the action alone.
        h.random.log.clear();
        h.units().ActionByUnit(attacker->UnitId);
        break;
      }
      case Action::SplashAttack: {
        // The reach ends at -20000. The first target at -13000 puts the splash between -16000 and
        // -10000, which takes in -15000 and -16000 and leaves out -18000: three hits, twelve
        // draws.
        auto attacker = h.SpawnSlot(1, -10000);
        h.SpawnEnemy(Enemy, -25000);  // out of reach
        h.SpawnEnemy(Enemy, -18000);  // in reach, out of the splash
        h.SpawnEnemy(Enemy, -15000);
        h.SpawnEnemy(Enemy, -13000);  // the foremost: the first target
        h.SpawnEnemy(Enemy, -16000);  // at the splash's edge
        h.random.log.clear();
        h.units().ActionByUnit(attacker->UnitId);
        break;
      }
      case Action::AttackOutOfReach: {
        auto attacker = h.SpawnSlot(0, -10000);
        h.SpawnEnemy(Enemy, -13000);
        h.random.log.clear();
        h.units().ActionByUnit(attacker->UnitId);
        break;
      }
      case Action::AttackTheBastion: {
        // The bastion at -30000 is 1000 ahead and no enemy stands around it, so the attack lands
        // without a damage roll on any unit.
        auto attacker = h.SpawnSlot(0, -29000);
        h.random.log.clear();
        h.units().ActionByUnit(attacker->UnitId);
        break;
      }
      case Action::Support: {
        auto supporter = h.SpawnSlot(2, -10000);
        h.SpawnSlot(0, -11000);
        h.random.log.clear();
        h.units().ActionByUnit(supporter->UnitId);
        break;
      }
      case Action::FixedDamage:
        h.SpawnSlot(0, -10000);
        h.SpawnEnemy(Enemy, -11000);
        h.random.log.clear();
        // Units of both sides take the 10 damage, so the empty log covers player and enemy alike.
        h.battle.ApplyDirectEffect(BattleDirectEffectType::AddDamage, BattleTargetUnitRangeType::PlayerAndMonster,
                                   BattleUnitType::All, 10);
        break;
      case Action::Special:
        h.SpawnEnemy(Enemy, -20000);
        h.SpawnEnemy(Enemy, -60000);  // beyond its reach
        h.SpawnEnemy(Enemy, -5000);
        h.battle.ApplyDirectEffect(BattleDirectEffectType::SummonSpecialUnit, BattleTargetUnitRangeType::Player,
                                   BattleUnitType::All, 0);
        // The special unit strikes during Step and not when it is summoned, so the log is emptied
        // between the two.
        h.random.log.clear();
        h.Step();
        break;
    }
    EXPECT_EQ(h.random.log, c.draws);
  }
}

TEST_F(BattleDrawOrderTest, TheThreeLotteriesOfAHitAreCriticalFreezeKnockBackInThatOrder) {
  struct Case {
    std::vector<int32_t> ints;  // the draws of 1..100, in order
    bool critical;
    bool frozen;
    bool knockedBack;
  };
  // Every chance is 50: a draw of 50 wins, 51 loses.
  const Case cases[] = {
      {{50, 51, 51}, true, false, false},
      {{51, 50, 51}, false, true, false},
      {{51, 51, 50}, false, false, true},
      {{51, 50, 50}, false, false, true},  // knocked back by the same hit: not frozen
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.ints));
    BattleHarness h;
    h.SetDeck({Card});
    auto attacker = h.SpawnSlot(0, -10000);
    auto enemy = h.SpawnEnemy(Enemy, -11000);
    // All three chances are above 0, so a draw that reached the wrong lottery would win there and
    // show the wrong effect instead of passing unnoticed.
    for (auto effect : {BattleContinuousEffectType::ChangeCriticalAttackRate, BattleContinuousEffectType::FreezeByAttack,
                        BattleContinuousEffectType::ForceKnockBackByAttack}) {
      h.conditions().AddCondition(TestCondition(BattleTargetUnitRangeType::Player, effect, 0, {}, 50));
    }
    h.random.ints = {c.ints.begin(), c.ints.end()};
    std::vector<bool> criticals;
    h.units().OnReceiveAttackCallback = [&](BattleUnitBaseData&, bool critical) { criticals.push_back(critical); };
    // Calling the hit directly leaves out the search for a target and the gains after the attack,
    // so the three queued integers are all that is used.
    h.units().OnReceiveAttack(*attacker, *enemy, false);
    EXPECT_EQ(criticals, std::vector<bool>{c.critical});
    EXPECT_EQ(enemy->IsFreezing(), c.frozen);
    EXPECT_EQ(enemy->UnitStatus == BattleUnitStatus::KnockingBack, c.knockedBack);
    EXPECT_TRUE(h.random.ints.empty());
  }
}

// After the hit: one lottery for each per-hit fuel condition reaching the attacker against every
// opponent, in list order, then one for each recovery condition.
TEST_F(BattleDrawOrderTest, PerHitGainsDrawAfterTheHitFuelFirstEachConditionOnItsOwn) {
  using Effect = BattleContinuousEffectType;
  struct Case {
    const char* name;
    std::vector<int32_t> ints;  // after the hit's three
    int32_t fuel;
    int32_t hp;
  };
  // At a chance of 50 a draw of 1 wins and 100 loses. The recovery is 50 per mille of 1000, so a
  // win takes the attacker from 900 to 950.
  const Case cases[] = {
      {"all won", {1, 1, 1}, 3 + 5, 1000 - 100 + 50},
      {"only the second fuel", {100, 1, 100}, 5, 1000 - 100},
      {"only the recovery", {100, 100, 1}, 0, 1000 - 100 + 50},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BattleHarness h;
    h.fuel().Init();
    h.SetDeck({Card});
    auto attacker = h.SpawnSlot(0, -10000);
    // The wound leaves room for the recovery, which would otherwise be lost at the maximum.
    attacker->ChangeHp(-100);
    h.SpawnEnemy(Enemy, -11000);
    // The fuel amounts 3, 5 and 7 differ, so the total tells which conditions paid out. The two
    // worth 7 have a chance of 100 and would show at once if they were drawn.
    h.conditions().AddCondition(TestCondition(BattleTargetUnitRangeType::Player, Effect::GainFuelByAttack, 3, {}, 50));
    // Against one opponent type, and reaching the enemies: neither draws.
    h.conditions().AddCondition(TestCondition(BattleTargetUnitRangeType::Player, Effect::GainFuelByAttack, 7, {}, 100,
                                              BattleUnitType::ShortRange));
    h.conditions().AddCondition(TestCondition(BattleTargetUnitRangeType::Monster, Effect::GainFuelByAttack, 7, {}, 100));
    // The recovery is added before the last fuel condition and still draws after it, so the kind
    // of gain comes before the place in the list.
    h.conditions().AddCondition(
        TestCondition(BattleTargetUnitRangeType::Player, Effect::RecoverHpPerMilleByAttack, 50, {}, 50));
    h.conditions().AddCondition(TestCondition(BattleTargetUnitRangeType::Player, Effect::GainFuelByAttack, 5, {}, 50));
    // These three go to the critical, freeze and knock-back lotteries and lose, as no condition
    // gives those a chance; the gains then start at the first value of the row.
    h.random.ints = {100, 100, 100};
    h.random.ints.insert(h.random.ints.end(), c.ints.begin(), c.ints.end());
    h.random.log.clear();
    h.units().ActionByUnit(attacker->UnitId);
    EXPECT_EQ(h.random.log, (Log{"f", "i", "i", "i", "i", "i", "i"}));
    EXPECT_TRUE(h.random.ints.empty()) << "fuel 3, fuel 5, then the recovery";
    EXPECT_EQ(h.fuel().CurrentFuel(), c.fuel);
    EXPECT_EQ(attacker->Hp(), c.hp);
  }
}

}  // namespace
}  // namespace Vantor
