/*
 * Lays out the web page popup and hands its parts to WebViewView, which does the loading and the
 * closing.
 */
#include "engine/core/GameObject.h"
#include "engine/services/WebView.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/SceneName.h"
#include "framework/ScreenCanvas.h"
#include "framework/WidgetParts.h"
#include "framework/MenuParts.h"
#include "menu/WebViewModel.h"
#include "menu/WebViewView.h"

namespace Vantor {

void BuildWebViewScene(engine::Scene& scene) {
  engine::GameObject& canvas = engine::GameObject::CreateIn(scene, "Canvas");
  AddScreenCanvas(canvas);
  engine::GameObject& root = engine::GameObject::CreateIn(scene, SceneName::WebView);
  root.AddComponent<WebViewModel>();
  WebViewView& view = root.AddComponent<WebViewView>();
  root.AddComponent<WebViewPresenter>();

  // Writes the popup root into the view, which therefore has to be added first.
  engine::GameObject& panel = MenuParts::BuildPopupPanel(canvas, {1000, 1700}, view._popupRoot);
  view._titleText = MenuParts::Label("TitleText", panel, {900, 90}, {0, 770}, 48);
  // The device draws the page over this rectangle.
  engine::Image& area = WidgetParts::ChildImage("WebViewArea", panel, {940, 1400}, {0, 10});
  area.color = engine::Color(1, 1, 1, 1);
  area.raycastTarget = false;
  // The view passes this rectangle to the web view's set-up, so moving or resizing the image moves
  // the page.
  view._webViewArea = area.gameObject().transform();
  view._webViewObject = engine::GameObject::Create("WebViewObject", &panel).AddComponent<engine::services::WebViewObject>();
  // The area is 1400 high around 10 and so runs from -690 to 710. The button at -775 and the title
  // at 770 stay clear of the page, which would cover them.
  view._closeButton = MenuParts::CloseButton(panel, -775);
}

}  // namespace Vantor
