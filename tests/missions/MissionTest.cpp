/*
 * Tests the mission screen from the server's mission answer to the lists, badges, cells and
 * popups, and then what a receive does to the player's data. The fixture builds one answer with
 * missions in each state, and tests adjust it before opening the screen. A receive follows a fixed
 * path: queue the server's answer, press the button, wait, then compare the model's rows, the
 * stored player and the popup shown. Missions and trophy missions have separate tables with
 * overlapping ids, so several tests use id 3 on both sides to catch a mix-up. The last test opens
 * no screen and feeds the notice banner directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/LocalizeUtil.h"
#include "data/MasterData.h"
#include "data/RequireRecord.h"
#include "engine/json/Json.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "framework/Badge.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/GlobalCanvas.h"
#include "framework/MissionNoticeUi.h"
#include "framework/SceneName.h"
#include "framework/SelectableTab.h"
#include "items/ItemIconUi.h"
#include "items/RewardPopup.h"
#include "menu/MenuTestSupport.h"
#include "missions/MissionModel.h"
#include "missions/TrophyDetailPopup.h"
#include "network/ServerTime.h"
#include "player/UserData.h"
#include "text/DateUtil.h"
#include "text/LocalizedString.h"

namespace Vantor::testing {
namespace {

using engine::testing::UiDriver;
namespace Res = Network::ApiResponseSchema;
using Progress = Res::Definition::MissionProgress;

// Falls after the start of the trophy missions (1767225600 in the period test) and before the end
// of the limited one, so all four trophy missions are listed by default.
constexpr int64_t kNow = 1767240000;
constexpr int32_t kTrophyFourEnd = 1924991999;  // the one limited trophy mission of the sample game

std::vector<int32_t> IdsOf(const std::vector<MissionListCellData>& rows) {
  std::vector<int32_t> ids;
  for (const auto& row : rows) ids.push_back(row.MissionOrTrophyMissionId);
  return ids;
}

class MissionTest : public MenuScreenTest {
 protected:
  void SetUp() override {
    MenuScreenTest::SetUp();
    // Has to be set before the screen opens, since both the trophy periods and the remaining
    // seconds are worked out against the server time.
    ServerTime::Instance().SetServerTime(kNow);
    UserData::Instance().SetBastionLevel(3);
    // Starts out false, so that a true value after opening shows that the screen has worked the
    // flag out from its lists.
    UserData::Instance().ExistsUnreceivedMissionReward = false;
    // Missions 1 (a facility), 3 and 201 received; achieved: 6, 7 and 8 (facilities), 9 (an item),
    // 103 (daily), 204 (total); trophy mission 2 received and 3 achieved.
    answer.mission_progresses = std::vector<Progress>{{6, 2, true},  {7, 12, true}, {9, 3, true}, {8, 1, false},
                                                      {103, 5, true}, {204, 3, true}, {1, 0, true}};
    // An entry holds the id, the progress and whether the mission is achieved. Trophy mission 4
    // has no entry on purpose: it is listed all the same, with a progress of 0.
    answer.trophy_mission_progresses = std::vector<Progress>{{3, 31, true}, {1, 0, false}};
    answer.received_mission_ids = std::vector<int32_t>{1, 3, 201};
    answer.received_trophy_mission_ids = std::vector<int32_t>{2};
    // One hour after the fixed server time, which gives each daily row 3600 seconds to go.
    answer.daily_finished_at = static_cast<int32_t>(kNow + 3600);
  }
  // The callback takes its own copy of the answer at this moment, so a test has to change the
  // answer before it calls Open; later changes do not reach the screen.
  MissionModel& Open() {
    return OpenChildScreen<MissionModel>(SceneName::Mission,
                                         [a = answer](MissionModel& model) { model.InitMissionInfo(a); });
  }
  void CloseMission() {
    Loader().UnloadTopScene();
    ui.WaitForScene("Screen");
  }
  static MissionView& View() { return *UiDriver::Get("Mission/Mission").GetComponent<MissionView>(); }
  static MissionModel& Model() { return *UiDriver::Get("Mission/Mission").GetComponent<MissionModel>(); }
  // The cells in sight, by data index.
  static std::vector<MissionListCell*> Cells() {
    std::vector<MissionListCell*> cells;
    for (MissionListCell* cell : UiDriver::FindAll<MissionListCell>())
      if (cell->gameObject().activeInHierarchy() && cell->dataIndex >= 0) cells.push_back(cell);
    // Sorted by data index because the search promises no order; the gauge test takes the front
    // cell and may then count on the first row in sight.
    std::sort(cells.begin(), cells.end(), [](auto* a, auto* b) { return a->dataIndex < b->dataIndex; });
    return cells;
  }
  // Goes from each cell through its data index to the model's row. It therefore finds only
  // missions that are scrolled into sight, and throws for one that is listed but has no cell at
  // the moment.
  static MissionListCell& CellOf(int32_t id) {
    const auto& rows = Model().DisplayedMissionList();
    for (MissionListCell* cell : Cells())
      if (rows.at(static_cast<std::size_t>(cell->dataIndex)).MissionOrTrophyMissionId == id) return *cell;
    throw std::logic_error("no cell in sight shows " + std::to_string(id));
  }
  // The check on the current tab catches a press that did not switch, before later checks read the
  // rows of the wrong tab. A failing ASSERT ends this helper only.
  void Tab(MissionTab tab) {
    PressButton(View().TabOf(tab)->Button);
    ASSERT_EQ(Model().CurrentTab, tab);
  }
  // The filled part as a share of the frame, from 0 to 1, so the expected values do not depend on
  // the screen size.
  static float GaugeShare(const MissionListCell& cell) {
    return cell._gauge->rect().width / cell._gaugeFrame->rect().width;
  }
  static std::vector<RewardPopup*> RewardPopups() { return UiDriver::FindAll<RewardPopup>(); }
  static std::vector<MissionRewardUnlockedFacilityPopup*> FacilityPopups() {
    return UiDriver::FindAll<MissionRewardUnlockedFacilityPopup>();
  }
  // A MissionReceive answer: the rewards and the complete received list.
  static std::string ReceiveAnswer(const std::string& rewards, const std::string& received, int bastionLevel = 3,
                                   const std::string& readScenarios = "[1, 2]") {
    // Rewards and received ids are JSON arrays given as plain text. The received ids replace the
    // player's list, so the old ones have to be repeated: with 1, 3 and 201 received, "[1, 3, 9,
    // 201]" adds just 9, and leaving out 201 would make that mission unreceived again.
    return R"({"received_rewards": )" + rewards +
           R"(, "available_facilities": [{"id": 1, "level": 2, "product_queue": [], "unlocked_count": 3}],)"
           R"( "received_mission_ids": )" + received + R"(, "bastion_level": )" + std::to_string(bastionLevel) +
           R"(, "read_scenarios": )" + readScenarios + "}";
  }
  // Call it only after a request has gone out, since it reads the last element of the list.
  std::string LastBody() const { return server.Requests().back().body; }

  Res::MissionsApi answer;
};

TEST_F(MissionTest, EachTabSortsUnreceivedAchievedFirstAndCountsItsRewards) {
  Open();
  // Three groups, each by id: 6, 7 and 9 are achieved and waiting, 2, 5, 8 and 10 are still open,
  // and 1 and 3 are received. Mission 4 is missing because it stays locked until mission 2 has
  // been received.
  EXPECT_EQ(IdsOf(Model().MissionList(MissionTab::Normal)), (std::vector<int32_t>{6, 7, 9, 2, 5, 8, 10, 1, 3}));
  EXPECT_EQ(IdsOf(Model().MissionList(MissionTab::Daily)), (std::vector<int32_t>{103, 101, 102, 104}));
  EXPECT_EQ(IdsOf(Model().MissionList(MissionTab::Total)), (std::vector<int32_t>{204, 202, 203, 205, 201}));
  // Limited before unlimited among the unreceived, not achieved ones.
  EXPECT_EQ(IdsOf(Model().MissionList(MissionTab::Trophy)), (std::vector<int32_t>{3, 4, 1, 2}));
  for (const auto& row : Model().MissionList(MissionTab::Daily)) EXPECT_EQ(row.RemainSec, 3600);
  EXPECT_FALSE(Model().MissionList(MissionTab::Normal).front().RemainSec.has_value());
  // Row 1 of the trophy list is trophy mission 4, the limited one, so its remaining time runs to
  // its own end and not to the daily one.
  EXPECT_EQ(Model().MissionList(MissionTab::Trophy)[1].RemainSec, kTrophyFourEnd - kNow);
  EXPECT_FALSE(Model().MissionList(MissionTab::Trophy)[2].RemainSec.has_value()) << "finished_at 0: no expiry";

  // The counts cover achieved rows not yet received, whatever the reward: Normal counts 6, 7 and
  // 9, although 6 and 7 unlock facilities, which receiving all at once leaves out.
  const std::vector<std::pair<MissionTab, int>> counts = {
      {MissionTab::Normal, 3}, {MissionTab::Daily, 1}, {MissionTab::Trophy, 1}, {MissionTab::Total, 1}};
  for (auto [tab, count] : counts) {
    SCOPED_TRACE(static_cast<int>(tab));
    EXPECT_EQ(Model().UnreceivedRewardCountDic().at(tab), count);
    EXPECT_EQ(View()._unreceivedMissionRewardBadgeDic.at(tab)->_count->GetParsedText(), std::to_string(count));
  }
  EXPECT_TRUE(UserData::Instance().ExistsUnreceivedMissionReward);
  EXPECT_TRUE(View().SelectNormalTab->_frame->gameObject().activeSelf());
  EXPECT_FALSE(View().SelectDailyTab->_frame->gameObject().activeSelf());
  EXPECT_TRUE(ScreenLooksRight("Mission"));
  EXPECT_TRUE(ScreenLooksRight("Mission_1440x2560", 1440, 2560));
  EXPECT_TRUE(ScreenLooksRight("Mission_720x1280", 720, 1280));

  Tab(MissionTab::Daily);
  EXPECT_TRUE(View().SelectDailyTab->_frame->gameObject().activeSelf());
  EXPECT_FALSE(View().SelectNormalTab->_frame->gameObject().activeSelf());
  EXPECT_EQ(Cells().size(), 4u);
  // The expiry shows on a daily row that is not yet achieved, and its text is built from the same
  // 3600 seconds as the model's rows.
  EXPECT_TRUE(CellOf(101)._expiryRoot->activeSelf());
  EXPECT_EQ(CellOf(101)._expiryText->GetParsedText(),
            LocalizedString::ReplaceWithKey("mi_expire", "time",
                                            DateUtil::RemainingTimeToString(3600, DateUtil::TimePrecision::Minutes)));
  EXPECT_TRUE(ScreenLooksRight("Mission-Daily"));

  Tab(MissionTab::Total);
  EXPECT_EQ(CellOf(201).LitStarCount(), 1);
  EXPECT_EQ(CellOf(202).LitStarCount(), 2);
  // Having no star lit does not hide the milestone block: 203 shows the block with a count of 0.
  EXPECT_TRUE(CellOf(203)._milestoneRoot->activeSelf());
  EXPECT_EQ(CellOf(203).LitStarCount(), 0);
  EXPECT_EQ(CellOf(201)._progressText->GetParsedText(), "50/50") << "a received row shows its target over its target";
  EXPECT_TRUE(CellOf(201)._clearedMark->activeSelf());
  EXPECT_FALSE(CellOf(201)._receiveButton->gameObject().activeSelf());
  // The gauge of a received row is full, in line with its text, which no longer shows the progress
  // the server sent.
  EXPECT_FLOAT_EQ(GaugeShare(CellOf(201)), 1);
  EXPECT_TRUE(ScreenLooksRight("Mission-Total"));
}

// Mission and trophy-mission ids overlap: the trophy tab reads the trophy-mission rows.
TEST_F(MissionTest, TheTrophyTabReadsTrophyMissionRowsThoughMissionsShareTheirIds) {
  Open();
  Tab(MissionTab::Trophy);
  const auto& trophyThree = RequireRecord<TrophyMissionSettingData>(3);
  // Makes sure that the two rows with id 3 differ in their target. If they were equal, the next
  // check would pass even with the wrong table.
  ASSERT_NE(trophyThree.mission_value, RequireRecord<MissionSettingData>(3).mission_value);
  EXPECT_EQ(Model().DisplayedMissionList().front().Target, trophyThree.mission_value);
  MissionListCell& cell = CellOf(3);
  EXPECT_EQ(cell._titleText->GetParsedText(), LocalizeUtil::GetTrophyMissionName(trophyThree, true));
  // The text is not capped at the target: 31 of 30 is shown as it stands, and only the gauge stops
  // at full.
  EXPECT_EQ(cell._progressText->GetParsedText(), "31/30");
  ItemIconUi& reward = *cell._rewardIcons[0];
  EXPECT_TRUE(reward.gameObject().activeSelf());
  EXPECT_FALSE(cell._rewardIcons[1]->gameObject().activeSelf());
  EXPECT_TRUE(cell._receiveButton->IsActiveAndEnabled());
  EXPECT_TRUE(cell._milestoneRoot->activeSelf()) << "trophy mission 3 is of the total group, mission 3 is not";
  // No progress was sent for trophy mission 4, so it counts as 0. Not being achieved, it also has
  // no usable receive button.
  EXPECT_EQ(CellOf(4)._progressText->GetParsedText(), "0/3");
  EXPECT_TRUE(CellOf(4)._expiryRoot->activeSelf());
  EXPECT_FALSE(CellOf(4)._receiveButton->IsActiveAndEnabled());
  EXPECT_TRUE(ScreenLooksRight("Mission-Trophy"));

  // The reward icon is the trophy of the trophy mission, and opens its detail.
  ui.Tap(reward.gameObject());
  ui.WaitIdle();
  EXPECT_EQ(UiDriver::FindAll<TrophyDetailPopup>().size(), 1u);
}

TEST_F(MissionTest, TrophyMissionsAreListedOnlyWithinTheirPeriod) {
  struct Case {
    int64_t now;
    std::vector<int32_t> ids;
  };
  // Both ends of the period belong to it. One second before the start nothing is listed, in the
  // very last second of trophy mission 4 it still is, and one second later only 3, 1 and 2 remain.
  const Case cases[] = {
      {1767225599, {}},                   // before every start
      {1767225600, {3, 4, 1, 2}},         // at the start
      {kTrophyFourEnd, {3, 4, 1, 2}},     // at the end of the limited one
      {kTrophyFourEnd + 1, {3, 1, 2}},    // past it
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.now);
    // The list is built for the time at which the screen opens, so the time is set first and the
    // screen is closed after each case to be opened afresh.
    ServerTime::Instance().SetServerTime(c.now);
    Open();
    EXPECT_EQ(IdsOf(Model().MissionList(MissionTab::Trophy)), c.ids);
    CloseMission();
  }
}

TEST_F(MissionTest, TheGaugeDividesByAtLeastOneAndNeverRunsOver) {
  Open();
  struct Case {
    int32_t target;
    int32_t progress;
    bool received;
    std::string text;
    float share;
  };
  // A target of 0 is divided as if it were 1, so a progress of 1 gives a full gauge and 0 an empty
  // one, while the text still prints the 0. A progress of 12 out of 10 would be 1.2 and is held at
  // 1. The last case is received, so it shows 5/5 and a full gauge despite a progress of 0.
  const Case cases[] = {
      {0, 1, false, "1/0", 1},   {1, 1, false, "1/1", 1},   {0, 0, false, "0/0", 0},
      {10, 12, false, "12/10", 1}, {3, 1, false, "1/3", 1.0f / 3}, {5, 0, true, "5/5", 1},
  };
  // One live cell is filled again for each case, which allows targets that no sample mission has
  // and also shows that nothing lingers from the case before.
  MissionListCell& cell = *Cells().front();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Mission 6 serves only as a valid record to build the data from; its target and progress are
    // overwritten before the cell reads them.
    MissionListCellData data(MissionData(6, c.received), {}, std::nullopt);
    data.Target = c.target;
    data.Progress = c.progress;
    cell.Init(data, {}, {});
    EXPECT_EQ(cell._progressText->GetParsedText(), c.text);
    EXPECT_NEAR(GaugeShare(cell), c.share, 1e-4);
  }
}

TEST_F(MissionTest, ReceiveAllSkipsFacilityAndStoryRowsButTakesAnyTrophyRow) {
  // Only facility (6, 7, 8) and story (5) rewards are achieved on the Normal tab.
  answer.mission_progresses = std::vector<Progress>{{5, 1, true}, {6, 2, true}, {7, 10, true}, {8, 3, true}};
  Open();
  // Each of these rewards has to be received on its own, so the button has nothing to ask the
  // server for and explains that in a popup.
  PressButton(View().ReceiveAllMissionRewardInGroupButton);
  ASSERT_EQ(Shown().size(), 1u);
  EXPECT_EQ(Shown()[0], (ShownPopup{LocalizedString::Get("mi_all_invalid_title"), LocalizedString::Get("mi_all_invalid_body")}));
  EXPECT_EQ(RequestsTo(ApiType::MissionReceiveEach), 0u);
  PressOk();

  Tab(MissionTab::Trophy);
  // The answer's received ids are trophy mission ids here, although the field has the same name as
  // in the mission answer. They must end up in the trophy list, which the check on trophy mission
  // 3 confirms.
  Answer(ApiType::TrophyMissionReceiveEach,
         Json(200, R"({"received_rewards": [{"id": 3, "reward_type": 6, "origin": 31, "count": 1}],)"
                   R"( "received_mission_ids": [2, 3], "bastion_level": 3})"));
  PressButton(View().ReceiveAllMissionRewardInGroupButton);
  WaitForAnswer();
  EXPECT_EQ(RequestsTo(ApiType::TrophyMissionReceiveEach), 1u);
  EXPECT_TRUE(UserData::Instance().MissionData.IsTrophyMissionCleared(3));
  // Received rows too go achieved first.
  EXPECT_EQ(IdsOf(Model().DisplayedMissionList()), (std::vector<int32_t>{4, 1, 3, 2}));
  ASSERT_EQ(RewardPopups().size(), 1u);
  EXPECT_EQ(RewardPopups()[0]->_titleText->GetParsedText(), LocalizedString::Get("mi_reward_title"));
  // Trophy mission 3 was the only one waiting, so the count drops from 1 to 0.
  EXPECT_EQ(Model().UnreceivedRewardCountDic().at(MissionTab::Trophy), 0);
}

TEST_F(MissionTest, ReceiveAllOnANormalTabSendsItsGroup) {
  Open();
  Tab(MissionTab::Daily);
  // The new id 103 stands last in the received list, out of order, which must not matter: the rows
  // are sorted again and 103 moves behind the open 101, 102 and 104.
  Answer(ApiType::MissionReceiveEach,
         Json(200, ReceiveAnswer(R"([{"id": 1104, "reward_type": 2, "origin": 31, "count": 1}])", "[1, 3, 201, 103]")));
  PressButton(View().ReceiveAllMissionRewardInGroupButton);
  WaitForAnswer();
  ASSERT_EQ(RequestsTo(ApiType::MissionReceiveEach), 1u);
  // The Daily tab goes out as group 2.
  EXPECT_NE(LastBody().find("\"mission_group\":2"), std::string::npos) << LastBody();
  EXPECT_EQ(IdsOf(Model().DisplayedMissionList()), (std::vector<int32_t>{101, 102, 104, 103}));
}

TEST_F(MissionTest, AStoryReceiveAsksFirstCancelSendsNothingAndOkOpensTheStory) {
  // With mission 5 as the only one achieved, it leads the list and its cell is sure to be in
  // sight.
  answer.mission_progresses = std::vector<Progress>{{5, 1, true}};
  Open();
  ASSERT_EQ(Model().DisplayedMissionList().front().MissionOrTrophyMissionId, 5);
  PressButton(CellOf(5)._receiveButton);
  ASSERT_EQ(Shown().size(), 1u);
  EXPECT_EQ(Shown()[0], (ShownPopup{LocalizedString::Get("mi_scenario_title"),
                                    LocalizedString::ReplaceWithKey("mi_scenario_body", "scenario_id", 5)}));
  PressCancel();
  // Checked before any answer is queued: the question itself and its cancelling must not reach the
  // server.
  EXPECT_TRUE(server.Requests().empty());
  EXPECT_TRUE(Shown().empty());

  Answer(ApiType::MissionReceive,
         Json(200, ReceiveAnswer(R"([{"id": 5, "reward_type": 5, "origin": 31, "count": 1}])", "[1, 3, 5, 201]", 3,
                                 "[1, 2, 5]")));
  PressButton(CellOf(5)._receiveButton);
  PressOk();
  // Waits for the story scene instead of a popup, as this receive leads straight into the story.
  // The player's data is read afterwards and must already hold the new read list.
  ui.WaitForScene(SceneName::Scenario);
  ASSERT_EQ(RequestsTo(ApiType::MissionReceive), 1u);
  EXPECT_NE(LastBody().find("\"mission_id\":5"), std::string::npos);
  EXPECT_TRUE(RewardPopups().empty()) << "no reward list";
  EXPECT_EQ(UserData::Instance().ReadScenarioList, (std::vector<int32_t>{1, 2, 5}));
}

TEST_F(MissionTest, AReceiveWhoseFirstRewardIsAFacilityShowsOnlyTheFacilityPopup) {
  Open();
  // The first reward alone decides which popup comes up. It is a facility, so the item in second
  // place is not announced in a reward popup of its own.
  Answer(ApiType::MissionReceive,
         Json(200, ReceiveAnswer(R"([{"id": 4, "reward_type": 4, "origin": 31, "count": 1},)"
                                 R"( {"id": 1106, "reward_type": 2, "origin": 31, "count": 2}])",
                                 "[1, 3, 6, 201]")));
  PressButton(CellOf(6)._receiveButton);
  WaitForAnswer();
  EXPECT_NE(LastBody().find("\"mission_id\":6"), std::string::npos);
  ASSERT_EQ(FacilityPopups().size(), 1u);
  EXPECT_TRUE(RewardPopups().empty());
  MissionRewardUnlockedFacilityPopup& popup = *FacilityPopups()[0];
  EXPECT_EQ(popup._facilityNameText->GetParsedText(), LocalizeUtil::GetFacilityName(4));
  // An ASSERT, because the picture compared next would lack the facility's figure without this
  // asset.
  ASSERT_TRUE(popup._skeletonGraphic->skeletonDataAsset);
  EXPECT_TRUE(ScreenLooksRight("MissionRewardUnlockedFacilityPopup"));
  PressButton(popup._closeButton);
  EXPECT_TRUE(FacilityPopups().empty());
}

// What a receive changes, in order: the facilities, the received list (and so the unlocks and
// the rows), the read stories, the bastion level, the lists and the flag, then the reward.
TEST_F(MissionTest, AReceiveUpdatesThePlayerAndTheListsThenShowsTheRewards) {
  Open();
  // Besides 9, the received ids gain 2, which unlocks mission 4, and the bastion level rises from
  // 3 to 4. One receive thus changes the rows in three ways: 9 moves to the received group, 2 does
  // too, and 4 appears.
  Answer(ApiType::MissionReceive,
         Json(200, ReceiveAnswer(R"([{"id": 1203, "reward_type": 2, "origin": 31, "count": 1}])", "[1, 2, 3, 9, 201]",
                                 4, "[1, 2, 3]")));
  PressButton(CellOf(9)._receiveButton);
  WaitForAnswer();
  UserData& user = UserData::Instance();
  EXPECT_EQ(user.BastionLevel(), 4);
  EXPECT_EQ(user.ReadScenarioList, (std::vector<int32_t>{1, 2, 3}));
  EXPECT_NE(user.CraftData.AvailableFacilityDataList().Find(1), nullptr);
  EXPECT_TRUE(user.MissionData.IsMissionCleared(9));
  // Mission 4 unlocks with mission 2 received; the list follows the new received list.
  EXPECT_EQ(IdsOf(Model().DisplayedMissionList()), (std::vector<int32_t>{6, 7, 4, 5, 8, 10, 1, 9, 2, 3}));
  // Missions 6 and 7 are left waiting, so the badge goes from 3 to 2. In the list above, 1 and 9
  // stand before 2 and 3 among the received rows because only the first two are marked achieved.
  EXPECT_EQ(View()._normalBadge->_count->GetParsedText(), "2");
  ASSERT_EQ(RewardPopups().size(), 1u);
  EXPECT_EQ(RewardPopups()[0]->_titleText->GetParsedText(), LocalizedString::Get("mi_reward_title"));
  EXPECT_EQ(RewardPopups()[0]->_bodyText->GetParsedText(), LocalizedString::Get("mi_reward_body"));
  ASSERT_EQ(RewardPopups()[0]->RewardDataList().size(), 1u);
  EXPECT_EQ(RewardPopups()[0]->RewardDataList()[0].RewardOriginType(), static_cast<RewardOriginType>(31));
  // Still true, since 6 and 7 and the rewards on other tabs have not been received.
  EXPECT_TRUE(user.ExistsUnreceivedMissionReward);
  EXPECT_TRUE(ScreenLooksRight("Mission-Reward"));
}

TEST_F(MissionTest, AnEmptyRewardListSaysThereIsNothingToReceive) {
  Open();
  // The server accepts the receive and lists 9 as received but gives no reward, so a message takes
  // the place of an empty reward popup.
  Answer(ApiType::MissionReceive, Json(200, ReceiveAnswer("[]", "[1, 3, 9, 201]")));
  PressButton(CellOf(9)._receiveButton);
  WaitForAnswer();
  ASSERT_EQ(Shown().size(), 1u);
  EXPECT_EQ(Shown()[0].title, LocalizedString::Get("mi_all_invalid_title"));
  EXPECT_TRUE(RewardPopups().empty());
}

TEST_F(MissionTest, AFailedReceiveKeepsTheList) {
  Open();
  // Taken before the press, so the comparison covers the order of the rows as well as their ids.
  const auto before = IdsOf(Model().DisplayedMissionList());
  AnswerWithError(ApiType::MissionReceive);
  PressButton(CellOf(9)._receiveButton);
  WaitForAnswer();
  EXPECT_EQ(IdsOf(Model().DisplayedMissionList()), before);
  EXPECT_FALSE(UserData::Instance().MissionData.IsMissionCleared(9));
  // One popup, the error; nothing suggests to the player that a reward came through.
  EXPECT_EQ(Shown().size(), 1u);
  EXPECT_TRUE(RewardPopups().empty());
}

TEST_F(MissionTest, ReceivingTheLastRewardClearsTheFlag) {
  // Replaces the fixture's progress, so that with the emptied trophy progress below no tab has
  // another reward waiting. One left on any tab could keep the flag up.
  answer.mission_progresses = std::vector<Progress>{{9, 3, true}};
  answer.trophy_mission_progresses = std::vector<Progress>{};
  Open();
  EXPECT_TRUE(UserData::Instance().ExistsUnreceivedMissionReward);
  Answer(ApiType::MissionReceive,
         Json(200, ReceiveAnswer(R"([{"id": 1203, "reward_type": 2, "origin": 31, "count": 1}])", "[1, 3, 9, 201]")));
  PressButton(CellOf(9)._receiveButton);
  WaitForAnswer();
  EXPECT_FALSE(UserData::Instance().ExistsUnreceivedMissionReward);
  // At zero the badge is hidden altogether instead of showing a 0.
  EXPECT_FALSE(View()._normalBadge->gameObject().activeSelf());
}

// The banner reads a trophy mission's notice from the trophy-mission table.
TEST_F(MissionTest, ATrophyMissionsNoticeShowsTheTrophyMissionNotTheMissionOfTheSameId) {
  UserMissionData& missions = UserData::Instance().MissionData;
  // Clears the received ids of both kinds, so neither row with id 3 counts as received. The two
  // asserts then make sure that both are unlocked.
  missions.UpdateReceivedMissionIds(std::vector<int32_t>{});
  missions.UpdateReceivedTrophyMissionIds(std::vector<int32_t>{});
  ASSERT_TRUE(missions.IsMissionUnlocked(3));
  ASSERT_TRUE(missions.IsTrophyMissionUnlocked(3));
  MissionNoticeUi& banner = *GlobalCanvas::Instance()->_missionNoticeUi;
  // The first argument carries missions and the second trophy missions. Only the second is filled
  // here, so a banner that shows the mission named 3 has read the wrong table.
  GlobalCanvas::EnqueueMissionProgressNotifications(std::nullopt,
                                                    std::vector<Res::Definition::UpdatedMission>{{3, 12, false}});
  Step(1);
  ASSERT_TRUE(banner.gameObject().activeSelf());
  EXPECT_EQ(banner._titleText->GetParsedText(),
            LocalizeUtil::GetTrophyMissionName(RequireRecord<TrophyMissionSettingData>(3), true));
  EXPECT_EQ(banner._targetCountText->GetParsedText(), "30");
  EXPECT_FALSE(banner._completedMark->activeSelf());
  // Two seconds for the first notice to leave the banner. Notices queue up, so without this pause
  // the second one might not be on show after a single step.
  Step(120);

  // Both notices carry false as their third value, so the completed mark has to come from the
  // progress: 12 of 30 leaves it off, and 1 of 1 turns it on.
  GlobalCanvas::EnqueueMissionProgressNotifications(std::vector<Res::Definition::UpdatedMission>{{3, 1, false}},
                                                    std::nullopt);
  Step(1);
  EXPECT_EQ(banner._titleText->GetParsedText(), LocalizeUtil::GetMissionName(RequireRecord<MissionSettingData>(3), true));
  EXPECT_EQ(banner._targetCountText->GetParsedText(), "1");
  EXPECT_TRUE(banner._completedMark->activeSelf());
}

}  // namespace
}  // namespace Vantor::testing
