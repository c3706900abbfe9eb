/*
 * Plays one battle without a display at a fixed step and prints a state hash for each frame, so
 * two runs can be compared line by line. ParseArguments and ReadInputs turn text into Options and
 * a sorted list of presses. Run then boots a SampleGame, which owns the engine, its clock and a
 * temporary data folder, and opens a ScriptedBattle in it. Each Step makes the presses that are
 * due and ticks the game once, until a win, a loss or the frame limit. Exceptions are gathered by
 * a sink that SampleGame installs and end the run.
 */
#include "tools/battle-run/BattleRun.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iterator>
#include <limits>
#include <ostream>
#include <sstream>

#include "app/GameHooks.h"
#include "app/Overlay.h"
#include "app/Scenes.h"
#include "battle/root/BattleModel.h"
#include "battle/root/HeadlessBattleView.h"
#include "data/ItemSettingData.h"
#include "data/LocalSaveData.h"
#include "data/MasterData.h"
#include "data/RequireRecord.h"
#include "engine/core/App.h"
#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "framework/GlobalCanvas.h"
#include "framework/SceneLoader.h"
#include "framework/SceneName.h"
#include "network/CustomContractResolver.h"
#include "player/UserData.h"
#include "tools/battle-run/SamplePaths.h"

namespace Vantor::BattleRun {

namespace {

namespace Response = Network::ApiResponseSchema;

// Accepts the text only if the whole of it is a number that fits T: "12x" stops short of the end,
// while "", "+5", " 5" and an overflowing value also give nullopt.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// "a,b,c": exactly count ids, 0 for an empty slot.
engine::Result<std::vector<std::optional<int32_t>>, std::string> ParseSlots(const std::string& list, std::size_t count,
                                                                            const char* what) {
  std::vector<std::optional<int32_t>> slots;
  std::string_view text = list;
  // Takes one field per pass. For "7,0,9" the slots become 7, empty, 9; the last pass finds no
  // comma, and substr with npos takes the rest. An empty field, as in "7,,9" or after a trailing
  // comma, fails to parse and refuses the list.
  while (true) {
    const std::size_t comma = text.find(',');
    const auto id = ParseNumber<int32_t>(text.substr(0, comma));
    if (!id || *id < 0) return engine::Fail(std::string(what) + ": not an id list: " + list);
    slots.push_back(*id == 0 ? std::nullopt : std::optional<int32_t>(*id));
    if (comma == std::string_view::npos) break;
    text.remove_prefix(comma + 1);
  }
  // Checked after the loop, so a malformed id is reported before a wrong count.
  if (slots.size() != count) return engine::Fail(std::string(what) + " takes " + std::to_string(count) + " ids");
  return slots;
}

// An empty file gives an empty string; nullopt is kept for a file that cannot be opened or read.
std::optional<std::string> ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  // The stream buffer throws on a read error (a folder opens, then fails to read).
  try {
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

// Sorted so that the error text does not depend on the order of the table.
std::string StageIds() {
  std::vector<int32_t> ids;
  for (const BattleStageSettingData& stage : MasterData::Instance().BattleStage()->Array()) ids.push_back(stage.id);
  std::sort(ids.begin(), ids.end());
  std::string text;
  for (int32_t id : ids) text += (text.empty() ? "" : ", ") + std::to_string(id);
  return text.empty() ? "none" : text;
}

// A new Kind needs a case here as well as a word in the table of ParseInputs; without the case its
// press does nothing.
void Apply(BattleModel& battle, const Input& input) {
  switch (input.kind) {
    case Input::Kind::Card:
      battle.CardModel().OnClickCardButton(input.slot);
      return;
    case Input::Kind::Item:
      battle.ItemModel().OnClickItemButton(input.slot);
      return;
    case Input::Kind::LeaderSkill:
      battle.LeaderSkillModel().OnClickLeaderSkillButton();
      return;
    case Input::Kind::FuelLevelUp:
      battle.FuelModel().OnClickFuelLevelUpButton();
      return;
    case Input::Kind::Pause:
      battle.StateModel().OnClickPauseButton();
      return;
    case Input::Kind::Resume:
      battle.StateModel().ResumeBattle();
      return;
    case Input::Kind::Speed:
      battle.StateModel().ChangeSpeed();
      return;
    case Input::Kind::Auto:
      battle.AutoModel().ToggleAutoMode();
      return;
  }
}

// Pads to 16 digits so that hashes have the same width: 255 becomes 00000000000000ff.
std::string Hex(uint64_t value) {
  std::ostringstream text;
  text << std::hex << std::setw(16) << std::setfill('0') << value;
  return text.str();
}

}  // namespace

engine::Result<void, std::string> SetUpGame(const Options& options) {
  const auto archive = ReadFile(SampleMasterDataPath());
  if (!archive) return engine::Fail(std::string("cannot read ") + SampleMasterDataPath());
  // The archive is stored as local save data first because LoadFromLocalIfExists reads it from
  // there. SampleGame points that storage at its temporary folder.
  if (!LocalSaveData::Save(*archive, LocalSaveData::Key::DataTableZipFile)) return engine::Fail("cannot save the master data");
  if (const auto loaded = MasterData::Instance().LoadFromLocalIfExists(); !loaded.ok()) {
    return engine::Fail("the master data does not load: " + loaded.error);
  }
  const auto homeText = ReadFile(SamplePlayerPath());
  if (!homeText) return engine::Fail(std::string("cannot read ") + SamplePlayerPath());
  auto home = CustomContractResolver::Deserialize<Response::HomeApi>(*homeText);
  if (!home) return engine::Fail("the sample player does not read: " + home.error().Message());
  // value_or copies the present value, or makes an empty one, before emplace replaces it. The
  // result is a reference into home, so the cards added below are part of what InitWithHomeApi
  // receives.
  auto& allItems = home->all_items.emplace(home->all_items.value_or(Response::Definition::AllItem{}));
  auto& statuses = allItems.character_card_statuses.emplace(allItems.character_card_statuses.value_or(
      std::vector<Response::Definition::CharacterStatus>{}));
  for (const CharacterCardSettingData& card : MasterData::Instance().CharacterCard()->Array()) {
    // A card the sample player already has keeps its own status; only missing ones are added, at 1
    // throughout, so no id appears twice.
    const bool owned = std::any_of(statuses.begin(), statuses.end(), [&](const auto& s) { return s.id == card.id; });
    if (!owned) statuses.push_back({.id = card.id, .skill = 1, .leader = 1, .rank = 1});
  }
  UserData& user = UserData::Instance();
  user.InitWithHomeApi(*home);
  user.TutorialData.UpdateFromServer(true);
  // The speed starts at 1 on every run; a script changes it with its speed command.
  user.BattleSpeed = 1;
  user.IsAutoModeInBattle = options.autoMode;

  // The ids can be checked only now that the master data is loaded. Empty deck and item slots are
  // skipped.
  if (!MasterData::Instance().BattleStage()->ByID(options.stageId)) {
    return engine::Fail("no stage " + std::to_string(options.stageId) + "; the stages are " + StageIds());
  }
  for (const auto& cardId : options.deck) {
    if (cardId && !MasterData::Instance().CharacterCard()->ByID(*cardId)) {
      return engine::Fail("no card " + std::to_string(*cardId));
    }
  }
  for (const auto& itemId : options.items) {
    if (itemId && !MasterData::Instance().Item()->ByID(*itemId)) return engine::Fail("no item " + std::to_string(*itemId));
  }
  return {};
}

std::string Usage() {
  return "usage: battle-run --stage <id> --seed <n> [--deck <six ids>] [--items <three ids>] [--inputs <file>] "
         "[--auto] [--frames <n>]";
}

engine::Result<Options, std::string> ParseArguments(std::span<const std::string> arguments) {
  Options options;
  // Zero is a number --stage and --seed accept, so separate flags record whether they were given.
  bool hasStage = false;
  bool hasSeed = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& name = arguments[i];
    if (name == "--auto") {
      options.autoMode = true;
      continue;
    }
    // Names are checked before the value is looked for, so an unknown last argument is called
    // unknown rather than short of a value.
    static const std::string_view valued[] = {"--stage", "--seed", "--deck", "--items", "--inputs", "--frames"};
    if (std::find(std::begin(valued), std::end(valued), name) == std::end(valued)) {
      return engine::Fail("unknown argument " + name);
    }
    if (i + 1 >= arguments.size()) return engine::Fail(name + " needs a value");
    // Takes the next argument whatever it looks like: "--stage --seed" fails as a bad stage id. An
    // option given twice keeps its last value.
    const std::string& value = arguments[++i];
    if (name == "--stage") {
      const auto id = ParseNumber<int32_t>(value);
      if (!id) return engine::Fail("--stage: not a stage id: " + value);
      options.stageId = *id;
      hasStage = true;
    } else if (name == "--seed") {
      const auto seed = ParseNumber<uint64_t>(value);
      if (!seed) return engine::Fail("--seed: not a number: " + value);
      options.seed = *seed;
      hasSeed = true;
    } else if (name == "--deck") {
      auto deck = ParseSlots(value, 6, "--deck");
      if (!deck) return engine::Fail(deck.error());
      options.deck = std::move(*deck);
    } else if (name == "--items") {
      auto items = ParseSlots(value, 3, "--items");
      if (!items) return engine::Fail(items.error());
      options.items = std::move(*items);
    } else if (name == "--inputs") {
      options.inputsFile = value;
    } else if (name == "--frames") {
      const auto frames = ParseNumber<int32_t>(value);
      if (!frames || *frames < 1) return engine::Fail("--frames: not a positive count: " + value);
      options.frames = *frames;
    }
  }
  if (!hasStage) return engine::Fail("--stage is missing");
  if (!hasSeed) return engine::Fail("--seed is missing");
  return options;
}

engine::Result<std::vector<Input>, std::string> ReadInputs(const std::string& file) {
  // The overload with an error code does not throw; a missing file simply goes on to ReadFile,
  // which reports it.
  std::error_code ignored;
  if (std::filesystem::is_directory(file, ignored)) return engine::Fail("--inputs: " + file + " is a folder");
  const auto text = ReadFile(file);
  if (!text) return engine::Fail("--inputs: cannot read " + file);
  auto inputs = ParseInputs(*text);
  if (!inputs) return engine::Fail(file + ": " + inputs.error());
  return inputs;
}

engine::Result<std::vector<Input>, std::string> ParseInputs(std::string_view text) {
  std::vector<Input> inputs;
  int lineNumber = 0;
  std::istringstream lines{std::string(text)};
  for (std::string line; std::getline(lines, line);) {
    ++lineNumber;
    // The comment is cut before the line is split, so "10 card 2 # first" leaves three words and a
    // line with only a comment leaves none. The number was already counted, so errors match the
    // lines of the file.
    if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream words(line);
    std::vector<std::string> parts{std::istream_iterator<std::string>(words), std::istream_iterator<std::string>()};
    if (parts.empty()) continue;
    const auto fail = [&](const std::string& why) {
      return engine::Fail("line " + std::to_string(lineNumber) + ": " + why);
    };
    const auto frame = ParseNumber<int32_t>(parts[0]);
    if (!frame || *frame < 1) return fail("not a frame number: " + parts[0]);
    if (parts.size() < 2) return fail("no command");
    static const std::pair<const char*, Input::Kind> kinds[] = {
        {"card", Input::Kind::Card},         {"item", Input::Kind::Item},   {"leader", Input::Kind::LeaderSkill},
        {"fuel", Input::Kind::FuelLevelUp}, {"pause", Input::Kind::Pause}, {"resume", Input::Kind::Resume},
        {"speed", Input::Kind::Speed},       {"auto", Input::Kind::Auto}};
    const auto kind = std::find_if(std::begin(kinds), std::end(kinds), [&](const auto& k) { return parts[1] == k.first; });
    if (kind == std::end(kinds)) return fail("unknown command " + parts[1]);
    Input input{*frame, kind->second, 0};
    const bool takesSlot = input.kind == Input::Kind::Card || input.kind == Input::Kind::Item;
    // Card and item need exactly three words, the other commands exactly two; extra words are
    // refused, not ignored.
    if (parts.size() != (takesSlot ? 3u : 2u)) return fail(parts[1] + (takesSlot ? " takes a slot" : " takes nothing"));
    if (takesSlot) {
      const auto slot = ParseNumber<int32_t>(parts[2]);
      if (!slot) return fail("not a slot: " + parts[2]);
      input.slot = *slot;
    }
    inputs.push_back(input);
  }
  // Step only walks forward, so the presses must be ordered by frame. The stable sort keeps file
  // order within a frame: "5 fuel", "3 card 0", "5 pause" become card, fuel, pause.
  std::stable_sort(inputs.begin(), inputs.end(), [](const Input& a, const Input& b) { return a.frame < b.frame; });
  return inputs;
}

constexpr const char* kFirstScene = "BattleRun";

// A fresh persistent folder for the game's engine, removed afterwards.
class SampleGame::Folder {
 public:
  // mkdtemp replaces the X's in pattern with the name it made. On failure path_ stays empty, which
  // the SampleGame constructor tests.
  Folder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vantor-battle-run-XXXXXX").string();
    if (mkdtemp(pattern.data())) path_ = pattern;
  }
  ~Folder() {
    // The error code keeps remove_all from throwing out of the destructor.
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  Folder(const Folder&) = delete;
  Folder& operator=(const Folder&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

SampleGame::SampleGame(const Options& options) : folder_(std::make_unique<Folder>()) {
  if (folder_->path().empty()) {
    error_ = "cannot make a temporary folder";
    return;
  }
  // The sink holds its own share of the report list, so it stays valid independently of this
  // object. The previous sink is kept for the destructor to put back.
  previousSink_ = engine::SetExceptionSink([reports = reports_](const std::string& what, const std::string& where) {
    reports->push_back(where + ": " + what);
  });
  engine::AppConfig config;
  config.persistentDataPath = folder_->path();
  config.clock = &clock_;
  config.headless = true;
  app_ = std::make_unique<engine::App>(config);
  // Seeded before any scene is loaded, so the random numbers drawn by the scenes and the battle
  // start from the option's seed.
  engine::Random::InitState(options.seed);
  InstallGameHooks();
  RegisterScenes();
  engine::SceneRegistry::Register(SceneName::Battle, BuildHeadlessBattleScene);
  // The overlay, for its blocker: what holds the game's input holds the script's presses too. It
  // is made in a first scene, as start-up makes it in the splash.
  engine::SceneRegistry::Register(kFirstScene,
                                  [](engine::Scene& scene) { engine::GameObject::CreateIn(scene, kFirstScene); });
  engine::SceneManager::LoadSceneAsync(kFirstScene).Forget();
  // The load is asynchronous; this tick lets the first scene come up before the overlay is made.
  Tick();
  CreateGlobalCanvas();
  // On failure the engine stays up and error_ is set; ScriptedBattle then opens nothing.
  if (auto setUp = SetUpGame(options); !setUp) error_ = setUp.error();
}

SampleGame::~SampleGame() {
  // Without an app the constructor stopped before it installed the sink, so there is nothing to
  // undo.
  if (!app_) return;
  // The app goes first, while the sink still collects what its shutdown reports. The folder, a
  // member, is removed only after this body has run.
  app_.reset();
  engine::SceneRegistry::Clear();
  engine::SetExceptionSink(std::move(previousSink_));
}

void SampleGame::Tick() {
  // The clock moves before the app and by the same step, so code that reads either sees the same
  // passage of time.
  clock_.Advance(FrameSeconds);
  app_->Tick(FrameSeconds);
}

// The finish a headless battle would send, kept instead of sent.
class ScriptedBattle::Sender final : public IBattleApiSender {
 public:
  std::optional<std::string> finishBody;

  void SendApi(ApiType apiType, const BattleApiRequestBody& body, Model::OnSuccess, Model::OnFail) override {
    // Other requests are dropped and no callback is called for any, so the battle gets no answer
    // from a server. A later finish would replace the stored one.
    if (apiType != ApiType::StageFinish && apiType != ApiType::StageFinishForRanking) return;
    finishBody = std::visit([](const auto& record) { return CustomContractResolver::Serialize(record); }, body);
  }
  engine::Task<bool> SendApiWithResult(ApiType, const BattleApiRequestBody&, Model::OnSuccess) override {
    co_return false;
  }
};

// Keeps references to the game and the options and an iterator into options.inputs, so both must
// outlive this object and the inputs must not be changed meanwhile.
ScriptedBattle::ScriptedBattle(SampleGame& game, const Options& options)
    : game_(game), options_(options), sender_(std::make_unique<Sender>()), nextInput_(options.inputs.begin()) {
  if (!game.Error().empty()) return;
  // Shared with the callback, which may run in a later tick, so the slot exists even if the
  // constructor has already returned.
  auto opened = std::make_shared<engine::Ref<BattleModel>>();
  SceneLoader::Instance().TransitionScene(SceneName::Battle, [&options, sender = sender_.get(), opened](Model& model) {
    auto* battle = dynamic_cast<BattleModel*>(&model);
    if (!battle) return;
    // The sender is in place before the battle is initialized, so requests made from then on reach
    // it.
    battle->SetApiSender(sender);
    battle->InitBattleInfo(options.stageId, std::nullopt, "battle-run", 1, options.deck, options.items, std::nullopt);
    *opened = battle->SelfRef();
  });
  // Allows up to ten ticks for the transition and stops as soon as the battle is initialized.
  // These ticks are not counted in frame_. If they do not suffice, battle_ stays null.
  for (int setup = 0; setup < 10 && !(*opened && (*opened)->IsInitialized()); ++setup) game.Tick();
  if (!*opened || !(*opened)->IsInitialized()) return;
  battle_ = *opened;
  battle_->StateModel().OnLose = [this] { lost_ = true; };
}

ScriptedBattle::~ScriptedBattle() = default;

BattleModel* ScriptedBattle::Battle() const { return battle_.Get(); }

void ScriptedBattle::Step() {
  // Counted first, so the first Step is frame 1 and makes the presses written for frame 1.
  ++frame_;
  for (; nextInput_ != options_.inputs.end() && nextInput_->frame <= frame_; ++nextInput_) {
    // A tap on the blocker reaches no button: the press is lost, as the player's would be.
    if (GlobalCanvas::IsBlocking()) continue;
    engine::Guarded("input", [&] {
      // The battle may be gone by the time a press is due, so the reference is tested for each
      // one.
      if (battle_) Apply(*battle_, *nextInput_);
    });
  }
  game_.Tick();
}

ScriptedBattle::Outcome ScriptedBattle::State() const {
  // The stored finish request is the sign of a win, and it is tested before the loss flag.
  if (sender_->finishBody) return Outcome::Won;
  return lost_ ? Outcome::Lost : Outcome::Playing;
}

const std::optional<std::string>& ScriptedBattle::FinishBody() const { return sender_->finishBody; }

int Run(const Options& given, std::ostream& out, std::ostream& errors) {
  // This copy is declared before the game and the battle, so it is destroyed after them and the
  // battle's reference to it stays valid.
  Options options = given;
  if (!options.inputsFile.empty()) {
    auto inputs = ReadInputs(options.inputsFile);
    if (!inputs) {
      errors << "error: " << inputs.error() << '\n';
      return 1;
    }
    options.inputs = std::move(*inputs);
  }
  SampleGame game(options);
  // Prints every report gathered so far and answers whether there was one; callers return at once,
  // so none is printed twice.
  const auto failed = [&] {
    for (const auto& report : game.Reports()) errors << "error: " << report << '\n';
    return !game.Reports().empty();
  };
  if (!game.Error().empty()) {
    errors << "error: " << game.Error() << '\n';
    return 1;
  }
  ScriptedBattle battle(game, options);
  // Tested before the null battle, so the actual exception is printed instead of the general
  // message.
  if (failed()) return 1;
  if (!battle.Battle()) {
    errors << "error: the battle did not start\n";
    return 1;
  }
  while (battle.Frame() < options.frames) {
    battle.Step();
    // A frame that reported an exception ends the run before its hash is written.
    if (failed()) return 1;
    out << "frame " << battle.Frame() << ' ' << Hex(StateHash(*battle.Battle())) << '\n';
    // The hash is already out, so the frame that decides the battle has its line before "finish"
    // or "lost".
    switch (battle.State()) {
      case ScriptedBattle::Outcome::Won:
        out << "finish " << *battle.FinishBody() << '\n';
        return 0;
      case ScriptedBattle::Outcome::Lost:
        out << "lost\n";
        return 0;
      case ScriptedBattle::Outcome::Playing:
        break;
    }
  }
  out << "unfinished\n";
  return 0;
}

}  // namespace Vantor::BattleRun
