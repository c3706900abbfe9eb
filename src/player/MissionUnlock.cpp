/*
 * Decides whether a mission is open to the player. Both row types hand their unlock type and value
 * to one shared rule, which checks either the received ids or the player's bastion level.
 */
#include "player/MissionUnlock.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "player/UserData.h"

namespace Vantor::SettingDataUtil {

bool IsMissionUnlocked(const MissionSettingData& missionRow, std::span<const int32_t> receivedMissionIds) {
  return IsMissionOrTrophyMissionUnlocked(missionRow.unlock_type, missionRow.unlock_value, receivedMissionIds);
}

bool IsTrophyMissionUnlocked(const TrophyMissionSettingData& trophyMissionRow,
                             std::span<const int32_t> receivedTrophyMissionIds) {
  // Pass trophy mission ids here, not mission ids: the shared rule cannot tell them apart.
  return IsMissionOrTrophyMissionUnlocked(trophyMissionRow.unlock_type, trophyMissionRow.unlock_value,
                                          receivedTrophyMissionIds);
}

bool IsMissionOrTrophyMissionUnlocked(int32_t unlockType, int32_t unlockValue, std::span<const int32_t> receivedIds) {
  switch (static_cast<MissionUnlockType>(unlockType)) {
    case MissionUnlockType::Mission:
      // The value is an id here: 12 is unlocked by received ids {3, 12}.
      return std::find(receivedIds.begin(), receivedIds.end(), unlockValue) != receivedIds.end();
    case MissionUnlockType::BastionLevel: {
      const std::optional<int32_t> level = UserData::Instance().BastionLevel();
      // For value 5, level 5 unlocks and level 4 does not; an unknown level keeps it locked.
      return level && *level >= unlockValue;
    }
  }
  throw std::runtime_error("Invalid MissionUnlockType");
}

}  // namespace Vantor::SettingDataUtil
