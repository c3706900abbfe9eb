/*
 * Carries a server call from sending to its outcome: success callback, maintenance check or error
 * popup. Exchange awaits the request and branches on its status, handing failures to
 * OpenFailurePopup or CheckMaintenance. A fail callback is moved or copied into the popup's OK
 * action, so it runs only once the player has confirmed, and it is dropped where the outcome leads
 * to the title screen. Error texts are looked up by error code, with the server's parameters
 * filled into their placeholders.
 */
#include "framework/Model.h"

#include <charconv>
#include <string_view>

#include "engine/core/App.h"
#include "engine/net/HttpRequest.h"
#include "engine/services/UrlOpener.h"
#include "engine/ui/Graphic.h"
#include "framework/SceneLoader.h"
#include "framework/SceneName.h"
#include "framework/SceneTransitions.h"
#include "network/ApiErrorCode.h"
#include "network/UrlManager.h"
#include "text/DateUtil.h"
#include "text/LocalizedString.h"
#include "util/Format.h"
#include "util/Settings.h"

namespace Vantor {

namespace {

// The maintenance text is one number; anything much longer is no maintenance text.
constexpr uint64_t kMaintenanceTextMaxBytes = 1024;

// Every popup of the frame: OK only, no notice, the default OK text, no blur.
void OpenApiPopup(const std::string& title, const std::string& body, GlobalCanvas::Action onOk) {
  GlobalCanvas::OpenMessagePopup(title, body, "", std::nullopt, std::move(onOk), false);
}

bool IsWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// A 32-bit signed decimal with optional white space around it and an optional sign.
std::optional<int32_t> ParseInt32(std::string_view text) {
  while (!text.empty() && IsWhite(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsWhite(text.back())) text.remove_suffix(1);
  // from_chars takes a minus but no plus.
  if (text.starts_with('+') && !text.substr(1).starts_with('-')) text.remove_prefix(1);
  // A plus in front of a minus was left in place above, so "+-5" fails here instead of being read
  // as -5.
  int32_t value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The number has to use up the whole text: "12x", an empty text and a value outside 32 bits all
  // give none.
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// A hold for the exchange: once it has ended, the call's indicator falls at this frame's
// animation step unless the call has ended first (a call that goes on at once has).
std::shared_ptr<void> LowerAfterExchange(std::weak_ptr<ConnectingScope> connecting) {
  // A shared_ptr holding null still runs its deleter when the last owner lets go, so the deleter
  // serves as the signal that the exchange has ended. It captures only a weak reference and so
  // never prolongs the indicator itself.
  return std::shared_ptr<void>(nullptr, [connecting = std::move(connecting)](void*) {
    if (!engine::App::Exists() || connecting.expired()) return;
    // The hook's id is known only after AddFrameHook has returned, so it sits in shared storage
    // where the callback can read it and remove itself after a single run.
    auto hook = std::make_shared<engine::App::HookId>();
    *hook = engine::App::Current().AddFrameHook(engine::FrameStage::Animate, [connecting, hook] {
      if (auto scope = connecting.lock()) scope->Dispose();
      engine::App::Current().RemoveFrameHook(*hook);
    });
  });
}

std::string MaintenanceBody(int32_t endUnixTime) {
  const DateTime end = DateUtil::DateFromUnixTimeWithLocalTime(endUnixTime);
  std::string body = LocalizedString::Get("api_maintenance_body");
  body = LocalizedString::Replace(body, "month", end.month);
  body = LocalizedString::Replace(body, "day", end.day);
  body = LocalizedString::Replace(body, "hour", Format::Number(end.hour, "D2"));
  return LocalizedString::Replace(body, "min", Format::Number(end.minute, "D2"));
}

}  // namespace

void Model::OnMaintenance() { ReturnToTitle(); }

void Model::UnloadScene() { SceneLoader::Instance().UnloadTopScene(); }

void Model::ReturnToTitle() { TransitionSceneWhenIdle(SceneName::Title, {}, TransitionGuard::Pass); }

// An empty callback has to stay empty. Wrapped, it would pass the later "is there a callback"
// tests and then throw when called.
Model::OnFail Model::IgnoreError(OnFailWithoutError onFail) {
  if (!onFail) return {};
  return [onFail = std::move(onFail)](const std::optional<ApiError>&) { onFail(); };
}

void Model::SendApi(ApiType apiType, OnSuccess onSuccess, OnFailWithoutError onFail) {
  SendApi(apiType, std::move(onSuccess), IgnoreError(std::move(onFail)));
}

void Model::SendApi(ApiType apiType, OnSuccess onSuccess, OnFail onFail) {
  SendApiInternal(apiType, nullptr, std::move(onSuccess), std::move(onFail)).Forget();
}

engine::Task<bool> Model::SendApiWithResult(ApiType apiType, OnSuccess onSuccess, OnFail onFail) {
  return SendApiInternal(apiType, nullptr, std::move(onSuccess), std::move(onFail));
}

engine::Task<bool> Model::Exchange(std::unique_ptr<ApiRequest> request, std::weak_ptr<ConnectingScope> connecting,
                                   OnSuccess onSuccess, OnFail onFail) {
  // Handed over before sending, so that the end of the exchange can release it even while this
  // coroutine is still paused. The owning reference to the indicator stays with SendApiInternal.
  request->HoldUntilDone(LowerAfterExchange(std::move(connecting)));
  co_await request->Send();
  switch (request->StatusCode()) {
    case 200:
      // Runs before the result is returned, so whoever awaits the call sees what the callback has
      // done.
      if (onSuccess) onSuccess(*request);
      co_return true;
    case 503:
      // The check is started, not awaited: the caller gets false while the maintenance text is
      // still being fetched.
      CheckMaintenance(std::move(onFail));
      co_return false;
    default:
      OpenFailurePopup(*request, onFail);
      co_return false;
  }
}

void Model::OpenFailurePopup(const ApiRequest& request, const OnFail& onFail) {
  try {
    auto read = request.DeserializeResponse<ApiError>();
    if (!read || !*read) {
      OpenCommonApiErrorPopup(onFail, std::nullopt);
      return;
    }
    const ApiError error = std::move(**read);
    // The cases that return inside this switch all lead to the title screen and leave onFail
    // uncalled. Any other code goes on to the general popup below.
    switch (static_cast<ApiErrorCode>(error.code)) {
      case ApiErrorCode::AssetVersionUpdateRequired:
      case ApiErrorCode::ServerResourceUpdateRequired:
        OpenApiPopup("", LocalizedString::Get("sys_require_goto_title"), ReturnToTitle);
        return;
      case ApiErrorCode::LoggedInDateChanged:
        TransitionToTitleWithChangeOfDate();
        return;
      case ApiErrorCode::ApplicationVersionUpdateRequired:
        OpenApiPopup("", LocalizedString::Get("sys_require_update_app"), [] {
          ReturnToTitle();
          engine::services::UrlOpener::Current().OpenURL(UrlManager::Store());
        });
        return;
      default:
        break;
    }
    // A network error shows the connection text whatever code the record carries; the callback
    // still gets the record.
    const std::string body =
        request.IsNetworkError() ? LocalizedString::Get("api_error_connection") : ErrorBody(error);
    // The callback and the record are captured by copy, because the request may be gone by the
    // time the player presses OK.
    OpenApiPopup(LocalizedString::Get("api_error_title"), body, [onFail, error] {
      if (onFail) onFail(error);
    });
  } catch (...) {
    // An answer that throws while being read ends like one without a record: the connection text,
    // and none for the callback.
    OpenCommonApiErrorPopup(onFail, std::nullopt);
  }
}

void Model::CheckMaintenance(OnFail onConfirmFail) { CheckMaintenanceAsync(std::move(onConfirmFail)).Forget(); }

engine::Task<> Model::CheckMaintenanceAsync(OnFail onConfirmFail) {
  engine::HttpRequest request = engine::HttpRequest::Get(UrlManager::MaintenanceInfo());
  request.SetTimeout(Settings::Current().apiTimeoutSeconds);
  request.SetMaxBodyBytes(kMaintenanceTextMaxBytes);
  co_await request.Send();
  std::optional<int32_t> end;
  if (!request.IsNetworkError() && !request.IsHttpError()) end = ParseInt32(request.Body());
  // The fail callback is used only on this path. Once an end time is known, OK leads through
  // OnMaintenance instead.
  if (!end) {
    OpenCommonApiErrorPopup(std::move(onConfirmFail), std::nullopt);
    co_return;
  }
  OpenApiPopup(LocalizedString::Get("api_maintenance_title"), MaintenanceBody(*end), [] {
    // The model is looked up when OK is pressed, not when the popup opens, since the scene may
    // have changed in between. The call is virtual, so a screen can replace the way out.
    if (Model* model = SceneLoader::CurrentSceneModel()) model->OnMaintenance();
    else ReturnToTitle();
  });
}

void Model::OpenCommonApiErrorPopup(OnFail onConfirmFail, std::optional<ApiError> error) {
  // The text is the connection error whatever the record says; the record only travels on to the
  // callback.
  OpenApiPopup(LocalizedString::Get("api_error_title"), LocalizedString::Get("api_error_connection"),
               [onConfirmFail = std::move(onConfirmFail), error = std::move(error)] {
                 if (onConfirmFail) onConfirmFail(error);
               });
}

void Model::TransitionToTitleWithChangeOfDate() {
  OpenApiPopup(LocalizedString::Get("co_date_changed_title"), LocalizedString::Get("co_date_changed_body"),
               ReturnToTitle);
}

std::string Model::ParseApiError(const ApiRequest& request) {
  try {
    auto read = request.DeserializeResponse<ApiError>();
    if (!read || !*read) return LocalizedString::Get("api_error_connection");
    return ErrorBody(**read);
  } catch (...) {
    return LocalizedString::Get("api_error_connection");
  }
}

std::string Model::ErrorBody(const ApiError& error) {
  try {
    const std::string key = "api_error_" + std::to_string(error.code);
    // A code without a text of its own falls back: 0 gives the connection error, while 1234 gives
    // the default text with 1234 put in for "error_code".
    if (!LocalizedString::HasKey(key)) {
      if (error.code == 0) return LocalizedString::Get("api_error_connection");
      return LocalizedString::ReplaceWithKey("api_error_default", "error_code", error.code);
    }
    // Parameters are filled in before the code line is appended, so that line is not searched for
    // placeholders.
    return ReplaceApiErrorParameter(error.parameter, LocalizedString::Get(key)) + "\n" +
           LocalizedString::ReplaceWithKey("api_error_code", "error_code", error.code);
  } catch (...) {
    return LocalizedString::Get("api_error_connection");
  }
}

std::string Model::ReplaceApiErrorParameter(const std::optional<ApiErrorParameter>& parameter, std::string source) {
  if (!parameter || parameter->empty()) return source;
  // One pass over the text: what a value put in is never searched again, so that a value naming
  // other keys can neither multiply the text nor open its no-parse span to the next value.
  std::string out;
  // The start of the text not yet copied. With count = 5, "Need ${count} more" has open 5 and
  // close 12: "Need " and "5" are written, from becomes 13, and the final append adds " more".
  std::size_t from = 0;
  for (std::size_t open; (open = source.find("${", from)) != std::string::npos;) {
    const std::size_t close = source.find('}', open + 2);
    if (close == std::string::npos) break;
    const engine::json::Value* value = parameter->Find(std::string_view(source).substr(open + 2, close - open - 2));
    std::optional<std::string> filled;
    if (value && value->IsInteger()) {
      // Keeps the low 32 bits and reads them as signed, so 4294967295 is written as -1.
      filled = std::to_string(static_cast<int32_t>(static_cast<uint32_t>(value->AsUInt64())));
    } else if (value && value->IsString()) {
      // Server text goes into a rich-text label: shown as written, never read as markup.
      filled = engine::NoParse(value->AsString());
    }
    if (!filled) {
      // Only the "${" is copied and the search resumes right behind it, so a placeholder inside
      // the unmatched span is still found: with b = 2, "${a ${b}" becomes "${a 2".
      out.append(source, from, open + 2 - from);
      from = open + 2;
      continue;
    }
    out.append(source, from, open - from).append(*filled);
    from = close + 1;
  }
  // Adds the rest after the last placeholder, including an opening "${" that has no closing brace.
  return out.append(source, from);
}

}  // namespace Vantor
