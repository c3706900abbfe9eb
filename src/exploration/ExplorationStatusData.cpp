/*
 * Works out the state of each exploration slot from server records, master data, the player's
 * bastion level and a given time. Deserializing rebuilds the slots and repairs the selected index;
 * UpdateStatus then moves the existing slots on as time passes. A started slot is judged by its
 * finish time alone, and an idle one by whether the bastion level unlocks it. Missing master data
 * gives a fallback value except in PlaceSetting, which throws.
 */
#include "exploration/ExplorationStatusData.h"

#include <algorithm>

#include "data/MasterData.h"
#include "network/ServerTime.h"
#include "player/UserData.h"
#include "util/Constant.h"

namespace Vantor {

// Returns the id of the first row, in table order, that opens enough slots, so rows must be sorted
// by level for this to be the lowest one. With counts 1, 1, 2, slot index 1 needs 2 and gets the
// third row's id. The result is empty when the table is absent or no row opens the slot.
std::optional<int32_t> SlotUnlockLevel(int32_t slotIndex) {
  auto table = MasterData::Instance().BastionLevel();
  if (!table) return std::nullopt;
  for (const BastionLevelSettingData& row : table->Array())
    if (row.explorable_count >= slotIndex + 1) return row.id;
  return std::nullopt;
}

// Charges for the whole units left plus one. With a unit of 600, for example, 0 to 599 costs one
// unit and 600 costs two. A negative time counts as 0, so the price never falls below one unit.
int32_t ExplorationSkipRequiredGem(int32_t remainTime, int32_t gemPerUnit) {
  return gemPerUnit * (std::max(remainTime, 0) / Constant::Exploration::RequiredGemForSkipUnitSec + 1);
}

ExplorationStatusData::ExplorationStatusData(int32_t slotIndex, int64_t now, int32_t placeId,
                                             std::vector<std::optional<int32_t>> members, int64_t finishedAt,
                                             bool started, int32_t startedLevel)
    : SlotIndex(slotIndex), MemberCardIds(std::move(members)), FinishedAt(finishedAt), Started(started) {
  auto places = MasterData::Instance().ExplorablePoint();
  // An unknown id, or a table that is not available, falls back to the default place.
  PlaceId = places && places->Exist(placeId) ? placeId : Constant::Exploration::DefaultPlaceId;
  // Must run before AppliedBastionLevel is set, because that choice reads Status: an explorable
  // slot takes the player's present level, any other the level from the record.
  UpdateStatus(now);
  AppliedBastionLevel =
      Status != ExplorationStatus::Explorable ? startedLevel : UserData::Instance().BastionLevel().value_or(0);
}

// For callers that cannot go on without the row. RequiredSec does the same lookup but returns 0
// when it is missing.
const ExplorablePointSettingData& ExplorationStatusData::PlaceSetting() const {
  auto places = MasterData::Instance().ExplorablePoint();
  const ExplorablePointSettingData* row = places ? places->ByID(PlaceId) : nullptr;
  if (!row) throw std::runtime_error("ExplorablePointSettingData " + std::to_string(PlaceId) + " is missing");
  return *row;
}

int32_t ExplorationStatusData::RequiredSec() const {
  auto places = MasterData::Instance().ExplorablePoint();
  const ExplorablePointSettingData* row = places ? places->ByID(PlaceId) : nullptr;
  return row ? row->required_sec : 0;
}

void ExplorationStatusData::UpdateStatus(int64_t now) {
  // The finish second itself counts as finished. With FinishedAt 1000, a now of 940 leaves 60 and
  // a now of 1000 gives Finished. RemainTime is written only in this branch, so read it only while
  // the slot is Exploring.
  if (Started && now < FinishedAt) {
    Status = ExplorationStatus::Exploring;
    RemainTime = static_cast<int32_t>(std::max<int64_t>(0, FinishedAt - now));
    return;
  }
  if (Started) {
    Status = ExplorationStatus::Finished;
    return;
  }
  const std::optional<int32_t> unlock = SlotUnlockLevel(SlotIndex);
  const std::optional<int32_t> level = UserData::Instance().BastionLevel();
  // Both levels must be known; if either is missing, the slot stays locked.
  Status = unlock && level && *level >= *unlock ? ExplorationStatus::Explorable : ExplorationStatus::NotEnoughToUnlock;
}

// An index outside the list is ignored and the earlier selection stays.
void ExplorationStatusList::SetCurrentSelectedIndex(int32_t index) {
  if (index >= 0 && static_cast<std::size_t>(index) < _statusList.size()) _currentSelectedIndex = index;
}

// Points into the vector, so the result is invalid once DeserializeFromServer rebuilds the list.
ExplorationStatusData* ExplorationStatusList::CurrentSelectedStatusData() {
  const std::optional<int32_t> index = CurrentSelectedIndex();
  return index ? &_statusList[static_cast<std::size_t>(*index)] : nullptr;
}

const ExplorationStatusData* ExplorationStatusList::CurrentSelectedStatusData() const {
  // Reuses the non-const lookup, which changes nothing in the list, and hands the result back as
  // const.
  return const_cast<ExplorationStatusList*>(this)->CurrentSelectedStatusData();
}

void ExplorationStatusList::DeserializeFromServer(const std::vector<Record>& statuses) {
  DeserializeFromServer(statuses, ServerTime::Instance().ServerUnixTime());
}

// A single now is used for the whole list, so slots are compared with the same moment. The slot
// index is the record's position, while record.id is the place id.
void ExplorationStatusList::DeserializeFromServer(const std::vector<Record>& statuses, int64_t now) {
  _statusList.clear();
  for (std::size_t i = 0; i < statuses.size(); ++i) {
    const Record& record = statuses[i];
    _statusList.emplace_back(static_cast<int32_t>(i), now, record.id,
                             record.members ? *record.members : std::vector<std::optional<int32_t>>(),
                             record.finished_at, record.started, record.level);
  }
  const auto count = static_cast<int32_t>(_statusList.size());
  // Keeps the selection valid: none for an empty list, the first slot if nothing was selected,
  // otherwise the old index capped at the last slot. An old index of 4 with three records becomes
  // 2.
  if (count == 0) _currentSelectedIndex.reset();
  else if (!_currentSelectedIndex) _currentSelectedIndex = 0;
  else _currentSelectedIndex = std::min(*_currentSelectedIndex, count - 1);
}

// Refreshes status and remaining time in place. AppliedBastionLevel and the selection are left as
// they were.
void ExplorationStatusList::UpdateStatus(int64_t now) {
  for (ExplorationStatusData& slot : _statusList) slot.UpdateStatus(now);
}

}  // namespace Vantor
