/*
 * Checks the helpers that sort, filter and query lists of cards, along with the lookups of costs,
 * experience and skills in the master records. A listing first drops the cards of other unit
 * types, then orders the rest by the chosen key, with ties settled by card id; the deck picker
 * also groups its rows by status before that key counts. Most tests need only the installed card
 * tables. The deck snapshot depends on the player's cards and the tutorial flag in UserData as
 * well, so it has a fixture of its own that starts the engine first.
 */
#include "data/CardUtil.h"
#include "player/CardExpListInDeck.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "cards/CardTestTables.h"
#include "data/SettingDataUtil.h"
#include "engine/core/Random.h"
#include "engine/testing/EngineFixture.h"
#include "player/UserData.h"

namespace Vantor {
namespace {

using testing::InstallCardTables;
using testing::TestCard;

class CardUtilTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Cards 11 and 12 share a character (1); 12, 20 and 30 tie on hit points.
    InstallCardTables({
        TestCard(11, 1, 1, 500, 100, 50),
        TestCard(12, 2, 2, 700, 100, 60),
        TestCard(20, 3, 5, 700, 300, 40),
        TestCard(30, 4, 2, 700, 200, 30),
        TestCard(40, 1, 3, 900, 100, 20),
    });
  }

  static std::vector<int32_t> Ids(const std::vector<CardParameterData>& list) {
    std::vector<int32_t> ids;
    for (const auto& card : list) ids.push_back(card.CardId());
    return ids;
  }

  // Without experience and at rank 1 a card has its initial stats, so the numbers in the table
  // above are the sort keys themselves.
  static CardParameterData Card(int32_t id, int32_t exp = 0, int32_t rank = 1) { return {id, exp, rank, 1, 1}; }
};

TEST_F(CardUtilTest, TiesOnTheSortKeyComeOutByCardIdDescendingInBothDirections) {
  const std::vector<CardParameterData> cards = {Card(12), Card(40), Card(20), Card(11), Card(30)};
  struct Case {
    CardSortType sort;
    bool ascending;
    std::vector<int32_t> ids;
  };
  // The direction applies to the key alone. By hit points ascending, 11 (500) comes first and 40
  // (900) last, but the three cards with 700 stay in the order 30, 20, 12. By attack ascending,
  // 40, 12 and 11 share 100 and so come out with the highest id first.
  const Case cases[] = {
      {CardSortType::Hp, false, {40, 30, 20, 12, 11}},
      {CardSortType::Hp, true, {11, 30, 20, 12, 40}},
      {CardSortType::Id, false, {40, 30, 20, 12, 11}},
      {CardSortType::Id, true, {11, 12, 20, 30, 40}},
      {CardSortType::Atk, true, {40, 12, 11, 30, 20}},
      {CardSortType::Rarity, false, {30, 20, 12, 40, 11}},
  };
  for (const Case& c : cases) {
    CardListingConditionData condition{c.sort, BattleUnitType::All, c.ascending};
    EXPECT_EQ(Ids(CardUtil::CardDataListWithCondition(cards, condition)), c.ids)
        << static_cast<int>(c.sort) << (c.ascending ? " ascending" : " descending");
  }
}

TEST_F(CardUtilTest, SortingByIdKeepsCopiesOfACardInTheirOrder) {
  // Three copies of card 12 tie on the key and on the id, so only a stable sort keeps their
  // experience in the input order of 50, 0, 100.
  const std::vector<CardParameterData> cards = {Card(12, 50), Card(11), Card(12, 0), Card(12, 100)};
  auto sorted = CardUtil::CardDataListWithCondition(cards, {CardSortType::Id, BattleUnitType::All, false});
  ASSERT_EQ(Ids(sorted), (std::vector<int32_t>{12, 12, 12, 11}));
  EXPECT_EQ(sorted[0].TotalExp(), 50);
  EXPECT_EQ(sorted[1].TotalExp(), 0);
  EXPECT_EQ(sorted[2].TotalExp(), 100);
}

TEST_F(CardUtilTest, TheUnitTypeFilterKeepsOnlyThatType) {
  const std::vector<CardParameterData> cards = {Card(12), Card(40), Card(20), Card(11), Card(30)};
  auto only = [&](BattleUnitType type) {
    return Ids(CardUtil::CardDataListWithCondition(cards, {CardSortType::Id, type, true}));
  };
  // All switches the filter off, while None is a filter that no card matches; mixing the two up
  // would empty the list.
  EXPECT_EQ(only(BattleUnitType::Guard), (std::vector<int32_t>{12, 30}));
  EXPECT_EQ(only(BattleUnitType::All).size(), 5u);
  EXPECT_TRUE(only(BattleUnitType::None).empty());
  EXPECT_TRUE(only(BattleUnitType::Assault).empty());
}

TEST_F(CardUtilTest, ThePickerGroupsRowsBeforeSortingThem) {
  using Status = DeckMemberSelectableStatusType;
  auto row = [](int32_t id, Status status) {
    return DeckMemberListingCardData(std::make_shared<const CardParameterData>(id, 0, 1, 1, 1), status);
  };
  // Card 12 appears twice with different statuses, so a row is identified by card and status
  // together.
  const std::vector<DeckMemberListingCardData> rows = {
      row(11, Status::Addable), row(30, Status::ExistsInAnotherSlot), row(40, Status::Addable),
      row(20, Status::Removable), row(12, Status::ExistsInAnotherSlot), row(12, Status::Addable),
  };
  auto ids = [](const std::vector<DeckMemberListingCardData>& list) {
    std::vector<std::string> out;
    for (const auto& r : list) {
      out.push_back(std::to_string(r.Parameter->CardId()) + ":" + std::to_string(static_cast<int>(r.SelectableStatus)));
    }
    return out;
  };
  // The groups come as Removable, ExistsInAnotherSlot, Addable, which is not the numeric order of
  // the statuses. Within a group the usual rules hold: 30 and 12 tie on 700 hit points and go by
  // id descending, and the addable cards rise from 500 to 700 to 900.
  EXPECT_EQ(ids(CardUtil::CardDataListWithCondition(rows, {CardSortType::Hp, BattleUnitType::All, true})),
            (std::vector<std::string>{"20:1", "30:2", "12:2", "11:0", "12:0", "40:0"}));
  // The filter leaves only cards 30 and 12. The group order stays the same when the direction is
  // descending, so the addable 12 is still last.
  EXPECT_EQ(ids(CardUtil::CardDataListWithCondition(rows, {CardSortType::Id, BattleUnitType::Guard, false})),
            (std::vector<std::string>{"30:2", "12:2", "12:0"}));
}

TEST_F(CardUtilTest, EachSortTypeHasItsKey) {
  const CardParameterData card = Card(20, 20, 2);  // level 2 at rarity 3
  // Values outside the enum fall back to defence instead of failing, as the last two entries show.
  const std::map<CardSortType, int32_t> keys = {
      {CardSortType::Id, 20},  {CardSortType::Rarity, 3}, {CardSortType::Rank, 2}, {CardSortType::Level, 2},
      {CardSortType::Cost, 7}, {CardSortType::Hp, card.Hp()}, {CardSortType::Atk, card.Atk()},
      {CardSortType::Def, card.Def()}, {static_cast<CardSortType>(99), card.Def()},
      {static_cast<CardSortType>(-1), card.Def()},
  };
  for (const auto& [type, key] : keys) {
    // The key can be had directly or through a function made for the type; both ways must agree,
    // or a list could be ordered by another value than the one looked up.
    EXPECT_EQ(CardUtil::GetCardParameterForSorting(card, type), key) << static_cast<int>(type);
    EXPECT_EQ(CardUtil::GetSortFuncWithCardParameter(type)(card), key) << static_cast<int>(type);
  }
}

TEST_F(CardUtilTest, LeaderAndRandomMemberComeFromFilledSlots) {
  using Members = std::vector<std::optional<int32_t>>;
  const Members empty(6);
  EXPECT_EQ(CardUtil::GetLeaderCardId(empty), std::nullopt);
  EXPECT_EQ(CardUtil::GetRandomMemberCardId(empty), std::nullopt);
  // A list without any slots must not be indexed, so it has no leader either.
  EXPECT_EQ(CardUtil::GetLeaderCardId(Members{}), std::nullopt);

  const Members members = {std::nullopt, 12, std::nullopt, 30, std::nullopt, std::nullopt};
  // The leader is whatever sits in the first slot; the card in the second slot does not move up to
  // replace it.
  EXPECT_EQ(CardUtil::GetLeaderCardId(members), std::nullopt) << "an empty first slot has no leader";
  EXPECT_EQ(CardUtil::GetLeaderCardId(Members{40, 12}), 40);
  // A fixed seed makes the draws repeatable. In 64 draws both filled slots must turn up, and
  // value() throws if an empty slot is ever drawn.
  engine::Random::InitState(7);
  std::set<int32_t> drawn;
  for (int i = 0; i < 64; ++i) drawn.insert(CardUtil::GetRandomMemberCardId(members).value());
  EXPECT_EQ(drawn, (std::set<int32_t>{12, 30}));
}

TEST_F(CardUtilTest, StageConditionsMatchTheirTargetType) {
  using Target = StageRequiredConditionTargetType;
  using Condition = StageRequiredConditionType;
  const std::vector<int32_t> deck = {11, 30};  // characters 1 and 3, unit types 1 and 2, rarities 1 and 4
  struct Case {
    Target target;
    int32_t value;
    bool included;
  };
  // One matching card in the deck is enough: card 30 alone meets a rarity of at least 4. An
  // unknown target type matches nothing, even though 30 is the id of a card in the deck.
  const Case cases[] = {
      {Target::CardId, 30, true},       {Target::CardId, 12, false},
      {Target::CharacterId, 1, true},   {Target::CharacterId, 2, false},
      {Target::UnitType, 2, true},      {Target::UnitType, 5, false},
      {Target::RarityGreaterThanOrEqual, 4, true}, {Target::RarityGreaterThanOrEqual, 5, false},
      {static_cast<Target>(0), 30, false}, {static_cast<Target>(5), 30, false},
  };
  for (const Case& c : cases) {
    const int t = static_cast<int>(c.target);
    EXPECT_EQ(CardUtil::IsIncludeStageRequiredCondition(c.target, c.value, deck), c.included) << t << "/" << c.value;
    EXPECT_EQ(CardUtil::IsSatisfiedStageRequiredCondition(c.target, Condition::Required, c.value, deck), c.included);
    // Rejected is the plain opposite of Required, so a condition with an unknown target type
    // counts as satisfied when it is a rejection.
    EXPECT_EQ(CardUtil::IsSatisfiedStageRequiredCondition(c.target, Condition::Rejected, c.value, deck), !c.included);
  }
  EXPECT_FALSE(CardUtil::IsIncludeStageRequiredCondition(Target::CardId, 11, {}));
  // An empty deck holds nothing that could be rejected, so the condition is met.
  EXPECT_TRUE(CardUtil::IsSatisfiedStageRequiredCondition(Target::UnitType, Condition::Rejected, 1, {}));
}

class DeckSnapshotTest : public engine::testing::EngineFixture {
 protected:
  // The tables hold the player's cards 11 and 30 and also the ids the tutorial uses. Only 11 and
  // 30 go into the player's possession, which lets the tests tell the two sources apart.
  void SetUp() override {
    EngineFixture::SetUp();
    InstallCardTables({TestCard(11, 1, 1, 500, 100, 50), TestCard(30, 4, 2, 700, 200, 30),
                       TestCard(11001, 1, 1, 500, 100, 50), TestCard(21001, 2, 2, 500, 100, 50),
                       TestCard(252001, 3, 5, 500, 100, 50)});
    using Status = Network::ApiResponseSchema::Definition::CharacterStatus;
    UserData::Instance().CharacterCardData.UpdatePossessedCardListFromServer(
        std::vector<Status>{{.id = 11, .exp = 300, .skill = 1, .leader = 1, .rank = 1},
                            {.id = 30, .exp = 1234, .skill = 1, .leader = 1, .rank = 2}});
  }
};

TEST_F(DeckSnapshotTest, OneEntryPerSlotFromThePlayersCards) {
  UserData::Instance().TutorialData.IsTutorialCompleted = true;
  // The snapshot keeps the slot positions, so empty slots stay in as empty entries. Card 99 is
  // neither in the tables nor held by the player.
  const std::vector<std::optional<int32_t>> deck = {30, std::nullopt, 99, 11, std::nullopt, std::nullopt};
  auto snapshot = CardUtil::CreateCardExpListInDeck(deck);
  ASSERT_EQ(snapshot.size(), 6u);
  EXPECT_EQ(snapshot[0], CardExpData(30, 1234));
  EXPECT_EQ(snapshot[1], std::nullopt);
  EXPECT_EQ(snapshot[2], std::nullopt) << "a card the player does not hold gives no bar rather than a crash";
  EXPECT_EQ(snapshot[3], CardExpData(11, 300));
}

TEST_F(DeckSnapshotTest, TheTutorialsCardsWhileItRuns) {
  // The tutorial is not marked as completed here. The player holds neither 21001 nor 11001, so
  // entries for them can only come from the tutorial's own cards, which have no experience.
  const std::vector<std::optional<int32_t>> deck = {21001, 11001, std::nullopt};
  auto snapshot = CardUtil::CreateCardExpListInDeck(deck);
  ASSERT_EQ(snapshot.size(), 3u);
  EXPECT_EQ(snapshot[0], CardExpData(21001, 0));
  EXPECT_EQ(snapshot[1], CardExpData(11001, 0));
  EXPECT_EQ(snapshot[2], std::nullopt);
}

TEST_F(CardUtilTest, CardLookupsOfTheMasterRecords) {
  // This is a local record passed to the lookups by argument; changing it leaves the installed
  // tables alone.
  CharacterCardSettingData card = TestCard(11, 1, 1, 500, 100, 50);
  // Each list gets values of its own, so a lookup that read the wrong rank, level or kind of list
  // would return something else.
  card.rank_2_required_item_id_list = {3001};
  card.rank_2_required_item_count_list = {2};
  card.rank_5_required_item_id_list = {3005, 3006};
  card.leader_skill_lv_3_required_item_count_list = {7};
  card.leader_skill_lv_5_required_item_id_list = {3101};
  EXPECT_EQ(SettingDataUtil::GetDefaultCost(card), 5);
  EXPECT_EQ(SettingDataUtil::GetRequiredItemIdListForRankUp(card, 2), (std::vector<int32_t>{3001}));
  EXPECT_EQ(SettingDataUtil::GetRequiredItemCountListForRankUp(card, 2), (std::vector<int32_t>{2}));
  EXPECT_EQ(SettingDataUtil::GetRequiredItemIdListForRankUp(card, 5), (std::vector<int32_t>{3005, 3006}));
  EXPECT_EQ(SettingDataUtil::GetRequiredItemCountListForLeaderSkillLevelUp(card, 3), (std::vector<int32_t>{7}));
  EXPECT_EQ(SettingDataUtil::GetRequiredItemIdListForLeaderSkillLevelUp(card, 5), (std::vector<int32_t>{3101}));

  // Returns the text of the error, or a fixed text when nothing was thrown, so that a missing
  // error shows up as a readable mismatch. Only runtime errors are caught; another type would fail
  // the test by itself.
  auto message = [](auto&& fn) {
    try {
      fn();
    } catch (const std::runtime_error& e) {
      return std::string(e.what());
    }
    return std::string("no exception");
  };
  // The number is the rank or level to be reached. A card starts at 1, so the valid targets are 2
  // to 5 and 1 is refused like the numbers outside the range.
  for (int32_t bad : {1, 6, 0, -2}) {
    EXPECT_EQ(message([&] { SettingDataUtil::GetRequiredItemIdListForRankUp(card, bad); }), "Invalid rank");
    EXPECT_EQ(message([&] { SettingDataUtil::GetRequiredItemCountListForRankUp(card, bad); }), "Invalid rank");
    EXPECT_EQ(message([&] { SettingDataUtil::GetRequiredItemIdListForLeaderSkillLevelUp(card, bad); }), "Invalid level");
    EXPECT_EQ(message([&] { SettingDataUtil::GetRequiredItemCountListForLeaderSkillLevelUp(card, bad); }),
              "Invalid level");
  }
  const ExpTableSettingData row{.id = 3, .required_total_exp_1 = 10, .required_total_exp_2 = 20,
                                .required_total_exp_3 = 30, .required_total_exp_4 = 40};
  for (int32_t rarity = 1; rarity <= 4; ++rarity) {
    // The row has one column for each rarity, filled so that rarity 3 must read 30.
    EXPECT_EQ(SettingDataUtil::GetRequiredTotalExpByRarity(row, rarity), rarity * 10);
  }
  for (int32_t bad : {0, 5}) {
    EXPECT_EQ(message([&] { SettingDataUtil::GetRequiredTotalExpByRarity(row, bad); }), "Invalid rarity");
  }
  // Cleared only now, because the default cost of the same record was read further up.
  card.cost_list.clear();
  EXPECT_EQ(message([&] { SettingDataUtil::GetDefaultCost(card); }), "Card 11 has no cost");

  // Unlocked skill counts per rank are 1, 1, 2, 2, 3.
  EXPECT_EQ(SettingDataUtil::GetBattleSkillUnlockedRank(11, 1), 1);
  // The answer is the lowest rank whose count reaches the skill number: the count first gets to 2
  // at rank 3 and to 3 at rank 5. No rank unlocks a fourth skill, so that gives no value instead
  // of an error.
  EXPECT_EQ(SettingDataUtil::GetBattleSkillUnlockedRank(11, 2), 3);
  EXPECT_EQ(SettingDataUtil::GetBattleSkillUnlockedRank(11, 3), 5);
  EXPECT_EQ(SettingDataUtil::GetBattleSkillUnlockedRank(11, 4), std::nullopt);
}

}  // namespace
}  // namespace Vantor
