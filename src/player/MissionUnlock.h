#pragma once

#include <cstdint>
#include <span>

#include "data/MissionSettingData.h"

// The unlock rules of missions and trophy missions, in SettingDataUtil with the other master-data
// rules but kept with the player state: the bastion-level unlock reads the player's level.
namespace Vantor::SettingDataUtil {

// Unlocked by the bastion level (known, and at least the value) or by a mission whose reward has
// been received; any other unlock type throws "Invalid MissionUnlockType".
bool IsMissionUnlocked(const MissionSettingData& missionRow, std::span<const int32_t> receivedMissionIds);
bool IsTrophyMissionUnlocked(const TrophyMissionSettingData& trophyMissionRow,
                             std::span<const int32_t> receivedTrophyMissionIds);
bool IsMissionOrTrophyMissionUnlocked(int32_t unlockType, int32_t unlockValue, std::span<const int32_t> receivedIds);

}  // namespace Vantor::SettingDataUtil
