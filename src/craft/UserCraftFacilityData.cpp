/*
 * Turns a facility's server queue into a list of craft frames: queued products first, then empty
 * frames for unlocked numbers without a product.
 */
#include "craft/UserCraftFacilityData.h"

#include <algorithm>
#include <utility>

namespace Vantor {

UserCraftFacilityData::UserCraftFacilityData(int32_t facilityId, const FacilityQueue& queue)
    : FacilityId(facilityId), FacilityLevel(queue.level), UnlockedFrameCount(queue.unlocked_count) {
  if (queue.product_queue) {
    for (const auto& product : *queue.product_queue) _craftFrameList.emplace_back(product);
  }
  AddEmptyFrame();
}

void UserCraftFacilityData::AddEmptyFrame() {
  // Appends without sorting: with 3 unlocked and only frame 1 queued, the list becomes 1, 0, 2.
  // Look frames up by number, not by position.
  for (int32_t number = 0; number < UnlockedFrameCount && std::cmp_less(_craftFrameList.size(), UnlockedFrameCount);
       ++number) {
    if (GetProductByFrameNumber(number) == nullptr) _craftFrameList.emplace_back(number);
  }
}

const CraftFrameData* UserCraftFacilityData::GetProductByFrameNumber(int32_t frameNumber) const {
  auto it = std::find_if(_craftFrameList.begin(), _craftFrameList.end(),
                         [&](const CraftFrameData& frame) { return frame.FrameNumber == frameNumber; });
  return it == _craftFrameList.end() ? nullptr : &*it;
}

}  // namespace Vantor
