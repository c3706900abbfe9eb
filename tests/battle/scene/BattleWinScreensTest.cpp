/*
 * Drives the screens that follow a won battle in a scene with simulated frames, checking what
 * becomes visible at each moment and which buttons react. The fixture installs small card and item
 * tables, loads a "Battle" scene and keeps its canvas and sprite holders, which the builders take
 * to construct a screen. A test then hands over result or reward data, advances time with Step and
 * sends touches through Tap. The tutorial button binding is shared static state, so TearDown
 * clears it before the next test.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "battle/core/BattleTestSupport.h"
#include "battle/scene/BattleHudBuilder.h"
#include "battle/scene/BattleRewardListUi.h"
#include "battle/scene/BattleWinUi.h"
#include "cards/CardIconUi.h"
#include "data/ItemSettingData.h"
#include "engine/core/GameObject.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/TestScreens.h"
#include "items/ItemIconUi.h"
#include "player/UserData.h"
#include "text/TestTexts.h"

namespace Vantor::testing {
namespace {

constexpr int32_t Fighter = 1001;
constexpr int32_t Guard = 1002;
using Origin = RewardOriginType;

class BattleWinScreensTest : public FrameworkFixture {
 protected:
  void SetUp() override {
    FrameworkFixture::SetUp();
    texts_.emplace(TestTexts::Texts{{"co_level_short", "Lv"}});
    BattleTables tables;
    tables.cards = {BattleCard(Fighter, BattleUnitType::ShortRange, 100, 100, 40),
                    BattleCard(Guard, BattleUnitType::Guard, 100, 50, 80)};
    TestTables()
        .With(std::vector<GeneralSettingData>{tables.general})
        .With(tables.cards)
        .With(std::vector<RaritySettingData>{{.id = 1, .max_level = 1, .unlocked_rank_up_required_lv = {1, 1, 1, 1}}})
        .With(std::vector<ItemSettingData>{{.id = 501, .rarity = 1, .type = static_cast<int32_t>(ItemType::CraftMaterial)},
                                           {.id = 502, .rarity = 2, .type = static_cast<int32_t>(ItemType::CraftMaterial)},
                                           {.id = 503, .rarity = 3, .type = static_cast<int32_t>(ItemType::CraftMaterial)}})
        .Install();
    RegisterScreen("Battle");
    Loader().TransitionScene("Battle");
    Settle();
    // The scene loaded last is the one just opened, and its first root object serves as the
    // canvas. Settle has to run before this lookup so that the transition is finished.
    canvas = engine::SceneManager::GetSceneAt(engine::SceneManager::sceneCount() - 1)->GetRootGameObjects().front();
    cardHolders = BuildCardSpriteHolders(*canvas);
  }
  // Undoes SetUp in reverse: the button binding and the texts go first, while the framework they
  // were created on is still up.
  void TearDown() override {
    BlockMultiTouchButton::UnbindTutorialButton();
    texts_.reset();
    FrameworkFixture::TearDown();
  }
  // The driver gets a callback that runs Step, so a tap also moves the simulated time forward.
  // Keep that in mind when counting frames around it.
  void Tap(const engine::GameObject& object) {
    engine::testing::UiDriver([this] { Step(); }).Tap(object);
  }
  // Builds a result with six character slots, of which only 0 and 2 are filled. The fighter climbs
  // from level 10 at a quarter gauge to level 13 at half, while the guard stays at level 4 and
  // half a gauge. Slot 1 stays empty for the blank-slot checks, and 125 is the cleared time in
  // seconds.
  static BattleResultData Result(std::vector<bool> challenges) {
    std::vector<std::optional<BattleWinCharaStatus>> charas(6);
    charas[0] = BattleWinCharaStatus{Fighter, 10, 13, 0.25f, 0.5f};
    charas[2] = BattleWinCharaStatus{Guard, 4, 4, 0.5f, 0.5f};
    return BattleResultData(std::move(charas), {}, 125, std::move(challenges), std::nullopt);
  }
  static ItemIconUiData Reward(int32_t id, Origin origin) {
    return ItemIconUiData(ItemType::CraftMaterial, id, 1, origin, false, false, std::nullopt);
  }

  engine::GameObject* canvas = nullptr;
  CardSpriteHolders cardHolders;

 private:
  std::optional<TestTexts> texts_;
};

TEST_F(BattleWinScreensTest, TheWinScreenShowsTimeAndMarksAfterTheBannerAndNextTwoSecondsLater) {
  BattleWinUi& win = BuildBattleWinUi(*canvas, cardHolders);
  int next = 0;
  int guides = 0;
  win.GuideOnWinInTutorial = [&] { ++guides; };
  win.Init(Result({true, false}), [&] { ++next; });
  EXPECT_FALSE(win.NextButton->gameObject().activeSelf());
  EXPECT_FALSE(win._clearedTimeRoot->activeSelf());
  EXPECT_FALSE(win._clearedChallengeMarkListRoot->activeSelf());
  // 125 seconds are 2 minutes and 5 seconds.
  EXPECT_EQ(win._clearedTimeText->text, "00:02:05");
  std::vector<bool> marks;
  for (const auto& mark : win._clearedChallengeMarkList) marks.push_back(mark->activeSelf());
  EXPECT_EQ(marks, (std::vector<bool>{true, false, false})) << "a missing flag is not achieved";
  // Slot 1 had no character in the result, so it shows the blank card with neither level nor
  // skeleton.
  const BattleWinCharaUi& empty = *win._charaUiList[1];
  EXPECT_TRUE(empty._cardIconUi->_blankRoot->activeSelf());
  EXPECT_FALSE(empty._levelText->gameObject().activeSelf());
  EXPECT_FALSE(empty._skeletonGraphic->gameObject().activeSelf());
  const BattleWinCharaUi& fighter = *win._charaUiList[0];
  EXPECT_EQ(fighter._levelText->text, "Lv10");
  EXPECT_FLOAT_EQ(fighter._expGaugeImage->fillAmount, 0.25f);
  EXPECT_FALSE(fighter._expGaugeRoot->activeSelf());

  win.OnAfterWinAnimation();
  EXPECT_TRUE(win._clearedTimeRoot->activeSelf());
  EXPECT_TRUE(win._clearedChallengeMarkListRoot->activeSelf());
  // The gauges are given two frames to appear after the banner; the empty slot must not get one.
  Step(2);
  EXPECT_TRUE(fighter._expGaugeRoot->activeSelf());
  EXPECT_FALSE(empty._expGaugeRoot->activeSelf());
  // Together with the two frames above this makes 117 frames, and at 60 frames a second that is
  // just short of the two-second mark.
  Step(115);  // 1.95 s
  EXPECT_FALSE(win.NextButton->gameObject().activeSelf());
  EXPECT_EQ(guides, 0);
  // Now 123 frames, or 2.05 s, have passed, so Next and the tutorial guide have both appeared, the
  // guide exactly once.
  Step(6);
  EXPECT_TRUE(win.NextButton->gameObject().activeSelf());
  EXPECT_EQ(guides, 1);
  EXPECT_LT(fighter._expGaugeImage->fillAmount, 1) << "the gauges still fill";
  EXPECT_EQ(fighter._levelText->text, "Lv10");
  Tap(win.NextButton->gameObject());
  EXPECT_EQ(next, 1);

  // Seven more seconds let the fighter's gauge run through three level-ups and stop at the final
  // values. The guard gained nothing and must end where it began.
  Step(60 * 7);
  EXPECT_EQ(fighter._levelText->text, "Lv13");
  EXPECT_FLOAT_EQ(fighter._expGaugeImage->fillAmount, 0.5f);
  EXPECT_EQ(win._charaUiList[2]->_levelText->text, "Lv4");
  EXPECT_FLOAT_EQ(win._charaUiList[2]->_expGaugeImage->fillAmount, 0.5f);
}

TEST_F(BattleWinScreensTest, TheRewardListShowsFixedThenChallengeTwoThenRandomAndATapOpensTheDetail) {
  // With the tutorial completed, Show must leave the buttons unbound, which the last check
  // confirms.
  UserData::Instance().TutorialData.IsTutorialCompleted = true;
  BattleWinRewardUi& rewards = BuildBattleWinRewardUi(*canvas);
  // Hidden beforehand, so that the active check after Show proves that Show itself opens the list.
  rewards.gameObject().SetActive(false);
  std::vector<std::pair<ItemType, int32_t>> details;
  rewards.ShowItemDetail = [&](ItemType type, int32_t id) { details.emplace_back(type, id); };
  // The rewards are passed in the reverse of the expected order, so an unsorted list would fail
  // the icon checks.
  rewards.Show({Reward(501, Origin::STAGE_RANDOM_REWARD), Reward(502, Origin::STAGE_CHALLENGE2_REWARD),
                Reward(503, Origin::STAGE_FIXED_REWARD)});
  EXPECT_TRUE(rewards.gameObject().activeSelf());
  const auto& icons = rewards.CreatedIcons();
  ASSERT_EQ(icons.size(), 3u);
  EXPECT_TRUE(icons[0]->_fixedRewardRoot->activeSelf());
  EXPECT_TRUE(icons[1]->_challengeRewardIcon2->activeSelf());
  EXPECT_FALSE(icons[2]->_infoBase->activeSelf());
  EXPECT_TRUE(icons[2]->gameObject().activeSelf());
  Step(30);
  for (std::size_t i = 0; i < icons.size(); ++i) {
    // The long press finds its target by path, so each icon needs a name of its own. The positions
    // -300, 0 and 300 keep the icons apart, so a touch lands on the intended one.
    icons[i]->gameObject().SetName("Reward" + std::to_string(i));
    icons[i]->transform().anchoredPosition = {-300.0f + 300.0f * static_cast<float>(i), 0};
  }
  Tap(icons[2]->gameObject());
  engine::testing::UiDriver([this] { Step(); }).LongPress(icons[0]->gameObject().Path(), 0.5);
  // Details come in the order of the gestures: the tap on the last icon reports the random reward
  // 501, then the long press on the first reports the fixed reward 503.
  EXPECT_EQ(details, (std::vector<std::pair<ItemType, int32_t>>{{ItemType::CraftMaterial, 501},
                                                                {ItemType::CraftMaterial, 503}}));
  EXPECT_EQ(BlockMultiTouchButton::TutorialBoundButton(), nullptr);
}

TEST_F(BattleWinScreensTest, AnEmptyRewardListStillOpensWithItsButtonsAndTheTutorialBindsOk) {
  BattleWinRewardUi& rewards = BuildBattleWinRewardUi(*canvas);
  rewards.gameObject().SetActive(false);
  int ok = 0;
  int retry = 0;
  rewards.OkButton->SetOnPointerClickCallback([&](engine::PointerEventData&) { ++ok; });
  rewards.RetryButton->SetOnPointerClickCallback([&](engine::PointerEventData&) { ++retry; });
  rewards.Show({});
  EXPECT_TRUE(rewards.gameObject().activeSelf());
  EXPECT_TRUE(rewards.CreatedIcons().empty());
  EXPECT_EQ(BlockMultiTouchButton::TutorialBoundButton(), nullptr) << "only once the show animation has ended";
  Step(30);
  EXPECT_EQ(BlockMultiTouchButton::TutorialBoundButton(), rewards.OkButton.Get());
  // A player's tap on Retry lands on the tutorial highlight's cover around OK.
  const engine::Vector2 at = engine::testing::UiDriver::CenterOf(rewards.RetryButton->gameObject());
  // Stops the test here if nothing was hit, because the next line dereferences the result.
  ASSERT_TRUE(engine::testing::UiDriver::HitAt(at));
  EXPECT_TRUE(engine::testing::UiDriver::HitAt(at)->IsChildOf(GlobalCanvas::Instance()->_tutorialLayer->gameObject()));
  engine::testing::UiDriver([this] { Step(); }).TapAt(at);
  EXPECT_EQ(retry, 0) << "the tutorial lets only OK react";
  Tap(rewards.OkButton->gameObject());
  EXPECT_EQ(ok, 1);

  // Once unbound, Retry receives the same kind of tap, which shows that the binding alone had held
  // it back.
  BlockMultiTouchButton::UnbindTutorialButton();
  Tap(rewards.RetryButton->gameObject());
  EXPECT_EQ(retry, 1);
}

TEST_F(BattleWinScreensTest, InTheTutorialNextBecomesTheOneButtonThatReacts) {
  BattleWinUi& win = BuildBattleWinUi(*canvas, cardHolders);
  // An empty challenge list and an empty callback are enough here, since the test only binds Next
  // and never presses it.
  win.Init(Result({}), {});
  win.BindNextButton();
  EXPECT_EQ(BlockMultiTouchButton::TutorialBoundButton(), win.NextButton.Get());
}

}  // namespace
}  // namespace Vantor::testing
