/*
 * Checks the rules that unlock missions and trophy missions, by bastion level or by a received
 * reward, and the choice of the recommended mission. Unlock tests pass hand-made rows and a list
 * of received ids straight to SettingDataUtil, while the bastion level and the tutorial flag come
 * from the shared UserData. The recommendation test installs a mission table, because MissionUtil
 * looks up a row for each candidate id.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "data/MasterDataTestTables.h"
#include "data/MissionUtil.h"
#include "data/SettingDataUtil.h"
#include "engine/testing/EngineFixture.h"
#include "player/MissionUnlock.h"
#include "player/UserData.h"

namespace Vantor {
namespace {

// Unlock type 1 compares the value with the bastion level and type 2 looks for the value among the
// received missions. The defaults describe a mission open from bastion level 1.
MissionSettingData Mission(int32_t id, int32_t group, int32_t recommended, int32_t unlockType = 1,
                           int32_t unlockValue = 1) {
  MissionSettingData row;
  row.id = id;
  row.mission_group = group;
  row.recommended_flag = recommended;
  row.unlock_type = unlockType;
  row.unlock_value = unlockValue;
  return row;
}

class MissionUnlockTest : public engine::testing::EngineFixture {};

TEST_F(MissionUnlockTest, BastionLevelUnlocksWaitForAKnownLevel) {
  UserData& user = UserData::Instance();
  const MissionSettingData level1 = Mission(1, 1, 0, 1, 1);
  const MissionSettingData level3 = Mission(2, 1, 0, 1, 3);
  const std::vector<int32_t> none;

  // A registered player whose tutorial is complete, before the first home answer: no level yet.
  user.TutorialData.IsTutorialCompleted = true;
  EXPECT_FALSE(SettingDataUtil::IsMissionUnlocked(level1, none));
  // Reaching the required level is enough: 3 against a requirement of 3 unlocks.
  user.SetBastionLevel(3);
  EXPECT_TRUE(SettingDataUtil::IsMissionUnlocked(level3, none));
  EXPECT_TRUE(SettingDataUtil::IsMissionUnlocked(level1, none));
  // The level is read at each call, so a lower one locks the mission again.
  user.SetBastionLevel(2);
  EXPECT_FALSE(SettingDataUtil::IsMissionUnlocked(level3, none));

  // During the tutorial the bastion counts as level 1, whatever the home answer said.
  user.TutorialData.IsTutorialCompleted = false;
  user.SetBastionLevel(5);
  EXPECT_TRUE(SettingDataUtil::IsMissionUnlocked(level1, none));
  EXPECT_FALSE(SettingDataUtil::IsMissionUnlocked(level3, none));
}

TEST_F(MissionUnlockTest, MissionUnlocksNeedTheRewardOfTheNamedMission) {
  const std::vector<int32_t> received = {4, 9};
  // The unlock value 9 is looked up in {4, 9}; the mission's own id, 10, plays no part.
  EXPECT_TRUE(SettingDataUtil::IsMissionUnlocked(Mission(10, 1, 0, 2, 9), received));
  EXPECT_FALSE(SettingDataUtil::IsMissionUnlocked(Mission(10, 1, 0, 2, 5), received));
  TrophyMissionSettingData trophy;
  trophy.unlock_type = 2;
  trophy.unlock_value = 4;
  EXPECT_TRUE(SettingDataUtil::IsTrophyMissionUnlocked(trophy, received));
  EXPECT_FALSE(SettingDataUtil::IsTrophyMissionUnlocked(trophy, {}));

  // Types other than 1 and 2 raise an error; answering "locked" would hide bad master data.
  for (int32_t type : {0, 3, -1}) {
    try {
      (void)SettingDataUtil::IsMissionOrTrophyMissionUnlocked(type, 1, received);
      ADD_FAILURE() << type;
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ(e.what(), "Invalid MissionUnlockType");
    }
  }
}

TEST_F(MissionUnlockTest, TheRecommendationIsTheLowestUnreceivedRecommendableNormalMission) {
  testing::TestTables()
      .With<MissionSettingData>({Mission(120, 1, 1), Mission(45, 1, 1), Mission(30, 1, 1), Mission(20, 2, 1),
                                 Mission(10, 1, 0)})
      .Install();
  using Missions = std::vector<MissionData>;
  // Only the missions passed in compete: 30 is in the table and lower than 45, but it is not in
  // this list.
  EXPECT_EQ(MissionUtil::SelectRecommendedMissionId(Missions{{120, false}, {45, false}}), 45);
  EXPECT_EQ(MissionUtil::SelectRecommendedMissionId(Missions{{120, false}, {45, false}, {30, true}}), 45)
      << "a received mission is never recommended";
  EXPECT_EQ(MissionUtil::SelectRecommendedMissionId(Missions{{20, false}, {10, false}}), std::nullopt)
      << "a daily mission and one without the flag are not recommendable";
  EXPECT_EQ(MissionUtil::SelectRecommendedMissionId(Missions{}), std::nullopt);
  // Received missions are skipped before the table lookup, so id 99 without a row does no harm
  // here, while the same id unreceived throws below.
  EXPECT_EQ(MissionUtil::SelectRecommendedMissionId(Missions{{99, true}}), std::nullopt)
      << "a received mission needs no row";
  EXPECT_THROW(MissionUtil::SelectRecommendedMissionId(Missions{{99, false}}), std::runtime_error);
}

}  // namespace
}  // namespace Vantor
