#include "tutorial/TutorialConstant.h"

#include "items/ItemType.h"

namespace Vantor {

const TutorialConstant::ItemCountDic& TutorialConstant::DummyItemDicBeforeExploration() {
  static const ItemCountDic dic{{1104, 2}};
  return dic;
}

const TutorialConstant::ItemCountDic& TutorialConstant::DummyItemDicAfterExploration() {
  static const ItemCountDic dic{{1104, 5}};
  return dic;
}

const TutorialConstant::ItemCountDic& TutorialConstant::DummyItemDicAfterCraft() {
  static const ItemCountDic dic{{1104, 2}, {2201, 1}};
  return dic;
}

const std::vector<TutorialConstant::ReceivedReward>& TutorialConstant::DummyBattleRewardList() {
  static const std::vector<ReceivedReward> list{{.id = 1104,
                                                             .reward_type = static_cast<int32_t>(RewardType::ITEM),
                                                             .origin = static_cast<int32_t>(RewardOriginType::NONE),
                                                             .count = 2}};
  return list;
}

const std::vector<TutorialConstant::GachaEvent>& TutorialConstant::DummyGachaEventList() {
  static const std::vector<GachaEvent> list{GachaEvent(DummyGachaId)};
  return list;
}

TutorialConstant::ExplorationStatus TutorialConstant::GetDummyExplorationStatus() {
  return {.id = 0, .level = 1, .members = std::vector<std::optional<int32_t>>(), .finished_at = 0, .started = false};
}

const std::vector<TutorialConstant::ExplorationStatus>& TutorialConstant::DummyExplorationStatusListBefore() {
  static const std::vector<ExplorationStatus> list{GetDummyExplorationStatus()};
  return list;
}

const UserCraftData::FacilityMap& TutorialConstant::DummyCraftFacilityData() {
  static const UserCraftData::FacilityMap dic{
      {1, UserCraftFacilityData(1, UserCraftFacilityData::FacilityQueue{
                                  .id = 1,
                                  .level = 1,
                                  .product_queue = std::vector<Network::ApiResponseSchema::Definition::CraftProduct>(),
                                  .unlocked_count = 1})}};
  return dic;
}

}  // namespace Vantor
