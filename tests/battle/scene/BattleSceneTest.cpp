#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "api/ApiRequestSchema.h"
#include "assets/BundleTestSupport.h"
#include "battle/root/BattleSceneSupport.h"
#include "battle/root/HeadlessBattleView.h"
#include "battle/scene/BattleScene.h"
#include "battle/scene/BattleView.h"
#include "battle/scene/BattleViewTestSupport.h"
#include "battle/scene/BattleWinUi.h"
#include "data/MasterData.h"
#include "engine/testing/SceneShot.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/Animator.h"
#include "tools/battle-run/BattleRun.h"

namespace Vantor::testing {
namespace {

using engine::testing::UiDriver;

// Presses of the HUD's buttons for the sample game's stage 1000: every card, a fuel level, the
// battle speed and an item.
const char* const kInputs = R"(
30 card 0
90 fuel
150 card 1
240 card 2
330 card 3
420 speed
480 card 4
600 card 5
700 item 0
900 card 0
1000 card 1
1200 card 2
1400 card 3
1600 card 4
1800 card 5
2000 card 0
2200 card 1
2400 card 2
2600 card 3
2800 card 4
3000 card 5
)";

// The server's answer to the finish: the deck's experience, the stage record and one reward.
const char* const kFinishAnswer = R"({
  "all_items": {"character_card_statuses": [
    {"id": 11001, "exp": 300, "skill": 1, "leader": 1, "rank": 1}, {"id": 21001, "exp": 300, "skill": 1, "leader": 1, "rank": 1},
    {"id": 252001, "exp": 300, "skill": 1, "leader": 1, "rank": 1}, {"id": 31001, "exp": 300, "skill": 1, "leader": 1, "rank": 1},
    {"id": 41001, "exp": 300, "skill": 1, "leader": 1, "rank": 1}, {"id": 51001, "exp": 300, "skill": 1, "leader": 1, "rank": 1}]},
  "stage_record": {"id": 1000, "time": 43, "challenge": 7},
  "received_rewards": [{"id": 1104, "reward_type": 2, "origin": 11, "count": 3}],
  "updated_missions": [], "updated_trophy_missions": []})";

std::string ButtonPath(const BattleRun::Input& input) {
  using Kind = BattleRun::Input::Kind;
  const std::string hud = std::string(SceneName::Battle) + "/Canvas/MainUi/";
  switch (input.kind) {
    case Kind::Card:
      return hud + "CardUi/Card" + std::to_string(input.slot);
    case Kind::Item:
      return hud + "ItemUi/Item" + std::to_string(input.slot);
    case Kind::FuelLevelUp:
      return hud + "FuelUi/FuelLevelUpButton";
    case Kind::Speed:
      return hud + "OptionUi/ChangeSpeedButton";
    case Kind::Auto:
      return hud + "OptionUi/AutoButton";
    case Kind::Pause:
      return hud + "OptionUi/PauseButton";
    case Kind::LeaderSkill:
      return hud + "LeaderSkillUi";
    case Kind::Resume:
      break;
  }
  throw std::logic_error("no HUD button for this input");
}

// What the headless runner printed for the battle: the hash of every frame and the finish body.
struct RunnerOutput {
  std::vector<std::string> frameHashes;  // frame 1 first
  std::string finishBody;
};

// The sample game's battle in the real "Battle" scene, against the headless runner.
class BattleSceneTest : public BattleSceneFixture {
 protected:
  static void SetUpTestSuite() {
    runnerOptions = BattleRun::Options{};
    runnerOptions.stageId = 1000;
    runnerOptions.seed = 7;
    runnerOptions.inputs = *BattleRun::ParseInputs(kInputs);
    std::ostringstream out, errors;
    ASSERT_EQ(BattleRun::Run(runnerOptions, out, errors), 0) << errors.str();
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);) {
      if (line.rfind("frame ", 0) == 0) runner.frameHashes.push_back(line.substr(line.rfind(' ') + 1));
      if (line.rfind("finish ", 0) == 0) runner.finishBody = line.substr(7);
    }
  }

  void SetUp() override {
    BattleSceneFixture::SetUp();
    engine::SceneRegistry::Register(SceneName::Battle, BuildBattleScene);
  }

  // The sample game with its battle backgrounds, and every unit's skeleton as the runner's: its
  // one built-in unit skeleton.
  void SetUpSampleGame() {
    auto setUp = BattleRun::SetUpGame(runnerOptions);
    ASSERT_TRUE(setUp) << setUp.error();
    const std::string skeleton = SkeletonJson(*HeadlessBattleView::UnitSkeleton());
    std::vector<int32_t> spineIds;
    for (const auto& card : MasterData::Instance().CharacterCard()->Array()) spineIds.push_back(card.spine_id);
    for (const auto& enemy : MasterData::Instance().BattleEnemy()->Array()) spineIds.push_back(enemy.spine_id);
    for (const auto& special : MasterData::Instance().BattleSpecialUnit()->Array()) spineIds.push_back(special.spine_id);
    for (int32_t spineId : spineIds) InstallUnitSkeleton(spineId, skeleton);
    // The sample's pictures, so that the golden shows the battle as a player sees it.
    for (const SampleBundle& bundle : SampleBundles().values)
      if (bundle.name.rfind("spine_", 0) != 0) InstallSample(bundle.name);
    Answer(ApiType::StageFinish, Json(200, kFinishAnswer));
  }

  // Opens the battle as the runner does and runs frames until it has started.
  BattleModel& OpenBattle() {
    auto opened = std::make_shared<engine::Ref<BattleModel>>();
    engine::Random::InitState(runnerOptions.seed);
    SceneLoader::Instance().TransitionScene(SceneName::Battle, [opened](Model& model) {
      auto& battle = dynamic_cast<BattleModel&>(model);
      battle.InitBattleInfo(runnerOptions.stageId, std::nullopt, "battle-run", 1, runnerOptions.deck,
                            runnerOptions.items, std::nullopt);
      *opened = battle.SelfRef();
    });
    EXPECT_TRUE(StepUntil([&] { return *opened && (*opened)->IsInitialized(); }, 10));
    if (!*opened) throw std::runtime_error("no battle");
    return **opened;
  }

  static inline BattleRun::Options runnerOptions;
  static inline RunnerOutput runner;
};

TEST_F(BattleSceneTest, TheSampleBattleRunsFromTheBannerToTheWinScreenAsTheHeadlessRunnerPlaysIt) {
  ASSERT_FALSE(runner.finishBody.empty()) << "the runner's battle ends in a win";
  SetUpSampleGame();
  BattleModel& battle = OpenBattle();
  auto* view = dynamic_cast<BattleView*>(UiDriver::Get(SceneName::Battle).GetComponent<BattleView>());
  ASSERT_TRUE(view);
  EXPECT_TRUE(view->_startAnimator->gameObject().activeSelf()) << "the start banner";

  // Frame by frame, the state the runner hashed for that frame, until the finish is sent.
  int frame = 0;
  std::optional<int> divergence;
  std::optional<int> speedPressFrame;
  const auto step = [&] {
    Step();
    ++frame;
    const bool compared = frame <= static_cast<int>(runner.frameHashes.size()) && frame != speedPressFrame;
    if (!divergence && compared &&
        BattleRun::StateHash(battle) != std::stoull(runner.frameHashes[static_cast<std::size_t>(frame - 1)], nullptr, 16)) {
      divergence = frame;
    }
  };
  UiDriver driver(step);
  const auto finished = [&] { return battle.StateModel().State() == BattleState::Finished; };
  for (const BattleRun::Input& input : runnerOptions.inputs) {
    // A tap's press comes a frame before the release, whose click reaches the model before that
    // frame's step, as the runner's input before its frame. The speed is the exception: the
    // frame's time was taken before the click, so the click goes a frame earlier, and only the
    // time scale read after that frame differs.
    const bool isSpeed = input.kind == BattleRun::Input::Kind::Speed;
    const int release = isSpeed ? input.frame - 1 : input.frame;
    if (isSpeed) speedPressFrame = release;
    while (frame < release - 2 && !finished()) step();
    if (finished()) break;
    driver.Tap(ButtonPath(input));
  }
  while (!finished() && frame < runnerOptions.frames) step();
  EXPECT_EQ(frame, static_cast<int>(runner.frameHashes.size())) << "the frame of the finish";
  EXPECT_FALSE(divergence) << "first different at frame " << divergence.value_or(0);

  WaitForRequests(ApiType::StageFinish, 1);
  ASSERT_EQ(BodiesTo(ApiType::StageFinish), std::vector<std::string>{runner.finishBody});

  // The answer, then the win sequence: the fade, the win screen and its banner.
  ASSERT_TRUE(StepUntil([&] { return view->WinUi->gameObject().activeSelf(); }, 300))
      << ::testing::PrintToString(reportedExceptions());
  EXPECT_FALSE(view->_mainUi->activeSelf());
  EXPECT_FALSE(view->FieldUi->_unitRoot->activeSelf());
  ASSERT_TRUE(StepUntil([&] { return view->WinUi->_clearedTimeRoot->activeSelf(); }, 300));
  const auto sent = RequestsOf<Network::ApiRequestSchema::StageFinishApi>(ApiType::StageFinish).at(0);
  const int cleared = sent.cleared_time;
  char clock[16];
  std::snprintf(clock, sizeof clock, "%02d:%02d:%02d", cleared / 3600, cleared / 60 % 60, cleared % 60);
  EXPECT_EQ(view->WinUi->_clearedTimeText->GetParsedText(), clock);
  const std::vector<bool> achieved = sent.challenges_achieved.value_or(std::vector<bool>{});
  ASSERT_EQ(view->WinUi->_clearedChallengeMarkList.size(), achieved.size());
  for (std::size_t i = 0; i < achieved.size(); ++i) {
    EXPECT_EQ(view->WinUi->_clearedChallengeMarkList[i]->activeSelf(), achieved[i])
        << "challenge " << i + 1;
  }
  EXPECT_TRUE(reportedExceptions().empty()) << ::testing::PrintToString(reportedExceptions());
}

// The battle mid-fight, 20 seconds in with every card played once, as the window shows it.
// Rewrite the picture with VANTOR_UPDATE_GOLDEN=1 when a change is meant to alter it.
TEST_F(BattleSceneTest, TheBattleMidFightMatchesItsGoldenPicture) {
  SetUpSampleGame();
  BattleModel& battle = OpenBattle();
  int frame = 0;
  const auto step = [&] {
    Step();
    ++frame;
  };
  UiDriver driver(step);
  for (const BattleRun::Input& input : runnerOptions.inputs) {
    if (input.frame > 600) break;
    if (input.kind == BattleRun::Input::Kind::Speed) continue;  // the picture is of the normal speed
    while (frame < input.frame - 2) step();
    driver.Tap(ButtonPath(input));
  }
  while (frame < 1200) step();
  ASSERT_EQ(battle.StateModel().State(), BattleState::Playing) << "still fighting";
  auto* view = UiDriver::Get(SceneName::Battle).GetComponent<BattleView>();
  ASSERT_TRUE(view);
  EXPECT_EQ(view->_startAnimator->transform().localScale.x, 0) << "the start banner has left the field";
  // The field scrolls past the screen's edges, so parts of it are off screen by design.
  const engine::testing::SceneShot shot = engine::testing::DrawScene(540, 960);
  EXPECT_FALSE(shot.Has(engine::testing::ShotProblem::Kind::MissingSprite)) << shot.Describe();
  EXPECT_FALSE(shot.Has(engine::testing::ShotProblem::Kind::NoFont));
  EXPECT_FALSE(shot.Has(engine::testing::ShotProblem::Kind::MissingInlineSprite)) << shot.Describe();
  EXPECT_FALSE(shot.Has(engine::testing::ShotProblem::Kind::Overflow)) << shot.Describe();
  EXPECT_TRUE(engine::testing::MatchesGolden(shot.image, "tests/battle/scene/golden/battle_mid_fight.png", 8, 40));
}

}  // namespace
}  // namespace Vantor::testing
