#pragma once

#include <cstdint>

namespace Vantor {

// One unlocked mission or trophy mission of the player.
struct MissionData {
  MissionData(int32_t missionOrTrophyMissionId, bool isReceived)
      : MissionOrTrophyMissionId(missionOrTrophyMissionId), IsReceived(isReceived) {}

  int32_t MissionOrTrophyMissionId;
  bool IsReceived;  // its reward has been received
};

}  // namespace Vantor
