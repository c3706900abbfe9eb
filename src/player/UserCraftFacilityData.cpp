/*
 * Runs one facility's craft queue as a vector whose order carries meaning. Enqueueing fills the
 * first usable empty frame and chains its finish time onto the latest one queued; picking a
 * product erases its frame and appends an empty one with the same number. Materials and products
 * go through the player's shared UserItemData. What is crafting or completed is not stored but
 * worked out from the finish times and the time passed in.
 */
#include "player/UserCraftFacilityData.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "data/MasterData.h"
#include "data/RequireRecord.h"
#include "data/SettingDataUtil.h"
#include "player/UserData.h"

namespace Vantor {

UserCraftFacilityData::UserCraftFacilityData(int32_t facilityId, const FacilityQueue& queue)
    : FacilityId(facilityId), FacilityLevel(queue.level), UnlockedFrameCount(queue.unlocked_count) {
  if (queue.product_queue) {
    for (const auto& product : *queue.product_queue) _craftFrameList.emplace_back(product);
  }
  AddEmptyFrame();
}

void UserCraftFacilityData::AddEmptyFrame() {
  // With 4 unlocked and frames 0 and 2 filled, this appends 1 and then 3. A queue already as long
  // as the unlocked count, or longer, is left as it is.
  for (int32_t number = 0; number < UnlockedFrameCount && std::cmp_less(_craftFrameList.size(), UnlockedFrameCount);
       ++number) {
    if (GetProductByFrameNumber(number) == nullptr) _craftFrameList.emplace_back(number);
  }
}

std::pair<CraftNoticeType, std::optional<CraftFrameData>> UserCraftFacilityData::EnqueueRecipe(
    int32_t craftRecipeId, int64_t currentTime, std::span<const CraftFrameData> pickedAnimatingFrameList) {
  // A picked frame is already empty in the list while its animation plays, so IsEmpty alone does
  // not show that its number is free.
  auto animating = [&](int32_t frameNumber) {
    return std::any_of(pickedAnimatingFrameList.begin(), pickedAnimatingFrameList.end(),
                       [&](const CraftFrameData& frame) { return frame.FrameNumber == frameNumber; });
  };
  auto target = std::find_if(_craftFrameList.begin(), _craftFrameList.end(), [&](const CraftFrameData& frame) {
    return frame.IsEmpty() && !animating(frame.FrameNumber);
  });
  // Tested before the materials, so when both are lacking the caller hears about the frame.
  if (target == _craftFrameList.end()) return {CraftNoticeType::NoEmptyFrameExists, std::nullopt};

  UserItemData& items = UserData::Instance().ItemData;
  const std::vector<ItemData> materials = SettingDataUtil::GetRequiredItemListForCraftRecipe(craftRecipeId);
  // The whole list is tested before the first SetCount, so a shortage takes nothing.
  if (!items.HasEnoughCount(materials)) return {CraftNoticeType::RequiredItemNotEnough, std::nullopt};
  for (const ItemData& material : materials)
    items.SetCount(material.ItemId, items.GetCount(material.ItemId) - material.Count);

  // Finished frames not yet picked count with their past time; animating ones are out of the queue.
  int64_t start = currentTime;
  // Empty frames hold 0 and do not raise the maximum. At time 1000 with queued finishes 900 and
  // 1300, a 60-second recipe ends at 1360; with nothing queued, at 1060.
  for (const CraftFrameData& frame : _craftFrameList) start = std::max(start, frame.FinishedAt);

  // Frames picked in this second still count for the order within it.
  int32_t order = 0;
  // Highest order plus one, not a count: if 0 and 1 were pushed in this second and 0 is gone, the
  // next is 2, where a count would repeat 1.
  auto countOrder = [&](const CraftFrameData& frame) {
    if (frame.PushedAt == currentTime) order = std::max(order, frame.OrderInSamePushedAt + 1);
  };
  std::for_each(_craftFrameList.begin(), _craftFrameList.end(), countOrder);
  std::for_each(pickedAnimatingFrameList.begin(), pickedAnimatingFrameList.end(), countOrder);

  // TotalRemainTime is not set here; HasFinished depends on it, so RefreshRemainTimes has to run
  // before that is asked of this frame.
  target->OrderInSamePushedAt = order;
  target->PushedAt = currentTime;
  target->FinishedAt = start + RequireRecord<CraftRecipeSettingData>(craftRecipeId).required_sec;
  target->CraftRecipeId = craftRecipeId;
  return {CraftNoticeType::None, *target};
}

std::optional<CraftFrameData> UserCraftFacilityData::RemoveFinishedRecipeAndAddItem(int32_t frameNumber) {
  auto it = std::find_if(_craftFrameList.begin(), _craftFrameList.end(),
                         [&](const CraftFrameData& frame) { return frame.FrameNumber == frameNumber; });
  if (it == _craftFrameList.end() || it->IsEmpty()) return std::nullopt;
  const CraftRecipeSettingData& recipe = RequireRecord<CraftRecipeSettingData>(*it->CraftRecipeId);
  UserItemData& items = UserData::Instance().ItemData;
  // A server count near the limit stays at it rather than overflowing.
  const int64_t produced = int64_t{items.GetCount(recipe.produced_item_id)} + recipe.produced_count;
  items.SetCount(recipe.produced_item_id,
                 static_cast<int32_t>(std::clamp<int64_t>(produced, INT32_MIN, INT32_MAX)));
  // Copied before the erase, which ends the iterator. Picking frame 0 from the queue 0, 1, 2
  // leaves 1, 2, 0, with 0 empty.
  CraftFrameData removed = *it;
  _craftFrameList.erase(it);
  _craftFrameList.emplace_back(frameNumber);
  return removed;
}

CraftingInfo UserCraftFacilityData::CalcCraftingInfo(int64_t currentTime) const {
  CraftingInfo info;
  for (const CraftFrameData& frame : _craftFrameList) {
    if (frame.IsEmpty()) continue;
    // Relies on the queue order: the first frame still unfinished is the one crafting, and the
    // break leaves out those waiting behind it. With finishes 100, 200 and 300 at time 200, two
    // are completed and the third is crafting, as a finish equal to the time counts as done.
    if (currentTime < frame.FinishedAt) {
      info.CurrentCraftingRecipeId = frame.CraftRecipeId;
      info.CurrentCraftingRecipeFinishAt = frame.FinishedAt;
      break;
    }
    info.CompletedRecipeIds.push_back(*frame.CraftRecipeId);
  }
  return info;
}

bool UserCraftFacilityData::IsLevelMax() const {
  auto table = MasterData::Instance().FacilityLevel();
  const std::span<const FacilityLevelSettingData> rows =
      table ? table->Array() : std::span<const FacilityLevelSettingData>();
  // Only the next level's row is looked for, so a missing table also reads as the highest level.
  return std::none_of(rows.begin(), rows.end(), [&](const FacilityLevelSettingData& row) {
    return row.facility_id == FacilityId && row.facility_level == FacilityLevel + 1;
  });
}

const CraftFrameData* UserCraftFacilityData::GetProductByFrameNumber(int32_t frameNumber) const {
  auto it = std::find_if(_craftFrameList.begin(), _craftFrameList.end(),
                         [&](const CraftFrameData& frame) { return frame.FrameNumber == frameNumber; });
  return it == _craftFrameList.end() ? nullptr : &*it;
}

}  // namespace Vantor
