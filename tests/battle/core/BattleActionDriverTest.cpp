/*
 * Plays battle actions through a driver that advances skeleton animations without drawing them,
 * and checks when a unit's hit and its change of status happen. The fixture connects the driver to
 * the harness's units. Each frame then steps the simulation first, which may start an animation,
 * and advances the skeletons second, which reports action events and animation ends back to the
 * units. With a fixed frame of 0.125 s and animations of 1 s, the tests can count the exact frame
 * of a hit, of a return to waiting, and of the delay from a freeze or a knock back.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/core/BattleActionDriver.h"
#include "battle/core/BattleTestSupport.h"

namespace Vantor {
namespace {

using testing::BattleCard;
using testing::BattleEnemy;
using testing::BattleHarness;
using testing::BattleTables;

constexpr int32_t Fighter = 1001;
constexpr int32_t TwoHits = 1002;
constexpr int32_t NoEvent = 1003;
constexpr int32_t NoAction = 1004;
constexpr int32_t BadHelper = 1005;
constexpr int32_t Tough = 1;     // no skeleton: never acts
constexpr int32_t Animated = 2;  // a skeleton like the fighter's

// The unit animations of the lane in both directions; the action's events at the given times.
std::shared_ptr<engine::SkeletonData> UnitSkeleton(std::vector<float> actionEvents, bool withAction = true) {
  auto data = std::make_shared<engine::SkeletonData>();
  for (const char* suffix : {"_l", "_r"}) {
    for (const char* base : {"wait", "move", "knock_back"}) data->AddAnimation(std::string(base) + suffix, 1.0f);
    if (!withAction) continue;
    std::vector<engine::SkeletonEvent> events;
    // Every action animation also carries a "sound" event at 0.125 s, so a skeleton built with an
    // empty list still has an event. The NoEvent card uses this to show that an event of another
    // name causes no hit.
    for (float time : actionEvents) events.push_back({.name = "action", .time = time});
    events.push_back({.name = "sound", .time = 0.125f});
    data->AddAnimation(std::string("action") + suffix, 1.0f, events);
  }
  return data;
}

class BattleActionDriverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    tables.cards = {BattleCard(Fighter, BattleUnitType::ShortRange, 100, 100, 40),
                    BattleCard(TwoHits, BattleUnitType::ShortRange, 100, 100, 40),
                    BattleCard(NoEvent, BattleUnitType::ShortRange, 100, 100, 40),
                    BattleCard(NoAction, BattleUnitType::ShortRange, 100, 100, 40),
                    BattleCard(BadHelper, BattleUnitType::Support, 100, 10, 10)};
    tables.enemies = {BattleEnemy(Tough, BattleUnitType::Guard, 1000, 10, 40),
                      BattleEnemy(Animated, BattleUnitType::Guard, 1000, 10, 40)};
    tables.playerSupporters = {{.id = BadHelper * 100 + 1, .effect_category = 1, .effect_type = 999}};
    tables.Install();
    // The skeletons are keyed by the same ids as the cards and enemies. Tough is left out on
    // purpose: the lookup in the driver then returns null for it, and its animation name stays
    // empty.
    skeletons[Fighter] = UnitSkeleton({0.375f});
    skeletons[TwoHits] = UnitSkeleton({0.25f, 0.5f});
    skeletons[NoEvent] = UnitSkeleton({});
    skeletons[NoAction] = UnitSkeleton({}, false);
    skeletons[BadHelper] = skeletons[Fighter];
    skeletons[Animated] = skeletons[Fighter];
    h.time.SetDeltaTime(0.125f);
    ConnectActionDriver(h.units(), driver);
  }

  // One frame: the simulation's unit step, then the skeletons.
  void Frame(int count = 1) {
    for (int i = 0; i < count; ++i) {
      h.Step();
      driver.Advance(h.time.DeltaTime());
    }
  }
  // A unit of the card at x whose action timer is due, facing a tough enemy in its reach.
  std::shared_ptr<BattleUnitPlayerData> Duel(int32_t cardId) {
    h.SetDeck({cardId});
    auto unit = h.SpawnSlot(0, -10000);
    // 5 s already waited makes the first action due, so it starts in the second frame. A hit sets
    // this timer back to 0, while an action that ends without a hit leaves it due.
    unit->ActionWaitElapsedSec = 5;
    enemy = h.SpawnEnemy(Tough, -11000);
    return unit;
  }

  BattleTables tables;
  std::map<int32_t, std::shared_ptr<const engine::SkeletonData>> skeletons;
  BattleHarness h;
  HeadlessBattleActionDriver driver{[this](int32_t spineId) -> std::shared_ptr<const engine::SkeletonData> {
    auto it = skeletons.find(spineId);
    return it == skeletons.end() ? nullptr : it->second;
  }};
  std::shared_ptr<BattleUnitEnemyData> enemy;
};

TEST_F(BattleActionDriverTest, TheHitLandsAtTheActionEventAndTheUnitWaitsAtTheAnimationsEnd) {
  auto unit = Duel(Fighter);
  EXPECT_EQ(driver.CurrentAnimationName(unit->UnitId), "move_l");
  // The second frame both starts the action and advances it by 0.125 s. After n frames the
  // animation therefore stands at (n - 1) * 0.125 s: 0.375 s after frame 4, the hit in frame 5 and
  // the end at 1 s in frame 9.
  Frame(2);
  EXPECT_EQ(unit->UnitStatus, BattleUnitStatus::InAction);
  EXPECT_EQ(driver.CurrentAnimationName(unit->UnitId), "action_l");
  Frame(2);  // the animation stands at 0.375 s: the event lies at the start of the next frame's stretch
  EXPECT_EQ(enemy->Hp(), 1000);
  Frame();
  EXPECT_LT(enemy->Hp(), 1000);
  EXPECT_EQ(unit->ActionWaitElapsedSec, 0);
  Frame(3);
  EXPECT_EQ(unit->UnitStatus, BattleUnitStatus::InAction) << "an InAction step restarts nothing";
  Frame();
  EXPECT_EQ(unit->UnitStatus, BattleUnitStatus::WaitToAct);
  EXPECT_EQ(driver.CurrentAnimationName(unit->UnitId), "wait_l");
  EXPECT_EQ(unit->AttackHitCountSinceSpawn, 1);
  EXPECT_EQ(driver.CurrentAnimationName(enemy->UnitId), "") << "no skeleton data";
  EXPECT_EQ(enemy->UnitStatus, BattleUnitStatus::InAction) << "a unit without a view never acts";
}

TEST_F(BattleActionDriverTest, TwoActionEventsActTwice) {
  auto unit = Duel(TwoHits);
  // The action ends in frame 9. Frame 10 starts no new one because the hits restarted the timer,
  // so the count of 2 comes from a single animation.
  Frame(10);
  EXPECT_EQ(unit->AttackHitCountSinceSpawn, 2);
  EXPECT_EQ(unit->UnitStatus, BattleUnitStatus::WaitToAct);
}

TEST_F(BattleActionDriverTest, AFrozenUnitsActionWaitsForTheFreezeToEnd) {
  auto unit = Duel(Fighter);
  // Three frames leave the action at 0.25 s, two frames short of its hit. Since the whole wait is
  // 41 frames and not 42, one of these two advances falls into the last of the 40 frozen frames
  // (40 * 0.125 s = 5 s).
  Frame(3);
  h.battle.ApplyDirectEffect(BattleDirectEffectType::Freeze, BattleTargetUnitRangeType::Player, BattleUnitType::All,
                             0);
  int frames = 0;
  while (enemy->Hp() == 1000 && frames < 100) {
    Frame();
    ++frames;
  }
  EXPECT_EQ(frames, 40 + 1) << "5 s of freeze, then the rest of the way to the event";
}

TEST_F(BattleActionDriverTest, AKnockBackCancelsTheRunningActionAndTheUnitGoesOn) {
  auto unit = Duel(Fighter);
  // The action stands at 0.25 s here and would hit two frames later. The knock back has to replace
  // it before that, or the check for 1000 HP below would fail.
  Frame(3);
  h.units().BeginKnockBack(*unit, false);
  Frame();
  EXPECT_EQ(driver.CurrentAnimationName(unit->UnitId), "knock_back_l");
  Frame(8);
  EXPECT_EQ(enemy->Hp(), 1000) << "the replaced action reports neither its event nor its end";
  EXPECT_NE(unit->UnitStatus, BattleUnitStatus::KnockingBack);
  Frame(12);
  EXPECT_LT(enemy->Hp(), 1000) << "a later action lands";
}

TEST_F(BattleActionDriverTest, AnActionWithoutItsEventOrWithoutAnAnimationNeverHits) {
  auto silent = Duel(NoEvent);
  Frame(9);
  EXPECT_EQ(enemy->Hp(), 1000);
  EXPECT_EQ(silent->UnitStatus, BattleUnitStatus::WaitToAct) << "the animation still ends";
  Frame();
  EXPECT_EQ(silent->UnitStatus, BattleUnitStatus::InAction) << "its timer was never restarted";
  // The field is emptied before the second duel, so the silent unit and its enemy cannot take part
  // in it.
  h.units().ForceRemoveAllUnit();
  EXPECT_EQ(driver.CurrentAnimationName(silent->UnitId), "");

  // Without an action animation there is no end to report either, so the unit stays in its action
  // however many frames pass.
  auto stuck = Duel(NoAction);
  Frame(20);
  EXPECT_EQ(stuck->UnitStatus, BattleUnitStatus::InAction);
  EXPECT_EQ(enemy->Hp(), 1000);
}

TEST_F(BattleActionDriverTest, AnEnemyPlaysItsAnimationsFacingRight) {
  auto animated = h.SpawnEnemy(Animated, -20000);
  EXPECT_EQ(driver.CurrentAnimationName(animated->UnitId), "move_r");
}

TEST_F(BattleActionDriverTest, ASupportThatFailsOnABadRowIsReportedAndTheUnitGoesOn) {
  h.SetDeck({BadHelper, Fighter});
  auto helper = h.SpawnSlot(0, -10000);
  // The fighter stands within the helper's reach and gives it somebody to support; the helper's
  // action would otherwise have no reason to start.
  h.SpawnSlot(1, -11000);
  helper->ActionWaitElapsedSec = 5;
  // The bad row is met in frame 5, when the event at 0.375 s is reported. The list must hold
  // exactly one entry, and the animation runs on to its end in frame 9.
  Frame(5);
  EXPECT_EQ(h.reportedErrors, (std::vector<std::string>{"Invalid DirectEffectType: 999"}));
  Frame(4);
  EXPECT_EQ(helper->UnitStatus, BattleUnitStatus::WaitToAct) << "its animation ended as ever";
}

}  // namespace
}  // namespace Vantor
