/*
 * Follows popups from opening, through the show animation and the OK, Cancel, Close or back-key
 * request, to the hide animation and removal. An OK or Close first awaits an optional pre-check
 * and then, once the popup is hidden, runs its post callback. Animations and pending pre-checks
 * hold a shared input blocker on GlobalCanvas, so most tests end by checking that its count is
 * back at zero. Others cover the back-key stack, tutorial highlighting, animator callbacks,
 * clearing of notifications and the gem display.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/Signal.h"
#include "engine/core/Time.h"
#include "engine/services/LocalNotifications.h"
#include "engine/services/Service.h"
#include "engine/testing/UiDriver.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "framework/AnimationUtil.h"
#include "framework/BackKeyActionManager.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/CommonPopup.h"
#include "framework/GlobalCanvasBuilder.h"
#include "player/UserData.h"
#include "TestScreens.h"
#include "text/LocalizedString.h"
#include "title/QuitPopup.h"

namespace Vantor::testing {
namespace {

// Frame length for the animator test, where the number of steps decides whether a clip has ended.
constexpr double kFrame = 1.0 / 60.0;

class PopupTest : public FrameworkFixture {
 protected:
  // Leaves each test on the Home screen with the tutorial finished and no blocker held. The final
  // assertion matters because the tests compare BlockingCount with absolute numbers.
  void SetUp() override {
    FrameworkFixture::SetUp();
    ASSERT_TRUE(LocalizedString::Instance().Reset().ok());
    UserData::Instance().TutorialData.IsTutorialCompleted = true;
    RegisterScreen("Home");
    RegisterScreen("Child");
    Loader().TransitionScene("Home");
    Settle();
    Step(2);
    ASSERT_EQ(GlobalCanvas::BlockingCount(), 0);
  }

  // The driver gets the fixture's Step, so it can let frames pass while it carries out a gesture.
  engine::testing::UiDriver Driver() {
    return engine::testing::UiDriver([this] { Step(); });
  }
  void Tap(const engine::Ref<BlockMultiTouchButton>& button) {
    ASSERT_TRUE(button);
    Driver().Tap(button->gameObject());
  }
  // Counts inactive popups as well. A path that matches no object also gives 0, so the root named
  // by the caller has to exist for a zero to mean that no popup is left.
  static int PopupsUnder(const std::string& sceneRoot) {
    engine::GameObject* canvas = engine::testing::UiDriver::Find(sceneRoot);
    return canvas ? static_cast<int>(canvas->GetComponentsInChildren<PopupBase>(true).size()) : 0;
  }
};

// Releasing a blocker takes effect at the end of the frame, whereas adding one counts at once. Two
// adds and one release therefore leave a count of 1 after the step, with no gap in which input
// could slip through.
TEST_F(PopupTest, ABlockerReleasedAndHeldAgainInOneFrameBlocksThroughTheFrame) {
  GlobalCanvas::AddBlocker();
  GlobalCanvas::ReduceBlocker();
  GlobalCanvas::AddBlocker();
  EXPECT_TRUE(GlobalCanvas::IsBlocking());
  Step();
  EXPECT_EQ(GlobalCanvas::BlockingCount(), 1);
  EXPECT_TRUE(GlobalCanvas::IsBlocking());
  GlobalCanvas::ReduceBlocker();
  EXPECT_TRUE(GlobalCanvas::IsBlocking()) << "a release waits for the end of the frame";
  Step();
  EXPECT_EQ(GlobalCanvas::BlockingCount(), 0);
  EXPECT_FALSE(GlobalCanvas::IsBlocking());

  GlobalCanvas::AddConnecting();
  // The connecting holds are counted: after two adds, one release still blocks, and the second
  // ends it without a frame passing.
  GlobalCanvas::AddConnecting();
  GlobalCanvas::ReduceConnecting();
  EXPECT_TRUE(GlobalCanvas::IsBlocking());
  GlobalCanvas::ReduceConnecting();
  EXPECT_FALSE(GlobalCanvas::IsBlocking()) << "the indicator hides at once";
}

TEST_F(PopupTest, AnOkOnlyPopupShowsTheDefaultTextCentredAndItsBackActionIsOk) {
  bool ok = false;
  // The missing button texts select the defaults, and the empty pre-check means OK goes straight
  // on to the hide.
  CommonPopup& popup = GlobalCanvas::OpenCommonPopup(PopupType::OkOnly, "title", "body", "notice", std::nullopt,
                                                     std::nullopt, {}, [&] { ok = true; });
  EXPECT_EQ(popup._okButtonText->text, "OK");
  EXPECT_EQ(popup._okButton->transform().localPosition().x, 0);
  EXPECT_TRUE(popup._okButton->gameObject().activeSelf());
  EXPECT_FALSE(popup._cancelButton->gameObject().activeSelf());
  EXPECT_FALSE(popup._closeButton->gameObject().activeSelf());
  EXPECT_FALSE(popup._blurEffect->activeSelf());
  EXPECT_EQ(popup._titleText->text, "title");
  EXPECT_EQ(popup._bodyText->text, "body");
  EXPECT_EQ(popup._noticeText->text, "notice");
  EXPECT_EQ(popup.gameObject().parent()->name(), "Canvas") << "popups go under the top scene's root canvas";
  // Being the last sibling draws the popup over the rest of the canvas.
  EXPECT_EQ(popup.gameObject().GetSiblingIndex(), popup.gameObject().parent()->childCount() - 1);

  SettlePopup();
  // Calls the newest entry directly. With no Cancel button to stand for, the back action runs the
  // OK callback.
  BackKeyActionManager::BackKeyActionRegisterStack().back()->OnBack();
  Step(30);
  EXPECT_TRUE(ok);
  EXPECT_EQ(PopupsUnder("Home/Canvas"), 0);
}

TEST_F(PopupTest, ButtonsFollowThePopupType) {
  struct Case {
    PopupType type;
    bool ok, cancel, close;
  };
  for (Case c : {Case{PopupType::OkOnly, true, false, false}, Case{PopupType::OkAndCancel, true, true, false},
                 Case{PopupType::CloseOnly, false, false, true}}) {
    SCOPED_TRACE(static_cast<int>(c.type));
    // The texts are set whatever the type, even on buttons that stay hidden, and the Close button
    // keeps its own default because neither given text applies to it. The last argument turns the
    // blur on.
    CommonPopup& popup = GlobalCanvas::OpenCommonPopup(c.type, "", "", "", "yes", "no", {}, {}, {}, true);
    EXPECT_EQ(popup._okButton->gameObject().activeSelf(), c.ok);
    EXPECT_EQ(popup._cancelButton->gameObject().activeSelf(), c.cancel);
    EXPECT_EQ(popup._closeButton->gameObject().activeSelf(), c.close);
    EXPECT_EQ(popup._okButtonText->text, "yes");
    EXPECT_EQ(popup._cancelButtonText->text, "no");
    EXPECT_EQ(popup._closeButtonText->text, "Close");
    EXPECT_TRUE(popup._blurEffect->activeSelf());
    // OK stands in the centre when it is the single button and moves aside in the other types.
    EXPECT_EQ(popup._okButton->transform().localPosition().x == 0, c.type == PopupType::OkOnly);
    // Destroyed without its hide animation. The steps afterwards let the popup go and its show
    // animation's blocker be released before the next type opens.
    engine::Destroy(popup.gameObject());
    Step(30);
  }
}

// A Close button counts as consent: it awaits the pre-check and then runs the OK callback, while
// the cancel callback stays unused.
TEST_F(PopupTest, CloseRunsTheOkPathWithItsPreCheck) {
  std::vector<std::string> calls;
  CommonPopup& popup = GlobalCanvas::OpenCommonPopup(
      PopupType::CloseOnly, "", "", "", std::nullopt, std::nullopt,
      [&]() -> engine::Task<bool> {
        calls.push_back("pre");
        co_return true;
      },
      [&] { calls.push_back("ok"); }, [&] { calls.push_back("cancel"); });
  SettlePopup();
  Tap(popup._closeButton);
  Step(30);
  EXPECT_EQ(calls, (std::vector<std::string>{"pre", "ok"}));
  EXPECT_EQ(PopupsUnder("Home/Canvas"), 0);
  EXPECT_EQ(GlobalCanvas::BlockingCount(), 0);
}

TEST_F(PopupTest, APreCheckAnsweringFalseKeepsThePopupAndItsBlockerBalanced) {
  // The pre-check captures this pointer by reference, so assigning a new signal further down makes
  // the second attempt wait for an answer of its own.
  auto answer = std::make_shared<engine::Signal>();
  int preChecks = 0;
  bool answerTrue = false;
  int okPost = 0;
  CommonPopup& popup = GlobalCanvas::OpenConfirmPopup(
      "", "", "", std::nullopt, std::nullopt,
      [&]() -> engine::Task<bool> {
        ++preChecks;
        co_await engine::Wait(answer);
        co_return answerTrue;
      },
      [&] { ++okPost; });
  // The reference turns false once the popup is destroyed, which lets the test ask about the popup
  // after it may be gone.
  engine::Ref<CommonPopup> ref(popup);
  SettlePopup();
  Tap(popup._okButton);
  EXPECT_EQ(preChecks, 1);
  Step(3);
  EXPECT_TRUE(GlobalCanvas::IsBlocking()) << "input is blocked while the pre-check is awaited";
  // Lets the pre-check finish with false. The popup must then drop its blocker without hiding or
  // calling the post callback, and be ready for another OK.
  answer->Set();
  Step(30);
  EXPECT_TRUE(ref) << "the popup stays";
  EXPECT_EQ(okPost, 0);
  EXPECT_EQ(GlobalCanvas::BlockingCount(), 0);
  EXPECT_FALSE(GlobalCanvas::IsBlocking());

  answer = std::make_shared<engine::Signal>();
  answerTrue = true;
  Tap(popup._okButton);
  EXPECT_EQ(preChecks, 2) << "OK is accepted again";
  answer->Set();
  Step(30);
  EXPECT_FALSE(ref);
  EXPECT_EQ(okPost, 1);
  EXPECT_EQ(GlobalCanvas::BlockingCount(), 0);
}

// Whichever request comes first wins. After an OK, a further OK, Cancel or back action is ignored
// while the pre-check is pending, so the calls stay pre, ok. After a Cancel, a following OK does
// not even start the pre-check.
TEST_F(PopupTest, APopupClosesOnceWhateverIsAskedBeforeTheHideBegins) {
  // The first request is a tap; the second comes through the popup's own calls, as a screen or
  // the back action makes them, while the tap's pre-check (a server call) is awaited.
  enum class Second { Ok, Cancel, Back };
  struct Case {
    bool firstIsOk;
    Second second;
    std::vector<std::string> calls;
  };
  using Calls = std::vector<std::string>;
  for (const Case& c : {Case{true, Second::Ok, Calls{"pre", "ok"}}, Case{true, Second::Cancel, Calls{"pre", "ok"}},
                        Case{true, Second::Back, Calls{"pre", "ok"}}, Case{false, Second::Ok, Calls{"cancel"}}}) {
    SCOPED_TRACE(static_cast<int>(c.second));
    auto answer = std::make_shared<engine::Signal>();
    Calls calls;
    CommonPopup& popup = GlobalCanvas::OpenConfirmPopup(
        "", "", "", std::nullopt, std::nullopt,
        [&calls, answer]() -> engine::Task<bool> {
          calls.push_back("pre");
          co_await engine::Wait(answer);
          co_return true;
        },
        [&] { calls.push_back("ok"); }, [&] { calls.push_back("cancel"); });
    engine::Ref<CommonPopup> ref(popup);
    SettlePopup();
    Tap(c.firstIsOk ? popup._okButton : popup._cancelButton);
    switch (c.second) {
      case Second::Ok: popup.OnClickOk(); break;
      case Second::Cancel: popup.OnClickCancel(); break;
      case Second::Back: popup.GetComponent<BackKeyActionRegister>()->OnBack(); break;
    }
    Step(2);
    // Released after the second request has had two frames to do harm. In the Cancel case nobody
    // waits on the signal, and setting it has no effect.
    answer->Set();
    Step(30);
    EXPECT_EQ(calls, c.calls);
    EXPECT_FALSE(ref);
    EXPECT_EQ(GlobalCanvas::BlockingCount(), 0);
  }
}

// An OK that fails to close the popup must not use up its one chance to close. The first attempt
// ends in an exception, the second passes its pre-check but meets the running show animation, and
// the third hides the popup.
TEST_F(PopupTest, APopupLeftOpenByAnOkTakesTheNextOne) {
  bool fail = true;
  int preChecks = 0, okPost = 0;
  CommonPopup& popup = GlobalCanvas::OpenConfirmPopup(
      "", "", "", std::nullopt, std::nullopt,
      [&]() -> engine::Task<bool> {
        ++preChecks;
        if (fail) throw std::runtime_error("no answer");
        co_return true;
      },
      [&] { ++okPost; });
  engine::Ref<CommonPopup> ref(popup);
  popup.OnClickOk();  // while it shows: the pre-check throws
  Step(3);
  fail = false;
  popup.OnClickOk();  // still showing: the hide cannot begin
  SettlePopup();
  ASSERT_TRUE(ref);
  EXPECT_EQ(preChecks, 2);
  // The single report comes from the first pre-check; a hide that cannot begin is not treated as
  // an error.
  EXPECT_EQ(reportedExceptions().size(), 1u);
  Tap(popup._okButton);
  Step(30);
  EXPECT_FALSE(ref);
  EXPECT_EQ(okPost, 1);
  EXPECT_EQ(GlobalCanvas::BlockingCount(), 0);
}

TEST_F(PopupTest, APopupTemplateWithoutItsAnimationRootFailsWhenPlacedNamingIt) {
  // Builds a popup root with the component but leaves the animation root unset, which is what the
  // placement code has to detect.
  engine::Prefab broken = [](engine::GameObject& parent) -> engine::GameObject& {
    engine::GameObject& root = BuildPopupRoot(parent, "BrokenPopup");
    root.AddComponent<CommonPopup>();
    return root;
  };
  try {
    (void)GlobalCanvas::AddPopupToForefrontInScene<CommonPopup>(broken);
    ADD_FAILURE() << "placed";
  } catch (const std::logic_error& e) {
    EXPECT_NE(std::string(e.what()).find("'BrokenPopup' has no animation root"), std::string::npos) << e.what();
  }
  // Gives the removal of the rejected object a frame to complete before popups are counted.
  Step();
  EXPECT_EQ(PopupsUnder("Home/Canvas"), 0) << "nothing is left placed";
  EXPECT_EQ(GlobalCanvas::BlockingCount(), 0);

  // Built in place, without the overlay, it fails as it is shown.
  engine::GameObject& bare = broken(*engine::testing::UiDriver::Find("Home/Canvas"));
  CommonPopup& popup = *bare.GetComponent<CommonPopup>();
  EXPECT_THROW(popup.Init(PopupType::OkOnly, "", "", "", std::nullopt, std::nullopt, {}, {}, {}, false),
               std::logic_error);
  EXPECT_THROW(popup.OnClickCancel(), std::logic_error);
}

TEST_F(PopupTest, APopupWhoseSceneUnloadsDuringItsPreCheckReleasesTheBlocker) {
  // Loaded additively, Child becomes the top scene over Home. The popup lands in it and disappears
  // with it, while Home remains.
  Loader().TransitionScene("Child", {}, engine::LoadSceneMode::Additive);
  Settle();
  auto answer = std::make_shared<engine::Signal>();
  CommonPopup& popup = GlobalCanvas::OpenConfirmPopup("", "", "", std::nullopt, std::nullopt,
                                                      [answer]() -> engine::Task<bool> {
                                                        co_await engine::Wait(answer);
                                                        co_return true;
                                                      });
  SettlePopup();
  Press(popup._okButton);
  Step(2);
  ASSERT_EQ(GlobalCanvas::BlockingCount(), 1);
  Loader().UnloadTopScene();
  Settle();
  // The answer arrives after the popup has gone. The count must end at exactly 0: the blocker is
  // released once, neither kept by the abandoned wait nor given back a second time.
  answer->Set();
  Step(2);
  EXPECT_EQ(GlobalCanvas::BlockingCount(), 0);
  EXPECT_FALSE(GlobalCanvas::IsBlocking());
}

TEST_F(PopupTest, CancelRunsItsCallbackWithoutPreCheckAndLeavesTheHighlight) {
  // The highlight is set while the tutorial counts as unfinished, the state in which an OK would
  // take it away. Cancel must leave it alone.
  UserData::Instance().TutorialData.IsTutorialCompleted = false;
  engine::GameObject& target = *engine::testing::UiDriver::Find("Home/Canvas");
  GlobalCanvas::SetTutorialHighlight(target.transform(), TutorialLayer::GuidePosition::None, 0.47f);
  int preChecks = 0;
  std::vector<std::string> calls;
  CommonPopup& popup = GlobalCanvas::OpenConfirmPopup(
      "", "", "", std::nullopt, std::nullopt,
      [&]() -> engine::Task<bool> {
        ++preChecks;
        co_return true;
      },
      [&] { calls.push_back("ok"); }, [&] { calls.push_back("cancel"); });
  SettlePopup();
  BackKeyActionManager::BackKeyActionRegisterStack().back()->OnBack();
  Step(30);
  EXPECT_EQ(calls, std::vector<std::string>{"cancel"}) << "an OK-and-Cancel popup's back action is Cancel";
  EXPECT_EQ(preChecks, 0);
  EXPECT_TRUE(GlobalCanvas::Instance()->_tutorialLayer->_highlightRoot->gameObject().activeSelf());
  (void)popup;
}

TEST_F(PopupTest, OkDuringTheTutorialHidesTheHighlight) {
  UserData::Instance().TutorialData.IsTutorialCompleted = false;
  CommonPopup& popup = GlobalCanvas::OpenCommonPopup(PopupType::OkOnly, "", "", "");
  SettlePopup();
  // Binding makes OK the button the tutorial waits for: it is highlighted, pointed at and recorded
  // as the bound button of BlockMultiTouchButton.
  popup.BindOkButtonInTutorial();
  TutorialLayer& layer = *GlobalCanvas::Instance()->_tutorialLayer;
  EXPECT_TRUE(layer._highlightRoot->gameObject().activeSelf());
  EXPECT_EQ(BlockMultiTouchButton::TutorialBoundButton(), popup._okButton.Get());
  EXPECT_EQ(layer._guideImage->transform().localScale.x, -1) << "the pointer stands on the left";
  Tap(popup._okButton);
  EXPECT_FALSE(layer._highlightRoot->gameObject().activeSelf());
}

TEST_F(PopupTest, ShowAndHideRunInUnscaledTimeWithTheirExactSequences) {
  // With scaled time stopped, an animation that used it would never advance, so progress here
  // proves that unscaled time drives both sequences.
  engine::Time::SetTimeScale(0);
  std::vector<std::string> calls;
  // Captured by reference and filled in after the popup opens. That is early enough, because the
  // callback reads it when the hide has ended.
  engine::CanvasGroup* root = nullptr;
  float closedScale = 0, closedAlpha = 1;
  CommonPopup& popup = GlobalCanvas::OpenCommonPopup(PopupType::OkOnly, "", "", "", std::nullopt, std::nullopt, {}, [&] {
    calls.push_back("ok");
    // Scale and alpha are sampled inside the callback, the last moment at which the animation root
    // can still be read.
    closedScale = root->transform().localScale.x;
    closedAlpha = root->alpha;
  });
  // Replaces the show callback while the animation is already running, so it has to be looked up
  // at the end and not fixed at the start.
  popup.ForceOverwriteOnFinishShowAnimation([&] { calls.push_back("shown"); });
  root = popup._popupAnimationRoot.Get();
  EXPECT_FLOAT_EQ(root->transform().localScale.x, 0.87f);
  EXPECT_FLOAT_EQ(root->alpha, 0);
  EXPECT_TRUE(GlobalCanvas::IsBlocking());

  // 0.2 s up to 1.02 while fading in, then 0.05 s back to 1.
  Step(12, 0.2 / 12);
  EXPECT_NEAR(root->transform().localScale.x, 1.02f, 1e-4);
  EXPECT_NEAR(root->alpha, 1, 1e-4);
  EXPECT_TRUE(calls.empty());
  // The total is now 0.249 s, just under the full 0.25 s. The next 0.002 s crosses it and triggers
  // the callback.
  Step(1, 0.049);
  EXPECT_TRUE(calls.empty());
  Step(1, 0.002);
  EXPECT_EQ(calls, std::vector<std::string>{"shown"}) << "the callback set after Init is the one that runs";
  EXPECT_FLOAT_EQ(root->transform().localScale.x, 1);
  // The animation's blocker is released at the end of a frame, so one more step is needed before
  // the count reads 0.
  Step();
  EXPECT_EQ(GlobalCanvas::BlockingCount(), 0);

  popup.OnClickOk();
  // The hide takes 0.15 s: nothing is called at 0.149 s, and the callback runs at 0.151 s with the
  // scale down to 0.8 and the alpha at 0.
  Step(1, 0.149);
  EXPECT_EQ(calls.size(), 1u);
  Step(1, 0.002);
  EXPECT_EQ(calls, (std::vector<std::string>{"shown", "ok"}));
  EXPECT_NEAR(closedScale, 0.8f, 1e-5);
  EXPECT_NEAR(closedAlpha, 0, 1e-5);
  Step();
  EXPECT_EQ(GlobalCanvas::BlockingCount(), 0);
  EXPECT_EQ(PopupsUnder("Home/Canvas"), 0);
}

TEST_F(PopupTest, AnAnimationAskedForWhileOneRunsIsIgnored) {
  engine::GameObject& object = engine::GameObject::Create("Root", engine::testing::UiDriver::Find("Home/Canvas"));
  engine::CanvasGroup& root = object.AddComponent<engine::CanvasGroup>();
  // The callbacks add 1, 10 and 100, so the sum tells which of them ran. A result of 1 means that
  // just the first show finished.
  int finished = 0;
  AnimationUtil::PlayPopupShowAnimation(root, [&] { ++finished; });
  Step(3);
  AnimationUtil::PlayPopupHideAnimation(root, [&] { finished += 10; });
  AnimationUtil::PlayPopupShowAnimation(root, [&] { finished += 100; });
  EXPECT_EQ(GlobalCanvas::BlockingCount(), 1) << "the ignored ones raise no hold";
  Step(30);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(GlobalCanvas::BlockingCount(), 0);

  // An animation killed from outside lowers its hold as well.
  AnimationUtil::PlayPopupHideAnimation(root, [&] { finished += 10; });
  // Killing the tween skips the finish callback, which keeps the sum at 1, yet the blocker must
  // still be released or input would stay locked.
  engine::Tweens::Kill(root);
  Step();
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(GlobalCanvas::BlockingCount(), 0);
}

// Covers both halves of a popup's life. The show pass unloads the scene while the popup is still
// appearing; the hide pass lets it settle, presses OK and unloads before the post callback is due.
TEST_F(PopupTest, APopupWhoseSceneUnloadsMidAnimationReleasesTheBlocker) {
  for (bool hide : {false, true}) {
    SCOPED_TRACE(hide ? "hide" : "show");
    Loader().TransitionScene("Child", {}, engine::LoadSceneMode::Additive);
    Settle();
    engine::Time::SetTimeScale(0);
    bool called = false;
    CommonPopup& popup = GlobalCanvas::OpenCommonPopup(PopupType::OkOnly, "", "", "", std::nullopt, std::nullopt, {},
                                                       [&] { called = true; });
    if (hide) {
      SettlePopup();
      popup.OnClickOk();
    }
    Step(3);
    // Exactly one hold, the running animation's, confirms that the scene unloads in mid-animation
    // and not after it.
    ASSERT_EQ(GlobalCanvas::BlockingCount(), 1);
    Loader().UnloadTopScene();
    Settle();
    Step(30);
    EXPECT_FALSE(called) << "the animation's callback dies with the popup";
    EXPECT_EQ(GlobalCanvas::BlockingCount(), 0);
    EXPECT_FALSE(GlobalCanvas::IsBlocking());
    // Restored so that the next pass loads its scene at normal speed.
    engine::Time::SetTimeScale(1);
  }
}

// The post callback runs after the hide, so its exception must not stop the popup from being
// destroyed or its blocker from being released. The exception is reported once and goes no
// further.
TEST_F(PopupTest, AThrowingPostCallbackStillClosesThePopup) {
  CommonPopup& popup = GlobalCanvas::OpenCommonPopup(PopupType::OkOnly, "", "", "", std::nullopt, std::nullopt, {},
                                                     [] { throw std::runtime_error("post failed"); });
  engine::Ref<CommonPopup> ref(popup);
  SettlePopup();
  Tap(popup._okButton);
  Step(30);
  EXPECT_FALSE(ref);
  EXPECT_EQ(GlobalCanvas::BlockingCount(), 0);
  EXPECT_EQ(reportedExceptions().size(), 1u);
}

TEST_F(PopupTest, APopupAskedForWithoutARootCanvasGoesOnTheOverlay) {
  // A screen with model, view and presenter but no canvas, so the view has no root canvas to offer
  // and the popup goes to the popup layer of GlobalCanvas.
  engine::SceneRegistry::Register("Bare", [](engine::Scene& scene) {
    auto& root = engine::GameObject::CreateIn(scene, "Bare");
    root.AddComponent<TestModel>();
    root.AddComponent<TestView>();
    root.AddComponent<TestPresenter>();
  });
  Loader().TransitionScene("Bare");
  Settle();
  ASSERT_NE(SceneLoader::CurrentSceneView(), nullptr);
  ASSERT_EQ(SceneLoader::CurrentSceneView()->SceneRootCanvas(), nullptr);
  CommonPopup& popup = GlobalCanvas::OpenCommonPopup(PopupType::OkOnly, "", "body", "");
  EXPECT_EQ(popup.gameObject().parent(), GlobalCanvas::Instance()->_popupLayer.Get());
  EXPECT_EQ(popup._bodyText->text, "body");
  Step(30);
  EXPECT_EQ(GlobalCanvas::BlockingCount(), 0);
}

TEST_F(PopupTest, TheBackKeyStackNeverHandsOutADeadEntry) {
  std::vector<std::string> backs;
  CommonPopup& first = GlobalCanvas::OpenCommonPopup(PopupType::OkOnly, "", "", "");
  CommonPopup& second = GlobalCanvas::OpenCommonPopup(PopupType::OkOnly, "", "", "");
  SettlePopup();
  // Entries are stored in opening order, with index 0 the oldest. Replacing their actions shows
  // which popup a back key reaches without closing either of them.
  BackKeyActionManager::BackKeyActionRegisterStack()[0]->OnBack = [&] { backs.push_back("first"); };
  BackKeyActionManager::BackKeyActionRegisterStack()[1]->OnBack = [&] { backs.push_back("second"); };
  // The first popup closes before the second: the second's entry must stay on top.
  engine::Destroy(first.gameObject());
  Step();
  ASSERT_EQ(BackKeyActionManager::BackKeyActionRegisterStack().size(), 1u);
  BackKeyActionManager::OnBackKeyPushed();
  EXPECT_EQ(backs, std::vector<std::string>{"second"});

  GlobalCanvas::AddBlocker();
  BackKeyActionManager::OnBackKeyPushed();
  EXPECT_EQ(backs.size(), 1u) << "nothing while input is blocked";
  GlobalCanvas::ReduceBlocker();

  // Changing scene destroys the second popup and its entry as well. A back key on the empty stack
  // then does nothing.
  Loader().TransitionScene("Child");
  Settle();
  EXPECT_TRUE(BackKeyActionManager::BackKeyActionRegisterStack().empty());
  BackKeyActionManager::OnBackKeyPushed();
  EXPECT_EQ(backs.size(), 1u);
  (void)second;
}

// This popup offers no way out: it has no buttons, and the back key is pressed once it has
// settled, when input is no longer blocked. It must still be there after as many steps as other
// popups here get to close.
TEST_F(PopupTest, TheQuitPopupShowsWithoutButtonsAndIgnoresTheBackKey) {
  GlobalCanvas::OpenQuitPopup("bye", "deleted");
  engine::GameObject* popup = engine::testing::UiDriver::Find("Home/Canvas/QuitPopup");
  ASSERT_NE(popup, nullptr);
  QuitPopup& quit = *popup->GetComponent<QuitPopup>();
  EXPECT_EQ(quit._titleText->text, "bye");
  EXPECT_EQ(quit._bodyText->text, "deleted");
  EXPECT_TRUE(popup->GetComponentsInChildren<BlockMultiTouchButton>(true).empty());
  EXPECT_TRUE(AnimationUtil::IsAnimating(*quit._popupAnimationRoot));
  SettlePopup();
  BackKeyActionManager::OnBackKeyPushed();
  Step(30);
  EXPECT_NE(engine::testing::UiDriver::Find("Home/Canvas/QuitPopup"), nullptr);
}

TEST_F(PopupTest, AnAnimatorStateCallsBackAfterItsClipInTheAnimatorsTime) {
  auto clip = std::make_shared<engine::AnimationClip>();
  clip->name = "Open";
  clip->length = 0.5f;
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->states = {{"Idle", nullptr, 1}, {"Open", clip, 1}};
  // The clip lasts 0.5 s and time runs at half speed. After 27 frames 0.45 s have passed, or 0.225
  // s scaled, so neither mode is done. Five more frames make 0.53 s unscaled; the scaled mode
  // needs 35 more, 62 in all, for about 0.52 s.
  for (bool unscaled : {false, true}) {
    SCOPED_TRACE(unscaled ? "unscaled" : "scaled");
    engine::GameObject& object = engine::GameObject::Create("Animated", engine::testing::UiDriver::Find("Home/Canvas"));
    engine::Animator& animator = object.AddComponent<engine::Animator>();
    animator.runtimeAnimatorController = controller;
    animator.updateMode = unscaled ? engine::AnimatorUpdateMode::UnscaledTime : engine::AnimatorUpdateMode::Normal;
    Step();
    engine::Time::SetTimeScale(0.5f);
    int finished = 0;
    AnimationUtil::PlayWithFinishCallback(animator, "Open", [&] { ++finished; });
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Open"));
    Step(27, kFrame);
    EXPECT_EQ(finished, 0);
    Step(unscaled ? 5 : 35, kFrame);
    EXPECT_EQ(finished, 1);
    engine::Time::SetTimeScale(1);

    // Starts a second wait and destroys its object at once. The 60 steps are more than the clip
    // needs, so an increase would mean that the callback outlived its animator.
    AnimationUtil::PlayWithFinishCallback(animator, "Open", [&] { ++finished; });
    engine::Destroy(object);
    Step(60);
    EXPECT_EQ(finished, 1) << "the wait ends with the animator's object";
  }
  // An animator without a controller has no state to play, and the call refuses it with an
  // exception instead of waiting for an end that cannot come.
  engine::Animator& bare = engine::GameObject::Create("Bare").AddComponent<engine::Animator>();
  EXPECT_THROW(AnimationUtil::PlayWithFinishCallback(bare, "Open", {}), std::invalid_argument);
}

TEST_F(PopupTest, PauseAndResumeBothClearTheShownNotifications) {
  auto& scheduler = engine::services::Install<engine::services::RecordingNotificationScheduler>();
  app().PostPause(true);
  Step();
  EXPECT_EQ(scheduler.clearDisplayedCount(), 1);
  app().PostPause(false);
  Step();
  EXPECT_EQ(scheduler.clearDisplayedCount(), 2);
  // Losing focus without a pause clears nothing, so the count stays at 2.
  app().PostFocus(false);
  Step();
  EXPECT_EQ(scheduler.clearDisplayedCount(), 2);
}

TEST_F(PopupTest, TheGemCountIsRedrawnForARegisteredPlayerOnly) {
  PlayerInfoUi& bar = GlobalCanvas::GetOrInstantiatePlayerInfoUi();
  bar._gemCountText->SetText("old");
  UserData& user = UserData::Instance();
  Network::ApiResponseSchema::Definition::VirtualCurrency gems;
  // The two amounts add up to 2,500,000,000, above the 32-bit signed maximum of 2,147,483,647, so
  // the total has to be formed and printed in a wider type.
  gems.free_amount = 2'000'000'000;
  gems.paid_amount = 500'000'000;
  user.ResourceData.UpdateGemFromServer(gems);
  // No user id has been set yet, so the call leaves the text alone although the gem data has
  // already changed. After UpdateUser the same call draws the sum of free and paid gems.
  GlobalCanvas::UpdatePlayerGemCount();
  EXPECT_EQ(bar._gemCountText->text, "old");
  user.UpdateUser("id", "password");
  GlobalCanvas::UpdatePlayerGemCount();
  EXPECT_EQ(bar._gemCountText->text, "2500000000");
}

}  // namespace
}  // namespace Vantor::testing
