/*
 * Runs single battle actions against small hand-made tables and checks the damage, recovery,
 * knock-back, freeze, fuel, sounds and voices that follow. The fixture installs the tables; a test
 * then builds its own harness, places units at chosen x positions and acts through ActionByUnit or
 * ApplyDirectEffect. Results are read from callbacks, from the units themselves and from what the
 * harness records. Player units attack towards smaller x, with the bastion at -30000, and a table
 * range of 1 covers 1000 of x. Scripted random values are used up in draw order, so a changed
 * order of draws breaks tests here.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "battle/core/BattleTestSupport.h"

namespace Vantor {
namespace {

using testing::BattleCard;
using testing::BattleEnemy;
using testing::BattleHarness;
using testing::BattleTables;
using testing::TestCondition;

constexpr int32_t Attacker = 1001;
constexpr int32_t Weakling = 1002;
constexpr int32_t Supporter = 1003;
constexpr int32_t Tough = 1;  // def 40
constexpr int32_t Frail = 2;  // 30 hp

// GoogleTest builds a new fixture for each test, so a test may edit the tables freely and the next
// one starts from the SetUp rows again.
class BattleDamageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The numbers after the unit type are hit points, attack and defence.
    tables.cards = {BattleCard(Attacker, BattleUnitType::ShortRange, 500, 100, 40),
                    BattleCard(Weakling, BattleUnitType::ShortRange, 500, 10, 40),
                    BattleCard(Supporter, BattleUnitType::Support, 500, 10, 10)};
    tables.enemies = {BattleEnemy(Tough, BattleUnitType::Guard, 1000, 10, 40),
                      BattleEnemy(Frail, BattleUnitType::ShortRange, 30, 10, 0)};
    // Units are built from the installed tables, so a test that edits a card or enemy row calls
    // Install again before it spawns anything.
    tables.Install();
  }

  // The deck, with one attacker unit in slot 0 at x.
  static std::shared_ptr<BattleUnitPlayerData> Deploy(BattleHarness& h, int32_t x, int32_t cardId = Attacker) {
    h.SetDeck({cardId});
    return h.SpawnSlot(0, x);
  }

  BattleTables tables;
};

TEST_F(BattleDamageTest, DamageComesFromAttackDefenceTheRandomFactorAndTheCritical) {
  // The damage is truncated once, after a critical has doubled it: 0.94 x 40 = 37.6 gives 37 and
  // 0.94 x 80 = 75.2 gives 75, where doubling the truncated 37 would give 74.
  struct Case {
    float randomFactor;
    bool critical;
    int32_t damage;
  };
  // BaseAtk 100 at tension 1 against def 40: r x (50 - 10).
  const Case cases[] = {{0.94f, false, 37}, {0.96f, false, 38}, {0.99f, false, 39},
                        {0.94f, true, 75},  {0.99f, true, 79}};
  for (const Case& c : cases) {
    BattleHarness h;
    auto unit = Deploy(h, -10000);
    auto enemy = h.SpawnEnemy(Tough, -11000);
    h.conditions().AddCondition(TestCondition(BattleTargetUnitRangeType::Player,
                                              BattleContinuousEffectType::ChangeCriticalAttackRate, 0, {}, 50));
    h.random.floats = {c.randomFactor};
    // The critical lottery takes the first integer draw and wins when the draw is not above the
    // chance: at 50, a draw of 50 wins and 51 loses.
    h.random.ints = {c.critical ? 50 : 51};
    std::vector<std::pair<int32_t, bool>> dealt;
    h.units().OnReceiveDamageCallback = [&](BattleUnitBaseData&, int32_t damage, bool critical) {
      dealt.emplace_back(damage, critical);
    };
    h.units().ActionByUnit(unit->UnitId);
    EXPECT_EQ(dealt, (std::vector<std::pair<int32_t, bool>>{{c.damage, c.critical}})) << c.randomFactor;
    EXPECT_EQ(enemy->Hp(), 1000 - c.damage);
    EXPECT_EQ(h.stage.playerCriticalHits, c.critical ? 1 : 0);
    EXPECT_EQ(h.stage.enemyDamages, (std::vector<int32_t>{c.damage}));
  }
}

TEST_F(BattleDamageTest, TensionStageEffectsAndConditionsScaleAttackAndDefence) {
  BattleHarness h;
  auto unit = Deploy(h, -10000);
  h.cards().DeckCardDataList()[0]->Tension = 3;  // 120 %
  // Stage and condition percentages are summed before they multiply. Applied one after the other,
  // 20 % and 10 % would give 132 % instead of 130 %.
  h.stage.stageEffects[{Attacker, StageEffectType::ChangeAtk}] = 10;
  h.stage.stageEffects[{Attacker, StageEffectType::ChangeDef}] = -50;
  h.conditions().AddCondition(
      TestCondition(BattleTargetUnitRangeType::Player, BattleContinuousEffectType::ChangeAtk, 20));
  // 1.2 x 100 x (100 + 20 + 10) % and 1.2 x 40 x (100 - 50) %.
  EXPECT_FLOAT_EQ(h.units().CalcAtk(*unit, BattleUnitType::Guard), 156.0f);
  EXPECT_FLOAT_EQ(h.units().CalcDef(*unit, BattleUnitType::Guard), 24.0f);
  // The sum is now 100 + 20 + 10 - 500 = -370 %, which would make the attack -444 without the
  // floor at 0.
  h.conditions().AddCondition(
      TestCondition(BattleTargetUnitRangeType::Player, BattleContinuousEffectType::ChangeAtk, -500));
  EXPECT_EQ(h.units().CalcAtk(*unit, BattleUnitType::Guard), 0.0f) << "never below 0";
  auto enemy = h.SpawnEnemy(Tough, -11000);
  // The enemy keeps its table defence: the tension and the stage effects are set for the player's
  // card, and the conditions reach the player side.
  EXPECT_FLOAT_EQ(h.units().CalcDef(*enemy, BattleUnitType::ShortRange), 40.0f);
}

TEST_F(BattleDamageTest, ZeroDamageStillCountsAsAHit) {
  BattleHarness h;
  h.fuel().Init();
  auto unit = Deploy(h, -10000, Weakling);  // 10 x 0.5 - 40 x 0.25 < 0
  auto enemy = h.SpawnEnemy(Tough, -11000);
  // At a chance of 100 the gain of 3 fuel cannot be lost to the lottery, so the fuel shows whether
  // a hit without damage counts as a hit.
  h.conditions().AddCondition(TestCondition(BattleTargetUnitRangeType::Player,
                                            BattleContinuousEffectType::GainFuelByAttack, 3, {}, 100));
  int attacked = 0;
  std::vector<int32_t> dealt;
  h.units().OnReceiveAttackCallback = [&](BattleUnitBaseData&, bool) { ++attacked; };
  h.units().OnReceiveDamageCallback = [&](BattleUnitBaseData&, int32_t damage, bool) { dealt.push_back(damage); };
  h.units().ActionByUnit(unit->UnitId);
  // The formula gives 5 - 10 = -5 here. It is raised to 0, since a negative damage would add hit
  // points to the target.
  EXPECT_EQ(dealt, (std::vector<int32_t>{0}));
  EXPECT_EQ(attacked, 1);
  EXPECT_EQ(h.sound.damageSe, 1);
  EXPECT_EQ(h.sound.attackSe, 1);
  EXPECT_EQ(unit->AttackHitCountSinceSpawn, 1);
  EXPECT_EQ(h.fuel().CurrentFuel(), 3) << "the hit gains fuel by attack";
  EXPECT_EQ(h.random.log, (std::vector<std::string>{"f", "i", "i", "i", "i"}))
      << "a hit's four draws, then the attacker's one fuel lottery";
  EXPECT_EQ(enemy->Hp(), 1000);
}

TEST_F(BattleDamageTest, ASplashHitsBothSidesOfTheFirstTargetInTableOrderAfterIt) {
  // The splash covers 2000 on either side of the first target at -20000, bounds included: units at
  // -22000 and -18000 are hit, those at -22001 and -17999 are not.
  tables.cards[0].attack_effective_range = 2;
  tables.Install();
  BattleHarness h;
  auto unit = Deploy(h, -19000);
  auto farOut = h.SpawnEnemy(Tough, -22001);
  auto behindAttacker = h.SpawnEnemy(Tough, -18000);
  auto dead = h.SpawnEnemy(Tough, -21000);
  // The dead unit stays in the table at -21000, well inside the splash, so it is passed over for
  // being dead and not for its place.
  dead->ChangeHp(-1000);
  auto target = h.SpawnEnemy(Tough, -20000);
  auto farSide = h.SpawnEnemy(Tough, -22000);
  h.SpawnEnemy(Tough, -17999);
  h.conditions().AddCondition(TestCondition(BattleTargetUnitRangeType::Player,
                                            BattleContinuousEffectType::GainFuelByAttack, 1, {}, 50));
  h.conditions().AddCondition(TestCondition(BattleTargetUnitRangeType::Player,
                                            BattleContinuousEffectType::GainFuelByAttack, 1, {}, 50));
  h.conditions().AddCondition(TestCondition(BattleTargetUnitRangeType::Player,
                                            BattleContinuousEffectType::RecoverHpPerMilleByAttack, 100, {}, 50));
  // Against this defence the factors give 37, 38 and 39, so a damage value tells when its unit was
  // hit. The first target comes first although it was spawned fourth; the others follow in spawn
  // order.
  h.random.floats = {0.94f, 0.96f, 0.99f};
  std::vector<std::pair<int32_t, int32_t>> hits;
  h.units().OnReceiveDamageCallback = [&](BattleUnitBaseData& unit, int32_t damage, bool) {
    hits.emplace_back(unit.UnitId, damage);
  };
  h.units().ActionByUnit(unit->UnitId);
  EXPECT_EQ(hits, (std::vector<std::pair<int32_t, int32_t>>{
                      {target->UnitId, 37}, {behindAttacker->UnitId, 38}, {farSide->UnitId, 39}}));
  EXPECT_EQ(farOut->Hp(), 1000);
  const std::vector<std::string> hit = {"f", "i", "i", "i"};
  std::vector<std::string> expected;
  for (int i = 0; i < 3; ++i) expected.insert(expected.end(), hit.begin(), hit.end());
  // The gains are drawn once for the whole attack, not once for each of the three units hit.
  expected.insert(expected.end(), {"i", "i", "i"});  // two fuel lotteries, one HP lottery
  EXPECT_EQ(h.random.log, expected) << "no draw for the dead enemy in reach";
}

TEST_F(BattleDamageTest, AUnitAsFarAsTheBastionIsHitInsteadOfIt) {
  BattleHarness h;
  auto unit = Deploy(h, -28000);
  // Enemy and bastion are both 2000 away, at the very end of the attacker's reach. On equal
  // distance the unit takes the hit.
  auto enemy = h.SpawnEnemy(Tough, -30000);
  int bastionHits = 0;
  h.units().OnAttackBastion = [&](BattleUnitBaseData&) { ++bastionHits; };
  h.units().ActionByUnit(unit->UnitId);
  EXPECT_EQ(bastionHits, 0);
  EXPECT_LT(enemy->Hp(), 1000);
}

TEST_F(BattleDamageTest, TheForemostOpponentInReachIsHitTheFirstInTableOrderOnATie) {
  BattleHarness h;
  auto unit = Deploy(h, -10000);
  // The more distant enemy is spawned first, so a search that simply took the first living row in
  // reach would return the wrong unit.
  auto further = h.SpawnEnemy(Tough, -11500);
  auto first = h.SpawnEnemy(Tough, -11000);
  auto second = h.SpawnEnemy(Tough, -11000);
  EXPECT_EQ(h.units().GetNearestAttackableUnit(*unit), first);
  first->ChangeHp(-1000);
  EXPECT_EQ(h.units().GetNearestAttackableUnit(*unit), second) << "the dead are no targets";
  // At a distance of 1000 this unit is still nearer than the one at -11500, but it is on the wrong
  // side: distance alone does not make a target.
  second->CurrentX = -9000;  // behind the attacker
  EXPECT_EQ(h.units().GetNearestAttackableUnit(*unit), further);
}

TEST_F(BattleDamageTest, ANearerBastionIsHitAndTheSplashFallsAroundIt) {
  // The reach runs from -27000 to -32000 and holds both the bastion at -30000 and the enemy at
  // -31000; the nearer bastion is the target. The splash then covers -32000 to -28000 and takes in
  // the enemy.
  tables.cards[0].action_range = 5;
  tables.cards[0].attack_effective_range = 2;
  tables.Install();
  BattleHarness h;
  auto unit = Deploy(h, -27000);
  auto behindBastion = h.SpawnEnemy(Tough, -31000);
  std::vector<int32_t> bastionHits;
  h.units().OnAttackBastion = [&](BattleUnitBaseData& attacker) { bastionHits.push_back(attacker.UnitId); };
  h.units().ActionByUnit(unit->UnitId);
  EXPECT_EQ(bastionHits, (std::vector<int32_t>{unit->UnitId}));
  EXPECT_LT(behindBastion->Hp(), 1000) << "splashed around the bastion's x";
  // The bastion and the splashed enemy together count as one hit, because the count goes up by
  // attack and not by target.
  EXPECT_EQ(unit->AttackHitCountSinceSpawn, 1);
}

TEST_F(BattleDamageTest, AnAttackThatReachesNothingIsNoHit) {
  BattleHarness h;
  h.fuel().Init();
  auto unit = Deploy(h, -10000);
  // The reach ends at -12000, so this enemy is too far away by 1.
  h.SpawnEnemy(Tough, -12001);
  h.conditions().AddCondition(TestCondition(BattleTargetUnitRangeType::Player,
                                            BattleContinuousEffectType::GainFuelByAttack, 3, {}, 100));
  // A wait other than 0 is set first, so the check for 0 below shows that the action itself
  // restarted the timer.
  unit->ActionWaitElapsedSec = 0.5f;
  h.units().ActionByUnit(unit->UnitId);
  EXPECT_EQ(unit->ActionWaitElapsedSec, 0) << "the timer restarts all the same";
  EXPECT_EQ(unit->AttackHitCountSinceSpawn, 0);
  EXPECT_EQ(h.fuel().CurrentFuel(), 0);
  EXPECT_TRUE(h.random.log.empty());
  EXPECT_EQ(h.sound.voices, (std::vector<std::pair<int32_t, VoiceType>>{
                                {Attacker, VoiceType::BattleSpawn}, {Attacker, VoiceType::BattleAttack}}));
}

TEST_F(BattleDamageTest, FixedDamageOfZeroDoesNothingAndOfFiftyFellsAThirtyHpUnit) {
  BattleHarness h;
  auto enemy = h.SpawnEnemy(Frail, -10000);
  std::vector<int32_t> fixedDamaged;
  h.units().OnReceiveFixedDamage = [&](BattleUnitBaseData& unit) { fixedDamaged.push_back(unit.UnitId); };
  // A fixed damage of 0 ends before the callback and the sound, unlike an attack whose damage
  // works out at 0, which still reports a hit.
  h.battle.ApplyDirectEffect(BattleDirectEffectType::AddDamage, BattleTargetUnitRangeType::Monster,
                             BattleUnitType::All, 0);
  EXPECT_TRUE(fixedDamaged.empty());
  EXPECT_EQ(h.sound.damageSe, 0);
  h.battle.ApplyDirectEffect(BattleDirectEffectType::AddDamage, BattleTargetUnitRangeType::Monster,
                             BattleUnitType::All, 50);
  EXPECT_EQ(enemy->Hp(), 0);
  EXPECT_EQ(enemy->UnitStatus, BattleUnitStatus::KnockingBack);
  EXPECT_EQ(h.stage.enemyDamages, (std::vector<int32_t>{50})) << "as dealt, not as absorbed";
  h.battle.ApplyDirectEffect(BattleDirectEffectType::AddDamage, BattleTargetUnitRangeType::Monster,
                             BattleUnitType::All, 50);
  EXPECT_EQ(fixedDamaged, (std::vector<int32_t>{enemy->UnitId, enemy->UnitId})) << "also for a dead unit";
  // The second blow finds the unit at 0 hit points: it calls the callback again but adds no damage
  // sound, so the count stays at 1.
  EXPECT_EQ(h.sound.damageSe, 1);
  EXPECT_TRUE(h.random.log.empty()) << "fixed damage draws nothing";
}

TEST_F(BattleDamageTest, AHitThatKnocksBackDoesNotFreezeEvenWhenTheFreezeIsDrawn) {
  BattleEnemySettingData crossing = BattleEnemy(3, BattleUnitType::Guard, 1000, 10, 0);
  // A critical deals about 100 here, which takes 1000 hit points to about 90 %, past the 99 %
  // line. This enemy is knocked back alive, while Frail with its 30 hit points is knocked back
  // dying.
  crossing.knock_back_hp_rate = {99};
  tables.enemies.push_back(crossing);
  tables.Install();
  for (int32_t enemyId : {Frail, 3}) {  // a critical that kills, a hit that crosses 99 %
    BattleHarness h;
    auto unit = Deploy(h, -10000);
    auto enemy = h.SpawnEnemy(enemyId, -11000);
    h.conditions().AddCondition(TestCondition(BattleTargetUnitRangeType::Player,
                                              BattleContinuousEffectType::ChangeCriticalAttackRate, 0, {}, 100));
    // A chance of 100 makes the freeze lottery a sure win, so a missing freeze can only come from
    // the knock-back taking precedence.
    h.conditions().AddCondition(
        TestCondition(BattleTargetUnitRangeType::Player, BattleContinuousEffectType::FreezeByAttack, 0, {}, 100));
    int freezes = 0;
    h.units().OnBeginFreezeUnit = [&](BattleUnitBaseData&) { ++freezes; };
    h.units().ActionByUnit(unit->UnitId);
    EXPECT_EQ(enemy->IsAlive(), enemyId == 3);
    EXPECT_EQ(enemy->UnitStatus, BattleUnitStatus::KnockingBack) << enemyId;
    EXPECT_FALSE(enemy->IsFreezing());
    EXPECT_EQ(freezes, 0);
  }
}

TEST_F(BattleDamageTest, AFreezeOrKnockBackByAttackComesFromTheAttackersChances) {
  struct Case {
    BattleContinuousEffectType effect;
    // Draws up to 30 win. The 30 falls on the freeze in the first row and on the knock-back in the
    // second; with the two lotteries swapped it would meet a chance of 0 and neither effect would
    // appear.
    std::deque<int32_t> draws;  // critical, freeze, knock-back
    bool frozen;
    bool knockedBack;
  };
  const Case cases[] = {{BattleContinuousEffectType::FreezeByAttack, {100, 30, 31}, true, false},
                        {BattleContinuousEffectType::ForceKnockBackByAttack, {100, 31, 30}, false, true}};
  for (const Case& c : cases) {
    BattleHarness h;
    auto unit = Deploy(h, -10000);
    auto enemy = h.SpawnEnemy(Tough, -11000);
    h.conditions().AddCondition(TestCondition(BattleTargetUnitRangeType::Player, c.effect, 0, {}, 30));
    h.random.ints = c.draws;
    h.units().ActionByUnit(unit->UnitId);
    EXPECT_EQ(enemy->IsFreezing(), c.frozen);
    EXPECT_EQ(enemy->UnitStatus == BattleUnitStatus::KnockingBack, c.knockedBack);
  }
}

TEST_F(BattleDamageTest, RecoveryReachesTheLivingOnlyAndReportsTheComputedAmount) {
  BattleHarness h;
  auto wounded = h.SpawnEnemy(Tough, -10000);
  auto dead = h.SpawnEnemy(Tough, -11000);
  // Only 10 hit points are missing while 25 per mille of 1000 is 25, so the unit gains 10 and the
  // callback still reports 25.
  wounded->ChangeHp(-10);
  dead->ChangeHp(-1000);
  std::vector<std::pair<int32_t, int32_t>> recovered;
  h.units().OnRecoverHp = [&](BattleUnitBaseData& unit, int32_t amount) { recovered.emplace_back(unit.UnitId, amount); };
  h.battle.ApplyDirectEffect(BattleDirectEffectType::RecoverHpPerMille, BattleTargetUnitRangeType::PlayerAndMonster,
                             BattleUnitType::Guard, 25);
  EXPECT_EQ(wounded->Hp(), 1000) << "capped at the maximum";
  EXPECT_EQ(dead->Hp(), 0);
  EXPECT_EQ(recovered, (std::vector<std::pair<int32_t, int32_t>>{{wounded->UnitId, 25}}));
  h.battle.ApplyDirectEffect(BattleDirectEffectType::RecoverHpPerMille, BattleTargetUnitRangeType::Monster,
                             BattleUnitType::ShortRange, 25);
  EXPECT_EQ(recovered.size(), 1u) << "the unit-type filter leaves a guard out";
}

TEST_F(BattleDamageTest, ExtremeMasterValuesSaturateInsteadOfWrapping) {
  BattleEnemySettingData giant = BattleEnemy(3, BattleUnitType::Guard, 1000, 2000000000, 0);
  // 3000000 x 1000 is 3000000000, above INT32_MAX at 2147483647, so speed and reach must be held
  // at the bound when the unit is built.
  giant.move_speed_per_sec = 3000000;
  giant.action_range = 3000000;
  tables.enemies.push_back(giant);
  tables.Install();
  BattleHarness h;
  auto unit = Deploy(h, -10000);
  auto enemy = h.SpawnEnemy(3, -11000);
  EXPECT_EQ(enemy->MoveSpeed, INT32_MAX);
  EXPECT_EQ(enemy->ActionRange, INT32_MAX);
  // One such condition already passes the bound with 100 + 2147483647; the second one also tests
  // the adding of two extreme values.
  for (int i = 0; i < 2; ++i) {
    h.conditions().AddCondition(
        TestCondition(BattleTargetUnitRangeType::Monster, BattleContinuousEffectType::ChangeAtk, INT32_MAX));
  }
  EXPECT_EQ(h.conditions().AtkModifiedPercent(*enemy, BattleUnitType::ShortRange), INT32_MAX);
  std::vector<int32_t> dealt;
  h.units().OnReceiveDamageCallback = [&](BattleUnitBaseData&, int32_t damage, bool) { dealt.push_back(damage); };
  h.units().ActionByUnit(enemy->UnitId);
  EXPECT_EQ(dealt, (std::vector<int32_t>{INT32_MAX})) << "held at the top, never negative";
  EXPECT_EQ(unit->Hp(), 0);
  h.Step();
  EXPECT_EQ(h.units().CalcUnitStopPos(*enemy), INT32_MIN) << "its reach is held at the bound, not wrapped";
}

TEST_F(BattleDamageTest, ADirectEffectWithSelfRangeReachesNobodyAndAnUnknownTypeThrows) {
  BattleHarness h;
  auto enemy = h.SpawnEnemy(Tough, -10000);
  // ApplyDirectEffect is given no acting unit, so Self has nobody to stand for and the effect ends
  // without damage.
  h.battle.ApplyDirectEffect(BattleDirectEffectType::AddDamage, BattleTargetUnitRangeType::Self, BattleUnitType::All,
                             50);
  EXPECT_EQ(enemy->Hp(), 1000);
  // EXPECT_THROW checks the type of an exception only. The written-out try block also compares the
  // message, which carries the number of the unknown type.
  try {
    h.battle.ApplyDirectEffect(static_cast<BattleDirectEffectType>(4), BattleTargetUnitRangeType::Monster,
                               BattleUnitType::All, 50);
    FAIL() << "no exception";
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(), "Invalid DirectEffectType: 4");
  }
}

TEST_F(BattleDamageTest, ASupportersBadRowFailsTheWholeSupportBeforeAnyRowApplies) {
  BattleTables broken = tables;
  // The first row deals 40 damage, the second adds a condition and the third is rejected for its
  // type. With the bad row last, code that applied rows while reading them would already have
  // changed the battle before it threw.
  broken.playerSupporters = {
      {.id = Supporter * 100 + 1, .effect_category = 1, .effect_type = 3, .effect_value = 40,
       .affected_unit_range = 2},
      {.id = Supporter * 100 + 2, .effect_category = 2, .effect_type = 1, .effect_value = 20,
       .affected_unit_range = 1, .continuous_affected_millisec = 1000},
      {.id = Supporter * 100 + 3, .effect_category = 1, .effect_type = 999}};
  broken.Install();
  BattleHarness h;
  h.SetDeck({Supporter});
  auto supporter = h.SpawnSlot(0, -10000);
  auto enemy = h.SpawnEnemy(Tough, -11000);
  const auto conditionsBefore = h.conditions().CurrentConditionList().size();
  // Spawning records a voice of its own, so the list is emptied to leave only what the support
  // plays.
  h.sound.voices.clear();
  EXPECT_THROW(h.units().ActionByUnit(supporter->UnitId), std::runtime_error);
  EXPECT_EQ(enemy->Hp(), 1000) << "the damage row before the bad one is not applied";
  EXPECT_EQ(h.conditions().CurrentConditionList().size(), conditionsBefore);
  EXPECT_TRUE(h.sound.voices.empty());

  // The same unit acts again in the same harness. The supporter rows are read when it acts, so the
  // shorter table counts without a new spawn, and the failed try must leave nothing behind that
  // would apply twice.
  broken.playerSupporters.pop_back();
  broken.Install();
  int supported = 0;
  h.units().OnSupportByUnit = [&](BattleUnitBaseData&) { ++supported; };
  h.units().ActionByUnit(supporter->UnitId);
  EXPECT_EQ(enemy->Hp(), 960);
  EXPECT_EQ(h.conditions().CurrentConditionList().size(), conditionsBefore + 1);
  EXPECT_EQ(supported, 1);
  EXPECT_EQ(h.sound.voices, (std::vector<std::pair<int32_t, VoiceType>>{
                                {Supporter, VoiceType::BattleSupport}}));
}

}  // namespace
}  // namespace Vantor
