/*
 * Feeds server answers into the player's stage records, battle events and missions and checks the
 * lists derived from them. Each update combines the answer with master data tables that the
 * fixtures install, and the results are read back through accessors. The event and mission tests
 * also make an update fail halfway and check that the earlier lists remain. Mission results
 * further depend on the tutorial flag and the bastion level in the shared UserData, which have to
 * be set before the update that uses them.
 */
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/MasterDataTestTables.h"
#include "player/PlayerStateSupport.h"
#include "player/UserData.h"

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

  // Each record is stage id, best time and challenge flags.
  records.UpdateStageRecordsFromServer(std::vector<Def::StageRecord>{{1000, 95, 0b011}, {1001, 120, 0}});
  // A single record replaces the stored one for its stage: 95 becomes 80 and the flags 0b011
  // become 0b111.
  records.UpdateStageRecordFromServer({1000, 80, 0b111});
  // An absent list changes nothing; the records from before are still found below.
  records.UpdateStageRecordsFromServer(std::nullopt);
  // A stage counts as cleared once it has a record, even with no challenge flag set.
  EXPECT_TRUE(records.IsClearedStage(1001));
  EXPECT_EQ(records.GetStageRecord(1000).BestClearedTime, 80);
  EXPECT_EQ(records.GetStageRecord(1000).ClearedChallengeBitFlag, 0b111);
  EXPECT_EQ(records.StageRecordDic().size(), 2u);
}

// A trial count of 0 means that the stage can be played without limit.
BattleStageSettingData EventStage(int32_t id, int32_t eventId, int32_t trials,
                                  StageType type = StageType::PopupEvent) {
  BattleStageSettingData stage;
  stage.id = id;
  stage.stage_type_id = static_cast<int32_t>(type);
  stage.battle_events_id = eventId;
  stage.event_trial_count = trials;
  return stage;
}

// Limited events carry their window in the row. Weekly ones leave it at 0 and get it from the
// server's answer.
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

// The tables cover each reason to leave something out: stages of other types, an event not yet
// open at 1500, one ending exactly then, and a weekly event the server does not list.
class BattleEvents : public PlayerStateFixture {
 protected:
  void SetUp() override {
    PlayerStateFixture::SetUp();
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
  // Passes the judged time, the weekly events with their windows, then the tried counts of the
  // weekly list and of the other list. Stage 3001 is in both lists with different counts to show
  // which one is used.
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
  // Four of the six rows: 1000 is a regular stage, and 4001 is left out for its type although it
  // belongs to event 1.
  ASSERT_EQ(stages.size(), 4u);
  struct Expected {
    int32_t stageId;
    std::optional<int32_t> remain;
    int32_t startedAt, finishedAt;
  };
  // Stage 3001 has 3 - 2 = 1 play left; the count of 1 in the second list would have given 2.
  // Stage 3003 has 2 - 1 = 1.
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
  // The count is not stopped at zero: 1 - 3 gives -2, so a reader has to treat zero and below
  // alike as none left. A stage without a limit stays without one.
  events.EventStageTriedInfoList()[0].ReducePlayableCount(3);
  events.EventStageTriedInfoList()[1].ReducePlayableCount(1);
  EXPECT_EQ(events.EventStageTriedInfoList()[0].RemainPlayableCount, -2);
  EXPECT_EQ(events.EventStageTriedInfoList()[1].RemainPlayableCount, std::nullopt);
}

TEST_F(BattleEvents, AvailableEventsAreOpenOnesByDisplayOrderThenHigherIdFirst) {
  Rebuild();
  // 7 (order 1); then order 5: limited 4 (ends at the judged time), weekly 2, limited 1; 3 opens a second late.
  EXPECT_EQ(AvailableIds(events), (std::vector<int32_t>{7, 4, 2, 1}));
  // Third in the list is event 2. Its table row has no window, so these times can only be the
  // server's.
  const BattleEventData& weekly = events.AvailableEventStageList()[2];
  EXPECT_EQ(weekly.StartedAt, 1100);
  EXPECT_EQ(weekly.FinishedAt, 1900);
  ASSERT_TRUE(weekly.SettingData);
  EXPECT_EQ(weekly.SettingData->display_order, 5);

  // One second later event 4, which ended at 1500, is gone, and event 3 opens exactly at its start
  // time. Its display order of 0 puts it first.
  Rebuild(1501);
  EXPECT_EQ(AvailableIds(events), (std::vector<int32_t>{3, 7, 2, 1}));
}

TEST_F(BattleEvents, AMissingRowOrAWeeklyEventWithoutIdLeavesBothListsAsTheyWere) {
  Rebuild();
  // A weekly event without an id, and below one whose id 9 has no row, both have to throw.
  EXPECT_THROW(events.UpdateAllFromServer(1500, std::vector<Def::BattleEvent>{{std::nullopt, 1, 2}}, {}, {}),
               std::runtime_error);
  EXPECT_THROW(events.UpdateAllFromServer(1500, std::vector<Def::BattleEvent>{{9, 1, 2}}, {}, {}), std::runtime_error);
  // These tables lack event 8, which stage 3009 names, and also the weekly event 2 that Rebuild
  // passes in.
  TestTables().With<BattleStageSettingData>({EventStage(3001, 1, 3), EventStage(3009, 8, 0)})
      .With<BattleEventSettingData>({Event(1, BattleEventType::Limited, 5, 1000, 2000)})
      .Install();
  EXPECT_THROW(Rebuild(), std::runtime_error);
  // Both lists still show the first rebuild, so new contents may replace them only after the whole
  // update has succeeded.
  EXPECT_EQ(events.EventStageTriedInfoList().size(), 4u);
  EXPECT_EQ(AvailableIds(events), (std::vector<int32_t>{7, 4, 2, 1}));
}

// Builds a normal-group row, the group from which recommendations are drawn; passing false for
// recommendable keeps the mission unlockable but never suggested.
MissionSettingData Mission(int32_t id, MissionUnlockType unlockType, int32_t unlockValue, bool recommendable = true) {
  MissionSettingData mission;
  mission.id = id;
  mission.mission_group = static_cast<int32_t>(MissionGroup::Normal);
  mission.recommended_flag = recommendable ? 1 : 0;
  mission.unlock_type = static_cast<int32_t>(unlockType);
  mission.unlock_value = unlockValue;
  return mission;
}

TrophyMissionSettingData TrophyMission(int32_t id, MissionUnlockType unlockType, int32_t unlockValue) {
  TrophyMissionSettingData mission;
  mission.id = id;
  mission.unlock_type = static_cast<int32_t>(unlockType);
  mission.unlock_value = unlockValue;
  return mission;
}

// Four missions depend on the bastion level and 50 on mission 45. The ids are deliberately out of
// order in the table, so sorting by id and keeping table order give different results.
class Missions : public PlayerStateFixture {
 protected:
  void SetUp() override {
    PlayerStateFixture::SetUp();
    TestTables()
        .With<MissionSettingData>({Mission(120, MissionUnlockType::BastionLevel, 1),
                                   Mission(45, MissionUnlockType::BastionLevel, 1),
                                   Mission(30, MissionUnlockType::BastionLevel, 3),
                                   Mission(50, MissionUnlockType::Mission, 45),
                                   Mission(10, MissionUnlockType::BastionLevel, 1, false)})
        .With<TrophyMissionSettingData>({TrophyMission(1, MissionUnlockType::BastionLevel, 2),
                                         TrophyMission(2, MissionUnlockType::Mission, 1)})
        .Install();
  }
  static UserData& User() { return UserData::Instance(); }
  static UserMissionData& Data() { return User().MissionData; }
};

TEST_F(Missions, LevelUnlocksWaitForTheFirstHomeAnswerOfARegisteredPlayer) {
  User().TutorialData.IsTutorialCompleted = true;
  Data().UpdateReceivedMissionIds(std::vector<int32_t>{45});
  // With the tutorial done and no bastion level known, even a requirement of level 1 is not met.
  for (int32_t id : {120, 45, 30, 10}) EXPECT_FALSE(Data().IsMissionUnlocked(id)) << id;
  EXPECT_TRUE(Data().IsMissionUnlocked(50));  // unlocked by a received mission
  // 50 is the only unlocked mission here, so it is recommended although its id is not the lowest.
  EXPECT_EQ(Data().RecommendedMissionId(), 50);
  EXPECT_FALSE(Data().IsMissionCleared(45));  // not unlocked, so not cleared either

  // During the tutorial the bastion level is 1.
  User().TutorialData.IsTutorialCompleted = false;
  // An absent list counts as nothing received, so 45 is forgotten and 50 locks again; stage
  // records, in contrast, keep their contents. The update also has to follow the flag change,
  // because unlocks are worked out during it.
  Data().UpdateReceivedMissionIds(std::nullopt);
  EXPECT_TRUE(Data().IsMissionUnlocked(120));
  EXPECT_FALSE(Data().IsMissionUnlocked(30));
  EXPECT_FALSE(Data().IsMissionUnlocked(50));
}

TEST_F(Missions, AReceivedMissionIsClearedAndUnlocksItsFollowerInTheSameRebuild) {
  User().TutorialData.IsTutorialCompleted = true;
  User().SetBastionLevel(3);
  Data().UpdateReceivedMissionIds(std::vector<int32_t>{});
  // Level 3 opens 120, 45, 30 and 10. The last is not recommendable, so 30 is the lowest
  // candidate.
  EXPECT_EQ(Data().RecommendedMissionId(), 30);
  // Receiving 45 must already count when 50 is judged, otherwise the follower would open one
  // update late.
  Data().UpdateReceivedMissionIds(std::vector<int32_t>{45, 30});
  EXPECT_TRUE(Data().IsMissionCleared(45));
  EXPECT_TRUE(Data().IsMissionUnlocked(50));
  EXPECT_FALSE(Data().IsMissionCleared(50));
  // 10 is not recommendable; 45 and 30 are received: among 120 and 50 the lower id.
  EXPECT_EQ(Data().RecommendedMissionId(), 50);
  std::vector<int32_t> order;
  for (const auto& [id, mission] : Data().UnlockedMissionDic()) order.push_back(id);
  // The dictionary iterates in table order, so code that shows missions from it gets the order of
  // the master data.
  EXPECT_EQ(order, (std::vector<int32_t>{120, 45, 30, 50, 10}));  // table order

  Data().UpdateReceivedMissionIds(std::vector<int32_t>{120, 45, 30, 50});
  // Only 10 is left unreceived and it cannot be recommended, so there is no recommendation.
  EXPECT_EQ(Data().RecommendedMissionId(), std::nullopt);

  // Trophy 1 needs level 2 and the bastion has 3. Trophy 2 needs id 1, which is among the received
  // trophy missions and not among the normal ones, so the two kinds are kept apart.
  Data().UpdateReceivedTrophyMissionIds(std::vector<int32_t>{1});
  EXPECT_TRUE(Data().IsTrophyMissionUnlocked(1));
  EXPECT_TRUE(Data().IsTrophyMissionCleared(1));
  EXPECT_TRUE(Data().IsTrophyMissionUnlocked(2));
  EXPECT_FALSE(Data().IsTrophyMissionCleared(2));
}

TEST_F(Missions, AnUnknownUnlockTypeThrowsAndLeavesTheMissionsAsTheyWere) {
  User().TutorialData.IsTutorialCompleted = true;
  User().SetBastionLevel(3);
  Data().UpdateReceivedMissionIds(std::vector<int32_t>{});
  // A valid row comes before the one with the unknown type, so the update fails after it has
  // already handled a mission.
  TestTables()
      .With<MissionSettingData>({Mission(120, MissionUnlockType::BastionLevel, 1),
                                 Mission(7, static_cast<MissionUnlockType>(3), 1)})
      .Install();
  try {
    Data().UpdateReceivedMissionIds(std::vector<int32_t>{});
    ADD_FAILURE() << "no throw";
  } catch (const std::runtime_error& e) {
    EXPECT_EQ(std::string(e.what()), "Invalid MissionUnlockType");
  }
  // Still the result of the first update: the four level missions without 50, whose mission 45 was
  // not received. A partly built dictionary would hold 120 alone.
  EXPECT_EQ(Data().UnlockedMissionDic().size(), 4u);
  EXPECT_EQ(Data().RecommendedMissionId(), 30);
}

TEST_F(Missions, ARepeatedIdInTheMissionTableKeepsTheLastRowAndIsReported) {
  User().TutorialData.IsTutorialCompleted = true;
  User().SetBastionLevel(1);
  // Id 45 stands in two rows with 46 between them, so the repetition is not next to its first
  // occurrence.
  TestTables()
      .With<MissionSettingData>({Mission(45, MissionUnlockType::BastionLevel, 1), Mission(46, MissionUnlockType::BastionLevel, 1),
                                 Mission(45, MissionUnlockType::BastionLevel, 1)})
      .Install();
  ASSERT_NO_THROW(Data().UpdateReceivedMissionIds(std::vector<int32_t>{45}));
  // Three rows give two entries, because the repeated id shares one.
  EXPECT_EQ(Data().UnlockedMissionDic().size(), 2u);
  EXPECT_TRUE(Data().IsMissionCleared(45));
  // One repetition makes one non-fatal report, and the update goes on without throwing.
  ASSERT_EQ(NonFatalReports().size(), 1u);
  EXPECT_NE(NonFatalReports()[0].find("45"), std::string::npos) << NonFatalReports()[0];
}

}  // namespace
}  // namespace Vantor
