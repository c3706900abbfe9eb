/*
 * Compares the fixed data of the tutorial with itself from step to step: the dummy decks before
 * and after each selection, the card picker's rows and the idle exploration slot. The card from
 * the dummy draw ties them together, since it must appear in the deck's third slot and as the one
 * addable row of the picker. Just the picker test loads the sample master data.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "player/PlayerStateSupport.h"
#include "player/TutorialConstant.h"
#include "util/Constant.h"

namespace Vantor::testing {
namespace {

using Slots = std::vector<std::optional<int32_t>>;

class TutorialConstantTest : public PlayerStateFixture {};

TEST_F(TutorialConstantTest, TheDummyDecksGrowByTheCardPickedThenByTheItem) {
  const auto& before = TutorialConstant::DummyDeckListBeforeSelectMember();
  const auto& afterMember = TutorialConstant::DummyDeckListAfterSelectMember();
  const auto& afterItem = TutorialConstant::DummyDeckListAfterSelectItem();
  // The shape is the same at each step: one deck with a fixed number of slots, where an empty slot
  // is an entry without a value and not a shorter list.
  for (const auto* decks : {&before, &afterMember, &afterItem}) {
    // Has to hold before front() is called, which is undefined on an empty list.
    ASSERT_EQ(decks->size(), 1u);
    EXPECT_EQ(decks->front().id, Constant::Battle::DefaultActiveDeckId);
    EXPECT_EQ(decks->front().name, std::optional<std::string>(""));
    EXPECT_EQ(decks->front().members->size(), static_cast<std::size_t>(Constant::Battle::DeckCardSlotCount));
    EXPECT_EQ(decks->front().items->size(), 3u);
  }
  const Slots noItems(3);
  EXPECT_EQ(*before.front().members, (Slots{11001, 21001, std::nullopt, std::nullopt, std::nullopt, std::nullopt}));
  // Taking the id from the draw result keeps the two in agreement: a changed card in one of them
  // alone fails here.
  EXPECT_EQ(*before.front().items, noItems);
  // The third slot takes the card the dummy draw brought.
  const int32_t drawn = TutorialConstant::DummyGachaResultList().at(0).card_id;
  EXPECT_EQ(*afterMember.front().members, (Slots{11001, 21001, drawn, std::nullopt, std::nullopt, std::nullopt}));
  EXPECT_EQ(*afterMember.front().items, noItems);
  // Choosing the item fills the first item slot and must leave the members alone.
  EXPECT_EQ(*afterItem.front().members, *afterMember.front().members);
  EXPECT_EQ(*afterItem.front().items, (Slots{2201, std::nullopt, std::nullopt}));
}

TEST_F(TutorialConstantTest, ThePickerOffersTheDrawnCardBesideTheTwoInTheDeck) {
  // Loaded before the lists are asked for, as this test reads card parameters such as the level.
  LoadSampleMasterData();
  const auto& rows = TutorialConstant::DummySelectableDeckmemberList();
  const auto& cards = TutorialConstant::DummyCardList();
  // Rows and cards correspond by index, so equal sizes are required before the loop compares them
  // pairwise.
  ASSERT_EQ(rows.size(), cards.size());
  const DeckMemberSelectableStatusType expected[] = {DeckMemberSelectableStatusType::ExistsInAnotherSlot,
                                                     DeckMemberSelectableStatusType::ExistsInAnotherSlot,
                                                     DeckMemberSelectableStatusType::Addable};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // Stops the test on a null parameter, which the next lines dereference.
    ASSERT_NE(rows[i].Parameter, nullptr);
    EXPECT_EQ(rows[i].Parameter->CardId(), cards[i].CardId()) << i;
    EXPECT_EQ(rows[i].Parameter->Level(), 1) << i;
    EXPECT_EQ(rows[i].SelectableStatus, expected[i]) << i;
  }
  EXPECT_EQ(rows[2].Parameter->CardId(), TutorialConstant::DummyGachaResultList().at(0).card_id);
  EXPECT_TRUE(TutorialConstant::DummyGachaResultList().at(0).first_joined);
}

TEST_F(TutorialConstantTest, TheDummyExplorationSlotIsIdleAndEachCallMakesANewOne) {
  // Taken by value, so the changes made further down touch this copy.
  TutorialConstant::ExplorationStatus status = TutorialConstant::GetDummyExplorationStatus();
  EXPECT_EQ(status.id, 0);
  EXPECT_EQ(status.level, 1);
  ASSERT_TRUE(status.members.has_value()) << "no members is an empty list";
  EXPECT_TRUE(status.members->empty());
  EXPECT_EQ(status.finished_at, 0);
  EXPECT_FALSE(status.started);
  // The tutorial's start fills one in; the slot the skip brings back is still idle.
  status.finished_at = 600;
  status.started = true;
  status.members->push_back(11001);
  // Asked for after the first copy was changed: finish time, start flag and members must all be
  // back to idle.
  const TutorialConstant::ExplorationStatus again = TutorialConstant::GetDummyExplorationStatus();
  EXPECT_EQ(again.finished_at, 0);
  EXPECT_FALSE(again.started);
  EXPECT_TRUE(again.members->empty());
  // The list shown before the exploration holds the same idle slot as the function returns, so
  // both sources have to change together.
  const auto& before = TutorialConstant::DummyExplorationStatusListBefore();
  ASSERT_EQ(before.size(), 1u);
  EXPECT_EQ(before[0].id, again.id);
  EXPECT_EQ(before[0].level, again.level);
  EXPECT_EQ(before[0].finished_at, 0);
  EXPECT_FALSE(before[0].started);
}

}  // namespace
}  // namespace Vantor::testing
