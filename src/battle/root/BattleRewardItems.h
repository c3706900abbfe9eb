#pragma once

#include <vector>

#include "network/ApiResponseSchema.h"
#include "records/ItemIconUiData.h"

namespace Vantor {

namespace BattleUtil {

// The order of a reward list: fixed rewards, the three challenge rewards, the ranking event's
// total-score reward, the exchange-event bonus, then everything else; a stable sort, so rewards
// of one rank keep the server's order.
std::vector<ItemIconUiData> SortRewardItemList(std::vector<ItemIconUiData> list);

}  // namespace BattleUtil
}  // namespace Vantor
