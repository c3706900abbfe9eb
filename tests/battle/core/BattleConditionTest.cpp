/*
 * Checks the conditions that skills, items and supporters put on units: how they start, add up,
 * run down and disappear, and how they change attack, defence, speed and fuel gains. Conditions
 * sit in one list shared by the whole battle, and each query filters that list for the unit it is
 * asked about. The tests add conditions through spawns, tension raises, supporter actions or
 * directly, then move time on or change a unit and query again. Many tests change the table rows
 * first and install them again before they create a harness.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

#include "battle/core/BattleTestSupport.h"

namespace Vantor {
namespace {

using testing::BattleCard;
using testing::BattleEnemy;
using testing::BattleHarness;
using testing::BattleTables;
using testing::TestCondition;

constexpr int32_t Fighter = 1001;
constexpr int32_t Skilled = 1002;  // skills 1, 2, 3 from tensions 1, 3, 5
constexpr int32_t Helper = 1003;   // a supporter with a 1 s condition
constexpr int32_t DirectHelper = 1004;
constexpr int32_t Grunt = 1;

// The values are chosen by skill level, counted from 1, so the second value belongs to level 2. A
// list may be shorter than five as long as the levels in use are covered.
BattlePlayerSkillEffectSettingData SkillRow(int32_t id, BattleContinuousEffectType effect, int32_t range,
                                            std::vector<int32_t> values) {
  BattlePlayerSkillEffectSettingData row;
  row.id = id;
  row.effect_type = static_cast<int32_t>(effect);
  row.affected_unit_range = range;
  row.effect_value_list = std::move(values);
  return row;
}

// The default range of 1 is the player's side, and 0 means self. Category 2 makes the row a
// continuous effect with a duration in milliseconds; the supporter rows below use 1 for an effect
// that acts at once.
BattleItemEffectSettingData ItemRow(BattleContinuousEffectType effect, int32_t value, int32_t millisec,
                                    int32_t range = 1) {
  BattleItemEffectSettingData row;
  row.id = 2201;
  row.effect_category = 2;
  row.effect_type = static_cast<int32_t>(effect);
  row.effect_value = value;
  row.affected_unit_range = range;
  row.continuous_affected_millisec = millisec;
  return row;
}

class BattleConditionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    tables.cards = {BattleCard(Fighter, BattleUnitType::ShortRange, 100, 100, 40),
                    BattleCard(Skilled, BattleUnitType::ShortRange, 100, 100, 40),
                    BattleCard(Helper, BattleUnitType::Support, 100, 10, 10),
                    BattleCard(DirectHelper, BattleUnitType::Support, 100, 10, 10)};
    tables.cards[1].skill_required_tension_to_invoke_list = {1, 3, 5};
    tables.enemies = {BattleEnemy(Grunt, BattleUnitType::Guard, 100, 10, 10)};
    // Skill 1 changes attack, skill 2 defence and skill 3 move speed, so a query for one of them
    // is not mixed with the others. The last two digits of an id are the skill's number and the
    // effect's number within it, as in 100211 and 100221.
    tables.playerSkills = {
        SkillRow(Skilled * 100 + 11, BattleContinuousEffectType::ChangeAtk, 1, {10, 20, 30, 40, 50}),
        SkillRow(Skilled * 100 + 21, BattleContinuousEffectType::ChangeDef, 1, {5}),
        SkillRow(Skilled * 100 + 31, BattleContinuousEffectType::ChangeMoveSpeed, 1, {1, 2})};
    tables.playerSupporters = {{.id = Helper * 100 + 1, .effect_category = 2, .effect_type = 1, .effect_value = 15,
                                .affected_unit_range = 1, .continuous_affected_millisec = 1000},
                               {.id = DirectHelper * 100 + 1, .effect_category = 1, .effect_type = 2,
                                .effect_value = 1}};
    tables.Install();
  }

  BattleTables tables;
};

TEST_F(BattleConditionTest, TwoItemsOfTwentyGiveFortyAndEachRunsOutAlone) {
  BattleHarness h;
  h.time.SetDeltaTime(0.25f);
  h.SetDeck({Fighter, Fighter});
  auto early = h.SpawnSlot(0, -1000);
  int changes = 0;
  h.conditions().OnChangedCondition = [&] { ++changes; };
  // Both items come from the same row id, yet they stay two separate conditions with their own
  // remaining time. Neither replaces nor prolongs the other.
  h.conditions().AddCondition(
      BattleUnitConditionData::CreateByBattleItem(ItemRow(BattleContinuousEffectType::ChangeAtk, 20, 1000), 22));
  h.conditions().AddCondition(
      BattleUnitConditionData::CreateByBattleItem(ItemRow(BattleContinuousEffectType::ChangeAtk, 20, 2000), 22));
  auto late = h.SpawnSlot(1, -2000);  // reached for the rest of the items' time
  // Adding conditions and spawning units may raise the callback too, so the counter starts afresh
  // before the countdown.
  changes = 0;
  EXPECT_EQ(h.conditions().AtkModifiedPercent(*early, BattleUnitType::Guard), 40);
  EXPECT_EQ(h.conditions().AtkModifiedPercent(*late, BattleUnitType::Guard), 40);
  // 5 updates are 1.25 s, past the first item's 1 s but not the second's 2 s, which leaves 20.
  // Another 4 bring the total to 2.25 s and end the second. Each expiry raises the callback once;
  // updates in which nothing ends raise none.
  for (int i = 0; i < 5; ++i) h.conditions().UpdateRemainSec();
  EXPECT_EQ(h.conditions().AtkModifiedPercent(*late, BattleUnitType::Guard), 20);
  EXPECT_EQ(changes, 1);
  for (int i = 0; i < 4; ++i) h.conditions().UpdateRemainSec();
  EXPECT_EQ(h.conditions().AtkModifiedPercent(*late, BattleUnitType::Guard), 0);
  EXPECT_EQ(changes, 2);
}

TEST_F(BattleConditionTest, AConditionOfDurationZeroLastsUntilTheNextCountdown) {
  BattleHarness h;
  // With no time passing, a condition with 0 s left must still be removed by the countdown, so the
  // test for the end has to include 0. The one with 5 s keeps its full time, and the one without a
  // duration must not be mistaken for one of duration 0.
  h.time.SetDeltaTime(0);
  for (int32_t millisec : {0, 0, 5000}) {
    h.conditions().AddCondition(BattleUnitConditionData::CreateByBattleItem(
        ItemRow(BattleContinuousEffectType::ChangeAtk, 20, millisec), 22));
  }
  h.conditions().AddCondition(TestCondition(BattleTargetUnitRangeType::Player,
                                            BattleContinuousEffectType::ChangeAtk, 20));  // no duration
  int changes = 0;
  h.conditions().OnChangedCondition = [&] { ++changes; };
  h.conditions().UpdateRemainSec();
  ASSERT_EQ(h.conditions().CurrentConditionList().size(), 2u) << "both conditions of duration 0 ran out";
  EXPECT_EQ(h.conditions().CurrentConditionList()[0]->RemainSec, 5.0f);
  EXPECT_TRUE(h.conditions().CurrentConditionList()[1]->IsInfiniteDuration());
  // Two conditions ended in the same update, but the change is reported once for both.
  EXPECT_EQ(changes, 1);
}

TEST_F(BattleConditionTest, ASelfSkillReachesItsOwnUnitWhateverTheTypeAndASelfItemNobody) {
  // Range 0 is self. The skill is also limited to guards while its owner is short range, which
  // shows that the type is not looked at once a condition has a target unit.
  tables.playerSkills[0].affected_unit_range = 0;
  tables.playerSkills[0].affected_unit_type = static_cast<int32_t>(BattleUnitType::Guard);
  tables.Install();
  BattleHarness h;
  h.player.Own(Skilled, 1, 2);
  h.SetDeck({Skilled, Fighter});
  auto self = h.SpawnSlot(0, -1000);
  auto other = h.SpawnSlot(1, -2000);
  EXPECT_EQ(h.conditions().AtkModifiedPercent(*self, BattleUnitType::Guard), 20) << "skill level 2";
  EXPECT_EQ(h.conditions().AtkModifiedPercent(*other, BattleUnitType::Guard), 0);
  // An item has no unit that used it, so a range of self leaves it without a target and it applies
  // to no one. The defence query is free of other effects because the skill for defence starts
  // only at tension 3.
  h.conditions().AddCondition(
      BattleUnitConditionData::CreateByBattleItem(ItemRow(BattleContinuousEffectType::ChangeDef, 20, 1000, 0), 22));
  EXPECT_EQ(h.conditions().DefModifiedPercent(*self, BattleUnitType::Guard), 0);
}

TEST_F(BattleConditionTest, AMoveSpeedConditionAgainstOneOpponentTypeNeverApplies) {
  for (BattleUnitType opponent : {BattleUnitType::All, BattleUnitType::ShortRange}) {
    BattleHarness h;
    h.SetDeck({Fighter});
    auto unit = h.SpawnSlot(0, -1000);
    h.conditions().AddCondition(TestCondition(BattleTargetUnitRangeType::Player,
                                              BattleContinuousEffectType::ChangeMoveSpeed, 50, {}, 0, opponent));
    // Moving has no opponent, so only a condition meant for all opponents can count: 1000 plus 50
    // percent is 1500. One against short-range units leaves the speed at 1000.
    EXPECT_EQ(h.units().CalcMoveSpeed(*unit), opponent == BattleUnitType::All ? 1500.0f : 1000.0f);
  }
}

TEST_F(BattleConditionTest, ASupporterActsAgainOnlyOnceItsConditionRanOut) {
  BattleHarness h;
  h.time.SetDeltaTime(0.25f);
  h.SetDeck({Helper, Fighter, DirectHelper});
  auto helper = h.SpawnSlot(0, -1000);
  auto ally = h.SpawnSlot(1, -2000);
  auto direct = h.SpawnSlot(2, -1500);
  ASSERT_TRUE(h.units().IsEnabledToSupport(*helper));
  h.units().ActionByUnit(helper->UnitId);
  EXPECT_EQ(h.conditions().AtkModifiedPercent(*ally, BattleUnitType::Guard), 15);
  EXPECT_FALSE(h.units().IsEnabledToSupport(*helper));
  // Status and timer are set as if the action had ended and the next one were long due. What keeps
  // the helper waiting in this step is then only its own condition that is still running.
  helper->UnitStatus = BattleUnitStatus::WaitToAct;
  helper->ActionWaitElapsedSec = 10;
  h.Step();
  EXPECT_EQ(helper->UnitStatus, BattleUnitStatus::WaitToAct) << "it does not start a new action";
  // 5 updates of 0.25 s exceed the helper's duration of 1 s, so its condition is gone and it may
  // support again.
  for (int i = 0; i < 5; ++i) h.conditions().UpdateRemainSec();
  EXPECT_TRUE(h.units().IsEnabledToSupport(*helper));

  // This supporter's effect acts at once and leaves nothing in the list that could block it. Its
  // other precondition is a living unit to support, which the ally's death takes away.
  h.units().ActionByUnit(direct->UnitId);
  EXPECT_TRUE(h.units().IsEnabledToSupport(*direct)) << "direct effects leave no condition behind";
  ally->ChangeHp(-100);
  EXPECT_FALSE(h.units().IsEnabledToSupport(*direct)) << "nobody alive of its kind within reach";
}

TEST_F(BattleConditionTest, AFallenUnitsSkillsVanishAtOnceAndASupportersConditionStays) {
  BattleHarness h;
  h.SetDeck({Skilled, Fighter, Helper});
  auto skilled = h.SpawnSlot(0, -1000);
  auto fighter = h.SpawnSlot(1, -2000);
  auto helper = h.SpawnSlot(2, -500);
  h.units().ActionByUnit(helper->UnitId);
  EXPECT_EQ(h.conditions().AtkModifiedPercent(*fighter, BattleUnitType::Guard), 10 + 15);
  int changes = 0;
  h.conditions().OnChangedCondition = [&] { ++changes; };
  // The HP are taken away first, then the defeat is reported, as the defeat is what removes the
  // conditions tied to the unit. The 10 percent from its skill go, while the 15 percent from the
  // supporter run on even after the supporter itself has fallen.
  skilled->ChangeHp(-100);
  h.units().OnDefeatUnit(*skilled);
  EXPECT_EQ(h.conditions().AtkModifiedPercent(*fighter, BattleUnitType::Guard), 15);
  EXPECT_EQ(changes, 1);
  h.units().OnDefeatUnit(*helper);
  EXPECT_EQ(h.conditions().AtkModifiedPercent(*fighter, BattleUnitType::Guard), 15);
  EXPECT_EQ(changes, 2) << "raised also when nothing left";
}

TEST_F(BattleConditionTest, AGradualConditionGrowsWithHitsUpToItsLimit) {
  struct Case {
    int32_t perHit;
    int32_t limit;
    std::vector<int32_t> byHits;  // after 0, 1, ... hits
  };
  // The value is hits times the amount per hit, held at the limit: 6 * 5 = 30 and 7 hits still
  // give 30. With negative amounts the limit works as a lower bound, so -35 becomes -30.
  const Case cases[] = {{5, 30, {0, 5, 10, 15, 20, 25, 30, 30}}, {-5, -30, {0, -5, -10, -15, -20, -25, -30, -30}}};
  for (const Case& c : cases) {
    BattleHarness h;
    h.SetDeck({Fighter});
    auto unit = h.SpawnSlot(0, -1000);
    // The first condition added is the one that counts. If the 50 took part as well, a single hit
    // would already reach the limit instead of giving 5.
    for (int32_t value : {c.perHit, 50}) {  // a second condition of the kind adds nothing
      h.conditions().AddCondition(BattleUnitConditionData(
          BattleContinuousEffectRequiredConditionType::None, 0, BattleTargetUnitRangeType::Player,
          BattleUnitType::All, BattleContinuousEffectType::ChangeAtkGraduallyWithAttackHitCount, value,
          BattleUnitType::All, BattleEffectSourceType::Skill, std::nullopt, 0,
          BattleUnitConditionSourceData::FromUnit(unit->UnitId), std::nullopt, c.limit));
    }
    std::vector<int32_t> values;
    // The hit count is read from the unit at each query, so setting it is enough and no condition
    // has to be updated.
    for (int32_t hits = 0; hits < 8; ++hits) {
      unit->AttackHitCountSinceSpawn = hits;
      values.push_back(h.conditions().AtkModifiedPercent(*unit, BattleUnitType::Guard));
    }
    EXPECT_EQ(values, c.byHits);
  }
}

TEST_F(BattleConditionTest, ACardSkillsLimitCountsOnlyFromAListOfFive) {
  for (std::size_t limits : {4u, 5u}) {
    tables.playerSkills[0].effect_type = static_cast<int32_t>(BattleContinuousEffectType::ChangeAtkGraduallyWithAttackHitCount);
    // With five limits, 9 hits at 10 percent each are cut from 90 to 30. With four, the condition
    // is created without a limit, and the error shows up only when the attack is calculated, not
    // at the spawn.
    tables.playerSkills[0].effect_value_limit_list = std::vector<int32_t>(limits, 30);
    tables.Install();
    BattleHarness h;
    h.SetDeck({Skilled});
    auto unit = h.SpawnSlot(0, -1000);
    unit->AttackHitCountSinceSpawn = 9;
    if (limits == 5) {
      EXPECT_EQ(h.conditions().AtkModifiedPercent(*unit, BattleUnitType::Guard), 30);
    } else {
      EXPECT_THROW(h.units().CalcAtk(*unit, BattleUnitType::Guard), std::runtime_error) << "a data error";
    }
  }
}

TEST_F(BattleConditionTest, AnHpRequirementCountsAtExactlyItsPercentAndNeverBlocksPerHitGains) {
  using Required = BattleContinuousEffectRequiredConditionType;
  struct Case {
    Required type;
    int32_t hp;
    bool counts;
  };
  // Both comparisons include the border, so 50 percent satisfies either of them. A requirement of
  // unknown kind is not met, and its condition adds nothing.
  const Case cases[] = {{Required::IsHpPercentLessOrEqual, 50, true},    {Required::IsHpPercentLessOrEqual, 49, true},
                        {Required::IsHpPercentLessOrEqual, 51, false},   {Required::IsHpPercentGreaterOrEqual, 50, true},
                        {Required::IsHpPercentGreaterOrEqual, 49, false}, {static_cast<Required>(7), 50, false}};
  for (const Case& c : cases) {
    tables.playerSkills[0].required_condition_type = static_cast<int32_t>(c.type);
    tables.playerSkills[0].required_condition_value = 50;
    // The copy becomes a second effect of the same skill, id 100212, with the same requirement but
    // a fuel gain instead of attack. A chance of 100 takes the random draw out of the result.
    tables.playerSkills.push_back(tables.playerSkills[0]);
    tables.playerSkills.back().id = Skilled * 100 + 12;
    tables.playerSkills.back().effect_type = static_cast<int32_t>(BattleContinuousEffectType::GainFuelByAttack);
    tables.playerSkills.back().extra_propability_list = {100};
    tables.Install();
    // The extra row is taken off again after the installation, so the next case starts from the
    // three rows of SetUp.
    tables.playerSkills.pop_back();
    BattleHarness h;
    h.SetDeck({Skilled});
    auto unit = h.SpawnSlot(0, -1000);
    unit->ChangeHp(c.hp - 100);
    EXPECT_EQ(h.conditions().AtkModifiedPercent(*unit, BattleUnitType::Guard), c.counts ? 10 : 0) << c.hp;
    // Healing lifts the unit above 50 percent, so the requirement for low HP no longer holds, and
    // the unknown one did not hold before either. The gain is still 10 in all cases.
    unit->ChangeHp(100);
    EXPECT_EQ(h.conditions().CalcGainFuelAmountByAttack(*unit), 10) << "the requirement is not tested for gains";
  }
}

TEST_F(BattleConditionTest, EachPerHitGainConditionIsDrawnOnItsOwn) {
  struct Case {
    std::deque<int32_t> draws;
    int32_t fuel;
  };
  // A draw succeeds when it is not greater than the chance: 50 passes at a chance of 50, and 51
  // fails. Each success adds 4, so the total is 0, 4 or 8 depending on how many of the two draws
  // pass.
  const Case cases[] = {{{51, 51}, 0}, {{50, 51}, 4}, {{51, 50}, 4}, {{50, 50}, 8}};
  for (const Case& c : cases) {
    BattleHarness h;
    h.SetDeck({Fighter});
    auto unit = h.SpawnSlot(0, -1000);
    for (int i = 0; i < 2; ++i) {
      h.conditions().AddCondition(TestCondition(BattleTargetUnitRangeType::Player,
                                                BattleContinuousEffectType::GainFuelByAttack, 4, {}, 50));
    }
    h.conditions().AddCondition(TestCondition(BattleTargetUnitRangeType::Player,
                                              BattleContinuousEffectType::GainFuelByAttack, 4, {}, 100,
                                              BattleUnitType::Guard));  // not against every opponent: left out
    h.random.ints = c.draws;
    EXPECT_EQ(h.conditions().CalcGainFuelAmountByAttack(*unit), c.fuel);
    // The condition against guards is dropped before its chance is tried. A third draw would shift
    // every later random number, so the number of draws matters as much as the sum.
    EXPECT_EQ(h.random.log.size(), 2u);
  }
}

TEST_F(BattleConditionTest, ASpawnAddsTheSkillsOfEveryTensionUpToTheCardsAndARaiseOnlyTheNewOnes) {
  BattleHarness h;
  h.player.Own(Skilled, 4);  // three unlocked skills
  h.SetDeck({Skilled});
  // The tension is set before the spawn, as after a unit that fell at tension 3. The spawn must
  // then start the skills of tensions 1 and 3 together, in the order of their tensions.
  h.cards().DeckCardDataList()[0]->Tension = 3;
  auto unit = h.SpawnSlot(0, -1000);
  auto effects = [&] {
    std::vector<int32_t> ids;
    // Every condition in this battle comes from a skill, so the optional id is set. With an item
    // in the list it would have to be tested first.
    for (const auto& c : h.conditions().CurrentConditionList()) ids.push_back(*c->SourceData.OriginSkillEffectId);
    return ids;
  };
  EXPECT_EQ(effects(), (std::vector<int32_t>{Skilled * 100 + 11, Skilled * 100 + 21}));
  h.units().RaisePlayerUnitTension(*h.cards().DeckCardDataList()[0], *unit);
  EXPECT_EQ(effects().size(), 2u) << "no skill starts at tension 4";
  // This raise leads from 4 to 5 and appends just skill 3. Adding the earlier skills again would
  // double their effects, since equal conditions add up.
  h.units().RaisePlayerUnitTension(*h.cards().DeckCardDataList()[0], *unit);
  EXPECT_EQ(effects(), (std::vector<int32_t>{Skilled * 100 + 11, Skilled * 100 + 21, Skilled * 100 + 31}));
}

TEST_F(BattleConditionTest, AnEnemysSkillsStartWhenItSpawns) {
  BattleEnemySkillEffectSettingData row;
  row.id = Grunt * 100 + 1;
  row.effect_type = static_cast<int32_t>(BattleContinuousEffectType::ChangeDef);
  row.effect_value = 25;
  row.affected_unit_range = 0;
  // The enemy is a guard and the skill names supporters, yet it applies, because range 0 ties it
  // to the enemy that spawned. The second enemy, of the same type but without a skill row, stays
  // at 0.
  row.affected_unit_type = static_cast<int32_t>(BattleUnitType::Support);
  row.effect_value_limit = 3;
  tables.enemySkills = {row};
  tables.enemies.push_back(BattleEnemy(Grunt + 1, BattleUnitType::Guard, 100, 10, 10));
  tables.Install();
  BattleHarness h;
  auto enemy = h.SpawnEnemy(Grunt, -10000);
  auto other = h.SpawnEnemy(Grunt + 1, -11000);
  EXPECT_EQ(h.conditions().DefModifiedPercent(*enemy, BattleUnitType::ShortRange), 25);
  EXPECT_EQ(h.conditions().DefModifiedPercent(*other, BattleUnitType::ShortRange), 0);
  // The limit of 3 is carried on the condition but does not cut the defence bonus of 25 above;
  // limits matter for values that grow with hits.
  EXPECT_EQ(h.conditions().CurrentConditionList().front()->EffectValueLimit, 3);
}

TEST_F(BattleConditionTest, TheIconListPutsTheUnitsOwnSkillsFirstThenTheRestNewestFirst) {
  BattleHarness h;
  h.player.Own(Skilled, 2);
  h.SetDeck({Skilled, Fighter});
  auto unit = h.SpawnSlot(0, -1000);
  auto other = h.SpawnSlot(1, -2000);
  h.conditions().AddCondition(
      TestCondition(BattleTargetUnitRangeType::Player, BattleContinuousEffectType::ChangeDef, -5));
  // Raises to tension 2 and 3 are needed because skill 2 starts at 3. That puts the item between
  // the unit's two skills in the list, so the sorting has something to reorder.
  h.units().RaisePlayerUnitTension(*h.cards().DeckCardDataList()[0], *unit);
  h.units().RaisePlayerUnitTension(*h.cards().DeckCardDataList()[0], *unit);
  h.conditions().AddCondition(
      TestCondition(BattleTargetUnitRangeType::Monster, BattleContinuousEffectType::ChangeDef, 5));
  const auto& list = h.conditions().CurrentConditionList();  // skill 1, item, skill 2, enemy item
  const auto sorted = BattleUtil::GetSortedUnitConditionListForUi(list, *unit);
  // The unit's own skills come first, newest first, then the item, although the item is newer than
  // skill 1. The condition for enemies is left out because it does not reach the unit. For the
  // other unit none of the skills are its own, so its list is simply newest first.
  EXPECT_EQ(sorted, (BattleUnitConditionList{list[2], list[0], list[1]}));
  EXPECT_EQ(BattleUtil::GetSortedUnitConditionListForUi(list, *other), (BattleUnitConditionList{list[2], list[1], list[0]}));
}

TEST(BattleUtilTest, BuffsAndDebuffsFollowTheValueOrTheChance) {
  using Type = BattleContinuousEffectType;
  struct Case {
    Type type;
    int32_t value;
    int32_t chance;
    bool buff;
    bool debuff;
  };
  // Attack, defence, move speed, action interval and gains per hit are judged by the sign of the
  // value, and 0 is neither good nor bad. The critical rate is judged by the chance alone, so a
  // value of -10 with a chance of 5 is a buff. Freezing and gaining fuel by attack are buffs even
  // with a value of 0 or -1.
  const Case cases[] = {
      {Type::ChangeAtk, 1, 0, true, false},
      {Type::ChangeAtk, -1, 0, false, true},
      {Type::ChangeDef, 0, 50, false, false},
      {Type::ChangeMoveSpeed, -3, 0, false, true},
      {Type::ChangeActionIntervalDecreaseSpeed, 3, 0, true, false},
      {Type::ChangeCriticalAttackRate, -10, 5, true, false},
      {Type::ChangeCriticalAttackRate, 10, -5, false, true},
      {Type::FreezeByAttack, 0, 0, true, false},
      {Type::GainFuelByAttack, -1, 0, true, false},
      {Type::ChangeAtkGraduallyWithAttackHitCount, -5, 0, false, true},
  };
  for (const Case& c : cases) {
    const BattleUnitConditionList list = {std::make_shared<BattleUnitConditionData>(
        testing::TestCondition(BattleTargetUnitRangeType::Player, c.type, c.value, {}, c.chance))};
    EXPECT_EQ(BattleUtil::HasBuff(list), c.buff) << static_cast<int>(c.type) << " " << c.value;
    EXPECT_EQ(BattleUtil::HasDebuff(list), c.debuff) << static_cast<int>(c.type) << " " << c.value;
  }
}

}  // namespace
}  // namespace Vantor
