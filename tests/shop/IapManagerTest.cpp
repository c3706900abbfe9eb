/*
 * Tests the purchase manager against a recording store and scripted server answers, from set-up
 * and refusals to verification, confirmation and tracking. A typical test sets an answer, starts
 * listening, delivers a transaction through the store and waits for the manager's report, which
 * lands in results in order of arrival. Verification needs a server request and so has to be
 * waited for, while refusals and store failures are checked right after the call. Where orders
 * must share one request, a gate holds another call in flight while they are delivered. A
 * transaction the manager does not confirm stays in the store's pending list.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "api/ApiRequest.h"
#include "framework/GlobalCanvas.h"
#include "framework/Model.h"
#include "IapTestSupport.h"

namespace Vantor::testing {
namespace {

using engine::services::PurchaseFailureReason;
using engine::testing::AnswerGate;
using engine::testing::ScriptedResponse;
using R = PurchaseResultType;

// Returns the names in the object's own order, so comparing them with a vector checks the order of
// the members as well as their presence.
std::vector<std::string> Keys(const engine::json::Value& object) {
  std::vector<std::string> keys;
  for (const auto& [key, value] : object.AsObject()) keys.push_back(key);
  return keys;
}

class IapManagerTest : public IapFixture {
 protected:
  // Keeps another server call in flight until the gate opens.
  std::shared_ptr<AnswerGate> HoldAnotherCall() {
    // The gate is shared between the scripted answer and the caller, who has to open it to let the
    // call end. The method returns only once the request is counted as running: a delivery made
    // before that could be verified at once and not be queued.
    auto gate = std::make_shared<AnswerGate>();
    ScriptedResponse held = Json(200, SampleAnswer("Purchases"));
    held.gate = gate;
    Answer(ApiType::Purchases, held);
    Model::SendApiInternal(ApiType::Purchases, nullptr, [](const ApiRequest&) {}, {}).Forget();
    WaitFor([] { return ApiRequest::RequestingCount() == 1; }, "the other call did not start");
    return gate;
  }
  void WaitForResults(size_t n) {
    // Waits for at least n results, so a surplus one does not stall the test here. The exact
    // comparison of results that follows in the tests is what catches it.
    WaitFor([&] { return results.size() >= n; }, "the manager reported too few results");
  }
};

class IapManagerAndroidTest : public AndroidIapFixture {
 protected:
  // The same wait as in IapManagerTest, repeated because this fixture has a different base class.
  void WaitForResults(size_t n) {
    WaitFor([&] { return results.size() >= n; }, "the manager reported too few results");
  }
};

class IapManagerBeforeSetUpTest : public IapFixture {
 protected:
  // Keeps the fixture from setting the manager up, so that a test can first script how the store
  // behaves. gtest runs the constructor before SetUp(), so the flag is in place by then.
  IapManagerBeforeSetUpTest() { initialise = false; }
};

TEST_F(IapManagerBeforeSetUpTest, RefusesUntilTheStoreIsSetUpAndRetriesAFailedServicesStart) {
  ListenForResults();
  Manager().Purchase("vantor.gem.100");
  EXPECT_EQ(results, (std::vector<R>{R::NotInitialized})) << "at once";
  EXPECT_TRUE(store->purchaseStarts().empty()) << "the store is never asked";

  // A failed start of the services puts the state back to NotInitialized, which is what lets the
  // next call try again. The store itself has not been configured at that point.
  store->SetServicesFail(true);
  InitialiseManager();
  EXPECT_EQ(Manager().State(), IapManager::InitializeState::NotInitialized);
  EXPECT_TRUE(store->configurations().empty());

  store->SetServicesFail(false);
  InitialiseManager();
  ASSERT_TRUE(Manager().IsInitialized());
  // Two entries, because the failed attempt asked for the services too. Only the second attempt
  // got as far as configuring the store.
  EXPECT_EQ(store->servicesEnvironments(), (std::vector<std::string>{"production", "production"}));
  ASSERT_EQ(store->configurations().size(), 1u);
  const auto& products = store->configurations()[0].products;
  ASSERT_EQ(products.size(), 6u) << "every row of the table";
  EXPECT_EQ(products[0].id, "vantor.gem.100");
  EXPECT_EQ(products[0].storeIds,
            (std::map<std::string, std::string>{
                {"AppleAppStore", "vantor.gem.100"}, {"GooglePlay", "vantor.gem.100"}, {"dummy", "vantor.gem.100"}}));
  InitialiseManager();
  EXPECT_EQ(store->configurations().size(), 1u) << "once initialised it stays";
}

TEST_F(IapManagerBeforeSetUpTest, AFailedStoreSetUpLeavesEveryPurchaseRefused) {
  store->SetSetUp(RecordingStore::SetUp::Fail);
  InitialiseManager();
  // Unlike a failed services start, a failed store set-up leaves the state at Initializing. That
  // state turns the next call away, so the number of configurations stays at 1.
  EXPECT_EQ(Manager().State(), IapManager::InitializeState::Initializing);
  InitialiseManager();
  EXPECT_EQ(store->configurations().size(), 1u) << "no second try in this process";
  ListenForResults();
  Manager().Purchase("vantor.gem.100");
  EXPECT_EQ(results, (std::vector<R>{R::NotInitialized}));
  EXPECT_TRUE(Manager().AvailableProducts().empty());
}

TEST_F(IapManagerBeforeSetUpTest, OnlyProductsTheStoreSellsAreAvailable) {
  // The price is given as digits and a number of decimals: {499, 2} is 4.99 and {1, 0} is 1. The
  // false marks the product as not for sale.
  store->AddOffer({"vantor.gem.550", false, "$4.99", {499, 2}, "USD"});
  store->AddOffer({"not.in.the.table", true, "$1", {1, 0}, "USD"});
  InitialiseManager();
  std::vector<std::string> ids;
  for (const auto& [id, product] : Manager().AvailableProducts()) ids.push_back(id);
  // The table has six rows. The one not for sale drops out, and the offer that is not in the table
  // adds nothing, which leaves five. They come in string order, so the crafter pack stands before
  // the starter pack although the table has them the other way round.
  EXPECT_EQ(ids, (std::vector<std::string>{"vantor.gem.100", "vantor.gem.1200", "vantor.gem.6500",
                                           "vantor.pack.crafter", "vantor.pack.starter"}));
  EXPECT_EQ(Manager().AvailableProducts().at("vantor.gem.100").localizedPriceString, "$0.99");
}

TEST_F(IapManagerBeforeSetUpTest, RefusalsComeAtOnce) {
  store->AddOffer({"vantor.gem.550", false, "$4.99", {499, 2}, "USD"});
  InitialiseManager();
  ListenForResults();
  // An id outside the table and a product the store does not sell end in the same result, and
  // neither reaches the store.
  Manager().Purchase("unknown.product");
  Manager().Purchase("vantor.gem.550");
  EXPECT_EQ(results, (std::vector<R>{R::ProductUnavailable, R::ProductUnavailable}));
  EXPECT_TRUE(store->purchaseStarts().empty());
  store->SetPurchaseStartThrows(true);
  Manager().Purchase("vantor.gem.100");
  EXPECT_EQ(results.back(), R::Unknown) << "a start that throws";
  // The store notes the start before it throws, so this one attempt is on record although it
  // failed. The exception must not leave Purchase(): the caller learns of it as a result.
  EXPECT_EQ(store->purchaseStarts(), (std::vector<std::string>{"vantor.gem.100"}));
}

TEST_F(IapManagerTest, StoreFailuresReportTheResultOfTheirReason) {
  ListenForResults();
  struct Case {
    // A plain number and not the enum, so that values without a named reason can be listed too.
    int32_t reason;
    R result;
  };
  // Reasons 0 to 6 each have a result of their own. 7 and the numbers outside the range, 99 and
  // -1, fall back to Unknown.
  const std::vector<Case> cases{{0, R::PurchasingUnavailable}, {1, R::ExistingPurchasePending},
                                {2, R::ProductUnavailable},    {3, R::SignatureInvalid},
                                {4, R::UserCancelled},         {5, R::PaymentDeclined},
                                {6, R::DuplicateTransaction},  {7, R::Unknown},
                                {99, R::Unknown},              {-1, R::Unknown}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reason);
    results.clear();
    const auto* product = store->FindProduct("vantor.gem.100");
    // Calls the manager's store callback directly, as this needs no purchase to be started for
    // each number. The last block of the test takes the way through the store once, to check that
    // the two are connected.
    Manager().OnPurchaseFailed(*product, engine::services::PurchaseFailureDescription{
                                             "vantor.gem.100", static_cast<PurchaseFailureReason>(c.reason), "x"});
    EXPECT_EQ(results, (std::vector<R>{c.result}));
    EXPECT_EQ(PurchaseResultTypeExtension::ConvertToPurchaseResult(c.reason), c.result);
  }
  results.clear();
  Manager().Purchase("vantor.gem.100");
  store->FailPurchase("vantor.gem.100", PurchaseFailureReason::UserCancelled);
  EXPECT_EQ(results, (std::vector<R>{R::UserCancelled})) << "through the store";
}

TEST_F(IapManagerTest, ADeliveryIsVerifiedWithEveryProductAndTheReceiptThenConfirmedAndTracked) {
  SetGems(10, 20);
  // The answer also names an order that was never sent. Only t1 may be confirmed, so the manager
  // has to match the answer's ids with those it sent.
  Answer(ApiType::PurchaseIOS, 200, Verified("transaction_ids", {"t1", "someone-else"}, 150, 120));
  ListenForResults();
  std::vector<std::string> processed;
  Manager().OnProcessPurchase = [&](const std::string& id) { processed.push_back(id); };
  Manager().Purchase("vantor.gem.100");
  store->Deliver("vantor.gem.100", "t1");
  // Checked without a wait: OnProcessPurchase is called during the delivery itself, before the
  // server has answered.
  EXPECT_EQ(processed, (std::vector<std::string>{"vantor.gem.100"}));
  WaitForResults(1);
  EXPECT_EQ(results, (std::vector<R>{R::Succeeded}));

  const auto sent = RequestsTo(ApiType::PurchaseIOS);
  ASSERT_EQ(sent.size(), 1u);
  const engine::json::Value body = Body(sent[0]);
  EXPECT_EQ(Keys(body), (std::vector<std::string>{"products", "receipt"}));
  EXPECT_EQ(body.AsObject().Find("receipt")->AsString(), "app-receipt:t1");

  EXPECT_EQ(store->confirmations(), (std::vector<std::string>{"t1"})) << "only what was sent";
  EXPECT_TRUE(store->Pending().empty());
  EXPECT_EQ(UserData::Instance().ResourceData.FreeGem(), 150);
  EXPECT_EQ(UserData::Instance().ResourceData.PaidGem(), 120);
  // The paid gems rise from 20 to 120, which is what makes this purchase count for tracking. A
  // balance that stays the same yields no event, as a later test shows.
  ASSERT_EQ(attribution->events().size(), 1u);
  EXPECT_EQ(attribution->events()[0].name, "af_purchase");
  EXPECT_EQ(attribution->events()[0].values, (engine::services::Attribution::Values{{"af_revenue", "0.99"},
                                                                                     {"af_content_type", "gem"},
                                                                                     {"af_content_id", "vantor.gem.100"},
                                                                                     {"af_currency", "USD"},
                                                                                     {"af_quantity", "1"}}));
  EXPECT_EQ(GlobalCanvas::ConnectingCount(), 0) << "the indicator falls";
}

TEST_F(IapManagerTest, TheProductsMemberListsEveryRowWithItsPaidGems) {
  Answer(ApiType::PurchaseIOS, 200, Verified("transaction_ids", {"t1"}));
  ListenForResults();
  store->Deliver("vantor.gem.100", "t1");
  WaitForResults(1);
  const engine::json::Value body = Body(RequestsTo(ApiType::PurchaseIOS).at(0));
  std::vector<std::pair<std::string, int64_t>> products;
  // One product was delivered, yet the member lists the whole table with the paid gems of each
  // row. Collecting the pairs in a vector also checks the table's order: vantor.gem.1200 comes
  // after vantor.gem.550, which sorting by string would turn round.
  for (const auto& [id, gems] : body.AsObject().Find("products")->AsObject()) products.emplace_back(id, gems.AsInt64());
  EXPECT_EQ(products, (std::vector<std::pair<std::string, int64_t>>{{"vantor.gem.100", 100},
                                                                     {"vantor.gem.550", 500},
                                                                     {"vantor.gem.1200", 1000},
                                                                     {"vantor.gem.6500", 5000},
                                                                     {"vantor.pack.starter", 300},
                                                                     {"vantor.pack.crafter", 500}}));
}

TEST_F(IapManagerTest, AnAnswerThatLeavesThePaidGemsAloneStillConfirmsButTracksNothing) {
  // The paid gems are 980 before and after, while the free ones go from 10 to 150. Tracking looks
  // at the paid balance alone, so the rise in free gems sets off no event.
  SetGems(10, 980);
  Answer(ApiType::PurchaseIOS, 200, Verified("transaction_ids", {"t1"}, 150, 980));
  ListenForResults();
  store->Deliver("vantor.gem.100", "t1");
  WaitForResults(1);
  EXPECT_EQ(results, (std::vector<R>{R::Succeeded}));
  EXPECT_EQ(store->confirmations(), (std::vector<std::string>{"t1"}));
  EXPECT_TRUE(attribution->events().empty());
}

// Mend: a 200 that leaves a sent order unfinished is no success; the finished ones are confirmed.
TEST_F(IapManagerTest, ASentOrderTheServerDidNotFinishMakesTheVerificationFail) {
  // Names t1 only, although t2 goes out in the same request. That gap is what the test is about.
  Answer(ApiType::PurchaseIOS, 200, Verified("transaction_ids", {"t1"}));
  auto gate = std::make_shared<AnswerGate>();
  ListenForResults();
  // Both wait behind another call, so that one request carries both.
  ScriptedResponse held = Json(200, SampleAnswer("Purchases"));
  // Must be in flight before the deliveries. Without it the first delivery would start a request
  // of its own, and t2 would have to wait for a second one.
  held.gate = gate;
  Answer(ApiType::Purchases, held);
  Model::SendApiInternal(ApiType::Purchases, nullptr, [](const ApiRequest&) {}, {}).Forget();
  WaitFor([] { return ApiRequest::RequestingCount() == 1; }, "the other call did not start");
  store->Deliver("vantor.gem.100", "t1");
  store->Deliver("vantor.gem.550", "t2");
  gate->Open();
  WaitForResults(1);
  EXPECT_EQ(RequestsTo(ApiType::PurchaseIOS).size(), 1u);
  // The failure concerns the report only. What the server did finish is still confirmed, so t1
  // does not come back with the store's next set-up, while t2 stays open there.
  EXPECT_EQ(results, (std::vector<R>{R::VerificationFailed}));
  EXPECT_EQ(store->confirmations(), (std::vector<std::string>{"t1"}));
  EXPECT_EQ(store->Pending(), (std::vector<std::string>{"t2"})) << "left to the store";
  EXPECT_TRUE(Manager().OrdersToVerify().empty()) << "not queued again";
  EXPECT_EQ(UserData::Instance().ResourceData.PaidGem(), 980) << "the server's balance stands";
}

TEST_F(IapManagerTest, FailuresKeepTheGemsAndConfirmNothing) {
  struct Case {
    const char* what;
    ScriptedResponse answer;
    R result;
  };
  ScriptedResponse dropped;
  // The request gets no answer at all. This is the one case reported as ConnectionError; in the
  // others an answer arrives but cannot be accepted, which gives VerificationFailed.
  dropped.drop = true;
  const std::vector<Case> cases{
      {"an error status", Json(500, R"({"code":1})"), R::VerificationFailed},
      {"no answer", dropped, R::ConnectionError},
      // Mend: a 200 that cannot be read, or has no balance, is no success.
      {"a body that is no JSON", ScriptedResponse::Text(200, "<html>oops</html>", "text/html"), R::VerificationFailed},
      {"a body without vc", Json(200, R"({"available_purchases":[],"transaction_ids":["t1"]})"), R::VerificationFailed},
      {"an empty body", Json(200, ""), R::VerificationFailed},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Set anew in each round, so that a case which wrongly changes the balance is caught under its
    // own name and does not spoil the next one.
    SetGems(7, 8);
    results.clear();
    ListenForResults();
    bool verified = false;
    Manager().OnVerifyPurchase = [&](const auto&) { verified = true; };
    Answer(ApiType::PurchaseIOS, c.answer);
    // A new id for each round, f1 to f5, since the transactions of the earlier rounds are still
    // pending in the store. The search in the pending list below therefore looks for this round's
    // id and does not compare the whole list.
    const std::string id = "f" + std::to_string(++n);
    store->Deliver("vantor.gem.100", id);
    WaitForResults(1);
    EXPECT_EQ(results, (std::vector<R>{c.result}));
    EXPECT_EQ(UserData::Instance().ResourceData.FreeGem(), 7);
    EXPECT_EQ(UserData::Instance().ResourceData.PaidGem(), 8);
    EXPECT_FALSE(verified);
    EXPECT_TRUE(store->confirmations().empty());
    EXPECT_NE(std::find(store->Pending().begin(), store->Pending().end(), id), store->Pending().end());
    EXPECT_TRUE(Popups().empty()) << "the verification shows no popup";
  }
  EXPECT_TRUE(attribution->events().empty());
}

TEST_F(IapManagerTest, ADeliveryWhileAnotherCallIsInFlightWaitsAndGoesWhenItEnds) {
  Answer(ApiType::PurchaseIOS, 200, Verified("transaction_ids", {"t1"}));
  ListenForResults();
  auto gate = HoldAnotherCall();
  store->Deliver("vantor.gem.100", "t1");
  // A wait for a condition cannot show that nothing happens. The steps give a request sent too
  // early the time to appear before its absence is checked.
  Step(10);
  EXPECT_TRUE(RequestsTo(ApiType::PurchaseIOS).empty()) << "nothing while a call is in flight";
  EXPECT_TRUE(results.empty());
  // The order is kept in the manager's queue meanwhile, and the end of the other call sends it
  // without a further delivery.
  EXPECT_EQ(Manager().OrdersToVerify().size(), 1u);
  gate->Open();
  WaitForResults(1);
  EXPECT_EQ(results, (std::vector<R>{R::Succeeded})) << "the shop's wait ends";
  EXPECT_EQ(RequestsTo(ApiType::PurchaseIOS).size(), 1u);
}

TEST_F(IapManagerTest, TwoDeliveriesDuringAVerificationGoTogetherAndOnlyTheFollowUpReports) {
  auto gate = std::make_shared<AnswerGate>();
  ScriptedResponse first = Json(200, Verified("transaction_ids", {"t1"}));
  // Holds the first verification open, so that the next deliveries arrive while it is running and
  // have to queue.
  first.gate = gate;
  Answer(ApiType::PurchaseIOS, first);
  ListenForResults();
  store->Deliver("vantor.gem.100", "t1");
  WaitFor([&] { return RequestsTo(ApiType::PurchaseIOS).size() == 1; }, "the first verification was not sent");
  store->Deliver("vantor.gem.550", "t2");
  store->Deliver("vantor.gem.1200", "t3");
  store->Deliver("vantor.gem.550", "t2");  // again while it waits: one entry
  EXPECT_EQ(Manager().OrdersToVerify().size(), 2u);
  // Set before the gate opens, because the end of the first verification sends the follow-up,
  // which has to meet this answer. The first request already has its own.
  Answer(ApiType::PurchaseIOS, 200, Verified("transaction_ids", {"t2", "t3"}));
  gate->Open();
  WaitFor([&] { return RequestsTo(ApiType::PurchaseIOS).size() == 2; }, "no follow-up");
  WaitForResults(1);
  // WaitForResults() returns with the first result. These steps leave room for a surplus result or
  // a third request to show up before the exact checks.
  Step(30);
  // When orders are waiting, the end of a verification starts the next one and stays silent. Three
  // transactions in two requests thus give a single result.
  EXPECT_EQ(results, (std::vector<R>{R::Succeeded})) << "the first verification reports nothing";
  EXPECT_EQ(RequestsTo(ApiType::PurchaseIOS).size(), 2u);
  EXPECT_EQ(store->confirmations(), (std::vector<std::string>{"t1", "t2", "t3"}));
}

TEST_F(IapManagerTest, APurchaseLeftPendingIsDeliveredAgainAfterARestartAndVerifiedThen) {
  Answer(ApiType::PurchaseIOS, 500, R"({"code":1})");
  ListenForResults();
  store->Deliver("vantor.gem.100", "t1");
  WaitForResults(1);
  EXPECT_EQ(store->Pending(), (std::vector<std::string>{"t1"}));

  // The store's next set-up, as after a restart of the program, delivers it again.
  store->Restart();
  Answer(ApiType::PurchaseIOS, 200, Verified("transaction_ids", {"t1"}));
  // Uses the configuration the manager handed over at its own set-up, with the same manager as the
  // listener. Only the store's side of a restart is played; the manager keeps its state.
  store->Initialize(Manager(), store->configurations().back());
  // Waits for 2 because the failure from before the restart is still in the list.
  WaitForResults(2);
  EXPECT_EQ(results, (std::vector<R>{R::VerificationFailed, R::Succeeded}));
  EXPECT_EQ(store->confirmations(), (std::vector<std::string>{"t1"}));
  EXPECT_TRUE(store->Pending().empty());
}

TEST_F(IapManagerAndroidTest, OrdersGoInDeliveryOrderWithTheirSignaturesAndAreConfirmedByToken) {
  // The answer names purchase tokens and not transaction ids, and one of them belongs to no order
  // that was sent.
  Answer(ApiType::PurchaseAndroid, 200, Verified("purchase_tokens", {"tok-b", "tok-a", "tok-unknown"}));
  ListenForResults();
  // Held behind another call so that one request carries both.
  auto gate = std::make_shared<AnswerGate>();
  ScriptedResponse held = Json(200, SampleAnswer("Purchases"));
  held.gate = gate;
  Answer(ApiType::Purchases, held);
  Model::SendApiInternal(ApiType::Purchases, nullptr, [](const ApiRequest&) {}, {}).Forget();
  WaitFor([] { return ApiRequest::RequestingCount() == 1; }, "the other call did not start");
  // The arguments are the product, the transaction id, the purchase token and the signature. As id
  // and token differ, a confirmation of tb shows that tok-b was traced back to its transaction.
  store->Deliver("vantor.gem.550", "tb", "tok-b", "sig-b");
  store->Deliver("vantor.gem.100", "ta", "tok-a", "sig-a");
  gate->Open();
  WaitForResults(1);
  EXPECT_EQ(results, (std::vector<R>{R::Succeeded}));
  EXPECT_TRUE(RequestsTo(ApiType::PurchaseIOS).empty());
  const auto sent = RequestsTo(ApiType::PurchaseAndroid);
  ASSERT_EQ(sent.size(), 1u);
  const engine::json::Value body = Body(sent[0]);
  EXPECT_EQ(Keys(body), (std::vector<std::string>{"products", "orders"})) << "no receipt";
  const auto& orders = body.AsObject().Find("orders")->AsArray();
  ASSERT_EQ(orders.size(), 2u);
  std::vector<std::string> signatures, tokens;
  for (const auto& order : orders) {
    signatures.push_back(order.AsObject().Find("signature")->AsString());
    // The order is a string that itself holds JSON, so it has to be parsed once more before its
    // token can be read.
    auto data = engine::json::Read<GooglePurchaseData>(order.AsObject().Find("order")->AsString());
    ASSERT_TRUE(data.ok());
    tokens.push_back(data->purchaseToken);
  }
  EXPECT_EQ(signatures, (std::vector<std::string>{"sig-b", "sig-a"})) << "delivery order";
  EXPECT_EQ(tokens, (std::vector<std::string>{"tok-b", "tok-a"}));
  EXPECT_EQ(store->confirmations(), (std::vector<std::string>{"tb", "ta"})) << "in the server's order, by token";
  EXPECT_TRUE(store->Pending().empty());
}

TEST_F(IapManagerAndroidTest, AnUnreadableReceiptLeavesItsOrderOutPendingAndAloneFailsAtOnce) {
  Answer(ApiType::PurchaseAndroid, 200, Verified("purchase_tokens", {"tok-good"}));
  ListenForResults();
  store->Deliver("vantor.gem.100", "bad", std::nullopt, "sig", std::string("not a receipt"));
  // Needs no wait: with its only order unreadable the manager makes no request and reports the
  // failure during the delivery. The order also leaves the queue, or it would fail again with the
  // next batch.
  EXPECT_EQ(results, (std::vector<R>{R::VerificationFailed})) << "nothing left to send";
  EXPECT_TRUE(RequestsTo(ApiType::PurchaseAndroid).empty());
  EXPECT_EQ(store->Pending(), (std::vector<std::string>{"bad"}));
  EXPECT_TRUE(Manager().OrdersToVerify().empty());

  results.clear();
  // Both receipts are valid JSON outside and fail further in. The payload of the first lacks the
  // order and the signature; the second has both, but its order is an array and not an object.
  const std::vector<std::string> unreadable{
      R"({"store":"GooglePlay","transaction_id":"x","payload":"{}"})",
      R"({"store":"GooglePlay","transaction_id":"x","payload":"{\"json\":\"[1]\",\"signature\":\"s\"}"})",
  };
  for (const std::string& receipt : unreadable) {
    SCOPED_TRACE(receipt);
    results.clear();
    store->Deliver("vantor.gem.100", "bad2", std::nullopt, "sig", receipt);
    EXPECT_EQ(results, (std::vector<R>{R::VerificationFailed}));
  }
  EXPECT_TRUE(RequestsTo(ApiType::PurchaseAndroid).empty());

  // One good order beside a bad one goes alone.
  results.clear();
  auto gate = std::make_shared<AnswerGate>();
  ScriptedResponse held = Json(200, SampleAnswer("Purchases"));
  // Puts both deliveries into one batch. Without the held call bad3 would be handled alone and
  // fail at once, as above.
  held.gate = gate;
  Answer(ApiType::Purchases, held);
  Model::SendApiInternal(ApiType::Purchases, nullptr, [](const ApiRequest&) {}, {}).Forget();
  WaitFor([] { return ApiRequest::RequestingCount() == 1; }, "the other call did not start");
  store->Deliver("vantor.gem.100", "bad3", std::nullopt, "sig", std::string("{"));
  store->Deliver("vantor.gem.100", "good", "tok-good", "sig");
  gate->Open();
  WaitForResults(1);
  // An order that is left out does not count as sent, so it does not turn the result into a
  // failure. This differs from an order that was sent and that the server did not finish.
  EXPECT_EQ(results, (std::vector<R>{R::Succeeded}));
  const auto sent = RequestsTo(ApiType::PurchaseAndroid);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Body(sent[0]).AsObject().Find("orders")->AsArray().size(), 1u);
  EXPECT_EQ(store->confirmations(), (std::vector<std::string>{"good"}));
  // Success for the batch says nothing about bad3: it is not confirmed and stays with the store.
  // The list still holds earlier transactions too, hence the search.
  EXPECT_NE(std::find(store->Pending().begin(), store->Pending().end(), "bad3"), store->Pending().end());
}

}  // namespace
}  // namespace Vantor::testing
