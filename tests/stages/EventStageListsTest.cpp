/*
 * Drives the stage lists of battle, exchange and ranking events, and the battle event top, on real
 * screens over sample data, checking rows, texts and where the buttons lead. A test first edits
 * the master tables, the UserData singleton or the server time, then opens a screen through a
 * fixture helper and reads the result from the model's rows or the view's parts. SetUp fixes the
 * time, so a test that needs another one sets it before opening its screen.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "data/BattleStageSettingData.h"
#include "data/RankingSettingData.h"
#include "decks/DeckSelectModel.h"
#include "exchange/ExchangeEventBonusCardModel.h"
#include "exchange/ExchangeShopModel.h"
#include "framework/NavigationRoutes.h"
#include "framework/SceneName.h"
#include "items/ItemIconUi.h"
#include "ranking/RankingEventStageSelectModel.h"
#include "ranking/RankingEventStageSelectView.h"
#include "ranking/RankingEventBonusCardModel.h"
#include "ranking/RankingEventRewardListModel.h"
#include "ranking/RankingModel.h"
#include "stages/BattleEventTopModel.h"
#include "stages/BattleEventTopView.h"
#include "stages/EventStageSelectModel.h"
#include "stages/EventStageSelectView.h"
#include "stages/ExchangeEventStageSelectModel.h"
#include "stages/ExchangeEventStageSelectView.h"
#include "StageScreenSupport.h"
#include "text/LocalizedString.h"

namespace Vantor::testing {
namespace {

using engine::testing::UiDriver;
using EventStage = Network::ApiResponseSchema::Definition::EventStage;

// The sample battle event 1 (limited, 1767225600 to 1924991999) has stages 3001 and 3002 with 3
// plays each; the exchange event 1 stages 4001 < 4002 < 4003 in a chain; the ranking event 1
// stages 5001 and 5002, its ranking shown from 1767312000 and its battles to 1924732799.
constexpr int64_t kNow = 1767300000;
// Midnight UTC on 1 January 2026; kNow is 74400 seconds later, 20:40 on the same day.
constexpr int64_t kEventStart = 1767225600;
constexpr int64_t kEventEnd = 1924991999;

// The device's zone for a test's lifetime.
class TimeZoneScope {
 public:
  explicit TimeZoneScope(const char* zone) {
    // The later setenv may overwrite what getenv points to, so the old value is copied.
    if (const char* old = std::getenv("TZ")) old_ = old;
    setenv("TZ", zone, 1);
    tzset();
  }
  ~TimeZoneScope() {
    // An unset TZ is put back by removing it, since an empty one means something else.
    if (old_) setenv("TZ", old_->c_str(), 1);
    else unsetenv("TZ");
    tzset();
  }

 private:
  std::optional<std::string> old_;
};

class EventStageLists : public StageScreenFixture {
 protected:
  void SetUp() override {
    StageScreenFixture::SetUp();
    // kNow lies 12000 seconds before the ranking's view period, so tests that need the rank shown
    // set a later time.
    SetNow(kNow);
  }
  // Runs edit on every sample stage row and replaces the table with the whole set, so rows that
  // edit leaves alone stay in it.
  template <class Edit>
  static void EditStages(Edit edit) {
    auto stages = SampleRows<BattleStageSettingData>();
    for (BattleStageSettingData& stage : stages) edit(stage);
    ReplaceTable(stages);
  }
  // Plays the part of a server answer on limited stages, each entry a stage id and its number of
  // tries. An empty list still counts as an answer: stage 3001 then has all 3 plays left, whereas
  // without this call it has no count.
  static void Tried(std::vector<EventStage> limited) {
    UserData::Instance().BattleEventData.UpdateAllFromServer(kNow, std::vector<Network::ApiResponseSchema::Definition::BattleEvent>{},
                                                             std::vector<EventStage>{}, limited);
  }
  // The view of the current scene, which must be a V, since the result of the cast is dereferenced
  // as it is.
  template <class V>
  static V& View() {
    return *dynamic_cast<V*>(SceneLoader::CurrentSceneView());
  }
  // The rows the scroller has active, sorted so that at(0) is the topmost one whatever order the
  // scroller keeps them in.
  template <class V>
  static std::vector<StageSelectListCellBase*> Cells() {
    std::vector<StageSelectListCellBase*> cells;
    for (engine::ScrollerCellView* view : View<V>()._stageScroller->ActiveCellViews())
      if (auto* cell = dynamic_cast<StageSelectListCellBase*>(view)) cells.push_back(cell);
    std::sort(cells.begin(), cells.end(), [](auto* a, auto* b) { return a->dataIndex < b->dataIndex; });
    return cells;
  }
  // The period is given here and not looked up, so an id the master lacks, such as 99, can be
  // opened too.
  EventStageSelectModel& OpenEvent(int32_t eventId = 1) {
    const BattleEventData event(eventId, kEventStart, kEventEnd);
    auto& model = OpenScreen<EventStageSelectModel>(SceneName::EventStageSelect,
                                                     [event](EventStageSelectModel& list) { list.InitInfo(event); });
    Step(5);
    return model;
  }
  // Stage id and plays left in list order; no value means no count, which is not the same as 0
  // left.
  static std::vector<std::pair<int32_t, std::optional<int32_t>>> EventRows(const EventStageSelectModel& model) {
    std::vector<std::pair<int32_t, std::optional<int32_t>>> rows;
    for (const EventStageSelectCellData& row : model.StageDataList()) rows.emplace_back(row.StageId, row.RemainPlayableCount);
    return rows;
  }
  ExchangeEventStageSelectModel& ExchangeOpen(int32_t eventId) {
    auto& model = OpenScreen<ExchangeEventStageSelectModel>(
        SceneName::ExchangeEventStageSelect, [eventId](ExchangeEventStageSelectModel& list) { list.InitInfo(eventId); });
    Step(5);
    return model;
  }
  RankingEventStageSelectModel& RankingOpen(std::optional<int32_t> rank) {
    const RankingEventData event(1, 245000, rank);
    auto& model = OpenScreen<RankingEventStageSelectModel>(
        SceneName::RankingEventStageSelect, [event](RankingEventStageSelectModel& list) { list.InitInfo(event); });
    Step(5);
    return model;
  }
  static std::vector<int32_t> Ids(const std::vector<StageSelectCellBaseData>& rows) {
    std::vector<int32_t> ids;
    for (const StageSelectCellBaseData& row : rows) ids.push_back(row.StageId);
    return ids;
  }
};

using Rows = std::vector<std::pair<int32_t, std::optional<int32_t>>>;

// One of 3 plays is used, so 3001 has 2 left and still stands ahead of 3002 with 3: the higher
// number left does not come first.
TEST_F(EventStageLists, TheBattleEventListShowsPlaysLeftPlayableFirstAndLooksRight) {
  Tried({{3001, 1}});
  EventStageSelectModel& model = OpenEvent();
  // The extra parentheses keep the macro from splitting the braces at their commas.
  EXPECT_EQ(EventRows(model), (Rows{{3001, 2}, {3002, 3}}));
  auto* cell = dynamic_cast<EventStageSelectListCell*>(Cells<EventStageSelectView>().at(0));
  ASSERT_TRUE(cell);
  EXPECT_TRUE(Shown(cell->_remainTrialRoot));
  EXPECT_EQ(Text(cell->_remainTrialText), "Plays left 2/3");
  EXPECT_FALSE(Shown(cell->_exhaustedCover));
  EXPECT_FALSE(Shown(View<EventStageSelectView>()._noStageText));
  EXPECT_TRUE(ScreenLooksRight("EventStageSelect"));
  EXPECT_TRUE(ScreenLooksRight("EventStageSelect-tall", 1440, 3200));
}

// Three tries of 3 leave 0, which moves 3001 below 3002 although it otherwise comes first; the row
// stays in the list under a cover.
TEST_F(EventStageLists, AStageWithNoPlaysLeftSortsLastIsCoveredAndIgnoresATap) {
  Tried({{3001, 3}});
  EventStageSelectModel& model = OpenEvent();
  EXPECT_EQ(EventRows(model), (Rows{{3002, 3}, {3001, 0}}));
  auto* cell = dynamic_cast<EventStageSelectListCell*>(Cells<EventStageSelectView>().at(1));
  EXPECT_TRUE(Shown(cell->_exhaustedCover));
  EXPECT_EQ(Text(cell->_remainTrialText), "Plays left 0/3");
  EXPECT_FLOAT_EQ(cell->_grayOutImageList[0]->color.a, 0.6392f);
  EXPECT_TRUE(ScreenLooksRight("EventStageSelect-exhausted"));
  // The tap goes to the screen position, so whatever lies over the button gets it. SelectStage(1)
  // then asks the model for the same row, which shows that the refusal does not rest on the cover
  // alone.
  ui.TapAt(UiDriver::CenterOf(cell->SelectButton->gameObject()));
  model.SelectStage(1);
  Step(30);
  EXPECT_EQ(server.RequestCount(), 0u);
  EXPECT_EQ(Stack().back(), SceneName::EventStageSelect);
}

// A trial count of 0 switches the limit off, so the 9 tries of 3001 give no value rather than a
// negative rest. With both display orders at 1 the id decides.
TEST_F(EventStageLists, NoTrialCountMeansNoLimitAndEqualOrdersListTheHigherIdFirst) {
  EditStages([](BattleStageSettingData& s) {
    if (s.id == 3001) s.event_trial_count = 0;
    if (s.id == 3002) s.display_order = 1;
  });
  Tried({{3001, 9}});
  EventStageSelectModel& model = OpenEvent();
  EXPECT_EQ(EventRows(model), (Rows{{3002, 3}, {3001, std::nullopt}}));
  auto* unlimited = dynamic_cast<EventStageSelectListCell*>(Cells<EventStageSelectView>().at(1));
  EXPECT_FALSE(Shown(unlimited->_remainTrialRoot));
  EXPECT_FALSE(Shown(unlimited->_exhaustedCover));
}

// Mend: a stage the last fetch did not cover was read as having an entry.
TEST_F(EventStageLists, WithoutAFetchTheStagesHaveNoCount) {
  ASSERT_TRUE(UserData::Instance().BattleEventData.EventStageTriedInfoList().empty());
  EventStageSelectModel& model = OpenEvent();
  EXPECT_EQ(EventRows(model), (Rows{{3001, std::nullopt}, {3002, std::nullopt}}));
}

// 3002 now waits for 3001, so it appears only in the list opened after Clear has recorded 3001.
TEST_F(EventStageLists, AStageWhoseRequiredStageIsNotClearedIsNotListed) {
  EditStages([](BattleStageSettingData& s) {
    if (s.id == 3002) s.required_stage_id = 3001;
  });
  Tried({});
  EXPECT_EQ(EventRows(OpenEvent()), (Rows{{3001, 3}}));
  Clear(3001);
  EXPECT_EQ(EventRows(OpenEvent()), (Rows{{3001, 3}, {3002, 3}}));
}

// Mend: an event the master lacks read its banner and period from a missing record.
TEST_F(EventStageLists, AnEventTheMasterLacksGivesAListWithoutBannerPeriodOrRows) {
  EventStageSelectModel& model = OpenEvent(99);
  // The model keeps the event it was given; it is the master's part, SettingData, that is empty.
  EXPECT_FALSE(model.EventData()->SettingData);
  EXPECT_TRUE(model.StageDataList().empty());
  EventStageSelectView& view = View<EventStageSelectView>();
  EXPECT_FALSE(Shown(view._bannerImage));
  EXPECT_EQ(Text(view._periodText), "");
  EXPECT_TRUE(Shown(view._noStageText));
}

TEST_F(EventStageLists, PeriodsReadInTheDevicesZone) {
  // Set before the screens open and write their texts. Tokyo is nine hours ahead of UTC, so the
  // start at 00:00 reads 09:00, and the end, 23:59:59 on 31 December 2030, reads 08:59 on the next
  // day.
  TimeZoneScope tokyo("Asia/Tokyo");
  Tried({});
  OpenEvent();
  EXPECT_EQ(Text(View<EventStageSelectView>()._periodText), "2026/01/01 09:00 - 2031/01/01 08:59");
  ExchangeOpen(1);
  EXPECT_EQ(Text(View<ExchangeEventStageSelectView>()._periodText), "01/01 09:00 \xE3\x80\x9C 12/25 08:59");
}

// The deck screen requests the decks, so their answer is registered first and the wait lets real
// time pass for the network.
TEST_F(EventStageLists, ChoosingABattleEventStageOpensTheDeckScreenWithTheEvent) {
  AnswerSample(ApiType::Decks, "Decks");
  Tried({});
  OpenEvent();
  ui.Tap(Cells<EventStageSelectView>().at(0)->SelectButton->gameObject());
  WaitForSceneReal(SceneName::DeckSelect);
  auto& deck = *dynamic_cast<DeckSelectModel*>(SceneLoader::CurrentSceneModel());
  EXPECT_EQ(deck.StageId, 3001);
  ASSERT_TRUE(deck.EventData);
  EXPECT_EQ(deck.EventData->EventId, 1);
  EXPECT_FALSE(deck.RankingEvent);
  EXPECT_EQ(deck.RemoteDeckInfo.size(), 1u);
}

// The empty answer about tries is enough for event 1 to be listed; the next test leaves it out and
// gets the empty text.
TEST_F(EventStageLists, TheBattleEventTopListsTheOpenEventsAndOpensTheChosenOne) {
  Tried({});
  OpenScreen<BattleEventTopModel>(SceneName::BattleEventTop);
  Step(5);
  auto& view = View<BattleEventTopView>();
  EXPECT_FALSE(Shown(view._emptyListText));
  auto cells = view._scroller->ActiveCellViews();
  ASSERT_EQ(cells.size(), 1u);
  auto* cell = dynamic_cast<BattleEventTopListCell*>(cells[0]);
  EXPECT_NE(Text(cell->_periodText).find(" - "), std::string::npos);
  EXPECT_TRUE(ScreenLooksRight("BattleEventTop"));
  Tap(cell->_selectButton);
  ui.WaitForScene(SceneName::EventStageSelect);
  auto& list = *dynamic_cast<EventStageSelectModel*>(SceneLoader::CurrentSceneModel());
  EXPECT_EQ(list.EventData()->EventId, 1);
  Tap(View<EventStageSelectView>().BackButton);
  ui.WaitForScene(SceneName::BattleEventTop);
}

TEST_F(EventStageLists, TheBattleEventTopWithoutEventsSaysSo) {
  OpenScreen<BattleEventTopModel>(SceneName::BattleEventTop);
  Step(5);
  EXPECT_TRUE(Shown(View<BattleEventTopView>()._emptyListText));
  EXPECT_TRUE(ScreenLooksRight("BattleEventTop-empty"));
}

// The sample's item 1101 is a craft material (type 101), 6101 and 6102 event items (201).
TEST_F(EventStageLists, AnExchangeStageShowsEachItemOnceEventItemsFirstWithoutCounts) {
  BattleStageSettingData exchange;
  exchange.stage_type_id = static_cast<int32_t>(StageType::ExchangeEvent);
  // 6102 occurs twice. The exchange stage merges the two, puts type 201 before 101 and 6101 before
  // 6102, and sets the counts to 0, which gives 6101, 6102, 1101.
  const std::vector<ItemData> pool{{1101, 2}, {6102, 4}, {6101, 5}, {6102, 1}};
  EXPECT_EQ(DisplayedRandomRewards(exchange, pool), (std::vector<ItemData>{{6101, 0}, {6102, 0}, {1101, 0}}));
  BattleStageSettingData regular;
  regular.stage_type_id = static_cast<int32_t>(StageType::Regular);
  EXPECT_EQ(DisplayedRandomRewards(regular, pool), pool) << "other stages show the pool as it is";
}

// A stage in the chain is listed once the one before it is cleared: first 4001 alone, then 4002
// above it, while 4003 still waits for 4002.
TEST_F(EventStageLists, TheExchangeListShowsReachableStagesNewestFirstWithTheCurrency) {
  UserData::Instance().ItemData.SetCount(6101, 12);
  ExchangeEventStageSelectModel& model = ExchangeOpen(1);
  EXPECT_EQ(Ids(model.StageDataList()), std::vector<int32_t>{4001});
  auto& view = View<ExchangeEventStageSelectView>();
  EXPECT_EQ(Text(view._requiredItemSlots[0].count), "12");
  EXPECT_EQ(Text(view._requiredItemSlots[1].count), "0");
  EXPECT_FALSE(Shown(view._requiredItemSlots[2].root)) << "the event shows two currencies";
  EXPECT_TRUE(ScreenLooksRight("ExchangeEventStageSelect"));
  Clear(4001);
  EXPECT_EQ(Ids(ExchangeOpen(1).StageDataList()), (std::vector<int32_t>{4002, 4001}));
}

TEST_F(EventStageLists, AnExchangeRowShowsTheEventItemOnceFirstWithoutACount) {
  auto pools = SampleRows<BattleRewardPoolSettingData>();
  // Sample rows left in pool 4 could add icons of their own and change how many the row shows.
  std::erase_if(pools, [](const BattleRewardPoolSettingData& p) { return p.pool_id == 4; });
  // Three pool rows name two items, 6101 twice, so two icons show and the third slot stays hidden.
  pools.push_back({901, 4, 1101, 2, 10});
  pools.push_back({902, 4, 6101, 5, 10});
  pools.push_back({903, 4, 6101, 3, 10});
  ReplaceTable(pools);
  ExchangeOpen(1);
  StageSelectListCellBase& row = *Cells<ExchangeEventStageSelectView>().at(0);
  ASSERT_TRUE(Shown(row._randomRewardIconList[0]));
  ASSERT_TRUE(Shown(row._randomRewardIconList[1]));
  EXPECT_FALSE(Shown(row._randomRewardIconList[2]));
  EXPECT_EQ(Text(row._randomRewardIconList[0]->_countText), "");
  EXPECT_EQ(Text(row._randomRewardIconList[1]->_countText), "");
}

// The list scene stays loaded below the shop, so the same view reference serves after the return,
// when its text must follow the count changed from 12 to 2.
TEST_F(EventStageLists, ReturningFromTheExchangeShopRefreshesTheCurrency) {
  Answer(ApiType::ExchangeEvents, 200, R"({"available_exchanges":[{"id":2,"exchange_count":2}]})");
  UserData::Instance().ItemData.SetCount(6101, 12);
  ExchangeOpen(1);
  auto& view = View<ExchangeEventStageSelectView>();
  Tap(view.ExchangeShopButton);
  WaitForSceneReal(SceneName::ExchangeShop);
  auto& shop = *dynamic_cast<ExchangeShopModel*>(SceneLoader::CurrentSceneModel());
  EXPECT_EQ(shop.ExchangeShopEventId, 1);
  const auto row = std::find_if(shop.ItemCellDataList.begin(), shop.ItemCellDataList.end(),
                                [](const auto& each) { return each.SettingData.id == 2; });
  ASSERT_NE(row, shop.ItemCellDataList.end());
  EXPECT_EQ(row->RemainCount, std::optional<int32_t>(3)) << "5 allowed, 2 exchanged as the answer says";
  const auto sent = server.Requests().back();
  EXPECT_EQ(sent.query, "event_id=1") << sent.target;
  UserData::Instance().ItemData.SetCount(6101, 2);
  Loader().UnloadTopScene();
  ui.WaitForScene(SceneName::ExchangeEventStageSelect);
  EXPECT_EQ(Text(view._requiredItemSlots[0].count), "2");
}

// An exchange stage reaches the deck screen without an event, so both event fields stay empty; the
// bonus card screen does get the event id.
TEST_F(EventStageLists, TheExchangeBonusCardsAndADeckForAStage) {
  AnswerSample(ApiType::Decks, "Decks");
  ExchangeOpen(1);
  Tap(View<ExchangeEventStageSelectView>().BonusCardButton);
  ui.WaitForScene(SceneName::ExchangeEventBonusCard);
  EXPECT_EQ(dynamic_cast<ExchangeEventBonusCardModel*>(SceneLoader::CurrentSceneModel())->TargetExchangeEventId, 1);
  Loader().UnloadTopScene();
  ui.WaitForScene(SceneName::ExchangeEventStageSelect);
  ui.Tap(Cells<ExchangeEventStageSelectView>().at(0)->SelectButton->gameObject());
  WaitForSceneReal(SceneName::DeckSelect);
  auto& deck = *dynamic_cast<DeckSelectModel*>(SceneLoader::CurrentSceneModel());
  EXPECT_EQ(deck.StageId, 4001);
  EXPECT_FALSE(deck.EventData);
  EXPECT_FALSE(deck.RankingEvent);
}

// Mend: an exchange event the master lacks read its banner and period from a missing record.
TEST_F(EventStageLists, AnExchangeEventTheMasterLacksShowsNoBannerPeriodOrCurrency) {
  ExchangeEventStageSelectModel& model = ExchangeOpen(42);
  EXPECT_TRUE(model.StageDataList().empty());
  auto& view = View<ExchangeEventStageSelectView>();
  EXPECT_EQ(Text(view._periodText), "");
  EXPECT_FALSE(Shown(view._bannerImage));
  // Without a master row there are no currencies, so even the first slot is hidden instead of
  // reading 0.
  EXPECT_FALSE(Shown(view._requiredItemSlots[0].root));
  EXPECT_TRUE(Shown(view._noStageText));
}

TEST_F(EventStageLists, TheRankingListShowsTheStandingAndOpensTheDeckWithTheEvent) {
  AnswerSample(ApiType::Decks, "Decks");
  // This is 88000 seconds into the ranking's view period; at kNow the out-of-period text would
  // stand in place of the rank.
  SetNow(1767400000);
  RankingEventStageSelectModel& model = RankingOpen(17);
  EXPECT_EQ(Ids(model.StageDataList()), (std::vector<int32_t>{5002, 5001}));
  auto& view = View<RankingEventStageSelectView>();
  EXPECT_EQ(Text(view._totalScoreText), "245000");
  EXPECT_EQ(Text(view._rankText), "Current rank 17");
  EXPECT_TRUE(ScreenLooksRight("RankingEventStageSelect"));
  ui.Tap(Cells<RankingEventStageSelectView>().at(0)->SelectButton->gameObject());
  WaitForSceneReal(SceneName::DeckSelect);
  auto& deck = *dynamic_cast<DeckSelectModel*>(SceneLoader::CurrentSceneModel());
  EXPECT_EQ(deck.StageId, 5002);
  ASSERT_TRUE(deck.RankingEvent);
  EXPECT_EQ(deck.RankingEvent->RankingEventId, 1);
}

// The period comes first: one second before its start even rank 17 gives the out-of-period text.
// The start second already counts as inside, and there the rank decides between the out-of-ranking
// text and the number.
TEST_F(EventStageLists, TheRankTextByTheRankingViewPeriod) {
  struct Case {
    int64_t now;
    std::optional<int32_t> rank;
    std::string key;
  };
  for (const Case& c : std::vector<Case>{{1767311999, 17, "ress_rank_out_of_period"},
                                         {1767312000, std::nullopt, "ress_rank_out_of_ranking"},
                                         {1767312000, 3, ""}}) {
    SetNow(c.now);
    RankingOpen(c.rank);
    EXPECT_EQ(Text(View<RankingEventStageSelectView>()._rankText),
              c.key.empty() ? "Current rank 3" : LocalizedString::Get(c.key))
        << c.now;
  }
}

TEST_F(EventStageLists, AnEndedRankingBattleListsNoStageWhileItsButtonsStillWork) {
  AnswerSample(ApiType::RankingEventRankingForTop, "RankingEventRankingForTop");
  // The first second after the battles end at 1924732799.
  SetNow(1924732800);
  RankingEventStageSelectModel& model = RankingOpen(17);
  EXPECT_TRUE(model.StageDataList().empty());
  auto& view = View<RankingEventStageSelectView>();
  EXPECT_TRUE(Shown(view._noStageText));
  EXPECT_TRUE(ScreenLooksRight("RankingEventStageSelect-ended"));

  // The ranking and bonus card screens are each unloaded before the next button is tapped, as the
  // buttons belong to the list below them.
  Tap(view.RankingButton);
  WaitForSceneReal(SceneName::Ranking);
  auto& ranking = *dynamic_cast<RankingModel*>(SceneLoader::CurrentSceneModel());
  EXPECT_EQ(ranking.RankingEventId, 1);
  EXPECT_EQ(ranking.CellDataList().size(), 1u);
  const auto sent = server.Requests().back();
  EXPECT_EQ(sent.query, "event_id=1") << sent.target;
  Loader().UnloadTopScene();
  ui.WaitForScene(SceneName::RankingEventStageSelect);

  Tap(view.BonusCardButton);
  ui.WaitForScene(SceneName::RankingEventBonusCard);
  EXPECT_EQ(dynamic_cast<RankingEventBonusCardModel*>(SceneLoader::CurrentSceneModel())->TargetRankingEventId, 1);
  Loader().UnloadTopScene();
  ui.WaitForScene(SceneName::RankingEventStageSelect);
  Tap(view.RewardListButton);
  ui.WaitForScene(SceneName::RankingEventRewardList);
  EXPECT_EQ(dynamic_cast<RankingEventRewardListModel*>(SceneLoader::CurrentSceneModel())->RankingEventId, 1);
}

// Mend: the list read the battle end of a ranking event the master lacks.
TEST_F(EventStageLists, ARankingEventTheMasterLacksGivesAListWithoutBannerPeriodOrRows) {
  // Ranking stages now name event 9, which the master lacks, so the list is empty because the
  // event is unknown and not because no stage belongs to it.
  EditStages([](BattleStageSettingData& s) {
    if (s.stage_type_id == static_cast<int32_t>(StageType::RankingEvent)) s.battle_events_id = 9;
  });
  const RankingEventData event(9, 10, std::nullopt);
  auto& model = OpenScreen<RankingEventStageSelectModel>(
      SceneName::RankingEventStageSelect, [event](RankingEventStageSelectModel& list) { list.InitInfo(event); });
  Step(5);
  EXPECT_TRUE(model.StageDataList().empty());
  auto& view = View<RankingEventStageSelectView>();
  EXPECT_EQ(Text(view._periodText), "");
  EXPECT_FALSE(Shown(view._bannerImage));
  EXPECT_TRUE(Shown(view._noStageText));
  // With no view period to compare, the missing rank decides and gives the out-of-ranking text,
  // not the out-of-period one.
  EXPECT_EQ(Text(view._rankText), LocalizedString::Get("ress_rank_out_of_ranking"));
}

TEST_F(EventStageLists, BothOtherListsGoBackToTheBattleTopWithoutAFetch) {
  ExchangeOpen(1);
  Tap(View<ExchangeEventStageSelectView>().BackButton);
  ui.WaitForScene(SceneName::BattleTop);
  RankingOpen(1);
  Tap(View<RankingEventStageSelectView>().BackButton);
  ui.WaitForScene(SceneName::BattleTop);
  // The extra frames let a late request show up in the count, which covers the whole test.
  Step(30);
  EXPECT_EQ(server.RequestCount(), 0u);
}

}  // namespace
}  // namespace Vantor::testing
