/*
 * Plays an app store whose answers a test controls. Initialize builds the products from the
 * configuration and the offers, and a successful set-up tells the listener and then hands it the
 * purchases still pending. Deliver makes a receipt, queues the purchase and passes it to the
 * listener; it leaves the queue when the listener answers Complete or ConfirmPendingPurchase names
 * its transaction. Listener calls are made directly, so the listener may call back into the store
 * while one of these methods is still running.
 */
#include "engine/services/Store.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "engine/async/Scheduler.h"
#include "engine/core/App.h"
#include "engine/json/Json.h"
#include "engine/json/Value.h"

namespace engine::services {
namespace {

std::string ReceiptOf(const std::string& store, const std::string& transactionId, std::string payload) {
  json::Value::Object receipt;
  receipt.Set("store", store);
  receipt.Set("transaction_id", transactionId);
  receipt.Set("payload", std::move(payload));
  return json::Write(json::Value(std::move(receipt)));
}

}  // namespace

std::string Decimal::ToString() const {
  const bool negative = mantissa < 0;
  // Unsigned, so that the smallest mantissa has a magnitude too.
  const std::uint64_t magnitude =
      negative ? std::uint64_t{0} - static_cast<std::uint64_t>(mantissa) : static_cast<std::uint64_t>(mantissa);
  std::string digits = std::to_string(magnitude);
  const std::size_t fraction = scale > 0 ? static_cast<std::size_t>(scale) : 0;
  // Pads with zeros so that a digit is left before the point: {5, 2} goes from "5" to "005" and
  // then "0.05".
  if (digits.size() <= fraction) digits.insert(0, fraction + 1 - digits.size(), '0');
  if (fraction > 0) digits.insert(digits.size() - fraction, ".");
  return negative ? "-" + digits : digits;
}

void RecordingStore::AddOffer(Offer offer) {
  std::string id = offer.id;
  // Replaces an offer of the same id. Initialize copies the offer's values into the products, so a
  // change made after it shows only at the next Initialize.
  offers_[id] = std::move(offer);
}

Task<> RecordingStore::InitializeServicesAsync(const std::string& environmentName) {
  calls_.push_back("InitializeServices(" + environmentName + ")");
  environments_.push_back(environmentName);
  // Taken before the wait, so changing the setting meanwhile does not affect this call.
  const bool fail = servicesFail_;
  co_await NextFrame();
  if (fail) throw std::runtime_error("the store's services could not start");
}

void RecordingStore::Initialize(StoreListener& listener, const StoreConfiguration& configuration) {
  calls_.push_back("Initialize(" + std::to_string(configuration.products.size()) + " products)");
  // Copied first: the configuration may be one of those recorded.
  configurations_.push_back(StoreConfiguration(configuration));
  listener_ = &listener;
  products_.clear();
  // Reads the recorded copy, because the push may have reallocated the vector and left the
  // parameter dangling if it referred to an element.
  for (const ProductDefinition& definition : configurations_.back().products) {
    StoreProduct product;
    product.definitionId = definition.id;
    if (auto offer = offers_.find(definition.id); offer != offers_.end()) {
      product.availableToPurchase = offer->second.available;
      product.localizedPriceString = offer->second.priceText;
      product.localizedPrice = offer->second.price;
      product.isoCurrencyCode = offer->second.currency;
    }
    products_[definition.id] = product;
  }
  // With Hold neither branch runs, and the listener hears nothing until FinishInitialize.
  if (setUp_ == SetUp::Succeed) Succeed();
  else if (setUp_ == SetUp::Fail) listener.OnInitializeFailed(InitializationFailureReason::PurchasingUnavailable);
}

void RecordingStore::FinishInitialize(bool success) {
  // A failed finish leaves initialized_ false, so a test can call this again and let the same
  // set-up succeed. Failures here use the listener's overload with a message, those in Initialize
  // the one without.
  if (!listener_ || initialized_) throw std::logic_error("RecordingStore: no set-up is waiting");
  if (success) Succeed();
  else listener_->OnInitializeFailed(InitializationFailureReason::PurchasingUnavailable, "set-up failed");
}

void RecordingStore::Succeed() {
  // Set before the callback, so that a listener may already cause a delivery from OnInitialized.
  // Redelivery comes last, so the listener has its controller before the first old purchase
  // arrives.
  initialized_ = true;
  listener_->OnInitialized(*this);
  Redeliver();
}

void RecordingStore::Redeliver() {
  // Loops over a copy, since ProcessPurchase may confirm a purchase and so erase from pending_.
  const std::vector<StorePurchase> waiting = pending_;
  for (const StorePurchase& purchase : waiting) {
    calls_.push_back("Redeliver(" + purchase.product.definitionId + ", " + purchase.transactionId + ")");
    if (listener_->ProcessPurchase(purchase) == PurchaseProcessingResult::Complete)
      std::erase_if(pending_, [&](const StorePurchase& p) { return p.transactionId == purchase.transactionId; });
  }
}

const StoreProduct* RecordingStore::FindProduct(const std::string& productId) const {
  auto found = products_.find(productId);
  // The pointer is into products_, which Initialize and Restart clear.
  return found == products_.end() ? nullptr : &found->second;
}

void RecordingStore::InitiatePurchase(const std::string& productId) {
  calls_.push_back("InitiatePurchase(" + productId + ")");
  purchaseStarts_.push_back(productId);
  // The start is on record even when this throws. Otherwise nothing more happens until the test
  // calls Deliver or FailPurchase.
  if (purchaseThrows_) throw std::runtime_error("the store could not start the purchase");
}

void RecordingStore::FailPurchase(const std::string& productId, PurchaseFailureReason reason) {
  calls_.push_back("FailPurchase(" + productId + ", " + std::to_string(static_cast<int32_t>(reason)) + ")");
  if (!listener_) throw std::logic_error("RecordingStore: nothing listens");
  const StoreProduct* found = FindProduct(productId);
  // An unregistered id still reaches the listener, as a product with only its id filled in.
  StoreProduct product;
  if (found) product = *found;
  else product.definitionId = productId;
  listener_->OnPurchaseFailed(product, PurchaseFailureDescription{productId, reason, "failed"});
}

void RecordingStore::Deliver(const std::string& productId, const std::string& transactionId,
                             std::optional<std::string> purchaseToken, std::string signature,
                             std::optional<std::string> receipt) {
  calls_.push_back("Deliver(" + productId + ", " + transactionId + ")");
  if (!listener_ || !initialized_) throw std::logic_error("RecordingStore: a purchase is delivered only once set up");
  const StoreProduct* found = FindProduct(productId);
  if (!found) throw std::logic_error("RecordingStore: no product " + productId);
  // Added before the receipt is made, so the application receipt includes this purchase: after t1,
  // delivering t2 gives "app-receipt:t1:t2".
  delivered_.push_back(transactionId);
  StorePurchase purchase{*found, transactionId, {}};
  if (receipt) {
    // Used as given on every platform; the token and signature arguments then have no effect.
    purchase.receipt = std::move(*receipt);
  } else if (App::Platform() == RuntimePlatform::Android) {
    json::Value::Object data;
    data.Set("orderId", transactionId);
    data.Set("productId", productId);
    data.Set("purchaseToken", purchaseToken.value_or("token-" + transactionId));
    json::Value::Object payload;
    // Each layer becomes text before it goes into the next, so a reader parses three times: the
    // receipt, its payload and the purchase data inside.
    payload.Set("json", json::Write(json::Value(std::move(data))));
    payload.Set("signature", std::move(signature));
    purchase.receipt = ReceiptOf("GooglePlay", transactionId, json::Write(json::Value(std::move(payload))));
  } else {
    purchase.receipt = ReceiptOf("AppleAppStore", transactionId, AppReceipt());
  }
  // Delivering a transaction again replaces its queued entry and moves it to the end, so an id is
  // never pending twice.
  std::erase_if(pending_, [&](const StorePurchase& p) { return p.transactionId == transactionId; });
  // Queued before the listener is called, so that a confirmation made inside ProcessPurchase finds
  // it. Queued afterwards, a purchase already confirmed would stay pending.
  pending_.push_back(purchase);
  if (listener_->ProcessPurchase(purchase) == PurchaseProcessingResult::Complete)
    std::erase_if(pending_, [&](const StorePurchase& p) { return p.transactionId == transactionId; });
}

void RecordingStore::ConfirmPendingPurchase(const StorePurchase& purchase) {
  calls_.push_back("ConfirmPendingPurchase(" + purchase.transactionId + ")");
  // Recorded even if the transaction is not pending, so repeated confirmations show up in the
  // list.
  confirmations_.push_back(purchase.transactionId);
  std::erase_if(pending_, [&](const StorePurchase& p) { return p.transactionId == purchase.transactionId; });
}

std::string RecordingStore::AppReceipt() const {
  std::string receipt = "app-receipt";
  for (const std::string& id : delivered_) receipt += ":" + id;
  return receipt;
}

void RecordingStore::Restart() {
  calls_.push_back("Restart()");
  // Offers, pending purchases and the delivered ids are kept, so the next application receipt
  // still lists earlier transactions.
  listener_ = nullptr;
  initialized_ = false;
  products_.clear();
}

std::vector<std::string> RecordingStore::Pending() const {
  std::vector<std::string> ids;
  for (const StorePurchase& purchase : pending_) ids.push_back(purchase.transactionId);
  return ids;
}

}  // namespace engine::services
