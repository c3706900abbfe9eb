/*
 * Opens the skip result above a deck screen and follows it through its three stages: the cards fly
 * in, the experience popup fills its gauges, and the rewards are listed. One helper loads the
 * scene additively with fixed experience and rewards and keeps a pointer to its view, so a test
 * calls it before it touches the view. The first stage passes into the second by itself after some
 * frames, while the later ones need a tap on the close button. Expected levels and gauges follow
 * from the small experience table, and waiting times from 60 frames a second.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/Scenes.h"
#include "battle/core/BattleTestSupport.h"
#include "battle/root/BattleSkipAnimationModel.h"
#include "battle/scene/BattleSkipAnimationUi.h"
#include "battle/scene/BattleSkipAnimationView.h"
#include "battle/scene/BattleSkipResultUi.h"
#include "cards/CardIconUi.h"
#include "data/ItemSettingData.h"
#include "engine/core/GameObject.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/SceneName.h"
#include "framework/TestScreens.h"
#include "items/ItemDetailModel.h"
#include "items/ItemIconUi.h"
#include "text/TestTexts.h"

namespace Vantor::testing {
namespace {

constexpr int32_t Fighter = 1001;
constexpr int32_t Guard = 1002;
constexpr int32_t Archer = 1003;
using ReceivedReward = Network::ApiResponseSchema::Definition::ReceivedReward;

// Level L needs (L - 1) x 100 experience, up to level 20.
std::vector<ExpTableSettingData> ExpTable() {
  // With 925 experience a card is at level 10, which needs 900, as level 11 needs 1000. The
  // distance between levels is 100 throughout, so the last two digits are the gauge's percentage.
  std::vector<ExpTableSettingData> rows;
  for (int32_t level = 1; level <= 20; ++level) rows.push_back({.id = level, .required_total_exp_1 = (level - 1) * 100});
  return rows;
}

class BattleSkipAnimationTest : public FrameworkFixture {
 protected:
  void SetUp() override {
    FrameworkFixture::SetUp();
    texts_.emplace(TestTexts::Texts{{"co_level_short", "Lv"}});
    BattleTables tables;
    tables.cards = {BattleCard(Fighter, BattleUnitType::ShortRange, 100, 100, 40),
                    BattleCard(Guard, BattleUnitType::Guard, 100, 50, 80),
                    BattleCard(Archer, BattleUnitType::LongRange, 100, 60, 20)};
    // Only the first card gets a pose of its own, with values that cannot be mistaken for
    // defaults; the scale is in thousandths, so 1200 means 1.2.
    tables.cards[0].pos_x_in_skip_anim = 40;
    tables.cards[0].pos_y_in_skip_anim = -30;
    tables.cards[0].milliscale_in_skip_anim = 1200;
    tables.cards[0].rotation_in_skip_anim = 15;
    TestTables()
        .With(std::vector<GeneralSettingData>{tables.general})
        .With(tables.cards)
        .With(std::vector<RaritySettingData>{{.id = 1, .max_level = 20, .unlocked_rank_up_required_lv = {1, 1, 1, 1}}})
        .With(ExpTable())
        .With(std::vector<ItemSettingData>{{.id = 501, .rarity = 1, .type = static_cast<int32_t>(ItemType::CraftMaterial)},
                                           {.id = 601, .rarity = 1, .type = static_cast<int32_t>(ItemType::BattleItem)}})
        .Install();
    RegisterScenes();
    // A plain screen at the bottom of the stack: the skip result opens above it, and closing the
    // rewards has to lead back to it.
    RegisterScreen("Deck");
    Loader().TransitionScene("Deck");
    Settle();
  }
  void TearDown() override {
    // Texts go before the framework that the base class takes down.
    texts_.reset();
    FrameworkFixture::TearDown();
  }

  // The deck screen opens the skip result over itself with three filled slots of six.
  void OpenSkipResult() {
    // Both lists are matched by slot, and the empty slots lie between the filled ones, so a mix-up
    // of slot index and card index shows in the tests.
    const std::vector<std::optional<CardExpData>> before = {CardExpData(Fighter, 925), std::nullopt,
                                                            CardExpData(Guard, 350),   std::nullopt,
                                                            CardExpData(Archer, 0),    std::nullopt};
    // The fighter rises from level 10 to 13, the guard gains 25 within level 4, and the archer
    // gains nothing.
    const std::vector<std::optional<CardExpData>> after = {CardExpData(Fighter, 1250), std::nullopt,
                                                           CardExpData(Guard, 375),    std::nullopt,
                                                           CardExpData(Archer, 0),     std::nullopt};
    // Item 501 comes twice from one origin and has to be summed to 2 + 3 = 5. Item 601 stands
    // between them here but must be listed first.
    const std::vector<ReceivedReward> rewards = {{501, 2, 12, 2}, {601, 2, 11, 1}, {501, 2, 12, 3}};
    Loader().TransitionScene(
        SceneName::BattleSkipAnimation,
        [before, after, rewards](Model& model) {
          // The lists are captured by copy, so the callback does not depend on this function's
          // locals. The cast to a reference throws if the scene was built with another model.
          dynamic_cast<BattleSkipAnimationModel&>(model).InitInfo(3, before, after, rewards);
        },
        engine::LoadSceneMode::Additive);
    // Just a few frames, because the first test reads the cards at the start of their flight.
    Step(3);
    ASSERT_EQ(Stack().back(), SceneName::BattleSkipAnimation);
    // The root object carries the same name as its scene, hence the name twice in the path.
    auto* root = engine::testing::UiDriver::Find(SceneName::BattleSkipAnimation + "/" + SceneName::BattleSkipAnimation);
    ASSERT_NE(root, nullptr);
    view = root->GetComponent<BattleSkipAnimationView>();
  }
  void Tap(const engine::GameObject& object) {
    engine::testing::UiDriver([this] { Step(); }).Tap(object);
  }

  // Null until OpenSkipResult has run; it points into the loaded scene and is not owned here.
  BattleSkipAnimationView* view = nullptr;

 private:
  std::optional<TestTexts> texts_;
};

TEST_F(BattleSkipAnimationTest, OnlyTheFilledCardsFlyInAlternatingFromAboveAndBelow) {
  OpenSkipResult();
  const auto& cards = view->SkipAnimationUi->_createdCardList;
  ASSERT_EQ(cards.size(), 3u);
  std::vector<float> offsets;
  for (const auto& card : cards) {
    // The offset and the transparency sit on the animation root, apart from the picture inside it,
    // whose pose comes from the card's row.
    offsets.push_back(card->_animationRoot->transform().anchoredPosition.y);
    EXPECT_EQ(card->_animationRoot->alpha, 0);
  }
  // The sides alternate by created card and not by slot: the filled slots are 0, 2 and 4, which
  // would all give the same side.
  EXPECT_EQ(offsets, (std::vector<float>{1080, -1080, 1080}));
  const engine::RectTransform& picture = cards[0]->_fullImage->transform();
  EXPECT_EQ(picture.anchoredPosition, (engine::Vector2{40, -30}));
  // 1200 thousandths.
  EXPECT_FLOAT_EQ(picture.localScale.x, 1.2f);
  EXPECT_EQ(picture.localRotation, 15);
  EXPECT_FALSE(view->CharaExpListUi->gameObject().activeSelf());
  EXPECT_FALSE(view->RewardUi->gameObject().activeSelf());

  Step(36);  // 0.6 s: every card has landed
  for (const auto& card : cards) {
    EXPECT_EQ(card->_animationRoot->transform().anchoredPosition.y, 0);
    EXPECT_EQ(card->_animationRoot->alpha, 1);
  }
  EXPECT_TRUE(view->SkipAnimationUi->_completionText->activeSelf());
  // Stops at the first frame in which the list shows, at most two seconds on; whether it came in
  // time is checked by the next line.
  StepUntil([&] { return view->CharaExpListUi->gameObject().activeSelf(); }, 120);
  EXPECT_TRUE(view->CharaExpListUi->gameObject().activeSelf());
  // The flight's own screen has faded out completely by the time the experience popup opens.
  EXPECT_EQ(view->SkipAnimationUi->_fadeGroup->alpha, 0);
}

TEST_F(BattleSkipAnimationTest, TheExperiencePopupRaisesEachLevelAndClosesIntoTheRewards) {
  OpenSkipResult();
  BattleSkipCharaExpListUi& list = *view->CharaExpListUi;
  ASSERT_TRUE(StepUntil([&] { return list.gameObject().activeSelf(); }, 180));
  // The ticket count handed to InitInfo.
  EXPECT_EQ(list._consumedSkipTicketCountText->text, "3");
  EXPECT_FALSE(list._closeButton->gameObject().activeSelf());
  const BattleSkipCharaExpUi& fighter = *list._charaUiList[0];
  EXPECT_EQ(fighter._levelText->text, "Lv10");
  // The list has an entry for empty slots too, so index 1 is the empty second slot and the guard
  // is at index 2.
  EXPECT_FALSE(list._charaUiList[1]->_levelText->gameObject().activeSelf());
  EXPECT_TRUE(list._charaUiList[1]->_cardIconUi->_blankRoot->activeSelf());
  ASSERT_TRUE(list._charaUiList[1]->_levelUpEffect);
  EXPECT_EQ(list._charaUiList[1]->_levelUpEffect->alpha, 0) << "an empty slot shows no level-up";
  Step(15 + 30);  // the show animation, then half a second of gauges
  EXPECT_FALSE(list._closeButton->gameObject().activeSelf());
  // 30 + 33 = 63 frames after the gauges started, just past the second after which the button
  // comes.
  Step(33);
  EXPECT_TRUE(fighter._expGaugeRoot->activeSelf());
  EXPECT_FALSE(list._charaUiList[1]->_expGaugeRoot->activeSelf());
  EXPECT_TRUE(list._closeButton->gameObject().activeSelf()) << "a second after the gauges start";
  // The fighter is still climbing, so the close button does not wait for the gauges to finish.
  EXPECT_LT(fighter.DisplayedLevel(), 13);
  // Six more seconds are ample for the longest climb, from level 10 to 13.
  Step(60 * 6);
  EXPECT_EQ(fighter._levelText->text, "Lv13");
  // 1250 experience is 50 above the 1200 of level 13, half of the 100 to the next level.
  EXPECT_FLOAT_EQ(fighter._expGaugeImage->fillAmount, 0.5f);
  // 375 is 75 above the 300 of level 4, which the guard already had before.
  EXPECT_FLOAT_EQ(list._charaUiList[2]->_expGaugeImage->fillAmount, 0.75f);
  EXPECT_EQ(list._charaUiList[2]->_levelText->text, "Lv4");

  Tap(list._closeButton->gameObject());
  Step(20);
  EXPECT_FALSE(list.gameObject().activeSelf());
  BattleSkipRewardUi& rewards = *view->RewardUi;
  EXPECT_TRUE(rewards.gameObject().activeSelf());
  // Three reward rows become two icons, since the two rows of item 501 are merged.
  ASSERT_EQ(rewards.CreatedIcons().size(), 2u);
  EXPECT_TRUE(rewards.CreatedIcons()[0]->_fixedRewardRoot->activeSelf()) << "the fixed reward first";
  EXPECT_EQ(rewards.CreatedIcons()[1]->_countText->text, "5") << "one item of one origin, summed";
}

TEST_F(BattleSkipAnimationTest, ATappedRewardOpensItsDetailAndClosingTheRewardsClosesTheScene) {
  OpenSkipResult();
  BattleSkipCharaExpListUi& list = *view->CharaExpListUi;
  // The button is waited for rather than the list, as the list opens without it.
  ASSERT_TRUE(StepUntil([&] { return list._closeButton->gameObject().activeInHierarchy(); }, 300));
  Tap(list._closeButton->gameObject());
  Step(30);
  BattleSkipRewardUi& rewards = *view->RewardUi;
  ASSERT_EQ(rewards.CreatedIcons().size(), 2u);
  ItemIconUi& fixed = *rewards.CreatedIcons()[0];
  // The icons are set 400 apart by hand, so that the tap meets the first one and not its
  // neighbour.
  fixed.transform().anchoredPosition = {-200, 0};
  rewards.CreatedIcons()[1]->transform().anchoredPosition = {200, 0};
  Tap(fixed.gameObject());
  // Both conditions are needed: the name on top of the stack alone does not tell that the
  // transition has ended.
  ASSERT_TRUE(StepUntil([&] { return Stack().back() == SceneName::ItemDetail && !Loader().IsTransitioning(); }));
  Settle();
  auto* detail = dynamic_cast<ItemDetailModel*>(SceneLoader::CurrentSceneModel());
  ASSERT_NE(detail, nullptr);
  EXPECT_EQ(detail->ItemType, ItemType::BattleItem);
  // Item 601 is the fixed reward, and its kind comes from its item row.
  EXPECT_EQ(detail->ItemId, 601);
  Loader().UnloadTopScene();
  // The skip scene stayed loaded under the detail, so the rewards reference taken before is still
  // good for the next tap.
  ASSERT_TRUE(StepUntil([&] { return Stack().back() == SceneName::BattleSkipAnimation && !Loader().IsTransitioning(); }));
  Settle();

  Tap(rewards._closeButton->gameObject());
  ASSERT_TRUE(StepUntil([&] { return Stack().back() == "Deck" && !Loader().IsTransitioning(); }));
}

}  // namespace
}  // namespace Vantor::testing
