/*
 * Carries a gem purchase from the app store through the game server's check and back to the store.
 * InitializeAsync registers the products, and OnInitialized keeps the controller that Purchase
 * needs. A delivered purchase enters ProcessPurchase and waits in _orderToVerify until
 * SendVerifyRequest moves the waiting orders into a request built by CreateVerifyApi. OnVerified
 * applies the new gem balance and confirms the orders the server lists as finished, and Report
 * hands on the outcome. The queue and its flags are shared across coroutine suspensions, so the
 * order in which they are set and cleared matters.
 */
#include "shop/IapManager.h"

#include <utility>

#include "api/ApiRequest.h"
#include "data/MasterData.h"
#include "engine/async/Scheduler.h"
#include "engine/core/App.h"
#include "engine/core/Exceptions.h"
#include "engine/json/Value.h"
#include "engine/services/Attribution.h"
#include "framework/GlobalCanvas.h"
#include "player/UserData.h"
#include "util/ZQLog.h"

namespace Vantor {
namespace {

namespace Res = Network::ApiResponseSchema;
using engine::services::PurchaseFailureReason;
using engine::services::StorePurchase;

// Selects both the request format and the answer type; every platform other than Android takes the
// iOS branch in CreateVerifyApi and OnVerified, so the two must keep using the same test.
bool OnAndroid() { return engine::App::Platform() == engine::RuntimePlatform::Android; }

// The answer as its platform's record; null when it cannot be read or lacks the gem balance.
template <class T>
std::unique_ptr<Res::PurchaseApiBase> ReadVerification(const ApiRequest& request) {
  auto read = request.DeserializeResponse<T>();
  if (!read || !*read || !(*read)->vc) return nullptr;
  return std::make_unique<T>(std::move(**read));
}

// The Google Play payload of a delivered purchase and its token; none when any layer is unreadable.
std::optional<std::pair<GooglePurchasePayload, std::string>> ReadGoogleReceipt(const std::string& receiptText) {
  // The layers are JSON texts held as strings inside one another: the receipt holds the payload,
  // the payload holds the purchase data, and that data holds the token, so each needs its own
  // parse.
  auto receipt = engine::json::Read<StoreReceipt>(receiptText);
  if (!receipt) return std::nullopt;
  auto payload = engine::json::Read<GooglePurchasePayload>(receipt->payload);
  if (!payload) return std::nullopt;
  auto data = engine::json::Read<GooglePurchaseData>(payload->json);
  if (!data || data->purchaseToken.empty()) return std::nullopt;
  return std::make_pair(std::move(*payload), std::move(data->purchaseToken));
}

}  // namespace

// The offset of 2 skips NotInitialized and Succeeded, which are not store failures. Reason 0
// becomes 2, PurchasingUnavailable, and reason 6 becomes 8, DuplicateTransaction; 7 or a negative
// value gives Unknown. Reordering either enum breaks this mapping.
PurchaseResultType PurchaseResultTypeExtension::ConvertToPurchaseResult(int32_t failureReason) {
  if (failureReason >= 0 && failureReason <= 6) return static_cast<PurchaseResultType>(failureReason + 2);
  return PurchaseResultType::Unknown;
}

engine::Task<> IapManager::InitializeAsync() {
  ++_initializeCallCount;
  // A second start while the services are still coming up would register the products twice.
  if (_initializeState != InitializeState::NotInitialized || _startingServices) co_return;
  engine::services::Store& store = engine::services::Store::Current();
  // Raised before the first suspension, because _initializeState stays NotInitialized until the
  // services are up and cannot by itself turn away a second call.
  _startingServices = true;
  bool started = true;
  try {
    co_await store.InitializeServicesAsync("production");
  } catch (...) {
    started = false;
  }
  _startingServices = false;
  // Leaving here keeps the state at NotInitialized, which is what lets a later call pass the guard
  // and try again.
  if (!started || !MasterData::HasData()) co_return;
  engine::services::StoreConfiguration configuration;
  if (auto table = MasterData::Instance().Purchase())
    for (const PurchaseSettingData& row : table->Array())
      configuration.products.push_back(
          {row.product_id, {{"GooglePlay", row.product_id}, {"AppleAppStore", row.product_id}, {"dummy", row.product_id}}});
  // Set before the store is called, so that an OnInitialized arriving during that call is not
  // overwritten with Initializing.
  _initializeState = InitializeState::Initializing;
  store.Initialize(*this, configuration);
}

void IapManager::OnInitialized(engine::services::Store& controller) {
  _initializeState = InitializeState::Initialized;
  _controller = &controller;
  _availableProducts.clear();
  if (auto table = MasterData::Instance().Purchase())
    for (const PurchaseSettingData& row : table->Array()) {
      const engine::services::StoreProduct* product = controller.FindProduct(row.product_id);
      // Keeps a copy under the store's definition id. A product that the store does not find or
      // cannot sell is missing from the map, and the shop then hides its row.
      if (product && product->availableToPurchase) _availableProducts[product->definitionId] = *product;
    }
}

void IapManager::OnInitializeFailed(engine::services::InitializationFailureReason) {}
void IapManager::OnInitializeFailed(engine::services::InitializationFailureReason, const std::string&) {}

// A refusal is reported before this returns, so a caller must set OnPurchaseFinished first. When
// the store accepts the start, nothing is reported here: the result follows from OnPurchaseFailed
// or from the verification.
void IapManager::Purchase(const std::string& productId) {
  if (!IsInitialized() || !_controller) {
    Report(PurchaseResultType::NotInitialized);
    return;
  }
  const engine::services::StoreProduct* product = _controller->FindProduct(productId);
  if (!product || !product->availableToPurchase) {
    Report(PurchaseResultType::ProductUnavailable);
    return;
  }
  try {
    _controller->InitiatePurchase(productId);
  } catch (...) {
    Report(PurchaseResultType::Unknown);
  }
}

void IapManager::OnPurchaseFailed(const engine::services::StoreProduct& product,
                                  const engine::services::PurchaseFailureDescription& description) {
  OnPurchaseFailed(product, description.reason);
}

void IapManager::OnPurchaseFailed(const engine::services::StoreProduct&, PurchaseFailureReason reason) {
  Report(PurchaseResultTypeExtension::ConvertToPurchaseResult(static_cast<int32_t>(reason)));
}

engine::services::PurchaseProcessingResult IapManager::ProcessPurchase(const StorePurchase& purchase) {
  // A transaction delivered again while it waits keeps its one place.
  _orderToVerify.Set(purchase.transactionId, purchase);
  SendVerifyRequest().Forget();
  if (OnProcessPurchase) {
    // Called through a copy, so that a handler may replace or clear OnProcessPurchase without
    // destroying the function that is running.
    auto callback = OnProcessPurchase;
    engine::Guarded("purchase delivered", [&] { callback(purchase.product.definitionId); });
  }
  // Pending keeps the transaction open at the store until OnVerified confirms it, so an order
  // whose verification does not finish is not lost.
  return engine::services::PurchaseProcessingResult::Pending;
}

engine::Task<> IapManager::SendVerifyRequest() {
  if (_orderToVerify.empty()) co_return;
  // A running verification counts too: it sends what arrives meanwhile when it ends.
  if (ApiRequest::RequestingCount() >= 1) {
    if (!_waitingForIdle) SendWhenIdle().Forget();
    co_return;
  }
  // This value stands when the request ends with neither status 200 nor an HTTP error; the
  // branches below overwrite it in the other cases.
  PurchaseResultType result = PurchaseResultType::ConnectionError;
  {
    // Lives only in this block, so the connecting scope has ended before a follow-up starts or the
    // result is reported.
    ConnectingScope connecting;
    Orders verifyingOrders;
    std::unique_ptr<ApiRequest> request = CreateVerifyApi(verifyingOrders);
    // Emptied before the await, so that whatever is queued afterwards arrived during the request
    // and belongs to the next one. Clearing it after the await would drop those orders.
    _orderToVerify.clear();
    if (!request) {
      result = PurchaseResultType::VerificationFailed;
    } else {
      co_await request->Send();
      if (request->StatusCode() == 200) {
        result = OnVerified(*request, verifyingOrders) ? PurchaseResultType::Succeeded
                                                       : PurchaseResultType::VerificationFailed;
      } else if (request->IsHttpError()) {
        result = PurchaseResultType::VerificationFailed;
      }
      request->Dispose();
    }
  }
  // Orders left in verifyingOrders stay unconfirmed: the store delivers them again after a restart.
  if (!_orderToVerify.empty()) {
    // The follow-up takes over the reporting, so a chain of requests gives one result, that of its
    // last round.
    SendVerifyRequest().Forget();
    co_return;
  }
  Report(result);
}

// Waits until no request is in flight, then goes back through SendVerifyRequest, which checks the
// queue and the request count again. The flag keeps it to one waiter and is lowered before that
// call, so that a new busy spell can start another.
engine::Task<> IapManager::SendWhenIdle() {
  _waitingForIdle = true;
  // A named awaiter: g++ 12 destroys a temporary holding a capture twice.
  engine::UntilAwaiter idle([] { return ApiRequest::RequestingCount() == 0; });
  co_await idle;
  _waitingForIdle = false;
  SendVerifyRequest().Forget();
}

// Fills verifyingOrders under the keys that OnVerified looks up in the answer: the purchase token
// on Android, the transaction id otherwise. It leaves _orderToVerify untouched; the caller clears
// it.
std::unique_ptr<ApiRequest> IapManager::CreateVerifyApi(Orders& verifyingOrders) {
  engine::json::Value::Object products;
  if (auto table = MasterData::Instance().Purchase())
    for (const PurchaseSettingData& row : table->Array()) products.Set(row.product_id, row.paid_gem);
  engine::json::Value::Object body;
  body.Set("products", std::move(products));
  if (OnAndroid()) {
    engine::json::Value::Array orders;
    for (const auto& [transactionId, purchase] : _orderToVerify) {
      auto google = ReadGoogleReceipt(purchase.receipt);
      if (!google) {
        // Left out, still pending with the store, which delivers it again after a restart.
        ZQLOG_ERROR("the receipt of transaction " + transactionId + " could not be read; it is not sent");
        continue;
      }
      engine::json::Value::Object order;
      // Passed on as the original text, not parsed and written again, because the signature
      // belongs to exactly these characters.
      order.Set("order", google->first.json);
      order.Set("signature", google->first.signature);
      orders.push_back(std::move(order));
      verifyingOrders.Set(google->second, purchase);
    }
    if (verifyingOrders.empty()) return nullptr;
    body.Set("orders", std::move(orders));
    return ApiRequest::Create(ApiType::PurchaseAndroid, body);
  }
  // One application receipt stands for all waiting orders here, so the body lists none of them
  // singly.
  const std::string receipt = _controller ? _controller->AppReceipt() : std::string();
  if (receipt.empty()) {
    ZQLOG_ERROR("the application receipt could not be read; no purchase is sent");
    return nullptr;
  }
  verifyingOrders = _orderToVerify;
  body.Set("receipt", receipt);
  return ApiRequest::Create(ApiType::PurchaseIOS, body);
}

bool IapManager::OnVerified(const ApiRequest& req, Orders& verifyingOrders) {
  std::unique_ptr<Res::PurchaseApiBase> answer =
      OnAndroid() ? ReadVerification<Res::PurchaseAndroidApi>(req) : ReadVerification<Res::PurchaseIosApi>(req);
  if (!answer) {
    // Nothing is confirmed on an answer that cannot be read: the gems stay as they were.
    ZQLOG_ERROR("the purchase verification's answer could not be read");
    return false;
  }
  UserResourceData& resource = UserData::Instance().ResourceData;
  // Read before the server's balance is applied; afterwards the old value is gone and the
  // comparison that decides on tracking could not be made.
  const int32_t paidBefore = resource.PaidGem();
  resource.UpdateGemFromServer(*answer->vc);
  GlobalCanvas::UpdatePlayerGemCount();
  if (OnVerifyPurchase) {
    auto callback = OnVerifyPurchase;
    engine::Guarded("purchase verified", [&] { callback(*answer); });
  }
  const int32_t paidAfter = resource.PaidGem();
  if (const auto& finished = answer->FinishedTranscations())
    for (const std::string& key : *finished) {
      const StorePurchase* found = verifyingOrders.Find(key);
      // Skips a key that was not sent in this request. A key listed twice is also skipped the
      // second time, since the first pass erased it, so it is confirmed and tracked once.
      if (!found) continue;
      // A copy, because the pointer leads into verifyingOrders, from which the entry is erased
      // below.
      const StorePurchase purchase = *found;
      if (_controller) _controller->ConfirmPendingPurchase(purchase);
      // Compares the balance across the whole answer, not per order: going from 100 to 600 tracks
      // each finished order, while 100 to 100 tracks none.
      if (paidBefore != paidAfter)
        TrackPurchase(purchase.product.localizedPrice, "gem", purchase.product.definitionId,
                      purchase.product.isoCurrencyCode, 1);
      verifyingOrders.Erase(key);
    }
  // With two orders sent and one finished, one remains and the result is false, although the gem
  // balance has been updated and the finished order confirmed.
  return verifyingOrders.empty();
}

void IapManager::TrackPurchase(const engine::services::Decimal& revenue, const std::string& contentType,
                               const std::string& contentId, const std::string& currencyCode, int quantity) {
  engine::services::Attribution::Current().SendEvent("af_purchase", {{"af_revenue", revenue.ToString()},
                                                                     {"af_content_type", contentType},
                                                                     {"af_content_id", contentId},
                                                                     {"af_currency", currencyCode},
                                                                     {"af_quantity", std::to_string(quantity)}});
}

void IapManager::Report(PurchaseResultType result) {
  if (!OnPurchaseFinished) return;
  // Copied for the same reason as in ProcessPurchase: the handler may clear or replace the member
  // while it runs.
  auto callback = OnPurchaseFinished;
  engine::Guarded("purchase finished", [&] { callback(result); });
}

}  // namespace Vantor
