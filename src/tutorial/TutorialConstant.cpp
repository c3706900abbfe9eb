/*
 * Supplies the fixed records the tutorial shows in place of server data. Most are function-local
 * statics, built at the first call and returned by reference; the cards sit in a singleton
 * instead, and the exploration status is also handed out by value. The records describe one
 * continuous story, so item counts, rewards and card ids have to agree with each other when one is
 * changed.
 */
#include "tutorial/TutorialConstant.h"

#include "framework/GenericSingleton.h"
#include "items/ItemType.h"

namespace Vantor {
namespace {

// The order matters: DummyCardParameter1 to 3 read the built list by position, and DummyBattleExp
// takes the ids by index.
constexpr int32_t kDummyCardIds[] = {11001, 21001, 252001};

// Held per engine run: the parameters follow the master data of that run.
class DummyCards : public GenericSingleton<DummyCards> {
 public:
  std::vector<CardParameterData> list;

 private:
  // Lets the base class reach the private constructor, so that no other code can create a second
  // instance.
  friend class GenericSingleton<DummyCards>;
  DummyCards() {
    // Needs the master data, so the first use of the card list has to come after that is loaded.
    for (int32_t cardId : kDummyCardIds) list.push_back(CardParameterData::CreateWithInitialParameter(cardId));
  }
};

}  // namespace

const std::vector<CardParameterData>& TutorialConstant::DummyCardList() { return DummyCards::Instance().list; }

const std::vector<std::optional<CardExpData>>& TutorialConstant::DummyBattleExp() {
  // Six slots in all; the empty optionals keep the places of the cards that are not there.
  static const std::vector<std::optional<CardExpData>> list{CardExpData(kDummyCardIds[0], 0), CardExpData(kDummyCardIds[1], 0),
                                                            CardExpData(kDummyCardIds[2], 0), std::nullopt, std::nullopt,
                                                            std::nullopt};
  return list;
}

const TutorialConstant::ItemCountDic& TutorialConstant::DummyItemDicBeforeExploration() {
  // Equals the two of item 1104 that DummyBattleRewardList hands out.
  static const ItemCountDic dic{{1104, 2}};
  return dic;
}

const TutorialConstant::ItemCountDic& TutorialConstant::DummyItemDicAfterExploration() {
  // Three more of item 1104 than before the exploration: 2 + 3 = 5.
  static const ItemCountDic dic{{1104, 5}};
  return dic;
}

const TutorialConstant::ItemCountDic& TutorialConstant::DummyItemDicAfterCraft() {
  // Crafting uses three of item 1104, 5 - 3 = 2, and yields one of item 2201.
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
  // A new value on each call, so a caller may change its copy without touching the shared list
  // below.
  return {.id = 0, .level = 1, .members = std::vector<std::optional<int32_t>>(), .finished_at = 0, .started = false};
}

const std::vector<TutorialConstant::ExplorationStatus>& TutorialConstant::DummyExplorationStatusListBefore() {
  static const std::vector<ExplorationStatus> list{GetDummyExplorationStatus()};
  return list;
}

const UserCraftData::FacilityMap& TutorialConstant::DummyCraftFacilityData() {
  // The number 1 appears as map key, facility id and queue id; change them together.
  static const UserCraftData::FacilityMap dic{
      {1, UserCraftFacilityData(1, UserCraftFacilityData::FacilityQueue{
                                  .id = 1,
                                  .level = 1,
                                  .product_queue = std::vector<Network::ApiResponseSchema::Definition::CraftProduct>(),
                                  .unlocked_count = 1})}};
  return dic;
}

}  // namespace Vantor
