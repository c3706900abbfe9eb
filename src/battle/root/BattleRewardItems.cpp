/*
 * Orders rewards for display by giving each origin a rank and sorting on it; origins without a
 * case share the last rank.
 */
#include "battle/root/BattleRewardItems.h"

#include <algorithm>


namespace Vantor {

namespace BattleUtil {

namespace {

int OriginRank(RewardOriginType origin) {
  switch (origin) {
    case RewardOriginType::STAGE_FIXED_REWARD: return 1;
    case RewardOriginType::STAGE_CHALLENGE1_REWARD: return 2;
    case RewardOriginType::STAGE_CHALLENGE2_REWARD: return 3;
    case RewardOriginType::STAGE_CHALLENGE3_REWARD: return 4;
    case RewardOriginType::RANKING_EVENT_TOTAL_SCORE_REWARD: return 5;
    case RewardOriginType::STAGE_EXCHANGE_EVENT_BONUS: return 6;
    default: return 7;
  }
}

}  // namespace

std::vector<ItemIconUiData> SortRewardItemList(std::vector<ItemIconUiData> list) {
  // Stability matters because ranks tie: challenge 1, fixed A, fixed B becomes fixed A, fixed B,
  // challenge 1.
  std::stable_sort(list.begin(), list.end(), [](const ItemIconUiData& a, const ItemIconUiData& b) {
    return OriginRank(a.RewardOriginType()) < OriginRank(b.RewardOriginType());
  });
  return list;
}

}  // namespace BattleUtil
}  // namespace Vantor
