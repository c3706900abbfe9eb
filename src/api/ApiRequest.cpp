#include "api/ApiRequest.h"

#include <stdexcept>
#include <utility>

#include "assets/UserAssetBundleData.h"
#include "network/ApiInfo.h"
#include "network/QueryString.h"
#include "network/RequestSignature.h"
#include "network/UrlManager.h"
#include "player/UserData.h"
#include "util/Settings.h"

namespace Vantor {

// One blocker hold and one count for the exchange of a Send.
struct ApiRequest::SendingScope {
  std::shared_ptr<void> blocker;
  SendingScope() : blocker(RaiseBlocker()) { ++s_requestingCount; }
  ~SendingScope() { --s_requestingCount; }
  SendingScope(const SendingScope&) = delete;
  SendingScope& operator=(const SendingScope&) = delete;

  static std::shared_ptr<void> RaiseBlocker() {
    if (!HoldInputBlocker) throw std::logic_error("ApiRequest: the program has not installed HoldInputBlocker");
    return HoldInputBlocker();
  }
};

ApiRequest::ApiRequest(ApiType apiType, engine::HttpRequest http, double timeout)
    : apiType_(apiType), http_(std::make_unique<engine::HttpRequest>(std::move(http))) {
  // Settings put in force by code are not checked on the way in; never wait without limit.
  if (!SetTimeout(timeout)) SetTimeout(Settings().apiTimeoutSeconds);
}

ApiRequest::~ApiRequest() { ApiRequest::Dispose(); }

std::unique_ptr<ApiRequest> ApiRequest::Create(ApiType apiType) { return Build(apiType, std::nullopt); }

std::unique_ptr<ApiRequest> ApiRequest::Build(ApiType apiType, std::optional<std::string> bodyJson) {
  const ApiInfo& info = ApiInfo::Registry.at(apiType);
  std::string url = UrlManager::Api() + info.ServerPath;

  if (info.Method == ApiMethod::GET && bodyJson) {
    auto members = CustomContractResolver::Deserialize<engine::json::Value::Object>(*bodyJson);
    if (!members) throw std::invalid_argument("ApiRequest: a GET body must be a JSON object");
    url += BuildQuery(*members);
  }

  std::string bodyText;
  if (info.Method == ApiMethod::POST) bodyText = bodyJson ? std::move(*bodyJson) : "{}";

  const Settings& settings = Settings::Current();
  const std::string signature =
      SignRequest(info.ServerPath, bodyText, settings.signatureConstant, settings.signatureRounds);

  engine::HttpRequest http = [&] {
    switch (info.Method) {
      case ApiMethod::POST: {
        auto post = engine::HttpRequest::Post(std::move(url), std::move(bodyText));
        post.SetHeader("Content-Type", "application/json; charset=utf-8");
        return post;
      }
      case ApiMethod::HEAD:
        return engine::HttpRequest::Head(std::move(url));
      case ApiMethod::GET:
        break;
    }
    return engine::HttpRequest::Get(std::move(url));
  }();
  // A redirect would re-send the signed call, and a login's secrets, to another address.
  http.SetFollowRedirects(false);
  http.SetHeader("X-KARNOSTIL", signature);
  http.SetHeader("X-Datatable-Updated-At", std::to_string(UserData::Instance().MasterDataUpdatedAt));
  http.SetHeader("X-Asset-Updated-At", std::to_string(UserAssetBundleData::Instance().AssetUpdatedAt));

  return std::unique_ptr<ApiRequest>(new ApiRequest(apiType, std::move(http), settings.apiTimeoutSeconds));
}

engine::Task<> ApiRequest::Send() {
  if (!http_) co_return;
  // The holds go with the exchange, not with this routine, which may stay paused long after.
  http_->HoldUntilDone(std::make_shared<SendingScope>());
  // Nothing of this request is touched after the wait: Dispose may have ended it meanwhile.
  co_await http_->Send();
}

void ApiRequest::HoldUntilDone(std::shared_ptr<void> hold) {
  if (http_) http_->HoldUntilDone(std::move(hold));
}

int ApiRequest::StatusCode() const { return http_ ? http_->StatusCode() : 0; }
bool ApiRequest::IsNetworkError() const { return http_ && http_->IsNetworkError(); }
bool ApiRequest::IsHttpError() const { return http_ && http_->IsHttpError(); }
std::string ApiRequest::Error() const { return http_ ? http_->Error() : std::string(); }

bool ApiRequest::SetTimeout(double seconds) {
  if (!http_ || !Settings::ValidApiTimeout(seconds) || !http_->SetTimeout(seconds)) return false;
  timeout_ = seconds;
  return true;
}

void ApiRequest::Dispose() {
  if (!http_) return;
  // Ending the exchange first resumes a Send that waits for it, so that its hold is released.
  auto http = std::move(http_);
  http->Abort();
}

}  // namespace Vantor
