#pragma once

#include <cstdint>

#include "network/ApiResponseSchema.h"

namespace Vantor {

// A mission progress notice.
struct MissionNotificationData {
  MissionNotificationData(int32_t missionOrTrophyMissionId, int32_t progress)
      : MissionOrTrophyMissionId(missionOrTrophyMissionId), Progress(progress) {}
  explicit MissionNotificationData(const Network::ApiResponseSchema::Definition::UpdatedMission& updated)
      : MissionOrTrophyMissionId(updated.id), Progress(updated.progress) {}

  int32_t MissionOrTrophyMissionId;
  int32_t Progress;
};

}  // namespace Vantor
