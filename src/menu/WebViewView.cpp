/*
 * Runs a web page popup from its show animation to its close. Init plays the animation and then
 * sets up the web view; when that is done, the presenter's OnFinishInit handler loads the model's
 * address. The close button starts hidden and comes up at the first of three events: a load, an
 * error or the end of the fallback wait. Closing hides the page, plays the animation and then has
 * the model unload the scene.
 */
#include "menu/WebViewView.h"

#include "engine/async/Scheduler.h"
#include "engine/core/GameObject.h"
#include "engine/services/WebView.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "framework/AnimationUtil.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/SceneLoader.h"
#include "framework/MenuParts.h"

namespace Vantor {

void WebViewModel::Close() { SceneLoader::Instance().UnloadTopScene(); }

void WebViewView::Init() {
  engine::Ref<WebViewView> self(this);
  if (BlockMultiTouchButton* close = _closeButton.Get()) {
    close->gameObject().SetActive(false);
    close->SetOnPointerClickCallback([self](engine::PointerEventData&) {
      // A second tap during the close animation must do nothing. Close unloads whatever scene is
      // on top, so running it twice could take the screen underneath as well.
      if (!self || self->_closing) return;
      self->_closing = true;
      // The device draws the page over the canvas, so it does not follow the popup's animation and
      // has to go first.
      if (engine::services::WebViewObject* web = self->_webViewObject.Get()) web->SetVisibility(false);
      MenuParts::PlayClose(self->_popupRoot.Get(), [self] {
        if (self && self->OnClose) self->OnClose();
      });
    });
  }
  if (engine::CanvasGroup* root = _popupRoot.Get()) {
    AnimationUtil::PlayPopupShowAnimation(*root, [self] {
      if (self) self->InitWebView();
    });
  } else {
    // Without a popup root there is no animation to wait for, so set-up starts at once.
    InitWebView();
  }
}

void WebViewView::InitWebView() {
  engine::services::WebViewObject* web = _webViewObject.Get();
  engine::RectTransform* area = _webViewArea.Get();
  if (!web || !area) return;
  engine::Ref<WebViewView> self(this);
  View::InitWebView(
      *web, *area,
      [self] {
        if (self && self->OnFinishInit) self->OnFinishInit();
      },
      {},
      [self](const std::string& url) {
        if (self) self->OnLoaded(url);
      },
      [self](const std::string& error) {
        if (self) self->OnError(error);
      });
}

void WebViewView::InitTitle(const std::string& title) {
  if (engine::Label* label = _titleText.Get()) label->SetText(title);
}

void WebViewView::LoadUrl(const std::string& url) {
  if (engine::services::WebViewObject* web = _webViewObject.Get()) web->LoadURL(url);
  _closeFallback = ShowCloseButtonLater();
}

engine::Task<> WebViewView::ShowCloseButtonLater() {
  // Unscaled time keeps the wait at 15 seconds even when the game's clock is slowed or stopped.
  co_await engine::Delay(CloseFallbackSeconds, engine::TimeKind::Unscaled, engine::Ref<WebViewView>(this));
  ShowCloseButton();
}

void WebViewView::OnLoaded(const std::string&) {
  // A load that finishes after the close tap must not bring the page back over the closing popup,
  // hence the _closing test.
  if (engine::services::WebViewObject* web = _webViewObject.Get(); web && !web->visible() && !_closing)
    web->SetVisibility(true);
  ShowCloseButton();
}

void WebViewView::OnError(const std::string&) { ShowCloseButton(); }

void WebViewView::ShowCloseButton() {
  if (BlockMultiTouchButton* close = _closeButton.Get()) close->gameObject().SetActive(true);
}

void WebViewPresenter::Init() { GetView()->InitTitle(GetModel()->Title()); }

void WebViewPresenter::SubscribeView() {
  engine::Ref<WebViewModel> model = Model_;
  engine::Ref<WebViewView> view = View_;
  GetView()->OnClose = [model] {
    if (model) model->Close();
  };
  GetView()->OnFinishInit = [model, view] {
    if (model && view) view->LoadUrl(model->Url());
  };
}

}  // namespace Vantor
