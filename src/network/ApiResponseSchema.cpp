/*
 * Turns a received reward into the data of an item icon.
 */
#include "network/ApiResponseSchema.h"

#include "data/RewardTypeUtil.h"
#include "records/ItemIconUiData.h"

namespace Vantor::Network::ApiResponseSchema::Definition {

// The id is used twice: to work out the item type together with reward_type, and as the icon's own
// id.
ItemIconUiData ReceivedReward::ConvertToItemIconUiData() const {
  return ItemIconUiData(RewardTypeUtil::ConvertToItemType(static_cast<RewardType>(reward_type), id), id, count,
                        static_cast<RewardOriginType>(origin), false, false, std::nullopt);
}

}  // namespace Vantor::Network::ApiResponseSchema::Definition
