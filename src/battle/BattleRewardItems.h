#pragma once

#include <vector>

#include "items/ItemIconUiData.h"
#include "network/ApiResponseSchema.h"

namespace Vantor {

// The icon of a received reward: its item type from the reward type, the id, the count, where
// it comes from; not grayed out, not locked. Throws for a reward type outside 1..6.
ItemIconUiData ConvertToItemIconUiData(const Network::ApiResponseSchema::Definition::ReceivedReward& reward);

namespace BattleUtil {

// The order of a reward list: fixed rewards, the three challenge rewards, the ranking event's
// total-score reward, the exchange-event bonus, then everything else; a stable sort, so rewards
// of one rank keep the server's order.
std::vector<ItemIconUiData> SortRewardItemList(std::vector<ItemIconUiData> list);

}  // namespace BattleUtil
}  // namespace Vantor
