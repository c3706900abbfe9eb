/*
 * Checks that a notice built from a mission update carries the update's id, 310, and its progress,
 * 4, over unchanged.
 */
#include <gtest/gtest.h>

#include "framework/MissionNotificationData.h"

namespace Vantor {
namespace {

TEST(MissionNotificationDataTest, MissionNoticeCopiesIdAndProgressOfTheUpdate) {
  MissionNotificationData notice(Network::ApiResponseSchema::Definition::UpdatedMission{.id = 310, .progress = 4, .achieved = true});
  EXPECT_EQ(notice.MissionOrTrophyMissionId, 310);
  EXPECT_EQ(notice.Progress, 4);
}

}  // namespace
}  // namespace Vantor
