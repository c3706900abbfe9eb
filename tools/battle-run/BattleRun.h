#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "battle/root/BattleApiSender.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Object.h"
#include "engine/core/Result.h"
#include "engine/core/Time.h"

namespace engine {
class App;
}

namespace Vantor {
class BattleModel;
}

// A battle of the sample game run headless, frame by frame, at a fixed step: the same arguments
// give the same lines on every run.
namespace Vantor::BattleRun {

// One press of the input script, made just before its frame runs.
struct Input {
  enum class Kind { Card, Item, LeaderSkill, FuelLevelUp, Pause, Resume, Speed, Auto };
  int32_t frame = 0;
  Kind kind = Kind::Card;
  int32_t slot = 0;  // card and item presses
  bool operator==(const Input&) const = default;
};

struct Options {
  int32_t stageId = 0;
  uint64_t seed = 0;
  // Six card slots and three item slots; none is an empty slot.
  std::vector<std::optional<int32_t>> deck = {11001, 21001, 252001, 31001, 41001, 51001};
  std::vector<std::optional<int32_t>> items = {2201, std::nullopt, std::nullopt};
  std::vector<Input> inputs;  // by frame
  std::string inputsFile;     // a script that Run reads in place of inputs; empty: none
  bool autoMode = false;
  int32_t frames = 18000;
  bool operator==(const Options&) const = default;
};

inline constexpr double FrameSeconds = 1.0 / 60.0;

// "--stage <id> --seed <n> [--deck <six ids>] [--items <three ids>] [--inputs <file>] [--auto]
// [--frames <n>]", ids separated by commas, 0 for an empty slot. The error says what is wrong.
// Nothing is read here: the script file is Run's.
engine::Result<Options, std::string> ParseArguments(std::span<const std::string> arguments);
// The script in a file (ParseInputs); the error names the file and what is wrong with it.
engine::Result<std::vector<Input>, std::string> ReadInputs(const std::string& file);
// One press a line, "<frame> card <slot>", "<frame> item <slot>", "<frame> leader",
// "<frame> fuel", "<frame> pause", "<frame> resume", "<frame> speed", "<frame> auto"; blank
// lines and text after '#' are ignored. Frames count from 1.
engine::Result<std::vector<Input>, std::string> ParseInputs(std::string_view text);
std::string Usage();

// What the frame lines hash: time, state, fuel, bastions, waves, units, cards, items, the
// leader skill, conditions and counters.
uint64_t StateHash(BattleModel& battle);

// In the engine that runs: the sample game's master data and its player, who owns every card of
// it, with the options' speed and auto setting; the stage, cards and items must exist (an
// unknown stage's error lists the stages there are).
engine::Result<void, std::string> SetUpGame(const Options& options);

// A headless engine of its own (none may run already) with the sample game's master data and
// player, who owns every card of it, and the persistent overlay with its input blocker; up for as
// long as the object lives, at a fixed step.
class SampleGame {
 public:
  explicit SampleGame(const Options& options);
  ~SampleGame();
  SampleGame(const SampleGame&) = delete;
  SampleGame& operator=(const SampleGame&) = delete;

  // Why the game could not be set up; empty when it is up.
  const std::string& Error() const { return error_; }
  // What reached the engine's exception boundary so far.
  const std::vector<std::string>& Reports() const { return *reports_; }
  void Tick();

 private:
  class Folder;
  std::unique_ptr<Folder> folder_;
  std::shared_ptr<std::vector<std::string>> reports_ = std::make_shared<std::vector<std::string>>();
  engine::ExceptionSink previousSink_;
  engine::FakeClock clock_;
  std::unique_ptr<engine::App> app_;
  std::string error_;
};

// The battle of the options, opened in a sample game as the deck screen opens one (its first
// wave begins) and pressed by the options' script.
class ScriptedBattle {
 public:
  enum class Outcome { Playing, Won, Lost };

  ScriptedBattle(SampleGame& game, const Options& options);
  ~ScriptedBattle();

  // Null when it did not start.
  BattleModel* Battle() const;
  // The presses of the next frame, then the frame. A press while the game's input is blocked
  // (the leader skill's cut-in) is dropped, as the blocker takes the player's tap.
  void Step();
  int32_t Frame() const { return frame_; }
  Outcome State() const;
  // The finish request the win sent (kept, not sent).
  const std::optional<std::string>& FinishBody() const;

 private:
  class Sender;
  SampleGame& game_;
  const Options& options_;
  std::unique_ptr<Sender> sender_;
  engine::Ref<BattleModel> battle_;
  std::vector<Input>::const_iterator nextInput_;
  int32_t frame_ = 0;
  bool lost_ = false;
};

// Reads the options' script file, boots a headless engine of its own (none may run already),
// plays the battle and writes one line "frame <n> <hash>" a frame, then "finish <request body>",
// "lost" or "unfinished". Answers 0, or 1 with the reason on errors when the script cannot be
// read, the battle cannot be set up or a frame fails.
int Run(const Options& options, std::ostream& out, std::ostream& errors);

}  // namespace Vantor::BattleRun
