/*
 * Prepares what the battle-skip animation shows: tickets spent, each deck card's growth and the
 * rewards. InitInfo takes the raw results, has the card model pair the experience before and
 * after, and lets GroupRewards merge equal rewards into single icons.
 */
#include "battle/root/BattleSkipAnimationModel.h"

#include <algorithm>

#include "battle/core/BattleArithmetic.h"
#include "battle/root/BattleRewardItems.h"

namespace Vantor {

void BattleSkipAnimationModel::InitInfo(int32_t consumedSkipTicketCount,
                                        const std::vector<std::optional<CardExpData>>& beforeCardExpList,
                                        const std::vector<std::optional<CardExpData>>& afterCardExpList,
                                        const std::vector<ReceivedReward>& receivedRewards) {
  ConsumedSkipTicketCount = consumedSkipTicketCount;
  RewardData.DeckMemberExpDataList = BattleCardModel::CreateCharaStatusList(beforeCardExpList, afterCardExpList);
  RewardData.RewardItemList = GroupRewards(receivedRewards);
}

// Rewards merge only when origin, item type and id all agree: 3 and 2 of one item from the same
// origin show as 5, from two origins as two icons. Groups keep the order in which they first
// appear.
std::vector<ItemIconUiData> BattleSkipAnimationModel::GroupRewards(const std::vector<ReceivedReward>& receivedRewards) {
  struct Group {
    ItemIconUiData first;
    // 64 bits wide, so the sum can pass the 32-bit range before it is clamped.
    int64_t count = 0;
  };
  std::vector<Group> groups;
  for (const ReceivedReward& reward : receivedRewards) {
    const ItemIconUiData icon = reward.ConvertToItemIconUiData();
    auto group = std::find_if(groups.begin(), groups.end(), [&](const Group& g) {
      return g.first.RewardOriginType() == icon.RewardOriginType() && g.first.ItemType() == icon.ItemType() &&
             g.first.Id() == icon.Id();
    });
    // The insertion may move the vector's storage, so the iterator is taken anew from its result.
    // The group starts at 0 because the next line adds the first reward too; a reward without a
    // count adds 0.
    if (group == groups.end()) group = groups.insert(groups.end(), Group{icon, 0});
    group->count += icon.Count().value_or(0);
  }
  std::vector<ItemIconUiData> grouped;
  for (const Group& g : groups) {
    // A sum past the counter's range shows the largest count rather than a wrapped one.
    grouped.emplace_back(g.first.ItemType(), g.first.Id(), BattleArithmetic::ClampToInt32(g.count),
                         g.first.RewardOriginType(), false, false, std::nullopt);
  }
  return grouped;
}

}  // namespace Vantor
