#pragma once

#include <cstdint>

#include "network/ApiResponseSchema.h"

namespace Vantor {

// A mission progress notice. Mission and trophy-mission ids overlap, so a notice knows which
// table its id belongs to.
struct MissionNotificationData {
  MissionNotificationData(int32_t missionOrTrophyMissionId, int32_t progress, bool isTrophyMission = false)
      : MissionOrTrophyMissionId(missionOrTrophyMissionId), Progress(progress), IsTrophyMission(isTrophyMission) {}
  explicit MissionNotificationData(const Network::ApiResponseSchema::Definition::UpdatedMission& updated,
                                   bool isTrophyMission = false)
      : MissionOrTrophyMissionId(updated.id), Progress(updated.progress), IsTrophyMission(isTrophyMission) {}

  int32_t MissionOrTrophyMissionId;
  int32_t Progress;
  bool IsTrophyMission;
};

}  // namespace Vantor
