/*
 * Checks the exploration rules without a screen: the level that opens each slot, the skip price,
 * the status of a slot over time and the list rebuilt from server records. The current time is
 * passed in as an argument, so no result depends on a running clock. The fixture installs small
 * tables and a player at level 3 before each test, because unlock levels, place durations and the
 * status of idle slots are worked out from them.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "data/MasterData.h"
#include "data/MasterDataTestTables.h"
#include "engine/testing/EngineFixture.h"
#include "exploration/ExplorationStatusData.h"
#include "player/UserData.h"

namespace Vantor::testing {
namespace {

using Record = ExplorationStatusList::Record;
// Passed to the code as the current time in seconds; tests move it by hand, as in Now + 29.
constexpr int64_t Now = 1'700'000'000;

BastionLevelSettingData Level(int32_t id, int32_t explorableCount) {
  BastionLevelSettingData row;
  row.id = id;
  row.explorable_count = explorableCount;
  return row;
}

ExplorablePointSettingData Place(int32_t id, int32_t requiredSec, int32_t unlockedLevel = 1) {
  ExplorablePointSettingData row;
  row.id = id;
  row.required_sec = requiredSec;
  row.explorable_unlocked_level = unlockedLevel;
  return row;
}

// The record's id is the place; the slot follows from the record's position in the list.
// finished_at has 32 bits, which Now plus the offsets used here still fits.
Record Slot(int32_t placeId, int64_t finishedAt, bool started, int32_t level = 1) {
  Record record;
  record.id = placeId;
  record.level = level;
  record.finished_at = static_cast<int32_t>(finishedAt);
  record.started = started;
  return record;
}

// Bastion rows opening one, one, two, two and three slots; places 1 (600 s) and 2 (1800 s).
class ExplorationStatusTest : public engine::testing::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    TestTables()
        .With(std::vector{Level(1, 1), Level(2, 1), Level(3, 2), Level(4, 2), Level(5, 3)})
        .With(std::vector{Place(1, 600), Place(2, 1800)})
        .Install();
    // The tutorial has its own dummy exploration, so these tests run with it completed.
    UserData::Instance().TutorialData.IsTutorialCompleted = true;
    // Level 3 opens two slots: indexes 0 and 1 are usable, 2 and 3 are locked.
    UserData::Instance().SetBastionLevel(3);
  }
};

TEST_F(ExplorationStatusTest, EachSlotOpensAtTheFirstBastionLevelWithEnoughSlots) {
  EXPECT_EQ(SlotUnlockLevel(0), 1);
  // Index 1 needs a count of two. Levels 3 and 4 both have it, and the lower one is the answer.
  EXPECT_EQ(SlotUnlockLevel(1), 3);
  EXPECT_EQ(SlotUnlockLevel(2), 5);
  EXPECT_EQ(SlotUnlockLevel(3), std::nullopt) << "no row reaches a fourth slot";
}

TEST_F(ExplorationStatusTest, ASkipCostsOneUnitAndOneMoreForEveryFull900SecondsLeft) {
  struct Case {
    int32_t remain;
    int32_t units;
  };
  // The price is one unit plus the whole 900 s steps left: 899 gives 1 + 0, 900 gives 1 + 1 and
  // 1800 gives 1 + 2. Even 0 s left costs one unit.
  for (const Case c : {Case{1, 1}, Case{899, 1}, Case{900, 2}, Case{1800, 3}, Case{0, 1}}) {
    SCOPED_TRACE(c.remain);
    EXPECT_EQ(ExplorationSkipRequiredGem(c.remain, 5), 5 * c.units);
  }
}

TEST_F(ExplorationStatusTest, TheStatusFollowsTheStartedFlagTheClockAndTheBastionLevel) {
  struct Case {
    int32_t slot;
    int64_t finishedAt;
    bool started;
    ExplorationStatus status;
    int32_t remain;
  };
  // The finish second itself already counts as finished, and a time long past gives 0 left, not a
  // negative number. An idle slot is usable or locked by its index against the player's level.
  const Case cases[] = {
      {0, Now + 1, true, ExplorationStatus::Exploring, 1},
      {0, Now, true, ExplorationStatus::Finished, 0},
      {0, Now - 100, true, ExplorationStatus::Finished, 0},
      {0, 0, false, ExplorationStatus::Explorable, 0},
      {1, 0, false, ExplorationStatus::Explorable, 0},
      {2, 0, false, ExplorationStatus::NotEnoughToUnlock, 0},
      {3, 0, false, ExplorationStatus::NotEnoughToUnlock, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slot);
    // The start level 2 differs from the player's level 3, so the last check can tell which of the
    // two was taken.
    ExplorationStatusData data(c.slot, Now, 1, {}, c.finishedAt, c.started, 2);
    EXPECT_EQ(data.Status, c.status);
    EXPECT_EQ(data.RemainTime, c.remain);
    EXPECT_EQ(data.AppliedBastionLevel, c.status == ExplorationStatus::Explorable ? 3 : 2)
        << "an idle slot takes the current level, any other its start level";
  }
}

TEST_F(ExplorationStatusTest, AnExploringSlotTurnsFinishedOnTheClockAndKeepsItsLastRemainingTime) {
  ExplorationStatusData data(0, Now, 2, {}, Now + 30, true, 1);
  ASSERT_EQ(data.Status, ExplorationStatus::Exploring);
  data.UpdateStatus(Now + 29);
  EXPECT_EQ(data.RemainTime, 1);
  data.UpdateStatus(Now + 30);
  EXPECT_EQ(data.Status, ExplorationStatus::Finished);
  // The change to finished leaves the remaining time alone: it keeps the 1 counted at Now + 29,
  // while a slot built as finished starts with 0.
  EXPECT_EQ(data.RemainTime, 1);
}

TEST_F(ExplorationStatusTest, AnUnknownPlaceShowsAndStartsAsPlaceOne) {
  // The tables hold places 1 and 2 only, so 77 falls back to place 1 and its 600 s.
  ExplorationStatusData data(0, Now, 77, {}, 0, false, 1);
  EXPECT_EQ(data.PlaceId, 1);
  EXPECT_EQ(data.PlaceSetting().required_sec, 600);
}

TEST_F(ExplorationStatusTest, ARemainingTimeAboveThePlacesDurationStillPricesTheRealTime) {
  ExplorationStatusData data(0, Now, 1, {}, Now + 1800, true, 1);
  EXPECT_EQ(data.RemainTime, 1800);
  EXPECT_EQ(data.RequiredSec(), 600);
  // 1800 s give 1 + 2 units. Capping the time at the place's 600 s would give one.
  EXPECT_EQ(ExplorationSkipRequiredGem(data.RemainTime, 1), 3);
}

TEST_F(ExplorationStatusTest, TheServerListReplacesTheSlotsInOrderWithoutTheirPlaceChoices) {
  ExplorationStatusList list;
  list.DeserializeFromServer({Slot(1, 0, false), Slot(1, 0, false)}, Now);
  // Changes this slot locally, and the next list from the server overwrites it.
  list.StatusList()[0].ChangePlace(2);
  EXPECT_EQ(list.StatusList()[0].PlaceId, 2);
  EXPECT_EQ(list.StatusList()[1].PlaceId, 1) << "the other slot keeps its place";
  list.DeserializeFromServer({Slot(1, 0, false), Slot(2, Now + 60, true)}, Now);
  EXPECT_EQ(list.StatusList()[0].PlaceId, 1) << "the server's place comes back";
  // The index comes from the position in the list, as the record has none.
  EXPECT_EQ(list.StatusList()[1].SlotIndex, 1);
}

// The selection used to survive every rebuild and read past a shorter list's end.
TEST_F(ExplorationStatusTest, TheSelectionStaysInsideTheListTheServerSends) {
  ExplorationStatusList list;
  EXPECT_EQ(list.CurrentSelectedStatusData(), nullptr) << "no list yet";
  list.DeserializeFromServer({Slot(1, 0, false), Slot(1, 0, false), Slot(1, 0, false)}, Now);
  list.SetCurrentSelectedIndex(2);
  EXPECT_EQ(list.CurrentSelectedIndex(), 2);
  // The third slot now has another place, yet the selection stays: it goes by index, not by
  // content.
  list.DeserializeFromServer({Slot(1, 0, false), Slot(1, 0, false), Slot(2, 0, false)}, Now);
  EXPECT_EQ(list.CurrentSelectedIndex(), 2) << "a list as long keeps the selection";
  list.DeserializeFromServer({Slot(1, 0, false), Slot(2, 0, false)}, Now);
  EXPECT_EQ(list.CurrentSelectedIndex(), 1) << "a shorter list selects its last slot";
  ASSERT_NE(list.CurrentSelectedStatusData(), nullptr);
  // The old list had place 1 at this index, so a 2 proves that the pointer leads into the new
  // list.
  EXPECT_EQ(list.CurrentSelectedStatusData()->PlaceId, 2);
  list.DeserializeFromServer({}, Now);
  EXPECT_EQ(list.CurrentSelectedIndex(), std::nullopt) << "an empty list selects none";
  EXPECT_EQ(list.CurrentSelectedStatusData(), nullptr);
  // With an empty list a selection is ignored, not stored for later.
  list.SetCurrentSelectedIndex(0);
  EXPECT_EQ(list.CurrentSelectedIndex(), std::nullopt) << "nothing to select";
  list.DeserializeFromServer({Slot(1, 0, false)}, Now);
  // After an empty list, the first list with slots selects index 0 by itself.
  EXPECT_EQ(list.CurrentSelectedIndex(), 0);
}

}  // namespace
}  // namespace Vantor::testing
