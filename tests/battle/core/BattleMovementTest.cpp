/*
 * Walks units along the lane and checks where they stop, when they act and how knock-backs,
 * freezes and the special unit interfere. The player's bastion stands at x 0 and the enemy's at
 * -30000, so player units advance towards smaller x and enemies towards larger. Speeds and reaches
 * in the tables count thousands: a reach of 2 is 2000 on the lane. The fixture installs the
 * tables, a test may edit and reinstall them, and units are spawned and stepped after that.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "battle/core/BattleTestSupport.h"

namespace Vantor {
namespace {

using testing::BattleCard;
using testing::BattleEnemy;
using testing::BattleHarness;
using testing::BattleTables;

constexpr int32_t PlayerCard = 1001;
constexpr int32_t SupportCard = 1002;
constexpr int32_t Grunt = 1;
constexpr int32_t ShortReach = 2;

class BattleMovementTest : public ::testing::Test {
 protected:
  // googletest builds a new fixture for each test, so edits to the tables member end with the
  // test. Tests reach cards[0] and enemies[0] by position, so the order of these lists matters.
  void SetUp() override {
    tables.cards = {BattleCard(PlayerCard, BattleUnitType::ShortRange, 100, 100, 40),
                    BattleCard(SupportCard, BattleUnitType::Support, 100, 10, 10)};
    tables.enemies = {BattleEnemy(Grunt, BattleUnitType::ShortRange, 100, 10, 10),
                      BattleEnemy(ShortReach, BattleUnitType::ShortRange, 100, 10, 10)};
    // The one difference between the two enemies besides their ids: a reach of 1000 instead of
    // 2000.
    tables.enemies[1].action_range = 1;
    tables.specialUnits = {{.id = 1, .spine_id = 9, .attack = 10, .transform_when_attack = 1, .action_range = 1,
                            .move_speed_per_sec = 1, .active_millisec = 3000}};
    tables.Install();
  }

  BattleTables tables;
};

TEST_F(BattleMovementTest, APlayerUnitWithoutEnemiesStopsItsReachBeforeTheEnemyBastion) {
  BattleHarness h;
  h.SetDeck({PlayerCard});
  auto unit = h.SpawnSlot(0, -27990);
  h.Step();
  EXPECT_EQ(h.units().CalcUnitStopPos(*unit), -30000 + 2000);
  // Uncut, the walk would end at -28006. The status is still Moving because a unit arrives in one
  // step and starts to wait in the next.
  EXPECT_EQ(unit->CurrentX, -28000) << "16 milli-units of walking are cut at the stop position";
  EXPECT_EQ(unit->UnitStatus, BattleUnitStatus::Moving);
  h.Step();
  EXPECT_EQ(unit->UnitStatus, BattleUnitStatus::WaitToAct);
}

TEST_F(BattleMovementTest, FrontlinesAreTheForemostUnitsClampedAtTheBastions) {
  struct Case {
    std::vector<int32_t> playerXs;
    std::vector<int32_t> enemyXs;
    int32_t playerFrontline;
    int32_t enemyFrontline;
  };
  // The player's line is the smallest x among its units but at most 0; the enemy's is the largest
  // but at least -30000.
  const Case cases[] = {
      {{}, {}, 0, -30000},
      {{3000}, {-25000, -20000}, 0, -20000},  // a unit behind its bastion does not move the line past it
      {{-5000, -2000}, {-33000}, -5000, -30000},
  };
  for (const Case& c : cases) {
    BattleHarness h;
    h.SetDeck({PlayerCard, PlayerCard});
    for (std::size_t i = 0; i < c.playerXs.size(); ++i) h.SpawnSlot(static_cast<int32_t>(i), c.playerXs[i]);
    for (int32_t x : c.enemyXs) h.SpawnEnemy(Grunt, x);
    h.Step();
    // In the last case the unit at -5000 has walked on during this step, yet the line reads -5000:
    // the frontlines are taken before the units move.
    EXPECT_EQ(h.units().PlayerFrontline(), c.playerFrontline);
    EXPECT_EQ(h.units().EnemyFrontline(), c.enemyFrontline);
  }
}

TEST_F(BattleMovementTest, AnEnemyStopsItsReachBeforeThePlayerFrontline) {
  BattleHarness h;
  h.SetDeck({PlayerCard});
  h.SpawnSlot(0, 3000);
  auto enemy = h.SpawnEnemy(ShortReach, -25000);
  h.SpawnEnemy(Grunt, -20000);
  h.Step();
  // The player unit at 3000 counts as 0, so the stop is 0 - 1000. The other enemy ahead at -20000
  // does not hold this one back. Of the 24000 to go, the step walked 16.
  EXPECT_EQ(h.units().CalcUnitStopPos(*enemy), -1000);
  EXPECT_EQ(h.units().GetRemainDistToActionEnabledPos(*enemy), 24000 - 16);
}

TEST_F(BattleMovementTest, ASupportUnitFollowsTheNearestAliveAllyAheadOfIt) {
  BattleHarness h;
  h.SetDeck({SupportCard, PlayerCard, PlayerCard});
  auto support = h.SpawnSlot(0, -1000);
  h.Step(2);
  EXPECT_EQ(support->CurrentX, -1000) << "nobody ahead: it stays";
  EXPECT_EQ(support->UnitStatus, BattleUnitStatus::WaitToAct);

  auto ahead = h.SpawnSlot(1, -6000);
  auto further = h.SpawnSlot(2, -9000);
  // No step runs between these checks: each call works the stop position out anew from the current
  // positions and HP, keeping the support unit its reach of 2000 behind the ally.
  EXPECT_EQ(h.units().CalcUnitStopPos(*support), -6000 + 2000);
  ahead->ChangeHp(-ahead->HpMax);
  EXPECT_EQ(h.units().CalcUnitStopPos(*support), -9000 + 2000) << "a dead ally is not followed";
  further->CurrentX = 0;
  EXPECT_EQ(h.units().CalcUnitStopPos(*support), -1000) << "an ally behind is not ahead";
}

TEST_F(BattleMovementTest, EachStepsWalkIsTruncatedAfterTheScaledTime) {
  struct Case {
    int32_t moveSpeedPerSec;
    float deltaTime;
    int32_t walked;
  };
  // Speed 1 over 1/60 s is 16.7 and gives 16. Speed 2 is multiplied before the cut, so 33.3 gives
  // 33 and not 32.
  const Case cases[] = {
      {1, 0.016f, 16},
      {1, 1.0f / 60.0f, 16},
      {1, 2.0f / 60.0f, 33},  // battle speed 2: 33.3, not twice 16
      {2, 1.0f / 60.0f, 33},
      {0, 1.0f, 0},
  };
  for (const Case& c : cases) {
    tables.cards[0].move_speed_per_sec = c.moveSpeedPerSec;
    // Installed again on each pass, before the unit that should have the new speed is spawned.
    tables.Install();
    BattleHarness h;
    h.time.SetDeltaTime(c.deltaTime);
    h.SetDeck({PlayerCard});
    auto unit = h.SpawnSlot(0, 0);
    h.Step();
    EXPECT_EQ(unit->CurrentX, -c.walked) << c.moveSpeedPerSec << " at " << c.deltaTime;
  }
}

TEST_F(BattleMovementTest, AUnitWithSpeedZeroShortOfItsStopNeverActs) {
  tables.cards[0].move_speed_per_sec = 0;
  tables.cards[0].action_interval_millisec = 0;
  tables.Install();
  BattleHarness h;
  h.SetDeck({PlayerCard});
  auto unit = h.SpawnSlot(0, 0);
  // 600 steps are 10 s, and with an interval of 0 the unit is due all along. What holds it back is
  // the distance to its stop, since it has to pass through WaitToAct there before it acts.
  h.Step(600);
  EXPECT_EQ(unit->UnitStatus, BattleUnitStatus::Moving);
  EXPECT_EQ(unit->CurrentX, 0);
  h.SpawnEnemy(Grunt, -2000);  // the opposing frontline comes within its reach
  // The enemy moves the stop to -2000 + 2000 = 0, where the unit already stands: one step to start
  // waiting, one to act.
  h.Step(2);
  EXPECT_EQ(unit->UnitStatus, BattleUnitStatus::InAction);
}

TEST_F(BattleMovementTest, ADueUnitActsTwoStepsAfterItReachedItsStop) {
  for (int32_t intervalMs : {0, 1000}) {
    tables.cards[0].action_interval_millisec = intervalMs;
    tables.Install();
    BattleHarness h;
    h.SetDeck({PlayerCard});
    auto unit = h.SpawnSlot(0, -27990);
    // 5 s lies past both intervals, so the timer adds no delay and the statuses show the cost of
    // the state changes alone.
    unit->ActionWaitElapsedSec = 5;
    std::vector<BattleUnitStatus> statuses;
    for (int i = 0; i < 3; ++i) {
      h.Step();
      statuses.push_back(unit->UnitStatus);
    }
    EXPECT_EQ(statuses, (std::vector<BattleUnitStatus>{BattleUnitStatus::Moving, BattleUnitStatus::WaitToAct,
                                                       BattleUnitStatus::InAction}))
        << intervalMs;
    EXPECT_EQ(unit->ActionWaitElapsedSec, 5) << "a timer past its interval stops growing";
  }
}

TEST_F(BattleMovementTest, KnockBackFollowsTheCrossedHpRatesAndTheKillingBlow) {
  struct Case {
    std::vector<int32_t> rates;
    int32_t hpBefore;
    int32_t damage;
    bool knockedBack;
  };
  // A rate counts when the hit starts above it and ends at or below it: 60 - 10 lands on 50 and
  // counts, 50 - 10 starts on it and does not. 70 - 45 = 25 crosses 60 and 30 in one blow.
  const Case cases[] = {
      {{}, 100, 50, false},
      {{50}, 60, 10, true},   // 60 % -> 50 %
      {{50}, 50, 10, false},  // 50 % -> 40 %: the rate did not start above 50
      {{60, 30}, 70, 45, true},
      {{}, 30, 50, true},  // the killing blow always does
      {{50}, 100, 0, false},
  };
  for (const Case& c : cases) {
    tables.enemies[0].knock_back_hp_rate = c.rates;
    tables.Install();
    BattleHarness h;
    auto enemy = h.SpawnEnemy(Grunt, -10000);
    // With 100 HP at full, HP and percent are the same number. Setting the HP this way starts no
    // knock-back: going from 100 to 50 passes the rate 50, and that case still expects none.
    enemy->ChangeHp(c.hpBefore - 100);
    // Direct damage is not reduced by the enemy's defence of 10, otherwise 60 - 10 would not reach
    // 50.
    h.battle.ApplyDirectEffect(BattleDirectEffectType::AddDamage, BattleTargetUnitRangeType::Monster,
                               BattleUnitType::All, c.damage);
    EXPECT_EQ(enemy->UnitStatus == BattleUnitStatus::KnockingBack, c.knockedBack)
        << c.hpBefore << " - " << c.damage;
  }
}

TEST_F(BattleMovementTest, AUnitKilledWhileKnockedBackFallsWhenThatKnockBackEnds) {
  BattleHarness h;
  // 0.125 is exact in binary, so the remaining time can be compared with EXPECT_EQ: 0.5 - 2 x
  // 0.125 = 0.25. A step slides 4000 x 0.125 = 500.
  h.time.SetDeltaTime(0.125f);
  std::vector<int32_t> removed;
  h.units().OnRemoveUnit = [&](BattleUnitBaseData& unit) { removed.push_back(unit.UnitId); };
  auto enemy = h.SpawnEnemy(Grunt, -10000);
  h.units().BeginKnockBack(*enemy, false);  // 500 ms at 4000 a second
  h.Step(2);
  EXPECT_EQ(enemy->CurrentX, -10000 - 500 - 500) << "it slides away from the player";
  h.battle.ApplyDirectEffect(BattleDirectEffectType::AddDamage, BattleTargetUnitRangeType::Monster,
                             BattleUnitType::All, 1000);
  EXPECT_EQ(enemy->Hp(), 0);
  EXPECT_EQ(enemy->RemainKnockBackDuration, 0.25f) << "the running knock-back is not restarted";
  h.Step();
  EXPECT_TRUE(h.units().GetUnitData(enemy->UnitId)) << "not yet: its knock-back still runs";
  h.Step();
  // The second step after the blow uses up the last 0.125 s, and the unit leaves there. The test's
  // own shared pointer keeps it readable after that.
  EXPECT_FALSE(h.units().GetUnitData(enemy->UnitId));
  EXPECT_EQ(removed, (std::vector<int32_t>{enemy->UnitId}));
}

TEST_F(BattleMovementTest, AKnockBackOfZeroEndsInTheNextStepWithoutMoving) {
  BattleHarness h;
  auto alive = h.SpawnEnemy(Grunt, -10000);
  auto dead = h.SpawnEnemy(Grunt, -12000);
  // Without HP before its knock-back starts. The end of a knock-back then decides: a unit with HP
  // left goes back to Moving, one without is removed.
  dead->ChangeHp(-100);
  h.units().BeginKnockBack(*alive, false, 0);
  h.units().BeginKnockBack(*dead, false, 0);
  EXPECT_EQ(alive->UnitStatus, BattleUnitStatus::KnockingBack);
  h.Step();
  EXPECT_EQ(alive->UnitStatus, BattleUnitStatus::Moving);
  EXPECT_EQ(alive->CurrentX, -10000);
  EXPECT_FALSE(h.units().GetUnitData(dead->UnitId));
}

TEST_F(BattleMovementTest, AWaveKnocksBackEveryPlayerUnitUnlessAValueIsZero) {
  BattleHarness h;
  h.SetDeck({PlayerCard, PlayerCard});
  auto first = h.SpawnSlot(0, -5000);
  auto second = h.SpawnSlot(1, -6000);
  auto enemy = h.SpawnEnemy(Grunt, -20000);
  int raised = 0;
  h.units().OnForceKnockbackWhenWaveProceeded = [&] { ++raised; };

  // A duration or a speed of 0 turns the whole call off, its callback included.
  h.units().ForceKnockbackWhenWaveProceeded(0, 3000);
  h.units().ForceKnockbackWhenWaveProceeded(800, 0);
  EXPECT_EQ(first->UnitStatus, BattleUnitStatus::Moving);
  EXPECT_EQ(raised, 0);

  h.units().BeginKnockBack(*second, false);  // its own, shorter knock-back runs
  // Unlike a killing blow, the wave replaces a knock-back that is already running: 500 ms at 4000
  // become 800 ms at 3000. The callback is raised once for the wave, not once a unit.
  h.units().ForceKnockbackWhenWaveProceeded(800, 3000);
  EXPECT_EQ(raised, 1);
  for (const auto& unit : {first, second}) {
    EXPECT_EQ(unit->UnitStatus, BattleUnitStatus::KnockingBack);
    EXPECT_FLOAT_EQ(unit->TotalKnockBackDuration, 0.8f);
    EXPECT_EQ(unit->KnockBackMoveSpeed, 3000);
  }
  EXPECT_EQ(enemy->UnitStatus, BattleUnitStatus::Moving);
  h.Step();
  EXPECT_EQ(first->CurrentX, -5000 + 50) << "a player unit slides back towards its bastion";
}

TEST_F(BattleMovementTest, TheSpecialUnitHitsEveryEnemyInItsReachEachStepAndLeavesOnTime) {
  BattleHarness h;
  h.time.SetDeltaTime(0.5f);
  auto reached = h.SpawnEnemy(Grunt, -1000);
  auto passed = h.SpawnEnemy(Grunt, 5000);
  auto ahead = h.SpawnEnemy(Grunt, -8000);
  std::vector<int32_t> hits;
  int transforms = 0;
  h.units().OnReceiveAttackCallback = [&](BattleUnitBaseData& unit, bool) { hits.push_back(unit.UnitId); };
  h.units().OnTransformSpecialUnit = [&](BattleUnitPlayerSpecialData&) { ++transforms; };
  h.battle.ApplyDirectEffect(BattleDirectEffectType::SummonSpecialUnit, BattleTargetUnitRangeType::Self,
                             BattleUnitType::All, 0);
  ASSERT_EQ(h.units().UnitDic().size(), 4u);
  h.Step();
  // The reach ends 1000 ahead of the special unit, but an enemy it has already passed is hit too,
  // even at 5000 behind the player's bastion. The two hits come in spawn order.
  EXPECT_EQ(hits, (std::vector<int32_t>{reached->UnitId, passed->UnitId}));
  // One transform for each hit, not one for the step.
  EXPECT_EQ(transforms, 2);
  EXPECT_EQ(ahead->Hp(), ahead->HpMax) << "beyond its reach";
  EXPECT_EQ(reached->UnitStatus, BattleUnitStatus::KnockingBack) << "its hits always knock back";
  h.Step(4);
  EXPECT_EQ(h.units().UnitDic().size(), 4u) << "2.5 s";
  h.Step(2);
  EXPECT_EQ(h.units().UnitDic().size(), 3u) << "3.5 s: it left after its 3 s of battle time, however many hits";
}

TEST_F(BattleMovementTest, AHitThatFailsOnBadDataIsAbandonedAloneAndTheStepGoesOn) {
  BattleHarness h;
  h.time.SetDeltaTime(0.5f);
  auto walker = h.SpawnEnemy(Grunt, -20000);
  h.SpawnEnemy(Grunt, -1000);
  // A gradual attack condition needs a limit: every attack value it reaches fails.
  BattleItemEffectSettingData row;
  row.effect_category = 2;
  row.effect_type = static_cast<int32_t>(BattleContinuousEffectType::ChangeAtkGraduallyWithAttackHitCount);
  row.affected_unit_range = static_cast<int32_t>(BattleTargetUnitRangeType::PlayerAndMonster);
  // 60 s outlast the 3.5 s stepped below, so the condition is in force for each hit.
  row.continuous_affected_millisec = 60000;
  // Adding the condition succeeds; the error arises later, when a hit works out its attack value,
  // and reaches the harness through the exception sink.
  h.conditions().AddCondition(BattleUnitConditionData::CreateByBattleItem(row, 2201));
  h.battle.ApplyDirectEffect(BattleDirectEffectType::SummonSpecialUnit, BattleTargetUnitRangeType::Self,
                             BattleUnitType::All, 0);
  h.Step(7);
  EXPECT_EQ(h.reportedErrors.size(), 7u) << "one report a failed hit, one hit a step";
  EXPECT_EQ(h.units().UnitDic().size(), 2u) << "the special unit still left on time";
  EXPECT_EQ(walker->CurrentX, -20000 + 7 * 500) << "the other units' steps went on";
}

TEST_F(BattleMovementTest, AFrozenUnitStandsStillUntilItsFreezeOrAKnockBackEndsIt) {
  BattleHarness h;
  h.time.SetDeltaTime(0.5f);
  int finished = 0;
  h.units().OnFinishFreezeUnit = [&](BattleUnitBaseData&) { ++finished; };
  auto frozen = h.SpawnEnemy(Grunt, -20000);
  auto knocked = h.SpawnEnemy(Grunt, -21000);
  h.battle.ApplyDirectEffect(BattleDirectEffectType::Freeze, BattleTargetUnitRangeType::Monster, BattleUnitType::All,
                             0);
  // Nine steps are 4.5 s; the tenth, at 5 s, ends the freeze. The value 0 given to the effect does
  // not shorten it.
  h.Step(9);
  EXPECT_EQ(frozen->CurrentX, -20000);
  EXPECT_EQ(frozen->ActionWaitElapsedSec, 0) << "no timer runs while frozen";
  h.units().BeginKnockBack(*knocked, false);
  EXPECT_FALSE(knocked->IsFreezing());
  // A knock-back ends a freeze early and reports it through the same callback as a freeze that
  // runs out.
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(knocked->FreezeIfEnabled()) << "a knocked-back unit is not frozen";
  h.Step();
  EXPECT_FALSE(frozen->IsFreezing());
  EXPECT_EQ(finished, 2);
  h.Step();
  // The step that ended the freeze moved nothing; the first 500 are walked one step later.
  EXPECT_EQ(frozen->CurrentX, -20000 + 500);
}

}  // namespace
}  // namespace Vantor
