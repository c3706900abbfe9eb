/*
 * Drives the scenario picker, the skeleton viewer and the friend screen through the user
 * interface, and checks the viewer's slider maths and name list without a screen. DebugScreens
 * supplies the way in: OpenByName makes a scene current, Picker and Viewer then find its root
 * component, and Choose works a dropdown. SpineDebugScreen adds a built-in skeleton with two
 * animations before the viewer opens, and its tests read the playing track entry after each tap.
 * The component getters look at the current scene, so they fit only while their own screen is the
 * current one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "data/LocalSaveData.h"
#include "data/MasterDataTestTables.h"
#include "data/ScenarioSettingData.h"
#include "debug/ScenarioDebug.h"
#include "debug/SpineDebugView.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "framework/CommonPopup.h"
#include "framework/ScreenFixture.h"
#include "framework/SceneName.h"
#include "friend/FriendModel.h"
#include "scenario/ScenarioModel.h"
#include "util/Format.h"
#include "util/SpineExtension.h"

namespace Vantor {
namespace {

TEST(SpineDebugSliders, MapTheirValueHeldToZeroToOneOntoTheRangeAndBack) {
  struct Range {
    float min, max;
  };
  const std::vector<float> values = {-1, 0, 0.5f, 1, 2};
  for (Range r : {Range{SpineDebugView::MixDurationMin, SpineDebugView::MixDurationMax},
                  Range{SpineDebugView::TimeScaleMin, SpineDebugView::TimeScaleMax},
                  Range{SpineDebugView::SizeScaleMin, SpineDebugView::SizeScaleMax}}) {
    const std::vector<float> mapped = {r.min, r.min, r.min + 0.5f * (r.max - r.min), r.max, r.max};
    for (size_t i = 0; i < values.size(); ++i) {
      EXPECT_FLOAT_EQ(SpineDebugView::FromSliderValue(values[i], r.min, r.max), mapped[i]) << values[i] << " onto " << r.max;
      // x is computed without clamping, so -1 and 2 fall a whole range outside: for a range of 0
      // to 5 they give -5 and 10, which must read back as 0 and 1.
      const float x = r.min + values[i] * (r.max - r.min);
      const float back = values[i] < 0 ? 0 : values[i] > 1 ? 1 : values[i];
      EXPECT_FLOAT_EQ(SpineDebugView::ToSliderValue(x, r.min, r.max), back) << x << " back from " << r.max;
    }
  }
  EXPECT_FLOAT_EQ(SpineDebugView::FromSliderValue(0.5f, 0, 5), 2.5f);
  EXPECT_FLOAT_EQ(SpineDebugView::ToSliderValue(1, 0, 5), 0.2f);
}

TEST(SpineDebugList, CharactersThenStoryCharactersThenBuiltInsEachOnceByName) {
  // A folder needs the exact lower-case prefix followed by digits to the end, so an empty number,
  // a letter in the number or a capital S keeps it out. Built-ins aren't held to that pattern, as
  // hero shows.
  const std::vector<std::string> folders = {"spine_sd_12", "spine_sc_3", "other", "spine_sd_", "spine_sd_x1",
                                            "spine_sd_2",  "spine_sc_x", "Spine_sd_4", "spine_sd_12a"};
  // The result is in plain text order, which puts spine_sc_11 before spine_sc_3 and spine_sd_12
  // before spine_sd_2. The name present on both sides appears once.
  EXPECT_EQ(SpineDebugView::BuildSkeletonList(folders, {"spine_sd_12", "spine_sc_11", "hero"}),
            (std::vector<std::string>{"hero", "spine_sc_11", "spine_sc_3", "spine_sd_12", "spine_sd_2"}));
  EXPECT_TRUE(SpineDebugView::BuildSkeletonList({}, {}).empty());
  EXPECT_EQ(SpineDebugView::SpineIdOf("spine_sd_12"), 12);
  EXPECT_EQ(SpineDebugView::SpineIdOf("spine_sd_99999999999"), std::nullopt) << "too large for an id";
  EXPECT_EQ(SpineDebugView::GetAnimState(nullptr), "N/A");
}

class DebugScreens : public testing::ScreenFixture {
 protected:
  void OpenByName(const std::string& scene) {
    Loader().TransitionScene(scene);
    ui.WaitForScene(scene);
  }
  static ScenarioDebug& Picker() { return *SceneLoader::GetRootComponent<ScenarioDebug>(SceneLoader::CurrentScene()); }
  static SpineDebugView& Viewer() { return *SceneLoader::GetRootComponent<SpineDebugView>(SceneLoader::CurrentScene()); }
  // Opens the list and taps the option of that text.
  void Choose(engine::Dropdown& dropdown, const std::string& text) {
    // The option texts are searched in the opened list, so this tap has to come first. A failed
    // assert leaves only this helper, and the calling test carries on.
    ui.Tap(dropdown.gameObject());
    ASSERT_TRUE(dropdown.IsExpanded());
    // The option's label takes no press; its item does.
    ui.Tap(*engine::testing::UiDriver::GetByText(text, dropdown.list()).parent());
    ui.WaitIdle();
  }
  static std::vector<std::string> Options(const engine::Dropdown& dropdown) {
    std::vector<std::string> texts;
    for (const auto& option : dropdown.options) texts.push_back(option.text);
    return texts;
  }
};

TEST_F(DebugScreens, TheScenarioPickerPlaysTheChosenScenarioOverItselfAndGoesBackToTheTitle) {
  OpenByName(SceneName::ScenarioDebug);
  engine::Dropdown& list = *Picker()._scenarioListDropDown;
  EXPECT_EQ(Options(list), (std::vector<std::string>{"1", "2", "3", "4", "5"}));
  EXPECT_TRUE(ScreenLooksRight("ScenarioDebug"));
  Choose(list, "3");
  ui.Tap(Picker()._addScenarioSceneButton->gameObject());
  ui.WaitForScene(SceneName::Scenario);
  // The scenario is stacked on the picker, so finishing it uncovers the picker again, while the
  // back button below leaves the title alone on the stack.
  EXPECT_EQ(Stack(), (std::vector<std::string>{SceneName::ScenarioDebug, SceneName::Scenario}));
  auto* scenario = dynamic_cast<ScenarioModel*>(SceneLoader::CurrentSceneModel());
  ASSERT_TRUE(scenario);
  EXPECT_EQ(scenario->ScenarioId, 3);
  ui.WaitUntil([scenario] { return scenario->CurrentMessage().has_value(); }, "the first row");
  EXPECT_EQ(scenario->CurrentMessage()->MessageId, 3001);

  scenario->FinishScenario();
  ui.WaitForScene(SceneName::ScenarioDebug);
  ui.Tap(Picker()._backButton->gameObject());
  ui.WaitForScene(SceneName::Title);
  EXPECT_EQ(Stack(), std::vector<std::string>{SceneName::Title});
}

TEST_F(DebugScreens, WithoutScenarioRowsThePickerPlaysNothing) {
  testing::TestTables().With(std::vector<ScenarioMessageSettingData>{}).Install();
  OpenByName(SceneName::ScenarioDebug);
  EXPECT_TRUE(Picker()._scenarioListDropDown->options.empty());
  ui.Tap(Picker()._addScenarioSceneButton->gameObject());
  ui.WaitIdle();
  EXPECT_EQ(Stack(), std::vector<std::string>{SceneName::ScenarioDebug});
  // The message after << is evaluated only when the check fails, so front() isn't called on an
  // empty list.
  EXPECT_TRUE(reportedExceptions().empty()) << reportedExceptions().front();
}

class SpineDebugScreen : public DebugScreens {
 protected:
  // A built-in skeleton of the name a downloaded folder has.
  void SetUp() override {
    DebugScreens::SetUp();
    auto data = std::make_shared<engine::SkeletonData>();
    data->SetName("spine_sd_12");
    data->SetBounds({-100, 0, 200, 400});
    // The lengths matter to the tests below: the time slider's value is multiplied by wave's 2
    // seconds, and the step counts of the continuous play have to outlast each animation.
    data->AddAnimation("stand", 1.0f);
    data->AddAnimation("wave", 2.0f);
    builtin = data;
    std::filesystem::create_directories(std::filesystem::path(LocalSaveDataFileName::ExternalAssetPath()) / "spine_sd_12");
    // The scene has to be registered with the extra skeleton before OpenByName opens it. The
    // lambda holds its own shared pointer, so the data lives at least as long as the registration.
    engine::SceneRegistry::Register(SceneName::SpineDebug, [data](engine::Scene& scene) {
      BuildSpineDebugScene(scene);
      SceneLoader::GetRootComponent<SpineDebugView>(&scene)->_additionalSkeletonDataList.push_back(data);
    });
    OpenByName(SceneName::SpineDebug);
  }
  static engine::SkeletonGraphic& Graphic() { return *Viewer()._skeletonGraphic; }
  static std::shared_ptr<engine::TrackEntry> Current() { return SpineExtension::GetCurrentTrackEntry(Graphic()); }

  std::shared_ptr<const engine::SkeletonData> builtin;
};

TEST_F(SpineDebugScreen, ABuiltInSkeletonAndADownloadedFolderOfOneNameAreOneEntryAndTheBuiltInWins) {
  const std::vector<std::string>& list = Viewer().SkeletonList();
  EXPECT_EQ(std::count(list.begin(), list.end(), "spine_sd_12"), 1);
  EXPECT_EQ(Options(*Viewer()._spineDropdownList), list);
  Choose(*Viewer()._spineDropdownList, "spine_sd_12");
  ui.Tap(Viewer()._changeSpineButton->gameObject());
  // The comparison is by pointer, so it tells the built-in from a skeleton loaded under the same
  // name.
  EXPECT_EQ(Graphic().skeletonDataAsset, builtin);
  EXPECT_EQ(Options(*Viewer()._animDropdownList1), (std::vector<std::string>{"stand", "wave"}));
  EXPECT_EQ(Options(*Viewer()._animDropdownList2), (std::vector<std::string>{"stand", "wave"}));
  ASSERT_TRUE(Current());
  EXPECT_EQ(Current()->animation().name, "stand") << "the first animation plays";
  EXPECT_TRUE(Current()->loop);
}

TEST_F(SpineDebugScreen, AnAnimationTheSkeletonLacksKeepsTheOneThatPlays) {
  const auto playing = Current();
  ASSERT_TRUE(playing);
  Viewer().PlaySingleAnim("jump");
  // Comparing the entry itself, and not just its animation's name, also catches a restart of the
  // same animation.
  EXPECT_EQ(Current(), playing);
  EXPECT_TRUE(Current()->IsActive());
}

TEST_F(SpineDebugScreen, TheTimeSliderFreezesTheAnimationUntilAnotherStarts) {
  Choose(*Viewer()._spineDropdownList, "spine_sd_12");
  ui.Tap(Viewer()._changeSpineButton->gameObject());
  Choose(*Viewer()._animDropdownList1, "wave");
  ui.Tap(Viewer()._playSingleAnimButton1->gameObject());
  Step(10);
  ASSERT_EQ(Current()->animation().name, "wave");
  ui.Tap(Viewer()._animationTimeSlider->gameObject());
  const float value = Viewer()._animationTimeSlider->value();
  // The tap is expected to land near the slider's middle. At 0 or 1 a frozen time would be hard to
  // tell from an animation at its start or end, so the bounds rule those out.
  ASSERT_GT(value, 0.3f);
  ASSERT_LT(value, 0.7f);
  const auto frozen = Current();
  // Wave lasts 2 seconds, so a slider at 0.5 would hold the track at 1.0.
  EXPECT_FLOAT_EQ(frozen->trackTime, value * 2.0f);
  EXPECT_FALSE(frozen->loop);
  Step(30);
  EXPECT_FLOAT_EQ(Current()->trackTime, value * 2.0f) << "frozen";
  EXPECT_EQ(Viewer()._animationTimeText->text, "Time:" + Format::Number(value * 2.0f));

  ui.Tap(Viewer()._playSingleAnimButton1->gameObject());
  const float restarted = Current()->trackTime;
  Step(30);
  // frozen still owns the old entry, so a new one can't reuse its address and pass for it.
  EXPECT_NE(Current(), frozen);
  EXPECT_GT(Current()->trackTime, restarted + 0.4f) << "the next animation runs";
}

TEST_F(SpineDebugScreen, TheSlidersAndTheLoopSwitchDriveThePlayback) {
  ui.Tap(Viewer()._timeScaleSlider->gameObject());
  EXPECT_NEAR(Viewer().TimeScale(), 2.5f, 0.3f);
  EXPECT_EQ(Graphic().timeScale, Viewer().TimeScale());
  ui.Tap(Viewer()._sizeScaleSlider->gameObject());
  EXPECT_NEAR(Graphic().transform().localScale.y, 0.5f, 0.06f);
  EXPECT_EQ(Graphic().transform().localScale.x, Graphic().transform().localScale.y);
  ui.Tap(Viewer()._mixDurationSlider->gameObject());
  EXPECT_NEAR(Viewer().MixDuration(), 0.5f, 0.06f);
  ui.Tap(Viewer()._loopButton->gameObject());
  EXPECT_FALSE(Viewer().IsLoop());
  Step();
  EXPECT_EQ(Viewer()._loopText->text, "Loop\n 「OFF」");
  EXPECT_EQ(Viewer()._animNameText->text, "アニメーション名: " + Current()->animation().name);
  EXPECT_EQ(Viewer()._animStateText->text, "状態: Playing");
  // This entry starts after the loop switch and the mix duration were changed, and it must carry
  // both settings.
  ui.Tap(Viewer()._playSingleAnimButton2->gameObject());
  EXPECT_FALSE(Current()->loop);
  EXPECT_FLOAT_EQ(Current()->mixDuration, Viewer().MixDuration());
  EXPECT_TRUE(ScreenLooksRight("SpineDebug"));
}

TEST_F(SpineDebugScreen, ContinuousPlayRunsTheFirstAnimationThenTheSecond) {
  Choose(*Viewer()._spineDropdownList, "spine_sd_12");
  ui.Tap(Viewer()._changeSpineButton->gameObject());
  Choose(*Viewer()._animDropdownList2, "wave");
  ui.Tap(Viewer()._playContinuousAnimButton->gameObject());
  EXPECT_EQ(Current()->animation().name, "stand");
  // Continuous play runs each animation once, even though the loop switch, untouched here, makes a
  // single animation repeat.
  EXPECT_FALSE(Current()->loop);
  Step(70);
  EXPECT_EQ(Current()->animation().name, "wave");
  EXPECT_FALSE(Current()->loop);
  // Stand's 1 second is over by step 70 and wave's 2 seconds by step 200. The extra single step
  // gives the state label time to show the end.
  Step(130);
  Step();
  EXPECT_EQ(Viewer()._animStateText->text, "状態: Complete");
}

TEST_F(DebugScreens, TheFriendScreenIsAnEmptyFrame) {
  OpenScreen<FriendModel>(SceneName::Friend);
  EXPECT_TRUE(engine::testing::UiDriver::ShownTexts(SceneLoader::CurrentScene()->GetRootGameObjects().front()).empty());
  EXPECT_TRUE(ScreenLooksRight("Friend"));
}

}  // namespace
}  // namespace Vantor
