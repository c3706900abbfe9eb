/*
 * Checks how the player's stage records and battle events are built from the server's answers and
 * the master data tables. The event tests install a small set of stage and event rows, then call
 * Rebuild, which feeds fixed server lists to UpdateAllFromServer at a chosen judged time. One
 * rebuild yields two lists, the event stages with their plays left and the open events in display
 * order. The expected ids, windows and counts come from combining those rows with Rebuild's lists,
 * so changing either side moves several tests at once.
 */
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "MasterDataTestTables.h"
#include "PlayerStateSupport.h"
#include "data/UserData.h"

namespace Vantor {
namespace {

namespace Def = Network::ApiResponseSchema::Definition;
using testing::PlayerStateFixture;
using testing::TestTables;

TEST(StageRecords, ANeverClearedStageAnswersAnEmptyRecordWithoutStoringIt) {
  UserStageRecordData records;
  EXPECT_EQ(records.GetStageRecord(1000).BestClearedTime, 0);
  EXPECT_EQ(records.GetStageRecord(1000).ClearedChallengeBitFlag, 0);
  EXPECT_FALSE(records.IsClearedStage(1000));

  // 1001 has no challenge bit set yet counts as cleared. The second update replaces the record of
  // 1000 rather than adding one, and the null list changes nothing, so the size ends at 2.
  records.UpdateStageRecordsFromServer(std::vector<Def::StageRecord>{{1000, 95, 0b011}, {1001, 120, 0}});
  records.UpdateStageRecordFromServer({1000, 80, 0b111});
  records.UpdateStageRecordsFromServer(std::nullopt);
  EXPECT_TRUE(records.IsClearedStage(1001));
  EXPECT_EQ(records.GetStageRecord(1000).BestClearedTime, 80);
  EXPECT_EQ(records.GetStageRecord(1000).ClearedChallengeBitFlag, 0b111);
  EXPECT_EQ(records.StageRecordDic().size(), 2u);
}

// A trial count of 0 means no limit on plays, which gives the stage an empty remaining count.
BattleStageSettingData EventStage(int32_t id, int32_t eventId, int32_t trials,
                                  StageType type = StageType::PopupEvent) {
  BattleStageSettingData stage;
  stage.id = id;
  stage.stage_type_id = static_cast<int32_t>(type);
  stage.battle_events_id = eventId;
  stage.event_trial_count = trials;
  return stage;
}

BattleEventSettingData Event(int32_t id, BattleEventType type, int32_t displayOrder, int32_t startedAt = 0,
                             int32_t finishedAt = 0) {
  BattleEventSettingData event;
  event.id = id;
  event.display_order = displayOrder;
  event.event_type = static_cast<int32_t>(type);
  event.started_at = startedAt;
  event.finished_at = finishedAt;
  return event;
}

class BattleEvents : public PlayerStateFixture {
 protected:
  void SetUp() override {
    PlayerStateFixture::SetUp();
    // Stages 1000 and 4001 have types the stage list leaves out, so four of the six are kept.
    // Event 5 is weekly but missing from Rebuild's list, so it isn't available even though its
    // display order would put it in front.
    TestTables()
        .With<BattleStageSettingData>({EventStage(3001, 1, 3), EventStage(1000, 0, 0, StageType::Regular),
                                       EventStage(3002, 1, 0), EventStage(3003, 2, 2), EventStage(3004, 5, 0),
                                       EventStage(4001, 1, 0, StageType::ExchangeEvent)})
        .With<BattleEventSettingData>({Event(1, BattleEventType::Limited, 5, 1000, 2000),
                                       Event(2, BattleEventType::Weekly, 5),
                                       Event(3, BattleEventType::Limited, 0, 1501, 3000),
                                       Event(4, BattleEventType::Limited, 5, 500, 1500),
                                       Event(5, BattleEventType::Weekly, 0),
                                       Event(7, BattleEventType::Limited, 1, 0, 9999)})
        .Install();
  }
  // Stage 3001 stands in both tried lists with different counts, 2 and 1, which tells taking the
  // first entry from taking the last or the sum: 3 - 2 leaves 1, where the others would leave 2 or
  // 0.
  void Rebuild(int64_t judgedTime = 1500) {
    events.UpdateAllFromServer(judgedTime, std::vector<Def::BattleEvent>{{2, 1100, 1900}},
                               std::vector<Def::EventStage>{{3003, 1}, {3001, 2}},
                               std::vector<Def::EventStage>{{3001, 1}, {3002, 9}});
  }
  static std::vector<int32_t> AvailableIds(const UserBattleEventData& data) {
    std::vector<int32_t> ids;
    for (const BattleEventData& event : data.AvailableEventStageList()) ids.push_back(event.EventId);
    return ids;
  }
  UserBattleEventData events;
};

TEST_F(BattleEvents, ListsAreEmptyBeforeTheFirstRebuild) {
  const UserBattleEventData fresh;
  EXPECT_TRUE(fresh.EventStageTriedInfoList().empty());
  EXPECT_TRUE(fresh.AvailableEventStageList().empty());
  EXPECT_TRUE(UserData::Instance().BattleEventData.AvailableEventStageList().empty());
}

TEST_F(BattleEvents, EventStagesCarryTheirWindowAndTheirPlaysLeft) {
  Rebuild();
  const auto& stages = events.EventStageTriedInfoList();
  ASSERT_EQ(stages.size(), 4u);
  struct Expected {
    int32_t stageId;
    std::optional<int32_t> remain;
    int32_t startedAt, finishedAt;
  };
  const Expected expected[] = {
      {3001, 1, 1000, 2000},             // 3 plays, the first listed entry (weekly list first) tried 2
      {3002, std::nullopt, 1000, 2000},  // no limit, whatever was tried
      {3003, 1, 1100, 1900},             // weekly: the server's window
      {3004, std::nullopt, 0, 0},        // weekly, not listed by the server
  };
  for (std::size_t i = 0; i < stages.size(); ++i) {
    EXPECT_EQ(stages[i].StageId, expected[i].stageId);
    EXPECT_EQ(stages[i].RemainPlayableCount, expected[i].remain) << stages[i].StageId;
    EXPECT_EQ(stages[i].StartedAt, expected[i].startedAt) << stages[i].StageId;
    EXPECT_EQ(stages[i].FinishedAt, expected[i].finishedAt) << stages[i].StageId;
  }
  // The reduction acts on the stored entry, so the next call sees it. The count isn't held at
  // zero, 1 - 3 gives -2, and an unlimited stage stays without a count.
  events.EventStageTriedInfoList()[0].ReducePlayableCount(3);
  events.EventStageTriedInfoList()[1].ReducePlayableCount(1);
  EXPECT_EQ(events.EventStageTriedInfoList()[0].RemainPlayableCount, -2);
  EXPECT_EQ(events.EventStageTriedInfoList()[1].RemainPlayableCount, std::nullopt);
}

TEST_F(BattleEvents, AvailableEventsAreOpenOnesByDisplayOrderThenHigherIdFirst) {
  Rebuild();
  // 7 (order 1); then order 5: limited 4 (ends at the judged time), weekly 2, limited 1; 3 opens a second late.
  EXPECT_EQ(AvailableIds(events), (std::vector<int32_t>{7, 4, 2, 1}));
  const BattleEventData& weekly = events.AvailableEventStageList()[2];
  EXPECT_EQ(weekly.StartedAt, 1100);
  EXPECT_EQ(weekly.FinishedAt, 1900);
  ASSERT_TRUE(weekly.SettingData);
  EXPECT_EQ(weekly.SettingData->display_order, 5);

  // One second later event 4, which ended at 1500, drops out and event 3, which starts at 1501,
  // comes in at order 0. Both ends of a window therefore count as open.
  Rebuild(1501);
  EXPECT_EQ(AvailableIds(events), (std::vector<int32_t>{3, 7, 2, 1}));
}

TEST_F(BattleEvents, AMissingRowOrAWeeklyEventWithoutIdLeavesBothListsAsTheyWere) {
  Rebuild();
  EXPECT_THROW(events.UpdateAllFromServer(1500, std::vector<Def::BattleEvent>{{std::nullopt, 1, 2}}, {}, {}),
               std::runtime_error);
  EXPECT_THROW(events.UpdateAllFromServer(1500, std::vector<Def::BattleEvent>{{9, 1, 2}}, {}, {}), std::runtime_error);
  // These tables lack event 8, which stage 3009 belongs to, and event 2, which Rebuild lists as
  // weekly, while stage 3001 still has its event. A rebuild that wrote straight into the stored
  // lists could leave them half filled when it throws.
  TestTables().With<BattleStageSettingData>({EventStage(3001, 1, 3), EventStage(3009, 8, 0)})
      .With<BattleEventSettingData>({Event(1, BattleEventType::Limited, 5, 1000, 2000)})
      .Install();
  EXPECT_THROW(Rebuild(), std::runtime_error);
  EXPECT_EQ(events.EventStageTriedInfoList().size(), 4u);
  EXPECT_EQ(AvailableIds(events), (std::vector<int32_t>{7, 4, 2, 1}));
}

}  // namespace
}  // namespace Vantor
