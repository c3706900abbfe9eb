#include "framework/GlobalCanvasBuilder.h"

#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "framework/GlobalCanvas.h"
#include "framework/ScreenCanvas.h"
#include "framework/SharedBars.h"

namespace Vantor {
namespace {

constexpr int kOverlaySortingOrder = 100;

engine::GameObject& Layer(const char* name, engine::GameObject& parent) {
  auto& layer = engine::GameObject::Create(name, &parent);
  layer.transform().Stretch();
  return layer;
}

engine::GameObject& BuildPlayerInfoUi(engine::GameObject& parent) {
  auto& bar = engine::GameObject::Create("PlayerInfoUi", &parent);
  bar.transform().anchorMin = {0, 1};
  bar.transform().anchorMax = {1, 1};
  bar.transform().pivot = {0.5f, 1};
  bar.transform().sizeDelta = {0, 160};
  auto& ui = bar.AddComponent<PlayerInfoUi>();
  ui._frameLong = engine::GameObject::Create("FrameLong", &bar);
  ui._frameShort = engine::GameObject::Create("FrameShort", &bar);
  ui._playerBastionRoot = engine::GameObject::Create("PlayerBastionRoot", &bar);
  return bar;
}

engine::GameObject& BuildSceneSwitchUi(engine::GameObject& parent) {
  auto& bar = engine::GameObject::Create("SceneSwitchUi", &parent);
  bar.transform().anchorMin = {0, 0};
  bar.transform().anchorMax = {1, 0};
  bar.transform().pivot = {0.5f, 0};
  bar.transform().sizeDelta = {0, 200};
  bar.AddComponent<SceneSwitchUi>();
  return bar;
}

}  // namespace

GlobalCanvas& CreateGlobalCanvas() {
  engine::App::Current().BeginConstruction();
  auto& root = engine::GameObject::Create("GlobalCanvas");
  AddScreenCanvas(root, kOverlaySortingOrder);

  auto& sceneSwitchHold = Layer("SceneSwitchUiHoldLayer", root);
  auto& playerInfoHold = Layer("PlayerInfoHoldLayer", root);

  auto& blocker = Layer("GlobalBlocker", root);
  blocker.AddComponent<engine::Image>().color = engine::Color::Clear();

  auto& connecting = Layer("ConnectingView", root);
  connecting.AddComponent<engine::Image>().color = engine::Color(0, 0, 0, 0.5f);

  auto& overlay = root.AddComponent<GlobalCanvas>();
  overlay._globalBlocker = blocker;
  overlay._connectingView = &connecting.AddComponent<ConnectingView>();
  overlay._sceneSwitchUiHoldLayer = sceneSwitchHold;
  overlay._playerInfoHoldLayer = playerInfoHold;
  overlay._sceneSwitchUiTemplate = BuildSceneSwitchUi;
  overlay._playerInfoUiTemplate = BuildPlayerInfoUi;
  engine::DontDestroyOnLoad(root);
  engine::App::Current().EndConstruction();
  return overlay;
}

}  // namespace Vantor
