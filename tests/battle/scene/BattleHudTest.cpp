/*
 * Checks the smaller parts of the battle display: the icon chosen for a condition, the gauge
 * frames by unit type, rows of condition icons, the fuel and leader skill panels, and the tutorial
 * marks. Sprites are stand-alone pictures known by name, so a test compares names and not images.
 * The widgets are put together by hand from panels and labels, with their inner references set
 * before Init or the first update. Fuel and condition tests also depend on the tables installed
 * during set-up, which have three fuel levels.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/core/BattleTestSupport.h"
#include "battle/scene/BattleGaugeSpriteHolder.h"
#include "battle/scene/BattleHudUi.h"
#include "battle/scene/BattleUnitConditionUi.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "framework/WidgetParts.h"
#include "framework/WidgetScene.h"
#include "player/UserData.h"

namespace Vantor::testing {
namespace {

using engine::SpritePtr;
using Effect = BattleContinuousEffectType;
using Range = BattleTargetUnitRangeType;

// The name is what matters, as the checks tell sprites apart by it; the size is the same for all.
SpritePtr Sprite(const std::string& name) { return WidgetParts::BuiltinSprite(name, {64, 64}); }

// Gives the holder's fields distinct names, so that a mix-up between two of them shows in the
// compared text.
void FillHolder(UnitConditionIconSpriteHolder& holder) {
  holder._changedAtkBuff = Sprite("atk_up");
  holder._changedAtkDebuff = Sprite("atk_down");
  holder._changedDefBuff = Sprite("def_up");
  holder._changedDefDebuff = Sprite("def_down");
  holder._changedMoveSpeedBuff = Sprite("move_up");
  holder._changedMoveSpeedDebuff = Sprite("move_down");
  holder._changedActionIntervalDecreaseSpeedBuff = Sprite("interval_up");
  holder._changedActionIntervalDecreaseSpeedDebuff = Sprite("interval_down");
  holder._criticalBuff = Sprite("critical");
  holder._additionalEffectWhenAttack = Sprite("on_attack");
}

// Turns a null sprite into "none", so an expected absence can stand in the same tables as the
// names.
std::string NameOf(const SpritePtr& sprite) { return sprite ? sprite->name : "none"; }

TEST(BattleConditionIconTest, EachConditionGetsTheSpriteOfTheFirstRuleThatHolds) {
  UnitConditionIconSpriteHolder holder;
  FillHolder(holder);
  struct Case {
    Effect effect;
    int32_t value;
    int32_t triggeredPercentage;
    const char* sprite;
  };
  // For the four kinds of change the sign of the value picks the picture, and zero belongs to
  // neither side: ChangeAtk gives atk_up at 10, atk_down at -10 and none at 0. The gradual attack
  // kind shares the pictures of the plain one.
  const Case cases[] = {
      {Effect::ChangeAtk, 10, 0, "atk_up"},
      {Effect::ChangeAtkGraduallyWithAttackHitCount, 5, 0, "atk_up"},
      {Effect::ChangeAtk, -10, 0, "atk_down"},
      {Effect::ChangeAtkGraduallyWithAttackHitCount, -5, 0, "atk_down"},
      {Effect::ChangeDef, 1, 0, "def_up"},
      {Effect::ChangeDef, -1, 0, "def_down"},
      {Effect::ChangeMoveSpeed, 3, 0, "move_up"},
      {Effect::ChangeMoveSpeed, -3, 0, "move_down"},
      {Effect::ChangeActionIntervalDecreaseSpeed, 20, 0, "interval_up"},
      {Effect::ChangeActionIntervalDecreaseSpeed, -20, 0, "interval_down"},
      // The critical rule reads the triggered percentage, not the value.
      {Effect::ChangeCriticalAttackRate, 0, 30, "critical"},
      {Effect::ChangeCriticalAttackRate, 50, 0, "none"},
      {Effect::ChangeCriticalAttackRate, 50, -30, "none"},
      // The per-hit kinds whatever their value.
      {Effect::FreezeByAttack, 0, 0, "on_attack"},
      {Effect::ForceKnockBackByAttack, -1, 0, "on_attack"},
      {Effect::RecoverHpPerMilleByAttack, 100, 0, "on_attack"},
      {Effect::GainFuelByAttack, 2, 0, "on_attack"},
      {Effect::ChangeAtk, 0, 0, "none"},
      {Effect::ChangeDef, 0, 0, "none"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.effect)) + " value " + std::to_string(c.value));
    const BattleUnitConditionData condition = TestCondition(Range::Player, c.effect, c.value, {}, c.triggeredPercentage);
    EXPECT_EQ(NameOf(holder.GetIconSprite(condition)), c.sprite);
  }
}

TEST(BattleGaugeSpriteHolderTest, FramesGoByUnitTypeAndNoneOutsideOneToFive) {
  BattleGaugeSpriteHolder holder;
  // The array index is the unit type's number minus one, so the names are numbered from 1 to match
  // the type.
  for (int i = 0; i < BattleGaugeSpriteHolder::ArraySize; ++i) {
    holder._enemyShortSpriteArray[i] = Sprite("short" + std::to_string(i + 1));
    holder._enemyLongSpriteArray[i] = Sprite("long" + std::to_string(i + 1));
    holder._pausePopupSpriteArray[i] = Sprite("pause" + std::to_string(i + 1));
  }
  // One lookup in each array, at types 1, 3 and 5, covers the first, middle and last frame.
  EXPECT_EQ(NameOf(holder.GetEnemyShortSprite(BattleUnitType::ShortRange)), "short1");
  EXPECT_EQ(NameOf(holder.GetEnemyLongSprite(BattleUnitType::LongRange)), "long3");
  EXPECT_EQ(NameOf(holder.GetPausePopupSprite(BattleUnitType::Support)), "pause5");
  // These types have no frame, and 6 is the first number past the end. The lookup has to test the
  // range before it indexes, or it would read outside the array.
  for (BattleUnitType outside : {BattleUnitType::All, BattleUnitType::None, static_cast<BattleUnitType>(6)}) {
    EXPECT_EQ(holder.GetEnemyShortSprite(outside), nullptr);
    EXPECT_EQ(holder.GetEnemyLongSprite(outside), nullptr);
    EXPECT_EQ(holder.GetPausePopupSprite(outside), nullptr);
  }
}

class BattleHudWidgetTest : public WidgetFixture {
 protected:
  void SetUp() override {
    WidgetFixture::SetUp();
    tables.cards = {BattleCard(Fighter, BattleUnitType::ShortRange, 100, 100, 40)};
    // A level's required fuel is what it takes to leave it: 4 from level 1 and 8 from level 2. The
    // 0 at level 3 marks the top, with no next level.
    tables.fuels = {{.id = 1, .max = 10, .increase_speed_per_sec = 1, .required_fuel_for_next_level = 4},
                    {.id = 2, .max = 20, .increase_speed_per_sec = 2, .required_fuel_for_next_level = 8},
                    {.id = 3, .max = 30, .increase_speed_per_sec = 3, .required_fuel_for_next_level = 0}};
    tables.Install();
  }

  // A row of count icons sharing one filled holder.
  BattleUnitConditionUi& ConditionRow(int count) {
    auto& row = Panel("ConditionRow", {300, 60}).AddComponent<BattleUnitConditionUi>();
    // One holder on the row serves all its icons, so it needs filling only once.
    auto& holder = row.gameObject().AddComponent<UnitConditionIconSpriteHolder>();
    FillHolder(holder);
    for (int i = 0; i < count; ++i) {
      auto& iconObject = Panel("Icon" + std::to_string(i), {60, 60}, {}, &row.gameObject());
      auto& icon = iconObject.AddComponent<BattleUnitConditionIconUi>();
      icon._icon = iconObject.GetComponent<engine::Image>();
      icon._iconSpriteHolder = holder;
      icon._selfSkillBase = Panel("SelfSkillBase", {60, 60}, {}, &iconObject);
      // The order of this list is the order in which conditions take the icons, so the first icon
      // shows the first condition.
      row._iconUiList.emplace_back(icon);
    }
    return row;
  }
  // Lists the visible icons from first to last by sprite name, with a "*" where the base for the
  // unit's own skill is on. A hidden icon is left out, even if it still holds a sprite from an
  // earlier update.
  static std::vector<std::string> Shown(const BattleUnitConditionUi& row) {
    std::vector<std::string> out;
    for (const auto& icon : row._iconUiList) {
      if (!icon->gameObject().activeSelf()) continue;
      out.push_back(NameOf(icon->_icon->sprite) + (icon->_selfSkillBase->activeSelf() ? "*" : ""));
    }
    return out;
  }

  BattleFuelUi& FuelUi() {
    auto& fuel = Panel("FuelUi", {300, 100}).AddComponent<BattleFuelUi>();
    // The return type has to be spelled out as a reference. A deduced one would be a plain Label,
    // and the fuel panel would not be tied to the component on the object.
    auto label = [&](const char* name) -> engine::Label& {
      return engine::GameObject::Create(name, &fuel.gameObject()).AddComponent<engine::Label>();
    };
    fuel._currentFuelLevelText = label("Level");
    fuel._requiredFuelForNextText = label("Required");
    fuel._currentFuelText = label("Current");
    fuel._markText = label("Mark");
    fuel._unavailableMask = Panel("Mask", {100, 100}, {}, &fuel.gameObject());
    return fuel;
  }

  // The set-up above can use this constant before its declaration because member function bodies
  // see the whole class.
  static constexpr int32_t Fighter = 1001;
  BattleTables tables;
};

TEST_F(BattleHudWidgetTest, ARowWithMoreConditionsThanIconsShowsTheFirstInDisplayOrder) {
  BattleHarness h;
  h.SetDeck({Fighter});
  auto unit = h.SpawnSlot(0, -1000);
  // Display order is newest first: move, def, atk; the oldest (interval) has no icon left.
  for (auto [effect, value] : {std::pair{Effect::ChangeActionIntervalDecreaseSpeed, 5}, std::pair{Effect::ChangeAtk, 5},
                               std::pair{Effect::ChangeDef, -5}, std::pair{Effect::ChangeMoveSpeed, 5}})
    h.conditions().AddCondition(TestCondition(Range::Player, effect, value, 1000));
  BattleUnitConditionUi& row = ConditionRow(3);
  row.UpdateView(*unit, h.conditions().CurrentConditionList());
  EXPECT_EQ(Shown(row), (std::vector<std::string>{"move_up", "def_down", "atk_up"}));

  // Fewer conditions than icons: the rest hide; ClearAll hides all.
  BattleUnitConditionUi& wide = ConditionRow(6);
  // Four conditions are active, so the last two of the six icons have nothing to show.
  wide.UpdateView(*unit, h.conditions().CurrentConditionList());
  EXPECT_EQ(Shown(wide).size(), 4u);
  wide.ClearAll();
  EXPECT_TRUE(Shown(wide).empty());
}

TEST_F(BattleHudWidgetTest, TheUnitsOwnSkillIsMarkedAndComesBeforeNewerConditions) {
  BattleHarness h;
  h.SetDeck({Fighter});
  auto unit = h.SpawnSlot(0, -1000);
  BattlePlayerSkillEffectSettingData ownSkill;
  // The id is 1001 * 100 + 11 = 100111, with the card's own id in front.
  ownSkill.id = Fighter * 100 + 11;
  ownSkill.effect_type = static_cast<int32_t>(Effect::ChangeDef);
  // The values are all the same, so the result doesn't depend on which entry the level selects.
  ownSkill.effect_value_list = {5, 5, 5, 5, 5};
  // The own skill is added first and is therefore the older condition. By age alone atk_up would
  // lead the row, so def_up in front shows that the own skill takes precedence.
  h.conditions().AddCondition(BattleUnitConditionData::CreateByPlayerSkill(ownSkill, 1, unit->UnitId));
  h.conditions().AddCondition(TestCondition(Range::Player, Effect::ChangeAtk, 5, 1000));
  BattleUnitConditionUi& row = ConditionRow(3);
  row.UpdateView(*unit, h.conditions().CurrentConditionList());
  EXPECT_EQ(Shown(row), (std::vector<std::string>{"def_up*", "atk_up"}));
}

TEST_F(BattleHudWidgetTest, FuelTextsFollowEveryNoticeAndTheLevelUpMaskOnlyItsChanges) {
  BattleFuelUi& fuel = FuelUi();
  // Init alone already settles the state as unavailable, with mask and mark colour set, before any
  // fuel has been reported.
  fuel.Init(1);
  EXPECT_EQ(fuel._currentFuelLevelText->text, "1");
  EXPECT_EQ(fuel._requiredFuelForNextText->text, "4");
  EXPECT_EQ(fuel.IsLevelUpAvailable(), false);
  EXPECT_TRUE(fuel._unavailableMask->activeSelf());
  EXPECT_EQ(fuel._markText->color, BattleFuelUi::UnavailableMarkColor);

  // Three is one short of the 4 required at level 1, so only the text changes.
  fuel.OnUpdateFuel(3, 10);
  EXPECT_EQ(fuel._currentFuelText->text, "<sprite index=0>3/<size=70%>10");
  EXPECT_TRUE(fuel._unavailableMask->activeSelf());

  // Fuel equal to the amount required makes the level-up available.
  fuel.OnUpdateFuel(4, 10);
  EXPECT_EQ(fuel.IsLevelUpAvailable(), true);
  EXPECT_FALSE(fuel._unavailableMask->activeSelf());
  EXPECT_EQ(fuel._markText->color, engine::Color::White());

  // An unchanged state touches neither mask nor mark.
  fuel._unavailableMask->SetActive(true);
  fuel.OnUpdateFuel(9, 10);
  EXPECT_EQ(fuel._currentFuelText->text, "<sprite index=0>9/<size=70%>10");
  EXPECT_TRUE(fuel._unavailableMask->activeSelf());

  // The required amount rises to 8, which the last reported fuel of 9 still covers, so the
  // level-up stays available.
  fuel.OnUpdateFuelLevel(2);
  EXPECT_EQ(fuel._requiredFuelForNextText->text, "8");
  EXPECT_EQ(fuel.IsLevelUpAvailable(), true);
}

TEST_F(BattleHudWidgetTest, AtTheTopFuelLevelTheNextTextIsEmptyAndTheButtonStaysMasked) {
  BattleFuelUi& fuel = FuelUi();
  // Starts one level below the top with more fuel than the 8 required, so the button is available
  // before the change and has to lose that state.
  fuel.Init(2);
  fuel.OnUpdateFuel(20, 20);
  ASSERT_EQ(fuel.IsLevelUpAvailable(), true);
  fuel.OnUpdateFuelLevel(3);
  EXPECT_EQ(fuel._currentFuelLevelText->text, "3");
  EXPECT_EQ(fuel._requiredFuelForNextText->text, "");
  EXPECT_TRUE(fuel.IsLevelMax());
  // The top level's required amount is 0, and a plain comparison of 30 with 0 would allow a
  // level-up. The test for the top level has to come before that comparison.
  fuel.OnUpdateFuel(30, 30);
  EXPECT_EQ(fuel.IsLevelUpAvailable(), false);
  EXPECT_TRUE(fuel._unavailableMask->activeSelf());
}

TEST_F(BattleHudWidgetTest, TheLeaderSkillMarkIsWhiteOnlyWhenTheCooldownIsOver) {
  auto& ui = Panel("LeaderSkillUi", {200, 200}).AddComponent<BattleLeaderSkillUi>();
  ui._markImage = Panel("Mark", {100, 100}, {}, &ui.gameObject()).GetComponent<engine::Image>();
  ui._cooldownMask = Panel("Cooldown", {100, 100}, {}, &ui.gameObject()).GetComponent<engine::Image>();
  ui.Init();
  // The state is empty, neither true nor false, until the first cooldown notice. Code that reads
  // it has to allow for this third case.
  EXPECT_EQ(ui.IsAvailable(), std::nullopt);
  // The value is the share of the cooldown still left, from 1 just after use down to 0 when ready.
  // It goes to the mask unchanged, and 1, 0.25 and 0 are exact as floats, so the checks can
  // compare for equality.
  ui.UpdateCooldown(1);
  EXPECT_EQ(ui._cooldownMask->fillAmount, 1);
  EXPECT_EQ(ui._markImage->color, BattleFuelUi::UnavailableMarkColor);
  ui.UpdateCooldown(0.25f);
  EXPECT_EQ(ui._cooldownMask->fillAmount, 0.25f);
  ui.UpdateCooldown(0);
  EXPECT_EQ(ui._cooldownMask->fillAmount, 0);
  EXPECT_EQ(ui.IsAvailable(), true);
  EXPECT_EQ(ui._markImage->color, engine::Color::White());
}

TEST_F(BattleHudWidgetTest, TutorialMarksMoveWhileTheBattlesTimeStandsStill) {
  auto& ui = Panel("TutorialUi", {1080, 1920}).AddComponent<BattleTutorialUi>();
  ui._cardTutorialGuideImage = Panel("CardGuide", {80, 80}, {100, 200}, &ui.gameObject()).GetComponent<engine::Image>();
  ui._leaderSkillGuideImage = Panel("LeaderGuide", {80, 80}, {-100, 0}, &ui.gameObject()).GetComponent<engine::Image>();
  ui.Init();
  // Stops the scaled time only. The marks have to run on unscaled time, or they would stay at
  // their starting places in the checks below.
  engine::Time::SetTimeScale(0);
  EXPECT_TRUE(ui._cardTutorialGuideImage->gameObject().activeSelf());
  // The card mark swings along x from 100 to 150 while its y stays at 200; the leader skill mark
  // swings along y from 0 to 50. Thirty steps make up the half second of one leg.
  Step(30);  // 0.5 s: one leg out
  EXPECT_NEAR(ui._cardTutorialGuideImage->transform().anchoredPosition.x, 150, 1);
  EXPECT_NEAR(ui._cardTutorialGuideImage->transform().anchoredPosition.y, 200, 0.01);
  EXPECT_NEAR(ui._leaderSkillGuideImage->transform().anchoredPosition.y, 50, 1);
  Step(30);  // and back
  EXPECT_NEAR(ui._cardTutorialGuideImage->transform().anchoredPosition.x, 100, 1);
  EXPECT_NEAR(ui._leaderSkillGuideImage->transform().anchoredPosition.y, 0, 1);
  // The time scale is global and would stay at 0 for later tests. The checks above are EXPECTs,
  // which don't end the test, so this line is reached even when one of them fails.
  engine::Time::SetTimeScale(1);
}

TEST_F(BattleHudWidgetTest, AfterTheTutorialTheMarksAreHidden) {
  // Set before Init, which decides whether the marks are shown.
  UserData::Instance().TutorialData.IsTutorialCompleted = true;
  auto& ui = Panel("TutorialUi", {1080, 1920}).AddComponent<BattleTutorialUi>();
  ui._cardTutorialGuideImage = Panel("CardGuide", {80, 80}, {100, 200}, &ui.gameObject()).GetComponent<engine::Image>();
  ui._leaderSkillGuideImage = Panel("LeaderGuide", {80, 80}, {}, &ui.gameObject()).GetComponent<engine::Image>();
  ui.Init();
  Step(10);
  EXPECT_FALSE(ui._cardTutorialGuideImage->gameObject().activeSelf());
  EXPECT_FALSE(ui._leaderSkillGuideImage->gameObject().activeSelf());
  // The mark is still at its starting x after ten frames, so no movement was started for the
  // hidden picture.
  EXPECT_EQ(ui._cardTutorialGuideImage->transform().anchoredPosition.x, 100);
}

}  // namespace
}  // namespace Vantor::testing
