#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "api/ApiRequest.h"
#include "engine/async/Task.h"
#include "engine/core/Scene.h"
#include "engine/json/OrderedMap.h"
#include "engine/json/Value.h"
#include "framework/GlobalCanvas.h"
#include "framework/Restricted.h"
#include "network/ApiResponseSchema.h"
#include "network/ApiType.h"
#include "records/GachaType.h"
#include "records/ItemType.h"

namespace Vantor {

class CardParameterData;

// Base of every screen model. Besides the hooks, it carries what all screens share: the
// server call frame and the shared navigation.
//
// The call frame: a screen calls the server only through SendApi (fire and forget) or
// SendApiWithResult (awaitable, true on success). Every failure becomes a popup; only the
// failures that do not end at the title screen reach the fail callback, after the player's OK.
// The callbacks run whether or not the calling scene still exists: capture a Ref, not `this`.
class Model : public RestrictedModel {
 public:
  using ApiError = Network::ApiResponseSchema::Error;
  using ApiErrorParameter = engine::OrderedMap<std::string, engine::json::Value>;
  using OnSuccess = std::function<void(const ApiRequest&)>;
  // Gets the error record, or none when the answer held no readable one.
  using OnFail = std::function<void(const std::optional<ApiError>&)>;
  using OnFailWithoutError = std::function<void()>;

  // A request record (or a map body) of any type.
  template <class T>
  static constexpr bool IsRequestBody = !std::is_convertible_v<const T&, OnSuccess> &&
                                        !std::is_convertible_v<const T&, OnFail> && !std::is_same_v<T, std::nullptr_t>;

  void Awake() override {}
  void Start() override {}
  // What the maintenance popup's OK does: back to the title screen.
  virtual void OnMaintenance();
  // Run on the models below a child scene that is about to close.
  virtual void OnBeforeUnloadChildScene(bool /*isTopScene*/) {}
  // Run on the remaining models after a child scene closed.
  virtual void OnAfterUnloadChildScene(bool /*isTopScene*/) {}
  virtual void Init() = 0;

  // Closes the top child scene.
  void UnloadScene();

  void SendApi(ApiType apiType, OnSuccess onSuccess, OnFailWithoutError onFail);
  void SendApi(ApiType apiType, OnSuccess onSuccess, OnFail onFail = {});
  template <class T>
    requires IsRequestBody<T>
  void SendApi(ApiType apiType, const T& requestBody, OnSuccess onSuccess, OnFailWithoutError onFail) {
    SendApi(apiType, requestBody, std::move(onSuccess), IgnoreError(std::move(onFail)));
  }
  template <class T>
    requires IsRequestBody<T>
  void SendApi(ApiType apiType, const T& requestBody, OnSuccess onSuccess, OnFail onFail = {}) {
    SendApiInternal(apiType, requestBody, std::move(onSuccess), std::move(onFail)).Forget();
  }

  engine::Task<bool> SendApiWithResult(ApiType apiType, OnSuccess onSuccess, OnFail onFail = {});
  template <class T>
    requires IsRequestBody<T>
  engine::Task<bool> SendApiWithResult(ApiType apiType, const T& requestBody, OnSuccess onSuccess, OnFail onFail = {}) {
    return SendApiInternal(apiType, requestBody, std::move(onSuccess), std::move(onFail));
  }

  // The frame itself: the connecting indicator for the whole call, the request built, signed
  // and sent once, then the success callback or the failure popups. True on status 200; false
  // as soon as a failure popup has been placed (or, on 503, the maintenance check started).
  template <class T>
  static engine::Task<bool> SendApiInternal(ApiType apiType, T requestBody, OnSuccess onSuccess, OnFail onFail) {
    auto connecting = std::make_shared<ConnectingScope>();
    std::unique_ptr<ApiRequest> request = ApiRequest::Create(apiType, requestBody);
    co_return co_await Exchange(std::move(request), connecting, std::move(onSuccess), std::move(onFail));
  }

  // Run on status 503: fetches the end of the maintenance and tells the player, or shows the
  // connection error when it cannot be read.
  static void CheckMaintenance(OnFail onConfirmFail);
  static void OpenCommonApiErrorPopup(OnFail onConfirmFail, std::optional<ApiError> error);
  static void TransitionToTitleWithChangeOfDate();
  // The body of the general error popup.
  static std::string ParseApiError(const ApiRequest& request);
  // Fills the placeholders named by the parameter's keys: integers by their low 32 bits,
  // strings as written (shown literally by a rich-text label), anything else not at all.
  static std::string ReplaceApiErrorParameter(const std::optional<ApiErrorParameter>& parameter, std::string source);

  // Shared navigation. None answers; a scene change asked while another is under way is lost
  // with it, except where the server has already acted (the gacha draw, the end of the
  // tutorial) and the change waits until the scene loader is free. What opens a feature's
  // scene goes through the program's NavigationRoutes.
  void ShowItemDetail(ItemType itemType, int32_t itemId);
  void ShowItemDetail(ItemType itemType, int32_t itemId, bool withMaxParameterWhenCard);
  void ShowCardDetailWithInitialParameter(int32_t cardId);
  void ShowCardDetailWithMaxParameter(int32_t cardId);
  void AddCardDetailScene(const CardParameterData& parameter, bool withMaxNotice);
  void TransitionToStorageWithConfirmation();
  void TransitionToIapShopWithConfirmation(std::optional<int32_t> insufficientGemCount);
  // Resends itself each time the player confirms a failure.
  void TransitionToIapShop();
  void TransitionToGachaTopScene(std::optional<int32_t> desiredSelectedGachaId);
  void TransitionToExporationScene();
  void TransitionToRankingEventBattleStageSelect();
  void SendApiGachaDraw(int32_t gachaId, GachaType gachaType);
  void AddScenarioScene(int32_t scenarioId);
  void AddTutorialGuideScene();
  // Resends itself each time the player confirms a failure.
  void FinishAllTutorial();
  void RequestReview();
  void OpenSikinkessaihouWebView();
  void OpenTokuteisyoutorihikiWebView();
  void AddEditUserNameSceneForChange();

 private:
  static OnFail IgnoreError(OnFailWithoutError onFail);
  // Steps 3 to 7 of the frame, for a request already built. The indicator also falls at the
  // animation step of the frame in which the exchange ended, should the frame not have gone on
  // by then: a paused routine may go on much later, or never.
  static engine::Task<bool> Exchange(std::unique_ptr<ApiRequest> request, std::weak_ptr<ConnectingScope> connecting,
                                     OnSuccess onSuccess, OnFail onFail);
  static void OpenFailurePopup(const ApiRequest& request, const OnFail& onFail);
  // ParseApiError for an error record already read.
  static std::string ErrorBody(const ApiError& error);
  static engine::Task<> CheckMaintenanceAsync(OnFail onConfirmFail);
  // Back to the title screen, past the craft screen's guard: a server that sends the player to
  // the title would refuse the guard's sync too, and the refused guard would keep them here.
  static void ReturnToTitle();
};

}  // namespace Vantor
