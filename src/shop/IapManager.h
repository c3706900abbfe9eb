#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/json/Json.h"
#include "engine/json/OrderedMap.h"
#include "engine/services/Store.h"
#include "network/ApiResponseSchema.h"
#include "util/GenericSingleton.h"

namespace Vantor {

class ApiRequest;

// The outcome of one purchase.
enum class PurchaseResultType : int32_t {
  NotInitialized = 0,
  Succeeded = 1,
  PurchasingUnavailable = 2,
  ExistingPurchasePending = 3,
  ProductUnavailable = 4,
  SignatureInvalid = 5,
  UserCancelled = 6,
  PaymentDeclined = 7,
  DuplicateTransaction = 8,
  VerificationFailed = 9,
  ConnectionError = 10,
  Unknown = 11,
};

namespace PurchaseResultTypeExtension {
// The store's failure reason 0 to 6 as the result of the same name; anything else Unknown.
PurchaseResultType ConvertToPurchaseResult(int32_t failureReason);
}  // namespace PurchaseResultTypeExtension

// The store's receipt of a delivered purchase, and the Google Play records inside it.
struct StoreReceipt {
  std::string store;
  std::string transaction_id;
  std::string payload;
  VANTOR_JSON(StoreReceipt, store, transaction_id, payload)
};

struct GooglePurchasePayload {
  std::string json;  // the purchase data exactly as signed
  std::string signature;
  VANTOR_JSON(GooglePurchasePayload, json, signature)
};

struct GooglePurchaseData {
  std::string purchaseToken;
  VANTOR_JSON(GooglePurchaseData, purchaseToken)
};

// The one client of the device's app store: registers the gem products, starts purchases, has
// every delivered purchase verified by the game server and confirms it to the store only once
// the server has finished it. One verification is in flight at a time; orders delivered
// meanwhile wait and go in a follow-up.
class IapManager : public GenericSingleton<IapManager>, public engine::services::StoreListener {
 public:
  enum class InitializeState : int32_t { NotInitialized = 0, Initializing = 1, Initialized = 2 };
  using ProductMap = std::map<std::string, engine::services::StoreProduct>;
  using Orders = engine::OrderedMap<std::string, engine::services::StorePurchase>;

  // Started without awaiting; a failure of the store's services or missing master data leaves
  // it to be tried again.
  engine::Task<> InitializeAsync();
  // The outcome comes through OnPurchaseFinished: at once for a refusal, later otherwise.
  void Purchase(const std::string& productId);

  bool IsInitialized() const { return _initializeState == InitializeState::Initialized; }
  InitializeState State() const { return _initializeState; }
  const ProductMap& AvailableProducts() const { return _availableProducts; }
  int InitializeCallCount() const { return _initializeCallCount; }
  // Delivered and not yet sent, in delivery order.
  const Orders& OrdersToVerify() const { return _orderToVerify; }

  std::function<void(PurchaseResultType)> OnPurchaseFinished;
  std::function<void(const std::string& productId)> OnProcessPurchase;
  std::function<void(const Network::ApiResponseSchema::PurchaseApiBase&)> OnVerifyPurchase;

  void OnInitialized(engine::services::Store& controller) override;
  void OnInitializeFailed(engine::services::InitializationFailureReason error) override;
  void OnInitializeFailed(engine::services::InitializationFailureReason error, const std::string& message) override;
  engine::services::PurchaseProcessingResult ProcessPurchase(const engine::services::StorePurchase& purchase) override;
  void OnPurchaseFailed(const engine::services::StoreProduct& product,
                        engine::services::PurchaseFailureReason reason) override;
  void OnPurchaseFailed(const engine::services::StoreProduct& product,
                        const engine::services::PurchaseFailureDescription& description) override;

 private:
  friend class GenericSingleton<IapManager>;
  IapManager() = default;

  engine::Task<> SendVerifyRequest();
  // Sends what waits as soon as no call is in flight.
  engine::Task<> SendWhenIdle();
  // Null when no waiting order could be read (each is left out, pending with the store).
  std::unique_ptr<ApiRequest> CreateVerifyApi(Orders& verifyingOrders);
  // True when the answer was read and finished every sent order.
  bool OnVerified(const ApiRequest& req, Orders& verifyingOrders);
  void TrackPurchase(const engine::services::Decimal& revenue, const std::string& contentType,
                     const std::string& contentId, const std::string& currencyCode, int quantity);
  void Report(PurchaseResultType result);

  InitializeState _initializeState = InitializeState::NotInitialized;
  engine::services::Store* _controller = nullptr;
  ProductMap _availableProducts;
  Orders _orderToVerify;
  bool _waitingForIdle = false;
  bool _startingServices = false;
  int _initializeCallCount = 0;
};

}  // namespace Vantor
