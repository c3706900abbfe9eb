#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/testing/HttpTestServer.h"
#include "engine/testing/UiDriver.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/GlobalCanvas.h"
#include "framework/SceneName.h"
#include "framework/SceneSwitchButtonUi.h"
#include "framework/SceneSwitchUi.h"
#include "framework/ScreenFixture.h"
#include "player/UserData.h"
#include "text/TestTexts.h"
#include "tutorial/TutorialGuideView.h"
#include "util/Settings.h"

namespace Vantor::testing {
namespace {

using engine::testing::UiDriver;

const TestTexts::Texts kTexts{
    {"tg_message_1000_1", "Welcome home."},
    {"tg_message_1000_2", "Tap the gacha button below."},
    {"tg_message_9000_1", "Now the workshop."},
};

// The home screen while the tutorial runs, with the game server on a loopback test server that
// must hear nothing.
class HomeTutorialTest : public ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    texts_.emplace(kTexts);
    Settings settings = Settings::Current();
    settings.production.api = server.Url("/");
    settings_.emplace(std::move(settings));
    UserData::Instance().TutorialData.IsTutorialCompleted = false;
  }
  void TearDown() override {
    settings_.reset();
    texts_.reset();
    ScreenFixture::TearDown();
  }

  static TutorialProgress& Progress() { return UserData::Instance().TutorialData.Progress; }
  static SceneSwitchUi& Navigation() { return *GlobalCanvas::CurrentSceneSwitchUi(); }
  static bool HighlightShown() { return GlobalCanvas::Instance()->_tutorialLayer->_highlightRoot->gameObject().activeSelf(); }
  // Taps through the guide's texts until it closes.
  void ReadTheGuide() {
    auto& guide = *UiDriver::Get("TutorialGuide/TutorialGuide").GetComponent<TutorialGuideView>();
    for (int i = 0; i < 10 && Stack().back() == SceneName::TutorialGuide; ++i) {
      ui.Tap(guide.ProceedButton->gameObject());
      ui.WaitIdle();
    }
    ui.WaitForScene(SceneName::Home);
  }
  void OpenHome() { Loader().TransitionScene(SceneName::Home); }

  engine::testing::HttpTestServer server;

 private:
  std::optional<TestTexts> texts_;
  std::optional<ScopedSettings> settings_;
};

TEST_F(HomeTutorialTest, AtBeginTheHomeGuidesToTheGachaThenLetsOnlyItsButtonThrough) {
  OpenHome();
  ui.WaitForScene(SceneName::TutorialGuide);
  EXPECT_EQ(Stack(), (std::vector<std::string>{SceneName::Home, SceneName::TutorialGuide}));
  EXPECT_EQ(Progress(), TutorialProgress::TransitionToGacha);
  EXPECT_EQ(BlockMultiTouchButton::TutorialBoundButton(), nullptr) << "nothing bound while the guide speaks";
  ReadTheGuide();

  EXPECT_EQ(BlockMultiTouchButton::TutorialBoundButton(), Navigation().GachaTopButtonUi->Button.Get());
  EXPECT_TRUE(HighlightShown());
  // Another button of the bar: the press lands on the highlight's cover.
  ui.TapAt(UiDriver::CenterOf(Navigation().BattleTopButtonUi->gameObject()));
  ui.WaitIdle();
  EXPECT_EQ(Stack(), std::vector<std::string>{SceneName::Home});

  ui.Tap(Navigation().GachaTopButtonUi->gameObject());
  ui.WaitForScene(SceneName::GachaTop);
  EXPECT_FALSE(HighlightShown());
  EXPECT_EQ(server.RequestCount(), 0u) << "the tutorial's gacha list is built in";
}

TEST_F(HomeTutorialTest, AfterTheFirstBattleTheHomeGuidesToTheWorkshop) {
  Progress() = TutorialProgress::BeginFirstCraftTutorial;
  OpenHome();
  ui.WaitForScene(SceneName::TutorialGuide);
  EXPECT_EQ(Progress(), TutorialProgress::FirstCraftTransition);
  ReadTheGuide();
  EXPECT_EQ(Progress(), TutorialProgress::FirstCraftTransition);
}

// The craft facility's rows wait for the facilities: this home binds nothing at them.
TEST_F(HomeTutorialTest, ACheckpointTheHomeDoesNotHandleBindsNothingAndEveryButtonWorks) {
  struct Case {
    TutorialProgress progress;
    bool completed;
  };
  const Case cases[] = {
      {TutorialProgress::MemberSelected, false},
      {TutorialProgress::ExecuteExploration, false},
      {TutorialProgress::FirstCraftTransition, false},
      {TutorialProgress::ConfirmedExplorationReward, false},
      {TutorialProgress::Begin, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.progress));
    UserData::Instance().TutorialData.UpdateFromServer(c.completed);
    Progress() = c.progress;
    Loader().TransitionScene("Screen");
    ui.WaitForScene("Screen");
    OpenHome();
    ui.WaitForScene(SceneName::Home);
    Step(10);
    EXPECT_EQ(Stack(), std::vector<std::string>{SceneName::Home}) << "no guide";
    EXPECT_EQ(Progress(), c.progress);
    EXPECT_EQ(BlockMultiTouchButton::TutorialBoundButton(), nullptr);
    EXPECT_FALSE(HighlightShown());
    // A child closing over the home finds the same checkpoint: still nothing.
    Loader().TransitionScene("Screen", {}, engine::LoadSceneMode::Additive);
    ui.WaitForScene("Screen");
    Loader().UnloadTopScene();
    ui.WaitForScene(SceneName::Home);
    EXPECT_EQ(BlockMultiTouchButton::TutorialBoundButton(), nullptr);
    ui.Tap(Navigation().BattleTopButtonUi->gameObject());
    ui.WaitForScene(SceneName::BattleTop);
    // The battle top runs its own tutorial step (its guide, then its regular-stage button); the
    // next case leaves it through the loader, which a player cannot, so the highlight goes here.
    BlockMultiTouchButton::UnbindTutorialButton();
  }
  // Only the battle top entered after the tutorial fetches its stages; the home sends nothing.
  ASSERT_EQ(server.RequestCount(), 1u);
  EXPECT_EQ(server.Requests()[0].path, "/stages");
}

}  // namespace
}  // namespace Vantor::testing
