/*
 * Checks the login bonus popup: its day icons, its period and notices, and the stamp animation
 * that holds all input until it lands. Load opens the popup over the base screen and stops right
 * after its start, so a test can look at the state before the stamp and then move time itself with
 * Step or run it out with WaitIdle. The blocker count in GlobalCanvas is shared by all scenes, so
 * the tests also check that it is back to zero however the popup goes away.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/services/CrashAndPush.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/Graphic.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/GlobalCanvas.h"
#include "framework/NavigationRoutes.h"
#include "framework/SceneName.h"
#include "items/ItemIconUi.h"
#include "menu/MenuTestSupport.h"
#include "rewards/LoginBonusModel.h"
#include "rewards/RewardTexts.h"

namespace Vantor::testing {
namespace {

using engine::testing::UiDriver;

class LoginBonusTest : public MenuScreenTest {
 protected:
  // Loads the popup over the screen without waiting for its stamp.
  void Load(int32_t poolId) {
    // Loaded additively, so the base screen stays below and closing the popup returns to it.
    Loader().TransitionScene(
        SceneName::LoginBonus,
        Route::Filling<LoginBonusModel>([poolId](LoginBonusModel& model) { model.InitInfo(poolId); }),
        engine::LoadSceneMode::Additive);
    ASSERT_TRUE(StepUntilReal([] { return Stack().back() == SceneName::LoginBonus && !Loader().IsTransitioning(); }));
    Step(2, 0.0);  // the scene's start, with no time gone
  }
  static LoginBonusView& View() { return *UiDriver::Get("LoginBonus/LoginBonus").GetComponent<LoginBonusView>(); }
  // A reference that is not set counts as not shown.
  static bool Shown(const engine::Ref<engine::GameObject>& o) { return o && o->activeInHierarchy(); }
  static bool Greyed(const LoginBonusItemIcon& icon) {
    return icon._itemIconUi->_grayOutImage && icon._itemIconUi->_grayOutImage->gameObject().activeSelf();
  }
  // Centre of the button in world space: a rect at x 100 with width 40 gives 120. The popup must
  // be open.
  engine::Vector2 CloseButtonCentre() {
    const engine::Rect r = View()._closeButton->transform().WorldRect();
    return {r.x + r.width / 2, r.y + r.height / 2};
  }
};

TEST_F(LoginBonusTest, SevenDaysOnDayThreeShowTwoPastDaysTodaysStampAndFourPlainDaysInRowsOfFiveAndTwo) {
  Load(3);
  LoginBonusView& view = View();
  // Rows hold up to five icons, so seven days make 5 + 2.
  ASSERT_EQ(view.Rows().size(), 2u);
  ASSERT_EQ(view.Icons().size(), 7u);
  EXPECT_EQ(view.Rows()[0]->childCount(), 5);
  EXPECT_EQ(view.Rows()[1]->childCount(), 2);
  // Day n is icon n - 1. The checks run before the stamp has moved, so only days 1 and 2 count as
  // received; today's mark is not shown yet.
  for (int day = 1; day <= 7; ++day) {
    SCOPED_TRACE(day);
    const LoginBonusItemIcon& icon = *view.Icons()[static_cast<std::size_t>(day - 1)];
    EXPECT_EQ(icon._dayText->GetParsedText(), "Day " + std::to_string(day));
    const bool past = day < 3;
    EXPECT_EQ(Shown(icon._dayGrayCover), past);
    EXPECT_EQ(Shown(icon._receivedMark), past);
    EXPECT_EQ(Greyed(icon), past);
    EXPECT_FALSE(icon._itemIconUi->Button->IsActiveAndEnabled()) << "the icons take no tap";
    EXPECT_TRUE(icon._itemIconUi->gameObject().activeInHierarchy());
  }
  EXPECT_EQ(view._titleText->GetParsedText(), "Daily Bonus");
  EXPECT_FALSE(Shown(view._periodRoot)) << "finished_at 0 shows no period";
  EXPECT_TRUE(Shown(view._dailyNoticeText->gameObject()));

  // The stamp lands on day 3's mark, from five times its size to its own.
  ui.WaitIdle();
  // Read after the idle wait, when the animation has run out: fully opaque, scale 1 and at the
  // place of the mark of day 3, which is icon 2.
  engine::Image& stamp = *view._stampImage;
  EXPECT_TRUE(stamp.gameObject().activeSelf());
  EXPECT_FLOAT_EQ(stamp.color.a, 1);
  EXPECT_FLOAT_EQ(stamp.transform().localScale.x, 1);
  const engine::Vector3 mark = view.Icons()[2]->_receivedMark->transform().position();
  EXPECT_FLOAT_EQ(stamp.transform().position().x, mark.x);
  EXPECT_FLOAT_EQ(stamp.transform().position().y, mark.y);
  EXPECT_TRUE(ScreenLooksRight("LoginBonus"));
  EXPECT_TRUE(ScreenLooksRight("LoginBonus_1440x2560", 1440, 2560));
  EXPECT_TRUE(ScreenLooksRight("LoginBonus_720x1280", 720, 1280));
}

TEST_F(LoginBonusTest, ASpecialBonusShowsItsPeriodAndNoDailyNotice) {
  Load(9);
  LoginBonusView& view = View();
  EXPECT_EQ(view._titleText->GetParsedText(), "Starlight Bonus");
  ASSERT_TRUE(Shown(view._periodRoot));
  EXPECT_EQ(view._periodText->GetParsedText(), RewardDateText(1767225600) + " - " + RewardDateText(1924991999));
  EXPECT_FALSE(Shown(view._dailyNoticeText->gameObject()));
  // With the daily notice hidden, the common notice takes the position kept for special bonuses.
  EXPECT_EQ(view._commonNoticeText->transform().anchoredPosition, view._specialNoticePosition);
  ASSERT_EQ(view.Icons().size(), 3u);
  EXPECT_EQ(view.Rows().size(), 1u);
  ui.WaitIdle();
  EXPECT_TRUE(ScreenLooksRight("LoginBonus-Special"));
}

// Until the stamp has landed (2 s of scaled time) no press reaches the screen and the close
// button does nothing; then one tap closes the popup.
TEST_F(LoginBonusTest, NoTapWorksBeforeTheStampEnds) {
  Load(3);
  double elapsed = 0;
  for (double at : {0.3, 1.0, 1.9}) {
    SCOPED_TRACE(at);
    // Frames of 0.05 s up to the next check, rounded to the nearest whole: 0.3 gives 6 frames.
    // From 0.333 to 1.0 gives 13, so the real time lags slightly and stays below the 2 s.
    Step(static_cast<int>((at - elapsed) / 0.05 + 0.5), 0.05);
    EXPECT_TRUE(GlobalCanvas::IsBlocking());
    // Throws because the blocker lies over the button, so a press at its centre would not get to
    // it.
    EXPECT_ANY_THROW(UiDriver::CheckReaches(View()._closeButton->gameObject(), CloseButtonCentre()));
    ui.TapAt(CloseButtonCentre());  // two frames
    // Counts the tap's two frames at 1/60 s each, so the next step does not add that time twice.
    elapsed = at + 2.0 / 60;
    ASSERT_EQ(Stack().back(), SceneName::LoginBonus);
  }
  // About 1.9 s have gone by now, so 0.15 s more takes the stamp past its 2 s.
  Step(3, 0.05);
  EXPECT_FALSE(GlobalCanvas::IsBlocking());
  ui.Tap(View()._closeButton->gameObject());
  ui.WaitForScene("Screen");
  EXPECT_EQ(Stack().back(), "Screen");
}

// The hold belongs to the popup: a popup gone before its stamp landed (a return to the title)
// leaves no blocker over the screens that follow.
TEST_F(LoginBonusTest, UnloadedMidStampItLeavesNoBlocker) {
  Load(3);
  // 30 frames at 1/60 s are half a second, well before the stamp lands. The assert makes sure
  // there is a hold to be left behind.
  Step(30, 1.0 / 60);
  ASSERT_TRUE(GlobalCanvas::IsBlocking());
  Loader().TransitionScene("Screen");
  ui.WaitForScene("Screen");
  EXPECT_EQ(GlobalCanvas::BlockingCount(), 0);
  EXPECT_FALSE(GlobalCanvas::IsBlocking());
}

TEST_F(LoginBonusTest, APoolRowTheMasterDataLacksFreesTheInputAndCloses) {
  // Installed before loading, because the report is made while the popup starts up.
  auto& crash = engine::services::Install<engine::services::RecordingCrashAndPush>();
  Load(9999);
  // Nothing is tapped here: the popup opens, finds no row for the pool and closes by itself.
  ui.WaitForScene("Screen");
  EXPECT_EQ(Stack(), std::vector<std::string>{"Screen"});
  EXPECT_EQ(GlobalCanvas::BlockingCount(), 0);
  EXPECT_FALSE(crash.nonFatalReports().empty()) << "reported";
}

}  // namespace
}  // namespace Vantor::testing
