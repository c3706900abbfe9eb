#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine::services {

// What an embedded web view is initialised with.
struct WebViewOptions {
  std::function<void(const std::string&)> onMessage;
  bool transparent = false;
  bool zoom = true;
  std::string userAgent;
  std::function<void(const std::string&)> onError;
  std::function<void(const std::string&)> onHttpError;
  std::function<void(const std::string&)> onLoaded;
  int androidForceDarkMode = 0;
  bool enableModernWebView = true;
  int modernContentMode = 0;
  std::function<void(const std::string&)> onStarted;
  std::function<void(const std::string&)> onHooked;
};

// Stand-in for the device's embedded web view: records what it is asked and lets tests
// play the page's events.
class WebViewObject : public Component {
 public:
  void Init(WebViewOptions options);
  void SetScrollBounceEnabled(bool enabled) { scrollBounce_ = enabled; }
  void SetMargins(int left, int top, int right, int bottom, bool relative = false);
  void LoadURL(const std::string& url);
  void SetVisibility(bool visible) { visible_ = visible; }

  bool initialised() const { return initialised_; }
  const WebViewOptions& options() const { return options_; }
  bool scrollBounce() const { return scrollBounce_; }
  bool visible() const { return visible_; }
  struct Margins {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool relative = false;
    bool operator==(const Margins&) const = default;
  };
  const Margins& margins() const { return margins_; }
  const std::vector<std::string>& loadedUrls() const { return urls_; }

  // Plays the page's events as the device would report them.
  void SimulateStarted(const std::string& url);
  void SimulateLoaded(const std::string& url);
  void SimulateError(const std::string& error);

 private:
  WebViewOptions options_;
  bool initialised_ = false;
  bool scrollBounce_ = true;
  bool visible_ = false;
  Margins margins_;
  std::vector<std::string> urls_;
};

}  // namespace engine::services
