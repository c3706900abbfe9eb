/*
 * Follows the web page popup from its show animation to its closing, with reports from the page
 * simulated by calls on the web view object. The address is loaded once the animation has ended,
 * and the close button appears after a load, an error or fifteen seconds of silence, whichever the
 * test brings about. Only a load makes the page itself visible. Time advances by steps, sixty to a
 * second, so the long wait needs no real time.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/services/WebView.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/Canvas.h"
#include "framework/AnimationUtil.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/SceneName.h"
#include "menu/WebViewModel.h"
#include "menu/WebViewView.h"
#include "MenuTestSupport.h"

namespace Vantor::testing {
namespace {

using engine::testing::UiDriver;

class WebViewTest : public MenuScreenTest {
 protected:
  static WebViewView& View() { return *UiDriver::Get("WebView/WebView").GetComponent<WebViewView>(); }
  static engine::services::WebViewObject& Web() { return *View()._webViewObject; }
  static bool CloseShown() { return View()._closeButton->gameObject().activeInHierarchy(); }
  void Open() {
    OpenChildScreen<WebViewModel>(SceneName::WebView,
                                  [](WebViewModel& web) { web.InitInfo("Help", "https://pages.example/help"); });
  }
};

TEST_F(WebViewTest, LoadsTheAddressOnlyOnceTheShowAnimationHasEnded) {
  // Starts the transition directly instead of using Open, so that the test can stop in the middle
  // of the show animation.
  Loader().TransitionScene(
      SceneName::WebView,
      [](Model& model) { dynamic_cast<WebViewModel&>(model).InitInfo("Help", "https://pages.example/help"); },
      engine::LoadSceneMode::Additive);
  // The order of the conditions matters: View() follows the scene object without a check, so the
  // search for that object has to succeed first.
  ASSERT_TRUE(StepUntil([] { return UiDriver::Find("WebView/WebView") && View()._popupRoot &&
                                    AnimationUtil::IsAnimating(*View()._popupRoot); }));
  EXPECT_FALSE(Web().initialised());
  EXPECT_TRUE(Web().loadedUrls().empty()) << "nothing loads while the popup animates in";
  ui.WaitForScene(SceneName::WebView);
  EXPECT_TRUE(Web().initialised());
  EXPECT_FALSE(Web().scrollBounce());
  EXPECT_EQ(Web().loadedUrls(), std::vector<std::string>{"https://pages.example/help"});
  EXPECT_EQ(UiDriver::ReadLabel("WebView/Canvas/PopupRoot/TitleText"), "Help");
  // A margin on each side keeps the page inside the popup, so that it does not cover the title or
  // the close button.
  const auto margins = Web().margins();
  EXPECT_GT(margins.left, 0);
  EXPECT_GT(margins.top, 0);
  EXPECT_GT(margins.right, 0);
  EXPECT_GT(margins.bottom, 0);
}

TEST_F(WebViewTest, TheCloseButtonShowsOnceThePageHasLoadedAndClosesTheScene) {
  Open();
  EXPECT_FALSE(CloseShown()) << "hidden until the page reports";
  EXPECT_FALSE(Web().visible());
  // One second without a report, well short of the fifteen after which the button would show by
  // itself.
  Step(60);
  EXPECT_FALSE(CloseShown());
  Web().SimulateStarted("https://pages.example/help");
  EXPECT_FALSE(CloseShown()) << "a page that only started is not loaded";
  Web().SimulateLoaded("https://pages.example/help");
  EXPECT_TRUE(Web().visible());
  ASSERT_TRUE(CloseShown());
  EXPECT_TRUE(ScreenLooksRight("WebView"));
  ui.Tap(View()._closeButton->gameObject());
  // Checked straight after the tap and before any further wait, to catch the page being hidden
  // only along with the scene.
  EXPECT_FALSE(Web().visible()) << "the page goes before the popup hides";
  ui.WaitForScene("Screen");
  EXPECT_EQ(Stack(), std::vector<std::string>{"Screen"});
}

TEST_F(WebViewTest, AnErrorShowsTheCloseButtonAndLeavesThePageHidden) {
  Open();
  Web().SimulateError("net::ERR_NAME_NOT_RESOLVED");
  EXPECT_TRUE(CloseShown());
  EXPECT_FALSE(Web().visible());
  ui.Tap(View()._closeButton->gameObject());
  ui.WaitForScene("Screen");
}

// A page that reports neither would keep the player on it for good.
TEST_F(WebViewTest, APageThatReportsNothingCanBeClosedAfterFifteenSeconds) {
  Open();
  // 14 * 60 is 840 steps, or 14 seconds. The next 61 bring the sum to 901, one step past the 900
  // that make fifteen seconds.
  Step(14 * 60);
  EXPECT_FALSE(CloseShown()) << "still waiting for the page after 14 s";
  Step(61);
  ASSERT_TRUE(CloseShown()) << "shown after 15 s without an answer";
  EXPECT_FALSE(Web().visible());
  ui.Tap(View()._closeButton->gameObject());
  ui.WaitForScene("Screen");
  // A late report from the closed page changes nothing.
  Step(16 * 60);
  // Sixteen seconds outlast the whole wait, so a timer left over from the closed scene would have
  // run out by now and any exception from it would show here.
  EXPECT_TRUE(reportedExceptions().empty());
}

}  // namespace
}  // namespace Vantor::testing
