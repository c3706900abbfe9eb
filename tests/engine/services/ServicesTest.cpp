/*
 * Checks the recording implementations of the device services: notifications, crash reports and
 * push tokens, native plugin calls and the clipboard. Install puts one in place of the current
 * service for an engine run; the test then drives it by hand and reads back what it recorded. Time
 * comes from two sources: notifications follow the fake clock, which a test sets, while dependency
 * checks are answered in the frames that Step runs.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/services/Clipboard.h"
#include "engine/services/CrashAndPush.h"
#include "engine/services/DeviceClock.h"
#include "engine/services/LocalNotifications.h"
#include "engine/services/NativePlugin.h"
#include "engine/testing/EngineFixture.h"

namespace engine::services {
namespace {

class ServicesTest : public engine::testing::EngineFixture {};

LocalNotification At(int32_t id, int64_t fireTime, std::string title = "t") {
  LocalNotification n;
  n.id = id;
  n.title = std::move(title);
  n.fireTime = fireTime;
  return n;
}

std::vector<int32_t> Ids(const std::vector<LocalNotification>& list) {
  std::vector<int32_t> ids;
  for (const auto& n : list) ids.push_back(n.id);
  return ids;
}

TEST_F(ServicesTest, NotificationsAreKeptOnePerIdAndShownOnceTheirTimeComes) {
  auto& clock = Install<FakeDeviceClock>(1000);
  auto& scheduler = Install<RecordingNotificationScheduler>();
  scheduler.Schedule(At(1, 1100, "first"));
  scheduler.Schedule(At(2, 1200));
  // Same id, so this takes the place of the first. Had both been kept, the one for 1100 would be
  // shown at 1200 and the check below would list id 1 as well.
  scheduler.Schedule(At(1, 1300, "second"));
  EXPECT_EQ(Ids(scheduler.Pending()), (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(scheduler.Find(1)->title, "second") << "a later notification of an id replaces the earlier";

  clock.Set(1200);
  EXPECT_EQ(Ids(scheduler.Displayed()), (std::vector<int32_t>{2})) << "due at its fire time";
  EXPECT_EQ(Ids(scheduler.Pending()), (std::vector<int32_t>{1}));

  scheduler.CancelAllDisplayed();
  EXPECT_EQ(scheduler.Find(2), nullptr);
  EXPECT_EQ(Ids(scheduler.Pending()), (std::vector<int32_t>{1})) << "clearing the shown keeps the scheduled";

  clock.Set(2000);
  // By 2000 the notification for 1300 is already shown, so this cancel acts on a displayed one.
  scheduler.Cancel(1);
  EXPECT_TRUE(scheduler.Displayed().empty()) << "cancel removes a shown one too";
  scheduler.Cancel(42);
  // An id that was never scheduled is recorded too, whereas the 2 cleared by CancelAllDisplayed is
  // not.
  EXPECT_EQ(scheduler.cancelledIds(), (std::vector<int32_t>{1, 42}));
}

TEST_F(ServicesTest, EachEngineRunStartsWithFreshStandIns) {
  auto* first = &CrashAndPush::Current();
  CrashAndPush::Current().Log("kept for this run");
  EXPECT_EQ(&CrashAndPush::Current(), first);
  auto& installed = Install<RecordingCrashAndPush>();
  EXPECT_EQ(&CrashAndPush::Current(), &installed);
  EXPECT_TRUE(installed.logs().empty());

  // Restarts the engine in the middle of the test. SetUp has to follow, because the test framework
  // calls TearDown once more at the end and needs an engine to take down.
  TearDown();
  SetUp();
  auto* fresh = dynamic_cast<RecordingCrashAndPush*>(&CrashAndPush::Current());
  ASSERT_NE(fresh, nullptr);
  EXPECT_TRUE(fresh->logs().empty());
}

TEST_F(ServicesTest, DependencyCheckAnswersAtALaterFrameOrWhenReleased) {
  auto& services = Install<RecordingCrashAndPush>();
  auto check = services.CheckAndFixDependenciesAsync();
  EXPECT_FALSE(check.IsCompleted()) << "answered asynchronously";
  Step();
  ASSERT_TRUE(check.IsCompleted());
  EXPECT_EQ(check.Result(), DependencyStatus::Available);

  // With no status set, the answer is held back however many frames pass; setting one releases it
  // at the next frame.
  services.SetDependencyStatus(std::nullopt);
  auto held = services.CheckAndFixDependenciesAsync();
  Step(5);
  EXPECT_FALSE(held.IsCompleted());
  services.SetDependencyStatus(DependencyStatus::Unavailable);
  Step();
  ASSERT_TRUE(held.IsCompleted());
  EXPECT_EQ(held.Result(), DependencyStatus::Unavailable);
  EXPECT_EQ(services.dependencyChecks(), 2);
}

TEST_F(ServicesTest, TokensReachTheSubscribersPresentWhenDelivered) {
  auto& services = Install<RecordingCrashAndPush>();
  std::vector<std::string> seen;
  // Declared before the first handler, which captures it by reference and is subscribed before the
  // second handler's number is known.
  CrashAndPush::Subscription second = 0;
  auto first = services.SubscribeTokenReceived([&](CrashAndPush& sender, const TokenReceivedEvent& e) {
    EXPECT_EQ(&sender, &services);
    seen.push_back("first:" + e.Token);
    services.UnsubscribeTokenReceived(second);  // the other still hears this delivery
  });
  second = services.SubscribeTokenReceived([&](CrashAndPush&, const TokenReceivedEvent& e) {
    seen.push_back("second:" + e.Token);
    throw std::runtime_error("handler failed");
  });
  services.DeliverToken("abc");
  // The second hears abc though the first has just removed it: a delivery goes to those subscribed
  // when it started. By def it is gone.
  EXPECT_EQ(seen, (std::vector<std::string>{"first:abc", "second:abc"}));
  EXPECT_EQ(reportedExceptions().size(), 1u) << "a failing handler is reported, the others still run";

  services.DeliverToken("def");
  EXPECT_EQ(seen.back(), "first:def");
  services.UnsubscribeTokenReceived(first);
  EXPECT_EQ(services.tokenSubscriberCount(), 0u);
}

TEST_F(ServicesTest, ANativeClassIsClosedHoweverTheCallEnds) {
  auto& plugin = Install<RecordingNativePlugin>();
  plugin.FailMethod("Broken", "no such method");
  {
    NativeClass cls("some.Plugin");
    cls.CallStatic("Works");
    EXPECT_EQ(plugin.openHandleCount(), 1u);
    EXPECT_THROW(cls.CallStatic("Broken"), std::runtime_error);
    EXPECT_THROW(cls.GetStaticInt("SDK_INT"), std::runtime_error) << "only the version class has the field";
  }
  // Leaving the scope gives the handle back even though two of the calls threw.
  EXPECT_EQ(plugin.openHandleCount(), 0u);
  // The call that failed is recorded too; the field read is not.
  EXPECT_EQ(plugin.calls(), (std::vector<RecordingNativePlugin::Call>{{"some.Plugin", "Works"},
                                                                       {"some.Plugin", "Broken"}}));
  plugin.SetSdkLevel(30);
  EXPECT_EQ(NativeClass(NativePlugin::SystemVersionClass).GetStaticInt(NativePlugin::SdkLevelField), 30);
}

TEST_F(ServicesTest, TheClipboardHoldsTheLastTextAndRecordsEachAndStartsEmptyWithEachEngine) {
  Clipboard& clipboard = Clipboard::Current();
  EXPECT_EQ(clipboard.GetText(), "");
  clipboard.SetText("first");
  clipboard.SetText("id / code");
  EXPECT_EQ(clipboard.GetText(), "id / code");
  EXPECT_EQ(dynamic_cast<RecordingClipboard&>(clipboard).writtenTexts(),
            (std::vector<std::string>{"first", "id / code"}));
}

}  // namespace
}  // namespace engine::services
