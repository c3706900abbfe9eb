/*
 * Checks the ranking screen's rows, tabs, notices and navigation against a scripted game server.
 * Answers are built as JSON by Users and read by Parse; Open hands one straight to the model, so
 * the first list costs no request and request counts start at zero. Later tab changes go through
 * the server, so a test registers the answer with Answer before the tap that asks for it. The
 * outcome is read twice, from the model's data and from the cells, tab frames and notices the view
 * shows.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/LocalizeUtil.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/Graphic.h"
#include "framework/SceneName.h"
#include "framework/SelectableTab.h"
#include "items/ItemIconUi.h"
#include "missions/TrophyUi.h"
#include "network/CustomContractResolver.h"
#include "ranking/RankingEventRewardListModel.h"
#include "ranking/RankingEventStageSelectModel.h"
#include "ranking/RankingEventStageSelectView.h"
#include "ranking/RankingModel.h"
#include "ranking/RankingView.h"
#include "RankingTestSupport.h"
#include "stages/BattleEventTopModel.h"
#include "text/LocalizedString.h"

namespace Vantor::testing {
namespace {

using engine::testing::UiDriver;
using Tab = RankingTabCategory;

constexpr int32_t kTimestamp = 1767240000;

// The rank is sent as given, not derived from the position, so a test can send ranks out of order
// or equal ones.
struct User {
  std::string name;
  int32_t rank;
  int32_t score;
  bool mine = false;
};

// Builds the body of a ranking answer, rows in the order given. Names go in unescaped, so they
// must hold no quote or backslash. No users gives an empty array, not a missing one.
std::string Users(const std::vector<User>& users, std::optional<int32_t> timestamp = kTimestamp) {
  std::string json = R"({"ranking_users":[)";
  for (size_t i = 0; i < users.size(); ++i) {
    if (i) json += ",";
    // The trophy id cycles through 1 to 5 by position: row 0 gets 1, row 4 gets 5 and row 5 gets 1
    // again.
    json += R"({"nickname":")" + users[i].name + R"(","trophy_id":)" + std::to_string(1 + i % 5) +
            R"(,"favorite_card_id":11001,"score":)" + std::to_string(users[i].score) + R"(,"rank":)" +
            std::to_string(users[i].rank) + R"(,"mine":)" + (users[i].mine ? "true" : "false") + "}";
  }
  // Without a timestamp the field is still sent, as null.
  json += "],\"cached_timestamp\":" + (timestamp ? std::to_string(*timestamp) : std::string("null")) + "}";
  return json;
}

// Throws when the contract reader gives nothing, so a malformed test answer ends the test here and
// not later as an odd list on the screen.
RankingModel::RankingAnswer Parse(const std::string& json) {
  auto read = CustomContractResolver::Deserialize<RankingModel::RankingAnswer>(json);
  if (!read) throw std::runtime_error("unreadable ranking answer");
  return *read;
}

// Keeps the model's order, so comparing the result checks the sorting as well as the content.
std::vector<std::string> NamesOf(const std::vector<RankingCellData>& rows) {
  std::vector<std::string> names;
  for (const auto& row : rows) names.push_back(row.Nickname);
  return names;
}

// Sent in the rank order 2, 4, 1, 3, so the screen has to sort it to Cy, Bo, Di, Ann. Ann is the
// player's own row and ends up last, at index 3.
const std::vector<User> kTop = {{"Bo", 2, 9000}, {"Ann", 4, 7000, true}, {"Cy", 1, 9900}, {"Di", 3, 8000}};

// The static helpers look the components up again on each call, so they still hold after a test
// closes the screen and opens another.
class RankingTest : public RankingScreenTest {
 protected:
  // Parses before the scene is opened, and the callback holds its own copy of the answer. The 1 is
  // the event id that later shows up as event_id=1 in the queries.
  RankingModel& Open(const std::string& answer) {
    const auto parsed = Parse(answer);
    return OpenChildScreen<RankingModel>(SceneName::Ranking,
                                         [parsed](RankingModel& model) { model.InitInfo(1, parsed); });
  }
  static RankingView& View() { return *UiDriver::Get("Ranking/Ranking").GetComponent<RankingView>(); }
  static RankingModel& Model() { return *UiDriver::Get("Ranking/Ranking").GetComponent<RankingModel>(); }
  // Rows from top to bottom. Inactive cells are dropped and the rest sorted by dataIndex, so
  // position i is row i whatever order FindAll returns them in.
  static std::vector<RankingCell*> Cells() {
    std::vector<RankingCell*> cells;
    for (RankingCell* cell : UiDriver::FindAll<RankingCell>(View()._scroller->gameObject()))
      if (cell->gameObject().activeInHierarchy()) cells.push_back(cell);
    std::sort(cells.begin(), cells.end(), [](auto* a, auto* b) { return a->dataIndex < b->dataIndex; });
    return cells;
  }
  // Also false when a parent is switched off, unlike Focused, which reads only the frame's own
  // flag.
  static bool Shown(const engine::Ref<engine::GameObject>& object) { return object->activeInHierarchy(); }
  static bool Focused(const engine::Ref<SelectableTab>& tab) { return tab->_frame->gameObject().activeSelf(); }
  // In the order Top, Me, Border. Comparing all three at once also catches two tabs lit together.
  static std::vector<bool> Focus() {
    return {Focused(View().ChangeCategoryTopButton), Focused(View().ChangeCategoryMeButton),
            Focused(View().ChangeCategoryBorderButton)};
  }
  // In the order out of ranking, before start.
  static std::vector<bool> Notices() { return {Shown(View()._outOfRankingNotice), Shown(View()._beforeStartNotice)}; }
  // Goes through the fixture's Tap, which waits until the screen is idle. A test that has to look
  // while a request is pending calls ui.Tap itself.
  void TapTab(const engine::Ref<SelectableTab>& tab) { Tap(tab->Button); }
};

TEST_F(RankingTest, RowsGoByRankKeepingTheServersOrderForEqualRanks) {
  // Equal ranks are interleaved with others: A1 comes before A2 and B1 before B2 in the answer,
  // and that order must survive the sort by rank.
  auto& model = Open(Users({{"C", 3, 1}, {"A1", 1, 9}, {"B1", 2, 5}, {"A2", 1, 9}, {"B2", 2, 5}}));
  EXPECT_EQ(NamesOf(model.CellDataList()), (std::vector<std::string>{"A1", "A2", "B1", "B2", "C"}));
  EXPECT_EQ(model.CachedTimestamp, kTimestamp);
  // This answer has a null name and no timestamp at all. The update must replace the five old
  // rows, not add to them, and clear the timestamp kept from the first answer.
  model.UpdateRankingInfo(Parse(R"({"ranking_users":[{"nickname":null,"rank":7}]})"));
  ASSERT_EQ(model.CellDataList().size(), 1u);
  EXPECT_EQ(model.CellDataList()[0].Nickname, "") << "a missing name shows as none";
  EXPECT_EQ(model.CachedTimestamp, std::nullopt);
}

TEST_F(RankingTest, EachRowShowsItsRankOnTheRootOfItsPlaceAndTheOwnRowInItsFrame) {
  // Ranks 1 to 3 have a root each, at index rank - 1. From 4 on they share root 3, so 4 and 100
  // give the same index, and anything below 1 has none.
  for (auto [rank, root] : std::vector<std::pair<int32_t, std::optional<int>>>{
           {-1, std::nullopt}, {0, std::nullopt}, {1, 0}, {2, 1}, {3, 2}, {4, 3}, {100, 3}})
    EXPECT_EQ(RankingCell::RankRootIndex(rank), root) << rank;

  Open(Users(kTop));
  EXPECT_EQ(View()._titleText->text,
            LocalizedString::ReplaceWithKey("ran_title", "name", LocalizeUtil::GetRankingEventName(1)));
  EXPECT_EQ(View()._cachedTimeText->text,
            LocalizedString::ReplaceWithKey("ran_cache", "time", LocalShortDateTimeText(kTimestamp)));
  EXPECT_EQ(Focus(), (std::vector<bool>{true, false, false}));
  EXPECT_EQ(Notices(), (std::vector<bool>{false, false}));
  const auto cells = Cells();
  ASSERT_EQ(cells.size(), 4u);
  const std::vector<std::string> names{"Cy", "Bo", "Di", "Ann"};
  // Sorted ranks here are 1 to 4, so row i has rank i + 1 and root index i. That lets i serve as
  // the expected root, the rank text's index and, at 3, the own row.
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    const RankingCell& cell = *cells[static_cast<size_t>(i)];
    EXPECT_EQ(cell._nicknameText->text, names[static_cast<size_t>(i)]);
    // Goes over every root, so a second root left on in the same cell fails too.
    for (int r = 0; r < RankingCell::RankRootCount; ++r) EXPECT_EQ(Shown(cell._rankRoots[static_cast<size_t>(r)]), r == i);
    EXPECT_EQ(cell._rankTexts[static_cast<size_t>(i)]->text, "Rank " + std::to_string(i + 1));
    EXPECT_EQ(Shown(cell._myFrame), i == 3);
    EXPECT_EQ(Shown(cell._otherFrame), i != 3);
    EXPECT_FALSE(cell._trophyUi->_grayOutObjectList.at(0)->activeSelf());
  }
  EXPECT_EQ(cells[0]->_scoreText->text, "9900");
  EXPECT_TRUE(ScreenLooksRight("Ranking"));
  EXPECT_TRUE(ScreenLooksRight("Ranking_1440x2560", 1440, 2560));
  EXPECT_TRUE(ScreenLooksRight("Ranking_1080x2400", 1080, 2400));
}

TEST_F(RankingTest, TheCurrentTabSendsNothingAndMeMovesTheHighlightOnlyWhenItAnswers) {
  // While the gate is closed the server holds the answer back, which gives the test a stretch
  // between request and answer to look at.
  auto gate = std::make_shared<engine::testing::AnswerGate>();
  ScriptedResponse me = Json(200, Users({{"Ann", 4, 7000, true}, {"Di", 3, 8000}}));
  // Has to be set before Answer is called: the response is passed by value, so a gate set
  // afterwards would not reach the registered copy.
  me.gate = gate;
  Answer(ApiType::RankingEventRankingForMe, me);
  Open(Users(kTop));

  TapTab(View().ChangeCategoryTopButton);
  // Ten frames give a request sent by mistake the chance to go out before the count is read.
  Step(10);
  EXPECT_EQ(server.RequestCount(), 0u);

  // Taps without the idle wait of TapTab, since the answer is still held and the screen is to be
  // checked in that state.
  ui.Tap(View().ChangeCategoryMeButton->Button->gameObject());
  ASSERT_TRUE(StepUntilReal([&] { return server.RequestCount() == 1; })) << "Me was not asked for";
  // A few more frames after the request arrived, so a highlight or tab that moved too early would
  // show by now.
  Step(5);
  EXPECT_EQ(Model().CurrentTabCategory(), Tab::Top);
  EXPECT_EQ(Focus(), (std::vector<bool>{true, false, false})) << "the highlight waits for the answer";
  EXPECT_EQ(Cells().size(), 4u);
  gate->Open();
  WaitForAnswer();
  EXPECT_EQ(QueriesTo(ApiType::RankingEventRankingForMe), std::vector<std::string>{"GET event_id=1"});
  EXPECT_EQ(Model().CurrentTabCategory(), Tab::Me);
  EXPECT_EQ(Focus(), (std::vector<bool>{false, true, false}));
  // Sent as Ann (4), Di (3) and shown as Di, Ann: a tab's answer goes through the same sort as the
  // first one.
  EXPECT_EQ(NamesOf(Model().CellDataList()), (std::vector<std::string>{"Di", "Ann"}));
  EXPECT_EQ(Cells().size(), 2u);

  TapTab(View().ChangeCategoryMeButton);
  Step(10);
  EXPECT_EQ(server.RequestCount(), 1u) << "Me is the current tab now";
}

TEST_F(RankingTest, AnEmptyListSaysOutOfRankingOnlyOnMeWithATimestampElseBeforeStart) {
  struct Case {
    Tab tab;
    ApiType api;
    std::optional<int32_t> timestamp;
    std::vector<bool> notices;  // out of ranking, before start
  };
  // The timestamp decides between the notices on Me only; on Border an empty list means before
  // start with or without one.
  const Case cases[] = {
      {Tab::Me, ApiType::RankingEventRankingForMe, kTimestamp, {true, false}},
      {Tab::Me, ApiType::RankingEventRankingForMe, std::nullopt, {false, true}},
      {Tab::Border, ApiType::RankingEventRankingForBorder, kTimestamp, {false, true}},
      {Tab::Border, ApiType::RankingEventRankingForBorder, std::nullopt, {false, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.tab) * 10 + (c.timestamp ? 1 : 0));
    // Registered anew for each case. The second Me case relies on this answer taking the place of
    // the first.
    Answer(c.api, Json(200, Users({}, c.timestamp)));
    // Opens with four rows, so the empty list checked below can only come from the tab change.
    Open(Users(kTop));
    TapTab(c.tab == Tab::Me ? View().ChangeCategoryMeButton : View().ChangeCategoryBorderButton);
    WaitForAnswer();
    EXPECT_EQ(Model().CurrentTabCategory(), c.tab);
    EXPECT_TRUE(Cells().empty());
    EXPECT_EQ(Notices(), c.notices);
    EXPECT_EQ(View()._cachedTimeText->text.empty(), !c.timestamp);
    if (c.tab == Tab::Me && c.timestamp) {
      EXPECT_TRUE(ScreenLooksRight("Ranking-out-of-ranking"));
    }
    // Back to the base screen, so the next case opens a fresh ranking screen that starts on Top.
    Loader().UnloadTopScene();
    ui.WaitForScene("Screen");
  }
  Open(Users({}, std::nullopt));
  EXPECT_EQ(Notices(), (std::vector<bool>{false, true})) << "on Top as well";
}

TEST_F(RankingTest, AFailedTabKeepsTheTabTheRowsAndTheTimestamp) {
  AnswerError(ApiType::RankingEventRankingForBorder);
  Open(Users(kTop));
  TapTab(View().ChangeCategoryBorderButton);
  // Waits for the popup itself, as that is the sign that the failure has reached the screen.
  WaitFor([] { return !Popups().empty(); }, "no error popup");
  PressOk();
  EXPECT_EQ(Model().CurrentTabCategory(), Tab::Top);
  EXPECT_EQ(Focus(), (std::vector<bool>{true, false, false}));
  // The model swaps in nothing until an answer succeeds, so rows, timestamp and current tab still
  // belong together after the failure.
  EXPECT_EQ(NamesOf(Model().CellDataList()), (std::vector<std::string>{"Cy", "Bo", "Di", "Ann"}));
  EXPECT_EQ(Model().CachedTimestamp, kTimestamp);
  EXPECT_EQ(Cells().size(), 4u);
  EXPECT_EQ(Stack(), (std::vector<std::string>{"Screen", SceneName::Ranking}));
}

TEST_F(RankingTest, ATabValueNoTabHasSendsNothing) {
  auto& model = Open(Users(kTop));
  // Called on the model directly, because the three tab buttons have no way to send such a value.
  model.ChangeCategory(3);
  model.ChangeCategory(-1);
  Step(10);
  EXPECT_EQ(server.RequestCount(), 0u);
  EXPECT_EQ(model.CurrentTabCategory(), Tab::Top);
}

TEST_F(RankingTest, TheRewardButtonOpensTheEventsRewardsAndBackCloses) {
  Open(Users(kTop));
  Tap(View().ShowRewardButton);
  ui.WaitForScene(SceneName::RankingEventRewardList);
  // The cast gives null for any other model, so it has to come after the wait for the reward
  // scene. The id is the one Open passed to InitInfo.
  EXPECT_EQ(dynamic_cast<RankingEventRewardListModel*>(SceneLoader::CurrentSceneModel())->RankingEventId, 1);
  Loader().UnloadTopScene();
  ui.WaitForScene(SceneName::Ranking);
  Tap(View()._backButton);
  ui.WaitForScene("Screen");
  EXPECT_EQ(Stack(), std::vector<std::string>{"Screen"});
}

TEST_F(RankingTest, FromTheStageListTheRankingOpensOnTopAndMeAsksForTheOwnStanding) {
  // Needed here, unlike in the tests that use Open: coming from the stage list, the screen gets
  // its first list from the server.
  AnswerSample(ApiType::RankingEventRankingForTop, "RankingEventRankingForTop");
  Answer(ApiType::RankingEventRankingForMe, Json(200, Users({{"Eve", 3, 8100}, {"Ann", 4, 7000, true}})));
  const RankingEventData event(1, 7000, 4);
  OpenScreen<RankingEventStageSelectModel>(SceneName::RankingEventStageSelect,
                                           [event](RankingEventStageSelectModel& list) { list.InitInfo(event); });
  auto& list = *UiDriver::Get("RankingEventStageSelect/RankingEventStageSelect").GetComponent<RankingEventStageSelectView>();
  Tap(list.RankingButton);
  // Runs with real time, because the scene opens only after the answer for Top has come over the
  // network.
  WaitForSceneReal(SceneName::Ranking);
  EXPECT_EQ(QueriesTo(ApiType::RankingEventRankingForTop), std::vector<std::string>{"GET event_id=1"});
  EXPECT_EQ(Model().RankingEventId, 1);
  ASSERT_EQ(Cells().size(), 1u);
  EXPECT_EQ(Cells()[0]->_nicknameText->text, "Ann");
  EXPECT_TRUE(Shown(Cells()[0]->_myFrame));
  // Root 3 is the one shared by rank 4 and below, so the own row is outside the first three
  // places.
  EXPECT_TRUE(Shown(Cells()[0]->_rankRoots[3]));

  TapTab(View().ChangeCategoryMeButton);
  WaitForAnswer();
  EXPECT_EQ(QueriesTo(ApiType::RankingEventRankingForMe), std::vector<std::string>{"GET event_id=1"});
  EXPECT_EQ(Focus(), (std::vector<bool>{false, true, false}));
  EXPECT_EQ(NamesOf(Model().CellDataList()), (std::vector<std::string>{"Eve", "Ann"}));
  // Back leads to the stage list the ranking was opened from, not to the base screen.
  Tap(View()._backButton);
  ui.WaitForScene(SceneName::RankingEventStageSelect);
}

}  // namespace
}  // namespace Vantor::testing
