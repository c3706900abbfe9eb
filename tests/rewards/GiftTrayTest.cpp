/*
 * Checks the gift tray and its history screen: order of the gifts, receiving one or all, a full
 * storage, failures and empty lists. Open fills the model directly, so the requests seen on the
 * server come from the test's own taps. A receive answer carries a status per gift, and the tests
 * follow it into three places that have to agree: the model's list, the player's unreceived count
 * and the popups. Answers must be registered before the button that needs them is pressed.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "data/LocalizeUtil.h"
#include "engine/json/Json.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/Graphic.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/GlobalCanvas.h"
#include "framework/SceneName.h"
#include "items/ItemIconUi.h"
#include "items/RewardPopup.h"
#include "menu/MenuTestSupport.h"
#include "network/ServerTime.h"
#include "player/UserData.h"
#include "rewards/GiftTrayModel.h"
#include "rewards/RewardTexts.h"
#include "text/LocalizedString.h"

namespace Vantor::testing {
namespace {

using engine::testing::UiDriver;
namespace Res = Network::ApiResponseSchema;
using Gift = Res::Definition::Gift;

// The server time set in SetUp. Remaining times are counted from it, so a gift ending at kNow + 50
// has 50 left.
constexpr int64_t kNow = 1767240000;
constexpr int32_t kGem = 21;        // type Gem
constexpr int32_t kMaterial = 1101;  // type CraftMaterial, kept in the storage

// Gifts differ only in id, item and end time; without finishedAt the gift has no end. The fixed
// values come back in the checks: count 5 as "x5", message 1 with "7" as the message text,
// started_at as the received date.
Gift MakeGift(int32_t id, int32_t itemId, ItemType type, std::optional<int32_t> finishedAt = std::nullopt) {
  Gift gift;
  gift.id = id;
  gift.msg_id = 1;
  gift.msg_args = "7";
  gift.item_id = itemId;
  gift.item_type = static_cast<int32_t>(type);
  gift.origin = 1;
  gift.count = 5;
  gift.started_at = 1767225600;
  gift.finished_at = finishedAt;
  return gift;
}

// Body of a receive-all answer, with one id and status per gift. The status is sent as the enum's
// number, and no results give an empty array.
std::string Results(const std::vector<std::pair<int32_t, GiftReceivedStatusType>>& results) {
  std::string body = "{\"received_results\": [";
  // The std::string in the middle makes the first + a string concatenation; two plain literals
  // could not be added.
  for (std::size_t i = 0; i < results.size(); ++i)
    body += (i ? "," : "") + std::string("{\"id\":") + std::to_string(results[i].first) +
            ",\"status\":" + std::to_string(static_cast<int>(results[i].second)) + "}";
  return body + "]}";
}

// The answer to a single receive: one object under received_result, where receive-all has a list
// under received_results.
std::string Result(int32_t id, GiftReceivedStatusType status) {
  return "{\"received_result\": {\"id\":" + std::to_string(id) + ",\"status\":" + std::to_string(static_cast<int>(status)) +
         "}}";
}

class GiftTrayTest : public MenuScreenTest {
 protected:
  // Clock and storage level are set after the base setup and before any screen opens, since
  // remaining times and the storage check depend on them.
  void SetUp() override {
    MenuScreenTest::SetUp();
    ServerTime::Instance().SetServerTime(kNow);
    UserData::Instance().ItemData.SetStorageLevel(1);  // 100 places
  }
  // Sets the unreceived count to the number of gifts, so that a test can watch both go down
  // together. The callback holds its own copy of the gifts.
  GiftTrayModel& Open(std::vector<Gift> gifts) {
    UserData::Instance().UnreceivedGiftCount = static_cast<int32_t>(gifts.size());
    return OpenChildScreen<GiftTrayModel>(SceneName::GiftTray, [gifts](GiftTrayModel& model) {
      Res::TrayApi answer;
      answer.gifts = gifts;
      model.SetGiftList(answer);
    });
  }
  static GiftTrayView& View() { return *UiDriver::Get("GiftTray/GiftTray").GetComponent<GiftTrayView>(); }
  static GiftTrayModel& Model() { return *UiDriver::Get("GiftTray/GiftTray").GetComponent<GiftTrayModel>(); }
  // Ids in the model's order, so one comparison covers both which gifts are left and how they are
  // sorted.
  static std::vector<int32_t> Ids() {
    std::vector<int32_t> ids;
    for (const auto& gift : Model().GiftList()) ids.push_back(gift.GiftId);
    return ids;
  }
  // The shown cells, top to bottom.
  static std::vector<GiftTrayCell*> Cells() {
    std::vector<GiftTrayCell*> cells;
    // Searches all scenes, so inactive cells and those with a negative dataIndex, which stand for
    // no row, are left out.
    for (GiftTrayCell* cell : UiDriver::FindAll<GiftTrayCell>())
      if (cell->gameObject().activeInHierarchy() && cell->dataIndex >= 0) cells.push_back(cell);
    std::sort(cells.begin(), cells.end(), [](auto* a, auto* b) { return a->dataIndex < b->dataIndex; });
    return cells;
  }
  // 101 pieces against 100 places puts the storage over its limit. The tests call it before
  // opening the tray.
  static void FillStorage() { UserData::Instance().ItemData.SetCount(kMaterial, 101); }
  static std::vector<RewardPopup*> RewardPopups() { return UiDriver::FindAll<RewardPopup>(); }
  // For receives that do send a request, as it waits for the answer. Where the storage check stops
  // the press, the tests use PressButton instead.
  void Receive(int index) {
    // The cast turns a negative index into a huge one, so this catches both ends of the range.
    ASSERT_LT(static_cast<std::size_t>(index), Cells().size());
    PressButton(Cells()[static_cast<std::size_t>(index)]->_receiveButton);
    WaitForAnswer();
  }
  void ReceiveAll() {
    PressButton(View().ReceiveAllButton);
    WaitForAnswer();
  }
  static std::string StorageTitle() { return LocalizedString::Get("co_storage_over_title"); }
};

TEST_F(GiftTrayTest, GiftsThatEndComeFirstEarliestFirstThenTheOthersInServerOrder) {
  // Gift 3 ends in 50 and gift 1 in 100, so they lead in that order. Gifts 2 and 4 have no end and
  // follow as they were sent, giving 3, 1, 2, 4.
  Open({MakeGift(1, kGem, ItemType::Gem, kNow + 100), MakeGift(2, kGem, ItemType::Gem),
        MakeGift(3, kGem, ItemType::Gem, kNow + 50), MakeGift(4, kMaterial, ItemType::CraftMaterial)});
  EXPECT_EQ(Ids(), (std::vector<int32_t>{3, 1, 2, 4}));
  EXPECT_EQ(Model().GiftList()[0].RemainTime, 50);
  EXPECT_EQ(Model().GiftList()[1].RemainTime, 100);
  EXPECT_FALSE(Model().GiftList()[2].RemainTime.has_value());

  const auto cells = Cells();
  ASSERT_EQ(cells.size(), 4u);
  // Cell 0 is gift 3, which ends, and cell 2 is gift 2, which does not.
  EXPECT_TRUE(cells[0]->_expiryRoot->activeSelf());
  EXPECT_FALSE(cells[2]->_expiryRoot->activeSelf());
  EXPECT_EQ(cells[3]->_nameText->GetParsedText(), LocalizeUtil::GetNameByItemType(ItemType::CraftMaterial, kMaterial) + "x5");
  EXPECT_EQ(cells[0]->_messageText->GetParsedText(), LocalizeUtil::GetGiftTrayMessage(1, "7"));
  EXPECT_EQ(cells[0]->_acquisitionDateText->GetParsedText(), "Received " + RewardDateText(1767225600));
  EXPECT_FALSE(View()._noDataNotice->activeSelf());
  EXPECT_TRUE(View().ReceiveAllButton->IsActiveAndEnabled());
  EXPECT_TRUE(ScreenLooksRight("GiftTray"));
  EXPECT_TRUE(ScreenLooksRight("GiftTray_1440x2560", 1440, 2560));
  EXPECT_TRUE(ScreenLooksRight("GiftTray_720x1280", 720, 1280));

  // The icon opens the item's detail.
  ui.Tap(cells[3]->_itemIconUi->gameObject());
  // Comes last because it leaves the tray for another scene.
  ui.WaitForScene(SceneName::ItemDetail);
}

TEST_F(GiftTrayTest, AnEmptyTrayShowsTheNoticeAndTheReceiveAllButtonIsOff) {
  Open({});
  EXPECT_TRUE(View()._noDataNotice->activeSelf());
  EXPECT_FALSE(View().ReceiveAllButton->IsActiveAndEnabled());
  // Taps the button's object although the button is off, to show that the tap has no effect and
  // nothing reaches the server.
  ui.Tap(View().ReceiveAllButton->gameObject());
  ui.WaitIdle();
  EXPECT_TRUE(server.Requests().empty());
  EXPECT_TRUE(ScreenLooksRight("GiftTray-Empty"));
}

TEST_F(GiftTrayTest, WithTheStorageFullAMaterialAsksForTheStorageAndGemsGoThrough) {
  FillStorage();
  Open({MakeGift(1, kMaterial, ItemType::CraftMaterial), MakeGift(2, kGem, ItemType::Gem)});
  // The storage check happens before sending, so there is no answer to wait for and the popup is
  // up at once.
  PressButton(Cells()[0]->_receiveButton);
  ASSERT_EQ(Shown().size(), 1u);
  EXPECT_EQ(Shown()[0].title, StorageTitle());
  EXPECT_EQ(RequestsTo(ApiType::TrayReceive), 0u);
  // The popup has to go before the next gift can be pressed.
  PressCancel();

  Answer(ApiType::TrayReceive, Json(200, Result(2, GiftReceivedStatusType::OK)));
  // Row 1 is gift 2, the gem, which needs no storage place. The request body is checked for that
  // id, so a mix-up of row and gift would show.
  Receive(1);
  ASSERT_EQ(RequestsTo(ApiType::TrayReceive), 1u);
  EXPECT_NE(server.Requests().back().body.find("\"gift_id\":2"), std::string::npos);
  // The received gift leaves the list, the count goes from 2 to 1 and one cell is left, without
  // the tray being fetched again.
  EXPECT_EQ(Ids(), std::vector<int32_t>{1});
  EXPECT_EQ(UserData::Instance().UnreceivedGiftCount, 1);
  EXPECT_EQ(Cells().size(), 1u);
  ASSERT_EQ(RewardPopups().size(), 1u);
  EXPECT_EQ(RewardPopups()[0]->_titleText->GetParsedText(), LocalizedString::Get("tr_complete_title"));
  ASSERT_EQ(RewardPopups()[0]->RewardDataList().size(), 1u);
  EXPECT_EQ(RewardPopups()[0]->RewardDataList()[0].Id(), kGem);
  EXPECT_EQ(RewardPopups()[0]->RewardDataList()[0].RewardOriginType(), RewardOriginType::NONE);
  EXPECT_TRUE(ScreenLooksRight("GiftTray-Received"));
}

TEST_F(GiftTrayTest, ASingleReceiveThatExpiredOrFoundTheStorageFullKeepsTheList) {
  Open({MakeGift(1, kGem, ItemType::Gem), MakeGift(2, kGem, ItemType::Gem)});
  // The call itself succeeds with 200; it is the status inside that says the gift was not
  // received.
  Answer(ApiType::TrayReceive, Json(200, Result(1, GiftReceivedStatusType::EXPIRED)));
  Receive(0);
  ASSERT_EQ(Shown().size(), 1u);
  EXPECT_EQ(Shown()[0], (ShownPopup{LocalizedString::Get("tr_title"), LocalizedString::Get("tr_expired")}));
  // Even the expired gift stays in the list; only a status of OK removes one.
  EXPECT_EQ(Ids(), (std::vector<int32_t>{1, 2}));
  // Closes the first popup, so the one counted after the second receive is new.
  PressOk();

  // The storage is not full on the client's side here, so the request goes out and the server is
  // the one to refuse. The title is the same as for the client's own check.
  Answer(ApiType::TrayReceive, Json(200, Result(1, GiftReceivedStatusType::STORAGE_OVER)));
  Receive(0);
  ASSERT_EQ(Shown().size(), 1u);
  EXPECT_EQ(Shown()[0].title, StorageTitle());
  EXPECT_EQ(Ids(), (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(UserData::Instance().UnreceivedGiftCount, 2);
  EXPECT_TRUE(RewardPopups().empty());
}

TEST_F(GiftTrayTest, ReceiveAllSendsNothingWhenOnlyStorageItemsWaitForAFullStorage) {
  FillStorage();
  // Both a craft material and a battle item need the storage. With no other gift in the tray there
  // is nothing worth asking for, and the popup comes without a request.
  Open({MakeGift(1, kMaterial, ItemType::CraftMaterial), MakeGift(2, 3101, ItemType::BattleItem)});
  PressButton(View().ReceiveAllButton);
  ASSERT_EQ(Shown().size(), 1u);
  EXPECT_EQ(Shown()[0].title, StorageTitle());
  EXPECT_EQ(RequestsTo(ApiType::TrayReceiveEach), 0u);
}

TEST_F(GiftTrayTest, ReceiveAllTakesOutOnlyTheGiftsTheServerAnswersOk) {
  FillStorage();
  // Same full storage, but the gem in the middle is enough for the request to be sent for the
  // whole tray.
  Open({MakeGift(1, kMaterial, ItemType::CraftMaterial), MakeGift(2, kGem, ItemType::Gem),
        MakeGift(3, 3101, ItemType::BattleItem)});
  // One gift for each status. Only gift 2 is OK, so 1 and 3 stay and the count goes from 3 to 2.
  Answer(ApiType::TrayReceiveEach, Json(200, Results({{1, GiftReceivedStatusType::STORAGE_OVER},
                                                       {2, GiftReceivedStatusType::OK},
                                                       {3, GiftReceivedStatusType::EXPIRED}})));
  ReceiveAll();
  EXPECT_EQ(RequestsTo(ApiType::TrayReceiveEach), 1u);
  EXPECT_EQ(Ids(), (std::vector<int32_t>{1, 3}));
  EXPECT_EQ(UserData::Instance().UnreceivedGiftCount, 2);
  EXPECT_TRUE(Shown().empty()) << "the others stay without a message";
  ASSERT_EQ(RewardPopups().size(), 1u);
  // The reward popup lists what was received, so one entry and not three.
  EXPECT_EQ(RewardPopups()[0]->RewardDataList().size(), 1u);
}

TEST_F(GiftTrayTest, AReceiveAllAnsweredAllStorageOverLeavesTheScreenAsItWasWithoutAPopup) {
  // FillStorage is not called, so the client lets the request through and the refusals come from
  // the server.
  Open({MakeGift(1, kMaterial, ItemType::CraftMaterial), MakeGift(2, kGem, ItemType::Gem)});
  Answer(ApiType::TrayReceiveEach, Json(200, Results({{1, GiftReceivedStatusType::STORAGE_OVER},
                                                       {2, GiftReceivedStatusType::STORAGE_OVER}})));
  ReceiveAll();
  EXPECT_EQ(RequestsTo(ApiType::TrayReceiveEach), 1u);
  EXPECT_EQ(Ids(), (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(UserData::Instance().UnreceivedGiftCount, 2);
  // Differs from a single receive, where the same status opens the storage popup.
  EXPECT_TRUE(Shown().empty());
  EXPECT_TRUE(RewardPopups().empty());
  EXPECT_EQ(Cells().size(), 2u);
}

TEST_F(GiftTrayTest, AFailedReceiveChangesNothing) {
  Open({MakeGift(1, kGem, ItemType::Gem)});
  // Here the call itself fails, unlike the refusals above that come inside a 200.
  AnswerWithError(ApiType::TrayReceive);
  Receive(0);
  EXPECT_EQ(Ids(), std::vector<int32_t>{1});
  EXPECT_EQ(UserData::Instance().UnreceivedGiftCount, 1);
  EXPECT_EQ(Shown().size(), 1u) << "the frame's error popup";
  EXPECT_TRUE(RewardPopups().empty());
}

TEST_F(GiftTrayTest, TheHistoryButtonFetchesTheHistoryAndListsItInServerOrder) {
  Open({MakeGift(1, kGem, ItemType::Gem)});
  // Ids 9 and 4 with the later time first: sorting by id or by time in rising order would turn the
  // list round and fail the checks below.
  Answer(ApiType::TrayHistories, Json(200, R"({"received_histories": [
    {"id": 9, "msg_id": 2, "msg_args": "Ann", "item_id": 21, "item_type": 2, "origin": 7, "count": 50, "received_at": 1767398400},
    {"id": 4, "msg_id": 1, "msg_args": "7", "item_id": 1101, "item_type": 101, "origin": 1, "count": 3, "received_at": 1767225600}]})"));
  PressButton(View().ReceivedHistoryButton);
  ui.WaitForScene(SceneName::GiftHistory);
  EXPECT_EQ(RequestsTo(ApiType::TrayHistories), 1u);
  auto& history = *UiDriver::Get("GiftHistory/GiftHistory").GetComponent<GiftHistoryModel>();
  ASSERT_EQ(history.HistroyList().size(), 2u);
  EXPECT_EQ(history.HistroyList()[0].GiftId, 9);
  EXPECT_EQ(history.HistroyList()[1].GiftId, 4);
  auto& view = *UiDriver::Get("GiftHistory/GiftHistory").GetComponent<GiftHistoryView>();
  EXPECT_FALSE(view._noDataNotice->activeSelf());
  // The dates are taken in the order FindAll yields the cells, with no sort by row, so the
  // comparison relies on that being the order of the list.
  std::vector<std::string> dates;
  for (GiftHistoryCell* cell : UiDriver::FindAll<GiftHistoryCell>())
    if (cell->gameObject().activeInHierarchy()) dates.push_back(cell->_receivedDateText->GetParsedText());
  EXPECT_EQ(dates, (std::vector<std::string>{"Received " + RewardDateText(1767398400), "Received " + RewardDateText(1767225600)}));
  EXPECT_TRUE(ScreenLooksRight("GiftHistory"));

  PressButton(view._closeButton);
  ui.WaitForScene(SceneName::GiftTray);
  // Going to the history and back leaves the tray's gifts as they were.
  EXPECT_EQ(Ids(), std::vector<int32_t>{1});
}

TEST_F(GiftTrayTest, AnEmptyHistoryShowsItsNotice) {
  // An empty tray switches off receive-all, but the history button still works.
  Open({});
  Answer(ApiType::TrayHistories, Json(200, R"({"received_histories": []})"));
  PressButton(View().ReceivedHistoryButton);
  ui.WaitForScene(SceneName::GiftHistory);
  auto& view = *UiDriver::Get("GiftHistory/GiftHistory").GetComponent<GiftHistoryView>();
  EXPECT_TRUE(view._noDataNotice->activeSelf());
  EXPECT_TRUE(ScreenLooksRight("GiftHistory-Empty"));
}

}  // namespace
}  // namespace Vantor::testing
