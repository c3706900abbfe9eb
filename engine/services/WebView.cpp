/*
 * Requests only change stored state here, and the callbacks handed to Init run solely when a
 * Simulate call plays their event, each inside Guarded.
 */
#include "engine/services/WebView.h"

#include "engine/core/Exceptions.h"

namespace engine::services {

void WebViewObject::Init(WebViewOptions options) {
  options_ = std::move(options);
  initialised_ = true;
}

void WebViewObject::SetMargins(int left, int top, int right, int bottom, bool relative) {
  margins_ = {left, top, right, bottom, relative};
}

void WebViewObject::LoadURL(const std::string& url) { urls_.push_back(url); }

void WebViewObject::SimulateStarted(const std::string& url) {
  // An empty std::function throws when called, so a callback left unset, as before Init, makes
  // this do nothing.
  if (options_.onStarted) Guarded("web view started", [&] { options_.onStarted(url); });
}
void WebViewObject::SimulateLoaded(const std::string& url) {
  if (options_.onLoaded) Guarded("web view loaded", [&] { options_.onLoaded(url); });
}
void WebViewObject::SimulateError(const std::string& error) {
  if (options_.onError) Guarded("web view error", [&] { options_.onError(error); });
}

}  // namespace engine::services
