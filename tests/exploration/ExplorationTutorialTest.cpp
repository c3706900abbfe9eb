/*
 * Walks the tutorial's exploration in one pass, from the first guide to the button that leads
 * home. At each stage an action moves the progress on and opens a guide over the screen; once the
 * guide is read, the tutorial binds the one button expected next. The steps build on each other
 * and have to run in this order. At the end the counts show that neither the server, the gems nor
 * the notifications were touched.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/services/LocalNotifications.h"
#include "exploration/ExplorationModel.h"
#include "exploration/ExplorationView.h"
#include "framework/CommonPopup.h"
#include "framework/NavigationRoutes.h"
#include "framework/SceneSwitchButtonUi.h"
#include "framework/SceneSwitchUi.h"
#include "menu/MenuTestSupport.h"
#include "player/UserData.h"
#include "tutorial/TutorialGuideView.h"

namespace Vantor::testing {
namespace {

using engine::testing::UiDriver;

// The tutorial's exploration, 11000 to 16000: the dummy start and skip, no request, no gems and
// no notification.
class ExplorationTutorialTest : public MenuScreenTest {
 protected:
  void SetUp() override {
    MenuScreenTest::SetUp();
    notifications_ = &engine::services::Install<engine::services::RecordingNotificationScheduler>();
    UserData::Instance().TutorialData.IsTutorialCompleted = false;
    // Progress returns a reference into the user data, so this assignment sets the stage the
    // tutorial starts from.
    Progress() = TutorialProgress::BeginExploration;
    // Fewer than the 5 gems of a single skip unit on the normal screen, so a skip that charged the
    // normal price could not go through.
    UserData::Instance().ResourceData.UpdateGemFromServer({3, 0});
  }
  static TutorialProgress& Progress() { return UserData::Instance().TutorialData.Progress; }
  static ExplorationView& View() { return *UiDriver::FindAll<ExplorationView>().front(); }
  // Taps through the guide until it leaves the top of the scene stack. The limit of 20 taps lets a
  // stuck guide end in the wait below and not in an endless loop.
  void ReadTheGuide() {
    ui.WaitForScene(SceneName::TutorialGuide);
    auto& guide = *UiDriver::Get("TutorialGuide/TutorialGuide").GetComponent<TutorialGuideView>();
    for (int i = 0; i < 20 && Stack().back() == SceneName::TutorialGuide; ++i) {
      ui.Tap(guide.ProceedButton->gameObject());
      ui.WaitIdle();
    }
    ui.WaitForScene(SceneName::Exploration);
    ui.WaitIdle();
  }
  static BlockMultiTouchButton* Bound() { return BlockMultiTouchButton::TutorialBoundButton(); }

  engine::services::RecordingNotificationScheduler* notifications_ = nullptr;
};

TEST_F(ExplorationTutorialTest, FromTheFirstGuideToTheWayHomeWithoutTheServer) {
  NavigationRoutes::Current().TransitionToExporationScene();
  ui.WaitForScene(SceneName::TutorialGuide);
  // The progress has already moved on when the guide opens, before any of it is read.
  EXPECT_EQ(Progress(), TutorialProgress::ExecuteExploration);
  ReadTheGuide();
  ASSERT_EQ(Bound(), View().StartButton.Get());
  EXPECT_TRUE(ScreenLooksRight("exploration-tutorial-start"));

  ui.Tap(View().StartButton->gameObject());
  ui.WaitIdle();
  EXPECT_EQ(Progress(), TutorialProgress::ExecutedExploration);
  ReadTheGuide();
  ASSERT_EQ(Bound(), View().SkipButton.Get());

  ui.Tap(View().SkipButton->gameObject());
  ui.WaitIdle();
  EXPECT_EQ(Progress(), TutorialProgress::BeforeSkipExploration);
  ReadTheGuide();
  // Tapping Skip opened the confirmation, and the guide came over it. The popup has to be there
  // after reading, because its OK button is the next one bound.
  ASSERT_FALSE(Popups().empty());
  ASSERT_EQ(Bound(), Popups().back()->_okButton.Get());

  ui.Tap(Popups().back()->_okButton->gameObject());
  ui.WaitIdle();
  EXPECT_EQ(Progress(), TutorialProgress::CompletedExploration);
  ReadTheGuide();
  auto popups = UiDriver::FindAll<ExplorationCompletePopup>();
  ASSERT_EQ(popups.size(), 1u);
  // The completion popup's close button is bound, so the reward has to be closed before the
  // tutorial goes on.
  ASSERT_EQ(Bound(), popups[0]->_closeButton.Get());

  ui.Tap(popups[0]->_closeButton->gameObject());
  ui.WaitIdle();
  EXPECT_EQ(Progress(), TutorialProgress::ConfirmedExplorationReward);
  ReadTheGuide();
  EXPECT_EQ(Bound(), GlobalCanvas::CurrentSceneSwitchUi()->HomeButtonUi->Button.Get());
  EXPECT_TRUE(View().StartButton->gameObject().activeInHierarchy()) << "the slot is idle again";

  // Counted over the whole run, opening the screen included: not even the list is requested.
  EXPECT_EQ(server.Requests().size(), 0u);
  EXPECT_EQ(UserData::Instance().ResourceData.TotalGem(), 3);
  EXPECT_EQ(notifications_->scheduleCount(), 0);
}

}  // namespace
}  // namespace Vantor::testing
