/*
 * Runs a battle field widget built by the fixture against small hand-made tables and checks the
 * resulting pictures, positions and sizes. A test fills the tables and sprite bundles, installs
 * them, then calls Init, which reads the background and lane from what is installed at that
 * moment. After that it sends notices such as a bastion's HP change, or sets the zoom, and reads
 * the field's own members. Field, tables and battle harness come from the shared fixture, so a
 * second InstallTables and Init in one test works on the same objects as the first.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "battle/root/BattleBastionModel.h"
#include "battle/scene/BattleViewTestSupport.h"
#include "engine/core/App.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "framework/ScrollZoomInputUI.h"

namespace Vantor {
namespace {

using testing::CurrentAnimation;
using testing::InstallSpriteBundle;

class BattleFieldUiTest : public testing::BattleFieldFixture {
 protected:
  // The ground pictures under the field's content, the original first.
  std::vector<engine::RectTransform*> Grounds() const {
    std::vector<engine::RectTransform*> grounds;
    // The copies are found as siblings of the original by the name "Ground", so renaming them or
    // placing them under another parent makes the counts below wrong. Children come back in
    // sibling order, which is what puts the original at index 0.
    for (const auto& child : field->_fieldBgImage->gameObject().parent()->children()) {
      if (child->name() == "Ground") grounds.push_back(&child->transform());
    }
    return grounds;
  }
  static std::string SpriteName(const engine::Ref<engine::Image>& image) {
    return image && image->sprite ? image->sprite->name : std::string();
  }
};

TEST_F(BattleFieldUiTest, AStageWithoutBackgroundShowsTheDefaultSceneryAndGround) {
  InstallSpriteBundle("battle_bg_back_11", 1280, 720);
  InstallSpriteBundle("battle_bg_front_11", 1280, 360);
  InstallSpriteBundle("battle_bg_back_ex_11", 400, 300);
  // Record 11 and its extra sprite both exist, so only the lookup by the stage's own number 0 can
  // keep the extra object hidden.
  tables.backgrounds = {{.id = 11, .ex_object_x = 50, .ex_object_y = 60, .ex_object_milliscale = 500}};
  InstallTables(0);
  field->Init(-3'000'000, StageId);
  for (const auto& image : field->_sceneryImageList) {
    EXPECT_EQ(SpriteName(image), "battle_bg_back_11");
    EXPECT_EQ(image->transform().size(), (engine::Vector2{1280, 720})) << "at the sprite's size";
  }
  EXPECT_EQ(SpriteName(field->_fieldBgImage), "battle_bg_front_11");
  EXPECT_FALSE(field->_sceneryExtraImage->gameObject().activeSelf()) << "the extra object goes by the stage's own 0";
}

TEST_F(BattleFieldUiTest, TheExtraSceneryObjectNeedsItsRecordAndItsSprite) {
  InstallSpriteBundle("battle_bg_back_2", 1280, 720);
  InstallSpriteBundle("battle_bg_back_ex_2", 400, 300);
  // The scale is kept in thousandths: 800 becomes a localScale of 0.8. Record 3 is here without an
  // installed sprite, for the second half of the test.
  tables.backgrounds = {{.id = 2, .ex_object_x = -320, .ex_object_y = 140, .ex_object_milliscale = 800},
                        {.id = 3, .ex_object_x = 0, .ex_object_y = 0, .ex_object_milliscale = 1000}};
  InstallTables(2);
  field->Init(-3'000'000, StageId);
  engine::Image& extra = *field->_sceneryExtraImage;
  ASSERT_TRUE(extra.gameObject().activeSelf());
  EXPECT_EQ(SpriteName(field->_sceneryExtraImage), "battle_bg_back_ex_2");
  EXPECT_EQ(extra.transform().anchoredPosition, (engine::Vector2{-320, 140}));
  EXPECT_FLOAT_EQ(extra.transform().localScale.x, 0.8f);
  EXPECT_FLOAT_EQ(extra.transform().localScale.y, 0.8f);
  EXPECT_EQ(extra.transform().size(), (engine::Vector2{400, 300}));

  // The extra object is still on from the first Init, so these two runs also show that Init turns
  // it off again and doesn't merely leave it alone.
  InstallTables(3);
  field->Init(-3'000'000, StageId);
  EXPECT_FALSE(extra.gameObject().activeSelf()) << "a record without its sprite";
  InstallTables(4);
  field->Init(-3'000'000, StageId);
  EXPECT_FALSE(extra.gameObject().activeSelf()) << "no record";
}

TEST_F(BattleFieldUiTest, TheFieldSpansTheLaneWithMarginsAndOpensOnThePlayersBastion) {
  InstallSpriteBundle("battle_bg_front_1", 1280, 360);
  InstallTables(1);
  // The first argument is in thousandths of a lane unit: -3'000'000 is a lane of 3000, with the
  // enemy on the negative side. The lane is centred on zero, which puts the bastions at 1500 and
  // -1500, and margins of 412 in total make the content 3412 wide.
  field->Init(-3'000'000, StageId);
  ScrollZoomInputUI& surface = *field->_fieldScrollZoomInput;
  EXPECT_FALSE(surface.IsVertical);
  EXPECT_TRUE(surface.IsHorizontal);
  EXPECT_FLOAT_EQ(surface.ZoomMax, 1.8f);
  EXPECT_FLOAT_EQ(surface.InertialScrollSustainRate, 0.98f);
  EXPECT_FLOAT_EQ(surface.ContentSize().x, 3412);
  EXPECT_FLOAT_EQ(surface._scrollContent->WorldRect().xMax(), static_cast<float>(engine::Screen::Width()))
      << "its right edge on the screen's";
  EXPECT_FLOAT_EQ(field->_playerBastionRoot->anchoredPosition.x, 1500);
  EXPECT_FLOAT_EQ(field->_enemyBastionRoot->anchoredPosition.x, -1500);
  // The two roots are compared in world space, where the computed positions may differ by
  // rounding, hence the small tolerance.
  EXPECT_NEAR(field->_unitRoot->transform().position().x, field->_playerBastionRoot->position().x, 1e-3f);
  EXPECT_NEAR(field->_unitRoot->transform().position().y, field->_playerBastionRoot->position().y, 1e-3f);
  EXPECT_EQ(SpriteName(field->_playerBastionDefaultImage), "player_bastion_default_1");
  EXPECT_EQ(SpriteName(field->_playerBastionCollapsedImage), "player_bastion_collapse_1");
  EXPECT_EQ(SpriteName(field->_enemyBastionDefaultImage), "enemy_bastion_default_2");
  EXPECT_EQ(SpriteName(field->_enemyBastionCollapsedImage), "enemy_bastion_collapse_2");
  EXPECT_TRUE(field->_enemyBastionDefaultImage->gameObject().activeSelf());
  EXPECT_FALSE(field->_enemyBastionCollapsedImage->gameObject().activeSelf());
}

struct GroundCase {
  int32_t bastionDistance;
  uint32_t groundWidth;
  // Counts the added grounds only; the original is not included.
  int copies;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// GroundCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const GroundCase& c, std::ostream* os) {
  *os << "lane " << c.bastionDistance << ", ground " << c.groundWidth;
}

class BattleFieldGroundTest : public BattleFieldUiTest, public ::testing::WithParamInterface<GroundCase> {};

TEST_P(BattleFieldGroundTest, TheGroundIsCopiedAlongTheFieldsWidth) {
  const GroundCase& c = GetParam();
  InstallSpriteBundle("battle_bg_front_1", c.groundWidth, 360);
  InstallTables(1, c.bastionDistance);
  field->Init(-c.bastionDistance * 1000, StageId);
  const auto grounds = Grounds();
  // The expected number of copies is the whole quotient of field width and ground width: 3412 /
  // 1280 gives 2 and 3412 / 4000 gives 0. An exact fit still gets one ground more than it needs,
  // since 588 / 196 gives 3 copies beside the original. This must be an ASSERT because the loop
  // indexes up to c.copies.
  ASSERT_EQ(static_cast<int>(grounds.size()), c.copies + 1);
  for (int i = 1; i <= c.copies; ++i) {
    // Copies run to the left from the original, one ground width apart: with 1280 they stand at
    // -1280 and -2560.
    EXPECT_FLOAT_EQ(grounds[static_cast<std::size_t>(i)]->anchoredPosition.x, -static_cast<float>(i * c.groundWidth));
    EXPECT_EQ(grounds[static_cast<std::size_t>(i)]->size(), grounds[0]->size());
  }
}

// Fields of 3412 and 588 (the lane and 412); the second exactly three grounds long.
INSTANTIATE_TEST_SUITE_P(Widths, BattleFieldGroundTest,
                         ::testing::Values(GroundCase{3000, 1280, 2}, GroundCase{3000, 4000, 0},
                                           GroundCase{176, 196, 3}, GroundCase{176, 197, 2}));

TEST_F(BattleFieldUiTest, TheSceneryFollowsAFifthOfTheZoomAndHalfTheScroll) {
  InstallTables(1);
  field->Init(-3'000'000, StageId);
  ScrollZoomInputUI& surface = *field->_fieldScrollZoomInput;
  // The scale is written straight to the layer, without any input, and the scenery picks it up in
  // the next frame. A fifth of the extra zoom is 1 + (1.5 - 1) * 0.2 = 1.1.
  surface._zoomLayer->localScale = {1.5f, 1.5f, 1};
  Step();
  const engine::RectTransform& zoom = *field->_sceneryLayer->_zoomLayer;
  EXPECT_NEAR(zoom.localScale.x, 1.1f, 1e-5f);
  EXPECT_NEAR(zoom.localScale.y, 1.1f, 1e-5f);
  EXPECT_NEAR(field->_sceneryLayer->_contentLayer->localPosition().x, surface.ScrolledLocalX() * 0.5f, 1e-3f);
  // With a scroll of zero the check above would hold for any factor, so this one makes sure that
  // it means something.
  EXPECT_NE(surface.ScrolledLocalX(), 0) << "the field opened at its right edge";
}

TEST_F(BattleFieldUiTest, ABastionHitShowsItsEffectItsHpAndItsCollapse) {
  InstallTables(1);
  field->Init(-3'000'000, StageId);
  EXPECT_FLOAT_EQ(field->_enemyBastionHpCover->size().x, 18) << "full before the first hit";
  UserData::Instance().Config.Battle.PlayEffect = false;
  field->OnChangeBastionHp({.IsPlayerBastion = false, .CurrentHp = 500, .HpMax = 1000});
  EXPECT_EQ(CurrentAnimation(field->_enemyBastionHitEffect), "hit") << "whatever the effects setting";
  EXPECT_EQ(CurrentAnimation(field->_playerBastionHitEffect), "");
  // The cover grows from 18 at full HP to 301 at none; half the HP gives 18 + (301 - 18) * 0.5 =
  // 159.5.
  EXPECT_FLOAT_EQ(field->_enemyBastionHpCover->size().x, 159.5f);
  EXPECT_FLOAT_EQ(field->_playerBastionHpCover->size().x, 18);

  field->OnChangeBastionHp({.IsPlayerBastion = true, .CurrentHp = 0, .HpMax = 1000});
  EXPECT_FLOAT_EQ(field->_playerBastionHpCover->size().x, 301);
  EXPECT_FALSE(field->_playerBastionDefaultImage->gameObject().activeSelf());
  EXPECT_TRUE(field->_playerBastionCollapsedImage->gameObject().activeSelf());
  EXPECT_TRUE(field->_enemyBastionDefaultImage->gameObject().activeSelf());

  // Returned HP alone leaves the collapsed picture in place. Only OnContinue swaps the two
  // pictures back.
  field->OnChangeBastionHp({.IsPlayerBastion = true, .CurrentHp = 1000, .HpMax = 1000});
  EXPECT_FALSE(field->_playerBastionDefaultImage->gameObject().activeSelf()) << "the continue shows it again";
  field->OnContinue();
  EXPECT_TRUE(field->_playerBastionDefaultImage->gameObject().activeSelf());
  EXPECT_FALSE(field->_playerBastionCollapsedImage->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(field->_playerBastionHpCover->size().x, 18);
}

TEST_F(BattleFieldUiTest, UnitViewsGoIntoTheirLinesAndVanishWithTheUnitRoot) {
  tables.cards = {testing::BattleCard(1001, BattleUnitType::ShortRange, 100, 100, 40)};
  tables.enemies = {testing::BattleEnemy(1, BattleUnitType::Guard, 100, 10, 40)};
  InstallTables(1);
  // The units have to be connected before the first spawn, since nothing else in this test tells
  // the field about them.
  ConnectActionDriver(h.units(), *field);
  h.SetDeck({1001});
  h.SpawnSlot(0, -1000);
  std::vector<std::shared_ptr<BattleUnitEnemyData>> enemies;
  // Four enemies over three lines force at least two to share one, so the remainder rule is tested
  // past its first round.
  for (int i = 0; i < 4; ++i) enemies.push_back(h.SpawnEnemy(1, -2000));
  for (const auto& enemy : enemies) {
    const auto line = static_cast<std::size_t>(enemy->SpawnedOrder % 3);
    EXPECT_EQ(field->FindUnitView(enemy->UnitId)->gameObject().parent(), field->_unitRootLineList[line].Get());
  }
  h.units().RemoveUnit(*enemies[1]);
  EXPECT_FALSE(field->FindUnitView(enemies[1]->UnitId));
  // The view is already gone, so these late notices for the same unit must pass without effect.
  // The frame after them gives any exception raised during an update the chance to be recorded.
  field->OnRemoveUnit(*enemies[1]);
  field->OnUpdateUnitData(*enemies[1]);
  field->OnReceiveAttack(*enemies[1], true);
  field->SetUnitRootInvisible();
  EXPECT_FALSE(field->_unitRoot->activeInHierarchy());
  Step();
  EXPECT_TRUE(reportedExceptions().empty());
}

}  // namespace
}  // namespace Vantor
