/*
 * Tests the shop from the data of a single row up to purchases made by tapping its buttons. The
 * fixture pins the clock and the gems, opens the shop above another scene with a given product
 * list, and reads the rows back from both the model and the cells on screen. To be listed, a
 * product needs a master row, stock and sale time left, and a store that sells it. The purchase
 * tests follow one path: a tap blocks the shop, the store delivers or fails, and the result ends
 * the wait and shows a popup.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/testing/UiDriver.h"
#include "framework/SceneName.h"
#include "framework/SelectableTab.h"
#include "items/RewardPopup.h"
#include "shop/IapShopModel.h"
#include "shop/IapShopView.h"
#include "IapTestSupport.h"
#include "text/LocalizedString.h"

namespace Vantor::testing {
namespace {

using engine::testing::AnswerGate;
using engine::testing::UiDriver;
using Remote = Network::ApiResponseSchema::Definition::Purchase;
using R = PurchaseResultType;

// 2026-01-01 00:20 UTC.
constexpr int64_t kNow = 1767226800;
// The sample packages' end of sale.
constexpr int64_t kPackageEnd = 1924991999;

// A count of -1 means that the product has no stock limit; from 0 up it is set against the limit
// of its master row.
Remote Entry(int32_t id, std::string productId, int32_t purchasedCount) {
  Remote remote;
  remote.id = id;
  remote.product_id = std::move(productId);
  remote.purchased_count = purchasedCount;
  return remote;
}

// Every sample product, none bought, gems without a stock limit.
std::vector<Remote> SampleList() {
  return {Entry(1, "vantor.gem.100", -1),   Entry(2, "vantor.gem.550", -1),     Entry(3, "vantor.gem.1200", -1),
          Entry(4, "vantor.gem.6500", -1),  Entry(5, "vantor.pack.starter", 0), Entry(6, "vantor.pack.crafter", 0)};
}

// Keeps the order of the rows, so comparisons with the result check the sorting too.
std::vector<std::string> Ids(const std::vector<IapShopItemCellData>& rows) {
  std::vector<std::string> ids;
  for (const auto& row : rows) ids.push_back(row.ProductId);
  return ids;
}

class IapShopTest : public IapFixture {
 protected:
  void SetUp() override {
    IapFixture::SetUp();
    ServerTime::Instance().SetServerTime(kNow);
    // 40 free and 60 paid gems, which the shop shows as one sum of 100.
    SetGems(40, 60);
  }
  IapShopModel& Open(std::vector<Remote> list = SampleList()) {
    // The callback holds its own copy of the list and so does not depend on the parameter, which
    // ends with this method.
    IapShopModel& model = OpenChildScreen<IapShopModel>(
        SceneName::IapShop, [list](IapShopModel& shop) { shop.InitAvailableProductList(list); });
    ui.WaitIdle();
    return model;
  }
  static IapShopView& View() { return *dynamic_cast<IapShopView*>(SceneLoader::CurrentSceneView()); }
  static std::vector<IapShopItemCell*> Cells() { return UiDriver::FindAll<IapShopItemCell>(); }
  // A missing label gives a text no test expects, so the comparison fails with a readable message
  // and nothing is read through null. ShownPopupBody() does the same for a missing popup.
  static std::string Text(const engine::Ref<engine::Label>& label) { return label ? label->GetParsedText() : "<none>"; }
  static bool Shown(const engine::Ref<engine::GameObject>& object) { return object && object->activeInHierarchy(); }
  void TapTab(const engine::Ref<SelectableTab>& tab) {
    ui.Tap(tab->Button->gameObject());
    ui.WaitIdle();
  }
  static std::string ShownPopupBody() {
    auto popups = Popups();
    return popups.empty() ? "<no popup>" : popups[0]->_bodyText->GetParsedText();
  }
};

TEST_F(IapShopTest, RowsFollowTheirStockAndEndOfSale) {
  struct Case {
    const char* what;
    Remote remote;
    int64_t now;
    bool available;
    std::optional<int32_t> remainCount;
    std::optional<int64_t> remainSec;
  };
  // The crafter pack has a limit of 3, so 2 bought leave 1, and 3 bought leave 0 and take it off
  // sale. The end of sale is itself outside the sale: one second before it the row is available
  // with 1 second left, at the end it has 0 and is not. The time is not cut off at zero, so a
  // second later it is -1. Without a limit or an end the value is empty, not 0.
  const std::vector<Case> cases{
      {"no stock limit", Entry(6, "vantor.pack.crafter", -1), kNow, true, std::nullopt, kPackageEnd - kNow},
      {"3 of 3 bought", Entry(6, "vantor.pack.crafter", 3), kNow, false, 0, kPackageEnd - kNow},
      {"2 of 3 bought", Entry(6, "vantor.pack.crafter", 2), kNow, true, 1, kPackageEnd - kNow},
      {"the sale ends now", Entry(6, "vantor.pack.crafter", 0), kPackageEnd, false, 3, 0},
      {"the sale ended", Entry(6, "vantor.pack.crafter", 0), kPackageEnd + 1, false, 3, -1},
      {"a second left", Entry(6, "vantor.pack.crafter", 0), kPackageEnd - 1, true, 3, 1},
      {"no end of sale", Entry(1, "vantor.gem.100", -1), kNow, true, std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto row = IapShopItemCellData::Create(c.remote, c.now);
    // Create() returns nothing for an id without a master row, so the result must be checked
    // before it is read below.
    ASSERT_TRUE(row);
    EXPECT_EQ(row->IsAvailable, c.available);
    EXPECT_EQ(row->RemainCount, c.remainCount);
    EXPECT_EQ(row->RemainSec, c.remainSec);
  }
  EXPECT_FALSE(IapShopItemCellData::Create(Entry(99, "x", -1), kNow)) << "no master row";
}

TEST_F(IapShopTest, TheShopListsWhatIsOnSaleByTabInPriorityOrderAndLooksRight) {
  ListenForResults();
  // Six entries go in and four are shown over the two tabs. Id 3 has a master row but names a
  // product the store does not know, and 99 has no master row. The crafter pack comes in before
  // the starter pack, so the order checked below cannot be that of the list.
  IapShopModel& model = Open({Entry(6, "vantor.pack.crafter", 2), Entry(1, "vantor.gem.100", -1),
                              Entry(5, "vantor.pack.starter", 0), Entry(2, "vantor.gem.550", -1),
                              Entry(3, "unknown.product", -1), Entry(99, "no.master.row", -1)});
  EXPECT_EQ(Text(View()._possessedGemText), "100");
  EXPECT_EQ(model.CurrentTabCategory, IapShopItemType::Package);
  EXPECT_EQ(Ids(model.DisplayedShopItemList), (std::vector<std::string>{"vantor.pack.starter", "vantor.pack.crafter"}))
      << "priority order";
  auto cells = Cells();
  ASSERT_EQ(cells.size(), 2u);
  EXPECT_EQ(Text(cells[0]->_nameText), "Starter Pack (300 gems)");
  EXPECT_EQ(Text(cells[0]->_priceText), "$3.99");
  EXPECT_TRUE(Shown(cells[1]->_remainCountRoot));
  // Two of the limit of 3 are bought, which leaves 1.
  EXPECT_EQ(Text(cells[1]->_remainCountText), "1 left");
  EXPECT_TRUE(Shown(cells[1]->_remainTimeRoot));
  EXPECT_TRUE(View().PackageTab->_frame->gameObject().activeSelf());
  EXPECT_FALSE(View().GemTab->_frame->gameObject().activeSelf());
  EXPECT_TRUE(ScreenLooksRight("IapShop"));
  EXPECT_TRUE(ScreenLooksRight("IapShop-1440x2560", 1440, 2560));

  TapTab(View().GemTab);
  EXPECT_EQ(Ids(model.DisplayedShopItemList), (std::vector<std::string>{"vantor.gem.100", "vantor.gem.550"}))
      << "a product the store does not know is not shown";
  cells = Cells();
  ASSERT_EQ(cells.size(), 2u);
  EXPECT_FALSE(Shown(cells[0]->_remainCountRoot)) << "no stock limit, no count";
  EXPECT_FALSE(Shown(cells[0]->_remainTimeRoot)) << "no end of sale, no time";
  EXPECT_TRUE(View().GemTab->_frame->gameObject().activeSelf());
  EXPECT_TRUE(ScreenLooksRight("IapShop-gems"));

  // A second tap on the tab already open must neither empty the list nor add the rows again.
  TapTab(View().GemTab);
  EXPECT_EQ(Ids(model.DisplayedShopItemList), (std::vector<std::string>{"vantor.gem.100", "vantor.gem.550"}));
  TapTab(View().PackageTab);
  EXPECT_EQ(Ids(model.DisplayedShopItemList), (std::vector<std::string>{"vantor.pack.starter", "vantor.pack.crafter"}));
}

class IapShopUnsoldTest : public IapShopTest {
 protected:
  IapShopUnsoldTest() { initialise = false; }
  void SetUp() override {
    // The order matters: the base set-up provides the store, then the offer is changed, and only
    // then is the manager set up, which is when it learns what the store sells. This is why the
    // constructor turns the automatic set-up off.
    IapShopTest::SetUp();
    store->AddOffer({"vantor.gem.550", false, "$4.99", {499, 2}, "USD"});
    InitialiseManager();
  }
};

TEST_F(IapShopUnsoldTest, AProductTheStoreDoesNotSellIsHidden) {
  IapShopModel& model = Open();
  TapTab(View().GemTab);
  EXPECT_EQ(Ids(model.DisplayedShopItemList),
            (std::vector<std::string>{"vantor.gem.100", "vantor.gem.1200", "vantor.gem.6500"}));
}

class IapShopWithoutStoreTest : public IapShopTest {
 protected:
  // Leaves the manager without a set-up, so that opening the shop is what has to start it.
  IapShopWithoutStoreTest() { initialise = false; }
};

TEST_F(IapShopWithoutStoreTest, WithTheStoreNotSetUpTheShopShowsNothingAndStartsTheSetUp) {
  // The set-up begins but stays open until FinishInitialize(), which lets the test look at the
  // shop in between.
  store->SetSetUp(RecordingStore::SetUp::Hold);
  IapShopModel& model = Open();
  Step(3);
  EXPECT_EQ(store->configurations().size(), 1u) << "the shop starts the set-up";
  EXPECT_TRUE(model.DisplayedShopItemList.empty());
  EXPECT_TRUE(Cells().empty());
  // No row is displayed, so index 0 points at nothing. The call has to be ignored and must not
  // read past the end of the list.
  model.Purchase(0);
  EXPECT_TRUE(store->purchaseStarts().empty());
  store->FinishInitialize(true);
  // Changing the tab rebuilds the displayed list, now with the store's products known. Four of the
  // six samples are gems.
  TapTab(View().GemTab);
  EXPECT_EQ(model.DisplayedShopItemList.size(), 4u) << "the next rebuild shows them";
}

TEST_F(IapShopTest, APurchaseBlocksTheShopUntilItsResultAndRefreshesTheListAndGems) {
  IapShopModel& model = Open();
  TapTab(View().GemTab);
  auto gate = std::make_shared<AnswerGate>();
  auto answer = Json(200, Verified("transaction_ids", {"t1"}, 150, 160));
  // Keeps the verification open, so that the popup cannot appear before the test has seen the shop
  // blocked and the second press ignored.
  answer.gate = gate;
  Answer(ApiType::PurchaseIOS, answer);

  // On the gem tab the second cell is vantor.gem.550, as the recorded start confirms.
  ui.Tap(Cells().at(1)->_purchaseButton->gameObject());
  EXPECT_EQ(store->purchaseStarts(), (std::vector<std::string>{"vantor.gem.550"}));
  EXPECT_TRUE(GlobalCanvas::IsBlocking());
  EXPECT_GE(GlobalCanvas::ConnectingCount(), 1);
  // A second press: the blocker takes it, and the shop itself would ignore it.
  ui.TapAt(UiDriver::CenterOf(Cells().at(0)->_purchaseButton->gameObject()));
  model.Purchase(0);
  EXPECT_EQ(store->purchaseStarts().size(), 1u);

  store->Deliver("vantor.gem.550", "t1");
  WaitFor([&] { return RequestsTo(ApiType::PurchaseIOS).size() == 1; }, "no verification");
  gate->Open();
  WaitFor([] { return !Popups().empty(); }, "no result popup");
  ui.WaitIdle();
  EXPECT_EQ(ShownPopupBody(), "Thank you for your purchase.");
  EXPECT_EQ(Popups()[0]->_titleText->GetParsedText(), "");
  EXPECT_EQ(GlobalCanvas::ConnectingCount(), 0);
  // The answer's 150 free and 160 paid gems, in place of the 100 from before.
  EXPECT_EQ(Text(View()._possessedGemText), "310");
  EXPECT_EQ(Ids(model.AvailableProductList()), (std::vector<std::string>{"vantor.gem.100"})) << "the answer's list";
  // The shop had four gem rows. The answer's list replaces them and is not merged into them, so
  // one is left.
  EXPECT_EQ(Ids(model.DisplayedShopItemList), (std::vector<std::string>{"vantor.gem.100"}));
  EXPECT_EQ(store->confirmations(), (std::vector<std::string>{"t1"}));
  EXPECT_FALSE(model.IsPurchasing());
  ui.Tap(Popups()[0]->_okButton->gameObject());
  ui.WaitIdle();
  EXPECT_FALSE(GlobalCanvas::IsBlocking());
  EXPECT_EQ(Manager().OnPurchaseFinished, nullptr) << "the shop lets go of the manager";
}

// The third way a purchase's wait ends: the shop goes (the program returns to another screen).
TEST_F(IapShopTest, AShopClosedMidPurchaseReleasesItsHoldsAndALateResultFindsNobody) {
  Open();
  ui.Tap(Cells().at(0)->_purchaseButton->gameObject());
  ASSERT_TRUE(GlobalCanvas::IsBlocking());
  // Takes the shop away while its purchase is still open, and not by way of its close button. No
  // result will reach the shop any more, so its going has to release both the block and the
  // connecting indicator; otherwise the next screen would stay locked.
  Loader().TransitionScene("Screen");
  Step(5);
  EXPECT_EQ(Stack(), std::vector<std::string>{"Screen"});
  EXPECT_FALSE(GlobalCanvas::IsBlocking());
  EXPECT_EQ(GlobalCanvas::ConnectingCount(), 0);
  Answer(ApiType::PurchaseIOS, 200, Verified("transaction_ids", {"late"}));
  store->Deliver("vantor.pack.starter", "late");
  // The manager outlives the shop: it still verifies and confirms the purchase with nobody
  // listening. The steps after this give a stray popup time to appear before its absence is
  // checked.
  WaitFor([&] { return store->confirmations().size() == 1; }, "the late purchase was not verified");
  Step(5);
  EXPECT_TRUE(Popups().empty()) << "no shop, no message";
}

TEST_F(IapShopTest, EachResultShowsItsText) {
  struct Case {
    R result;
    const char* key;
  };
  // Some results share a text: a duplicate transaction and a failed verification both read as
  // invalid. NotInitialized and a number outside the enum, such as 42, fall back to the unknown
  // text, so a key is found in these cases too.
  const std::vector<Case> cases{
      {R::Succeeded, "iap_result_success"},
      {R::PurchasingUnavailable, "iap_result_purchase_unavailable"},
      {R::ExistingPurchasePending, "iap_result_existing_purchase"},
      {R::ProductUnavailable, "iap_result_product_unavailable"},
      {R::SignatureInvalid, "iap_result_invalid_signature"},
      {R::UserCancelled, "iap_result_user_cancel"},
      {R::PaymentDeclined, "iap_result_payment_declined"},
      {R::DuplicateTransaction, "iap_result_invalid"},
      {R::VerificationFailed, "iap_result_invalid"},
      {R::ConnectionError, "iap_result_connection"},
      {R::Unknown, "iap_result_unknown"},
      {R::NotInitialized, "iap_result_unknown"},
      {static_cast<R>(42), "iap_result_unknown"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_STREQ(IapShopModel::ResultTextKey(c.result), c.key);
  }
  // Through the shop: a cancelled dialogue and a duplicate, as the player reads them.
  Open();
  for (auto [reason, text] : std::vector<std::pair<engine::services::PurchaseFailureReason, std::string>>{
           {engine::services::PurchaseFailureReason::UserCancelled, "The purchase was cancelled."},
           {engine::services::PurchaseFailureReason::DuplicateTransaction, "The purchase is invalid."}}) {
    SCOPED_TRACE(text);
    // The shop reports only on a purchase it has started, so each round begins with a tap and ends
    // by closing the popup, which leaves the shop free for the next round.
    ui.Tap(Cells().at(0)->_purchaseButton->gameObject());
    store->FailPurchase("vantor.pack.starter", reason);
    WaitFor([] { return !Popups().empty(); }, "no result popup");
    ui.WaitIdle();
    EXPECT_EQ(ShownPopupBody(), text);
    ui.Tap(Popups()[0]->_okButton->gameObject());
    ui.WaitIdle();
  }
}

TEST_F(IapShopTest, TheContentsPopupListsTheGemsAndItemsAndTheSalePeriod) {
  Open();
  ui.Tap(Cells().at(0)->_infoButton->gameObject());
  ui.WaitIdle();
  auto popups = UiDriver::FindAll<RewardPopup>();
  ASSERT_EQ(popups.size(), 1u);
  std::vector<std::pair<int32_t, std::optional<int32_t>>> icons;
  for (const auto& icon : popups[0]->RewardDataList()) icons.emplace_back(icon.Id(), icon.Count());
  EXPECT_EQ(icons, (std::vector<std::pair<int32_t, std::optional<int32_t>>>{
                       {22, 300}, {110001, 3}, {130001, 5}, {3302, 5}}))
      << "paid gems, no free gems (0), then the package rows";
  EXPECT_EQ(popups[0]->_titleText->GetParsedText(), "Contents");
  const std::string body = popups[0]->_bodyText->GetParsedText();
  // Searching backwards from position 0 can match only at the very start, so this tests a prefix.
  // The rest of the period's text is left open and printed if the check fails.
  EXPECT_EQ(body.rfind("On sale 2026/01/01 ", 0), 0u) << body;
  EXPECT_TRUE(ScreenLooksRight("IapShop-contents"));
  ui.Tap(popups[0]->_closeButton->gameObject());
  ui.WaitIdle();

  TapTab(View().GemTab);
  ui.Tap(Cells().at(1)->_infoButton->gameObject());
  ui.WaitIdle();
  popups = UiDriver::FindAll<RewardPopup>();
  ASSERT_EQ(popups.size(), 1u);
  EXPECT_EQ(popups[0]->_bodyText->GetParsedText(), "") << "no end of sale, no body";
  EXPECT_EQ(popups[0]->RewardDataList().size(), 2u) << "paid and free gems";
}

TEST_F(IapShopTest, TheNoticeButtonsOpenTheirPagesAndTheCloseButtonClosesTheShop) {
  Open();
  for (auto* button : {View().SikinkessaihouButton.Get(), View().TokuteisyoutorihikiButton.Get()}) {
    SCOPED_TRACE(button->name());
    ui.Tap(button->gameObject());
    ui.WaitForScene(SceneName::WebView);
    // The page must lie above the shop and not replace it. Unloading it afterwards brings the shop
    // back, so that the second button can be tapped.
    EXPECT_EQ(Stack(), (std::vector<std::string>{"Screen", SceneName::IapShop, SceneName::WebView}));
    Loader().UnloadTopScene();
    ui.WaitForScene(SceneName::IapShop);
  }
  ui.Tap(View()._closeButton->gameObject());
  ui.WaitForScene("Screen");
  EXPECT_EQ(Stack().back(), "Screen");
}

}  // namespace
}  // namespace Vantor::testing
