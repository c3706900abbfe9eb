#pragma once

#include <string>
#include <vector>

#include "engine/services/Service.h"

namespace engine::services {

class RecordingUrlOpener;

// Hands an address to the device, which opens it in the app that serves its scheme (the store
// for "market:", the browser for "https:").
class UrlOpener {
 public:
  using StandIn = RecordingUrlOpener;
  virtual ~UrlOpener() = default;
  virtual void OpenURL(const std::string& url) = 0;

  static UrlOpener& Current() { return Service<UrlOpener>::Current(); }
};

// Stand-in that records every address it is given.
class RecordingUrlOpener : public UrlOpener {
 public:
  using Interface = UrlOpener;
  void OpenURL(const std::string& url) override { urls_.push_back(url); }
  const std::vector<std::string>& openedUrls() const { return urls_; }

 private:
  std::vector<std::string> urls_;
};

}  // namespace engine::services
