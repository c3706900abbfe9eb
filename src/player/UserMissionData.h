#pragma once

#include <cstdint>
#include <optional>

#include "engine/json/OrderedMap.h"
#include "network/WireTypes.h"
#include "records/MissionData.h"

namespace Vantor {

// The missions and trophy missions unlocked for the player, in master table order, rebuilt from
// the ids whose rewards the home answer reports received.
class UserMissionData {
 public:
  using MissionMap = engine::OrderedMap<int32_t, MissionData>;

  // Bastion-level unlocks read UserData::BastionLevel: none before the first home answer of a
  // player past the tutorial. A null list means none received. An unknown unlock type throws
  // "Invalid MissionUnlockType" and leaves the missions as they were; a table that repeats an id
  // keeps its last row (reported).
  void UpdateReceivedMissionIds(const Network::List<int32_t>& receivedIds);
  void UpdateReceivedTrophyMissionIds(const Network::List<int32_t>& receivedIds);

  bool IsMissionUnlocked(int32_t id) const { return _unlockedMissionDic.Contains(id); }
  bool IsTrophyMissionUnlocked(int32_t id) const { return _unlockedTrophyMissionDic.Contains(id); }
  // Whether the reward of an unlocked mission has been received.
  bool IsMissionCleared(int32_t id) const { return IsReceived(_unlockedMissionDic, id); }
  bool IsTrophyMissionCleared(int32_t id) const { return IsReceived(_unlockedTrophyMissionDic, id); }
  std::optional<int32_t> RecommendedMissionId() const { return _recommendedMissionId; }
  const MissionMap& UnlockedMissionDic() const { return _unlockedMissionDic; }
  const MissionMap& UnlockedTrophyMissionDic() const { return _unlockedTrophyMissionDic; }

 private:
  static bool IsReceived(const MissionMap& missions, int32_t id) {
    const MissionData* mission = missions.Find(id);
    return mission && mission->IsReceived;
  }

  MissionMap _unlockedMissionDic;
  MissionMap _unlockedTrophyMissionDic;
  std::optional<int32_t> _recommendedMissionId;
};

}  // namespace Vantor
