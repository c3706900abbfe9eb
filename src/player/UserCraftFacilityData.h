#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "network/ApiResponseSchema.h"

namespace Vantor {

// Why a push was refused.
enum class CraftNoticeType : int32_t {
  None = 0,
  RequiredItemNotEnough = 1,
  NoEmptyFrameExists = 2,
};

// A facility at one moment: the recipe crafting then, if any, and those finished before it.
struct CraftingInfo {
  std::optional<int32_t> CurrentCraftingRecipeId;
  std::optional<int64_t> CurrentCraftingRecipeFinishAt;
  std::vector<int32_t> CompletedRecipeIds;
};

// One box of a craft facility.
struct CraftFrameData {
  // An empty frame: every number 0 but its own.
  explicit CraftFrameData(int32_t frameNumber) : FrameNumber(frameNumber) {}
  CraftFrameData(int32_t frameNumber, std::optional<int32_t> craftRecipeId, int64_t pushedAt, int64_t finishedAt,
                 int32_t orderInSamePushedAt)
      : FrameNumber(frameNumber),
        CraftRecipeId(craftRecipeId),
        PushedAt(pushedAt),
        FinishedAt(finishedAt),
        OrderInSamePushedAt(orderInSamePushedAt) {}
  explicit CraftFrameData(const Network::ApiResponseSchema::Definition::CraftProduct& product)
      : CraftFrameData(product.frame_number, product.craft_id, product.pushed_at, product.finished_at, product.order) {}

  bool IsEmpty() const { return !CraftRecipeId.has_value(); }
  bool HasFinished() const { return CraftRecipeId.has_value() && TotalRemainTime <= 0; }

  int32_t FrameNumber;
  std::optional<int32_t> CraftRecipeId;  // null: an empty frame
  int64_t PushedAt = 0;
  int64_t FinishedAt = 0;
  int64_t TotalRemainTime = 0;  // FinishedAt minus the time of the last status refresh
  int32_t OrderInSamePushedAt = 0;  // rank among recipes pushed in the same second
};

// One craft facility: its level and its frames in queue order (the filled ones in crafting
// order, then the empty ones).
class UserCraftFacilityData {
 public:
  using FacilityQueue = Network::ApiResponseSchema::Definition::FacilityQueue;

  // The server's queue in its order, then empty frames for the free numbers, lowest first.
  UserCraftFacilityData(int32_t facilityId, const FacilityQueue& queue);

  // Appends empty frames for the lowest unused numbers until there are UnlockedFrameCount frames.
  void AddEmptyFrame();
  // Pushes a recipe into the first empty frame whose number no pick animation still holds,
  // taking its materials from the player's items. It crafts once everything queued before it
  // has finished, and not before now. A refusal changes nothing and answers no frame.
  std::pair<CraftNoticeType, std::optional<CraftFrameData>> EnqueueRecipe(
      int32_t craftRecipeId, int64_t currentTime, std::span<const CraftFrameData> pickedAnimatingFrameList);
  // Takes the frame's product into the player's items and an empty frame of the same number to
  // the end of the queue. No frame of that number, or an empty one: nothing. Whether the frame
  // has finished is the caller's test.
  std::optional<CraftFrameData> RemoveFinishedRecipeAndAddItem(int32_t frameNumber);
  CraftingInfo CalcCraftingInfo(int64_t currentTime) const;
  CraftingInfo GetCraftingInfo(int32_t currentTime) const { return CalcCraftingInfo(currentTime); }
  bool IsCrafting(int32_t currentTime) const {
    return GetCraftingInfo(currentTime).CurrentCraftingRecipeId.has_value();
  }
  const CraftFrameData* GetProductByFrameNumber(int32_t frameNumber) const;
  // Each filled frame's time left as of currentTime; empty frames keep theirs.
  void RefreshRemainTimes(int64_t currentTime) {
    for (CraftFrameData& frame : _craftFrameList)
      if (!frame.IsEmpty()) frame.TotalRemainTime = frame.FinishedAt - currentTime;
  }
  // The finish time of the frame at that position of the queue.
  int64_t GetFinishedAtByOrder(int index) const {
    return _craftFrameList.at(static_cast<std::size_t>(index)).FinishedAt;
  }
  // No level step past the current one in the master data.
  bool IsLevelMax() const;

  int32_t FacilityId;
  int32_t FacilityLevel = 1;
  int32_t UnlockedFrameCount = 0;
  std::span<const CraftFrameData> CraftFrameList() const { return _craftFrameList; }

 private:
  std::vector<CraftFrameData> _craftFrameList;
};

}  // namespace Vantor
