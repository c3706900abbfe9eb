#pragma once

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/Signal.h"
#include "engine/net/HttpHeaders.h"
#include "engine/net/HttpRequest.h"

namespace engine {
class HttpClient;
}

namespace engine::detail {

// The state of one request, at a stable address while curl holds it.
struct HttpTransfer {
  HttpMethod method = HttpMethod::Get;
  std::string url;
  HttpHeaders requestHeaders;
  std::string body;
  double timeout = 0;
  std::string downloadPath;
  std::optional<uint64_t> maxBodyBytes;
  bool followRedirects = true;
  std::string trustedCertificates;

  HttpState state = HttpState::Idle;
  std::shared_ptr<Signal> done = std::make_shared<Signal>();
  // Released as soon as the exchange ends, before anyone who awaits it resumes.
  std::vector<std::shared_ptr<void>> holds;

  // While in flight.
  std::optional<std::chrono::steady_clock::time_point> deadline;
  void* easy = nullptr;       // CURL*
  void* headerList = nullptr;  // curl_slist*
  HttpClient* client = nullptr;
  std::FILE* file = nullptr;
  std::string tempPath;
  bool writeFailed = false;
  bool tooLarge = false;
  std::string statusLine;

  int status = 0;
  HttpFailure failure = HttpFailure::None;
  std::string error;
  HttpHeaders responseHeaders;
  std::string responseBody;
  uint64_t received = 0;
  std::optional<uint64_t> expected;

  // Completes it as a network error without a response; the body bytes received so far stay.
  void Fail(HttpFailure why, std::string text);
  // Releases the curl handle and the holds, and removes the temporary file unless it was moved
  // into place.
  void ReleaseResources();
};

}  // namespace engine::detail
