/*
 * Tests how the battlefield's unit views follow the simulation and drive it in turn. Status
 * changes pick a view's skeleton animation; the animation's action event then makes the unit act,
 * and its end puts the unit back to waiting. Some tests run both sides frame by frame, others
 * change a unit's data by hand and tell the field, which passes it on to the view. Skeletons are
 * made from short JSON with chosen event times, so expected frames can be computed at 60 frames a
 * second. One test runs the same battle without views and compares the two in each frame.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/scene/BattleChangedHpText.h"
#include "battle/scene/BattleSpecialUnit.h"
#include "battle/scene/BattleViewTestSupport.h"
#include "engine/core/Time.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace Vantor {
namespace {

using testing::BattleCard;
using testing::BattleEnemy;
using testing::CurrentAnimation;
using testing::InstallUnitSkeleton;
using testing::UnitSkeletonJson;

constexpr int32_t Fighter = 1001;  // one hit at 0.41 s of a 0.99 s action
constexpr int32_t TwoHits = 1002;  // hits at 0.26 s and 0.51 s
constexpr int32_t Bare = 1003;     // no skeleton bundle
constexpr int32_t Twin = 1004;     // the fighter's skeleton
constexpr int32_t Tough = 1;       // an enemy with the fighter's skeleton
constexpr int32_t Spineless = 2;   // an enemy without skeleton

class BattleUnitViewTest : public testing::BattleFieldFixture {
 protected:
  // The tables are filled before they are installed and the skeletons before a unit is spawned, as
  // a view takes its skeleton when it is made. Bare and Spineless are left out of the skeletons on
  // purpose.
  void SetUp() override {
    BattleFieldFixture::SetUp();
    // In thousandths of a world unit, like the lane positions: 300 becomes a hop of 0.3.
    tables.general.battle_unit_knock_back_height_1 = 300;
    tables.general.battle_unit_knock_back_height_2 = 100;
    tables.cards = {BattleCard(Fighter, BattleUnitType::ShortRange, 100, 100, 40),
                    BattleCard(TwoHits, BattleUnitType::ShortRange, 100, 100, 40),
                    BattleCard(Bare, BattleUnitType::ShortRange, 100, 100, 40),
                    BattleCard(Twin, BattleUnitType::ShortRange, 100, 100, 40)};
    tables.enemies = {BattleEnemy(Tough, BattleUnitType::Guard, 1000, 10, 40),
                      BattleEnemy(Spineless, BattleUnitType::LongRange, 1000, 10, 40)};
    tables.specialUnits = {{.id = 1, .spine_id = 9501, .attack = 10, .transform_when_attack = 0, .action_range = 1, .move_speed_per_sec = 1, .active_millisec = 10000}};
    InstallTables();
    // Event times and lengths off the frames' boundaries, so that float sums cannot move them a frame.
    skeletons[Fighter] = UnitSkeletonJson({0.41f}, 0.99f);
    skeletons[TwoHits] = UnitSkeletonJson({0.26f, 0.51f}, 0.99f);
    skeletons[Tough] = skeletons[Fighter];
    skeletons[Twin] = skeletons[Fighter];
    skeletons[9501] = skeletons[Fighter];
    for (const auto& [spineId, json] : skeletons) InstallUnitSkeleton(spineId, json);
    // Joins both directions: the simulation's changes reach the field, and the views' animation
    // events reach the simulation.
    ConnectActionDriver(h.units(), *field);
    // The summon's spawn is passed to the field here, and the tests that ask the field for its
    // view rely on that.
    h.units().OnSpawnPlayerSpecialUnit = [this](const auto& special) { field->OnSpawnSpecialUnit(*special); };
  }

  // A unit of the card at x whose action is due, facing a tough enemy in its reach.
  std::shared_ptr<BattleUnitPlayerData> Duel(int32_t cardId) {
    // Players look and walk to the left, towards smaller x, so the enemy at -11000 stands 1000 in
    // front of the unit at -10000. Five seconds of waiting already done make the action due at
    // once. The deck is replaced, and the enemy is kept in the fixture's member.
    h.SetDeck({cardId});
    auto unit = h.SpawnSlot(0, -10000);
    unit->ActionWaitElapsedSec = 5;
    enemy = h.SpawnEnemy(Tough, -11000);
    return unit;
  }

  // By spine id; the headless test builds its own skeleton data from the same JSON.
  std::map<int32_t, std::string> skeletons;
  // The opponent spawned last by Duel or set by a test itself.
  std::shared_ptr<BattleUnitEnemyData> enemy;
};

TEST_F(BattleUnitViewTest, TheStatusPicksTheAnimationAndARunningOneIsNeverRestarted) {
  h.SetDeck({Fighter});
  auto unit = h.SpawnSlot(0, -10000);
  auto foe = h.SpawnEnemy(Tough, -20000);
  BattleNormalUnit* view = NormalView(unit->UnitId);
  ASSERT_TRUE(view);
  EXPECT_EQ(CurrentAnimation(view->_skeletonGraphic), "move_l");
  EXPECT_EQ(CurrentAnimation(NormalView(foe->UnitId)->_skeletonGraphic), "move_r") << "an enemy faces right";

  // The order of the cases matters: NotSet comes right after KnockingBack and expects the
  // knock-back to stay, which shows that this status leaves the running animation alone.
  struct Case {
    BattleUnitStatus status;
    const char* name;
    bool loop;
  };
  for (Case c : {Case{BattleUnitStatus::WaitToAct, "wait_l", true}, Case{BattleUnitStatus::InAction, "action_l", false},
                 Case{BattleUnitStatus::KnockingBack, "knock_back_l", false},
                 Case{BattleUnitStatus::NotSet, "knock_back_l", false}, Case{BattleUnitStatus::Moving, "move_l", true}}) {
    SCOPED_TRACE(c.name);
    // The status is written directly and the field told by hand, so the choice of animation is
    // tested without the rules that lead to the status.
    unit->UnitStatus = c.status;
    field->OnUpdateUnitData(*unit);
    auto entry = SpineExtension::GetCurrentTrackEntry(*view->_skeletonGraphic);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->animation().name, c.name);
    EXPECT_EQ(entry->loop, c.loop);
  }

  unit->UnitStatus = BattleUnitStatus::InAction;
  field->OnUpdateUnitData(*unit);
  // The track entry is kept to compare it later: a restart would give a new entry, even under the
  // same animation name.
  auto action = SpineExtension::GetCurrentTrackEntry(*view->_skeletonGraphic);
  Step(6);
  field->OnUpdateUnitData(*unit);
  EXPECT_EQ(SpineExtension::GetCurrentTrackEntry(*view->_skeletonGraphic), action) << "the same status";
  // Six frames of 1/60 s have passed without a jump back to zero.
  EXPECT_NEAR(action->trackTime, 0.1f, 1e-4f);
}

TEST_F(BattleUnitViewTest, AUnitActsAtItsActionEventAndWaitsAtTheEndOfItsAnimation) {
  auto unit = Duel(Fighter);
  // After these two frames the action is one frame old; the counts below build on that.
  Frame(2);
  EXPECT_EQ(unit->UnitStatus, BattleUnitStatus::InAction);
  EXPECT_EQ(CurrentAnimation(NormalView(unit->UnitId)->_skeletonGraphic), "action_l");
  // The event lies at 0.41 s, and 0.41 x 60 = 24.6, so it is reached in the 25th frame and not yet
  // in the 24th.
  Frame(23);
  EXPECT_EQ(enemy->Hp(), 1000) << "24 frames into the action";
  Frame();
  EXPECT_LT(enemy->Hp(), 1000);
  EXPECT_EQ(unit->ActionWaitElapsedSec, 0) << "the timer restarts at the hit";
  // 25 + 34 = 59 frames; the animation of 0.99 s ends at 59.4, so the unit goes back to waiting in
  // the 60th.
  Frame(34);
  EXPECT_EQ(unit->UnitStatus, BattleUnitStatus::InAction);
  Frame();
  EXPECT_EQ(unit->UnitStatus, BattleUnitStatus::WaitToAct);
  EXPECT_EQ(CurrentAnimation(NormalView(unit->UnitId)->_skeletonGraphic), "wait_l");
  // The event fires once per run of the animation, not again at its end.
  EXPECT_EQ(unit->AttackHitCountSinceSpawn, 1);
  EXPECT_EQ(enemy->UnitStatus, BattleUnitStatus::InAction);

  engine::Time::SetTimeScale(0);
  // Makes the next action due again, so that only the halted time can hold it back.
  unit->ActionWaitElapsedSec = 5;
  Frame(120);
  EXPECT_EQ(unit->AttackHitCountSinceSpawn, 1) << "no event while time stands";
  // The time scale is global and would halt whatever runs after this test.
  engine::Time::SetTimeScale(1);
}

TEST_F(BattleUnitViewTest, AUnitWithoutSkeletonOrFrozenDoesNotAct) {
  h.SetDeck({Bare});
  auto bare = h.SpawnSlot(0, -10000);
  bare->ActionWaitElapsedSec = 5;
  enemy = h.SpawnEnemy(Tough, -11000);
  Frame(120);
  ASSERT_TRUE(NormalView(bare->UnitId)) << "a view without a skeleton";
  // The simulation starts the action all the same, but without a skeleton there is neither an
  // event to hit with nor an end to return from, so the status stays.
  EXPECT_EQ(bare->UnitStatus, BattleUnitStatus::InAction);
  EXPECT_EQ(enemy->Hp(), 1000);

  // Clears the first pair, so that only the new duel can change the enemy's HP.
  h.units().ForceRemoveAllUnit();
  auto unit = Duel(Fighter);
  // 12 frames into the action, about half of the way to the event.
  Frame(13);
  field->OnBeginFreezeUnit(*unit);
  // Unfrozen, 120 frames would be far more than the event needs.
  Frame(120);
  EXPECT_EQ(enemy->Hp(), 1000) << "the frozen animation stands before its event";
  field->OnFinishFreezeUnit(*unit);
  // 12 + 12 = 24 frames of running animation, one short of the event. The frozen frames do not
  // count, and the animation goes on from where it stood.
  Frame(12);
  EXPECT_EQ(enemy->Hp(), 1000);
  Frame();
  EXPECT_LT(enemy->Hp(), 1000) << "the rest of the way to the event";
}

// The same battle under the views and under the headless driver, over the same skeletons: every
// frame the same HPs, statuses and animations.
TEST_F(BattleUnitViewTest, TheViewsDriveTheSimulationAsTheHeadlessDriverDoes) {
  testing::BattleHarness headless;
  // The harness has its own clock, which must take the same step as the views' frame for the two
  // to stay together.
  headless.time.SetDeltaTime(1.0f / 60.0f);
  std::map<int32_t, std::shared_ptr<const engine::SkeletonData>> data;
  for (const auto& [spineId, json] : skeletons) {
    std::string error;
    data[spineId] = engine::SkeletonData::FromJson(json, error);
  }
  // Null for a missing skeleton, so Bare and Spineless have no animation on this side either. The
  // lambda refers to the map, which is declared first and therefore outlives the driver.
  HeadlessBattleActionDriver driver([&](int32_t spineId) -> std::shared_ptr<const engine::SkeletonData> {
    auto it = data.find(spineId);
    return it == data.end() ? nullptr : it->second;
  });
  ConnectActionDriver(headless.units(), driver);

  // Puts both battles behind the same calls, so the setup and the freeze below are written once
  // and cannot differ.
  struct Side {
    testing::BattleHarness& h;
    std::function<void()> frame;
    std::function<std::string(int32_t)> animation;
  };
  Side views{h, [this] { Frame(); }, [this](int32_t id) {
               BattleNormalUnit* view = NormalView(id);
               return view ? CurrentAnimation(view->_skeletonGraphic) : std::string();
             }};
  Side plain{headless,
             [&] {
               // The simulation moves first and the animations after it; an event therefore acts
               // on the state of the current frame.
               headless.Step();
               driver.Advance(headless.time.DeltaTime());
             },
             [&](int32_t id) { return driver.CurrentAnimationName(id); }};
  // Both sides spawn in the same order, because units are matched by id afterwards.
  for (Side* side : {&views, &plain}) {
    side->h.SetDeck({Fighter, TwoHits, Bare});
    // Given a head start, so the three units do not all act in step.
    side->h.SpawnSlot(0, -10000)->ActionWaitElapsedSec = 0.5f;
    side->h.SpawnSlot(1, -10500);
    side->h.SpawnSlot(2, -10200);
    side->h.SpawnEnemy(Tough, -12000);
    side->h.SpawnEnemy(Spineless, -12500);
  }
  bool hit = false;
  for (int frame = 0; frame < 600; ++frame) {
    // A freeze in the middle of the fight tests that both sides halt and resume alike. The unit
    // may have fallen by then, hence the check.
    if (frame == 200) {
      for (Side* side : {&views, &plain}) {
        if (auto unit = side->h.units().GetUnitData(1)) side->h.units().FreezeUnitIfEnabled(*unit);
      }
    }
    // Both sides finish the frame before they are compared.
    views.frame();
    plain.frame();
    for (const auto& unit : views.h.units().UnitList()) {
      auto other = plain.h.units().GetUnitData(unit->UnitId);
      ASSERT_TRUE(other) << "frame " << frame << " unit " << unit->UnitId;
      // Compared exactly and stopped at the first difference, as later frames would only repeat
      // its consequences.
      ASSERT_EQ(unit->Hp(), other->Hp()) << "frame " << frame << " unit " << unit->UnitId;
      ASSERT_EQ(unit->UnitStatus, other->UnitStatus) << "frame " << frame << " unit " << unit->UnitId;
      ASSERT_EQ(unit->CurrentX, other->CurrentX) << "frame " << frame << " unit " << unit->UnitId;
      ASSERT_EQ(views.animation(unit->UnitId), plain.animation(unit->UnitId)) << "frame " << frame;
      // Remembers that some unit lost HP; without it, two battles in which nothing happens would
      // pass as well.
      hit = hit || unit->Hp() < unit->HpMax;
    }
    // The loop only visits the units on the side with views; the count catches one that is left
    // over on the other.
    ASSERT_EQ(views.h.units().UnitList().size(), plain.h.units().UnitList().size()) << "frame " << frame;
  }
  EXPECT_TRUE(hit) << "the units fought";
}

TEST_F(BattleUnitViewTest, AViewStandsAtItsLanePositionAndHopsWhileKnockedBack) {
  auto unit = Duel(Fighter);
  BattleNormalUnit* view = NormalView(unit->UnitId);
  field->OnUpdateUnitData(*unit);
  // Lane positions are in thousandths: -10000 stands at -10.
  EXPECT_FLOAT_EQ(view->transform().localPosition().x, -10.0f);
  EXPECT_FLOAT_EQ(view->transform().localPosition().y, 0);
  unit->TotalKnockBackDuration = 1;
  // 0.33 of the 1 s has passed, which is at the top of the first hop: 300 / 1000 = 0.3.
  unit->RemainKnockBackDuration = 0.67f;
  field->OnUpdateUnitData(*unit);
  EXPECT_NEAR(view->transform().localPosition().y, 0.3f, 1e-4f) << "the general row's heights";
  // 0.83 has passed, at the top of the second and lower hop: 100 / 1000 = 0.1.
  unit->RemainKnockBackDuration = 0.17f;
  field->OnUpdateUnitData(*unit);
  EXPECT_NEAR(view->transform().localPosition().y, 0.1f, 1e-4f);
}

TEST_F(BattleUnitViewTest, AnEnemyCarriesItsHpGaugeOnTopOfItsFigure) {
  auto unit = Duel(Fighter);
  EXPECT_FALSE(NormalView(unit->UnitId)->_enemyStatusRoot->activeSelf()) << "only over an enemy";
  BattleNormalUnit* view = NormalView(enemy->UnitId);
  ASSERT_TRUE(view->_enemyStatusRoot->activeSelf());
  // The gauge sits on the upper edge of the skeleton's bounds, so its height follows the figure
  // and is not fixed.
  EXPECT_FLOAT_EQ(view->_enemyStatusRoot->transform().localPosition().y, 210) << "bounds y 10 + height 200";
  ASSERT_TRUE(view->_enemyHpFrameImage->sprite);
  EXPECT_EQ(view->_enemyHpFrameImage->sprite->name, "short_2") << "the guard's frame";
  EXPECT_FLOAT_EQ(view->_enemyHpGaugeMask->size().x, 100);
  // 750 of 1000 HP are left, so the mask narrows from 100 to 75. The data alone does not move the
  // gauge; the view needs the update that follows.
  enemy->ChangeHp(-250);
  field->OnUpdateUnitData(*enemy);
  EXPECT_FLOAT_EQ(view->_enemyHpGaugeMask->size().x, 75);

  auto spineless = h.SpawnEnemy(Spineless, -12000);
  EXPECT_FLOAT_EQ(NormalView(spineless->UnitId)->_enemyStatusRoot->transform().localPosition().y, 0)
      << "no skeleton, no bounds";
}

TEST_F(BattleUnitViewTest, HitsAndNumbersAlwaysShowTheOtherEffectsOnlyWithBattleEffectsOn) {
  // The names expected in the six effect slots, in the order in which the test collects them; an
  // empty string means that nothing plays.
  struct Case {
    bool playEffect;
    std::vector<std::string> effects;  // hit, heal, fixed damage, support, freeze, knock-back
  };
  for (Case c : {Case{true, {"critical_hit", "heal", "fixed_damage", "support", "freeze", "knock_back"}},
                 Case{false, {"critical_hit", "", "", "", "", ""}}}) {
    SCOPED_TRACE(c.playEffect ? "effects on" : "effects off");
    UserData::Instance().Config.Battle.PlayEffect = c.playEffect;
    // Removes the units of the previous case, so that the new view starts without leftover effects
    // or numbers.
    h.units().ForceRemoveAllUnit();
    auto unit = Duel(Fighter);
    Step();
    BattleNormalUnit* view = NormalView(unit->UnitId);
    // The flag marks a critical hit, which selects critical_hit; the last lines of the test cover
    // the plain hit.
    field->OnReceiveAttack(*unit, true);
    field->OnReceiveDamage(*unit, 12, true);
    field->OnRecoverHp(*unit, 7);
    field->OnReceiveFixedDamage(*unit);
    field->OnSupportByUnit(*unit);
    field->OnBeginFreezeUnit(*unit);
    view->PlayForceKnockBackEffect();
    EXPECT_EQ((std::vector<std::string>{CurrentAnimation(view->_hitEffect), CurrentAnimation(view->_healEffect),
                                        CurrentAnimation(view->_fixedDamageEffect), CurrentAnimation(view->_supportEffect),
                                        CurrentAnimation(view->_freezeEffect), CurrentAnimation(view->_knockBackEffect)}),
              c.effects);
    // The setting only hides the freeze effect; the halt of the figure belongs to the battle and
    // must happen regardless.
    EXPECT_EQ(SpineExtension::GetCurrentTrackEntry(*view->_skeletonGraphic)->timeScale, 0) << "frozen either way";
    // Only OnReceiveDamage and OnRecoverHp add a number; the attack and the fixed damage bring
    // effects alone.
    EXPECT_EQ(view->_changedHpTextRoot->childCount(), 3) << "the template, the damage and the healing";
  }
  h.units().ForceRemoveAllUnit();
  auto unit = Duel(Fighter);
  // Effects are still off from the last case, so this also shows that the plain hit ignores the
  // setting.
  field->OnReceiveAttack(*unit, false);
  EXPECT_EQ(CurrentAnimation(NormalView(unit->UnitId)->_hitEffect), "hit");
}

TEST_F(BattleUnitViewTest, DamageNumbersStackFiveHighRiseAndGo) {
  auto unit = Duel(Fighter);
  BattleNormalUnit* view = NormalView(unit->UnitId);
  // Six damages of 10 to 15, of which only the second is critical.
  for (int i = 0; i < 6; ++i) field->OnReceiveDamage(*unit, 10 + i, i == 1);
  field->OnRecoverHp(*unit, 5);
  engine::GameObject& root = *view->_changedHpTextRoot;
  // The template, six damages and one healing.
  ASSERT_EQ(root.childCount(), 8);
  // Child 0 is the template, so the numbers start at child 1.
  const auto number = [&](int i) { return root.GetChild(i + 1).GetComponent<BattleChangedHpText>(); };
  std::vector<float> heights;
  for (int i = 0; i < 7; ++i) heights.push_back(number(i)->transform().localPosition().y);
  // Five places 45 apart, counted on across damage and healing: the sixth starts again at 0, and
  // the healing as the seventh lands at 45.
  EXPECT_EQ(heights, (std::vector<float>{0, 45, 90, 135, 180, 0, 45})) << "the sixth at the first one's height";
  EXPECT_EQ(number(0)->_animatingText->text, "10");
  EXPECT_EQ(number(0)->_animatingText->color, BattleChangedHpText::DamageColor);
  EXPECT_FALSE(number(0)->_criticalText->activeSelf());
  // A critical number is larger, 60 against the 45 of a plain one.
  EXPECT_EQ(number(1)->_animatingText->fontSize, 60);
  EXPECT_TRUE(number(1)->_criticalText->activeSelf());
  EXPECT_EQ(number(6)->_animatingText->color, BattleChangedHpText::RecoveredColor);
  EXPECT_EQ(number(6)->_animatingText->fontSize, 45);

  // Just over half a second, by which time the numbers have risen but not yet gone.
  Step(31);
  EXPECT_NEAR(number(0)->transform().localPosition().y, 183, 1e-3f) << "risen by the skeleton's scale x 183";
  EXPECT_NEAR(number(5)->transform().localPosition().y, 183, 1e-3f);
  // 61 frames in all, just past the second a number lives.
  Step(30);
  EXPECT_EQ(root.childCount(), 1) << "gone after a second; the template stays";
}

TEST_F(BattleUnitViewTest, ConditionsShowTheirMarksAndOnlyNewOnesPlayEffectsOneAfterTheOther) {
  auto unit = Duel(Fighter);
  BattleNormalUnit* view = NormalView(unit->UnitId);
  using Type = BattleContinuousEffectType;
  // Conditions are shared objects, and the same ones are passed again below, which lets the view
  // tell a known condition from a new one.
  const auto make = [](Type type, int32_t value) {
    return std::make_shared<BattleUnitConditionData>(
        testing::TestCondition(BattleTargetUnitRangeType::PlayerAndMonster, type, value));
  };
  const auto attackUp = make(Type::ChangeAtk, 10);
  const auto defenceDown = make(Type::ChangeDef, -10);
  // A value of 0 helps as little as it harms, so it has no effect to play and must not hold up the
  // queue.
  const auto noEffect = make(Type::ChangeAtkGraduallyWithAttackHitCount, 0);
  const auto speedUp = make(Type::ChangeMoveSpeed, 5);
  EXPECT_FALSE(view->_buffIcon->activeSelf());
  EXPECT_FALSE(view->_debuffIcon->activeSelf());

  // Two effects are queued at once, and the first plays immediately, with no frame in between.
  view->OnChangeCondition(BattleUnitConditionList{attackUp, noEffect, defenceDown});
  EXPECT_TRUE(view->_buffIcon->activeSelf());
  EXPECT_TRUE(view->_debuffIcon->activeSelf());
  EXPECT_EQ(CurrentAnimation(view->_queuedEffect), "buff_attack");
  Step(30);
  EXPECT_EQ(CurrentAnimation(view->_queuedEffect), "buff_attack") << "a queued effect plays to its end";
  // The same list again must neither restart the running effect nor queue anything twice.
  view->OnChangeCondition(BattleUnitConditionList{attackUp, noEffect, defenceDown});
  // 37 frames in all: the first effect has ended and the second has taken over.
  Step(7);
  EXPECT_EQ(CurrentAnimation(view->_queuedEffect), "debuff_defense") << "the next one, once; no-effect names drop";
  auto playing = SpineExtension::GetCurrentTrackEntry(*view->_queuedEffect);
  // The order alone has changed; comparing the track entry proves that nothing was started anew.
  view->OnChangeCondition(BattleUnitConditionList{defenceDown, attackUp});
  EXPECT_EQ(SpineExtension::GetCurrentTrackEntry(*view->_queuedEffect), playing) << "conditions that come back";
  Step(40);
  EXPECT_TRUE(SpineExtension::GetCurrentTrackEntry(*view->_queuedEffect)->IsComplete()) << "nothing more queued";

  UserData::Instance().Config.Battle.PlayEffect = false;
  // Marks follow the current conditions even with effects off: the debuff mark goes out because
  // the lowered defence is no longer in the list.
  view->OnChangeCondition(BattleUnitConditionList{speedUp});
  EXPECT_TRUE(view->_buffIcon->activeSelf());
  EXPECT_FALSE(view->_debuffIcon->activeSelf());
  EXPECT_NE(CurrentAnimation(view->_queuedEffect), "buff_move_speed");
  UserData::Instance().Config.Battle.PlayEffect = true;
  // With effects on again the condition is already known, so its effect is not made up for
  // afterwards.
  view->OnChangeCondition(BattleUnitConditionList{speedUp});
  Step();
  EXPECT_NE(CurrentAnimation(view->_queuedEffect), "buff_move_speed") << "shown already while the effects were off";
}

TEST_F(BattleUnitViewTest, TheSpecialUnitRunsAlongTheLaneAndTransformsOnce) {
  h.units().SpawnPlayerSpecialUnit();
  // The summon has no deck slot, so it is found by its kind; at throws if it was not spawned.
  auto special = h.units().GetUnitListByClass(BattleUnitKind::PlayerSpecial).at(0);
  auto* view = dynamic_cast<BattleSpecialUnit*>(field->FindUnitView(special->UnitId));
  ASSERT_TRUE(view);
  EXPECT_EQ(view->gameObject().parent(), field->_unitRoot.Get()) << "beside the lines, not in one";
  EXPECT_EQ(CurrentAnimation(view->_skeletonGraphic), "move_l");
  // -2500 thousandths, so the view moves to -2.5.
  special->CurrentX = -2500;
  field->OnUpdateUnitData(*special);
  EXPECT_FLOAT_EQ(view->transform().localPosition().x, -2.5f);
  field->OnTransformSpecialUnit(*special);
  auto transformed = SpineExtension::GetCurrentTrackEntry(*view->_skeletonGraphic);
  EXPECT_EQ(transformed->animation().name, "move_2_l");
  EXPECT_TRUE(transformed->loop);
  // Lets the new animation run on, so that a restart by the second call would be noticed.
  Step(10);
  field->OnTransformSpecialUnit(*special);
  EXPECT_EQ(SpineExtension::GetCurrentTrackEntry(*view->_skeletonGraphic), transformed) << "once only";
  // The summon must take the same calls as a normal unit without an exception.
  field->OnReceiveAttack(*special, false);
  field->OnReceiveDamage(*special, 10, false);
  EXPECT_TRUE(reportedExceptions().empty());
}

// A view removed while another unit's action event runs reports nothing more; one added then
// starts with the next frame; the removed one is gone at the end of the frame.
TEST_F(BattleUnitViewTest, AViewRemovedOrAddedDuringAnotherUnitsEventIsSkippedForTheRestOfThatStep) {
  h.SetDeck({Fighter, Twin});
  // Both units share the skeleton timing, the position and the waiting time, so their action
  // events fall in the same step; the test depends on that.
  auto first = h.SpawnSlot(0, -10000);
  auto second = h.SpawnSlot(1, -10000);
  enemy = h.SpawnEnemy(Tough, -11000);
  first->ActionWaitElapsedSec = 5;
  second->ActionWaitElapsedSec = 5;
  std::vector<int32_t> actions;
  engine::Ref<BattleUnitBase> removedView;
  engine::Ref<BattleUnitBase> respawnedView;
  // Takes the place of the callbacks connected in SetUp, so these have to pass the action and its
  // end on to the simulation themselves.
  field->SetActionCallbacks(
      [&](int32_t unitId) {
        actions.push_back(unitId);
        // The change is made only once, in the first unit's first event; later events just act.
        if (unitId == first->UnitId && !respawnedView) {
          // The second unit falls and its card comes back under the same id; a summon joins.
          removedView = field->FindUnitView(second->UnitId);
          h.units().RemoveUnit(*second);
          h.units().SpawnPlayerUnit(h.cards().DeckCardDataList().at(1));
          // The card comes back as new data under the old id, so it is looked up again; second
          // still points to the data of the removed unit.
          h.units().GetUnitData(second->UnitId)->ActionWaitElapsedSec = 5;
          respawnedView = field->FindUnitView(second->UnitId);
          h.units().SpawnPlayerSpecialUnit();
        }
        // The first unit still acts after the list of views was changed in the middle of its
        // event.
        h.units().ActionByUnit(unitId);
      },
      [&](int32_t unitId) { h.units().OnFinishActionAnim(unitId); });
  Frame(2);
  ASSERT_EQ(second->UnitStatus, BattleUnitStatus::InAction);
  // Stops after the frame of the first event, while the state that step left behind can still be
  // seen.
  for (int frame = 0; frame < 120 && actions.empty(); ++frame) Frame();
  EXPECT_EQ(actions, std::vector<int32_t>{first->UnitId}) << "the removed view's event in the same step";
  ASSERT_TRUE(respawnedView);
  EXPECT_FALSE(removedView) << "destroyed at the end of the frame";
  // The id must lead to the new view and not to the one waiting to be destroyed.
  EXPECT_EQ(field->FindUnitView(second->UnitId), respawnedView.Get());
  auto special = h.units().GetUnitListByClass(BattleUnitKind::PlayerSpecial).at(0);
  auto* specialView = field->FindUnitView(special->UnitId);
  ASSERT_TRUE(specialView);
  // The summon's view joined while the step was running, so its animation has not been advanced
  // yet.
  EXPECT_FLOAT_EQ(SpineExtension::GetCurrentTrackEntry(*specialView->_skeletonGraphic)->trackTime, 0)
      << "added in the step: it starts with the next one";
  Frame();
  EXPECT_GT(SpineExtension::GetCurrentTrackEntry(*specialView->_skeletonGraphic)->trackTime, 0);
  // The old data still carries the id, so the field can be called with it; this must pass without
  // an exception although its first view is gone.
  field->OnReceiveDamage(*second, 10, false);
  field->OnUpdateUnitData(*second);
  EXPECT_TRUE(reportedExceptions().empty());
}

}  // namespace
}  // namespace Vantor
