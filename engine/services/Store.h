#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/services/Service.h"

namespace engine::services {

class RecordingStore;

// An exact decimal amount: mantissa / 10^scale (a price of 1.99 is {199, 2}).
struct Decimal {
  std::int64_t mantissa = 0;
  int scale = 0;

  // Plain decimal text with exactly `scale` fraction digits: "1.99", "120", "-0.50".
  std::string ToString() const;
  bool operator==(const Decimal&) const = default;
};

// Why the store failed a purchase, numbered as the store numbers them.
enum class PurchaseFailureReason : int32_t {
  PurchasingUnavailable = 0,
  ExistingPurchasePending = 1,
  ProductUnavailable = 2,
  SignatureInvalid = 3,
  UserCancelled = 4,
  PaymentDeclined = 5,
  DuplicateTransaction = 6,
  Unknown = 7,
};

struct PurchaseFailureDescription {
  std::string productId;
  PurchaseFailureReason reason = PurchaseFailureReason::Unknown;
  std::string message;
};

enum class InitializationFailureReason : int32_t { PurchasingUnavailable = 0, NoProductsAvailable = 1, AppNotKnown = 2 };

// What the store answers to a delivered purchase: Complete ends it, Pending keeps it open until
// it is confirmed (and delivers it again after a restart until then).
enum class PurchaseProcessingResult : int32_t { Complete = 0, Pending = 1 };

// A consumable product as the app registers it, with its id in each store ("GooglePlay",
// "AppleAppStore", "dummy").
struct ProductDefinition {
  std::string id;
  std::map<std::string, std::string> storeIds;
};

// What the set-up registers.
struct StoreConfiguration {
  std::vector<ProductDefinition> products;
};

// A product the store knows, as it stands now.
struct StoreProduct {
  std::string definitionId;
  bool availableToPurchase = false;
  std::string localizedPriceString;
  Decimal localizedPrice;
  std::string isoCurrencyCode;
};

// One delivered purchase: the product, its transaction and its receipt. The receipt is a JSON
// object {"store", "transaction_id", "payload"}; on Android the payload is the JSON text
// {"json": purchase data as signed, "signature"}, elsewhere the application receipt.
struct StorePurchase {
  StoreProduct product;
  std::string transactionId;
  std::string receipt;
};

class Store;

// The store's listener: every call comes on the main thread.
class StoreListener {
 public:
  virtual ~StoreListener() = default;
  virtual void OnInitialized(Store& controller) = 0;
  virtual void OnInitializeFailed(InitializationFailureReason error) = 0;
  virtual void OnInitializeFailed(InitializationFailureReason error, const std::string& message) = 0;
  virtual PurchaseProcessingResult ProcessPurchase(const StorePurchase& purchase) = 0;
  virtual void OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) = 0;
  virtual void OnPurchaseFailed(const StoreProduct& product, const PurchaseFailureDescription& description) = 0;
};

// The device's app store: its cloud services, the set-up with the products, and once set up the
// controller (products, purchase start, confirmation of pending purchases).
class Store {
 public:
  using StandIn = RecordingStore;
  virtual ~Store() = default;

  // The store library's cloud services; may throw.
  [[nodiscard]] virtual Task<> InitializeServicesAsync(const std::string& environmentName) = 0;
  // Answers through the listener, which must outlive the store's use of it.
  virtual void Initialize(StoreListener& listener, const StoreConfiguration& configuration) = 0;

  // The products of the set-up; null for an id it did not register.
  virtual const StoreProduct* FindProduct(const std::string& productId) const = 0;
  // Shows the store's purchase dialogue; may throw.
  virtual void InitiatePurchase(const std::string& productId) = 0;
  virtual void ConfirmPendingPurchase(const StorePurchase& purchase) = 0;
  // The application receipt (every platform but Android).
  virtual std::string AppReceipt() const = 0;

  static Store& Current() { return Service<Store>::Current(); }
};

// Stand-in that records what it is asked and plays the store's side on demand. What it records
// names products and transactions, never a receipt or a signature.
class RecordingStore : public Store {
 public:
  using Interface = Store;

  enum class SetUp { Succeed, Fail, Hold };
  struct Offer {
    std::string id;
    bool available = true;
    std::string priceText;
    Decimal price;
    std::string currency;
  };

  // What the store offers; a registered product that is no offer is not available to purchase.
  void AddOffer(Offer offer);
  void SetServicesFail(bool fail) { servicesFail_ = fail; }
  // Succeed and Fail answer within Initialize; Hold waits for FinishInitialize.
  void SetSetUp(SetUp setUp) { setUp_ = setUp; }
  void FinishInitialize(bool success);
  void SetPurchaseStartThrows(bool throws) { purchaseThrows_ = throws; }

  // The store's side of a started (or any) purchase.
  void FailPurchase(const std::string& productId, PurchaseFailureReason reason);
  // Delivers a paid purchase. On Android the purchase data carries the token (by default
  // "token-" + transactionId) and is signed with signature; elsewhere the receipt carries the
  // application receipt. A receipt given replaces the one made.
  void Deliver(const std::string& productId, const std::string& transactionId,
               std::optional<std::string> purchaseToken = std::nullopt, std::string signature = "signature",
               std::optional<std::string> receipt = std::nullopt);
  // A new process: no listener, not set up; what is pending stays and is delivered again once
  // the next set-up succeeds.
  void Restart();

  Task<> InitializeServicesAsync(const std::string& environmentName) override;
  void Initialize(StoreListener& listener, const StoreConfiguration& configuration) override;
  const StoreProduct* FindProduct(const std::string& productId) const override;
  void InitiatePurchase(const std::string& productId) override;
  void ConfirmPendingPurchase(const StorePurchase& purchase) override;
  std::string AppReceipt() const override;

  // Every call, as "Name(args)", in order.
  const std::vector<std::string>& calls() const { return calls_; }
  const std::vector<std::string>& servicesEnvironments() const { return environments_; }
  const std::vector<StoreConfiguration>& configurations() const { return configurations_; }
  const std::vector<std::string>& purchaseStarts() const { return purchaseStarts_; }
  // Transaction ids, in confirmation order.
  const std::vector<std::string>& confirmations() const { return confirmations_; }
  // Transaction ids delivered and not confirmed, in delivery order.
  std::vector<std::string> Pending() const;
  bool IsInitialized() const { return initialized_; }

 private:
  void Succeed();
  void Redeliver();

  std::map<std::string, Offer> offers_;
  std::map<std::string, StoreProduct> products_;
  std::vector<StorePurchase> pending_;
  StoreListener* listener_ = nullptr;
  bool initialized_ = false;
  bool servicesFail_ = false;
  bool purchaseThrows_ = false;
  SetUp setUp_ = SetUp::Succeed;
  std::vector<std::string> calls_;
  std::vector<std::string> environments_;
  std::vector<StoreConfiguration> configurations_;
  std::vector<std::string> purchaseStarts_;
  std::vector<std::string> confirmations_;
  std::vector<std::string> delivered_;
};

}  // namespace engine::services
