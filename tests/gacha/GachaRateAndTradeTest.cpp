/*
 * Tests the two screens reached from the gacha top: the rate details and the trade shop with its
 * notice page. Answers are registered on the scripted server first, then the top screen is opened
 * with a prepared event and the real button is tapped. Expectations cover the visible texts and
 * buttons, the requests sent and, for trades, the user data and the top screen underneath. Master
 * data, where a test needs its own, must be installed before the top opens.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/services/WebView.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/RecyclingScroller.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/SceneName.h"
#include "framework/SelectableTab.h"
#include "gacha/GachaRateDetailModel.h"
#include "gacha/GachaRateDetailView.h"
#include "gacha/GachaTestSupport.h"
#include "gacha/GachaTopModel.h"
#include "gacha/GachaTopView.h"
#include "gacha/GachaTradeShopModel.h"
#include "gacha/GachaTradeShopView.h"
#include "items/ItemPopup.h"
#include "network/ServerTime.h"
#include "data/LocalizeUtil.h"

namespace Vantor::testing {
namespace {

using engine::testing::UiDriver;
using GachaEvent = Network::ApiResponseSchema::Definition::GachaEvent;

class GachaRateAndTradeTest : public GachaScreenFixture {
 protected:
  void SetUp() override {
    GachaScreenFixture::SetUp();
    UserData::Instance().ShownAdditionalTutorialList = {AdditionalTutorial::Type::Gacha};
  }
  GachaTopModel& OpenTop(int32_t gachaId, int32_t points) {
    GachaEvent event(gachaId);
    event.gacha_point = points;
    // Hands the event to the model as if the server had sent it, so opening the top costs no
    // request and tests can count from zero.
    return OpenScreen<GachaTopModel>(SceneName::GachaTop, [event](GachaTopModel& top) {
      top.UpdateListFromServerData({event});
    });
  }
  static GachaTopDetailUi& Detail() {
    return *UiDriver::Get("GachaTop/GachaTop").GetComponent<GachaTopView>()->DetailUi;
  }
  static GachaTradeShopView& Shop() {
    return *UiDriver::Get("GachaTradeShop/GachaTradeShop").GetComponent<GachaTradeShopView>();
  }
  static GachaTradeShopModel& ShopModel() {
    return *UiDriver::Get("GachaTradeShop/GachaTradeShop").GetComponent<GachaTradeShopModel>();
  }
  // The shown rows by data index.
  static std::vector<GachaTradeShopCell*> Rows() {
    // Recycled cells come in no useful order and may be inactive, hence the filter and the sort. A
    // position in the result equals the data index only while the list shows its beginning.
    std::vector<GachaTradeShopCell*> rows;
    for (GachaTradeShopCell* cell : UiDriver::FindAll<GachaTradeShopCell>(Shop()._scroller->gameObject()))
      if (cell->gameObject().activeInHierarchy()) rows.push_back(cell);
    std::sort(rows.begin(), rows.end(), [](auto* a, auto* b) { return a->dataIndex < b->dataIndex; });
    return rows;
  }
  static GachaTradeSettingData Trade(int32_t id, int32_t cardId, int32_t price, int32_t limit) {
    // Each trade belongs to gacha 1, the one OpenShop opens. A limit of 0 means that the trade can
    // be repeated without end.
    return {.id = id, .gacha_id = 1, .card_id = cardId, .required_gacha_point = price, .limit = limit};
  }
  void OpenShop(const std::string& trades, int32_t points) {
    // The answer has to be registered before the tap, because entering the shop requests the
    // trades.
    Answer(ApiType::GachaTrades, trades);
    OpenTop(1, points);
    ui.Tap(Detail().AddTradeSceneButton->gameObject());
    WaitForTop(SceneName::GachaTradeShop);
  }
};

TEST_F(GachaRateAndTradeTest, RatesSkipZeroBlocksAscendCardsKeepTheServersOrderAndRowsAlternate) {
  // The rates arrive unsorted and as text. Rarity 1 at "0.000" is dropped, while rarity 2 at
  // "0.00" keeps its line and its block, which leaves three blocks in the order 2, 3, 4. The three
  // cards of rarity 3 share one rate and are not in id order, so sorting them by id would be
  // noticed.
  Answer(ApiType::GachaRate, R"({"rarity_rates":[{"rarity":4,"rate":"3.000"},{"rarity":1,"rate":"0.000"},)"
                             R"({"rarity":3,"rate":"12.000"},{"rarity":2,"rate":"0.00"}],)"
                             R"("character_card_rates":[{"id":61001,"rarity":3,"rate":"4.000"},)"
                             R"({"id":11001,"rarity":1,"rate":"0.000"},{"id":71001,"rarity":4,"rate":"1.500","pickup":true},)"
                             R"({"id":21002,"rarity":3,"rate":"4.000"},{"id":252001,"rarity":3,"rate":"4.000"},)"
                             R"({"id":31002,"rarity":2,"rate":"0.00"}],)"
                             R"("last_rarity_rates":[{"rarity":4,"rate":"0.000"}],"last_character_card_rates":[]})");
  OpenTop(2, 0);
  ui.Tap(Detail().OpenRatePopupButton->gameObject());
  WaitForTop(SceneName::GachaRateDetail);
  // The rate request is the only one so far, which makes index 0 below the right one to inspect.
  ASSERT_EQ(server.RequestCount(), 1u);
  EXPECT_EQ(server.Requests()[0].Param("gacha_id"), "2");
  auto& view = *UiDriver::Get("GachaRateDetail/GachaRateDetail").GetComponent<GachaRateDetailView>();
  EXPECT_EQ(view._gachaNameText->text, "Starlight Gacha");
  EXPECT_EQ(view._singleRateText->text, "R: 0.00%\nSR: 12.000%\nSSR: 3.000%\n");
  auto blocks = view.Blocks(false);
  ASSERT_EQ(blocks.size(), 3u);
  EXPECT_EQ(blocks[1]->_titleText->text, "SR cards");
  ASSERT_EQ(blocks[1]->Cells().size(), 3u);
  std::vector<std::string> names, sprites;
  for (const auto& cell : blocks[1]->Cells()) {
    names.push_back(cell->_nameText->text);
    sprites.push_back(cell->_baseImageList[0]->sprite->name);
  }
  EXPECT_EQ(names, (std::vector<std::string>{LocalizeUtil::GetCardName(61001), LocalizeUtil::GetCardName(21002),
                                             LocalizeUtil::GetCardName(252001)}));
  // Rows count from 0 within the block, so the first is even.
  EXPECT_EQ(sprites, (std::vector<std::string>{"grd_row_even", "grd_row_odd", "grd_row_even"}));
  EXPECT_EQ(blocks[1]->Cells()[0]->_rateText->text, "4.000%");
  EXPECT_FALSE(blocks[1]->Cells()[0]->_pickupMark->activeSelf());
  // Only card 71001 carries the pickup flag; a card without the field counts as not picked up.
  EXPECT_TRUE(blocks[2]->Cells()[0]->_pickupMark->activeSelf());
  EXPECT_FALSE(view._lastRateObject->activeSelf()) << "a last section of only 0.000 hides";
  EXPECT_FALSE(view._lastCardRateObject->activeSelf());
  EXPECT_TRUE(ScreenLooksRight("GachaRateDetail"));

  ui.Tap(view._backButton->gameObject());
  WaitForTop(SceneName::GachaTop);
}

// The counterpart to the hidden section above: sample data with a real last-draw rate must bring
// up both its text and a block of cards.
TEST_F(GachaRateAndTradeTest, TheSampleRatesShowTheLastDrawSection) {
  Answer(ApiType::GachaRate, SampleAnswer("GachaRate"));
  OpenTop(1, 0);
  ui.Tap(Detail().OpenRatePopupButton->gameObject());
  WaitForTop(SceneName::GachaRateDetail);
  auto& view = *UiDriver::Get("GachaRateDetail/GachaRateDetail").GetComponent<GachaRateDetailView>();
  EXPECT_TRUE(view._lastRateObject->activeSelf());
  EXPECT_EQ(view._lastRateText->text, "SSR: 3.00%\n");
  ASSERT_EQ(view.Blocks(true).size(), 1u);
  EXPECT_TRUE(ScreenLooksRight("GachaRateDetailWithLast"));
}

TEST_F(GachaRateAndTradeTest, RowsShowWhatIsLeftAndGreyWhatCannotBeTraded) {
  // The gacha is filled in by a lambda called on the spot, so it can sit inside the list. Its end
  // time is the one the period text is checked against.
  InstallGachas({[] {
                  GachaEventSettingData g = Gacha(1);
                  g.normal_single_cost = 100;
                  g.with_trade_shop = 1;
                  g.trade_finished_at = 1'900'000'000;
                  // With 200 points, trade 1 costs exactly 200 and is allowed, with 1 - 0 = 1
                  // left. Trade 2 has no limit, so 5 earlier trades do not matter. Trade 3 is
                  // cheap enough but used up, 2 of 2. Trade 4 has no limit but costs 300, more
                  // than there is.
                  return g;
                }()},
                {Trade(1, 61001, 200, 1), Trade(2, 21002, 100, 0), Trade(3, 252002, 50, 2), Trade(4, 81001, 300, 0)});
  OpenShop(R"({"available_trades":[{"id":1,"traded_count":0},{"id":2,"traded_count":5},)"
           R"({"id":3,"traded_count":2},{"id":4,"traded_count":0}]})",
           200);
  EXPECT_EQ(server.Requests().back().Param("gacha_id"), "1");
  auto rows = Rows();
  ASSERT_EQ(rows.size(), 4u);
  struct Expect {
    bool available;
    std::optional<std::string> remain;
  };
  // A missing text means that the whole remaining-count label is hidden, as for trades without a
  // limit.
  const Expect expected[] = {{true, "1 left"}, {true, std::nullopt}, {false, "0 left"}, {false, std::nullopt}};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(rows[i]->_tradeButton->enabled(), expected[i].available);
    EXPECT_EQ(rows[i]->_remainRoot->activeSelf(), expected[i].remain.has_value());
    if (expected[i].remain) {
      EXPECT_EQ(rows[i]->_remainText->text, *expected[i].remain);
    }
  }
  EXPECT_EQ(rows[0]->_requiredPointText->text, "200 pt");
  EXPECT_EQ(Shop()._remainPointText->text, "200");
  EXPECT_TRUE(Shop()._periodRoot->activeSelf());
  EXPECT_EQ(Shop()._periodText->text, "Until " + GachaDateText(1'900'000'000));
  EXPECT_TRUE(ScreenLooksRight("GachaTradeShop"));
}

TEST_F(GachaRateAndTradeTest, ATradeUpdatesRowsPointsCardsAndTheTopWhileTheListKeepsItsPlace) {
  std::vector<GachaTradeSettingData> trades;
  std::string available = R"({"available_trades":[)";
  for (int id = 1; id <= 9; ++id) {
    // Eight trades cost 150 and the ninth 100. All are within the 160 points at first; after the
    // trade only the ninth still is.
    trades.push_back(Trade(id, 61001, id == 9 ? 100 : 150, 0));
    available += (id > 1 ? "," : "") + std::string(R"({"id":)") + std::to_string(id) + R"(,"traded_count":0})";
  }
  available += "]}";
  GachaEventSettingData gacha = Gacha(1);
  gacha.normal_single_cost = 100;
  gacha.with_trade_shop = 1;
  InstallGachas({gacha}, trades);
  // The server reports 100 points left although 160 - 100 would be 60. The expected 100 therefore
  // proves that the screen takes the server's total and does not subtract the price itself.
  server.Route("POST", PathOf(ApiType::GachaTrade),
               Json(200, R"({"character_card_statuses":[{"id":61001,"exp":0,"rank":1}],"duplicated_cards":[],)"
                         R"("gacha_point":100,"traded_count":1})"));
  OpenShop(available, 160);
  engine::RecyclingScroller& scroller = *Shop()._scroller;
  scroller.SetScrollPosition(scroller.ScrollSize());
  ui.WaitIdle();
  const float position = scroller.ScrollPosition();
  // The list must really be scrolled, or keeping the position would be true of any reload that
  // jumps to the start.
  ASSERT_GT(position, 0);
  GachaTradeShopCell* last = Rows().back();
  ASSERT_EQ(last->dataIndex, 8);
  EXPECT_TRUE(last->_tradeButton->enabled());
  ui.Tap(last->_tradeButton->gameObject());
  ui.WaitIdle();
  auto confirms = PopupsOf<ItemPopup>();
  ASSERT_EQ(confirms.size(), 1u);
  EXPECT_EQ(confirms[0]->_bodyText->text, "Trade 100 points?");
  EXPECT_EQ(confirms[0]->_okButtonText->text, "Trade");
  // Nothing is sent until the confirmation is accepted.
  EXPECT_EQ(RequestsTo(ApiType::GachaTrade), 0u);
  ui.Tap(confirms[0]->_okButton->gameObject());
  WaitForCalls();
  ASSERT_EQ(RequestsTo(ApiType::GachaTrade), 1u);
  // The id of the trade is 9 where its data index is 8; the request must carry the id.
  EXPECT_EQ(server.Requests().back().body, R"({"trade_id":9})");
  EXPECT_EQ(Shop()._remainPointText->text, "100");
  // The rows are refreshed in place, without a jump back to the top.
  EXPECT_FLOAT_EQ(scroller.ScrollPosition(), position);
  for (GachaTradeShopCell* row : Rows())
    EXPECT_EQ(row->_tradeButton->enabled(), row->dataIndex == 8) << "150 is now too dear: " << row->dataIndex;
  // The card comes from the statuses in the trade's answer.
  EXPECT_TRUE(UserData::Instance().CharacterCardData.GetCardParameter(61001) != nullptr);
  auto done = PopupsOf<ItemPopup>();
  // One popup, not two: the confirmation has closed before the completion message is shown.
  ASSERT_EQ(done.size(), 1u);
  EXPECT_EQ(done[0]->_bodyText->text, "Traded.");
  // The top screen still exists beneath the shop, and both its data and its text have to follow
  // the new total.
  auto& top = *UiDriver::Get("GachaTop/GachaTop").GetComponent<GachaTopModel>();
  EXPECT_EQ(top.SelectedGachaEvent()->GachaPoint, 100);
  EXPECT_EQ(Detail()._gachaPointText->text, "100");
}

TEST_F(GachaRateAndTradeTest, AFailedTradeChangesNothing) {
  GachaEventSettingData gacha = Gacha(1);
  gacha.normal_single_cost = 100;
  gacha.with_trade_shop = 1;
  InstallGachas({gacha}, {Trade(1, 61001, 100, 1)});
  // An error status instead of an answer. Points, remaining count, button and card must all stay
  // as they were, and the card check also shows that the user did not own it beforehand.
  server.Route("POST", PathOf(ApiType::GachaTrade), Json(500, R"({"code":1})"));
  OpenShop(R"({"available_trades":[{"id":1,"traded_count":0}]})", 100);
  ui.Tap(Rows()[0]->_tradeButton->gameObject());
  ui.WaitIdle();
  ui.Tap(PopupsOf<ItemPopup>()[0]->_okButton->gameObject());
  WaitForCalls();
  EXPECT_EQ(RequestsTo(ApiType::GachaTrade), 1u);
  EXPECT_EQ(ShopModel().RemainGachaPoint, 100);
  EXPECT_EQ(ShopModel().TradeItemList[0].RemainCount, 1);
  EXPECT_TRUE(Rows()[0]->_tradeButton->enabled());
  EXPECT_EQ(Shop()._remainPointText->text, "100");
  EXPECT_FALSE(UserData::Instance().CharacterCardData.GetCardParameter(61001) != nullptr);
}

TEST_F(GachaRateAndTradeTest, TheNoticeTabLoadsEachTimeAndALateLoadAfterGoingBackStaysHidden) {
  Answer(ApiType::GachaTrades, SampleAnswer("GachaTrades"));
  OpenTop(1, 30);
  ui.Tap(Detail().AddTradeSceneButton->gameObject());
  WaitForTop(SceneName::GachaTradeShop);
  // One web view serves every visit to the tab. Its list of addresses grows by one per visit, so
  // indexes 0, 1 and 2 below stand for the first, second and third.
  engine::services::WebViewObject& web = *Shop()._webView;
  EXPECT_TRUE(web.initialised()) << "set up once the show animation ended";
  EXPECT_FALSE(web.visible());
  auto tap = [&](const engine::Ref<SelectableTab>& tab) {
    ui.Tap(tab->Button->gameObject());
    ui.WaitIdle();
  };
  tap(Shop().ChangeCategoryNoticeTab);
  ASSERT_EQ(web.loadedUrls().size(), 1u);
  EXPECT_NE(web.loadedUrls()[0].find("/gacha_trade_shop_notice.html"), std::string::npos);
  EXPECT_FALSE(Shop()._tradeRoot->activeSelf());
  EXPECT_TRUE(Shop()._noticeRoot->activeSelf());
  EXPECT_FALSE(web.visible()) << "hidden until the page loads";
  // Plays the part of the page finishing; only this event makes the view visible, not the tab
  // itself.
  web.SimulateLoaded(web.loadedUrls()[0]);
  EXPECT_TRUE(web.visible());
  EXPECT_TRUE(ScreenLooksRight("GachaTradeShopNotice"));

  tap(Shop().ChangeCategoryTradeTab);
  EXPECT_FALSE(web.visible());
  EXPECT_TRUE(Shop()._tradeRoot->activeSelf());
  tap(Shop().ChangeCategoryNoticeTab);
  EXPECT_EQ(web.loadedUrls().size(), 2u) << "loaded again";
  tap(Shop().ChangeCategoryTradeTab);
  // The second page finishes after the player has returned to the trades. Showing it now would
  // cover them, so the load event must respect the current tab.
  web.SimulateLoaded(web.loadedUrls()[1]);
  EXPECT_FALSE(web.visible()) << "the late page stays hidden over the trades";
  // A load error while the trades are shown must not keep the third visit from loading and
  // appearing.
  web.SimulateError("timeout");

  tap(Shop().ChangeCategoryNoticeTab);
  web.SimulateLoaded(web.loadedUrls()[2]);
  ASSERT_TRUE(web.visible());
  // Press and release are sent singly, so that the view can be checked right after the release,
  // before the wait for the top screen.
  ui.Down(0, UiDriver::CenterOf(Shop()._backButton->gameObject()));
  ui.Up(0);
  EXPECT_FALSE(web.visible()) << "the back button hides the page first";
  WaitForTop(SceneName::GachaTop);
}

}  // namespace
}  // namespace Vantor::testing
