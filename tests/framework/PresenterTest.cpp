/*
 * Starts small registered screens through the scene loader and checks what one does on start: the
 * order of its init steps, the canvas its view picks, what becomes of the shared header and
 * navigation bars, and how it lays out a web view. Tests register their scenes first, request a
 * transition, then call Settle(), because the change finishes over later frames. After that they
 * read Log(), the current view or model, and GlobalCanvas.
 */
#include <gtest/gtest.h>

#include "TestScreens.h"
#include "engine/services/WebView.h"
#include "engine/ui/RectTransform.h"

namespace Vantor::testing {
namespace {

using PresenterTest = FrameworkFixture;

TEST_F(PresenterTest, StartSequenceRunsTheOpenersCallbackBeforeTheModelsInit) {
  RegisterScreen("Home");
  bool canvasSetWhenCalled = false;
  Loader().TransitionScene("Home", [&](Model& m) {
    Log().push_back(m.name() + ":callback");
    canvasSetWhenCalled = SceneLoader::CurrentSceneView()->SceneRootCanvas() != nullptr;
    // Filled before Model.Init runs, so a model can already use the opener's data in its own Init.
    static_cast<TestModel&>(m).filledByOpener = "info";
  });
  Settle();
  EXPECT_EQ(Log(), (std::vector<std::string>{"Home:callback", "Home:Model.Init", "Home:View.Init",
                                             "Home:SubscribeModel", "Home:SubscribeView", "Home:Presenter.Init"}));
  EXPECT_TRUE(canvasSetWhenCalled) << "the callback runs after ValidateView";
  EXPECT_EQ(static_cast<TestModel*>(SceneLoader::CurrentSceneModel())->filledByOpener, "info");
}

TEST_F(PresenterTest, AStoredCallbackRunsOnceAndAnEmptyOneRunsNothing) {
  RegisterScreen("A");
  RegisterScreen("B");
  int calls = 0;
  Loader().TransitionScene("A", [&](Model&) { ++calls; });
  Settle();
  Loader().TransitionScene("B");
  Settle();
  // Still 1 after B has started: A's callback was used up by A and not kept for the next screen.
  EXPECT_EQ(calls, 1);
  // Shows that B really ran its start sequence; without this, the unchanged count could also mean
  // that B never started.
  EXPECT_EQ(Log().back(), "B:Presenter.Init");
  EXPECT_EQ(std::count(Log().begin(), Log().end(), "B:Model.Init"), 1);
}

TEST_F(PresenterTest, ValidateViewTakesTheHighestOverlayCanvasAtTheSceneRoot) {
  // Set by the scene builder during the load, and compared while that scene is still the current
  // one.
  engine::Canvas* ten = nullptr;
  engine::SceneRegistry::Register("Canvases", [&](engine::Scene& s) {
    engine::GameObject::CreateIn(s, "Zero").AddComponent<engine::Canvas>().sortingOrder = 0;
    ten = &engine::GameObject::CreateIn(s, "Ten").AddComponent<engine::Canvas>();
    ten->sortingOrder = 10;
    auto& world = engine::GameObject::CreateIn(s, "World").AddComponent<engine::Canvas>();
    // World has the highest order, 20, but is not an overlay canvas, so the expected pick is Ten
    // with 10, not World and not Zero, which was created first.
    world.renderMode = engine::RenderMode::WorldSpace;
    world.sortingOrder = 20;
    auto& root = engine::GameObject::CreateIn(s, "Screen");
    root.AddComponent<TestModel>();
    root.AddComponent<TestView>();
    root.AddComponent<TestPresenter>();
  });
  // A screen without any canvas still starts; its root canvas is then null, so users of
  // SceneRootCanvas() must expect that.
  engine::SceneRegistry::Register("NoCanvas", [](engine::Scene& s) {
    auto& root = engine::GameObject::CreateIn(s, "Screen");
    root.AddComponent<TestModel>();
    root.AddComponent<TestView>();
    root.AddComponent<TestPresenter>();
  });
  Loader().TransitionScene("Canvases");
  Settle();
  EXPECT_EQ(SceneLoader::CurrentSceneView()->SceneRootCanvas(), ten);
  Loader().TransitionScene("NoCanvas");
  Settle();
  EXPECT_EQ(SceneLoader::CurrentSceneView()->SceneRootCanvas(), nullptr);
}

TEST_F(PresenterTest, BarsNobodyBindsAreDestroyedWhenAScreenStarts) {
  RegisterScreen("WithBars", {.headerAnchor = true, .navigationAnchor = true});
  RegisterScreen("Bare");
  Loader().TransitionScene("WithBars");
  Settle();
  ASSERT_NE(GlobalCanvas::CurrentPlayerInfoUi(), nullptr);
  ASSERT_NE(GlobalCanvas::CurrentSceneSwitchUi(), nullptr);
  EXPECT_EQ(GlobalCanvas::CurrentSceneSwitchUi()->currentScene(), "WithBars");
  // A Ref turns false once its object is destroyed, which tells a destroyed header from one that
  // is merely no longer bound.
  engine::Ref<PlayerInfoUi> header(GlobalCanvas::CurrentPlayerInfoUi());
  Loader().TransitionScene("Bare");
  Settle();
  EXPECT_EQ(GlobalCanvas::CurrentPlayerInfoUi(), nullptr);
  EXPECT_EQ(GlobalCanvas::CurrentSceneSwitchUi(), nullptr);
  EXPECT_FALSE(header) << "parked through the change, then destroyed by the new screen";
}

TEST_F(PresenterTest, AScreenWithAnAnchorKeepsTheBarAcrossALoadAlone) {
  RegisterScreen("First", {.headerAnchor = true});
  RegisterScreen("Second", {.headerAnchor = true, .withBastionLevel = false});
  Loader().TransitionScene("First");
  Settle();
  engine::Ref<PlayerInfoUi> header(GlobalCanvas::CurrentPlayerInfoUi());
  EXPECT_TRUE(header->IsPlayerBastionVisible());
  Loader().TransitionScene("Second");
  Settle();
  // The same header object survived the load and was moved; a rebuilt one would leave this Ref
  // false.
  ASSERT_TRUE(header);
  EXPECT_EQ(header->gameObject().parent()->name(), "HeaderAnchor");
  EXPECT_EQ(header->gameObject().scene()->name(), "Second");
  // The second anchor's setting is applied to the kept bar: the bastion part is hidden and the
  // short frame shown instead.
  EXPECT_FALSE(header->IsPlayerBastionVisible());
  EXPECT_TRUE(header->_frameShort->activeSelf());
}

TEST_F(PresenterTest, InitWebViewSetsMarginsFromTheAreasScreenCorners) {
  RegisterScreen("Web");
  Loader().TransitionScene("Web");
  Settle();
  auto* canvas = engine::SceneManager::GetSceneByName("Web")->FindRoot("Canvas");
  auto& area = engine::GameObject::Create("Area", canvas);
  area.transform().Stretch();
  // The area is stretched over its parent, so these are differences: 1080 - 100 = 980 wide and
  // 1920 - 300 = 1620 high.
  area.transform().sizeDelta = {-100, -300};
  // The half pixel tests the rounding: the top margin is 1920 - 1719.5 = 200.5 and becomes 200,
  // the bottom 99.5 becomes 99.
  area.transform().anchoredPosition = {0, -50.5f};
  auto& web = engine::GameObject::Create("WebView", canvas).AddComponent<engine::services::WebViewObject>();
  std::vector<std::string> seen;
  bool finished = false;
  SceneLoader::CurrentSceneView()->InitWebView(
      web, area.transform(), [&] { finished = true; }, nullptr, [&](const std::string& url) { seen.push_back(url); },
      nullptr);
  // True without a Step() or Settle(), so the callback ran inside InitWebView.
  EXPECT_TRUE(finished);
  EXPECT_FALSE(web.scrollBounce());
  EXPECT_EQ(web.options().androidForceDarkMode, 1);
  EXPECT_TRUE(web.options().zoom);
  EXPECT_FALSE(web.options().transparent);
  // The area spans x 50..1030 and y 99.5..1719.5 on a 1080 x 1920 screen; margins truncate.
  EXPECT_EQ(web.margins(), (engine::services::WebViewObject::Margins{50, 200, 50, 99, false}));
  web.SimulateStarted("https://example.invalid/a");
  web.SimulateError("gone");
  web.SimulateLoaded("https://example.invalid/a");
  // One entry after both a started and a loaded event for the same page: just one of the two
  // reaches this callback, and the error text does not.
  EXPECT_EQ(seen, (std::vector<std::string>{"https://example.invalid/a"}));
}

}  // namespace
}  // namespace Vantor::testing
