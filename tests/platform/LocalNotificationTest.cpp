/*
 * Registers game events as local notifications under a fake clock and checks what a recording
 * scheduler then holds. The fixture fixes the time and supplies the text templates, so ids,
 * filled-in texts and fire times can all be predicted. Tests register through
 * LocalNotificationUtil, move the clock where time matters, and read the pending list or the
 * cancelled ids. The last tests go through Platform, for clearing shown notifications and for
 * calls into the native plugin.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "data/MasterDataTestTables.h"
#include "engine/services/DeviceClock.h"
#include "engine/services/LocalNotifications.h"
#include "engine/services/NativePlugin.h"
#include "engine/testing/EngineFixture.h"
#include "platform/LocalNotificationUtil.h"
#include "platform/Platform.h"
#include "text/TestTexts.h"

namespace Vantor {
namespace {

using engine::services::FakeDeviceClock;
using engine::services::LocalNotification;
using engine::services::RecordingNotificationScheduler;

// Every expected fire time is this start plus the interval, plus whatever the test has advanced
// the clock.
constexpr int64_t Now = 1'700'000'000;

class LocalNotificationTest : public engine::testing::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    clock_ = &engine::services::Install<FakeDeviceClock>(Now);
    scheduler_ = &engine::services::Install<RecordingNotificationScheduler>();
    // The craft body names its placeholder twice to show that each occurrence is filled in. The
    // name put there for facility 7 is the text under co_facility_7.
    texts_.emplace(testing::TestTexts::Texts{
        {"ln_stamina_title", "Stamina"},
        {"ln_stamina_body", "Your stamina is full."},
        {"ln_craft_title", "${facility} is done"},
        {"ln_craft_body", "Collect it at the ${facility}. ${facility}!"},
        {"ln_exploration_title", "Slot ${slot}"},
        {"ln_exploration_body", "Exploration ${slot} is back."},
        {"co_facility_7", "Forge"},
    });
  }

  // Keeps the scheduler's own order, which is ascending by id, so tests can compare against a
  // sorted list.
  std::vector<int32_t> PendingIds() const {
    std::vector<int32_t> ids;
    for (const auto& n : scheduler_->Pending()) ids.push_back(n.id);
    return ids;
  }

  FakeDeviceClock* clock_ = nullptr;
  RecordingNotificationScheduler* scheduler_ = nullptr;
  // Held as an optional so that the texts are built in SetUp, after the engine fixture's own
  // setup, and not with the fixture object.
  std::optional<testing::TestTexts> texts_;
};

TEST_F(LocalNotificationTest, GameEventsBecomeNotificationsWithTheirIdsAndTexts) {
  LocalNotificationUtil::RegisterCraftCompleted(7, 3600);
  LocalNotificationUtil::RegisterExplorationCompleted(0, 60);
  LocalNotificationUtil::RegisterStaminaFullRecover(900);

  struct Expected {
    int32_t id;
    const char* title;
    const char* body;
    int64_t fireTime;
  };
  // The order is by id, neither by registration (702, 103, 1) nor by fire time (103 would come
  // first). Exploration slot 0 is target 1, both in its id, 1 * 100 + 3 = 103, and in its text,
  // "Slot 1".
  const Expected expected[] = {
      {1, "Stamina", "Your stamina is full.", Now + 900},
      {103, "Slot 1", "Exploration 1 is back.", Now + 60},
      {702, "Forge is done", "Collect it at the Forge. Forge!", Now + 3600},
  };
  auto pending = scheduler_->Pending();
  // Stops the test on a wrong size, because the loop below indexes both lists with the same
  // counter.
  ASSERT_EQ(pending.size(), std::size(expected));
  for (size_t i = 0; i < pending.size(); ++i) {
    EXPECT_EQ(pending[i].id, expected[i].id);
    EXPECT_EQ(pending[i].title, expected[i].title);
    EXPECT_EQ(pending[i].body, expected[i].body);
    EXPECT_EQ(pending[i].fireTime, expected[i].fireTime);
    EXPECT_EQ(pending[i].smallIcon, "ic_stat_push_icon");
    EXPECT_EQ(pending[i].channelId, "Local Notification");
  }

  // The channel is registered again with every notification.
  ASSERT_EQ(scheduler_->channelRegistrations().size(), 3u);
  engine::services::NotificationChannel channel;
  channel.id = channel.name = channel.description = "Local Notification";
  channel.importance = engine::services::NotificationImportance::High;
  channel.canShowBadge = true;
  for (const auto& registered : scheduler_->channelRegistrations()) EXPECT_EQ(registered, channel);
}

TEST_F(LocalNotificationTest, AnIntervalOfZeroOrLessSchedulesNothingAndCancelsNothing) {
  LocalNotificationUtil::RegisterStaminaFullRecover(500);
  for (int64_t interval : {0, -1, -3600}) {
    LocalNotificationUtil::RegisterStaminaFullRecover(interval);
    LocalNotificationUtil::RegisterCraftCompleted(7, interval);
    LocalNotificationUtil::RegisterExplorationCompleted(2, interval);
  }
  // Of ten register calls only the first, with 500 seconds, reaches the scheduler; the nine with
  // 0, -1 and -3600 return without effect.
  EXPECT_EQ(scheduler_->scheduleCount(), 1);
  EXPECT_TRUE(scheduler_->cancelledIds().empty());
  ASSERT_NE(scheduler_->Find(1), nullptr);
  EXPECT_EQ(scheduler_->Find(1)->fireTime, Now + 500) << "the earlier stamina notification stays";
}

TEST_F(LocalNotificationTest, SchedulingAnIdAgainLeavesOnlyTheLaterOne) {
  LocalNotificationUtil::RegisterCraftCompleted(7, 3600);
  // The interval counts from the clock at the second call, so the fire time becomes Now + 130 and
  // nothing of the first 3600 seconds remains.
  clock_->Advance(10);
  LocalNotificationUtil::RegisterCraftCompleted(7, 120);
  ASSERT_EQ(PendingIds(), (std::vector<int32_t>{702}));
  EXPECT_EQ(scheduler_->Find(702)->fireTime, Now + 10 + 120);
}

TEST_F(LocalNotificationTest, CancelAllCoversEveryFacilityAndEverySlot) {
  // The ids have gaps, so cancelling has to take them from the facility table; counting from 1 to
  // 3 would miss 7 and 12.
  std::vector<FacilitySettingData> facilities(3);
  facilities[0].id = 1;
  facilities[1].id = 7;
  facilities[2].id = 12;
  testing::TestTables().With(std::move(facilities)).Install();
  LocalNotificationUtil::RegisterStaminaFullRecover(100);
  LocalNotificationUtil::RegisterCraftCompleted(1, 100);
  LocalNotificationUtil::RegisterCraftCompleted(12, 100);
  // Slots 0 to 4 become targets 1 to 5, hence ids 103 to 503.
  for (int32_t slot = 0; slot < 5; ++slot) LocalNotificationUtil::RegisterExplorationCompleted(slot, 100);
  EXPECT_EQ(PendingIds(), (std::vector<int32_t>{1, 102, 103, 203, 303, 403, 503, 1202}));

  LocalNotificationUtil::CancelCraftCompletedAll();
  // 702 is cancelled although nothing was scheduled for facility 7: the call goes through the
  // facility rows and does not look at what is pending.
  EXPECT_EQ(scheduler_->cancelledIds(), (std::vector<int32_t>{102, 702, 1202}));
  LocalNotificationUtil::CancelExplorationCompletedAll();
  EXPECT_EQ(PendingIds(), (std::vector<int32_t>{1}));
  LocalNotificationUtil::CancelStaminaFullRecover();
  EXPECT_TRUE(PendingIds().empty());
}

TEST_F(LocalNotificationTest, IdsAreTheCategoryPlusTheTargetTimes100) {
  struct Case {
    LocalNotificationCategory category;
    int32_t target;
    int32_t id;
  };
  // The target is used as given here; the step from slot to slot + 1 belongs to the exploration
  // registration. The last case leaves the 32-bit range: 30,000,000 * 100 + 2 = 3,000,000,002, and
  // taking off 2^32 gives -1,294,967,294.
  for (const Case& c : {Case{LocalNotificationCategory::Debug, 0, 0}, Case{LocalNotificationCategory::StaminaFull, 0, 1},
                        Case{LocalNotificationCategory::CraftCompleted, 7, 702},
                        Case{LocalNotificationCategory::ExplorationCompleted, 5, 503},
                        Case{LocalNotificationCategory::CraftCompleted, 30'000'000, -1294967294}}) {
    EXPECT_EQ(LocalNotificationUtil::CalcNotificationId(c.category, c.target), c.id) << c.target;
  }
}

TEST_F(LocalNotificationTest, ClearingShownNotificationsKeepsTheScheduledOnes) {
  LocalNotificationUtil::RegisterExplorationCompleted(0, 60);
  LocalNotificationUtil::RegisterExplorationCompleted(1, 600);
  // Reaches the fire time of slot 0 exactly, which is enough for it to count as shown. Slot 1
  // still has 540 seconds to go and must survive the clearing.
  clock_->Advance(60);
  Platform::ClearDisplayedNotification();
  EXPECT_EQ(PendingIds(), (std::vector<int32_t>{203}));
  EXPECT_EQ(scheduler_->Find(103), nullptr);
}

TEST_F(LocalNotificationTest, PluginCallsNameThePluginClassAndRaiseTheirFailures) {
  auto& plugin = engine::services::Install<engine::services::RecordingNativePlugin>();
  Platform::RequestReview();
  Platform::OpenNotificationSetting();
  using Call = engine::services::RecordingNativePlugin::Call;
  // Comparing the whole list also proves that each request makes exactly one plugin call, in the
  // order requested.
  EXPECT_EQ(plugin.calls(), (std::vector<Call>{{"vantor.android.plugin.VantorAndroidPlugin", "TransitionToStorePage"},
                                               {"vantor.android.plugin.VantorAndroidPlugin", "OpenNotificationSetting"}}));
  // Only this method fails from here on; the exception has to pass through Platform to the caller,
  // and the handle count must still return to zero.
  plugin.FailMethod("TransitionToStorePage", "store unavailable");
  EXPECT_THROW(Platform::RequestReview(), std::runtime_error);
  EXPECT_EQ(plugin.openHandleCount(), 0u) << "the plugin is released before the failure reaches the caller";
}

}  // namespace
}  // namespace Vantor
