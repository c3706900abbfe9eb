#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/HomeSettingData.h"
#include "network/ApiResponseSchema.h"

namespace Vantor {

enum class ExplorationStatus : int32_t { Explorable = 0, Exploring = 1, Finished = 2, NotEnoughToUnlock = 3 };

// The bastion level from which the slot at that index is open: the first bastion level row, in
// table order, with enough open slots; none when no row reaches the slot.
std::optional<int32_t> SlotUnlockLevel(int32_t slotIndex);
// The gem price of skipping: one unit, and one more for every full 900 seconds left.
int32_t ExplorationSkipRequiredGem(int32_t remainTime, int32_t gemPerUnit);

// The client's state of one exploration slot.
class ExplorationStatusData {
 public:
  ExplorationStatusData(int32_t slotIndex, int64_t now, int32_t placeId, std::vector<std::optional<int32_t>> members,
                        int64_t finishedAt, bool started, int32_t startedLevel);

  int32_t SlotIndex = 0;
  int32_t AppliedBastionLevel = 0;
  std::vector<std::optional<int32_t>> MemberCardIds;
  int64_t FinishedAt = 0;
  bool Started = false;
  int32_t RemainTime = 0;
  int32_t PlaceId = 0;
  ExplorationStatus Status = ExplorationStatus::NotEnoughToUnlock;

  // The master row of PlaceId; the place table holds it (a missing id became place 1).
  const ExplorablePointSettingData& PlaceSetting() const;
  // The place's duration, or 0 when even place 1 is missing from the table.
  int32_t RequiredSec() const;
  void ChangePlace(int32_t placeId) { PlaceId = placeId; }
  void UpdateStatus(int64_t now);
};

class ExplorationStatusList {
 public:
  using Record = Network::ApiResponseSchema::Definition::ExplorationStatus;

  const std::vector<ExplorationStatusData>& StatusList() const { return _statusList; }
  std::vector<ExplorationStatusData>& StatusList() { return _statusList; }
  // Survives rebuilds, but never points past the list: a shorter list selects its last slot and
  // an empty one none.
  // None also before the first list: the selection starts at 0 over an empty list.
  std::optional<int32_t> CurrentSelectedIndex() const {
    if (!_currentSelectedIndex || static_cast<std::size_t>(*_currentSelectedIndex) >= _statusList.size())
      return std::nullopt;
    return _currentSelectedIndex;
  }
  void SetCurrentSelectedIndex(int32_t index);
  // Null when nothing is selected.
  ExplorationStatusData* CurrentSelectedStatusData();
  const ExplorationStatusData* CurrentSelectedStatusData() const;

  void DeserializeFromServer(const std::vector<Record>& statuses);
  void DeserializeFromServer(const std::vector<Record>& statuses, int64_t now);
  void UpdateStatus(int64_t now);

 private:
  std::vector<ExplorationStatusData> _statusList;
  std::optional<int32_t> _currentSelectedIndex = 0;
};

}  // namespace Vantor
