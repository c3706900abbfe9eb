/*
 * Checks the recording store and the exact text of decimal prices. A test lists offers, then
 * Initialize matches them to the registered products and reports to a Listener, which writes
 * callbacks down as lines; later calls deliver, fail or confirm purchases. A purchase answered
 * Pending stays with the store until ConfirmPendingPurchase, and one answered Complete ends at
 * once. The platform in the configuration decides the shape of a receipt.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "engine/json/Value.h"
#include "engine/services/Store.h"
#include "engine/testing/EngineFixture.h"

namespace engine::services {
namespace {

// Answers Pending to every delivery and records what it hears.
class Listener : public StoreListener {
 public:
  void OnInitialized(Store& controller) override {
    heard.push_back("initialized");
    this->controller = &controller;
  }
  void OnInitializeFailed(InitializationFailureReason) override { heard.push_back("init failed"); }
  // The two overloads leave different lines, so a test sees which one the store called.
  void OnInitializeFailed(InitializationFailureReason, const std::string&) override {
    heard.push_back("init failed: message");
  }
  PurchaseProcessingResult ProcessPurchase(const StorePurchase& purchase) override {
    heard.push_back("process " + purchase.transactionId);
    // Kept as a copy, so a test can confirm the purchase or read its receipt after the callback
    // has returned.
    purchases.push_back(purchase);
    return result;
  }
  void OnPurchaseFailed(const StoreProduct&, PurchaseFailureReason) override { heard.push_back("failed"); }
  void OnPurchaseFailed(const StoreProduct& product, const PurchaseFailureDescription& d) override {
    heard.push_back("failed " + product.definitionId + " " + std::to_string(static_cast<int>(d.reason)));
  }
  std::vector<std::string> heard;
  std::vector<StorePurchase> purchases;
  Store* controller = nullptr;
  // The answer given to deliveries from now on; a test sets Complete to have purchases end without
  // a confirmation.
  PurchaseProcessingResult result = PurchaseProcessingResult::Pending;
};

StoreConfiguration Config(std::vector<std::string> ids) {
  StoreConfiguration c;
  for (auto& id : ids) c.products.push_back({id, {{"GooglePlay", id}}});
  return c;
}

class StoreTest : public engine::testing::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // Comes after the base SetUp, since services are made fresh for each engine run and an earlier
    // install would not last.
    store_ = &Install<RecordingStore>();
  }
  RecordingStore& Rec() { return *store_; }
  RecordingStore* store_ = nullptr;
  Listener listener;
};

class AndroidStoreTest : public StoreTest {
 protected:
  void Configure(AppConfig& config) override { config.platform = RuntimePlatform::Android; }
};

TEST(DecimalTest, WritesExactlyItsFractionDigits) {
  EXPECT_EQ((Decimal{199, 2}.ToString()), "1.99");
  EXPECT_EQ((Decimal{120, 0}.ToString()), "120");
  EXPECT_EQ((Decimal{5, 3}.ToString()), "0.005");
  // -50 / 100 is 0 in whole numbers and would lose the minus, so the sign cannot be taken from the
  // whole part.
  EXPECT_EQ((Decimal{-50, 2}.ToString()), "-0.50");
  // The smallest 64-bit value has no positive counterpart in that type, so simply negating it to
  // print the digits would overflow.
  EXPECT_EQ((Decimal{INT64_MIN, 0}.ToString()), "-9223372036854775808");
}

TEST_F(StoreTest, ServicesStartOrThrowOnDemand) {
  auto ok = Rec().InitializeServicesAsync("production");
  Step();
  EXPECT_NO_THROW(ok.Result());
  Rec().SetServicesFail(true);
  auto failed = Rec().InitializeServicesAsync("production");
  Step();
  // Starting does not throw; the failure is kept in the task and comes out when its result is
  // asked for.
  EXPECT_THROW(failed.Result(), std::runtime_error);
  EXPECT_EQ(Rec().servicesEnvironments(), (std::vector<std::string>{"production", "production"}));
}

TEST_F(StoreTest, SetUpOffersTheRegisteredProductsAsTheStoreKnowsThem) {
  Rec().AddOffer({"a", true, "$1.99", {199, 2}, "USD"});
  Rec().AddOffer({"b", false, "$5", {5, 0}, "USD"});
  Rec().AddOffer({"unregistered", true, "$1", {1, 0}, "USD"});
  Rec().Initialize(listener, Config({"a", "b", "c"}));
  EXPECT_EQ(listener.heard, (std::vector<std::string>{"initialized"}));
  ASSERT_NE(Rec().FindProduct("a"), nullptr);
  EXPECT_TRUE(Rec().FindProduct("a")->availableToPurchase);
  EXPECT_EQ(Rec().FindProduct("a")->localizedPriceString, "$1.99");
  EXPECT_EQ(Rec().FindProduct("a")->localizedPrice, (Decimal{199, 2}));
  EXPECT_EQ(Rec().FindProduct("a")->isoCurrencyCode, "USD");
  EXPECT_FALSE(Rec().FindProduct("b")->availableToPurchase);
  // c has no offer but is still found, only not for sale, while unregistered has an offer and is
  // not found. Registration decides what exists, the offer whether it can be bought.
  EXPECT_FALSE(Rec().FindProduct("c")->availableToPurchase) << "registered, not offered";
  EXPECT_EQ(Rec().FindProduct("unregistered"), nullptr);
}

TEST_F(StoreTest, SetUpFailsOrWaitsOnDemand) {
  Rec().SetSetUp(RecordingStore::SetUp::Fail);
  Rec().Initialize(listener, Config({"a"}));
  EXPECT_EQ(listener.heard, (std::vector<std::string>{"init failed"}));
  listener.heard.clear();
  Rec().SetSetUp(RecordingStore::SetUp::Hold);
  Rec().Initialize(listener, Config({"a"}));
  EXPECT_TRUE(listener.heard.empty());
  Rec().FinishInitialize(true);
  EXPECT_EQ(listener.heard, (std::vector<std::string>{"initialized"}));
  EXPECT_THROW(Rec().FinishInitialize(true), std::logic_error);
}

TEST_F(StoreTest, PurchaseStartIsRecordedAndMayThrowAndFailuresCarryTheirReason) {
  Rec().AddOffer({"a", true, "$1", {1, 0}, "USD"});
  Rec().Initialize(listener, Config({"a"}));
  Rec().InitiatePurchase("a");
  Rec().SetPurchaseStartThrows(true);
  EXPECT_THROW(Rec().InitiatePurchase("a"), std::runtime_error);
  // The start is noted before it throws, so the failed one is in the list too.
  EXPECT_EQ(Rec().purchaseStarts(), (std::vector<std::string>{"a", "a"}));
  Rec().FailPurchase("a", PurchaseFailureReason::UserCancelled);
  EXPECT_EQ(listener.heard.back(), "failed a 4");
}

TEST_F(StoreTest, APendingPurchaseStaysUntilConfirmedAndComesAgainAfterARestart) {
  Rec().AddOffer({"a", true, "$1", {1, 0}, "USD"});
  Rec().Initialize(listener, Config({"a"}));
  Rec().Deliver("a", "t1");
  Rec().Deliver("a", "t2");
  EXPECT_EQ(Rec().Pending(), (std::vector<std::string>{"t1", "t2"}));
  Rec().ConfirmPendingPurchase(listener.purchases[0]);
  EXPECT_EQ(Rec().Pending(), (std::vector<std::string>{"t2"}));

  Rec().Restart();
  EXPECT_FALSE(Rec().IsInitialized());
  Listener next;
  next.result = PurchaseProcessingResult::Complete;
  // t2 was delivered but never confirmed, so it comes again during this set-up, after the
  // initialized report. t1 was confirmed and stays away.
  Rec().Initialize(next, Config({"a"}));
  EXPECT_EQ(next.heard, (std::vector<std::string>{"initialized", "process t2"}));
  EXPECT_TRUE(Rec().Pending().empty()) << "answered Complete, it ends";
  // Ending t2 by answering Complete does not count as a confirmation.
  EXPECT_EQ(Rec().confirmations(), (std::vector<std::string>{"t1"}));
}

TEST_F(StoreTest, AReceiptElsewhereCarriesTheApplicationReceipt) {
  Rec().AddOffer({"a", true, "$1", {1, 0}, "USD"});
  Rec().Initialize(listener, Config({"a"}));
  Rec().Deliver("a", "t1");
  auto receipt = json::Read<json::Value>(listener.purchases.at(0).receipt);
  ASSERT_TRUE(receipt.ok());
  EXPECT_EQ(receipt->AsObject().Find("store")->AsString(), "AppleAppStore");
  EXPECT_EQ(receipt->AsObject().Find("transaction_id")->AsString(), "t1");
  // Here the payload is the application receipt as it stands; the Android test below has two more
  // levels to unpack.
  EXPECT_EQ(receipt->AsObject().Find("payload")->AsString(), Rec().AppReceipt());
  EXPECT_EQ(Rec().AppReceipt(), "app-receipt:t1");
}

TEST_F(AndroidStoreTest, AnAndroidReceiptCarriesTheSignedDataAndNothingRecordedShowsIt) {
  Rec().AddOffer({"a", true, "$1", {1, 0}, "USD"});
  Rec().Initialize(listener, Config({"a"}));
  Rec().Deliver("a", "t1", "tok-secret", "sig-secret");
  auto receipt = json::Read<json::Value>(listener.purchases.at(0).receipt);
  ASSERT_TRUE(receipt.ok());
  EXPECT_EQ(receipt->AsObject().Find("store")->AsString(), "GooglePlay");
  auto payload = json::Read<json::Value>(receipt->AsObject().Find("payload")->AsString());
  ASSERT_TRUE(payload.ok());
  EXPECT_EQ(payload->AsObject().Find("signature")->AsString(), "sig-secret");
  // The json field is text holding JSON inside the payload, which is itself text inside the
  // receipt, so each level is parsed anew.
  auto data = json::Read<json::Value>(payload->AsObject().Find("json")->AsString());
  ASSERT_TRUE(data.ok());
  EXPECT_EQ(data->AsObject().Find("purchaseToken")->AsString(), "tok-secret");
  // Confirming before the search puts that call in the record too. Token and signature both
  // contain the word searched for, so one check covers them.
  Rec().ConfirmPendingPurchase(listener.purchases[0]);
  for (const std::string& call : Rec().calls()) {
    EXPECT_EQ(call.find("secret"), std::string::npos) << call;
  }
}

}  // namespace
}  // namespace engine::services
