/*
 * Checks the player's economy in a battle: fuel that fills over time, and cards that spend it to
 * spawn a unit or raise its tension. A press on a card goes through the card model, which looks at
 * the cooldown, the unit in the field and the fuel before it changes anything. Fuel is counted in
 * thousandths but compared and reported in whole units, and both models raise callbacks that the
 * tests record. Tables must be installed before a harness uses them, and the fuel model has to be
 * initialised before fuel is added.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "battle/core/BattleTestSupport.h"

namespace Vantor {
namespace {

using testing::BattleCard;
using testing::BattleHarness;
using testing::BattleTables;

constexpr int32_t CardA = 1001;
constexpr int32_t CardB = 1002;  // skills from tensions 1, 3 and 5

class BattleCardFuelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    tables.cards = {BattleCard(CardA, BattleUnitType::ShortRange, 100, 100, 40),
                    BattleCard(CardB, BattleUnitType::ShortRange, 100, 100, 40)};
    tables.cards[1].skill_required_tension_to_invoke_list = {1, 3, 5};
    // The row ids are built from card, skill and a final 1, for example 1002 * 100 + 1 * 10 + 1 =
    // 100211 for the first skill. Each skill's value is its own number, so a sum of percentages
    // shows which skills are running: 1 + 2 + 3 = 6 means all three.
    for (int32_t skill = 1; skill <= 3; ++skill) {
      BattlePlayerSkillEffectSettingData row;
      row.id = CardB * 100 + skill * 10 + 1;
      row.effect_type = static_cast<int32_t>(BattleContinuousEffectType::ChangeAtk);
      row.affected_unit_range = 1;
      row.effect_value_list = {skill};
      tables.playerSkills.push_back(row);
    }
    // The price in a row is what it costs to leave that level, so the last row has 0. A price of 0
    // would be met by any tank, which means that only the check for the top level can stop a press
    // there.
    tables.fuels = {{.id = 1, .max = 100, .increase_speed_per_sec = 10, .required_fuel_for_next_level = 20},
                    {.id = 2, .max = 150, .increase_speed_per_sec = 20, .required_fuel_for_next_level = 30},
                    {.id = 3, .max = 200, .increase_speed_per_sec = 30, .required_fuel_for_next_level = 0}};
    tables.Install();
  }

  // A battle whose fuel model is initialised, with that much fuel in thousandths.
  static void Fill(BattleHarness& h, int32_t milliFuel) {
    // Init comes first because it sets up the level and with it the cap that limits the fuel added
    // next.
    h.fuel().Init();
    h.fuel().ChangeMilliFuel(milliFuel);
  }
  static BattleCardData& Card(BattleHarness& h, std::size_t slot) { return *h.cards().DeckCardDataList().at(slot); }

  BattleTables tables;
};

TEST_F(BattleCardFuelTest, AFrameAtSixtyPerSecondAdds166Thousandths) {
  BattleHarness h;
  h.fuel().Init();
  std::vector<std::pair<int32_t, int32_t>> notices;
  h.fuel().OnUpdateFuel = [&](int32_t current, int32_t max) { notices.emplace_back(current, max); };
  h.fuel().UpdateModel();
  // 10 fuel per second over 1/60 s is 166.67 thousandths, cut to 166 in each frame. The lost
  // fraction is not carried over, so 60 frames give 60 * 166 = 9960 and not 10000.
  EXPECT_EQ(h.fuel().CurrentMilliFuel(), 166);
  for (int i = 1; i < 60; ++i) h.fuel().UpdateModel();
  EXPECT_EQ(h.fuel().CurrentMilliFuel(), 9960);
  EXPECT_EQ(h.fuel().CurrentFuel(), 9) << "ten whole units take more than a second of frames";
  // The callback is raised in each of the 60 frames, also when the whole number it reports has not
  // changed.
  EXPECT_EQ(notices.size(), 60u);
  EXPECT_EQ(notices.back(), (std::pair<int32_t, int32_t>{9, 100}));
}

TEST_F(BattleCardFuelTest, TheTankHoldsBetweenZeroAndTheLevelsCap) {
  BattleHarness h;
  Fill(h, 99000);
  int gains = 0;
  h.battle.OnGainFuel = [&] { ++gains; };
  // 99 + 5 would be 104, so the cap of 100 at level 1 cuts the gain. The battle's own callback for
  // a gain is still raised once.
  h.battle.ApplyDirectEffect(BattleDirectEffectType::GainFuel, BattleTargetUnitRangeType::Self, BattleUnitType::All, 5);
  EXPECT_EQ(h.fuel().CurrentFuel(), 100) << "what the cap does not hold is lost";
  EXPECT_EQ(gains, 1);
  h.units().OnGainFuelByAttack(3);
  EXPECT_EQ(h.fuel().CurrentFuel(), 100);
  h.battle.ApplyDirectEffect(BattleDirectEffectType::GainFuel, BattleTargetUnitRangeType::Self, BattleUnitType::All,
                             -300);
  EXPECT_EQ(h.fuel().CurrentMilliFuel(), 0) << "never below 0";
  // In thousandths this amount is 2,000,000,000,000, far beyond 32 bits. The sum has to be formed
  // or limited in a wider range before it is stored, or it could wrap to a negative value and
  // empty the tank.
  h.fuel().ChangeFuel(2000000000);
  EXPECT_EQ(h.fuel().CurrentFuel(), 100) << "a huge gain is clamped, not wrapped";
}

TEST_F(BattleCardFuelTest, APressSpawnsAtTheCardsTensionAndAPressWithTheUnitOutRaisesIt) {
  BattleHarness h;
  h.time.SetDeltaTime(0.25f);
  h.SetDeck({CardA});
  Fill(h, 10000);
  std::vector<int32_t> updates;
  h.cards().OnUpdateCard = [&](BattleCardData& card) { updates.push_back(card.IndexInDeck); };
  // The same button does two things: with no unit in the field it spawns one, and with the unit
  // out it raises the tension. Only the raise starts a cooldown here.
  h.cards().OnClickCardButton(0);
  EXPECT_TRUE(h.units().GetExistingPlayerUnit(CardA));
  EXPECT_EQ(h.fuel().CurrentFuel(), 9) << "cost_list[0] at tension 1";
  EXPECT_EQ(Card(h, 0).RemainCooldownSec, 0) << "a spawn starts no cooldown";
  EXPECT_TRUE(Card(h, 0).HasAlreadySpawnedOnce);

  h.cards().OnClickCardButton(0);
  EXPECT_EQ(Card(h, 0).Tension, 2);
  EXPECT_EQ(h.fuel().CurrentFuel(), 7) << "cost_list[1] for tension 2";
  EXPECT_EQ(Card(h, 0).TotalCooldownSec, 2.0f);
  EXPECT_EQ(updates, (std::vector<int32_t>{0, 0}));
  h.cards().OnClickCardButton(0);
  EXPECT_EQ(Card(h, 0).Tension, 2) << "cooling";
  // 8 updates of 0.25 s make up the 2 s. After 7 of them 0.25 s is left, so the test catches a
  // countdown that ends one frame early as well as one that ends late.
  for (int i = 0; i < 7; ++i) h.cards().UpdateCardCooldown();
  EXPECT_GT(Card(h, 0).RemainCooldownSec, 0);
  h.cards().UpdateCardCooldown();
  EXPECT_EQ(Card(h, 0).RemainCooldownSec, 0) << "exactly 2 s of scaled time";
  // Two notices come from the spawn and the raise, and eight from the countdown, the last of which
  // reports the 0. The press refused while cooling added none.
  EXPECT_EQ(updates.size(), 2u + 8u);
  h.cards().UpdateCardCooldown();
  EXPECT_EQ(updates.size(), 10u) << "a card that does not cool raises nothing";
}

TEST_F(BattleCardFuelTest, FuelIsComparedInWholeUnits) {
  tables.cards[0].cost_list = {5, 5, 5, 5, 5};
  // SetUp has already installed the tables, so a changed row takes effect only after they are
  // installed again, before the deck is built.
  tables.Install();
  BattleHarness h;
  h.SetDeck({CardA});
  Fill(h, 4999);
  h.cards().OnClickCardButton(0);
  EXPECT_FALSE(h.units().GetExistingPlayerUnit(CardA)) << "4999 thousandths are 4 fuel";
  EXPECT_EQ(h.fuel().CurrentMilliFuel(), 4999);
  // One more thousandth makes 5000, exactly the price of 5. The spawn must accept equality and
  // leaves an empty tank.
  h.fuel().ChangeMilliFuel(1);
  h.cards().OnClickCardButton(0);
  EXPECT_TRUE(h.units().GetExistingPlayerUnit(CardA));
  EXPECT_EQ(h.fuel().CurrentMilliFuel(), 0);
}

TEST_F(BattleCardFuelTest, AFullyRaisedCardIsIgnoredUntilItsUnitFallsThenRespawnsWithEverySkill) {
  BattleHarness h;
  // The second argument decides how many of the card's skills are unlocked. With 3, all three
  // skills are available once the tension reaches 5, which the sum at the end relies on.
  h.player.Own(CardB, 3);
  h.SetDeck({CardB});
  Fill(h, 100000);
  h.cards().OnClickCardButton(0);
  for (int tension = 2; tension <= 5; ++tension) {
    // The cooldown from the previous raise is cleared by hand; otherwise each press after the
    // first raise would be refused.
    Card(h, 0).RemainCooldownSec = 0;
    h.cards().OnClickCardButton(0);
  }
  ASSERT_EQ(Card(h, 0).Tension, 5);
  EXPECT_EQ(h.fuel().CurrentFuel(), 100 - 1 - 2 - 3 - 4 - 5);
  Card(h, 0).RemainCooldownSec = 0;
  h.cards().OnClickCardButton(0);
  EXPECT_EQ(h.fuel().CurrentFuel(), 85) << "a press at tension 5 costs nothing";
  EXPECT_EQ(Card(h, 0).RemainCooldownSec, 0) << "and starts no cooldown";

  auto unit = h.units().GetExistingPlayerUnit(CardB);
  // The defeat ends the conditions from the unit's skills and starts a cooldown of 3 s, but the
  // card keeps tension 5. The next spawn therefore pays the price of that tension and has to start
  // the skills of all lower tensions again.
  h.units().OnDefeatUnit(*unit);
  EXPECT_FLOAT_EQ(Card(h, 0).TotalCooldownSec, 3.0f);
  EXPECT_TRUE(h.conditions().CurrentConditionList().empty());
  Card(h, 0).RemainCooldownSec = 0;
  h.cards().OnClickCardButton(0);
  EXPECT_EQ(h.fuel().CurrentFuel(), 80) << "cost_list[4] to spawn again at tension 5";
  EXPECT_EQ(h.conditions().AtkModifiedPercent(*h.units().GetExistingPlayerUnit(CardB), BattleUnitType::Guard),
            1 + 2 + 3)
      << "the skills of tensions 1 to 5 at once";
}

TEST_F(BattleCardFuelTest, ADefeatedUnitsCardCoolsForItsCooldownInScaledTime) {
  std::vector<float> remains;
  for (float deltaTime : {0.25f, 0.5f}) {  // battle speed 1 and 2
    BattleHarness h;
    h.time.SetDeltaTime(deltaTime);
    h.SetDeck({CardA});
    auto unit = h.SpawnSlot(0, -1000);
    h.units().OnDefeatUnit(*unit);
    EXPECT_EQ(h.stage.defeatedPlayerUnits, 1);
    EXPECT_EQ(h.sound.voices.back(), (std::pair<int32_t, VoiceType>{CardA, VoiceType::BattleDown}));
    EXPECT_FALSE(h.units().GetUnitData(0));
    // The cooldown after a defeat is 3 s. Both loops cover half of it, 6 * 0.25 s or 3 * 0.5 s, so
    // the same 1.5 s must remain whatever the battle speed.
    const int frames = deltaTime == 0.25f ? 6 : 3;  // 1.5 s of battle time: 6 real frames at speed 1, 3 at speed 2
    for (int i = 0; i < frames; ++i) h.cards().UpdateCardCooldown();
    remains.push_back(Card(h, 0).RemainCooldownSec);
  }
  EXPECT_FLOAT_EQ(remains[0], 1.5f);
  EXPECT_FLOAT_EQ(remains[1], 1.5f) << "twice the frame time: half the real time";
}

TEST_F(BattleCardFuelTest, APressForADyingUnitChargesNothingAndAddsNoSkill) {
  BattleHarness h;
  h.SetDeck({CardB});
  Fill(h, 50000);
  h.cards().OnClickCardButton(0);
  auto unit = h.units().GetExistingPlayerUnit(CardB);
  // 500 damage kills the unit of 100 HP, but it stays in the field while it is knocked back. A
  // press in this state may neither raise a unit that is about to vanish nor spawn a second one
  // beside it.
  h.battle.ApplyDirectEffect(BattleDirectEffectType::AddDamage, BattleTargetUnitRangeType::Player,
                             BattleUnitType::All, 500);
  ASSERT_EQ(unit->UnitStatus, BattleUnitStatus::KnockingBack);
  const auto conditions = h.conditions().CurrentConditionList().size();
  const int32_t fuel = h.fuel().CurrentMilliFuel();
  h.cards().OnClickCardButton(0);
  h.cards().OnClickCardButton(0);
  EXPECT_EQ(h.fuel().CurrentMilliFuel(), fuel);
  EXPECT_EQ(Card(h, 0).Tension, 1);
  EXPECT_EQ(Card(h, 0).RemainCooldownSec, 0);
  EXPECT_EQ(h.conditions().CurrentConditionList().size(), conditions);
}

TEST_F(BattleCardFuelTest, AShortCostListFailsThePressBeforeAnythingIsSpent) {
  tables.cards[0].cost_list = {1};
  tables.Install();
  BattleHarness h;
  h.SetDeck({CardA});
  Fill(h, 10000);
  h.cards().OnClickCardButton(0);
  // The spawn reads cost_list[0], the raise to tension 2 reads cost_list[1], which does not exist.
  // The price has to be read before fuel, tension or cooldown change, so that the exception leaves
  // the card and the 9 fuel as they were.
  EXPECT_THROW(h.cards().OnClickCardButton(0), std::out_of_range);
  EXPECT_EQ(h.fuel().CurrentFuel(), 9);
  EXPECT_EQ(Card(h, 0).Tension, 1);
}

TEST_F(BattleCardFuelTest, ALevelUpSpendsExactlyItsPriceAndNothingAtTheTop) {
  BattleHarness h;
  Fill(h, 20500);
  std::vector<std::pair<int32_t, int32_t>> fuelNotices;
  std::vector<int32_t> levels;
  h.fuel().OnUpdateFuel = [&](int32_t current, int32_t max) { fuelNotices.emplace_back(current, max); };
  h.fuel().OnUpdateFuelLevel = [&](int32_t level) { levels.push_back(level); };
  EXPECT_EQ(h.fuel().MaxLevel, 3);
  // The price is 20 of the 20.5 fuel, which leaves 500 thousandths. The fuel is spent before the
  // level changes, so the fuel notice still shows a cap of 100 while FuelMax already gives 150
  // afterwards.
  h.fuel().OnClickFuelLevelUpButton();
  EXPECT_EQ(h.fuel().CurrentLevel, 2);
  EXPECT_EQ(h.fuel().CurrentMilliFuel(), 500) << "the fraction stays";
  EXPECT_EQ(h.fuel().FuelMax(), 150);
  EXPECT_EQ(fuelNotices, (std::vector<std::pair<int32_t, int32_t>>{{0, 100}})) << "the spend reports the old cap";
  EXPECT_EQ(levels, (std::vector<int32_t>{2}));
  h.fuel().OnClickFuelLevelUpButton();
  EXPECT_EQ(h.fuel().CurrentLevel, 2) << "too little fuel";
  h.fuel().ForceGainToMax();
  h.fuel().OnClickFuelLevelUpButton();
  ASSERT_TRUE(h.fuel().IsLevelMax());
  h.fuel().ForceGainToMax();
  h.fuel().OnClickFuelLevelUpButton();
  EXPECT_EQ(h.fuel().CurrentLevel, 3);
  EXPECT_EQ(h.fuel().CurrentFuel(), 200) << "the top level does nothing, also with a full tank";
}

TEST_F(BattleCardFuelTest, AGapInTheFuelTableSpendsNothing) {
  // Only levels 1 and 3 are left. The row of level 2 has to be found before the price of 20 is
  // taken, or the exception would leave a player who paid without getting the level.
  tables.fuels.erase(tables.fuels.begin() + 1);
  tables.Install();
  BattleHarness h;
  Fill(h, 50000);
  EXPECT_THROW(h.fuel().OnClickFuelLevelUpButton(), std::runtime_error);
  EXPECT_EQ(h.fuel().CurrentFuel(), 50);
  EXPECT_EQ(h.fuel().CurrentLevel, 1);
}

TEST_F(BattleCardFuelTest, EmptySlotsGiveNullEntriesInSlotOrder) {
  BattleHarness h;
  // Empty slots stay in the deck as null entries, so an index is a button position in every list
  // made from it. Code that walks the deck has to test each entry for null.
  h.SetDeck({std::nullopt, CardA, std::nullopt, CardB, std::nullopt, std::nullopt});
  const auto& deck = h.cards().DeckCardDataList();
  ASSERT_EQ(deck.size(), 6u);
  for (std::size_t slot : {0u, 2u, 4u, 5u}) EXPECT_EQ(deck[slot], nullptr) << slot;
  EXPECT_EQ(deck[3]->IndexInDeck, 3);
  h.SpawnSlot(3, -1000);

  const auto statuses = h.cards().CreatePlayerCardStatus();
  ASSERT_EQ(statuses.size(), 6u);
  EXPECT_EQ(statuses[0].CardData, nullptr);
  EXPECT_EQ(statuses[0].UnitData, nullptr);
  EXPECT_EQ(statuses[1].CardData, deck[1]);
  EXPECT_EQ(statuses[1].UnitData, nullptr);
  EXPECT_EQ(statuses[3].UnitData, h.units().GetExistingPlayerUnit(CardB));
  EXPECT_EQ(statuses[5].IndexInDeck, 5);
  EXPECT_EQ(h.cards().ExistsUnitListInField(), (std::vector<int32_t>{CardB}));

  const auto before = h.cards().CreateCardExpList();
  EXPECT_EQ(before, (std::vector<std::optional<CardExpData>>{std::nullopt, CardExpData(CardA, 0), std::nullopt,
                                                             CardExpData(CardB, 0), std::nullopt, std::nullopt}));
  // Passing the same list twice gives rows for a battle without any gain. Empty slots stay empty
  // rows, and the second call below shows that a card missing from the later list is an error and
  // not an empty row.
  const auto rows = BattleCardModel::CreateCharaStatusList(before, before);
  ASSERT_EQ(rows.size(), 6u);
  EXPECT_FALSE(rows[0]);
  EXPECT_EQ(rows[3]->CardId, CardB);
  EXPECT_EQ(rows[3]->LevelBefore, 1);
  EXPECT_FALSE(rows[4]);
  EXPECT_THROW(BattleCardModel::CreateCharaStatusList(before, {CardExpData(CardA, 0)}), std::runtime_error)
      << "no entry after the battle for card B";

  std::vector<int32_t> updates;
  h.cards().OnUpdateCard = [&](BattleCardData& card) { updates.push_back(card.IndexInDeck); };
  h.cards().NotifyInitialCardData();
  EXPECT_EQ(updates, (std::vector<int32_t>{1, 3}));
  h.cards().OnClickCardButton(0);
  EXPECT_EQ(updates.size(), 2u) << "an empty slot's press does nothing";
}

TEST_F(BattleCardFuelTest, AContinueResetsCooldownsAndSpawnsButKeepsTension) {
  BattleHarness h;
  h.SetDeck({CardA, std::nullopt});
  Fill(h, 10000);
  h.cards().OnClickCardButton(0);
  h.cards().OnClickCardButton(0);
  // The units are removed before the cards are reset, and both cards and tank are then ready for
  // the next try. The total of the last cooldown stays at 2 s; only its remaining time goes to 0.
  h.units().ForceRemoveAllUnit();
  h.cards().ResetOnContinue();
  h.fuel().ForceGainToMax();
  EXPECT_EQ(Card(h, 0).RemainCooldownSec, 0);
  EXPECT_FALSE(Card(h, 0).HasAlreadySpawnedOnce);
  EXPECT_EQ(Card(h, 0).Tension, 2);
  EXPECT_FLOAT_EQ(Card(h, 0).TotalCooldownSec, 2.0f);
  EXPECT_EQ(h.fuel().CurrentFuel(), 100);
  EXPECT_EQ(h.stage.defeatedPlayerUnits, 0) << "a forced removal is no defeat";
}

TEST_F(BattleCardFuelTest, ACardThePlayerDoesNotOwnFailsTheDeck) {
  BattleHarness h;
  // The id list is written directly because SetDeck, as used by the other tests, yields cards the
  // player can play without owning them first. InitDeck then has to refuse the card when it looks
  // up the player's copy.
  h.cards().DeckCardIdList = {CardA};
  EXPECT_THROW(h.cards().InitDeck(), std::runtime_error);
}

}  // namespace
}  // namespace Vantor
