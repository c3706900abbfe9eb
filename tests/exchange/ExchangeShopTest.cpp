/*
 * Follows the player from the list of exchange shops into one shop and its rows. The list tests
 * place events around a fixed present time and read which banners appear; the banner test adds the
 * server call that stands between list and shop; the other shop tests open event 1 directly with
 * chosen exchange counts. The models give the order of the rows and the views what is drawn,
 * matched through the index a cell carries. Period texts depend on the device's time zone, so
 * tests that compare them set it first.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "ExchangeTestSupport.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/Graphic.h"
#include "exchange/ExchangeShopModel.h"
#include "shop/ExchangeShopTopModel.h"
#include "shop/ExchangeShopTopView.h"

namespace Vantor::testing {
namespace {

using engine::testing::UiDriver;
using Exchange = Network::ApiResponseSchema::Definition::Exchange;

// The device's zone for a test's lifetime.
class TimeZoneScope {
 public:
  explicit TimeZoneScope(const char* zone) {
    // The text behind getenv's pointer may change once setenv runs, so it is copied before that.
    if (const char* old = std::getenv("TZ")) old_ = old;
    setenv("TZ", zone, 1);
    // Makes the C library take up the new zone; conversions to local time could otherwise go on
    // using the old one.
    tzset();
  }
  // TZ belongs to the whole process, so it is put back for the tests that follow. A variable that
  // was not set before is removed again, and tzset has to run after either branch.
  ~TimeZoneScope() {
    if (old_) setenv("TZ", old_->c_str(), 1);
    else unsetenv("TZ");
    tzset();
  }

 private:
  std::optional<std::string> old_;
};

// Times are Unix seconds, and a finishedAt of 0 means no end. The two item ids are the ones whose
// stock the shop shows in its heading.
ExchangeShopEventSettingData Event(int32_t id, int32_t startedAt, int32_t finishedAt, int32_t displayOrder) {
  ExchangeShopEventSettingData event;
  event.id = id;
  event.info_banner_name = "harvest_market";
  event.started_at = startedAt;
  event.finished_at = finishedAt;
  event.display_order = displayOrder;
  event.display_exchange_required_item_id_list = {6101, 6102};
  return event;
}

class ExchangeShopTest : public ExchangeScreenFixture {
 protected:
  static ExchangeShopTopView& TopView() {
    return *UiDriver::Get("ExchangeShopTop/ExchangeShopTop").GetComponent<ExchangeShopTopView>();
  }
  // Takes the banners the scroller has active at this moment, which could be fewer than the model
  // holds if the list outgrew the screen. Sorting by dataIndex puts them in list order. The
  // pointers belong to the screen, so ask again after it has changed.
  static std::vector<ExchangeShopTopListCell*> Banners() {
    std::vector<ExchangeShopTopListCell*> cells;
    for (engine::ScrollerCellView* view : TopView()._scroller->ActiveCellViews())
      if (auto* cell = dynamic_cast<ExchangeShopTopListCell*>(view)) cells.push_back(cell);
    std::sort(cells.begin(), cells.end(), [](auto* a, auto* b) { return a->dataIndex < b->dataIndex; });
    return cells;
  }
  static std::vector<int32_t> ListedIds(const ExchangeShopTopModel& top) {
    std::vector<int32_t> ids;
    for (const ExchangeShopTopListCellData& cell : top.AvailableList) ids.push_back(cell.ExchangeShopEventId);
    return ids;
  }
  // Goes from cell to row through SubCellIndex, so the lookup holds whatever the sort order. It
  // throws when no cell fits, because gtest's FAIL needs a function that returns void and this one
  // returns a reference.
  static const ExchangeItemCell& CellOf(int32_t rowId) {
    for (ExchangeItemCell* cell : Cells())
      if (ShopModel().ItemCellDataList.at(static_cast<std::size_t>(cell->SubCellIndex)).SettingData.id == rowId)
        return *cell;
    throw std::runtime_error("no cell shows row " + std::to_string(rowId));
  }
  static bool IsRed(const engine::Ref<engine::Label>& label) { return label->color == kExchangeShortColor; }
};

TEST_F(ExchangeShopTest, TheListShowsTheShopsOpenNowByDisplayOrderThenId) {
  TimeZoneScope utc("UTC");
  // Event takes 32-bit times; 1767300000 lies below the largest value, 2147483647.
  const auto now = static_cast<int32_t>(kExchangeNow);
  // Both ends of a period count as open: event 4 finishes at now and event 6 starts at now. Events
  // 3 and 5 miss by one second on either side. They have the lowest display order, so they would
  // show up near the front if they were let in.
  ReplaceTable(std::vector<ExchangeShopEventSettingData>{
      Event(1, 1767225600, 1924991999, 1),
      Event(2, 1767200000, 0, 1),           // no end: listed, no period
      Event(3, now + 1, 0, 0),              // not started yet
      Event(4, now - 10, now, 0),           // ends this very second: still listed
      Event(5, 1767200000, now - 1, 0),     // over
      Event(6, now, 1924991999, 2),         // starts this very second
  });
  auto& top = OpenScreen<ExchangeShopTopModel>(SceneName::ExchangeShopTop);
  ui.WaitIdle();
  // Display order 0 gives 4, order 1 gives 1 and 2 by id, and order 2 gives 6.
  EXPECT_EQ(ListedIds(top), (std::vector<int32_t>{4, 1, 2, 6}));
  auto banners = Banners();
  ASSERT_EQ(banners.size(), 4u);
  EXPECT_EQ(Text(banners[1]->_periodText), "2026/01/01 00:00 - 2030/12/31 23:59");
  EXPECT_EQ(Text(banners[2]->_periodText), "") << "finished_at 0 shows no period";
  EXPECT_EQ(Text(banners[1]->_nameText), "Harvest Market") << "no banner picture at hand: the name stands in";
  EXPECT_FALSE(Shown(TopView()._emptyText));
  EXPECT_TRUE(ScreenLooksRight("ExchangeShopTop"));
}

TEST_F(ExchangeShopTest, WithNoShopOpenTheListShowsOnlyItsEmptyText) {
  // The single event is one second short of its start.
  ReplaceTable(std::vector<ExchangeShopEventSettingData>{Event(3, static_cast<int32_t>(kExchangeNow) + 1, 0, 0)});
  auto& top = OpenScreen<ExchangeShopTopModel>(SceneName::ExchangeShopTop);
  ui.WaitIdle();
  EXPECT_TRUE(top.AvailableList.empty());
  EXPECT_TRUE(Banners().empty());
  ASSERT_TRUE(Shown(TopView()._emptyText));
  EXPECT_EQ(TopView()._emptyText->GetComponent<engine::Label>()->text, "No exchange shop is open now.");
  EXPECT_TRUE(ScreenLooksRight("ExchangeShopTop-empty"));
}

TEST_F(ExchangeShopTest, ABannerFetchesTheCountsAndOpensItsShopAndAFailureLeavesTheListToTryAgain) {
  Answer(ApiType::ExchangeEvents, 500, SampleAnswer("Error"));
  OpenScreen<ExchangeShopTopModel>(SceneName::ExchangeShopTop);
  ui.WaitIdle();
  ui.Tap(Banners().at(0)->SelectButton->gameObject());
  WaitForPopup();
  ASSERT_EQ(RequestsTo(ApiType::ExchangeEvents), 1u);
  TapOk();
  // No shop was put on the stack, so the same banner can be tapped again.
  EXPECT_EQ(Stack(), std::vector<std::string>{SceneName::ExchangeShopTop});

  // The counts come in another order than the rows, so they have to be matched by id.
  Answer(ApiType::ExchangeEvents, 200, R"({"available_exchanges":[{"id":2,"exchange_count":2},{"id":1,"exchange_count":1}]})");
  ui.Tap(Banners().at(0)->SelectButton->gameObject());
  WaitForSceneReal(SceneName::ExchangeShop);
  EXPECT_EQ(Stack(), (std::vector<std::string>{SceneName::ExchangeShopTop, SceneName::ExchangeShop}));
  EXPECT_EQ(server.Requests().back().query, "event_id=1");
  EXPECT_EQ(ShopModel().ExchangeShopEventId, 1);
  // The sample's card (row 1, 1 allowed) was exchanged once: it goes last.
  EXPECT_EQ(RowIds(), (std::vector<int32_t>{2, 3, 4, 5, 6, 1}));
  // Row 2 comes first now, with 2 exchanges done and 3 left of 5.
  EXPECT_EQ(ShopModel().ItemCellDataList[0].RemainCount, std::optional<int32_t>(3));

  ui.Tap(ShopView()._closeButton->gameObject());
  WaitForSceneReal(SceneName::ExchangeShopTop);
  EXPECT_EQ(Stack(), std::vector<std::string>{SceneName::ExchangeShopTop});
}

TEST_F(ExchangeShopTest, TheShopHeadsWithTheEventItsEndAndTheStockOfItsItems) {
  TimeZoneScope utc("UTC");
  SetStock({{6101, 25}, {6102, 7}});
  OpenShop();
  ExchangeShopView& view = ShopView();
  EXPECT_EQ(Text(view._titleText), "Harvest Market exchange");
  ASSERT_TRUE(Shown(view._periodRoot));
  EXPECT_EQ(Text(view._periodText), "Ends 2030/12/31 23:59");
  // The slots follow the event's list of item ids, 6101 then 6102; a slot past the end of that
  // list is hidden.
  EXPECT_TRUE(Shown(view._possessedItemRootList[0]));
  EXPECT_TRUE(Shown(view._possessedItemRootList[1]));
  EXPECT_FALSE(Shown(view._possessedItemRootList[2])) << "the event shows two items";
  EXPECT_EQ(Text(view._possessedItemCountTextList[0]), "25");
  EXPECT_EQ(Text(view._possessedItemCountTextList[1]), "7");
  EXPECT_EQ(Cells().size(), 6u);
  EXPECT_TRUE(ScreenLooksRight("ExchangeShop"));
  // This size and the next have the same 9:16 shape, so they check scaling and not another layout.
  EXPECT_TRUE(ScreenLooksRight("ExchangeShop-1440x2560", 1440, 2560));
  EXPECT_TRUE(ScreenLooksRight("ExchangeShop-540x960", 540, 960));
}

TEST_F(ExchangeShopTest, AShopWithoutAnEndShowsNoPeriod) {
  // OpenShop opens event 1, so the replacement keeps that id and sets its end to 0.
  ReplaceTable(std::vector<ExchangeShopEventSettingData>{Event(1, 1767225600, 0, 1)});
  OpenShop();
  EXPECT_FALSE(Shown(ShopView()._periodRoot));
}

TEST_F(ExchangeShopTest, RowsShowTheirLimitCostAndNameAndSortWhatIsUsedUpLast) {
  SetStock({{6101, 25}, {6102, 7}});
  // With 25 of 6101 and 7 of 6102 held, row 10 can be paid at 20, row 9 cannot at 30, and row 14
  // costs exactly the 7 there are. Row 12 has enough of its first item, 10 of 25, but needs 9 of
  // the second. The rows stand out of id order, so the sort has work to do.
  ReplaceTable(std::vector<ExchangeShopItemListSettingData>{
      ExchangeRow(10, 2, 0, {6101}, {20}),                 // no limit
      ExchangeRow(11, 1, 5, {6101}, {10}),                 // 5 of 5 done
      ExchangeRow(12, 2, 3, {6101, 6102}, {10, 9}),        // short of the second item
      ExchangeRow(9, 2, 0, {6101}, {30}, 3, 41001),        // a card, short of its item
      ExchangeRow(14, 1, 2, {6102}, {7}, 6, 4),            // a trophy, exactly affordable
  });
  // Id 99 has no row in the table and must change nothing. Row 12 is not named, so it counts as
  // not yet exchanged and keeps its 3.
  OpenShop({{11, 5}, {14, 1}, {99, 3}});
  // Row 11 is used up and goes last despite its display order of 1. The others go by display
  // order, then id: 14 has order 1, while 9, 10 and 12 share order 2. Whether a row can be paid
  // plays no part, since 9 comes before 10.
  EXPECT_EQ(RowIds(), (std::vector<int32_t>{14, 9, 10, 12, 11}));

  struct Expect {
    int32_t id;
    bool enabled;
    bool grey;
    std::optional<std::string> remain;
    std::string name;
    bool secondItem;
    bool firstRed;
  };
  // Grey marks a row that is used up, not one the player cannot pay: 9 and 12 are disabled without
  // it. Row 11 shows no red, because 25 covers its 10. The name of row 9 keeps the blank that
  // stood after the dropped tag, and x1 is the reward count.
  const Expect expected[] = {
      {14, true, false, "1 left", "Harvest Championx1", false, false},
      {9, false, false, std::nullopt, " Darax1", false, true},
      {10, true, false, std::nullopt, "Large Exp Scrollx1", false, false},
      {12, false, false, "3 left", "Large Exp Scrollx1", true, false},
      {11, false, true, "0 left", "Large Exp Scrollx1", false, false},
  };
  for (const Expect& e : expected) {
    SCOPED_TRACE(e.id);
    const ExchangeItemCell& cell = CellOf(e.id);
    EXPECT_EQ(cell.ExchangeButton->enabled(), e.enabled);
    EXPECT_EQ(Shown(cell._grayOutCover), e.grey);
    EXPECT_EQ(Shown(cell._remainCountRoot), e.remain.has_value());
    if (e.remain) {
      EXPECT_EQ(Text(cell._remainCountText), *e.remain);
    }
    EXPECT_EQ(Text(cell._nameText), e.name);
    EXPECT_EQ(Shown(cell._requiredItem1Root), e.secondItem);
    EXPECT_EQ(IsRed(cell._requiredItem0CountText), e.firstRed);
    EXPECT_EQ(Shown(cell._rarityIconUi), e.id == 9) << "only a card shows its rarity";
  }
  EXPECT_EQ(Text(CellOf(12)._requiredItem1CountText), "9");
  EXPECT_TRUE(IsRed(CellOf(12)._requiredItem1CountText)) << "7 held of 9";
  EXPECT_EQ(Text(CellOf(9)._requiredItem0CountText), "30");
  EXPECT_TRUE(ScreenLooksRight("ExchangeShop-rows"));

  // The reward's icon opens its detail; a greyed row's button opens nothing.
  ui.Tap(CellOf(11).ExchangeButton->gameObject());
  // The wait gives a scene opened by mistake the time to reach the stack before it is read.
  ui.WaitIdle();
  EXPECT_EQ(Stack().back(), SceneName::ExchangeShop);
  // This tap leaves the shop, so it comes after the checks on the cells.
  ui.Tap(CellOf(10)._itemIconUi->Button->gameObject());
  WaitForSceneReal(SceneName::ItemDetail);
}

TEST(ModifyCardNameTest, DropsTheFirstTagAndBreaksTheLineAfterASecond) {
  struct Case {
    std::string name;
    std::string shown;
  };
  // The text up to and including the first ] is dropped, and a line break goes in after the next ]
  // in what remains. So "[A]B]C]D" becomes "B]C]D" and then breaks after "B]", while the last ] is
  // left alone. No opening bracket is needed: a lone ] leaves nothing, and a name without one
  // stays as it is.
  for (const Case& c : std::vector<Case>{{"Dara", "Dara"},
                                         {"[Charging Rider] Dara", " Dara"},
                                         {"[Charging Rider][Summer] Dara", "[Summer]\n Dara"},
                                         {"[A]B]C]D", "B]\nC]D"},
                                         {"]", ""}})
    EXPECT_EQ(ModifyCardName(c.name), c.shown) << c.name;
}

}  // namespace
}  // namespace Vantor::testing
