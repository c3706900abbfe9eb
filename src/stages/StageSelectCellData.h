#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "data/BattleStageSettingData.h"
#include "records/ItemData.h"

namespace Vantor {

// One row of a stage list, built from the master data and the player's state when the list is
// built.
struct StageSelectCellBaseData {
  // A stage the master data lacks throws.
  explicit StageSelectCellBaseData(int32_t stageId);
  virtual ~StageSelectCellBaseData() = default;

  int32_t StageId;
  bool IsCleared = false;
  // The stage's required mission while it is not cleared (reward received); a row with one is locked.
  std::optional<int32_t> RequiredMissionIdToUnlock;
  int32_t ClearedChallengeBitFlag = 0;
  int32_t BestClearedTime = 0;
  int32_t RecommendedPower = 0;
  ItemData FixedRewardItemData{0, 0};
  std::vector<ItemData> RandomRewardItemDataList;
};

// A row of a battle event's list, with the plays left (none: no limit).
struct EventStageSelectCellData : StageSelectCellBaseData {
  EventStageSelectCellData(int32_t stageId, std::optional<int32_t> remainPlayableCount)
      : StageSelectCellBaseData(stageId), RemainPlayableCount(remainPlayableCount) {}

  std::optional<int32_t> RemainPlayableCount;
  bool IsPlayable() const { return !RemainPlayableCount || *RemainPlayableCount > 0; }
};

// The random rewards a row shows: the pool as it stands, except on exchange-event stages, where
// each item shows once without a count, event items first, then by item type and id.
std::vector<ItemData> DisplayedRandomRewards(const BattleStageSettingData& stage, std::span<const ItemData> pool);

// Bit challengeNumber - 1 of the flag.
inline bool IsClearedChallenge(int32_t challengeNumber, int32_t clearedBitFlag) {
  return challengeNumber >= 1 && challengeNumber <= 31 && (clearedBitFlag & (1 << (challengeNumber - 1))) != 0;
}

// The stages of a list: of that type, whose required stage is none or cleared.
bool IsReachableStage(const BattleStageSettingData& stage);

}  // namespace Vantor
