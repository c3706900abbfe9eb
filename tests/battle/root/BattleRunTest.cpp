/*
 * Checks the battle-run tool, which plays a battle from a stage, a seed and an optional input
 * script and prints one line per frame plus a last line for the outcome. Most tests turn arguments
 * into Options with ParseArguments, call Run with string streams and compare the captured lines;
 * one steps a ScriptedBattle itself and one starts the real program. Since the same arguments must
 * give the same lines, two runs can be compared frame by frame to see when an input takes effect.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "battle/root/BattleModel.h"
#include "engine/core/Time.h"
#include "engine/testing/EngineFixture.h"
#include "engine/testing/TestPaths.h"
#include "player/UserData.h"
#include "tools/battle-run/BattleRun.h"

namespace Vantor::BattleRun {
namespace {

struct Output {
  int code = 0;
  std::vector<std::string> lines;
  std::string errors;
};

// Splits the output at line ends. A final line end adds no empty entry, so lines.back() is the
// last line written.
Output RunBattle(const Options& options) {
  std::ostringstream out, errors;
  Output result;
  result.code = Run(options, out, errors);
  std::istringstream lines(out.str());
  for (std::string line; std::getline(lines, line);) result.lines.push_back(line);
  result.errors = errors.str();
  return result;
}

// For arguments that are expected to be valid. A parse error is recorded as a failure, and the
// test goes on with default options.
Options Parsed(std::vector<std::string> arguments) {
  auto options = ParseArguments(arguments);
  EXPECT_TRUE(options) << (options ? "" : options.error());
  return options ? *options : Options{};
}

TEST(BattleRunTest, TheSameArgumentsGiveTheSameLinesAndAnAutoBattleEndsWithItsFinish) {
  const Options options = Parsed({"--stage", "1000", "--seed", "7", "--auto"});
  const Output first = RunBattle(options);
  const Output second = RunBattle(options);
  ASSERT_EQ(first.code, 0) << first.errors;
  EXPECT_EQ(first.lines, second.lines);
  ASSERT_GT(first.lines.size(), 60u);
  // rfind with position 0 looks only at the start of the line, so a result of 0 means that the
  // line begins with the text.
  EXPECT_EQ(first.lines[0].rfind("frame 1 ", 0), 0u) << first.lines[0];
  // After the frame number come exactly 16 characters that stand for the state of the battle.
  EXPECT_EQ(first.lines[0].size(), std::string("frame 1 ").size() + 16);
  const std::string& last = first.lines.back();
  EXPECT_EQ(last.rfind(R"(finish {"token":"battle-run","cleared_time":)", 0), 0u) << last;
  EXPECT_NE(last.find(R"("used_item_counts":[0,0,0])"), std::string::npos) << last;
  // The finish line is the only one that is not a frame, so the line before it carries the number
  // size - 1: with 501 lines it would be frame 500.
  EXPECT_EQ(first.lines[first.lines.size() - 2].rfind("frame " + std::to_string(first.lines.size() - 1) + " ", 0), 0u);
}

TEST(BattleRunTest, TheInputScriptPressesBeforeItsFrame) {
  Options idle = Parsed({"--stage", "1000", "--seed", "3", "--frames", "500"});
  Options pressing = idle;
  // 200 fuel for the card's unit after 5 s.
  auto inputs = ParseInputs("# a card, then a pause of a second\n400 card 1\n\n401 pause\n461 resume  # go on\n");
  ASSERT_TRUE(inputs) << inputs.error();
  pressing.inputs = *inputs;
  const Output without = RunBattle(idle);
  const Output with = RunBattle(pressing);
  // 500 frames and the closing line.
  ASSERT_EQ(with.lines.size(), 501u);
  EXPECT_EQ(with.lines.back(), "unfinished");
  // Takes the text from the last space on, without the frame number, so that different frames can
  // be compared with each other.
  const auto hash = [](const std::string& line) { return line.substr(line.rfind(' ')); };
  // Frame n is at index n - 1. Index 398 is frame 399, the last before the card is pressed, and
  // must match the run without inputs.
  EXPECT_EQ(with.lines[398], without.lines[398]);
  EXPECT_NE(with.lines[399], without.lines[399]) << "the card's unit is out in frame 400";
  // The pause is pressed before frame 401, which is index 400; frames 402 to 460 must all repeat
  // its state.
  for (int frame = 402; frame <= 460; ++frame) {
    EXPECT_EQ(hash(with.lines[frame - 1]), hash(with.lines[400])) << "nothing moves while paused, frame " << frame;
  }
  // Resume comes before frame 461, so frames 461 and 462 differ again.
  EXPECT_NE(hash(with.lines[461]), hash(with.lines[460]));
}

TEST(BattleRunTest, ABattleWithoutUnitsIsLost) {
  // An id of 0 leaves its slot empty, so this deck has no cards. A lost battle is still a
  // successful run with code 0.
  const Output lost = RunBattle(Parsed({"--stage", "1000", "--seed", "1", "--deck", "0,0,0,0,0,0"}));
  ASSERT_EQ(lost.code, 0) << lost.errors;
  EXPECT_EQ(lost.lines.back(), "lost");
}

TEST(BattleRunTest, WhatCannotBeSetUpIsAnError) {
  const Output noStage = RunBattle(Parsed({"--stage", "1", "--seed", "1"}));
  EXPECT_EQ(noStage.code, 1);
  EXPECT_TRUE(noStage.lines.empty());
  // Only the start is compared, then one later id, so the list of stages can grow without breaking
  // the test.
  EXPECT_EQ(noStage.errors.rfind("error: no stage 1; the stages are 1000, 1001, ", 0), 0u) << noStage.errors;
  EXPECT_NE(noStage.errors.find(", 2000, "), std::string::npos) << noStage.errors;
  // The first card exists and the zeros are empty slots, so the complaint must name card 5 alone.
  const Output noCard = RunBattle(Parsed({"--stage", "1000", "--seed", "1", "--deck", "11001,5,0,0,0,0"}));
  EXPECT_EQ(noCard.errors, "error: no card 5\n");
}

// A script that cannot be read or parsed is an error of the run: nothing is played.
TEST(BattleRunTest, AScriptThatCannotBeReadIsAnError) {
  engine::testing::TempDir folder;
  const std::string broken = folder.path() + "/broken";
  // The first line is valid and the second is not. No output may appear even so: the whole script
  // is parsed before the first frame.
  std::ofstream(broken) << "5 card 1\n7 jump\n";
  const std::pair<std::string, std::string> cases[] = {
      {folder.path(), "error: --inputs: " + folder.path() + " is a folder\n"},
      {folder.path() + "/missing", "error: --inputs: cannot read " + folder.path() + "/missing\n"},
      {broken, "error: " + broken + ": line 2: unknown command jump\n"},
  };
  for (const auto& [file, error] : cases) {
    SCOPED_TRACE(file);
    Options options = Parsed({"--stage", "1000", "--seed", "1", "--frames", "3"});
    options.inputsFile = file;
    const Output run = RunBattle(options);
    EXPECT_EQ(run.code, 1);
    EXPECT_TRUE(run.lines.empty());
    EXPECT_EQ(run.errors, error);
  }

  // The program: an error and status 1, not an abort.
  const std::string command = "'" + engine::testing::BinaryDir().string() + "/bin/battle-run' --stage 1000 --seed 1 " +
                              "--inputs '" + folder.path() + "' 2>&1";
  // The command sends its error stream into the pipe as well, so one read collects everything the
  // program says.
  FILE* pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string out;
  char buf[512];
  for (std::size_t n; (n = fread(buf, 1, sizeof buf, pipe)) > 0;) out.append(buf, n);
  // pclose returns a wait status, not the exit code. WIFEXITED keeps a program ended by a signal
  // from passing as one that exited with 1.
  const int status = pclose(pipe);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << command << " ended with " << status;
  EXPECT_EQ(out, "error: --inputs: " + folder.path() + " is a folder\n");
}

// A press the blocker takes (here during the leader skill's cut-in) never reaches the battle.
TEST(BattleRunTest, APressWhileInputIsBlockedIsDropped) {
  Options options = Parsed({"--stage", "1000", "--seed", "1", "--frames", "400"});
  // The presses at 20 and 30 fall into the cut-in that the press at 10 starts.
  options.inputs = *ParseInputs("10 leader\n20 pause\n30 speed\n");
  SampleGame game(options);
  ASSERT_EQ(game.Error(), "");
  ScriptedBattle run(game, options);
  BattleModel* battle = run.Battle();
  ASSERT_TRUE(battle);
  while (run.Frame() < 9) run.Step();
  // The leader skill has to be ready when its press arrives in the next frame, otherwise no cut-in
  // would start and nothing would be blocked.
  battle->LeaderSkillModel().ForceFinishCooldown();
  run.Step();
  ASSERT_TRUE(battle->LeaderSkillModel().IsPlayingCutIn());
  while (battle->LeaderSkillModel().IsPlayingCutIn()) run.Step();
  // Guards the test itself: with a shorter cut-in, the later presses would reach the battle
  // unblocked.
  EXPECT_GT(run.Frame(), 30) << "the cut-in outlasts the presses";
  // One more frame after the block has ended, in which a press that was only held back would show.
  run.Step();
  EXPECT_EQ(battle->StateModel().State(), BattleState::Playing);
  EXPECT_EQ(UserData::Instance().BattleSpeed, 1);
  EXPECT_EQ(engine::Time::TimeScale(), 1);
}

TEST(BattleRunTest, ArgumentsAndScriptsAreChecked) {
  // The seed is the largest 64-bit unsigned value, so it would not fit a signed number. The
  // arguments come in a different order from the other tests.
  const Options parsed =
      Parsed({"--seed", "18446744073709551615", "--stage", "2000", "--deck", "11001,0,21001,0,0,252001", "--items",
              "0,2201,0", "--frames", "5", "--auto"});
  EXPECT_EQ(parsed.seed, 18446744073709551615ull);
  EXPECT_EQ(parsed.deck, (std::vector<std::optional<int32_t>>{11001, std::nullopt, 21001, std::nullopt, std::nullopt, 252001}));
  EXPECT_EQ(parsed.items, (std::vector<std::optional<int32_t>>{std::nullopt, 2201, std::nullopt}));
  EXPECT_EQ(parsed.frames, 5);
  EXPECT_TRUE(parsed.autoMode);
  EXPECT_EQ(Parsed({"--stage", "1", "--seed", "1", "--inputs", "/nonexistent/inputs"}).inputsFile, "/nonexistent/inputs")
      << "read by the run";

  struct Case {
    std::vector<std::string> arguments;
    std::string error;
  };
  // Each case breaks one rule. A seed of -1 must be refused, not wrapped to a huge unsigned value,
  // and the gap in "1,,2" is an error, whereas an empty slot is written as 0.
  const Case cases[] = {
      {{"--seed", "1"}, "--stage is missing"},
      {{"--stage", "1000"}, "--seed is missing"},
      {{"--stage", "x", "--seed", "1"}, "--stage: not a stage id: x"},
      {{"--stage", "1000", "--seed", "-1"}, "--seed: not a number: -1"},
      {{"--stage", "1000", "--seed", "1", "--deck", "1,2,3"}, "--deck takes 6 ids"},
      {{"--stage", "1000", "--seed", "1", "--items", "1,,2"}, "--items: not an id list: 1,,2"},
      {{"--stage", "1000", "--seed", "1", "--frames", "0"}, "--frames: not a positive count: 0"},
      {{"--stage", "1000", "--seed"}, "--seed needs a value"},
      {{"--stage", "1000", "--seed", "1", "--fast"}, "unknown argument --fast"},
      {{"--stage", "1000", "--seed", "1", "--inputs"}, "--inputs needs a value"},
  };
  for (const Case& c : cases) {
    auto options = ParseArguments(c.arguments);
    ASSERT_FALSE(options) << c.error;
    EXPECT_EQ(options.error(), c.error);
  }

  const std::pair<const char*, const char*> scripts[] = {
      {"0 card 1", "line 1: not a frame number: 0"},
      {"\n5", "line 2: no command"},
      {"5 jump", "line 1: unknown command jump"},
      {"5 card", "line 1: card takes a slot"},
      {"5 leader 1", "line 1: leader takes nothing"},
      {"5 item x", "line 1: not a slot: x"},
  };
  for (const auto& [script, error] : scripts) {
    auto inputs = ParseInputs(script);
    ASSERT_FALSE(inputs) << script;
    EXPECT_EQ(inputs.error(), error);
  }
  auto sorted = ParseInputs("9 fuel\n2 speed\n9 auto\n4 item 2\n");
  ASSERT_TRUE(sorted);
  // Inputs come out ordered by frame, and those of the same frame keep the order of the script: at
  // frame 9 fuel stays before auto.
  EXPECT_EQ(*sorted, (std::vector<Input>{{2, Input::Kind::Speed, 0},
                                         {4, Input::Kind::Item, 2},
                                         {9, Input::Kind::FuelLevelUp, 0},
                                         {9, Input::Kind::Auto, 0}}));
}

}  // namespace
}  // namespace Vantor::BattleRun
