/*
 * Checks the arithmetic and choices behind the battle view without loading a scene: static
 * functions of the unit, field and enemy status views are called directly and their results
 * compared with expected numbers or names. Where there are many inputs, a test walks a table of
 * cases and traces the current one, so a failure names its row. The enemy choice goes through a
 * fixture that builds enemies by spawn order and reduces the pick to one integer, so its
 * expectations read as orders in, order out.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/core/BattleTestSupport.h"
#include "battle/core/BattleUnitData.h"
#include "battle/scene/BattleEnemyStatusUi.h"
#include "battle/scene/BattleFieldUi.h"
#include "battle/scene/BattleNormalUnit.h"

namespace Vantor {
namespace {

using testing::TestCondition;

TEST(BattleViewRules, AKnockBackHopsTwiceOverItsDuration) {
  struct Case {
    float elapsed;
    float height;  // field units
  };
  // One second with heights 300 and 100: the first hop over 0.66 s, the second over the rest.
  for (Case c : {Case{0, 0}, Case{0.165f, 0.225f}, Case{0.33f, 0.3f}, Case{0.66f, 0}, Case{0.745f, 0.075f},
                 Case{0.83f, 0.1f}, Case{1.0f, 0}}) {
    SCOPED_TRACE("after " + std::to_string(c.elapsed) + " s");
    // The function takes the time left out of the total, so elapsed time has to be turned round
    // first.
    const float remain = 1.0f - c.elapsed;
    EXPECT_NEAR(BattleNormalUnit::CalcUnitPosY(1, remain, 300, 100) * 0.001f, c.height, 1e-5f);
  }
  EXPECT_EQ(BattleNormalUnit::CalcUnitPosY(1, -0.01f, 300, 100), 0) << "no knock-back left";
  EXPECT_EQ(BattleNormalUnit::CalcUnitPosY(0, 0, 300, 100), 0);
  EXPECT_TRUE(std::isfinite(BattleNormalUnit::CalcUnitPosY(0, 0.5f, 300, 100))) << "a zero total divides by the minimum";
}

// The width runs linearly from 18 at full HP to 301 at none: 500 of 1000 gives 18 + 283 * 0.5 =
// 159.5. HP outside the range is held to its ends, and a maximum of 0 still yields one of the two
// end widths.
TEST(BattleViewRules, ABastionsHpCoverGrowsAsItsHpFalls) {
  struct Case {
    int32_t hp, hpMax;
    float width;
  };
  for (Case c : {Case{1000, 1000, 18}, Case{0, 1000, 301}, Case{500, 1000, 159.5f}, Case{1500, 1000, 18},
                 Case{-10, 1000, 301}, Case{0, 0, 301}, Case{5, 0, 18}}) {
    SCOPED_TRACE(std::to_string(c.hp) + " of " + std::to_string(c.hpMax));
    EXPECT_FLOAT_EQ(BattleFieldUi::CalcBastionHpCoverWidth(c.hp, c.hpMax), c.width);
  }
}

// For the plain stat changes the sign of the value picks buff or debuff, and 0 gives an empty
// name, meaning no effect. The critical rate needs a chance above 0 as well, while the other
// by-attack kinds ignore the value: GainFuelByAttack at -3 is still a buff.
TEST(BattleViewRules, EachConditionPlaysTheEffectOfItsKindAndSign) {
  using Type = BattleContinuousEffectType;
  struct Case {
    Type type;
    int32_t value;
    int32_t chance;  // triggered percentage by attack
    const char* name;
  };
  for (Case c : {Case{Type::ChangeAtk, 10, 0, "buff_attack"}, Case{Type::ChangeAtk, -10, 0, "debuff_attack"},
                 Case{Type::ChangeAtk, 0, 0, ""}, Case{Type::ChangeDef, 5, 0, "buff_defense"},
                 Case{Type::ChangeDef, -5, 0, "debuff_defense"}, Case{Type::ChangeDef, 0, 0, ""},
                 Case{Type::ChangeMoveSpeed, 1, 0, "buff_move_speed"},
                 Case{Type::ChangeMoveSpeed, -1, 0, "debuff_move_speed"}, Case{Type::ChangeMoveSpeed, 0, 0, ""},
                 Case{Type::ChangeActionIntervalDecreaseSpeed, 20, 0, "buff_action_interval"},
                 Case{Type::ChangeActionIntervalDecreaseSpeed, -20, 0, "debuff_action_interval"},
                 Case{Type::ChangeActionIntervalDecreaseSpeed, 0, 0, ""},
                 Case{Type::ChangeCriticalAttackRate, 50, 30, "buff_critical_by_attack"},
                 Case{Type::ChangeCriticalAttackRate, 50, 0, ""},
                 Case{Type::FreezeByAttack, 0, 0, "buff_freeze_by_attack"},
                 Case{Type::ForceKnockBackByAttack, 0, 0, "buff_knock_back_by_attack"},
                 Case{Type::RecoverHpPerMilleByAttack, 0, 0, "buff_heal_by_attack"},
                 Case{Type::GainFuelByAttack, -3, 0, "buff_resource_by_attack"},
                 Case{Type::ChangeAtkGraduallyWithAttackHitCount, 10, 0, ""}}) {
    SCOPED_TRACE("type " + std::to_string(static_cast<int>(c.type)) + " value " + std::to_string(c.value));
    const auto condition = TestCondition(BattleTargetUnitRangeType::PlayerAndMonster, c.type, c.value, std::nullopt, c.chance);
    EXPECT_EQ(BattleNormalUnit::GetContinuousEffectAnimationName(condition), c.name);
  }
}

TEST(BattleViewRules, AStageWithoutBackgroundShowsTheDefaultOne) {
  EXPECT_EQ(BattleFieldUi::BackgroundId(0), 11);
  EXPECT_EQ(BattleFieldUi::BackgroundId(3), 3);
}

// Enemies of the panel's choice, built without a table: spawn order and whether damaged.
class EnemyChoice : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::BattleTables().Install();
    setting = testing::BattleEnemy(1, BattleUnitType::Guard, 100, 1, 1);
  }
  std::shared_ptr<BattleUnitEnemyData> Enemy(int32_t spawnedOrder, bool damaged) {
    // The first argument is offset by 100 so that it differs from the spawn order, which is what
    // the picks are compared by.
    auto enemy = std::make_shared<BattleUnitEnemyData>(100 + spawnedOrder, setting, spawnedOrder, 0.0f, -3000, nullptr);
    if (damaged) enemy->ChangeHp(-10);
    return enemy;
  }
  int32_t Pick(const std::vector<std::shared_ptr<BattleUnitEnemyData>>& candidates, int32_t current) {
    auto pick = BattleEnemyStatusUi::SelectDisplayedEnemy(candidates, current);
    // Spawn orders start at 0 here, so -1 can stand for an empty pick.
    return pick ? pick->SpawnedOrder : -1;
  }
  BattleEnemySettingData setting;
};

// The turn starts over when the current enemy is itself the last damaged one, as with 4 going to
// 1. With an undamaged current 2 and only 1 damaged, the pick is empty although candidates exist,
// so a null result does not mean an empty field.
TEST_F(EnemyChoice, DamagedEnemiesTakeTurnsBySpawnOrderElseTheEarliestLivingOne) {
  const auto e0 = Enemy(0, false), e1 = Enemy(1, true), e2 = Enemy(2, false), e3 = Enemy(3, true), e4 = Enemy(4, true);
  EXPECT_EQ(Pick({}, 0), -1) << "no candidates";
  EXPECT_EQ(Pick({e4, e1, e3}, 1), 3) << "the next damaged one after the current, whatever the table's order";
  EXPECT_EQ(Pick({e1, e3, e4}, 3), 4);
  EXPECT_EQ(Pick({e1, e3, e4}, 4), 1) << "after the last damaged one the turn starts over";
  EXPECT_EQ(Pick({e0, e1, e2}, 2), -1) << "every damaged enemy spawned before the current one";
  EXPECT_EQ(Pick({e2, e0}, 2), 0) << "none damaged: the earliest spawned";
  EXPECT_EQ(Pick({e2}, 2), 2) << "the current one itself";
  EXPECT_EQ(Pick({e0, e2}, 1), 0) << "the undamaged choice does not depend on the current one";
}

}  // namespace
}  // namespace Vantor
