#pragma once

#include <functional>
#include <string>

#include "engine/async/Task.h"
#include "engine/core/Object.h"
#include "framework/Presenter.h"
#include "framework/View.h"
#include "menu/WebViewModel.h"

namespace engine {
class CanvasGroup;
class Label;
class RectTransform;
namespace services {
class WebViewObject;
}
}  // namespace engine

namespace Vantor {

class BlockMultiTouchButton;

// A page under a title. The page can be closed once it has loaded or failed, or once it has
// done neither for CloseFallbackSeconds: a page that never reports would trap the player.
class WebViewView : public View {
 public:
  static constexpr double CloseFallbackSeconds = 15;

  engine::Ref<BlockMultiTouchButton> _closeButton;
  engine::Ref<engine::CanvasGroup> _popupRoot;
  engine::Ref<engine::Label> _titleText;
  engine::Ref<engine::services::WebViewObject> _webViewObject;
  engine::Ref<engine::RectTransform> _webViewArea;
  std::function<void()> OnClose;
  // Runs once the web view is set up, after the show animation.
  std::function<void()> OnFinishInit;

  void Init() override;
  void InitTitle(const std::string& title);
  void LoadUrl(const std::string& url);
  void OnLoaded(const std::string& url);
  void OnError(const std::string& error);

 private:
  void InitWebView();
  void ShowCloseButton();
  engine::Task<> ShowCloseButtonLater();

  engine::Task<> _closeFallback;
  bool _closing = false;
};

class WebViewPresenter : public Presenter<WebViewModel, WebViewView> {
 public:
  void Init() override;
  void SubscribeModel() override {}
  void SubscribeView() override;
};

}  // namespace Vantor
