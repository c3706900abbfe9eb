/*
 * Puts a fresh battle into each starting state, uses one control and compares everything it may
 * touch: state, time scale, saved speed, callbacks and requests to the server. A table of cases
 * drives the first test, and StartIn brings the battle to the state a case begins from. The second
 * test follows the speed from one battle into the next, which works because it is kept in UserData
 * and not in the battle.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "battle/root/BattleSceneSupport.h"
#include "engine/core/Time.h"

// The battle's states and what each control does in each of them; what does not apply in a
// state is ignored, except that every end sets the time scale back to 1.
namespace Vantor::testing {
namespace {

using namespace BattleIds;

enum class From { Playing, Paused, Lost, Won };
enum class Event { Pause, Resume, Speed, Win, Lose };

class BattleStateMachineTest : public BattleSceneFixture {
 protected:
  BattleModel& StartIn(From from) {
    BattleModel& battle = StartBattle();
    switch (from) {
      case From::Playing:
        break;
      case From::Paused:
        battle.StateModel().OnClickPauseButton();
        break;
      case From::Lost:
        Lose(battle);
        break;
      case From::Won:
        // The answer is set before the win that asks for it. Waiting for it afterwards settles the
        // count at one request, so a second one sent by the tested control would show up.
        Answer(ApiType::StageFinish, Json(200, "{}"));
        Win(battle);
        WaitForRequests(ApiType::StageFinish, 1);
        break;
    }
    return battle;
  }
};

TEST_F(BattleStateMachineTest, EachControlActsOnlyInItsState) {
  struct Case {
    const char* name;
    From from;
    Event event;
    BattleState state;
    // Empty means that the control must leave the scale as the test set it.
    std::optional<float> timeScale;
    int savedSpeed;
    std::vector<std::string> heard;
  };
  // Before the control the time scale is 0 when paused and 0.5 otherwise; none is unchanged.
  const Case cases[] = {
      {"pause while playing", From::Playing, Event::Pause, BattleState::Paused, 0, 1, {"pause"}},
      {"pause while paused", From::Paused, Event::Pause, BattleState::Paused, {}, 1, {}},
      {"pause after a loss", From::Lost, Event::Pause, BattleState::Finished, {}, 1, {}},
      {"resume while paused", From::Paused, Event::Resume, BattleState::Playing, 1, 1, {}},
      {"resume while playing", From::Playing, Event::Resume, BattleState::Playing, {}, 1, {}},
      {"resume after a win", From::Won, Event::Resume, BattleState::Finished, {}, 1, {}},
      {"speed while playing", From::Playing, Event::Speed, BattleState::Playing, 2, 2, {"speed"}},
      {"speed while paused", From::Paused, Event::Speed, BattleState::Paused, {}, 1, {}},
      {"speed after a loss", From::Lost, Event::Speed, BattleState::Finished, {}, 1, {}},
      {"a loss while playing", From::Playing, Event::Lose, BattleState::Finished, 1, 1, {"lose"}},
      {"a win after a loss", From::Lost, Event::Win, BattleState::Finished, 1, 1, {}},
      {"a loss after a win", From::Won, Event::Lose, BattleState::Finished, 1, 1, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // All cases share one server and one UserData. Without these two resets, requests would add
    // up, and the 2 saved by "speed while playing" would reach the cases after it.
    server.ClearRequests();
    UserData::Instance().BattleSpeed = 1;
    BattleModel& battle = StartIn(c.from);
    BattleStateModel& state = battle.StateModel();
    std::vector<std::string> heard;
    // Attached after StartIn, so the pause, loss or win that led to the starting state is not
    // heard.
    state.OnPause = [&](auto&&...) { heard.push_back("pause"); };
    state.OnChangeBattleSpeed = [&] { heard.push_back("speed"); };
    state.OnLose = [&] { heard.push_back("lose"); };
    state.OnWin = [&](const BattleResultData&) { heard.push_back("win"); };
    // None of the controls sets 0.5, so an untouched scale can be told from one set to 1. "a win
    // after a loss" must turn 0.5 into 1, while "resume while playing" must leave it.
    const float before = c.from == From::Paused ? 0.0f : 0.5f;
    engine::Time::SetTimeScale(before);
    switch (c.event) {
      case Event::Pause:
        state.OnClickPauseButton();
        break;
      case Event::Resume:
        state.ResumeBattle();
        break;
      case Event::Speed:
        state.ChangeSpeed();
        break;
      case Event::Win:
        state.GameOver(true);
        break;
      case Event::Lose:
        state.GameOver(false);
        break;
    }
    EXPECT_EQ(state.State(), c.state);
    EXPECT_EQ(engine::Time::TimeScale(), c.timeScale.value_or(before));
    EXPECT_EQ(UserData::Instance().BattleSpeed, c.savedSpeed);
    EXPECT_EQ(heard, c.heard);
    // Gives a request sent by mistake a few frames to go out before the count.
    Step(5);
    EXPECT_EQ(RequestsTo(ApiType::StageFinish), c.from == From::Won ? 1u : 0u) << "a second end sends nothing";
  }
}

// Speed goes 2, 1, 2: a battle started later plays at the speed last chosen.
TEST_F(BattleStateMachineTest, TheSpeedTogglesAndStaysForTheNextBattle) {
  BattleModel& battle = StartBattle();
  std::vector<float> scales;
  for (int press = 0; press < 3; ++press) {
    battle.StateModel().ChangeSpeed();
    scales.push_back(engine::Time::TimeScale());
  }
  EXPECT_EQ(scales, (std::vector<float>{2, 1, 2}));
  EXPECT_EQ(UserData::Instance().BattleSpeed, 2);
  // StartBattle sets up cards, items and stamina again but does not touch BattleSpeed, so the 2
  // from the last press is still there.
  BattleModel& next = StartBattle();
  EXPECT_NE(&next, &battle);
  EXPECT_EQ(engine::Time::TimeScale(), 2) << "the presenter applies the saved speed";
}

}  // namespace
}  // namespace Vantor::testing
