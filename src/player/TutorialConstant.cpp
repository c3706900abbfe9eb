/*
 * Supplies the fixed cards, items, decks, rewards and statuses shown during the tutorial. The
 * lists tell one continuous story through shared ids and counts, so a change to one usually has to
 * be carried into the others. Data that depends on the master data sits in the DummyCards
 * singleton; most of the rest are function-local statics, built on the first call and returned by
 * reference from then on.
 */
#include "player/TutorialConstant.h"

#include <memory>
#include <string>

#include "records/ItemType.h"
#include "util/GenericSingleton.h"

namespace Vantor {
namespace {

// The order matters: the first two cards are in the deck from the start, and the third is the
// gacha result that joins it later. Other lists refer to them by index.
constexpr int32_t kDummyCardIds[] = {11001, 21001, 252001};

// Held per engine run: the parameters follow the master data of that run.
class DummyCards : public GenericSingleton<DummyCards> {
 public:
  std::vector<CardParameterData> list;
  // Parallel to list, with one entry per card in the same order.
  std::vector<DeckMemberListingCardData> selectableMembers;

 private:
  friend class GenericSingleton<DummyCards>;
  DummyCards() {
    // The parameters are read when the instance is created, so the master data has to be loaded by
    // then.
    for (int32_t cardId : kDummyCardIds) list.push_back(CardParameterData::CreateWithInitialParameter(cardId));
    // One status per entry of kDummyCardIds, in the same order; a card added there needs its
    // status here. The first two match the members of DummyDeckListBeforeSelectMember, and the
    // third can still be added.
    const DeckMemberSelectableStatusType statuses[] = {DeckMemberSelectableStatusType::ExistsInAnotherSlot,
                                                       DeckMemberSelectableStatusType::ExistsInAnotherSlot,
                                                       DeckMemberSelectableStatusType::Addable};
    // Runs after list is filled. Each member gets its own shared copy of the card, independent of
    // list.
    for (std::size_t i = 0; i < list.size(); ++i)
      selectableMembers.emplace_back(std::make_shared<const CardParameterData>(list[i]), statuses[i]);
  }
};

using Slots = std::vector<std::optional<int32_t>>;

// The three deck lists all go through here and so share id 1 and an empty name: they are one deck
// at successive steps. Callers pass six member slots and three item slots, with nullopt for an
// empty one.
TutorialConstant::Deck DummyDeck(Slots members, Slots items) {
  return {.id = 1, .name = std::string(), .members = std::move(members), .items = std::move(items)};
}

}  // namespace

// The reference belongs to the current DummyCards instance, so fetch it again rather than keep it
// beyond an engine run.
const std::vector<CardParameterData>& TutorialConstant::DummyCardList() { return DummyCards::Instance().list; }

const std::vector<DeckMemberListingCardData>& TutorialConstant::DummySelectableDeckmemberList() {
  return DummyCards::Instance().selectableMembers;
}

const std::vector<std::optional<CardExpData>>& TutorialConstant::DummyBattleExp() {
  // Six entries for the six member slots of the deck: the three cards, each with 0, then three
  // empty slots.
  static const std::vector<std::optional<CardExpData>> list{CardExpData(kDummyCardIds[0], 0), CardExpData(kDummyCardIds[1], 0),
                                                            CardExpData(kDummyCardIds[2], 0), std::nullopt, std::nullopt,
                                                            std::nullopt};
  return list;
}

const TutorialConstant::ItemCountDic& TutorialConstant::DummyItemDicBeforeExploration() {
  // The starting count of 2 equals the reward in DummyBattleRewardList.
  static const ItemCountDic dic{{1104, 2}};
  return dic;
}

const TutorialConstant::ItemCountDic& TutorialConstant::DummyItemDicAfterExploration() {
  // The 2 from before plus the 3 of DummyExplorationReceivedRewardList make 5.
  static const ItemCountDic dic{{1104, 5}};
  return dic;
}

const TutorialConstant::ItemCountDic& TutorialConstant::DummyItemDicAfterCraft() {
  // Crafting takes 3 of the 5 and adds one item 2201, which DummyDeckListAfterSelectItem then puts
  // into the deck.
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

const std::vector<TutorialConstant::GachaResult>& TutorialConstant::DummyGachaResultList() {
  // The third card, marked as joining for the first time; it is the Addable one among the
  // selectable members.
  static const std::vector<GachaResult> list{{.card_id = kDummyCardIds[2], .first_joined = true}};
  return list;
}

const std::vector<TutorialConstant::Deck>& TutorialConstant::DummyDeckListBeforeSelectMember() {
  // Two members, with the third slot left empty for the gacha card.
  static const std::vector<Deck> list{DummyDeck({kDummyCardIds[0], kDummyCardIds[1], std::nullopt, std::nullopt,
                                                 std::nullopt, std::nullopt},
                                                {std::nullopt, std::nullopt, std::nullopt})};
  return list;
}

const std::vector<TutorialConstant::Deck>& TutorialConstant::DummyDeckListAfterSelectMember() {
  // The same deck with the third card in the third slot and still no items.
  static const std::vector<Deck> list{DummyDeck({kDummyCardIds[0], kDummyCardIds[1], kDummyCardIds[2], std::nullopt,
                                                 std::nullopt, std::nullopt},
                                                {std::nullopt, std::nullopt, std::nullopt})};
  return list;
}

const std::vector<TutorialConstant::Deck>& TutorialConstant::DummyDeckListAfterSelectItem() {
  // The members are unchanged, and the crafted item 2201 fills the first item slot.
  static const std::vector<Deck> list{DummyDeck({kDummyCardIds[0], kDummyCardIds[1], kDummyCardIds[2], std::nullopt,
                                                 std::nullopt, std::nullopt},
                                                {2201, std::nullopt, std::nullopt})};
  return list;
}

const std::vector<TutorialConstant::ReceivedReward>& TutorialConstant::DummyExplorationReceivedRewardList() {
  // One fixed and one random reward; the random one's count of 3 is the step from
  // DummyItemDicBeforeExploration to DummyItemDicAfterExploration.
  static const std::vector<ReceivedReward> list{
      {.id = 1105,
       .reward_type = static_cast<int32_t>(RewardType::ITEM),
       .origin = static_cast<int32_t>(RewardOriginType::EXPLORATION_FIXED_REWARD),
       .count = 1},
      {.id = 1104,
       .reward_type = static_cast<int32_t>(RewardType::ITEM),
       .origin = static_cast<int32_t>(RewardOriginType::EXPLORATION_RANDOM_REWARD),
       .count = 3}};
  return list;
}

// An exploration that has not started: no members, and a finish time of 0. Returned by value, so a
// caller may change its copy without touching the list below.
TutorialConstant::ExplorationStatus TutorialConstant::GetDummyExplorationStatus() {
  return {.id = 0, .level = 1, .members = std::vector<std::optional<int32_t>>(), .finished_at = 0, .started = false};
}

const std::vector<TutorialConstant::ExplorationStatus>& TutorialConstant::DummyExplorationStatusListBefore() {
  static const std::vector<ExplorationStatus> list{GetDummyExplorationStatus()};
  return list;
}

const UserCraftData::FacilityMap& TutorialConstant::DummyCraftFacilityData() {
  // Facility 1 appears as map key, as constructor argument and as queue id, and the three have to
  // agree. The product queue is present but empty, so nothing is being crafted.
  static const UserCraftData::FacilityMap dic{
      {1, UserCraftFacilityData(1, UserCraftFacilityData::FacilityQueue{
                                  .id = 1,
                                  .level = 1,
                                  .product_queue = std::vector<Network::ApiResponseSchema::Definition::CraftProduct>(),
                                  .unlocked_count = 1})}};
  return dic;
}

}  // namespace Vantor
