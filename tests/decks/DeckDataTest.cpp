/*
 * Checks the recommended deck, the reading of deck lists and the sending of a recommendation from
 * the deck screen. Own sets the player's cards in the server's order, a DeckData is built from a
 * server deck, and SetRecommendedDeckMember fills its six member slots from the owned cards. The
 * last test runs the same filling through the button, the confirming popup and the request, so its
 * expected body repeats a result from the first test's table.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "cards/CardIconUi.h"
#include "data/CardSettingData.h"
#include "decks/DeckData.h"
#include "DeckTestSupport.h"

namespace Vantor::testing {
namespace {

// The sample cards by power at rank 1 without experience: 81001 LongRange 1784, 21002 Assault
// 1746, 252002 Support 1695, 71001 ShortRange 1609, 61001 Support 1566, 41001 Assault 1372,
// 31002 ShortRange 927, 51001 Support 903, 11002 Guard 885, 252001 LongRange 792, 11001
// ShortRange 744, 21001 Guard 733, 31001 LongRange 630.
TEST_F(DeckScreen, TheRecommendationFillsTheSlotsByTypeStrongestFirst) {
  struct Row {
    const char* name;
    std::vector<int32_t> owned;  // in the server's order
    DeckSlotList expected;
  };
  // The expected lists fit slots of Guard, Guard, Assault, ShortRange, LongRange and Support,
  // filled left to right. Each takes the strongest unused card of its type, or else the strongest
  // unused card of whatever type. In the second row 81001 and 21002 take the Guard slots, 41001
  // and 71001 match theirs, and with 81001 gone the LongRange slot gets 252002 (1695), leaving
  // 61001 for Support.
  const Row rows[] = {
      {"every card",
       {11001, 21001, 252001, 31001, 31002, 41001, 51001, 11002, 21002, 61001, 71001, 81001, 252002},
       {11002, 21001, 21002, 71001, 81001, 252002}},
      {"no Guard: the two strongest of any type",
       {61001, 41001, 71001, 252002, 21002, 81001},
       {81001, 21002, 41001, 71001, 252002, 61001}},
      {"fewer than six: the first slots, the rest empty",
       {31001, 11001, 41001},
       {41001, 11001, 31001, std::nullopt, std::nullopt, std::nullopt}},
      {"no card at all", {}, DeckSlotList(6)},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    std::vector<CharacterStatus> statuses;
    for (int32_t id : row.owned) statuses.push_back(Status(id));
    Own(statuses);
    DeckData deck(MakeDeck(1, "Deck 1", {11001}, {2201, std::nullopt}));
    deck.SetRecommendedDeckMember();
    EXPECT_EQ(deck.MemberCardIdList(), row.expected);
    EXPECT_EQ(deck.BattleItemIdList(), (DeckSlotList{2201, std::nullopt})) << "the items stay";
  }
}

TEST_F(DeckScreen, CardsOfEqualPowerAreRecommendedInTheServersOrder) {
  // 11901 is 11001 under another id: the same type and the same power.
  auto cards = SampleRows<CharacterCardSettingData>();
  // The loop runs over a copy because push_back on cards could invalidate its iterators.
  for (const CharacterCardSettingData& card : std::vector<CharacterCardSettingData>(cards))
    if (card.id == 11001) {
      CharacterCardSettingData copy = card;
      copy.id = 11901;
      cards.push_back(copy);
    }
  ReplaceTable(cards);
  // Both orders are tried, so a tie broken by id would fail one of them.
  for (const auto& order : {std::vector<int32_t>{11901, 11001}, std::vector<int32_t>{11001, 11901}}) {
    Own({Status(order[0]), Status(order[1])});
    ASSERT_EQ(UserData::Instance().CharacterCardData.GetCardParameter(11001)->TotalPower(),
              UserData::Instance().CharacterCardData.GetCardParameter(11901)->TotalPower());
    DeckData deck(MakeDeck(1, "Deck 1", {}));
    deck.SetRecommendedDeckMember();
    EXPECT_EQ(deck.MemberCardIdList(),
              (DeckSlotList{order[0], order[1], std::nullopt, std::nullopt, std::nullopt, std::nullopt}));
  }
}

TEST_F(DeckScreen, ThePowerCountsOwnedCardsOnlyAndShortListsReadAsEmptySlots) {
  DeckData deck(MakeDeck(4, "Four", {11001, std::nullopt, 252002, 21001}, {2201}));
  EXPECT_EQ(deck.TotalPower(), 744 + 733) << "252002 is not owned and adds nothing";
  EXPECT_EQ(deck.MemberAt(3), 21001);
  EXPECT_EQ(deck.MemberAt(4), std::nullopt);
  EXPECT_EQ(deck.MemberAt(-1), std::nullopt);
  EXPECT_EQ(deck.ItemAt(2), std::nullopt);
  // This list skips empty slots but keeps 252002, which the player doesn't own.
  EXPECT_EQ(deck.MemberCardIds(), (std::vector<int32_t>{11001, 252002, 21001}));

  Deck nulls;
  nulls.id = 5;
  DeckData empty(nulls);
  EXPECT_TRUE(empty.HasNoMember()) << "null lists read as empty";
  EXPECT_EQ(empty.Name, "");

  EditingDeckInfo info;
  EXPECT_EQ(info.CurrentDeckId, 1);
  // Deck 1 stands second in the list, so it has to be found by id and not by position.
  info.DeserializeFromServerData({MakeDeck(2, "Two", {11001}), MakeDeck(1, "One", {})});
  EXPECT_EQ(info.CurrentDeckData()->Name, "One");
  // With no deck of id 7 the pointer is null, while CurrentDeckOrEmpty gives an empty deck that
  // carries the id asked for.
  info.CurrentDeckId = 7;
  EXPECT_EQ(info.CurrentDeckData(), nullptr);
  EXPECT_EQ(info.CurrentDeckOrEmpty().Id, 7);
  EXPECT_TRUE(info.CurrentDeckOrEmpty().HasNoMember());
  info.DeserializeFromServerData({MakeDeck(3, "Three", {})});
  EXPECT_EQ(info.GetDeckData(2), nullptr) << "the decks are replaced whole";
}

TEST_F(DeckScreen, TheRecommendationIsSentWithItsNullsAndAConfirmedFailureResendsIt) {
  Own({Status(31001), Status(11001), Status(41001)});
  Answer(ApiType::DeckBuild, 500, SampleAnswer("Error"));
  Open(1000, {MakeDeck(1, "Deck 1", {11001}, {2201, std::nullopt, std::nullopt})});
  Tap(View().SetRecommendedMemberButton);
  WaitForPopup();
  EXPECT_EQ(ShownPopups().at(0).first, LocalizedString::Get("ds_recommend_title"));
  TapCancel();
  // The steps give a wrongly sent request time to reach the server before the count is read.
  Step(20);
  EXPECT_EQ(server.RequestCount(), 0u) << "Cancel sends nothing";

  Tap(View().SetRecommendedMemberButton);
  WaitForPopup();
  TapOk();
  WaitFor([&] { return RequestsTo(ApiType::DeckBuild) == 1; }, "no deck build sent");
  const std::string body =
      R"({"deck_id":1,"deck_name":"Deck 1","deck_members":[41001,11001,31001,null,null,null],"deck_items":[2201,null,null]})";
  EXPECT_EQ(LastBody(ApiType::DeckBuild), body);
  WaitForPopup("no failure popup");
  // The new answer has to be set before OK, because that tap resends. It's an empty object, so the
  // members shown afterwards come from the recommendation and not from the answer.
  Answer(ApiType::DeckBuild, 200, "{}");
  TapOk();
  WaitFor([&] { return RequestsTo(ApiType::DeckBuild) == 2; }, "the recommendation was not resent");
  EXPECT_EQ(LastBody(ApiType::DeckBuild), body);
  ui.WaitIdle();
  EXPECT_TRUE(Shown(Member(0)._cardUi->_cardRoot)) << "the new members show";
  EXPECT_FALSE(Shown(Member(2)._addableImage));
  EXPECT_TRUE(Shown(Member(3)._addableImage));
}

}  // namespace
}  // namespace Vantor::testing
