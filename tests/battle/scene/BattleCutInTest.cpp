/*
 * Plays the leader skill cut-in and the strong enemy warning on a bare canvas, without a battle
 * behind them. Each shows itself on Play and hides itself when its time is over; the leader skill
 * one also calls back once at its end. It has to run on unscaled time, because the battle stands
 * at time scale 0 while it plays.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/core/BattleTestSupport.h"
#include "battle/scene/BattleHudBuilder.h"
#include "battle/scene/BattleHudCutIn.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Timeline.h"
#include "framework/WidgetScene.h"

namespace Vantor::testing {
namespace {

constexpr int32_t Leader = 1001;

class BattleCutInTest : public WidgetFixture {
 protected:
  void SetUp() override {
    WidgetFixture::SetUp();
    CharacterCardSettingData card = BattleCard(Leader, BattleUnitType::Guard, 100, 100, 40);
    card.pos_x_in_cutin = 50;
    card.pos_y_in_cutin = -20;
    card.milliscale_in_cutin = 1500;
    card.rotation_in_cutin = 10;
    tables.cards = {card};
    tables.Install();
  }
  void TearDown() override {
    // The time scale is global, and the first test leaves it at 0.
    engine::Time::SetTimeScale(1);
    WidgetFixture::TearDown();
  }
  BattleTables tables;
};

TEST_F(BattleCutInTest, TheLeaderSkillCutInPlacesTheCardAndEndsInUnscaledTimeAtItsPlaySpeed) {
  BattleLeaderSkillCutIn& cutIn = BuildBattleLeaderSkillCutIn(*canvasObject);
  // Starts hidden, so that the check after Play shows that Play activates the object.
  cutIn.gameObject().SetActive(false);
  engine::Time::SetTimeScale(0);  // the model holds the battle still
  int finished = 0;
  cutIn.Play(Leader, 1, 2, [&] { ++finished; });
  EXPECT_TRUE(cutIn.gameObject().activeSelf());
  EXPECT_FLOAT_EQ(cutIn._fullCardImageRoot->localPosition().x, 3.5f);
  const engine::RectTransform& picture = cutIn._fullCardImage->transform();
  // The card's -20 counts in hundredths, giving -0.2 before the fixed shift.
  EXPECT_FLOAT_EQ(picture.localPosition().y, -0.2f - 3.120332f);
  // 1500 thousandths are 1.5, and a further hundredth makes 0.015. Only x and y take the card's
  // scale.
  EXPECT_FLOAT_EQ(picture.localScale.x, 0.015f);
  EXPECT_FLOAT_EQ(picture.localScale.y, 0.015f);
  EXPECT_EQ(picture.localScale.z, 0);
  EXPECT_EQ(picture.localRotation, 10);
  EXPECT_EQ(cutIn._unitTypeBaseImage->sprite->name, "battle_cutin_base_2");
  EXPECT_EQ(cutIn._timeLine->rootSpeed(), 2);

  Step(57);  // 0.95 s of the 2 s timeline at double speed
  EXPECT_EQ(finished, 0);
  EXPECT_TRUE(cutIn._timeLine->IsPlaying());
  // 61 frames at double speed make 2.03 s, just past the timeline's end.
  Step(4);
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(cutIn.gameObject().activeSelf());
  Step(120);
  EXPECT_EQ(finished, 1);
}

TEST_F(BattleCutInTest, ACutInGoneBeforeItsEndCallsNothing) {
  BattleLeaderSkillCutIn& cutIn = BuildBattleLeaderSkillCutIn(*canvasObject);
  int finished = 0;
  cutIn.Play(Leader, 1, 0, [&] { ++finished; });  // speed 0 counts as 0.001: a very long wait
  Step(10);
  // At speed 0.001 the wait is still open here, so the object goes before its end and the callback
  // must stay silent.
  engine::Destroy(cutIn.gameObject());
  Step(10);
  EXPECT_EQ(finished, 0);
}

TEST_F(BattleCutInTest, TheStrongEnemyWarningHidesAfterItsLengthAndARepeatShowsItsOwnFullLength) {
  BattleStrongEnemyCutIn& cutIn = BuildBattleStrongEnemyCutIn(*canvasObject);
  cutIn.gameObject().SetActive(false);
  cutIn.Play(1);
  EXPECT_TRUE(cutIn.gameObject().activeSelf());
  Step(60);
  cutIn.Play(1);  // a second wave 1 s later
  // This is frame 120 after the first Play but only 60 after the second. The warning lasts between
  // 60 and 95 frames, so the first one's end has already passed and must not have hidden the
  // panel.
  Step(60);
  EXPECT_TRUE(cutIn.gameObject().activeSelf()) << "the first warning's end must not cut the second short";
  Step(35);
  EXPECT_FALSE(cutIn.gameObject().activeSelf());
}

}  // namespace
}  // namespace Vantor::testing
