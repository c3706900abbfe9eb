#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "battle/root/BattleSceneSupport.h"

// One decision pass of auto play: the leader skill, then the fuel level, then every card without
// a unit by its first cost, then, once every filled slot has its unit, the tensions by the cost
// of the next raise; every press through the player's own handler.
namespace Vantor::testing {
namespace {

using namespace BattleIds;

class BattleAutoPriorityTest : public BattleSceneFixture {
 protected:
  static std::vector<int32_t> CardsOnField(BattleModel& battle) {
    std::vector<int32_t> ids;
    for (const auto& unit : battle.UnitModel().SpawnedPlayerUnitList()) ids.push_back(unit->CardData->CardId);
    std::sort(ids.begin(), ids.end());
    return ids;
  }
  static void SetFuel(BattleModel& battle, int32_t fuel) {
    battle.FuelModel().ChangeFuel(-battle.FuelModel().CurrentFuel());
    battle.FuelModel().ChangeFuel(fuel);
  }
};

// A leader skill that gives 200 fuel pays for the level-up in the same pass.
TEST_F(BattleAutoPriorityTest, TheLeaderSkillComesBeforeTheFuelLevelAndTheLevelBeforeAnyCard) {
  tables.leaderSkills = {LeaderSkillRow(Leader * 100 + 1, 1, 2, {200, 200, 200, 200, 200})};
  tables.leaderSkills[0].affected_unit_range = 0;
  BattleModel& battle = StartBattle();
  battle.LeaderSkillModel().ForceFinishCooldown();
  SetFuel(battle, 0);
  battle.AutoModel().ProceedAutoBattle();
  EXPECT_EQ(battle.FuelModel().CurrentLevel, 2);
  EXPECT_EQ(battle.FuelModel().CurrentFuel(), 0);
  EXPECT_TRUE(CardsOnField(battle).empty()) << "the level took the fuel first";
}

TEST_F(BattleAutoPriorityTest, CardsWithoutAUnitArePressedByTheirFirstCostTiesInSlotOrder) {
  struct Case {
    const char* name;
    std::vector<int32_t> guardCosts;
    std::vector<int32_t> archerCosts;
    int32_t guardTension;
    int32_t fuel;
    std::vector<int32_t> spawned;
  };
  const Case cases[] = {
      // The guard's first cost is 50, though its spawn at tension 5 costs 90: it goes before the
      // archer's 80 and takes the fuel.
      {"by the first cost, not the spawn's", {50, 60, 70, 80, 90}, {80, 80, 80, 80, 80}, 5, 90, {Guard}},
      {"the cheaper first", {50, 60, 70, 80, 90}, {40, 80, 80, 80, 80}, 1, 90, {Guard, Archer}},
      {"a tie goes to the earlier slot", {60, 60, 60, 60, 60}, {60, 60, 60, 60, 60}, 1, 60, {Guard}},
      {"what cannot be paid is skipped", {50, 60, 70, 80, 90}, {500, 500, 500, 500, 500}, 1, 150,
       {Leader, Guard}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    tables = DefaultBattleTables();
    tables.cards[1].cost_list = c.guardCosts;
    tables.cards[2].cost_list = c.archerCosts;
    BattleStart start;
    start.deck = {std::nullopt, Guard, Archer, Leader, std::nullopt, std::nullopt};
    BattleModel& battle = StartBattle(start);
    battle.CardModel().DeckCardDataList()[1]->Tension = c.guardTension;
    SetFuel(battle, c.fuel);
    battle.AutoModel().ProceedAutoBattle();
    std::vector<int32_t> expected = c.spawned;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(CardsOnField(battle), expected);
  }
}

// The units are counted again after the spawns: the pass that puts out the last filled slot's
// unit already raises tensions, the cheapest raise first.
TEST_F(BattleAutoPriorityTest, TensionsRiseInThePassThatFillsTheFieldCheapestRaiseFirst) {
  struct Case {
    const char* name;
    std::vector<std::optional<int32_t>> deck;
    int32_t fuel;
    int32_t leaderTension;
    int32_t guardTension;
  };
  const Case cases[] = {
      // Spawns 100 + 50, then the guard's raise 60; the leader's 200 is not left.
      {"both out and the guard raised", {Leader, std::nullopt, Guard}, 210, 1, 2},
      {"both raised", {Leader, std::nullopt, Guard}, 410, 2, 2},
      {"a slot still empty of its unit raises nothing", {Leader, Guard, Archer}, 210, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    tables.fuels[0].required_fuel_for_next_level = 10000;  // no level-up takes the fuel
    BattleStart start;
    start.deck = c.deck;
    start.deck.resize(6);
    BattleModel& battle = StartBattle(start);
    SetFuel(battle, c.fuel);
    battle.AutoModel().ProceedAutoBattle();
    const auto& cards = battle.CardModel().DeckCardDataList();
    EXPECT_EQ(cards[0]->Tension, c.leaderTension);
    const auto guard = std::find_if(cards.begin(), cards.end(), [](const auto& card) { return card && card->CardId == Guard; });
    EXPECT_EQ((*guard)->Tension, c.guardTension);
    EXPECT_EQ(battle.ItemModel().ItemList()[0]->RemainCount, 2) << "items are never used";
  }
}

}  // namespace
}  // namespace Vantor::testing
