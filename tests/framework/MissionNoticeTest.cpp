/*
 * Exercises the banner that slides in to report mission progress. Updates enter either as server
 * lists through GlobalCanvas::EnqueueMissionProgressNotifications, which filters them and
 * maintains the saved reward flag, or directly as single notices through the banner's own enqueue
 * call. Both routes end in one queue, which the banner works off as simulated frames pass. The
 * fixture installs a small set of missions and one trophy mission before each test, so the ids 1,
 * 2, 3 and 501 used throughout refer to those rows.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/LocalizeUtil.h"
#include "data/LocalSaveData.h"
#include "data/MasterDataTestTables.h"
#include "engine/core/Time.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "framework/MissionNoticeUi.h"
#include "framework/TestScreens.h"
#include "player/UserData.h"

namespace Vantor::testing {
namespace {

using UpdatedMission = Network::ApiResponseSchema::Definition::UpdatedMission;

// The default unlock level of 1 lies below the bastion level 2 that SetUp gives the user, so a row
// is unlocked unless a higher level is passed.
MissionSettingData Mission(int32_t id, int32_t value, int32_t unlockBastionLevel = 1) {
  MissionSettingData row;
  row.id = id;
  row.mission_group = 1;
  row.mission_type = 4;
  row.mission_value = value;
  row.unlock_type = 1;
  row.unlock_value = unlockBastionLevel;
  return row;
}

TrophyMissionSettingData Trophy(int32_t id, int32_t value) {
  TrophyMissionSettingData row;
  row.id = id;
  row.mission_group = 1;
  row.mission_type = 4;
  row.mission_value = value;
  row.unlock_type = 1;
  row.unlock_value = 1;
  return row;
}

class MissionNoticeTest : public FrameworkFixture {
 protected:
  // The received lists are emptied so that no mission counts as collected. The two assertions
  // guard the premise of the tests below: mission 1 needs level 1 and is open at level 2, while
  // mission 3 needs level 9 and is locked.
  void SetUp() override {
    FrameworkFixture::SetUp();
    TestTables()
        .With<MissionSettingData>({Mission(1, 10), Mission(2, 0), Mission(3, 5, 9)})
        .With<TrophyMissionSettingData>({Trophy(501, 3)})
        .Install();
    UserData& user = UserData::Instance();
    user.TutorialData.IsTutorialCompleted = true;
    user.SetBastionLevel(2);
    user.MissionData.UpdateReceivedMissionIds(std::vector<int32_t>{});
    user.MissionData.UpdateReceivedTrophyMissionIds(std::vector<int32_t>{});
    ASSERT_TRUE(user.MissionData.IsMissionUnlocked(1));
    ASSERT_FALSE(user.MissionData.IsMissionUnlocked(3));
  }
  static MissionNoticeUi& Banner() { return *GlobalCanvas::Instance()->_missionNoticeUi; }
  // The notice on display stays at the front of the queue until its animation ends, so the result
  // includes it along with those still waiting.
  static std::vector<int32_t> Queued() {
    std::vector<int32_t> ids;
    for (const MissionNotificationData& n : Banner().NotificationQueue()) ids.push_back(n.MissionOrTrophyMissionId);
    return ids;
  }
  static float RootY() { return Banner()._animationRoot->localPosition().y; }
};

TEST_F(MissionNoticeTest, TheBannerWaitsHiddenAtTheTopEdge) {
  for (int height : {1920, 2560}) {
    // Keeps a 9:16 portrait shape, 1080 x 1920 and then 1440 x 2560. Init runs again after each
    // resize, and the expected position follows the new height.
    app().SetScreenSize(height * 9 / 16, height);
    Banner().Init();
    EXPECT_FLOAT_EQ(Banner().transform().position().y, static_cast<float>(height));
    EXPECT_FALSE(Banner().gameObject().activeSelf());
  }
}

TEST_F(MissionNoticeTest, OnlyUnlockedMissionsAreQueuedMissionsFirst) {
  // Each update is id, progress, achieved. Mission 3 is locked and 999 is in neither table, so
  // both are left out; the rest keep the order of their own list, with trophy missions after
  // missions.
  GlobalCanvas::EnqueueMissionProgressNotifications(
      std::vector<UpdatedMission>{{3, 1, false}, {2, 4, false}, {1, 7, false}},
      std::vector<UpdatedMission>{{501, 2, false}, {999, 1, false}});
  EXPECT_EQ(Queued(), (std::vector<int32_t>{2, 1, 501}));
  EXPECT_FALSE(UserData::Instance().ExistsUnreceivedMissionReward);
  GlobalCanvas::EnqueueMissionProgressNotifications(std::nullopt, std::nullopt);
  EXPECT_EQ(Queued().size(), 3u);
}

TEST_F(MissionNoticeTest, ALockedAchievedUpdateShowsNothingAndLeavesTheFlag) {
  // Progress 5 reaches the target of mission 3, so the lock is the one thing that keeps this
  // update from showing and from raising the flag.
  GlobalCanvas::EnqueueMissionProgressNotifications(std::vector<UpdatedMission>{{3, 5, true}}, std::nullopt);
  EXPECT_TRUE(Queued().empty());
  EXPECT_FALSE(Banner().gameObject().activeSelf());
  EXPECT_FALSE(UserData::Instance().ExistsUnreceivedMissionReward);
  EXPECT_EQ(SavedState(), "");
}

TEST_F(MissionNoticeTest, AnAchievedUpdateSetsTheRewardFlagOnceAndSaves) {
  UserData& user = UserData::Instance();
  GlobalCanvas::EnqueueMissionProgressNotifications(std::vector<UpdatedMission>{{1, 10, true}}, std::nullopt);
  EXPECT_TRUE(user.ExistsUnreceivedMissionReward);
  EXPECT_NE(SavedState().find("\"exists_unreceived_mission_reward\":true"), std::string::npos);

  // Already set: a later achieved update saves nothing (the unsaved chapter stays unsaved).
  user.SelectingChapterId = 7;
  GlobalCanvas::EnqueueMissionProgressNotifications(std::vector<UpdatedMission>{{2, 1, true}},
                                                    std::vector<UpdatedMission>{{501, 3, true}});
  EXPECT_EQ(SavedState().find("\"selecting_chapter_id\":7"), std::string::npos);
  // No frame has passed since the first call, so mission 1 is still queued ahead of 2 and 501.
  EXPECT_EQ(Queued().size(), 3u);
}

TEST_F(MissionNoticeTest, NoticesShowOneAfterAnotherForOnePointSevenSecondsOfScaledTime) {
  constexpr double dt = 0.05;
  MissionNoticeUi& banner = Banner();
  const float height = banner._animationRoot->rect().height;
  banner.EnqueueProgressNotification({1, 3});
  banner.EnqueueProgressNotification({501, 4});
  EXPECT_TRUE(banner.gameObject().activeSelf());
  EXPECT_EQ(banner._titleText->text, LocalizeUtil::GetMissionOrTrophyMissionName(1, true));
  EXPECT_FLOAT_EQ(RootY(), 0);

  Step(2, dt);
  EXPECT_NEAR(RootY(), -height, 1e-3) << "slid down into view in 0.1 s";
  Step(30, dt);
  EXPECT_NEAR(RootY(), -height, 1e-2) << "kept 1.5 s";
  // Three steps make 0.15 s, one frame more than the 0.1 s that remain of the first notice's 1.7
  // s, so the second has just taken over at its start position.
  Step(3, dt);
  EXPECT_EQ(Queued(), std::vector<int32_t>{501});
  EXPECT_EQ(banner._titleText->text, LocalizeUtil::GetMissionOrTrophyMissionName(501, true));
  EXPECT_FLOAT_EQ(RootY(), 0);

  // Time scale 0 holds the banner where it is.
  engine::Time::SetTimeScale(0);
  Step(100, dt);
  EXPECT_EQ(Queued(), std::vector<int32_t>{501});
  engine::Time::SetTimeScale(0.5f);
  // At half speed 66 steps of 0.05 s count as 1.65 s, just short of 1.7 s; three more bring the
  // total to 1.725 s and end the notice.
  Step(66, dt);
  EXPECT_EQ(Queued(), std::vector<int32_t>{501});
  EXPECT_TRUE(banner.gameObject().activeSelf());
  Step(3, dt);
  EXPECT_TRUE(Queued().empty());
  EXPECT_FALSE(banner.gameObject().activeSelf());
  engine::Time::SetTimeScale(1);

  banner.EnqueueProgressNotification({2, 1});
  EXPECT_TRUE(banner.gameObject().activeSelf()) << "a notice after the queue ran dry plays again";
}

TEST_F(MissionNoticeTest, TheGaugeAndCountsFollowProgressOverTarget) {
  MissionNoticeUi& banner = Banner();
  const float frame = banner._gaugeFrame->rect().width;
  struct Case {
    int32_t id, progress;
    float fill;
    std::string target;
    bool completed;
  };
  // The fill is progress over target, capped at 1: 3 of 10 gives 0.3 and 12 of 10 gives 1, though
  // the text still reads 12. A target of 0 counts as completed even at progress 0, where the gauge
  // stays empty.
  for (Case c : {Case{1, 3, 0.3f, "10", false}, Case{1, 12, 1, "10", true}, Case{2, 1, 1, "0", true},
                 Case{2, 0, 0, "0", true}, Case{501, 0, 0, "3", false}}) {
    SCOPED_TRACE(std::to_string(c.id) + "@" + std::to_string(c.progress));
    banner.EnqueueProgressNotification({c.id, c.progress});
    EXPECT_NEAR(banner._gauge->rect().width, c.fill * frame, 1e-3);
    EXPECT_EQ(banner._progressCountText->text, std::to_string(c.progress));
    EXPECT_EQ(banner._targetCountText->text, c.target);
    EXPECT_EQ(banner._completedMark->activeSelf(), c.completed);
    // The queue must run dry first, or the next case's notice would wait behind this one and the
    // banner would still show the old values.
    ASSERT_TRUE(StepUntil([&] { return banner.NotificationQueue().empty(); }, 200));
  }
}

TEST_F(MissionNoticeTest, ANoticeNeitherTableKnowsIsDroppedAndTheQueueGoesOn) {
  MissionNoticeUi& banner = Banner();
  banner.EnqueueProgressNotification({77, 1});
  EXPECT_TRUE(banner.NotificationQueue().empty());
  EXPECT_FALSE(banner.gameObject().activeSelf());
  banner.EnqueueProgressNotification({1, 1});
  // Placed between two known notices, so the banner meets it when the first one ends and has to
  // pass on to 501 without showing it.
  banner.EnqueueProgressNotification({77, 1});
  banner.EnqueueProgressNotification({501, 1});
  ASSERT_TRUE(StepUntil([&] { return banner.NotificationQueue().size() == 1; }, 200));
  EXPECT_EQ(Queued(), std::vector<int32_t>{501});
  EXPECT_EQ(banner._titleText->text, LocalizeUtil::GetMissionOrTrophyMissionName(501, true));
}

}  // namespace
}  // namespace Vantor::testing
