/*
 * Checks that the header and navigation bars held by GlobalCanvas keep their size and scale across
 * scene loads, and that a scene's start sequence binds them between the inits and the
 * subscriptions. Both tests move between screens registered in SetUp, and call Settle after a load
 * or unload so that the loader's frames have run before anything is read. The order test reads the
 * shared Log, where the screens' hooks and the wrapped bar templates write side by side.
 */
#include <gtest/gtest.h>

#include "TestScreens.h"
#include "engine/core/App.h"
#include "engine/ui/RectTransform.h"

namespace Vantor::testing {
namespace {

class SharedBarsTest : public FrameworkFixture {
 protected:
  void SetUp() override {
    FrameworkFixture::SetUp();
    RegisterScreen("First", {.headerAnchor = true, .navigationAnchor = true});
    // Turns the bastion level off, unlike the other two, so that going between First and Second
    // also changes how the header is configured.
    RegisterScreen("Second", {.headerAnchor = true, .withBastionLevel = false, .navigationAnchor = true});
    RegisterScreen("Child", {.headerAnchor = true, .navigationAnchor = true});
  }
};

engine::Vector2 ScreenSize(const engine::Component& bar) {
  engine::Rect r = bar.transform().WorldRect();
  return {r.width, r.height};
}

TEST_F(SharedBarsTest, BarsKeepTheirSizeAcrossLoadsAtEveryScreenSize) {
  struct Size {
    int width, height;
  };
  for (Size size : {Size{1080, 1920}, Size{1440, 2560}, Size{2560, 1440}}) {
    SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
    app().SetScreenSize(size.width, size.height);
    Loader().TransitionScene("First");
    Settle();
    ASSERT_NE(GlobalCanvas::CurrentPlayerInfoUi(), nullptr);
    const engine::Vector2 header = ScreenSize(*GlobalCanvas::CurrentPlayerInfoUi());
    const engine::Vector2 navigation = ScreenSize(*GlobalCanvas::CurrentSceneSwitchUi());
    // Passes 0 and 2 load Second and pass 1 loads First, so a pass never reloads the screen it
    // starts on.
    for (int load = 0; load < 3; ++load) {
      Loader().TransitionScene(load % 2 ? "First" : "Second");
      Settle();
      Loader().TransitionScene("Child", {}, engine::LoadSceneMode::Additive);
      Settle();
      Loader().UnloadTopScene();
      Settle();
      // The bars are fetched again after the loads, so the check holds even if a bar has become
      // another object.
      for (engine::Component* bar : std::initializer_list<engine::Component*>{
               GlobalCanvas::CurrentPlayerInfoUi(), GlobalCanvas::CurrentSceneSwitchUi()}) {
        ASSERT_NE(bar, nullptr);
        EXPECT_FLOAT_EQ(bar->transform().localScale.x, 1) << bar->name() << " after load " << load;
        EXPECT_FLOAT_EQ(bar->transform().localScale.y, 1) << bar->name() << " after load " << load;
      }
      EXPECT_NEAR(ScreenSize(*GlobalCanvas::CurrentPlayerInfoUi()).x, header.x, 1e-2);
      EXPECT_NEAR(ScreenSize(*GlobalCanvas::CurrentPlayerInfoUi()).y, header.y, 1e-2);
      EXPECT_NEAR(ScreenSize(*GlobalCanvas::CurrentSceneSwitchUi()).y, navigation.y, 1e-2);
    }
  }
}

TEST_F(SharedBarsTest, TheStartSequenceBindsTheNavigationBarThenTheHeaderAfterTheInits) {
  GlobalCanvas& overlay = *GlobalCanvas::Instance();
  auto logged = [](const char* what, engine::Prefab build) -> engine::Prefab {
    return [what, build](engine::GameObject& parent) -> engine::GameObject& {
      Log().push_back(what);
      return build(parent);
    };
  };
  // The builder is copied into the wrapper before the member is overwritten, so the wrapper calls
  // the earlier builder and not itself.
  overlay._playerInfoUiTemplate = logged("header bound", overlay._playerInfoUiTemplate);
  overlay._sceneSwitchUiTemplate = logged("navigation bound", overlay._sceneSwitchUiTemplate);
  Loader().TransitionScene("First");
  Settle();
  EXPECT_EQ(Log(), (std::vector<std::string>{"First:Model.Init", "First:View.Init", "navigation bound",
                                             "header bound", "First:SubscribeModel", "First:SubscribeView",
                                             "First:Presenter.Init"}));
}

}  // namespace
}  // namespace Vantor::testing
