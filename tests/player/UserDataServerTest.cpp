/*
 * Checks the part of the player state that is filled from server answers: currency, items, cards,
 * stamina, craft facilities, missions and storage. A test installs master data tables, sets the
 * server clock where time matters, passes an answer to an update method and then reads the
 * getters. Until TutorialData.IsTutorialCompleted is set, many getters give fixed tutorial values
 * while the server's values are stored behind them. Tests that expect the server's numbers
 * therefore call CompleteTutorial() before reading. Stamina and storage also need the bastion or
 * storage level and its table row before their results mean anything.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "data/MasterDataTestTables.h"
#include "engine/json/Json.h"
#include "engine/services/LocalNotifications.h"
#include "engine/testing/TestPaths.h"
#include "network/ServerTime.h"
#include "player/PlayerStateSupport.h"
#include "player/TutorialConstant.h"
#include "player/UserData.h"

namespace Vantor {
namespace {

namespace Res = Network::ApiResponseSchema;
namespace Def = Network::ApiResponseSchema::Definition;
using testing::PlayerStateFixture;
using testing::TestTables;
using Key = LocalSaveDataFileName::Key;

class ServerHalf : public PlayerStateFixture {
 protected:
  void SetUp() override {
    PlayerStateFixture::SetUp();
    // The recording scheduler keeps the requested notifications so that tests can inspect them.
    // The pointer only borrows the installed object; the fixture does not delete it.
    notifications_ = &engine::services::Install<engine::services::RecordingNotificationScheduler>();
  }
  static UserData& User() { return UserData::Instance(); }
  // Sets the flag alone and leaves Progress where it is. The getters read the flag when they are
  // called, so the switch takes effect at once, also for values stored earlier.
  static void CompleteTutorial() { User().TutorialData.IsTutorialCompleted = true; }
  engine::services::RecordingNotificationScheduler& Notifications() { return *notifications_; }

 private:
  engine::services::RecordingNotificationScheduler* notifications_ = nullptr;
};

class HomeAnswer : public ServerHalf {
 protected:
  void SetUp() override {
    ServerHalf::SetUp();
    // The master data must be there before the answer is applied: cards, levels, missions and item
    // types are resolved against it.
    testing::LoadSampleMasterData();
    auto home = engine::json::Read<Res::HomeApi>(
        engine::testing::ReadFile(engine::testing::SourceDir() / "fixtures" / "player" / "home.json"));
    // A fatal failure in SetUp() makes the test framework skip the test body, so no test runs on
    // an empty answer.
    ASSERT_TRUE(home) << home.error().Message();
    home_ = std::move(*home);
    // The clock is set to the answer's own time, so results that depend on the clock, such as
    // stamina, are the same on each run.
    ServerTime::Instance().SetServerTime(home_.now);
  }
  Res::HomeApi home_;
};

TEST_F(HomeAnswer, FillsTheServerHalfOfARegisteredPlayer) {
  CompleteTutorial();
  User().InitWithHomeApi(home_);
  const UserData& user = User();

  EXPECT_EQ(user.ResourceData.FreeGem(), 1200);
  EXPECT_EQ(user.ResourceData.PaidGem(), 300);
  EXPECT_EQ(user.ResourceData.TotalGem(), 1500);
  EXPECT_EQ(user.ItemData.GetCount(1104), 7);
  // An item the player does not hold counts as 0; it is not an error.
  EXPECT_EQ(user.ItemData.GetCount(9999), 0);
  EXPECT_EQ(user.StaminaItemCount, 2);
  EXPECT_EQ(user.SkipTicketCount, 5);
  EXPECT_EQ(user.GetGachaTicketCountByGachaId(1), 3);
  EXPECT_TRUE(user.HasAvailableGachaTicketByGachaId(1));
  EXPECT_EQ(user.GetGachaTicketCountByGachaId(2), 0);
  EXPECT_EQ(user.GetGachaTicketCountByGachaId(99999), 0);  // no ticket item
  EXPECT_EQ(user.CharacterCardData.PossessedCardIdList(), (std::vector<int32_t>{11001, 21001, 252001}));
  EXPECT_EQ(user.CharacterCardData.CardParameterList()[0].Rank(), 2);
  EXPECT_EQ(user.CharacterCardData.DuplicatedCardCount(21001), 2);
  EXPECT_EQ(user.CharacterCardData.DuplicatedCardCount(11001), 0);
  // Once the tutorial is completed, a card the player does not own gives a null pointer.
  EXPECT_EQ(user.CharacterCardData.GetCardParameter(71001), nullptr);
  EXPECT_EQ(user.CharacterCardData.GetCardParameter(252001)->TotalExp(), 350);

  EXPECT_EQ(user.BastionLevel(), 3);
  EXPECT_EQ(user.StaminaData.RecoverableStaminaMax(), 80);
  EXPECT_EQ(user.StaminaData.CurrentStamina(), 60);  // 80 - 3600 / 180
  // Stamina stands exactly on a point here, so the full interval of 180 seconds remains until the
  // next one.
  EXPECT_EQ(user.StaminaData.GetRequiredSecForNext(), 180);
  // Applying the answer also schedules the full-stamina notification, which has id 1.
  ASSERT_NE(Notifications().Find(1), nullptr);

  EXPECT_EQ(user.ItemData.StorageLevel(), 2);
  EXPECT_EQ(user.ItemData.StorageCapacityCount(), 150);
  EXPECT_EQ(user.ItemData.CurrentStorageTargetCount(), 12 + 7 + 2);  // craft materials and battle items only
  EXPECT_FALSE(user.ItemData.IsStorageLevelMax());

  const UserCraftFacilityData* first = user.CraftData.GetFacilityData(1);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->FacilityLevel, 2);
  // One frame comes from the server's queue, the other is an empty one added to reach the unlocked
  // count.
  ASSERT_EQ(first->CraftFrameList().size(), 2u);
  EXPECT_EQ(first->CraftFrameList()[0].FrameNumber, 1);
  EXPECT_EQ(first->CraftFrameList()[0].CraftRecipeId, 30);
  EXPECT_EQ(first->CraftFrameList()[0].FinishedAt, 1780000200);
  EXPECT_TRUE(first->CraftFrameList()[1].IsEmpty());
  // The queued craft occupies frame 1, so the empty frame gets the lowest free number, 0. Its
  // position in the list is therefore not its frame number.
  EXPECT_EQ(first->CraftFrameList()[1].FrameNumber, 0);
  EXPECT_TRUE(user.CraftData.HasFacilityData(2));
  EXPECT_FALSE(user.CraftData.HasFacilityData(3));

  // The missions that bastion level 3 unlocks are there: the level was stored before they were built.
  for (int32_t id : {1, 2, 3, 5, 6, 8, 9, 101, 201, 205}) EXPECT_TRUE(user.MissionData.IsMissionUnlocked(id)) << id;
  for (int32_t id : {4, 202}) EXPECT_FALSE(user.MissionData.IsMissionUnlocked(id)) << id;
  EXPECT_TRUE(user.MissionData.IsMissionCleared(1));
  EXPECT_FALSE(user.MissionData.IsMissionCleared(2));
  EXPECT_EQ(user.MissionData.RecommendedMissionId(), 2);
  EXPECT_TRUE(user.MissionData.IsTrophyMissionUnlocked(4));
  EXPECT_TRUE(user.MissionData.IsTrophyMissionCleared(1));


  EXPECT_EQ(user.UnreceivedGiftCount, 4);
  EXPECT_EQ(user.ReadScenarioList, (std::vector<int32_t>{1, 2, 3, 4}));
  EXPECT_EQ(user.ProfileData.TrophyId, 1);
  EXPECT_EQ(user.ProfileData.FavoriteCardId, 252001);
  // Applying a server answer leaves the local save alone, so no file appears.
  EXPECT_FALSE(LocalSaveData::Exist(Key::UserData));
  EXPECT_TRUE(NonFatalReports().empty());
}

// Takes the same answer as the test above, with the tutorial still running. The differing numbers
// come from the getters, not from other input.
TEST_F(HomeAnswer, DuringTheTutorialTheStateAnswersItsDummies) {
  User().TutorialData.Progress = TutorialProgress::BeginCraft;
  User().InitWithHomeApi(home_);
  const UserData& user = User();
  EXPECT_EQ(user.BastionLevel(), 1);
  EXPECT_EQ(user.StaminaData.RecoverableStaminaMax(), 60);
  EXPECT_EQ(user.ItemData.StorageLevel(), 1);
  // The tutorial's count; the server's answer says 7.
  EXPECT_EQ(user.ItemData.GetCount(1104), 5);
  EXPECT_EQ(user.ItemData.CurrentStorageTargetCount(), 21);  // the server's counts
  // Owned cards answer the server's list; a card looked up by id answers the tutorial's.
  EXPECT_EQ(user.CharacterCardData.CardParameterList().size(), 3u);
  ASSERT_NE(user.CharacterCardData.GetCardParameter(252001), nullptr);
  EXPECT_EQ(user.CharacterCardData.GetCardParameter(252001)->TotalExp(), 0);
  ASSERT_EQ(user.CraftData.AvailableFacilityDataList().size(), 1u);
  EXPECT_EQ(user.CraftData.GetFacilityData(1)->FacilityLevel, 1);
  EXPECT_FALSE(user.CraftData.HasFacilityData(2));
  EXPECT_TRUE(user.MissionData.IsMissionUnlocked(3));   // level 1
  EXPECT_FALSE(user.MissionData.IsMissionUnlocked(8));  // level 3

  // There is no second InitWithHomeApi(). The server's values were stored during the tutorial and
  // become visible as soon as the flag changes.
  User().TutorialData.IsTutorialCompleted = true;
  EXPECT_EQ(user.BastionLevel(), 3);
  EXPECT_EQ(user.ItemData.GetCount(1104), 7);
  EXPECT_TRUE(user.CraftData.HasFacilityData(2));
  EXPECT_EQ(user.CharacterCardData.GetCardParameter(252001)->TotalExp(), 350);
}

TEST_F(ServerHalf, TheBastionLevelIsOneDuringTheTutorialAndNoneBeforeTheFirstHomeAnswer) {
  EXPECT_EQ(User().BastionLevel(), 1);
  CompleteTutorial();
  // Level 1 belongs to the tutorial. Afterwards the level is unknown until an answer sets it, so
  // callers have to handle nullopt.
  EXPECT_EQ(User().BastionLevel(), std::nullopt);
  User().TutorialData.IsTutorialCompleted = false;
  // A level set during the tutorial is stored but not shown: the getter still says 1, and 5
  // appears after completion.
  User().SetBastionLevel(5);
  EXPECT_EQ(User().BastionLevel(), 1);
  CompleteTutorial();
  EXPECT_EQ(User().BastionLevel(), 5);
}

GachaEventSettingData Gacha(int32_t id, int32_t ticketId) {
  GachaEventSettingData gacha;
  gacha.id = id;
  gacha.gacha_ticket_id = ticketId;
  return gacha;
}

// The level is stored as the row id, which is how the row is found from the bastion level.
BastionLevelSettingData Bastion(int32_t level, int32_t maxStamina) {
  BastionLevelSettingData row;
  row.id = level;
  row.max_stamina = maxStamina;
  return row;
}

// Sets the tickets only. The other members keep their defaults, which is how the tests below
// produce an answer with null parts.
Def::AllItem Items(std::vector<Def::Item> tickets) {
  Def::AllItem all;
  all.gacha_tickets = std::move(tickets);
  return all;
}

TEST_F(ServerHalf, AllItemsReplaceTheTicketsAndANullRecordLeavesItsPartAlone) {
  TestTables()
      .With<GachaEventSettingData>({Gacha(1, 110001), Gacha(2, 110002)})
      .Install();
  Def::AllItem first = Items({{110001, 3}, {110002, 1}});
  first.vc = Def::VirtualCurrency{10, 20};
  first.items = std::vector<Def::Item>{{1101, 4}};
  User().UpdateAllItems(first);
  CompleteTutorial();
  EXPECT_EQ(User().GetGachaTicketCountByGachaId(2), 1);

  // The ticket list is present but empty, so it replaces the old counts: 3 and 1 both become 0.
  // The currency record is missing, so the 10 + 20 gems from the first answer stay.
  User().UpdateAllItems(Items({}));
  EXPECT_EQ(User().GetGachaTicketCountByGachaId(1), 0);
  EXPECT_EQ(User().GetGachaTicketCountByGachaId(2), 0);
  EXPECT_EQ(User().ResourceData.TotalGem(), 30);  // no vc in the answer
  EXPECT_EQ(User().ItemData.GetCount(1101), 0);   // a null list is an empty one
  // Gacha 3 has no row in the installed table, and that throws. Having no tickets for a known
  // gacha gives 0 instead.
  EXPECT_THROW(User().GetGachaTicketCountByGachaId(3), std::runtime_error);
}

// A list that repeats an id the client keys by: the whole list is taken, the last entry of the
// id wins, and the crash-report service hears of it.
TEST_F(ServerHalf, RepeatedIdsInServerListsKeepTheLastEntryAndAreReported) {
  TestTables().With<GachaEventSettingData>({Gacha(1, 110001)}).Install();
  CompleteTutorial();
  // Ticket 110001 comes twice, with 3 and then 5, so the result is 5 and two keys remain. Ticket
  // 110002 belongs to no installed gacha and is still stored.
  Def::AllItem all = Items({{110001, 3}, {110002, 1}, {110001, 5}});
  all.duplicated_cards = std::vector<Def::DuplicatedCards>{{21001, 1}, {11001, 4}, {21001, 2}};
  ASSERT_NO_THROW(User().UpdateAllItems(all));
  EXPECT_EQ(User().GetGachaTicketCountByGachaId(1), 5);
  EXPECT_EQ(User().GachaTicketCountDic.size(), 2u);
  EXPECT_EQ(User().CharacterCardData.DuplicatedCardCount(21001), 2);
  EXPECT_EQ(User().CharacterCardData.DuplicatedCardCount(11001), 4);

  // Facility 1 comes twice. The later entry wins as a whole: level 3 and, from its unlocked count
  // of 2, two frames.
  std::vector<Def::FacilityQueue> facilities{{.id = 1, .level = 1, .product_queue = {}, .unlocked_count = 1},
                                             {.id = 2, .level = 1, .product_queue = {}, .unlocked_count = 1},
                                             {.id = 1, .level = 3, .product_queue = {}, .unlocked_count = 2}};
  ASSERT_NO_THROW(User().CraftData.UpdateFromServer(facilities));
  EXPECT_EQ(User().CraftData.AvailableFacilityDataList().size(), 2u);
  EXPECT_EQ(User().CraftData.GetFacilityData(1)->FacilityLevel, 3);
  EXPECT_EQ(User().CraftData.GetFacilityData(1)->CraftFrameList().size(), 2u);

  // One report for each list with a repeated id, not one for each entry. The order of the first
  // two shows that UpdateAllItems() handles duplicated cards before gacha tickets.
  ASSERT_EQ(NonFatalReports().size(), 3u);
  EXPECT_NE(NonFatalReports()[0].find("duplicated_cards"), std::string::npos) << NonFatalReports()[0];
  EXPECT_NE(NonFatalReports()[0].find("21001"), std::string::npos);
  EXPECT_NE(NonFatalReports()[1].find("gacha_tickets"), std::string::npos) << NonFatalReports()[1];
  EXPECT_NE(NonFatalReports()[1].find("110001"), std::string::npos);
  EXPECT_NE(NonFatalReports()[2].find("available_facilities"), std::string::npos) << NonFatalReports()[2];
}

TEST_F(ServerHalf, AFacilityListsTheServersQueueThenEmptyFramesLowestNumberFirst) {
  CompleteTutorial();
  // Four frames are unlocked and the queue uses numbers 2 and 0, in that order. The missing
  // numbers 1 and 3 are appended as empty frames, which gives 2, 0, 1, 3; the server's order is
  // not sorted.
  Def::FacilityQueue queue{.id = 4,
                           .level = 2,
                           .product_queue = std::vector<Def::CraftProduct>{{61, 2, 0, 100, 700}, {61, 0, 1, 100, 1300}},
                           .unlocked_count = 4};
  User().CraftData.UpdateFromServer(std::vector<Def::FacilityQueue>{queue});
  const UserCraftFacilityData* facility = User().CraftData.GetFacilityData(4);
  ASSERT_NE(facility, nullptr);
  std::vector<int32_t> numbers;
  for (const CraftFrameData& frame : facility->CraftFrameList()) numbers.push_back(frame.FrameNumber);
  EXPECT_EQ(numbers, (std::vector<int32_t>{2, 0, 1, 3}));
  EXPECT_EQ(facility->CraftFrameList()[1].OrderInSamePushedAt, 1);
  EXPECT_EQ(facility->CraftFrameList()[1].FinishedAt, 1300);
  EXPECT_TRUE(facility->CraftFrameList()[2].IsEmpty());
  EXPECT_EQ(facility->CraftFrameList()[2].FinishedAt, 0);
  // The lookup goes by frame number and returns a pointer into the list itself. Here number 3 also
  // happens to be at index 3, but number 2 is at index 0.
  EXPECT_EQ(facility->GetProductByFrameNumber(3), &facility->CraftFrameList()[3]);
  // Four unlocked frames are numbered 0 to 3, so number 4 does not exist.
  EXPECT_EQ(facility->GetProductByFrameNumber(4), nullptr);

  // A queue already longer than its unlocked count gets no empty frame.
  queue.unlocked_count = 1;
  User().CraftData.UpdateFromServer(std::vector<Def::FacilityQueue>{queue});
  // The facility is fetched again instead of using the earlier pointer, because an update replaces
  // the facility data.
  EXPECT_EQ(User().CraftData.GetFacilityData(4)->CraftFrameList().size(), 2u);
  // A null list counts as an empty one and removes the facilities.
  User().CraftData.UpdateFromServer(std::nullopt);
  EXPECT_TRUE(User().CraftData.AvailableFacilityDataList().empty());
}

struct StaminaCase {
  const char* name;
  int64_t secondsBeforeFull;  // server time = full-recovery time minus this
  // The stamina the server states. It matters when it lies above the maximum; otherwise the clock
  // decides.
  int32_t reported;
  int32_t stamina;
  // Seconds until the next point, or nullopt when the stamina is at or above the maximum.
  std::optional<int64_t> nextPointIn;
};

class Stamina : public ServerHalf, public ::testing::WithParamInterface<StaminaCase> {};

// Maximum 50: the stamina was 0 at T - 9000.
TEST_P(Stamina, RisesWithTheServerClockFromTheFullRecoveryTime) {
  const StaminaCase& c = GetParam();
  TestTables().With<BastionLevelSettingData>({Bastion(2, 50)}).Install();
  CompleteTutorial();
  // The level and its table row have to be known first, because the maximum of 50 is what turns
  // the full-recovery time into an origin time.
  User().SetBastionLevel(2);
  constexpr int64_t full = 1780009000;
  ServerTime::Instance().SetServerTime(full - c.secondsBeforeFull);
  User().StaminaData.UpdateFromServer(full, c.reported);
  // 50 points at 180 seconds each are 9000 seconds, so the stamina would have been 0 that long
  // before the full-recovery time.
  EXPECT_EQ(User().StaminaData.OriginTime(), full - 9000);
  EXPECT_EQ(User().StaminaData.CurrentStamina(), c.stamina);
  EXPECT_EQ(User().StaminaData.GetRequiredSecForNext(), c.nextPointIn);
}

// Recovering: 1000 seconds before full is 8000 after the origin; 8000 / 180 gives 44 points, which
// took 7920 seconds, so 80 of the current 180 have passed and 100 remain. The reported 3 plays no
// part. OneSecondAfterAPoint is 181 seconds after the origin: 1 point, 179 to go.
// BeforeTheOriginIsZero is 500 seconds too early, so the stamina is held at 0 and the next point
// is 500 + 180 = 680 seconds away.
INSTANTIATE_TEST_SUITE_P(
    Clock, Stamina,
    ::testing::Values(StaminaCase{"Recovering", 1000, 3, 44, 100},
                      StaminaCase{"OneSecondAfterAPoint", 9000 - 181, 0, 1, 179},
                      StaminaCase{"AtTheFullRecoveryTime", 0, 3, 50, std::nullopt},
                      StaminaCase{"AfterIt", -3600, 3, 50, std::nullopt},
                      StaminaCase{"AboveTheMaximumStays", 5000, 120, 120, std::nullopt},
                      StaminaCase{"AtTheOrigin", 9000, 0, 0, 180},
                      StaminaCase{"BeforeTheOriginIsZero", 9500, 0, 0, 680}),
    [](const ::testing::TestParamInfo<StaminaCase>& info) { return std::string(info.param.name); });

TEST_F(ServerHalf, AStaminaUpdateReschedulesTheFullStaminaNotificationWhenTheSettingAllows) {
  // The tutorial is not completed here, so the bastion level is 1 and the table needs the row for
  // level 1.
  TestTables().With<BastionLevelSettingData>({Bastion(1, 50)}).Install();
  ServerTime::Instance().SetServerTime(1780000000);
  User().StaminaData.UpdateFromServer(1780000600, 10);
  ASSERT_NE(Notifications().Find(1), nullptr);
  const int64_t firstFire = Notifications().Find(1)->fireTime;

  User().StaminaData.UpdateFromServer(1780000900, 10);
  // The second update replaces the pending notification instead of adding another. Full recovery
  // moved from 600 to 900 seconds after the server time, so the fire time moves by 300.
  ASSERT_EQ(Notifications().Pending().size(), 1u);
  EXPECT_EQ(Notifications().Find(1)->fireTime, firstFire + 300);

  // Switching the setting off does not cancel by itself; the next update removes the notification
  // and schedules no new one.
  User().Config.Notification.StaminaFullRecover = false;
  User().StaminaData.UpdateFromServer(1780001200, 10);
  EXPECT_EQ(Notifications().Find(1), nullptr);
  // Each of the three updates cancelled id 1 first, including the very first one, when nothing was
  // pending.
  EXPECT_EQ(Notifications().cancelledIds(), (std::vector<int32_t>{1, 1, 1}));

  User().Config.Notification.StaminaFullRecover = true;
  // The full-recovery time equals the server time, so there is nothing left to wait for and no
  // notification is scheduled, although the setting is on again.
  User().StaminaData.UpdateFromServer(1780000000, 50);  // already full
  EXPECT_EQ(Notifications().Find(1), nullptr);
}

class Storage : public ServerHalf {
 protected:
  void SetUp() override {
    ServerHalf::SetUp();
    // Two storage levels with capacities 30 and 40, and one item of each type that matters. Craft
    // materials and battle items take up storage; the buildup item does not.
    TestTables()
        .With<StorageLevelSettingData>({{.id = 1, .max_capacity = 30}, {.id = 2, .max_capacity = 40}})
        .With<ItemSettingData>({{.id = 1101, .type = static_cast<int32_t>(ItemType::CraftMaterial)},
                                {.id = 2201, .type = static_cast<int32_t>(ItemType::BattleItem)},
                                {.id = 3301, .type = static_cast<int32_t>(ItemType::BuildupItem)}})
        .Install();
    // Without this the item getters would give the tutorial's counts and level 1, whatever the
    // tests store.
    CompleteTutorial();
    User().ItemData.SetStorageLevel(1);
  }
  // The storage count becomes materials + 10. The 500 buildup items are far above either capacity,
  // so counting them by mistake would be noticed.
  void Hold(int32_t materials) {
    User().ItemData.UpdateFromServer(std::vector<Def::Item>{{1101, materials}, {2201, 10}, {3301, 500}});
  }
};

TEST_F(Storage, IsOverCapacityOnlyAboveIt) {
  // 20 + 10 is exactly the capacity of 30 and still allowed; one more material makes 31 and is
  // over.
  Hold(20);
  EXPECT_EQ(User().ItemData.CurrentStorageTargetCount(), 30);
  EXPECT_EQ(User().ItemData.StorageCapacityCount(), 30);
  EXPECT_FALSE(User().ItemData.IsStorageCapacityOver());
  Hold(21);
  EXPECT_TRUE(User().ItemData.IsStorageCapacityOver());
  EXPECT_FALSE(User().ItemData.IsStorageLevelMax());
  // The 31 items fit again under the capacity of 40. Level 2 is the last row of the table, which
  // makes it the maximum.
  User().ItemData.SetStorageLevel(2);
  EXPECT_FALSE(User().ItemData.IsStorageCapacityOver());
  EXPECT_TRUE(User().ItemData.IsStorageLevelMax());
}

TEST_F(Storage, HasEnoughCountNeedsEveryItem) {
  Hold(5);
  // An empty requirement is met by definition.
  EXPECT_TRUE(User().ItemData.HasEnoughCount({}));
  std::vector<ItemData> required{{1101, 5}, {2201, 10}};
  EXPECT_TRUE(User().ItemData.HasEnoughCount(required));
  // One more than the 500 held. The first two requirements are still met, so a single shortage is
  // enough to fail the list.
  required.emplace_back(3301, 501);
  EXPECT_FALSE(User().ItemData.HasEnoughCount(required));
}

struct DummyCountCase {
  TutorialProgress progress;
  int32_t item1104;
  int32_t item2201;
};

class TutorialItemCounts : public ServerHalf, public ::testing::WithParamInterface<DummyCountCase> {};

TEST_P(TutorialItemCounts, FollowTheCheckpointWhileTheServersCountsStayApart) {
  const DummyCountCase& c = GetParam();
  UserItemData& items = User().ItemData;
  // The server's 40 must stay hidden until the tutorial is completed, whatever the checkpoint
  // says.
  items.UpdateFromServer(std::vector<Def::Item>{{1104, 40}});
  User().TutorialData.Progress = c.progress;
  EXPECT_EQ(items.GetCount(1104), c.item1104);
  EXPECT_EQ(items.GetCount(2201), c.item2201);
  EXPECT_EQ(items.StorageLevel(), 1);
  items.ChangeCount(2201, 3);  // the dummy count plus 3, into the server's map
  CompleteTutorial();
  EXPECT_EQ(items.GetCount(1104), 40);
  // The change was computed from the tutorial's count, so at FinishCraft the server's map ends up
  // with 1 + 3 = 4, and at Begin with 0 + 3 = 3.
  EXPECT_EQ(items.GetCount(2201), c.item2201 + 3);
}

// The value cast from 19999 gets the same counts as CompletedExploration. At FinishCraft the count
// of item 1104 drops from 5 to 2 and one item 2201 appears. No name generator is given, so the
// tests are numbered by position.
INSTANTIATE_TEST_SUITE_P(Checkpoints, TutorialItemCounts,
                         ::testing::Values(DummyCountCase{TutorialProgress::Begin, 2, 0},
                                           DummyCountCase{TutorialProgress::BeforeSkipExploration, 2, 0},
                                           DummyCountCase{TutorialProgress::CompletedExploration, 5, 0},
                                           DummyCountCase{static_cast<TutorialProgress>(19999), 5, 0},
                                           DummyCountCase{TutorialProgress::FinishCraft, 2, 1},
                                           DummyCountCase{TutorialProgress::End, 2, 1}));

TEST_F(ServerHalf, CardsLookedUpByIdAnswerTheTutorialsUntilItIsCompleted) {
  testing::LoadSampleMasterData();
  Def::AllItem all;
  all.character_card_statuses = std::vector<Def::CharacterStatus>{{.id = 71001, .exp = 0, .skill = 1, .leader = 1, .rank = 1}};
  User().UpdateAllItems(all);
  const auto& dummies = TutorialConstant::DummyCardList();
  ASSERT_EQ(dummies.size(), 3u);
  // The addresses are compared: the accessor must return the element of the list itself, not a
  // copy of it.
  EXPECT_EQ(&TutorialConstant::DummyCardParameter3(), &dummies[2]);
  for (int32_t id : {11001, 21001, 252001}) {
    const CardParameterData* card = User().CharacterCardData.GetCardParameter(id);
    ASSERT_NE(card, nullptr) << id;
    EXPECT_EQ(card->CardId(), id);
    EXPECT_EQ(card->Level(), 1);
  }
  // The server's list does contain 71001, but during the tutorial a lookup by id knows the
  // tutorial's three cards and throws for others. After completion an unknown id gives a null
  // pointer instead.
  EXPECT_THROW(User().CharacterCardData.GetCardParameter(71001), std::runtime_error);
  EXPECT_EQ(User().CharacterCardData.PossessedCardIdList(), (std::vector<int32_t>{71001}));
  CompleteTutorial();
  EXPECT_NE(User().CharacterCardData.GetCardParameter(71001), nullptr);
  EXPECT_EQ(User().CharacterCardData.GetCardParameter(11001), nullptr);

  // A card the master data lacks fails the update and leaves the cards as they were.
  all.character_card_statuses->push_back({.id = 99, .exp = 0, .skill = 1, .leader = 1, .rank = 1});
  EXPECT_THROW(User().UpdateAllItems(all), std::runtime_error);
  EXPECT_EQ(User().CharacterCardData.PossessedCardIdList(), (std::vector<int32_t>{71001}));
}

}  // namespace
}  // namespace Vantor
