/*
 * Walks one reward from the home screen to the mission screen and back, to show that both screens
 * follow the same flag in the player's data. The mission list and the receive answer are routed
 * before the first tap; the test then receives the first row, closes the reward popup and the
 * screen, and reads the home's badge. Each tap is followed by a wait, because the next object
 * exists only once the scene or popup has come up.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/testing/UiDriver.h"
#include "home/HomeTestSupport.h"
#include "items/RewardPopup.h"
#include "missions/MissionModel.h"

namespace Vantor::testing {
namespace {

using engine::testing::UiDriver;

class MissionFromHomeTest : public HomeScreenFixture {};

// The home's Missions call fills the screen; receiving the one achieved mission there clears the
// home's mission badge once the screen closes.
TEST_F(MissionFromHomeTest, AReceiveOnTheMissionScreenClearsTheHomesBadge) {
  home.bastion_level = 3;
  AnswerHome();
  OpenHome();
  // Set by hand after the home has opened, so that the false found after the receive is a real
  // change.
  UserData::Instance().ExistsUnreceivedMissionReward = true;
  // Mission 9 is achieved and missing from the received ids, which makes it the one reward
  // waiting. The receive answer below adds 9 to that list and keeps the bastion level at 3, so no
  // level change comes into play.
  server.Route("GET", PathOf(ApiType::Missions), Json(200, R"({
    "mission_progresses": [{"id": 9, "progress": 3, "achieved": true}],
    "trophy_mission_progresses": [],
    "received_mission_ids": [1, 3],
    "received_trophy_mission_ids": [],
    "bastion_level": 3,
    "daily_finished_at": 1767312000})"));
  server.Route("POST", PathOf(ApiType::MissionReceive), Json(200, R"({
    "received_rewards": [{"id": 1203, "reward_type": 2, "origin": 31, "count": 1}],
    "available_facilities": [{"id": 1, "level": 2, "product_queue": [], "unlocked_count": 3}],
    "received_mission_ids": [1, 3, 9],
    "bastion_level": 3,
    "read_scenarios": [1]})"));
  ui.Tap(View().AddMissionSceneButton->gameObject());
  AwaitScene(SceneName::Mission);
  auto& mission = Top<MissionModel>();
  ASSERT_EQ(mission.DisplayedMissionList().front().MissionOrTrophyMissionId, 9);

  MissionListCell* cell = nullptr;
  // Only an active cell with data index 0 will do; the ASSERT above has shown that this row is
  // mission 9.
  for (MissionListCell* c : UiDriver::FindAll<MissionListCell>())
    if (c->gameObject().activeInHierarchy() && c->dataIndex == 0) cell = c;
  ASSERT_NE(cell, nullptr);
  ui.Tap(cell->_receiveButton->gameObject());
  ASSERT_TRUE(StepUntilReal([] { return !UiDriver::FindAll<RewardPopup>().empty(); }));
  ui.WaitIdle();
  EXPECT_NE(server.Requests().back().body.find("\"mission_id\":9"), std::string::npos);
  // The flag falls with the answer, while the reward popup is still open; the badge is read only
  // after the return to the home.
  EXPECT_FALSE(UserData::Instance().ExistsUnreceivedMissionReward);
  ui.Tap(UiDriver::FindAll<RewardPopup>()[0]->_closeButton->gameObject());
  ui.WaitIdle();

  auto& view = *UiDriver::Get("Mission/Mission").GetComponent<MissionView>();
  ui.Tap(view._closeButton->gameObject());
  AwaitScene(SceneName::Home);
  EXPECT_FALSE(View()._missionBadge->activeSelf());
}

}  // namespace
}  // namespace Vantor::testing
