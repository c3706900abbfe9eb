#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "battle/core/BattleTestSupport.h"

// One unit step: the frontlines first, then per unit the special run, else a frozen unit's thaw
// alone, else the action timer and then one move of the status machine; the views hear of every
// unit once all have stepped.
namespace Vantor {
namespace {

using testing::BattleCard;
using testing::BattleEnemy;
using testing::BattleHarness;
using testing::BattleTables;

constexpr int32_t Card = 1001;   // 1 s between actions, range 2, 1 000 per second
constexpr int32_t Eager = 1002;  // no time between actions
constexpr int32_t Enemy = 1;
constexpr float Frame = 1.0f / 60.0f;

class BattleUnitStepOrderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    tables.cards = {BattleCard(Card, BattleUnitType::ShortRange, 100, 10, 0),
                    BattleCard(Eager, BattleUnitType::ShortRange, 100, 10, 0)};
    tables.cards[1].action_interval_millisec = 0;
    tables.enemies = {BattleEnemy(Enemy, BattleUnitType::ShortRange, 100, 10, 0)};
    tables.Install();
  }

  BattleTables tables;
};

TEST_F(BattleUnitStepOrderTest, AUnitMakesOneMoveOfItsStatusMachineAStepWithTheTimerFirst) {
  using Status = BattleUnitStatus;
  struct Case {
    const char* name;
    int32_t card;
    int32_t x;  // no enemies: the stop is at -28 000
    Status status;
    float timer;
    float freeze;
    float knockBack;
    Status statusAfter;
    int32_t xAfter;
    float timerAfter;
  };
  const float almost = 1.0f - Frame / 2;
  const Case cases[] = {
      {"moving", Card, -1000, Status::Moving, 0, 0, 0, Status::Moving, -1016, Frame},
      {"arriving, cut at the stop", Card, -27990, Status::Moving, 0, 0, 0, Status::Moving, -28000, Frame},
      {"arrived: waits, without a move", Card, -28000, Status::Moving, 2, 0, 0, Status::WaitToAct, -28000, 2},
      {"waiting, the timer comes due in this step", Card, -28000, Status::WaitToAct, almost, 0, 0, Status::InAction,
       -28000, almost + Frame},
      {"waiting, not yet due", Card, -28000, Status::WaitToAct, 0.5f, 0, 0, Status::WaitToAct, -28000, 0.5f + Frame},
      {"waiting, no interval", Eager, -28000, Status::WaitToAct, 0, 0, 0, Status::InAction, -28000, Frame},
      {"waiting but short of the stop", Card, -1000, Status::WaitToAct, 5, 0, 0, Status::Moving, -1000, 5},
      {"the timer grows at exactly the interval", Card, -28000, Status::InAction, 1, 0, 0, Status::InAction, -28000,
       1 + Frame},
      {"acting: the timer runs, nothing else", Card, -28000, Status::InAction, 0.25f, 0, 0, Status::InAction, -28000,
       0.25f + Frame},
      {"knocked back: slides, the timer runs", Card, -5000, Status::KnockingBack, 0, 0, 0.5f, Status::KnockingBack,
       -5000 + 66, Frame},
      {"the knock-back's last frame: no slide", Card, -5000, Status::KnockingBack, 0, 0, Frame, Status::Moving, -5000,
       Frame},
      {"frozen while moving", Card, -1000, Status::Moving, 0.25f, 1, 0, Status::Moving, -1000, 0.25f},
      {"frozen while due", Card, -28000, Status::WaitToAct, 3, 1, 0, Status::WaitToAct, -28000, 3},
      {"the freeze's last frame does nothing else", Card, -1000, Status::Moving, 0, Frame / 2, 0, Status::Moving, -1000,
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BattleHarness h;
    h.SetDeck({c.card});
    auto unit = h.SpawnSlot(0, c.x);
    unit->UnitStatus = c.status;
    unit->ActionWaitElapsedSec = c.timer;
    unit->RemainFreezeSec = c.freeze;
    unit->RemainKnockBackDuration = unit->TotalKnockBackDuration = c.knockBack;
    unit->KnockBackMoveSpeed = 4000;
    h.Step();
    EXPECT_EQ(unit->UnitStatus, c.statusAfter);
    EXPECT_EQ(unit->CurrentX, c.xAfter);
    EXPECT_FLOAT_EQ(unit->ActionWaitElapsedSec, c.timerAfter);
    EXPECT_EQ(unit->IsFreezing(), c.freeze > Frame);
  }
}

// The frontlines are taken before any unit moves: an enemy steps towards where the player's
// foremost unit stood at the start of the step, not where it has just walked.
TEST_F(BattleUnitStepOrderTest, TheFrontlinesAreTakenOnceBeforeAnyUnitMoves) {
  BattleHarness h;
  h.SetDeck({Card});
  auto player = h.SpawnSlot(0, -1000);
  auto enemy = h.SpawnEnemy(Enemy, -3010);
  h.Step();
  EXPECT_EQ(player->CurrentX, -1010) << "its reach before the enemy";
  EXPECT_EQ(enemy->CurrentX, -3000) << "its reach before -1 000, where the player stood";
  EXPECT_EQ(enemy->UnitStatus, BattleUnitStatus::Moving);
}

// A unit that falls at the end of its knock-back leaves at once: it is not stepped further and
// the views hear only of those still there, in table order.
TEST_F(BattleUnitStepOrderTest, TheViewsHearOfTheUnitsLeftAfterTheStepInTableOrder) {
  BattleHarness h;
  h.SetDeck({Card, Card});
  auto first = h.SpawnSlot(0, -1000);
  auto dying = h.SpawnEnemy(Enemy, -9000);
  auto last = h.SpawnEnemy(Enemy, -8000);
  dying->ChangeHp(-dying->HpMax);
  dying->UnitStatus = BattleUnitStatus::KnockingBack;
  dying->RemainKnockBackDuration = Frame / 2;
  std::vector<std::string> heard;
  h.units().OnRemoveUnit = [&](BattleUnitBaseData& unit) { heard.push_back("removed " + std::to_string(unit.UnitId)); };
  h.units().OnUpdateUnitData = [&](BattleUnitBaseData& unit) {
    heard.push_back("updated " + std::to_string(unit.UnitId) + " at " + std::to_string(unit.CurrentX));
  };
  h.Step();
  EXPECT_EQ(heard, (std::vector<std::string>{"removed " + std::to_string(dying->UnitId), "updated 0 at -1016",
                                             "updated " + std::to_string(last->UnitId) + " at -7984"}));
  EXPECT_EQ(h.stage.defeatedPlayerUnits, 0) << "an enemy's defeat counts for nothing";
  static_cast<void>(first);
}

}  // namespace
}  // namespace Vantor
