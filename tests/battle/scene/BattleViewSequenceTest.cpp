/*
 * Plays whole stretches of the battle screen, from a model event or a button tap to the widgets,
 * server requests and scene changes that follow. A test queues the server answers it needs, starts
 * the battle, then pushes the model to a win, a loss or a spawn and steps frames until the view
 * has caught up. Lengths are measured by counting frames, which keeps working when the game's time
 * scale is 0. The time scale and the input block are global, so the tests watch them as closely as
 * the widgets.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "battle/root/BattleSceneSupport.h"
#include "battle/scene/BattleCardButtonUi.h"
#include "battle/scene/BattleContinuePopup.h"
#include "battle/scene/BattleEnemyStatusUi.h"
#include "battle/scene/BattleFieldUi.h"
#include "battle/scene/BattleHudCutIn.h"
#include "battle/scene/BattleHudOptionUi.h"
#include "battle/scene/BattleHudUi.h"
#include "battle/scene/BattleNormalUnit.h"
#include "battle/scene/BattlePausePopup.h"
#include "battle/scene/BattleRetryUi.h"
#include "battle/scene/BattleRewardListUi.h"
#include "battle/scene/BattleScene.h"
#include "battle/scene/BattleView.h"
#include "battle/scene/BattleWinUi.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Timeline.h"
#include "framework/GlobalCanvas.h"
#include "util/Constant.h"

namespace Vantor::testing {
namespace {

using namespace BattleIds;
using engine::testing::UiDriver;

// The stage finish answer with a single received reward. Its id 21 is also that of the item row
// added in SetUp, and its count of 10 still makes one icon in the reward list.
constexpr const char* kFinishWithReward = R"({
  "all_items": {"character_card_statuses": [{"id": 1001, "exp": 100, "skill": 1, "leader": 1, "rank": 1},
                                            {"id": 1002, "exp": 0, "skill": 1, "leader": 1, "rank": 1}]},
  "stage_record": {"id": 100, "time": 3, "challenge": 7},
  "received_rewards": [{"id": 21, "reward_type": 2, "origin": 13, "count": 10}],
  "updated_missions": [], "updated_trophy_missions": []})";

// The battle in its own scene over the test tables: no unit has a skeleton, so nobody acts on
// its own; the tests move the battle through the model.
class BattleViewSequenceTest : public BattleSceneFixture {
 protected:
  void SetUp() override {
    tables.items.push_back({.id = 21, .rarity = 1, .type = 1, .bringable_count_in_battle = 0, .cooldown_millisec = 0});
    BattleSceneFixture::SetUp();
    // Puts the real scene builder behind the battle's scene name; this has to happen before a test
    // starts its battle, since View() looks for the BattleView there.
    engine::SceneRegistry::Register(SceneName::Battle, BuildBattleScene);
  }
  // Valid only while the battle scene is loaded, so tests call it after StartBattle.
  static BattleView& View() { return *UiDriver::Get(SceneName::Battle).GetComponent<BattleView>(); }
  template <class T>
  static std::vector<T*> InScene() {
    // Walks the current scene's root objects and their children, so a test can count widgets that
    // no view member points to.
    std::vector<T*> found;
    for (engine::GameObject* root : SceneLoader::CurrentScene()->GetRootGameObjects()) {
      for (T* c : root->GetComponentsInChildren<T>()) found.push_back(c);
    }
    return found;
  }
  void Tap(const engine::GameObject& object) {
    // The driver gets the fixture's Step to advance frames, so a tap runs through the same frame
    // loop as the rest of the test.
    UiDriver driver([this] { Step(); });
    driver.Tap(object);
  }
  // Seconds of frames until pred holds.
  float SecondsUntil(const std::function<bool()>& pred, int maxFrames = 900) {
    // Counts frames at 60 a second, so 90 frames read as 1.5 s whatever the time scale. A
    // condition that already holds gives 0, and one that never comes gives 900 / 60 = 15 s, far
    // outside the lengths expected here.
    int frames = 0;
    while (!pred() && frames < maxFrames) {
      Step();
      ++frames;
    }
    return static_cast<float>(frames) / 60;
  }
  // Wins and waits for the win screen's Next button.
  void WinUpToNext(BattleModel& battle) {
    // The caller queues the StageFinish answer before this. A failed ASSERT ends this helper, not
    // the test that called it.
    Win(battle);
    BattleView& view = View();
    ASSERT_TRUE(StepUntilReal([&] { return !view._mainUi->activeSelf(); })) << "no win";
    ASSERT_TRUE(StepUntil([&] { return view.WinUi->NextButton->gameObject().activeInHierarchy(); }, 900));
  }
};

// The clock starts when the main UI goes away: 1.5 s to the win screen, then 2 s of banner, so
// input is held for about 3.5 s in all. The block is checked at both stages because a gap between
// them would let a tap through.
TEST_F(BattleViewSequenceTest, InputStaysBlockedFromTheWinUntilItsBannerHasPlayed) {
  BattleModel& battle = StartBattle();
  Answer(ApiType::StageFinish, Json(200, kFinishWithReward));
  BattleView& view = View();
  Win(battle);
  ASSERT_TRUE(StepUntilReal([&] { return !view._mainUi->activeSelf(); }));
  EXPECT_TRUE(GlobalCanvas::IsBlocking());
  EXPECT_NEAR(SecondsUntil([&] { return view.WinUi->gameObject().activeSelf(); }), 1.5f, 0.05f)
      << "a second's wait and the half-second fade";
  EXPECT_FALSE(view.FieldUi->_unitRoot->activeSelf()) << "the unit views vanish behind the win screen";
  EXPECT_TRUE(view._winAnimator->gameObject().activeSelf());
  EXPECT_TRUE(GlobalCanvas::IsBlocking());
  EXPECT_NEAR(SecondsUntil([] { return !GlobalCanvas::IsBlocking(); }), 2, 0.05f) << "the banner's length";
  EXPECT_TRUE(view.WinUi->_clearedTimeRoot->activeSelf());
  EXPECT_FLOAT_EQ(view._winFadeOverlay->color.a, 0) << "faded in and out again";
}

TEST_F(BattleViewSequenceTest, NextOpensTheRewardListWithTheRewardsReceived) {
  BattleModel& battle = StartBattle();
  Answer(ApiType::StageFinish, Json(200, kFinishWithReward));
  WinUpToNext(battle);
  BattleView& view = View();
  // Checked before the tap, so that the list seen afterwards is known to come from Next.
  EXPECT_FALSE(view.RewardUi->gameObject().activeSelf());
  Tap(view.WinUi->NextButton->gameObject());
  Step(30);
  ASSERT_TRUE(view.RewardUi->gameObject().activeInHierarchy());
  ASSERT_EQ(view.RewardUi->CreatedIcons().size(), 1u);
  Tap(view.RewardUi->OkButton->gameObject());
  WaitForScene(SceneName::StageSelect);
}

TEST_F(BattleViewSequenceTest, TheLoseBannerHoldsInputAndEndsInTheContinuePopup) {
  BattleModel& battle = StartBattle();
  BattleView& view = View();
  Step(120);
  Lose(battle);
  EXPECT_TRUE(view._loseAnimator->gameObject().activeSelf());
  EXPECT_TRUE(GlobalCanvas::IsBlocking());
  EXPECT_NEAR(SecondsUntil([&] { return view.OpenedContinueConfirmPopup() != nullptr; }), 1.5f, 0.05f);
  EXPECT_FALSE(view._loseAnimator->gameObject().activeSelf());
  // The block is looked at half a second after the popup appears, not in the same frame.
  Step(30);
  EXPECT_FALSE(GlobalCanvas::IsBlocking()) << "the banner's hold fell with it";
  Tap(view.OpenedContinueConfirmPopup()->_cancelButton->gameObject());
  // Cancelling the continue gives the stage up, with one request to the server.
  WaitForRequests(ApiType::StageGiveUp, 1);
}

TEST_F(BattleViewSequenceTest, AfterAPaidContinueTheStartBannerPlaysAgain) {
  BattleModel& battle = StartBattle();
  BattleView& view = View();
  Step(120);
  Lose(battle);
  ASSERT_TRUE(StepUntil([&] { return view.OpenedContinueConfirmPopup() != nullptr; }));
  EXPECT_FALSE(view.FieldUi->_playerBastionDefaultImage->gameObject().activeSelf()) << "collapsed";
  // Queued before the OK tap, because that tap sends the request this answers. The token in it
  // replaces the battle's own.
  Answer(ApiType::StageContinue, Json(200, R"({"token":"token-2"})"));
  Step(30);
  Tap(view.OpenedContinueConfirmPopup()->_okButton->gameObject());
  ASSERT_TRUE(StepUntilReal([&] { return view.OpenedContinueConfirmPopup() == nullptr; }));
  EXPECT_EQ(battle.StateModel().BattleToken, "token-2");
  EXPECT_TRUE(view.FieldUi->_playerBastionDefaultImage->gameObject().activeSelf());
  EXPECT_FALSE(view.FieldUi->_playerBastionCollapsedImage->gameObject().activeSelf());
  // The name alone would also match a banner still resting at the end of its first play, so the
  // normalized time below has to show that it was started anew.
  EXPECT_TRUE(view._startAnimator->GetCurrentAnimatorStateInfo(0).IsName(BattleView::AnimationName::BattleStart));
  EXPECT_LT(view._startAnimator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f) << "from its start";
}

TEST_F(BattleViewSequenceTest, InTheTutorialEveryEndOfTheBannerStopsTimeAndOpensTheGuide) {
  // Has to be set before StartBattle, as the view leaves out the pause button and opens the guide
  // on this account.
  tutorialCompleted = false;
  // The tutorial's player holds its own cards.
  BattleStart start;
  start.deck = {11001, 21001, 252001, std::nullopt, std::nullopt, std::nullopt};
  // The three filled deck slots need card rows of their own in the tables before the battle
  // starts.
  for (int32_t cardId : {11001, 21001, 252001}) tables.cards.push_back(BattleCard(cardId, BattleUnitType::Guard, 100, 10, 10));
  BattleModel& battle = StartBattle(start);
  BattleView& view = View();
  EXPECT_FALSE(view.OptionUi->PauseButton->gameObject().activeSelf()) << "no pause in the tutorial";
  WaitForScene(SceneName::TutorialGuide);
  EXPECT_EQ(engine::Time::TimeScale(), 0);
  Loader().UnloadTopScene();
  WaitForScene(SceneName::Battle);
  // The guide left the time scale at 0; the test restores it by hand so that the banner can run a
  // second time.
  engine::Time::SetTimeScale(1);
  battle.StateModel().ContinueBattle();
  EXPECT_LT(view._startAnimator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.1f);
  WaitForScene(SceneName::TutorialGuide);
  EXPECT_EQ(engine::Time::TimeScale(), 0) << "again after the continue";
}

TEST_F(BattleViewSequenceTest, TheHudsButtonsReachTheModelAndItsNoticesTheWidgets) {
  BattleModel& battle = StartBattle();
  BattleView& view = View();
  // The card can only be used once there is fuel for it, so the test lets fuel build up first.
  ASSERT_TRUE(StepUntil([&] { return battle.FuelModel().CurrentFuel() >= 100; }));
  Tap(view.CardUi->_cardList.at(0)->gameObject());
  auto unit = battle.UnitModel().GetExistingPlayerUnit(Leader);
  ASSERT_TRUE(unit) << "the card's press spawned its unit";
  // Gives null both when the unit has no view and when its view is of another kind.
  auto* unitView = dynamic_cast<BattleNormalUnit*>(view.FieldUi->FindUnitView(unit->UnitId));
  ASSERT_TRUE(unitView);
  Step();
  // The model keeps positions in thousandths of a field unit: an x of 3000 is 3 in the scene. The
  // step above lets the view take the position over.
  EXPECT_FLOAT_EQ(unitView->transform().localPosition().x, unit->CurrentX * 0.001f) << "moved by the frame's update";

  ASSERT_TRUE(StepUntil([&] { return !battle.UnitModel().GetUnitListByClass(BattleUnitKind::Enemy).empty(); }));
  auto enemy = battle.UnitModel().GetUnitListByClass(BattleUnitKind::Enemy).front();
  EXPECT_TRUE(view.FieldUi->FindUnitView(enemy->UnitId));
  EXPECT_EQ(view.EnemyStatusUi->CurrentEnemySpawnedOrder(), enemy->SpawnedOrder);

  Tap(view.OptionUi->ChangeSpeedButton->gameObject());
  EXPECT_EQ(engine::Time::TimeScale(), 2);
  EXPECT_EQ(view.OptionUi->_changeSpeedButtonDummy->color, Constant::Ui::FocusedBaseColor);
  Tap(view.OptionUi->PauseButton->gameObject());
  EXPECT_EQ(battle.StateModel().State(), BattleState::Paused);
  EXPECT_EQ(InScene<BattlePausePopup>().size(), 1u);

  // The same attack is sent twice, paused and resumed. The cover stays at 18, its width at full
  // HP, after the first and widens only after the second, so the pause is what held the hit back.
  auto enemyBastion = battle.WaveModel().CreateEnemyUnitData(Grunt, 0);
  battle.BastionModel().OnAttackBastion(*enemyBastion);
  EXPECT_FLOAT_EQ(view.FieldUi->_playerBastionHpCover->size().x, 18) << "no hit while paused";
  battle.StateModel().ResumeBattle();
  battle.BastionModel().OnAttackBastion(*enemyBastion);
  EXPECT_GT(view.FieldUi->_playerBastionHpCover->size().x, 18) << "the player's bastion's cover";
}

TEST_F(BattleViewSequenceTest, TheBattleStandsStillForTheLeaderSkillsCutInAndTheFuelEffectShowsOnce) {
  BattleModel& battle = StartBattle();
  BattleView& view = View();
  battle.LeaderSkillModel().ForceFinishCooldown();
  // A frame for the button to take notice that the cooldown is over before it is tapped.
  Step();
  Tap(view.LeaderSkillUi->Button->gameObject());
  EXPECT_EQ(engine::Time::TimeScale(), 0);
  EXPECT_TRUE(view._leaderSkillCutIn->gameObject().activeSelf());
  const float length = static_cast<float>(view._leaderSkillCutIn->_timeLine->duration());
  // A length of 0 would let the comparison below pass for a cut-in that never held the battle.
  ASSERT_GT(length, 0);
  EXPECT_NEAR(SecondsUntil([] { return engine::Time::TimeScale() != 0; }), length, 0.05f) << "in unscaled time";
  EXPECT_EQ(engine::Time::TimeScale(), 1);
  EXPECT_FALSE(view._leaderSkillCutIn->gameObject().activeSelf());

  // Checks that the view has hooked itself to the model's notice before the test raises it
  // directly, without any fuel being gained.
  ASSERT_TRUE(battle.OnGainFuel);
  battle.OnGainFuel();
  EXPECT_TRUE(view._gainFuelEffect->gameObject().activeSelf());
  EXPECT_NEAR(SecondsUntil([&] { return !view._gainFuelEffect->gameObject().activeSelf(); }), 0.8f, 0.05f);
}

}  // namespace
}  // namespace Vantor::testing
