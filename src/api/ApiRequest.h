#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "engine/async/Task.h"
#include "engine/json/Json.h"
#include "engine/net/HttpRequest.h"
#include "network/ApiType.h"
#include "network/CustomContractResolver.h"

namespace Vantor {

// What reading an answer gives: a record, none (the body is empty or JSON null), or the reason
// the body could not be read as the record (not JSON, or a value of the wrong kind).
template <class T>
using ApiResponse = engine::json::Result<std::optional<T>>;

// One signed call to the game server: created for a call and its request record, sent once,
// read and disposed by its owner. Network failures, error statuses and the time-out end the
// exchange normally; the outcome is read from StatusCode, IsNetworkError and IsHttpError.
class ApiRequest {
 public:
  // A call without a body: a POST sends "{}", a GET no query.
  static std::unique_ptr<ApiRequest> Create(ApiType apiType);
  static std::unique_ptr<ApiRequest> Create(ApiType apiType, std::nullptr_t) { return Create(apiType); }
  // A call with a request record or a map body, or a pointer to one (null: no body).
  template <class T>
  static std::unique_ptr<ApiRequest> Create(ApiType apiType, const T& requestBody) {
    if constexpr (std::is_pointer_v<T>) {
      return requestBody ? Create(apiType, *requestBody) : Create(apiType);
    } else {
      return Build(apiType, CustomContractResolver::Serialize(requestBody));
    }
  }

  virtual ~ApiRequest();
  ApiRequest(const ApiRequest&) = delete;
  ApiRequest& operator=(const ApiRequest&) = delete;

  // Holds the input blocker and counts in RequestingCount from its call until the exchange has
  // ended, whichever way (an answer, a failure, the time-out, Dispose): not until the awaiting
  // task resumes, which a paused routine may do much later, or a destroyed one never.
  engine::Task<> Send();
  // Keeps hold alive until the exchange has ended, as Send's own holds are (at once when it has).
  void HoldUntilDone(std::shared_ptr<void> hold);

  // The HTTP status, 0 without a response or after Dispose.
  int StatusCode() const;
  bool IsNetworkError() const;
  bool IsHttpError() const;
  // A short reason; never an address, a header or a body.
  std::string Error() const;
  double Timeout() const { return timeout_; }
  // Before Send only, and only what the settings accept for it (Settings::ValidApiTimeout):
  // anything else is refused with false and changes nothing.
  bool SetTimeout(double seconds);
  ApiType GetApiType() const { return apiType_; }

  // The answer body read as T.
  template <class T>
  ApiResponse<T> DeserializeResponse() const {
    if (!http_ || http_->Body().empty()) return std::optional<T>();
    return CustomContractResolver::Deserialize<std::optional<T>>(http_->Body());
  }

  // Releases the web request (aborting it when in flight), once; later calls do nothing.
  virtual void Dispose();

  // Requests being sent by Send now.
  static int RequestingCount() { return s_requestingCount; }

  // Raises the input blocker until the hold it gives is released. The overlay that owns the
  // blocker sits above the server calls, so the program sets this at start-up (InstallGameHooks);
  // without it, Send throws std::logic_error.
  static inline std::function<std::shared_ptr<void>()> HoldInputBlocker;

 private:
  ApiRequest(ApiType apiType, engine::HttpRequest http, double timeout);
  static std::unique_ptr<ApiRequest> Build(ApiType apiType, std::optional<std::string> bodyJson);

  ApiType apiType_;
  std::unique_ptr<engine::HttpRequest> http_;
  double timeout_ = 0;
  static inline int s_requestingCount = 0;
  struct SendingScope;
};

}  // namespace Vantor
