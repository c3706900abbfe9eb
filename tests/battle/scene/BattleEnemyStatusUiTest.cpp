/*
 * Checks the panel that shows one enemy at a time, moving through the states Invisible, FadeIn,
 * Keep and FadeOut. SetUp builds it in a small scene and wires it to a unit table, so spawning or
 * removing a unit in a test reaches the panel as it happens. When a keep time ends, the panel
 * picks the next damaged enemy in spawn order, or the earliest living one if none is damaged. HP
 * and condition changes are not wired; the tests pass them on by hand. An enemy is recognised by
 * its SpawnedOrder.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "assets/BundleTestSupport.h"
#include "battle/core/BattleTestSupport.h"
#include "battle/scene/BattleEnemyStatusUi.h"
#include "battle/scene/BattleGaugeSpriteHolder.h"
#include "battle/scene/BattleHudBuilder.h"
#include "battle/scene/BattleUnitConditionUi.h"
#include "cards/CardSpriteHolders.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/testing/EngineFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "framework/ScreenCanvas.h"

namespace Vantor {
namespace {

using Status = BattleEnemyStatusUi::DisplayedStatus;

constexpr int32_t Grunt = 1;  // a guard with the face of character 9101
constexpr int32_t Archer = 2;  // long range, character 9102

// The panel on a screen canvas, told of the spawns and removals of a unit table over doubles.
class BattleEnemyStatusUiTest : public engine::testing::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    BattleEnemySettingData grunt = testing::BattleEnemy(Grunt, BattleUnitType::Guard, 100, 1, 0);
    grunt.character_id = 9101;
    BattleEnemySettingData archer = testing::BattleEnemy(Archer, BattleUnitType::LongRange, 100, 1, 0);
    archer.character_id = 9102;
    tables.enemies = {grunt, archer};
    tables.Install();
    testing::InstallSample("battle_enemy_face_chara");
    engine::SceneRegistry::Register("Panel", [this](engine::Scene& scene) {
      engine::GameObject& canvas = engine::GameObject::CreateIn(scene, "Canvas");
      AddScreenCanvas(canvas);
      const BattleHudSpriteHolders holders = BuildBattleHudSpriteHolders(canvas);
      const CardSpriteHolders cardHolders = BuildCardSpriteHolders(canvas);
      panel = BuildBattleEnemyStatusUi(canvas, holders, cardHolders.types);
    });
    // The load completes during the following step, which runs the builder above and fills panel;
    // Init cannot be called before that.
    engine::SceneManager::LoadSceneAsync("Panel").Forget();
    Step();
    panel->Init();
    // The return type is written out because a lambda would otherwise return a copy; the panel
    // gets the live table and sees the units present at the moment it chooses.
    panel->GetAllUnit = [this]() -> const BattleUnitTable& { return h.units().UnitDic(); };
    h.units().OnSpawnEnemyUnit = [this](const auto& enemy) { panel->OnSpawnEnemy(enemy); };
    h.units().OnRemoveUnit = [this](BattleUnitBaseData& unit) {
      // The table reports removals of every kind of unit, while the panel is only told of enemies.
      if (unit.Kind() == BattleUnitKind::Enemy) panel->OnRemoveUnit(unit);
    };
  }

  // The spawn handler runs inside SpawnEnemy, so the panel meets the enemy at full HP, and the 10
  // damage of 100 comes afterwards without a notice.
  std::shared_ptr<BattleUnitEnemyData> Spawn(int32_t enemyId = Grunt, bool damaged = false) {
    auto enemy = h.SpawnEnemy(enemyId, -5000);
    if (damaged) enemy->ChangeHp(-10);
    return enemy;
  }
  // Adding a half rounds to the nearest frame: 0.45 s is 27 frames even if the float product falls
  // just below 27.
  void Seconds(float seconds) { Step(static_cast<int>(seconds * 60 + 0.5f)); }
  // Seconds of frames until pred holds, at most limit; a frame or two of the fades' ends is noise.
  float SecondsUntil(const std::function<bool()>& pred, float limit = 30) {
    int frames = 0;
    // If pred never holds, the loop gives up and returns about the limit, so a caller's
    // EXPECT_NEAR fails instead of the test hanging.
    while (!pred() && frames < static_cast<int>(limit * 60)) {
      Step();
      ++frames;
    }
    return static_cast<float>(frames) / 60;
  }
  float Alpha() const { return panel->_rootCanvasGroup->alpha; }
  int32_t Shown() const { return panel->CurrentEnemySpawnedOrder(); }

  testing::BattleTables tables;
  testing::BattleHarness h;
  engine::Ref<BattleEnemyStatusUi> panel;
};

TEST_F(BattleEnemyStatusUiTest, TheFirstEnemyShowsAtItsSpawnAndLaterSpawnsDoNotReplaceIt) {
  EXPECT_EQ(Alpha(), 0);
  EXPECT_EQ(panel->Status(), Status::Invisible);
  auto archer = Spawn(Archer);
  EXPECT_EQ(panel->Status(), Status::FadeIn);
  ASSERT_TRUE(panel->_icon->sprite);
  EXPECT_EQ(panel->_icon->sprite->name, "battle_enemy_face_chara_9102");
  ASSERT_TRUE(panel->_hpFrameImage->sprite);
  EXPECT_EQ(panel->_hpFrameImage->sprite, panel->_gaugeSpriteHolder->GetEnemyLongSprite(BattleUnitType::LongRange));
  EXPECT_EQ(panel->_typeIconImage->sprite, panel->_typeSpriteHolder->GetIconSprite(3));
  EXPECT_FLOAT_EQ(panel->_hpGaugeMask->size().x, 400);
  // Even a damaged newcomer does not take over from the enemy on show.
  Spawn(Grunt, true);
  EXPECT_EQ(Shown(), archer->SpawnedOrder);
  Seconds(0.45f);
  EXPECT_EQ(panel->Status(), Status::Keep);
  EXPECT_FLOAT_EQ(Alpha(), 1);

  // The gauge moves on OnChangeData, not on the HP change itself: 75 of 100 HP is 300 of the full
  // width of 400.
  archer->ChangeHp(-25);
  panel->OnChangeData(*archer);
  EXPECT_FLOAT_EQ(panel->_hpGaugeMask->size().x, 300);
  // The grunt has 90 of 100 HP, so taking its data by mistake would widen the gauge to 360.
  auto other = h.units().GetUnitListByClass(BattleUnitKind::Enemy).at(1);
  panel->OnChangeData(*other);
  EXPECT_FLOAT_EQ(panel->_hpGaugeMask->size().x, 300) << "another enemy's HP";
}

TEST_F(BattleEnemyStatusUiTest, DamagedEnemiesAreShownInTurnEveryFiveSeconds) {
  auto first = Spawn(Grunt, true), second = Spawn(Grunt, true), third = Spawn(Grunt, true);
  // Fade in, keep 5 s, fade out: the next one is chosen after about 5.9 s.
  EXPECT_NEAR(SecondsUntil([&] { return Shown() == second->SpawnedOrder; }), 5.9f, 0.05f);
  EXPECT_EQ(panel->Status(), Status::FadeIn);
  EXPECT_NEAR(SecondsUntil([&] { return Shown() == third->SpawnedOrder; }), 5.9f, 0.05f);
  EXPECT_NEAR(SecondsUntil([&] { return Shown() == first->SpawnedOrder; }), 5.9f, 0.05f) << "the turn starts over";

  engine::Time::SetTimeScale(0);
  // 20 s would be more than three turns of 5.9 s at normal speed.
  Seconds(20);
  EXPECT_EQ(Shown(), first->SpawnedOrder) << "the keep time stands with the battle's time";
  engine::Time::SetTimeScale(2);
  EXPECT_NEAR(SecondsUntil([&] { return Shown() == second->SpawnedOrder; }), 2.95f, 0.05f) << "and runs at its speed";
  engine::Time::SetTimeScale(1);
}

TEST_F(BattleEnemyStatusUiTest, WithoutDamageTheEarliestLivingEnemyStays) {
  auto first = Spawn();
  Spawn();
  // 0.45 s of fade-in and 5 s of keep end at 5.45 s, so at 5.55 s the first new choice has just
  // been made. Picking the enemy already on show starts another keep without a fade.
  Seconds(0.45f + 5.1f);
  EXPECT_EQ(panel->Status(), Status::Keep) << "chosen again, the same one";
  Seconds(10);
  EXPECT_EQ(panel->Status(), Status::Keep);
  EXPECT_EQ(Shown(), first->SpawnedOrder);
}

TEST_F(BattleEnemyStatusUiTest, ADefeatedEnemyFadesOutAndTheNextChoiceFadesIn) {
  auto first = Spawn();
  auto second = Spawn();
  Seconds(1);
  // The removal starts the fade-out at once, without waiting for the keep time to end.
  h.units().RemoveUnit(*first);
  EXPECT_EQ(panel->Status(), Status::FadeOut);
  Seconds(0.2f);
  EXPECT_GT(Alpha(), 0);
  // 0.45 s after the removal the fade-out is over, and the second enemy has been chosen and is
  // fading in.
  Seconds(0.25f);
  EXPECT_EQ(Shown(), second->SpawnedOrder);
  EXPECT_EQ(panel->Status(), Status::FadeIn);
  // Removed in the middle of its fade-in, the enemy fades out from the alpha reached so far.
  h.units().RemoveUnit(*second);
  Seconds(0.5f);
  EXPECT_EQ(panel->Status(), Status::Invisible) << "a fade-out from the fade-in; nobody is left";
  EXPECT_EQ(Alpha(), 0);
}

TEST_F(BattleEnemyStatusUiTest, APickThatIsTheEnemyShownBeforeLeavesThePanelHiddenUntilTheNextSpawn) {
  auto first = Spawn(Grunt, true);
  auto second = Spawn(Grunt, true);
  SecondsUntil([&] { return panel->Status() == Status::FadeOut; });
  h.units().RemoveUnit(*second);  // the fade-out was on its way to the second
  SecondsUntil([&] { return panel->Status() != Status::FadeOut; });
  EXPECT_EQ(panel->Status(), Status::Invisible) << "the first again: nothing changes";
  EXPECT_EQ(Shown(), first->SpawnedOrder);
  // A hidden panel does not choose again as time passes; only a spawn wakes it, and the newcomer
  // is then shown at once.
  Seconds(10);
  EXPECT_EQ(panel->Status(), Status::Invisible);
  auto third = Spawn();
  EXPECT_EQ(Shown(), third->SpawnedOrder);
  EXPECT_EQ(panel->Status(), Status::FadeIn);
}

TEST_F(BattleEnemyStatusUiTest, AnUndamagedEnemyShownAfterEveryDamagedOneFadesOutAndStaysHidden) {
  auto first = Spawn();
  auto second = Spawn(Grunt, true);
  SecondsUntil([&] { return Shown() == second->SpawnedOrder && panel->Status() == Status::Keep; });
  // Healing the second to 100 and hurting the first to 90 leaves the shown enemy undamaged, with
  // the only damaged one earlier in spawn order. The choice does not wrap round to the first here,
  // so the panel fades out and stays hidden.
  second->ChangeHp(10);
  first->ChangeHp(-10);
  // Counted from the start of the second enemy's Keep, so this is the bare keep time without
  // fades.
  EXPECT_NEAR(SecondsUntil([&] { return panel->Status() == Status::FadeOut; }), 5, 0.05f);
  Seconds(0.5f);
  EXPECT_EQ(panel->Status(), Status::Invisible);
  Seconds(10);
  EXPECT_EQ(panel->Status(), Status::Invisible);
  EXPECT_EQ(Alpha(), 0);
  auto third = Spawn();
  EXPECT_EQ(Shown(), third->SpawnedOrder);
}

TEST_F(BattleEnemyStatusUiTest, ConditionsOfTheShownEnemyReachItsIconsOnly) {
  auto shown = Spawn();
  auto other = Spawn(Archer);
  auto buff = std::make_shared<BattleUnitConditionData>(
      testing::TestCondition(BattleTargetUnitRangeType::Monster, BattleContinuousEffectType::ChangeAtk, 10));
  // Counts the icons switched on; the icon objects exist from the start and are only shown or
  // hidden.
  const auto shownIcons = [&] {
    int count = 0;
    for (const auto& icon : panel->_conditionUi->_iconUiList) count += icon->gameObject().activeSelf() ? 1 : 0;
    return count;
  };
  panel->OnChangeCondition({other}, BattleUnitConditionList{buff});
  EXPECT_EQ(shownIcons(), 0);
  // The shown enemy is second in the list of targets; its place there does not matter, only that
  // it is in it.
  panel->OnChangeCondition({other, shown}, BattleUnitConditionList{buff});
  EXPECT_EQ(shownIcons(), 1);
  // The same condition six times, one more than the five icons, so the last has no icon and must
  // be left out.
  const BattleUnitConditionList six(6, buff);
  panel->OnChangeCondition({shown}, six);
  EXPECT_EQ(shownIcons(), static_cast<int>(panel->_conditionUi->_iconUiList.size())) << "as many as there are icons";
  EXPECT_EQ(panel->_conditionUi->_iconUiList.size(), 5u);
  // Init may be called again on a used panel and clears the icons of the enemy shown before.
  panel->Init();
  EXPECT_EQ(shownIcons(), 0);
}

}  // namespace
}  // namespace Vantor
