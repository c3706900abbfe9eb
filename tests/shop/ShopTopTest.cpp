/*
 * Plays the shop from the player's side: the hub, the gem shop, the purchase and its result popup
 * are reached by taps, while the server's answers and the store's delivery are scripted. An answer
 * has to be routed before the tap or delivery that asks for it. The checks follow the gem balance
 * across the header and the screens, and read the scene stack to tell screens opened on top of the
 * hub from one that replaces it. The fixture starts the purchase manager over a recording store
 * and fails a test if an exception reached the sink.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/testing/UiDriver.h"
#include "framework/PlayerInfoUi.h"
#include "framework/SceneName.h"
#include "framework/SelectableTab.h"
#include "home/HomeTestSupport.h"
#include "home/HomeView.h"
#include "shop/GemConfirmationModel.h"
#include "shop/GemConfirmationView.h"
#include "shop/IapShopModel.h"
#include "shop/IapShopView.h"
#include "shop/ShopTopModel.h"
#include "shop/ShopTopView.h"
#include "stages/StaminaRecoverModel.h"
#include "IapTestSupport.h"

namespace Vantor::testing {
namespace {

using engine::testing::UiDriver;

// The home, the hub and the gem shop over the sample game and a loopback game server, with the
// recording store set up.
class ShopFlowTest : public HomeScreenFixture {
 protected:
  void SetUp() override {
    HomeScreenFixture::SetUp();
    previousSink_ = engine::SetExceptionSink([this](const std::string& what, const std::string& where) {
      escaped.push_back(where + ": " + what);
    });
    store = &engine::services::Install<RecordingStore>();
    OfferSampleProducts(*store);
    // The store and its offers have to be in place before this call. The task is not awaited, so
    // the steps after it give it frames to run in.
    IapManager::Instance().InitializeAsync().Forget();
    Step(2);
    UserData& user = UserData::Instance();
    user.OpenId = "player";
    user.Password = "secret";
  }
  void TearDown() override {
    EXPECT_EQ(escaped, std::vector<std::string>{}) << "no exception escapes the shop";
    engine::SetExceptionSink(previousSink_);
    HomeScreenFixture::TearDown();
  }
  // Looks the view up on each call, so it can be used again after another screen was opened and
  // closed.
  static ShopTopView& Hub() { return *UiDriver::Get("ShopTop/ShopTop").GetComponent<ShopTopView>(); }
  static std::string HeaderGems() {
    PlayerInfoUi* header = GlobalCanvas::CurrentPlayerInfoUi();
    // The fallback text turns a missing header into a readable mismatch instead of a null
    // dereference.
    return header && header->_gemCountText ? header->_gemCountText->GetParsedText() : "<no header>";
  }
  void OpenHub() {
    // Routed first, because opening the home asks the server for it; the gem counts the tests
    // start from come with this answer.
    AnswerHome();
    OpenHome();
    ui.Tap(View().TransitionToShopTopSceneButton->gameObject());
    AwaitScene(SceneName::ShopTop);
  }
  void WaitFor(const std::function<bool()>& pred, const std::string& what) {
    ASSERT_TRUE(StepUntilReal(pred)) << what;
    // Lets the interface settle before the next tap. It is skipped when the wait above fails,
    // since the fatal assertion returns.
    ui.WaitIdle();
  }

  RecordingStore* store = nullptr;
  std::vector<std::string> escaped;

 private:
  engine::ExceptionSink previousSink_;
};

TEST_F(ShopFlowTest, FromHomeThroughTheHubToAVerifiedPurchaseAndTheHeadersGems) {
  OpenHub();
  EXPECT_EQ(Stack(), std::vector<std::string>{SceneName::ShopTop});
  // The header shows free and paid gems as one sum: 150 + 980 = 1130.
  EXPECT_EQ(HeaderGems(), "1130") << "as the home answer left them";
  EXPECT_TRUE(ScreenLooksRight("ShopTop"));
  EXPECT_TRUE(ScreenLooksRight("ShopTop-1440x2560", 1440, 2560));

  server.Route("GET", PathOf(ApiType::Purchases), Json(200, R"({"available_purchases":[
      {"id":1,"product_id":"vantor.gem.100","purchased_count":-1},
      {"id":3,"product_id":"vantor.gem.1200","purchased_count":-1},
      {"id":5,"product_id":"vantor.pack.starter","purchased_count":0}],
      "monthly_billing":0,"birth_year":2001,"birth_month":4})"));
  ui.Tap(Hub().OpenIapShopButton->gameObject());
  AwaitScene(SceneName::IapShop);
  EXPECT_EQ(RequestsTo(ApiType::Purchases), 1u);
  EXPECT_EQ(Stack(), (std::vector<std::string>{SceneName::ShopTop, SceneName::IapShop}));
  auto& shop = *dynamic_cast<IapShopView*>(SceneLoader::CurrentSceneView());
  ui.Tap(shop.GemTab->Button->gameObject());
  ui.WaitIdle();
  auto cells = UiDriver::FindAll<IapShopItemCell>();
  // The answer lists three products, but the pack does not belong on the gem tab, which leaves two
  // cells. The fatal check also guards the index used below.
  ASSERT_EQ(cells.size(), 2u);
  EXPECT_EQ(cells[1]->_nameText->GetParsedText(), "1200 gems (1000 + 200 bonus)");

  // The new balance is 240 free + 1060 paid = 1300, which the header and the shop must both show
  // later. The transaction id is the one the store delivers below.
  server.Route("POST", PathOf(ApiType::PurchaseIOS), Json(200, R"({"vc":{"free_amount":240,"paid_amount":1060},
      "available_purchases":[{"id":1,"product_id":"vantor.gem.100","purchased_count":-1},
                             {"id":3,"product_id":"vantor.gem.1200","purchased_count":-1}],
      "monthly_billing":1200,"transaction_ids":["1000000000000001"]})"));
  ui.Tap(cells[1]->_purchaseButton->gameObject());
  // The tap merely starts the purchase; nothing is verified until the delivery on the next line
  // hands the transaction over.
  ASSERT_EQ(store->purchaseStarts(), (std::vector<std::string>{"vantor.gem.1200"}));
  store->Deliver("vantor.gem.1200", "1000000000000001");
  WaitFor([] { return !UiDriver::FindAll<CommonPopup>().empty(); }, "no result popup");
  CommonPopup& result = *UiDriver::FindAll<CommonPopup>().at(0);
  EXPECT_EQ(result._bodyText->GetParsedText(), "Thank you for your purchase.");
  // The store must see exactly one confirmation, for the delivered transaction, and hold nothing
  // pending afterwards. An unconfirmed purchase would stay in Pending.
  EXPECT_EQ(store->confirmations(), (std::vector<std::string>{"1000000000000001"})) << "verified and confirmed";
  EXPECT_TRUE(store->Pending().empty());
  EXPECT_EQ(HeaderGems(), "1300");
  EXPECT_EQ(shop._possessedGemText->GetParsedText(), "1300");
  EXPECT_TRUE(ScreenLooksRight("IapShop-result"));
  ui.Tap(result._okButton->gameObject());
  ui.WaitIdle();

  ui.Tap(shop._closeButton->gameObject());
  AwaitScene(SceneName::ShopTop);
  ui.Tap(Hub().OpenStaminaRecoverButton->gameObject());
  AwaitScene(SceneName::StaminaRecover);
  // The hub is still underneath, so this screen was pushed and the closed gem shop has left the
  // stack.
  EXPECT_EQ(Stack(), (std::vector<std::string>{SceneName::ShopTop, SceneName::StaminaRecover}));
}

TEST_F(ShopFlowTest, TheHubOpensTheGemBalanceAndTheExchangeShops) {
  OpenHub();
  ui.Tap(Hub().OpenGemConfirmationButton->gameObject());
  AwaitScene(SceneName::GemConfirmation);
  auto& balance = *dynamic_cast<GemConfirmationView*>(SceneLoader::CurrentSceneView());
  // Free and paid gems are shown apart here, and the total must match what the header adds up: 150
  // + 980 = 1130.
  EXPECT_EQ(balance._freeGemText->GetParsedText(), "150");
  EXPECT_EQ(balance._paidGemText->GetParsedText(), "980");
  EXPECT_EQ(balance._totalGemText->GetParsedText(), "1130");
  EXPECT_TRUE(ScreenLooksRight("GemConfirmation"));
  ui.Tap(balance._closeButton->gameObject());
  AwaitScene(SceneName::ShopTop);
  EXPECT_EQ(Stack(), std::vector<std::string>{SceneName::ShopTop});

  // The exchange shops are another screen's: the hub asks for the scene by its name, alone.
  RegisterScreen(SceneName::ExchangeShopTop);
  ui.Tap(Hub().OpenExchangeShopTopButton->gameObject());
  AwaitScene(SceneName::ExchangeShopTop);
  // Unlike the gem shop and the balance, this scene replaces the hub, so the stack holds one
  // entry.
  EXPECT_EQ(Stack(), std::vector<std::string>{SceneName::ExchangeShopTop});
}

}  // namespace
}  // namespace Vantor::testing
