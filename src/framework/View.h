#pragma once

#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "framework/Restricted.h"

namespace engine {
class Canvas;
class RectTransform;
namespace services {
class WebViewObject;
}
}  // namespace engine

namespace Vantor {

class SceneSwitchUiRoot;
class PlayerInfoUiRoot;

// Base of every screen view.
class View : public RestrictedView {
 public:
  void Awake() override {}
  void Start() override {}
  virtual void Init() = 0;

  // The root canvas of the view's scene; popups are placed under it.
  engine::Canvas* SceneRootCanvas() const { return sceneRootCanvas_.Get(); }
  void SetSceneRootCanvas(engine::Canvas* canvas);
  // The anchors of the navigation bar and the header bar, or null when the scene shows none.
  SceneSwitchUiRoot* sceneSwitchUiRoot() const { return _sceneSwitchUiRoot.Get(); }
  PlayerInfoUiRoot* playerInfoUiRoot() const { return _playerInfoUiRoot.Get(); }

  // Set by the scene's builder.
  engine::Ref<SceneSwitchUiRoot> _sceneSwitchUiRoot;
  engine::Ref<PlayerInfoUiRoot> _playerInfoUiRoot;

  using UrlCallback = std::function<void(const std::string&)>;
  // Sets up an embedded web view over the screen rectangle of webViewArea.
  void InitWebView(engine::services::WebViewObject& webViewObject, const engine::RectTransform& webViewArea,
                   std::function<void()> onFinishInit, UrlCallback onStarted, UrlCallback onLoaded,
                   UrlCallback onError);

 private:
  engine::Ref<engine::Canvas> sceneRootCanvas_;
};

}  // namespace Vantor
