/*
 * Rebuilds the unlocked missions and trophy missions from the master tables whenever a list of
 * received ids arrives. Both updates go through Unlocked, which filters a table's rows with the
 * check it is given and marks each kept row as received or not. For ordinary missions the result
 * also feeds the choice of the recommended mission.
 */
#include "player/UserMissionData.h"

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "data/DataErrorReport.h"
#include "data/MasterData.h"
#include "data/MissionUtil.h"
#include "data/SettingDataUtil.h"
#include "player/MissionUnlock.h"

namespace Vantor {
namespace {

// The unlocked rows of one table, in table order.
template <class Row, class IsUnlocked>
UserMissionData::MissionMap Unlocked(const DatatablePtr<Row>& table, std::string_view tableName,
                                     const Network::List<int32_t>& receivedIds, IsUnlocked isUnlocked) {
  // A null list becomes an empty span, so neither the unlock check nor the search below needs a
  // null case.
  const std::span<const int32_t> received = receivedIds ? std::span<const int32_t>(*receivedIds) : std::span<const int32_t>();
  UserMissionData::MissionMap unlocked;
  if (!table) return unlocked;
  for (const Row& row : table->Array()) {
    if (!isUnlocked(row, received)) continue;
    // Has to run before Set, after which the id would be found for every row.
    if (unlocked.Contains(row.id)) ReportRepeatedId(tableName, row.id);
    unlocked.Set(row.id, MissionData(row.id, std::find(received.begin(), received.end(), row.id) != received.end()));
  }
  return unlocked;
}

}  // namespace

void UserMissionData::UpdateReceivedMissionIds(const Network::List<int32_t>& receivedIds) {
  MissionMap unlocked = Unlocked(MasterData::Instance().Mission(), "missions table", receivedIds,
                                 [](const MissionSettingData& row, std::span<const int32_t> received) {
                                   return SettingDataUtil::IsMissionUnlocked(row, received);
                                 });
  std::vector<MissionData> candidates;
  candidates.reserve(unlocked.size());
  for (const auto& [id, mission] : unlocked) candidates.push_back(mission);
  // Chosen before either member is assigned: if this or the filtering throws, the old map and the
  // old recommendation stay together as a matching pair.
  std::optional<int32_t> recommended = MissionUtil::SelectRecommendedMissionId(candidates);
  _unlockedMissionDic = std::move(unlocked);
  _recommendedMissionId = recommended;
}

void UserMissionData::UpdateReceivedTrophyMissionIds(const Network::List<int32_t>& receivedIds) {
  _unlockedTrophyMissionDic = Unlocked(MasterData::Instance().TrophyMission(), "trophy missions table", receivedIds,
                                       [](const TrophyMissionSettingData& row, std::span<const int32_t> received) {
                                         return SettingDataUtil::IsTrophyMissionUnlocked(row, received);
                                       });
}

}  // namespace Vantor
