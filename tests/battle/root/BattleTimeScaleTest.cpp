/*
 * Starts a fresh battle for each of four modes, sets all its timers going, and compares a snapshot
 * taken before stepping the frames with one taken after. A single number per case, the battle
 * seconds those frames should make, is the expected change of every clock in the snapshot. Fuel
 * and the unit's position are integers and get a wider tolerance than the float timers. The saved
 * speed and the engine's time scale outlive a battle, so the loop sets both back itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/root/BattleSceneSupport.h"
#include "engine/core/Time.h"

// Every timer of the battle runs on the frame's scaled time: twice as fast per real second at
// speed 2, not at all while paused or while the leader skill's cut-in stands the battle still.
namespace Vantor::testing {
namespace {

using namespace BattleIds;

class BattleTimeScaleTest : public BattleSceneFixture {};

TEST_F(BattleTimeScaleTest, EveryTimerRunsOnTheBattlesClock) {
  enum class Mode { Normal, SpeedTwo, Paused, CutIn };
  struct Case {
    const char* name;
    Mode mode;
    int frames;
    float seconds;  // of battle time they make
  };
  // A frame is 1/60 s, so 30 frames at speed 2 make 30 x 2 / 60 = 1 s, the same as 60 frames at
  // speed 1.
  const Case cases[] = {
      {"60 frames at speed 1", Mode::Normal, 60, 1},
      {"30 frames at speed 2", Mode::SpeedTwo, 30, 1},
      {"60 frames paused", Mode::Paused, 60, 0},
      {"60 frames of the cut-in", Mode::CutIn, 60, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UserData::Instance().BattleSpeed = 1;
    BattleModel& battle = StartBattle();
    BattleCardData& card = *battle.CardModel().DeckCardDataList()[1];
    card.StartCooldown(5);
    battle.ItemModel().OnClickItemButton(0);
    battle.UnitConditionModel().AddCondition(
        TestCondition(BattleTargetUnitRangeType::Player, BattleContinuousEffectType::ChangeAtk, 10, 5000));
    auto unit = SpawnSlot(battle, 0, -1000);
    // Auto play would spend fuel on levels and tensions and spoil the fuel difference measured
    // below.
    UserData::Instance().IsAutoModeInBattle = false;
    switch (c.mode) {
      case Mode::Normal:
        break;
      case Mode::SpeedTwo:
        battle.StateModel().ChangeSpeed();
        break;
      case Mode::Paused:
        battle.StateModel().OnClickPauseButton();
        break;
      case Mode::CutIn:
        // A press during the cooldown is ignored, so the skill is made ready first.
        battle.LeaderSkillModel().ForceFinishCooldown();
        battle.LeaderSkillModel().OnClickLeaderSkillButton();
        ASSERT_EQ(engine::Time::TimeScale(), 0);
        break;
    }
    struct Clocks {
      float elapsed, card, item, leader, condition, wave;
      int32_t milliFuel, x;
    };
    // Both reads come after the mode is set: in the cut-in case the skill has by then added its
    // own condition, so back() is the same entry in both snapshots.
    const auto read = [&] {
      return Clocks{battle.StateModel().ElapsedBattleTime(),
                    card.RemainCooldownSec,
                    battle.ItemModel().ItemList()[0]->RemainCooldownSec,
                    battle.LeaderSkillModel().RemainCooldownSec(),
                    *battle.UnitConditionModel().CurrentConditionList().back()->RemainSec,
                    battle.WaveModel().WaveClock(),
                    battle.FuelModel().CurrentMilliFuel(),
                    unit->CurrentX};
    };
    const Clocks before = read();
    Step(c.frames);
    const Clocks after = read();
    const float s = c.seconds;
    const float tolerance = 1e-3f;
    EXPECT_NEAR(after.elapsed - before.elapsed, s, tolerance);
    // Countdowns are taken as before minus after, so that they too expect plus s.
    EXPECT_NEAR(before.card - after.card, s, tolerance);
    EXPECT_NEAR(before.item - after.item, s, tolerance);
    EXPECT_NEAR(before.leader - after.leader, s, tolerance);
    EXPECT_NEAR(before.condition - after.condition, s, tolerance);
    EXPECT_NEAR(after.wave - before.wave, s, tolerance);
    // 60 fuel and 1 000 milli-units a second, less what each frame's truncation drops.
    EXPECT_NEAR(after.milliFuel - before.milliFuel, s * 60000, s * c.frames + 1);
    // The unit walks toward smaller x. 60 frames at speed 1 allow 61 off 1000, while a standing
    // case, with s at 0, allows only 1.
    EXPECT_NEAR(before.x - after.x, s * 1000, s * c.frames + 1);
    engine::Time::SetTimeScale(1);
  }
}

}  // namespace
}  // namespace Vantor::testing
