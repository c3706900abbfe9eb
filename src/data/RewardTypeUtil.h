#pragma once

#include <cstdint>

#include "records/ItemType.h"

namespace Vantor::RewardTypeUtil {

// The item type of a reward; only ITEM looks the item up (its `type`). Throws for a reward type
// outside 1..6.
ItemType ConvertToItemType(RewardType rewardType, int32_t id);

// Whether the reward gives that item: the same id, and the item's type is the reward's item type.
bool IsMatchToItemId(RewardType rewardType, int32_t rewardValue, int32_t targetItemId);

}  // namespace Vantor::RewardTypeUtil
