/*
 * Pairs an id with its progress; nothing here tells whether the id is a mission's or a trophy
 * mission's.
 */
#pragma once

#include <cstdint>

namespace Vantor {

// A mission progress notice.
struct MissionNotificationData {
  MissionNotificationData(int32_t missionOrTrophyMissionId, int32_t progress)
      : MissionOrTrophyMissionId(missionOrTrophyMissionId), Progress(progress) {}

  int32_t MissionOrTrophyMissionId;
  int32_t Progress;
};

}  // namespace Vantor
