/*
 * Checks the staged draw animation at two levels: the pure level calculation against a table, then
 * the real screen stepped frame by frame. A scripted lottery replaces the random one, so each test
 * decides the outcome of every chance and can see which percentages were asked. The screen tests
 * share that lottery and a set of heard sound names through their fixture. Answers have to be
 * queued before the screen is opened, and time passes only through the steps a test takes or the
 * driver's waits.
 */
#include <gtest/gtest.h>

#include <deque>
#include <set>
#include <string>
#include <vector>

#include "audio/AudioManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "audio/BuiltinAudio.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/testing/UiDriver.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/SceneName.h"
#include "gacha/GachaAnimationData.h"
#include "gacha/GachaAnimationModel.h"
#include "gacha/GachaAnimationView.h"
#include "gacha/GachaResultModel.h"
#include "gacha/GachaSkeletons.h"
#include "gacha/GachaTestSupport.h"
#include "player/TutorialConstant.h"
#include "util/SpineExtension.h"

namespace Vantor::testing {
namespace {

using engine::testing::UiDriver;
using GachaResult = Network::ApiResponseSchema::Definition::GachaResult;

// A lottery that answers from a script and records the chances it was asked.
struct ScriptedLottery {
  // Consumed from the front, one per chance asked. Running out throws, so a calculation that draws
  // more often than expected fails instead of reading a default.
  std::deque<bool> answers;
  std::vector<int32_t> asked;
  GachaAnimationData::Lottery Get() {
    // The returned function keeps a pointer to this struct, so the struct must outlive it and stay
    // where it is. In return, answers added after Get() are still seen.
    return [this](int32_t percent) {
      asked.push_back(percent);
      if (answers.empty()) throw std::logic_error("the lottery was asked more than the script holds");
      const bool answer = answers.front();
      answers.pop_front();
      return answer;
    };
  }
};

// Both the levels and the exact sequence of percentages are compared, because a chance asked
// needlessly or in another order would shift the answers for all later ones.
TEST(GachaAnimationDataTest, TheLevelsFollowTheBestRarityAndDrawOnlyTheChancesTheyReach) {
  struct Case {
    const char* name;
    int32_t rarity;
    bool completed;
    std::deque<bool> answers;
    std::vector<int32_t> asked;
    std::vector<int32_t> levels;  // chara, stage 2 colour, stage 3 colour, statue
  };
  // A won chance keeps the lower level and a lost one leads on. In the fourth row 70 is won
  // (character 1), 85 is won (stage 2 stays 1), 60 is lost and 75 won (stage 3 becomes 2), then 70
  // is lost and 50 won (statue 2). When stage 2 has already left level 1, as in the second and
  // third rows, stage 3 takes over its colour and neither 60 nor 75 is asked.
  const Case cases[] = {
      {"SSR, every first chance won", 4, true, {true, true, true, true}, {70, 85, 60, 70}, {1, 1, 1, 1}},
      {"SSR, every chance lost", 4, true, {false, false, false, false, false}, {70, 85, 66, 70, 50}, {2, 3, 3, 3}},
      {"SSR, blue in stage 2 carries into stage 3", 4, true, {true, false, true, true}, {70, 85, 66, 70}, {1, 2, 2, 1}},
      {"SSR, a new colour in stage 3 only", 4, true, {true, true, false, true, false, true}, {70, 85, 60, 75, 70, 50},
       {1, 1, 2, 2}},
      {"SR never shows the second character nor the rainbow", 3, true, {false, false, false}, {85, 80, 50}, {1, 2, 2, 3}},
      {"SR, stage 3 alone", 3, true, {true, false, true}, {85, 60, 80}, {1, 1, 2, 1}},
      {"R: level 1 everywhere, nothing drawn", 2, true, {}, {}, {1, 1, 1, 1}},
      {"the tutorial: level 1 everywhere", 4, false, {}, {}, {1, 1, 1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedLottery lottery{c.answers, {}};
    const GachaAnimationData data(c.rarity, c.completed, lottery.Get());
    EXPECT_EQ(lottery.asked, c.asked);
    EXPECT_EQ((std::vector<int32_t>{data.Scene1CharaLevel, data.Scene2DropColorLevel, data.Scene3DropColorLevel,
                                    data.Scene3StatueLevel}),
              c.levels);
  }
}

class GachaAnimationTest : public GachaScreenFixture {
 protected:
  void SetUp() override {
    GachaScreenFixture::SetUp();
    CreateAudioManager();
    // Installed before any screen opens and with an empty script; tests fill lottery_.answers
    // later, which works because the function reads the member itself.
    GachaAnimationModel::Lottery = lottery_.Get();
  }
  void TearDown() override {
    // The installed function points into this fixture, which is about to be destroyed, so it is
    // dropped here rather than left for the next test.
    GachaAnimationModel::Lottery = {};
    GachaScreenFixture::TearDown();
  }
  GachaAnimationModel& OpenAnimation(std::vector<GachaResult> results, GachaType type = GachaType::NORMAL_SINGLE,
                                     int32_t gachaId = 1) {
    // The result is captured by value because the callback runs during the scene load, on a model
    // that does not exist yet.
    const GachaResultData result(gachaId, results, type);
    return OpenScreen<GachaAnimationModel>(SceneName::GachaAnimation,
                                           [result](GachaAnimationModel& m) { m.InitGachaResult(result); });
  }
  static GachaAnimationView& View() {
    return *UiDriver::Get("GachaAnimation/GachaAnimation").GetComponent<GachaAnimationView>();
  }
  // Runs frames one by one, noting every effect that played.
  void StepNoting(int frames) {
    // Looking after each frame also catches a sound that is listed for only part of the run. The
    // set folds repeated sightings into one name.
    for (int i = 0; i < frames; ++i) {
      Step();
      for (const auto& shot : AudioManager::Instance()->SeSource().oneShots()) played.insert(shot.clip->name());
    }
  }
  // Converts seconds to steps at 60 frames per second. The fraction is cut off and one frame
  // added, so the result lies just past the moment: 0.5 s gives 31 frames.
  static int Frames(float seconds) { return static_cast<int>(seconds * 60) + 1; }

  ScriptedLottery lottery_;
  // Grows over the whole test unless cleared, so a check that a sound is absent covers all frames
  // noted so far.
  std::set<std::string> played;
};

// The script stays empty here, so a single chance drawn during the tutorial would throw as well as
// show up in asked.
TEST_F(GachaAnimationTest, TheTutorialDrawPlaysMobYellowAtLevelOneEverywhere) {
  UserData::Instance().TutorialData.IsTutorialCompleted = false;
  GachaAnimationModel& model = OpenAnimation(TutorialConstant::DummyGachaResultList(), GachaType::TUTORIAL, 99999);
  EXPECT_TRUE(lottery_.asked.empty());
  EXPECT_EQ(View()._scene1->ChosenSkeleton(), View()._scene1->_level1Skeleton.Get());
  EXPECT_EQ(View()._scene2->ColorName(), "yellow");
  EXPECT_EQ(View()._scene3->AnimationName(), "mob_yellow");
  EXPECT_EQ(model.AnimationData()->Scene3StatueLevel, 1);
}

TEST_F(GachaAnimationTest, StageOneHaltsAtItsStopEventUntilATapThenTheStagesRunToTheResults) {
  lottery_.answers = {false, true, true, true};  // SSR: the second character, then level 1
  OpenAnimation({{.card_id = 71001, .first_joined = true}});
  GachaAnimationScene1Ui& scene1 = *View()._scene1;
  EXPECT_EQ(scene1.ChosenSkeleton(), scene1._level2Skeleton.Get());
  EXPECT_TRUE(scene1.gameObject().activeSelf());
  EXPECT_TRUE(ScreenLooksRight("GachaAnimation"));
  // The 120 extra frames are two seconds beyond the stop event. They tell a real halt from a stage
  // that merely has not finished yet.
  StepNoting(Frames(GachaSkeletons::Stage1StopTime) + 120);
  EXPECT_TRUE(played.contains("se_11"));
  EXPECT_TRUE(scene1.gameObject().activeSelf()) << "it waits at the stop event";
  EXPECT_FALSE(View()._scene2->gameObject().activeSelf());
  EXPECT_TRUE(scene1._tapToResumeText->activeSelf());
  EXPECT_TRUE(scene1._resumeButton->interactable);
  EXPECT_FALSE(played.contains("se_12"));
  EXPECT_TRUE(ScreenLooksRight("GachaAnimationTapToResume"));

  ui.Tap(scene1._resumeButton->gameObject());
  EXPECT_FALSE(scene1._tapToResumeText->activeSelf());
  EXPECT_FALSE(scene1._resumeButton->interactable);
  // Only the time left after the stop event is stepped, so the stage has to resume from where it
  // halted. The two extra frames leave room for the handover to stage 2.
  StepNoting(Frames(GachaSkeletons::Stage1Duration - GachaSkeletons::Stage1StopTime) + 2);
  EXPECT_TRUE(played.contains("se_12"));
  EXPECT_FALSE(scene1.gameObject().activeSelf());
  EXPECT_TRUE(View()._scene2->gameObject().activeSelf());
  EXPECT_TRUE(ScreenLooksRight("GachaAnimationStage2"));
  StepNoting(Frames(GachaSkeletons::ColourDuration) + 2);
  EXPECT_TRUE(View()._scene3->gameObject().activeSelf());
  EXPECT_FALSE(played.contains("se_14")) << "yellow stays yellow";
  EXPECT_TRUE(ScreenLooksRight("GachaAnimationStage3"));
  StepNoting(Frames(GachaSkeletons::Stage3Duration) + 2);
  EXPECT_TRUE(played.contains("se_13"));
  WaitForTop(SceneName::GachaResult);
}

// Drives stage 2 directly for each colour. The scripted answers serve only to open the screen, and
// stage 1 does not interfere since it waits at its stop event for a tap that never comes.
TEST_F(GachaAnimationTest, AColourChangeHappensAtHalfTheYellowBetweenTwoHalfSecondFades) {
  lottery_.answers = {true, true, true, true};
  OpenAnimation({{.card_id = 71001, .first_joined = false}});
  GachaAnimationScene2Ui& scene2 = *View()._scene2;
  const float d = GachaSkeletons::ColourDuration;
  struct Case {
    int level;
    const char* colour;
  };
  for (Case c : {Case{1, "yellow"}, Case{2, "blue"}, Case{3, "rainbow"}}) {
    SCOPED_TRACE(c.colour);
    // Without this the rainbow pass would be satisfied by the se_14 that the blue pass left
    // behind.
    played.clear();
    bool finished = false;
    // The callback refers to a local of this loop pass, so the stage has to finish before the pass
    // ends; the last steps below run past its full length.
    scene2.Init(c.level, [&finished] { finished = true; });
    EXPECT_EQ(scene2._fadeOverlay->color.a, 0);
    scene2.PlayAnimation();
    engine::SkeletonGraphic& skeleton = *scene2._skeleton;
    // Stops one or two frames before the fade is due, which starts half a second ahead of the
    // midpoint. The next 30 frames end just short of the midpoint, where the overlay is almost
    // opaque, and 4 more cross it.
    StepNoting(Frames(d / 2 - 0.5f) - 2);
    EXPECT_EQ(SpineExtension::GetCurrentAnimName(skeleton), "yellow");
    EXPECT_EQ(scene2._fadeOverlay->color.a, 0);
    EXPECT_TRUE(scene2.BackgroundOffset() < 0) << "the background scrolls";
    StepNoting(30);
    // Yellow goes through the same checkpoints with the opposite expectation: no cover and no
    // sound.
    const bool changes = c.level != 1;
    EXPECT_EQ(scene2._fadeOverlay->color.a > 0.9f, changes) << "covered at half the yellow";
    StepNoting(4);
    EXPECT_EQ(SpineExtension::GetCurrentAnimName(skeleton), c.colour);
    if (changes) {
      // The new colour continues from the middle of its own animation. One started from zero would
      // have only a few frames on its clock here; the tolerance covers those frames.
      EXPECT_NEAR(SpineExtension::GetCurrentTrackEntry(skeleton)->trackTime, d / 2, 0.1f) << "at the same point";
    }
    StepNoting(30);
    EXPECT_LT(scene2._fadeOverlay->color.a, 0.05f);
    EXPECT_EQ(played.contains("se_14"), changes);
    StepNoting(Frames(d / 2 - 0.5f));
    EXPECT_TRUE(finished);
    EXPECT_FALSE(scene2.gameObject().activeSelf());
  }
}

TEST_F(GachaAnimationTest, TwoSkipsAndTheLastStagesEndLoadTheResultsOnce) {
  lottery_.answers = {true, true, true, true};
  GachaAnimationModel& model = OpenAnimation({{.card_id = 71001, .first_joined = true}});
  // Taken before the first tap, because the button may be gone by the second one.
  const engine::Vector2 skipAt = UiDriver::CenterOf(View().SkipButton->gameObject());
  // The first tap may already end this screen, so the model is reached through a reference that is
  // tested before use.
  engine::Ref<GachaAnimationModel> alive(&model);
  ui.Down(0, skipAt);
  ui.Up(0);
  if (alive) {
    EXPECT_TRUE(alive->HasBegunTransition());
    alive->OnFinishAllAnimation();  // stage 3 ending as the skip is being handled
  }
  ui.TapAt(skipAt);
  WaitForTop(SceneName::GachaResult);
  GachaResultModel* result = dynamic_cast<GachaResultModel*>(SceneLoader::CurrentSceneModel());
  ASSERT_NE(result, nullptr);
  // Gives a second load a full second to show itself. Comparing the model's address then tells the
  // first results screen from an identical replacement.
  Step(60);
  EXPECT_EQ(SceneLoader::CurrentSceneModel(), result) << "no second load";
  EXPECT_EQ(Stack(), std::vector<std::string>{SceneName::GachaResult});
  EXPECT_EQ(result->GachaResult()->ResultCardList.size(), 1u);
}

TEST_F(GachaAnimationTest, ADrawWithoutCardsGoesStraightToTheResults) {
  const GachaResultData result(1, std::vector<GachaResult>{}, GachaType::NORMAL_SINGLE);
  // Started through the loader, with the wait set on the results scene, since the animation is not
  // expected to remain on top.
  Loader().TransitionScene(SceneName::GachaAnimation, [result](Model& m) {
    dynamic_cast<GachaAnimationModel&>(m).InitGachaResult(result);
  });
  WaitForTop(SceneName::GachaResult);
  EXPECT_TRUE(lottery_.asked.empty());
}

TEST_F(GachaAnimationTest, ACardWithoutARecordIsADataError) {
  const GachaResultData result(1, std::vector<GachaResult>{{.card_id = 999, .first_joined = true}},
                               GachaType::NORMAL_SINGLE);
  // The model is used without a screen, so the exception reaches the test directly. The type
  // matters too: with no answers scripted, drawing a chance first would throw a logic_error, which
  // does not count as a runtime_error.
  GachaAnimationModel model;
  EXPECT_THROW(model.InitGachaResult(result), std::runtime_error);
}

}  // namespace
}  // namespace Vantor::testing
