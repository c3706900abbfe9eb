/*
 * Picks the mission to recommend in a single pass, looking up the master row of each mission whose
 * reward is still unreceived.
 */
#include "data/MissionUtil.h"

#include "data/MissionSettingData.h"
#include "data/RequireRecord.h"

namespace Vantor::MissionUtil {

std::optional<int32_t> SelectRecommendedMissionId(std::span<const MissionData> unlockedMissions) {
  std::optional<int32_t> recommended;
  for (const MissionData& mission : unlockedMissions) {
    if (mission.IsReceived) continue;
    const auto& row = RequireRecord<MissionSettingData>(mission.MissionOrTrophyMissionId);
    if (row.mission_group != static_cast<int32_t>(MissionGroup::Normal) || row.recommended_flag != 1) continue;
    // Rows 7, 3 and 5 set 7, then 3, and 5 changes nothing, so input order does not matter.
    if (!recommended || row.id < *recommended) recommended = row.id;
  }
  return recommended;
}

}  // namespace Vantor::MissionUtil
