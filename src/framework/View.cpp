/*
 * Stores the scene's canvas and sets up an embedded web view: options first, then Init, then
 * margins worked out from a rectangle's corners.
 */
#include "framework/View.h"

#include "engine/core/App.h"
#include "engine/services/WebView.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Vantor {

void View::SetSceneRootCanvas(engine::Canvas* canvas) { sceneRootCanvas_ = canvas; }

void View::InitWebView(engine::services::WebViewObject& webViewObject, const engine::RectTransform& webViewArea,
                       std::function<void()> onFinishInit, UrlCallback onStarted, UrlCallback onLoaded,
                       UrlCallback onError) {
  // Lets a caller pass an empty callback: the wrapper checks first, since calling an empty
  // std::function throws.
  auto wrap = [](UrlCallback cb) -> UrlCallback {
    return [cb = std::move(cb)](const std::string& s) {
      if (cb) cb(s);
    };
  };
  engine::services::WebViewOptions options;
  options.transparent = false;
  options.zoom = true;
  options.userAgent = "";
  options.onError = wrap(std::move(onError));
  options.onLoaded = wrap(std::move(onLoaded));
  options.androidForceDarkMode = 1;
  options.enableModernWebView = true;
  options.modernContentMode = 0;
  options.onStarted = wrap(std::move(onStarted));
  webViewObject.Init(std::move(options));
  webViewObject.SetScrollBounceEnabled(false);

  // Corner 0 gives the left and bottom margins, corner 2 the top and right. On a 1080 by 1920
  // screen, corners (40, 200) and (1040, 1700) give left 40, top 220, right 40, bottom 200.
  auto corners = webViewArea.GetWorldCorners();
  const float screenWidth = static_cast<float>(engine::Screen::Width());
  const float screenHeight = static_cast<float>(engine::Screen::Height());
  webViewObject.SetMargins(static_cast<int>(corners[0].x), static_cast<int>(screenHeight - corners[2].y),
                           static_cast<int>(screenWidth - corners[2].x), static_cast<int>(corners[0].y), false);
  // Called before this method returns, without waiting for a page to load.
  if (onFinishInit) onFinishInit();
}

}  // namespace Vantor
