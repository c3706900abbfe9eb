#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "craft/CraftModel.h"
#include "engine/testing/HttpTestServer.h"
#include "engine/testing/UiDriver.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/GlobalCanvas.h"
#include "framework/SceneName.h"
#include "home/HomeFieldUi.h"
#include "home/HomeView.h"
#include "engine/ui/Graphic.h"
#include "framework/Badge.h"
#include "util/SpineExtension.h"
#include "framework/SceneSwitchButtonUi.h"
#include "framework/SceneSwitchUi.h"
#include "framework/ScreenFixture.h"
#include "player/UserData.h"
#include "text/TestTexts.h"
#include "tutorial/TutorialGuideView.h"
#include "util/Settings.h"
#include "network/ServerTime.h"
#include "player/UserCraftFacilityData.h"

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
  // Opens the home; with waitForField, runs frames until its loading view has faded out.
  void OpenHome(bool waitForField = false) {
    Loader().TransitionScene(SceneName::Home);
    if (!waitForField) return;
    ui.WaitForScene(SceneName::Home);
    ui.WaitUntil([] { return !View()._loadingView->gameObject().activeSelf(); }, "the loading view to fade out");
  }
  static HomeView& View() { return *SceneLoader::GetRootComponent<HomeView>(SceneLoader::CurrentScene()); }
  static std::string SpineAnimation(const engine::SkeletonGraphic& spine) { return SpineExtension::GetCurrentAnimName(spine); }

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
  ui.WaitUntil([] { return !Loader().IsTransitioning() && Stack().front() == SceneName::GachaTop; }, "the gacha top");
  ui.WaitIdle();
  // The bar's binding is lifted on the way in; the gacha top then takes its own step.
  EXPECT_NE(BlockMultiTouchButton::TutorialBoundButton(), Navigation().GachaTopButtonUi->Button.Get());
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

TEST_F(HomeTutorialTest, WhileTheTutorialRunsTheHomeShowsItsStandInStateAndAsksNothing) {
  Progress() = TutorialProgress::MemberSelected;
  OpenHome();
  ui.WaitForScene(SceneName::Home);
  Step(60);
  HomeView& view = View();
  EXPECT_EQ(view._playerBastionLevelText->text, "001");
  EXPECT_FALSE(view._loadingView->gameObject().activeSelf()) << "the stand-in state is applied";
  EXPECT_FALSE(view._giftTrayBadge->gameObject().activeSelf());
  EXPECT_FALSE(view._missionBadge->activeSelf());
  EXPECT_FALSE(view._recommendedMissionRoot->activeSelf());
  // The tutorial's facility 1 is built, the others are building sites.
  EXPECT_EQ(SpineAnimation(*view.FieldUi->Facility1->_spine), "phase1_off");
  EXPECT_TRUE(view.FieldUi->Facility1->_nameText->activeSelf());
  EXPECT_EQ(SpineAnimation(*view.FieldUi->Facility2->_spine), "under_construction");
  EXPECT_FALSE(view.FieldUi->Facility2->_nameText->activeSelf());
  EXPECT_EQ(server.RequestCount(), 0u) << "no notice check, no Home call";

  // No craft mark routine: a product of the stand-in facility that finishes now shows no mark.
  const auto now = static_cast<int32_t>(ServerTime::Instance().ServerUnixTime());
  UserData::Instance().CraftData.AvailableFacilityDataList().Set(
      1, UserCraftFacilityData(1, {.id = 1,
                                   .level = 1,
                                   .product_queue = std::vector<Network::ApiResponseSchema::Definition::CraftProduct>{
                                       {.craft_id = 30, .frame_number = 1, .order = 1, .pushed_at = now - 10,
                                        .finished_at = now - 1}},
                                   .unlocked_count = 1}));
  Step(120);
  EXPECT_FALSE(view.FieldUi->Facility1->_craftCompletedMark->activeSelf());
}

// The craft facility's rows: only facility 1's button reacts, and it opens the workshop.
TEST_F(HomeTutorialTest, AtTheCraftCheckpointsOnlyTheFirstFacilityReactsAndOpensTheWorkshop) {
  for (TutorialProgress progress : {TutorialProgress::FirstCraftTransition, TutorialProgress::ConfirmedExplorationReward}) {
    SCOPED_TRACE(static_cast<int>(progress));
    Progress() = progress;
    Loader().TransitionScene("Screen");
    ui.WaitForScene("Screen");
    OpenHome(true);
    HomeFieldFacility& first = *View().FieldUi->Facility1;
    EXPECT_EQ(BlockMultiTouchButton::TutorialBoundButton(), first.Button.Get());
    EXPECT_TRUE(HighlightShown());
    ui.TapAt(UiDriver::CenterOf(Navigation().BattleTopButtonUi->gameObject()));
    ui.TapAt(UiDriver::CenterOf(View().FieldUi->Facility2->gameObject()));
    ui.WaitIdle();
    EXPECT_EQ(Stack(), std::vector<std::string>{SceneName::Home}) << "the presses land on the cover";
    EXPECT_EQ(Progress(), progress) << "the home moves the tutorial on to nothing; the workshop takes it from here";
    ui.Tap(first.gameObject());
    ui.WaitForScene(SceneName::Craft);
    EXPECT_EQ(dynamic_cast<CraftModel&>(*SceneLoader::CurrentSceneModel()).FacilityId, 1);
    BlockMultiTouchButton::UnbindTutorialButton();
  }
  EXPECT_EQ(server.RequestCount(), 0u);
}

// A checkpoint the home has no row for binds nothing, and every button works.
TEST_F(HomeTutorialTest, ACheckpointTheHomeDoesNotHandleBindsNothingAndEveryButtonWorks) {
  for (TutorialProgress progress : {TutorialProgress::MemberSelected, TutorialProgress::ExecuteExploration}) {
    SCOPED_TRACE(static_cast<int>(progress));
    Progress() = progress;
    Loader().TransitionScene("Screen");
    ui.WaitForScene("Screen");
    OpenHome(true);
    EXPECT_EQ(Progress(), progress);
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
  // In the tutorial the battle top shows its stand-in stages and fetches none.
  int stageFetches = 0;
  for (const auto& request : server.Requests()) stageFetches += request.path == "/stages";
  EXPECT_EQ(stageFetches, 0);
}

}  // namespace
}  // namespace Vantor::testing
