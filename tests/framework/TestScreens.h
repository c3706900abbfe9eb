#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/GameHooks.h"
#include "app/Overlay.h"
#include "data/LocalSaveData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/testing/EngineFixture.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/GlobalCanvas.h"
#include "framework/MinimalScene.h"
#include "framework/Presenter.h"
#include "framework/SceneLoader.h"
#include "framework/SceneName.h"
#include "framework/ScreenCanvas.h"
#include "framework/SharedBars.h"
#include "ScreenBusyChecks.h"

namespace Vantor::testing {

// Every hook of the test screens writes "<scene>:<what>" here.
inline std::vector<std::string>& Log() {
  static std::vector<std::string> log;
  return log;
}

class TestModel : public Model {
 public:
  void Init() override { Log().push_back(name() + ":Model.Init"); }
  void OnBeforeUnloadChildScene(bool isTop) override {
    if (throwOnBeforeUnload) throw std::runtime_error("hook failed");
    Log().push_back(name() + ":Before(" + (isTop ? "true" : "false") + ")");
  }
  void OnAfterUnloadChildScene(bool isTop) override {
    Log().push_back(name() + ":After(" + (isTop ? "true" : "false") + ")");
    if (onAfterUnload) onAfterUnload();
  }
  std::function<void()> onAfterUnload;
  bool throwOnBeforeUnload = false;
  std::string filledByOpener;
};

class TestView : public View {
 public:
  void Init() override { Log().push_back(name() + ":View.Init"); }
};

class TestPresenter : public Presenter<TestModel, TestView> {
 public:
  void SubscribeModel() override { Log().push_back(name() + ":SubscribeModel"); }
  void SubscribeView() override { Log().push_back(name() + ":SubscribeView"); }
  void Init() override { Log().push_back(name() + ":Presenter.Init"); }
};

struct ScreenOptions {
  bool headerAnchor = false;
  bool withBastionLevel = true;
  bool navigationAnchor = false;
  bool throwInBuilder = false;
};

// A screen scene: root "<name>" with model, view and presenter, a canvas root "Canvas".
inline void RegisterScreen(const std::string& name, ScreenOptions options = {}) {
  engine::SceneRegistry::Register(name, [name, options](engine::Scene& scene) {
    if (options.throwInBuilder) throw std::runtime_error("scene file is broken");
    auto& canvasRoot = engine::GameObject::CreateIn(scene, "Canvas");
    AddScreenCanvas(canvasRoot);
    auto& root = engine::GameObject::CreateIn(scene, name);
    root.AddComponent<TestModel>();
    auto& view = root.AddComponent<TestView>();
    root.AddComponent<TestPresenter>();
    if (options.headerAnchor) {
      auto& anchor = engine::GameObject::Create("HeaderAnchor", &canvasRoot).AddComponent<PlayerInfoUiRoot>();
      anchor._withPlayerBastionLevel = options.withBastionLevel;
      view._playerInfoUiRoot = anchor;
    }
    if (options.navigationAnchor)
      view._sceneSwitchUiRoot = engine::GameObject::Create("NavigationAnchor", &canvasRoot).AddComponent<SceneSwitchUiRoot>();
  });
}

// A plain "Home" with both bars, for a test that starts at the navigation bar: the real home's
// own calls and their popups are another test's business.
inline void RegisterPlainHome() {
  engine::SceneRegistry::Register(SceneName::Home, [](engine::Scene& scene) {
    BuildMinimalScene<TestModel>(scene, SceneName::Home, {.header = true, .navigation = true});
  });
}

// The engine with the program's overlay, as start-up leaves it. The program's hooks are in place
// from the binary's main (tests/TestMain.cpp), as Launch puts them.
class FrameworkFixture : public engine::testing::EngineFixture {
 protected:
  void SetUp() override {
    ASSERT_TRUE(GameHooksInstalled()) << "the test binary's main did not install the program's hooks";
    EngineFixture::SetUp();
    AddScreenBusyChecks(ui);
    Log().clear();
    engine::SceneRegistry::Register("Boot", [](engine::Scene& s) { engine::GameObject::CreateIn(s, "Boot"); });
    engine::SceneManager::LoadSceneAsync("Boot").Forget();
    Step();
    CreateGlobalCanvas();
    Step();
  }
  void TearDown() override {
    EngineFixture::TearDown();
    Log().clear();
  }
  // Runs frames until the loader is idle and the top scene's presenter has started.
  void Settle(int frames = 4) { Step(frames); }
  // Runs frames until the show animation and its blocker are done, so that a press reaches the popup.
  void SettlePopup() { ui.WaitIdle(120); }
  // Taps the button as a player would; the tap must reach it (no blocker, nothing in front).
  void Press(const engine::Ref<BlockMultiTouchButton>& button) {
    ASSERT_TRUE(button) << "no such button";
    ui.Tap(button->gameObject());
  }

  static std::vector<std::string> Stack() {
    std::vector<std::string> out;
    for (int i = 0; i < engine::SceneManager::sceneCount(); ++i)
      out.push_back(engine::SceneManager::GetSceneAt(i)->name());
    return out;
  }
  static SceneLoader& Loader() { return SceneLoader::Instance(); }
  // Taps, holds and drags through the real input path, and waits until the screen is idle.
  engine::testing::UiDriver ui{[this] { Step(); }};
  // The player's saved state as its file holds it; empty when nothing is saved or it is unreadable.
  static std::string SavedState() {
    auto text = LocalSaveData::LoadAsString(LocalSaveDataFileName::Key::UserData);
    return text ? *text : std::string();
  }
};

}  // namespace Vantor::testing
