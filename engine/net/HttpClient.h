#pragma once

#include <vector>

#include "engine/core/App.h"

namespace engine {

namespace detail {
struct HttpTransfer;
}

// Owns the curl multi handle of the running engine and drives its transfers from step 1
// of the frame. Made on first use; torn down, with every transfer aborted, at shutdown.
class HttpClient {
 public:
  static HttpClient& Current();
  // Null before the first request of this engine and after its shutdown.
  static HttpClient* Existing();

  void Start(detail::HttpTransfer& transfer);
  // Takes a transfer out of the multi handle without completing it.
  void Detach(detail::HttpTransfer& transfer);
  int InFlight() const { return static_cast<int>(transfers_.size()); }

  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

 private:
  HttpClient();
  ~HttpClient();
  void Poll();
  void Finish(detail::HttpTransfer& transfer, int curlCode);
  static void Shutdown();

  void* multi_ = nullptr;  // CURLM*
  App::HookId hook_ = 0;
  std::vector<detail::HttpTransfer*> transfers_;
};

}  // namespace engine
