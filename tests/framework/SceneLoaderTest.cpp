/*
 * Drives the scene loader through loads alone, additive children, pops and replacements of the top
 * scene, and checks the resulting stack, hook order, bars and released holds. A request does its
 * first part during the call and the rest over later frames. Tests therefore look at the state
 * right after the call, advance with Step(), or run to the end with Settle(). Guards set in
 * OnBeforeTransition can hold a request open, which lets a test send others while the loader is
 * busy. ExpectNothingRaised() is the shared check that no busy flag, indicator or blocker is left
 * behind.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>

#include "TestScreens.h"
#include "assets/AssetBundleCache.h"
#include "engine/assets/Resources.h"
#include "engine/async/Signal.h"
#include "engine/core/Time.h"

namespace Vantor::testing {
namespace {

// Gives each test a stack holding Home alone and an empty log. Scene names say which anchors a
// screen has; the plain ones have neither header nor navigation bar.
class SceneLoaderTest : public FrameworkFixture {
 protected:
  void SetUp() override {
    FrameworkFixture::SetUp();
    for (auto n : {"Home", "Craft", "Detail", "Shop", "Other"}) RegisterScreen(n);
    RegisterScreen("HomeWithHeader", {.headerAnchor = true, .withBastionLevel = true});
    RegisterScreen("ChildWithHeader", {.headerAnchor = true, .withBastionLevel = false});
    // Its builder throws, so a change to it fails while the scene is being built, after the
    // request was accepted.
    RegisterScreen("Broken", {.throwInBuilder = true});
    RegisterScreen("NavHome", {.navigationAnchor = true});
    RegisterScreen("NavOther", {.navigationAnchor = true});
    RegisterScreen("NavChild", {.navigationAnchor = true});
    Loader().TransitionScene("Home");
    Settle();
    // Drops the entries of Home's own start, so that a test's log holds just what its own requests
    // caused.
    Log().clear();
  }
  // Steps two frames first, so that work still pending after a request can finish or fail before
  // the flag and the counts are read.
  void ExpectNothingRaised() {
    Step(2);
    EXPECT_FALSE(Loader().IsTransitioning());
    EXPECT_EQ(GlobalCanvas::ConnectingCount(), 0);
    EXPECT_EQ(GlobalCanvas::BlockingCount(), 0);
    EXPECT_FALSE(GlobalCanvas::IsBlocking());
  }
  // A guard that answers what the test sets, when the test says so.
  struct ScriptedGuard {
    // Shared with the waiting guard. For another round the test puts a new signal here, since the
    // guard reads this field when it starts to wait.
    std::shared_ptr<engine::Signal> answer = std::make_shared<engine::Signal>();
    bool result = true;
    int runs = 0;
  };
  // The guard counts a run before it waits, so runs tells how often it was asked, not how often it
  // answered. It reads result after the wait, so a test may change that until it sets the signal.
  void Install(std::shared_ptr<ScriptedGuard> g) {
    Loader().OnBeforeTransition = [g]() -> engine::Task<bool> {
      ++g->runs;
      co_await engine::Wait(g->answer);
      co_return g->result;
    };
  }
};

TEST_F(SceneLoaderTest, ASecondRequestInTheSameFrameIsDropped) {
  bool secondCalled = false;
  Loader().TransitionScene("Craft");
  Loader().TransitionScene("Shop", [&](Model&) { secondCalled = true; });
  Settle();
  // The first request wins and loads alone, so Craft takes the place of Home instead of stacking
  // on it.
  EXPECT_EQ(Stack(), (std::vector<std::string>{"Craft"}));
  // The dropped request's callback is dropped with it, and is not handed to Craft's model.
  EXPECT_FALSE(secondCalled);
  ExpectNothingRaised();
}

TEST_F(SceneLoaderTest, AGuardAnsweringFalseChangesNothingAndStays) {
  auto guard = std::make_shared<ScriptedGuard>();
  guard->result = false;
  Install(guard);
  Loader().TransitionScene("Craft");
  guard->answer->Set();
  // A refused change does not raise the connecting indicator, not even for the rest of this frame.
  EXPECT_EQ(GlobalCanvas::ConnectingCount(), 0);
  Settle();
  EXPECT_EQ(Stack(), (std::vector<std::string>{"Home"}));
  // After a no the guard stays installed, so the next request is asked again.
  EXPECT_TRUE(static_cast<bool>(Loader().OnBeforeTransition));
  ExpectNothingRaised();
  guard->answer = std::make_shared<engine::Signal>();
  guard->result = true;
  Loader().UnloadTopScene();  // one scene only: refused before the guard
  Loader().TransitionScene("Craft", {}, engine::LoadSceneMode::Additive);
  // One run for the refused change and one for the additive Craft; the refused pop added none.
  EXPECT_EQ(guard->runs, 2);
  guard->answer->Set();
  Settle();
  EXPECT_EQ(Stack(), (std::vector<std::string>{"Home", "Craft"}));
  EXPECT_FALSE(static_cast<bool>(Loader().OnBeforeTransition)) << "a passed guard is cleared";
}

TEST_F(SceneLoaderTest, ARequestWhileTheGuardAnswersIsDropped) {
  auto guard = std::make_shared<ScriptedGuard>();
  Install(guard);
  bool secondCalled = false;
  Loader().TransitionScene("Craft");
  // Lets a frame pass with the guard still unanswered, so the next two requests meet a loader that
  // is waiting, not one that was called in the same frame.
  Step();
  Loader().TransitionScene("Shop", [&](Model&) { secondCalled = true; });
  Loader().UnloadTopScene();
  EXPECT_EQ(guard->runs, 1) << "the busy flag is taken before the guard is awaited";
  guard->answer->Set();
  Settle();
  EXPECT_EQ(Stack(), (std::vector<std::string>{"Craft"}));
  EXPECT_FALSE(secondCalled);
  ExpectNothingRaised();
}

TEST_F(SceneLoaderTest, AGuardMayRemoveItselfWhileItAnswers) {
  auto answer = std::make_shared<engine::Signal>();
  auto sent = std::make_shared<bool>(false);
  // Like a sync that drops its own guard once its log is sent, then answers.
  Loader().OnBeforeTransition = [answer, sent]() -> engine::Task<bool> {
    co_await engine::Wait(answer);
    // A coroutine lambda reads its captures through the closure object, not from its own frame.
    // Clearing the member destroys the closure stored there, so the use of sent below works only
    // while the loader keeps the running guard alive elsewhere until it has answered.
    Loader().OnBeforeTransition = nullptr;
    *sent = true;
    co_return *sent;
  };
  Loader().TransitionScene("Craft");
  answer->Set();
  Settle();
  EXPECT_EQ(Stack(), (std::vector<std::string>{"Craft"}));
  ExpectNothingRaised();
}

TEST_F(SceneLoaderTest, AChangeFailingAfterItsLoadLeavesTheNextRequestBusy) {
  Loader().TransitionScene("Detail", {}, engine::LoadSceneMode::Additive);
  Settle();
  // A replace loads the new child first and unloads the old one later, so its second half can fail
  // when the loader already accepts other requests.
  Loader().ReplaceTopScene("Shop");
  Step();  // Shop is loaded; Detail unloads at the end of the next frame
  ASSERT_FALSE(Loader().IsTransitioning());
  // Throws when unused assets are released, which here makes the pending unload of Detail fail.
  int releaser = engine::Resources::AddUnusedAssetReleaser([] { throw std::runtime_error("release failed"); });
  auto guard = std::make_shared<ScriptedGuard>();
  Install(guard);
  Loader().TransitionScene("Other");
  Step();
  // Removed before the guard answers, so that the change to Other does not fail in the same way.
  engine::Resources::RemoveUnusedAssetReleaser(releaser);
  EXPECT_EQ(reportedExceptions().size(), 1u);
  EXPECT_TRUE(Loader().IsTransitioning()) << "the failure belongs to the replace, not to the request after it";
  // Dropped, because Other still holds the busy flag. Had the failed replace cleared that flag,
  // this request would have asked the guard again and runs would be 2.
  Loader().TransitionScene("Craft");
  EXPECT_EQ(guard->runs, 1);
  guard->answer->Set();
  Settle();
  EXPECT_EQ(Stack(), (std::vector<std::string>{"Other"}));
  ExpectNothingRaised();
}

TEST_F(SceneLoaderTest, AChangeShowsTheConnectingIndicatorAndReleasesBundles) {
  // Compared as a difference, because the load in SetUp may already have counted.
  int removed = AssetBundleCache::Instance().RemoveCount();
  Loader().TransitionScene("Craft");
  EXPECT_EQ(GlobalCanvas::ConnectingCount(), 1);
  EXPECT_TRUE(Loader().IsTransitioning());
  // Already counted before any frame has passed: bundles are released within the call, not after
  // the load.
  EXPECT_EQ(AssetBundleCache::Instance().RemoveCount(), removed + 1);
  Settle();
  ExpectNothingRaised();
}

TEST_F(SceneLoaderTest, LoadingAloneResetsTheTimeScaleAndAChildDoesNot) {
  // Zero is the paused game: the changes must finish even then. In each round the child keeps the
  // scale, 2 or 0, and loading Home alone sets it back to 1.
  for (float scale : {2.0f, 0.0f}) {
    engine::Time::SetTimeScale(scale);
    Loader().TransitionScene("Detail", {}, engine::LoadSceneMode::Additive);
    Settle();
    EXPECT_EQ(engine::Time::TimeScale(), scale);
    Loader().TransitionScene("Home");
    Settle();
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
  }
}

TEST_F(SceneLoaderTest, PopRunsTheChildHooksTopDown) {
  Loader().TransitionScene("Detail", {}, engine::LoadSceneMode::Additive);
  Settle();
  Loader().TransitionScene("Shop", {}, engine::LoadSceneMode::Additive);
  Settle();
  // Cleared once all three screens have started, so that just the pop's entries remain.
  Log().clear();
  Loader().UnloadTopScene();
  EXPECT_EQ(GlobalCanvas::BlockingCount(), 1) << "a pop holds the blocker, not the indicator";
  EXPECT_EQ(GlobalCanvas::ConnectingCount(), 0);
  Settle();
  EXPECT_EQ(Stack(), (std::vector<std::string>{"Home", "Detail"}));
  // Shop is popped, so Detail and Home get the hooks, from the top down. The flag is true for
  // Detail, which becomes the top scene, and false for Home below it. Both Before hooks run ahead
  // of the first After.
  EXPECT_EQ(Log(), (std::vector<std::string>{"Detail:Before(true)", "Home:Before(false)", "Detail:After(true)",
                                             "Home:After(false)"}));
  ExpectNothingRaised();
}

TEST_F(SceneLoaderTest, ReplaceTopSceneSwapsTheChildWithoutHooks) {
  Loader().TransitionScene("Detail", {}, engine::LoadSceneMode::Additive);
  Settle();
  Log().clear();
  Loader().ReplaceTopScene("Shop");
  Settle();
  EXPECT_EQ(Stack(), (std::vector<std::string>{"Home", "Shop"}));
  // Shop's own start entries are in the log too, so each entry is searched for hook names instead
  // of expecting an empty log.
  for (auto& e : Log()) EXPECT_EQ(e.find("Before"), std::string::npos) << e;
  for (auto& e : Log()) EXPECT_EQ(e.find("After"), std::string::npos) << e;
  ExpectNothingRaised();
}

TEST_F(SceneLoaderTest, PopBringsTheHeaderBackToTheLowerAnchor) {
  Loader().TransitionScene("HomeWithHeader");
  Settle();
  engine::Ref<PlayerInfoUi> header(GlobalCanvas::CurrentPlayerInfoUi());
  ASSERT_TRUE(header);
  Loader().TransitionScene("ChildWithHeader", {}, engine::LoadSceneMode::Additive);
  Settle();
  EXPECT_EQ(header->gameObject().scene()->name(), "ChildWithHeader");
  EXPECT_FALSE(header->IsPlayerBastionVisible());
  Loader().UnloadTopScene();
  Settle();
  ASSERT_TRUE(header);
  EXPECT_EQ(header->gameObject().scene()->name(), "HomeWithHeader");
  // Hidden while the child showed the header, visible again now: binding to the lower anchor also
  // applies that anchor's bastion setting.
  EXPECT_TRUE(header->IsPlayerBastionVisible());
}

TEST_F(SceneLoaderTest, PopDestroysTheHeaderWhenNoSceneBelowShowsIt) {
  // Home has no header anchor, so this child is the one that brings the header in, and after the
  // pop no scene is left to take it.
  Loader().TransitionScene("ChildWithHeader", {}, engine::LoadSceneMode::Additive);
  Settle();
  engine::Ref<PlayerInfoUi> header(GlobalCanvas::CurrentPlayerInfoUi());
  ASSERT_TRUE(header);
  Loader().UnloadTopScene();
  Settle();
  EXPECT_FALSE(header);
  EXPECT_EQ(GlobalCanvas::CurrentPlayerInfoUi(), nullptr);
}

TEST_F(SceneLoaderTest, PopOfAChildWithoutAnchorsLeavesTheBarsBound) {
  Loader().TransitionScene("HomeWithHeader");
  Settle();
  engine::Ref<PlayerInfoUi> header(GlobalCanvas::CurrentPlayerInfoUi());
  Loader().TransitionScene("Detail", {}, engine::LoadSceneMode::Additive);
  Settle();
  Loader().UnloadTopScene();
  Settle();
  // Detail has no header anchor, yet its start must not destroy the bar, since Home below it still
  // shows it.
  ASSERT_TRUE(header);
  EXPECT_EQ(header->gameObject().parent()->name(), "HeaderAnchor");
  EXPECT_EQ(header->gameObject().scene()->name(), "HomeWithHeader");
}

TEST_F(SceneLoaderTest, RequestsThatCannotBeServedAreRefusedWithNothingRaised) {
  Loader().UnloadTopScene();  // the only scene
  ::testing::internal::CaptureStderr();
  Loader().TransitionScene("NoSuchScene");
  EXPECT_NE(::testing::internal::GetCapturedStderr().find("NoSuchScene"), std::string::npos)
      << "a change to a name that is no scene is reported in the log";
  // Checked straight after the call: the refusal takes no busy flag, not even for one frame.
  EXPECT_FALSE(Loader().IsTransitioning());
  ExpectNothingRaised();
  EXPECT_EQ(Stack(), (std::vector<std::string>{"Home"}));
  // A valid request right after the refused ones still goes through.
  Loader().TransitionScene("Craft");
  Settle();
  EXPECT_EQ(Stack(), (std::vector<std::string>{"Craft"}));
}

TEST_F(SceneLoaderTest, AFailingChangeOrPopReleasesEverything) {
  bool staleCallbackRan = false;
  Loader().TransitionScene("Broken", [&](Model&) { staleCallbackRan = true; }, engine::LoadSceneMode::Additive);
  Settle();
  // The exception count runs on through this test: 1 for the failed load, 2 after the failing pop,
  // 3 after the failing guard.
  EXPECT_EQ(reportedExceptions().size(), 1u);
  ExpectNothingRaised();
  // Loaded past the loader, so no callback belongs to this scene; one left over from the failed
  // change would show up here.
  engine::SceneManager::LoadSceneAsync("Other", engine::LoadSceneMode::Additive).Forget();
  Settle();
  EXPECT_FALSE(staleCallbackRan) << "the failed change's callback is not handed to a later scene";
  Loader().UnloadTopScene();
  Settle();

  Loader().TransitionScene("Detail", {}, engine::LoadSceneMode::Additive);
  Settle();
  // Index 0 is the bottom scene, which stays loaded in a pop. Its hook throws before the unload,
  // after the blocker was raised.
  static_cast<TestModel*>(SceneLoader::GetSceneModel(engine::SceneManager::GetSceneAt(0)))->throwOnBeforeUnload = true;
  Loader().UnloadTopScene();
  Settle();
  EXPECT_EQ(reportedExceptions().size(), 2u);
  ExpectNothingRaised();

  Loader().OnBeforeTransition = []() -> engine::Task<bool> {
    throw std::runtime_error("guard failed");
    // Never reached, but it makes the lambda a coroutine, so the exception goes through the task
    // instead of being a plain throw from an ordinary function.
    co_return true;
  };
  Loader().TransitionScene("Shop");
  Settle();
  EXPECT_EQ(reportedExceptions().size(), 3u);
  ExpectNothingRaised();
}

// Like the craft screen's guard awaiting a failure popup that closes: its wait ends with
// the popup, and the request's chain is destroyed instead of answered.
TEST_F(SceneLoaderTest, AChangeOrPopWhoseGuardDiesWithItsObjectReleasesEverything) {
  // A second scene is needed, as a pop of the only one would be refused before its guard runs.
  Loader().TransitionScene("Detail", {}, engine::LoadSceneMode::Additive);
  Settle();
  struct Case {
    const char* what;
    std::function<void()> request;
  };
  for (const Case& c : {Case{"change", [] { Loader().TransitionScene("Shop"); }},
                        Case{"pop", [] { Loader().UnloadTopScene(); }}}) {
    SCOPED_TRACE(c.what);
    engine::Ref<engine::GameObject> popup(engine::GameObject::Create("FailurePopup"));
    Loader().OnBeforeTransition = [popup]() -> engine::Task<bool> {
      // The condition never becomes true, so the wait can end only with the popup it is tied to.
      co_await engine::WaitUntil([] { return false; }, popup);
      co_return true;
    };
    c.request();
    Step();
    EXPECT_TRUE(Loader().IsTransitioning());
    engine::Destroy(*popup);
    Step(2);
    ExpectNothingRaised();
    // The request ends as if it had not been made: the stack is unchanged and, as checked next,
    // the destroyed chain is not reported as an error.
    EXPECT_EQ(Stack(), (std::vector<std::string>{"Home", "Detail"}));
    EXPECT_TRUE(reportedExceptions().empty());
  }
  // A guard is cleared by the loader only when it passes, and this one never answered, so it is
  // still installed.
  Loader().OnBeforeTransition = nullptr;  // its screen removes the guard
  Loader().UnloadTopScene();
  Settle();
  EXPECT_EQ(Stack(), (std::vector<std::string>{"Home"})) << "later requests run again";
}

TEST_F(SceneLoaderTest, APopReleasesItsBundlesAndUnusedAssets) {
  Loader().TransitionScene("Detail", {}, engine::LoadSceneMode::Additive);
  Settle();
  int released = 0;
  int releaser = engine::Resources::AddUnusedAssetReleaser([&] { ++released; });
  int removed = AssetBundleCache::Instance().RemoveCount();
  Loader().UnloadTopScene();
  // As with a change, the bundles are released within the call; the unused assets follow during
  // the pop.
  EXPECT_EQ(AssetBundleCache::Instance().RemoveCount(), removed + 1);
  Settle();
  // The releaser refers to a local of this test, so it must be gone before the test returns.
  engine::Resources::RemoveUnusedAssetReleaser(releaser);
  EXPECT_EQ(released, 1);
  EXPECT_EQ(Stack(), (std::vector<std::string>{"Home"}));
}

TEST_F(SceneLoaderTest, APopIsIdleBeforeTheAfterHooksRun) {
  Loader().TransitionScene("Detail", {}, engine::LoadSceneMode::Additive);
  Settle();
  // Stays valid through the pop, because Home is the scene that remains.
  auto* home = static_cast<TestModel*>(SceneLoader::GetSceneModel(engine::SceneManager::GetSceneAt(0)));
  // An optional tells a hook that never ran from one that ran and found the loader idle.
  std::optional<bool> busyInHook;
  bool assetsReleasedFirst = false;
  int released = 0;
  int releaser = engine::Resources::AddUnusedAssetReleaser([&] { ++released; });
  home->onAfterUnload = [&] {
    busyInHook = Loader().IsTransitioning();
    // Recorded inside the hook, since after Settle() the order of the release and the hook could
    // no longer be seen.
    assetsReleasedFirst = released == 1;
  };
  Loader().UnloadTopScene();
  Settle();
  engine::Resources::RemoveUnusedAssetReleaser(releaser);
  ASSERT_TRUE(busyInHook.has_value());
  EXPECT_FALSE(*busyInHook) << "a hook may start the next change";
  EXPECT_TRUE(assetsReleasedFirst);
}

TEST_F(SceneLoaderTest, AReplaceHoldsTheConnectingIndicatorUntilTheOldChildIsGone) {
  Loader().TransitionScene("Detail", {}, engine::LoadSceneMode::Additive);
  Settle();
  Loader().ReplaceTopScene("Shop");
  int most = 0;
  // Looks before it steps, so frame 0 is the state right after the request. While Detail is loaded
  // there must be no frame without a hold, or input could get through between the load and the
  // unload.
  for (int frame = 0; frame < 6; ++frame) {
    bool oldChildLoaded = engine::SceneManager::GetSceneByName("Detail") != nullptr;
    if (oldChildLoaded) {
      EXPECT_TRUE(GlobalCanvas::IsBlocking()) << "frame " << frame;
      EXPECT_GE(GlobalCanvas::ConnectingCount(), 1) << "frame " << frame;
    }
    most = std::max(most, GlobalCanvas::ConnectingCount());
    Step();
  }
  // Two at once means that the holds overlap: the unload raises its own before the load's is
  // released.
  EXPECT_EQ(most, 2) << "the unload of the replaced child raises its own hold";
  EXPECT_EQ(Stack(), (std::vector<std::string>{"Home", "Shop"}));
  ExpectNothingRaised();
}

TEST_F(SceneLoaderTest, TheNavigationBarIsParkedAndBoundAgain) {
  Loader().TransitionScene("NavHome");
  Settle();
  engine::Ref<SceneSwitchUi> bar(GlobalCanvas::CurrentSceneSwitchUi());
  ASSERT_TRUE(bar);
  // Reads through the bar, so each use needs the check before it that the bar still exists.
  auto anchorScene = [&] { return bar->gameObject().parent()->scene()->name(); };
  Loader().TransitionScene("NavChild", {}, engine::LoadSceneMode::Additive);
  Settle();
  ASSERT_TRUE(bar);
  EXPECT_EQ(anchorScene(), "NavChild");
  Loader().UnloadTopScene();
  Settle();
  ASSERT_TRUE(bar) << "parked through the pop, not rebuilt";
  EXPECT_EQ(bar->gameObject().parent()->name(), "NavigationAnchor");
  EXPECT_EQ(anchorScene(), "NavHome");
  Loader().TransitionScene("NavOther");
  Settle();
  ASSERT_TRUE(bar) << "parked through a load alone";
  EXPECT_EQ(anchorScene(), "NavOther");
  // The kept bar must also be told its new screen, or it would still name the old one.
  EXPECT_EQ(bar->currentScene(), "NavOther");
  Loader().TransitionScene("NavChild", {}, engine::LoadSceneMode::Additive);
  Settle();
  // Loading alone removes both NavOther and NavChild, and Home has no navigation anchor, so the
  // parked bar finds no taker and is destroyed.
  Loader().TransitionScene("Home");
  Settle();
  EXPECT_FALSE(bar) << "no scene shows it any more";
}

}  // namespace
}  // namespace Vantor::testing
