/*
 * Plays whole battles in a registered battle scene and taps through the screens that follow a win
 * or a loss. The server's answer is queued first, then the battle is won or lost through the
 * fixture, and the tests step frames until the next screen is up and read its texts and active
 * flags. The screens belong to one view, found again through the running battle, so a battle has
 * to be started before anything asks for that view. Waits are bounded in frames, so a screen that
 * does not come fails the test instead of hanging it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/root/BattleSceneSupport.h"
#include "battle/scene/BattleContinuePopup.h"
#include "battle/scene/BattleRetryUi.h"
#include "battle/scene/BattleRewardListUi.h"
#include "battle/scene/BattleScene.h"
#include "battle/scene/BattleView.h"
#include "battle/scene/BattleWinUi.h"
#include "engine/testing/SceneShot.h"
#include "engine/testing/TestPaths.h"
#include "engine/testing/UiDriver.h"
#include "framework/BlockMultiTouchButton.h"
#include "items/ItemIconUi.h"
#include "ranking/RankingEventBattleScoreResultPopup.h"
#include "text/TestTexts.h"

namespace Vantor::testing {
namespace {

using namespace BattleIds;

// Score and total_score differ on purpose: the popup must show 1234, not 9. Both rewards are the
// same item from different origins, so they have to stay two icons of 10 and 5 and not merge into
// one of 15.
constexpr const char* kRankingFinishAnswer = R"({"score": 1234,
  "score_detail": {"stage_clear": 1000, "time_bonus_percentage": 120, "card_bonus_percentage": 100},
  "total_score": 9,
  "received_rewards": [{"id": 21, "reward_type": 1, "origin": 12, "count": 10},
                       {"id": 21, "reward_type": 1, "origin": 81, "count": 5}]})";

// The "Battle" scene with its own view, driven through the HUD's screens as a player would.
class BattleScreenSequencesTest : public BattleSceneFixture {
 protected:
  void SetUp() override {
    BattleSceneFixture::SetUp();
    engine::SceneRegistry::Register(SceneName::Battle, BuildBattleScene);
  }

  // Looked up anew on each call through the running battle, so it is only usable after
  // StartBattle.
  static BattleView& View() { return *Battle()->GetComponent<BattleView>(); }
  template <class T>
  static std::vector<T*> InScene() {
    // Searches the current scene alone; objects of other loaded scenes are not found.
    std::vector<T*> found;
    for (engine::GameObject* root : SceneLoader::CurrentScene()->GetRootGameObjects())
      for (T* t : root->GetComponentsInChildren<T>()) found.push_back(t);
    return found;
  }
  void Tap(const engine::GameObject& object) {
    engine::testing::UiDriver([this] { Step(); }).Tap(object);
  }
  // Wins the battle and waits for the win screen's Next button.
  void WinUntilNext(BattleModel& battle, ApiType finish, const char* answer) {
    // The answer is queued before the win, because winning is what sends the finish request.
    Answer(finish, Json(200, answer));
    Win(battle);
    WaitForRequests(finish, 1);
    ASSERT_TRUE(StepUntil([] { return View().WinUi->NextButton->gameObject().activeInHierarchy(); }, 900))
        << ::testing::PrintToString(reportedExceptions());
  }
};

TEST_F(BattleScreenSequencesTest, ARankingWinShowsTheWinScreenThenTheScoreThenTheRewards) {
  BattleStart start;
  start.stageId = Ranking;
  start.rankingEventData.emplace(5, 100, std::nullopt);
  BattleModel& battle = StartBattle(start);
  WinUntilNext(battle, ApiType::StageFinishForRanking, kRankingFinishAnswer);
  // Nothing may follow the win screen by itself: both the score popup and the rewards wait for the
  // tap on Next.
  EXPECT_TRUE(InScene<RankingEventBattleScoreResultPopup>().empty());
  EXPECT_FALSE(View().RewardUi->gameObject().activeInHierarchy());

  Tap(View().WinUi->NextButton->gameObject());
  Step(30);
  const auto popups = InScene<RankingEventBattleScoreResultPopup>();
  ASSERT_EQ(popups.size(), 1u);
  EXPECT_EQ(popups[0]->_totalScoreText->text, "+1234");
  // The percentage becomes a factor with two decimals: 120 / 100 = 1.20.
  EXPECT_EQ(popups[0]->_clearTimeMultiplierText->text, "x1.20");
  EXPECT_FALSE(View().RewardUi->gameObject().activeInHierarchy());

  // The popup's own Next button leads on to the rewards, which were still hidden behind it a line
  // earlier.
  Tap(popups[0]->_nextButton->gameObject());
  Step(30);
  EXPECT_TRUE(InScene<RankingEventBattleScoreResultPopup>().empty());
  BattleWinRewardUi& rewards = *View().RewardUi;
  EXPECT_TRUE(rewards.gameObject().activeInHierarchy());
  ASSERT_EQ(rewards.CreatedIcons().size(), 2u);
  EXPECT_TRUE(rewards.CreatedIcons()[0]->_rankingEventTotalScoreBase->activeSelf()) << "the total-score reward first";
  EXPECT_TRUE(reportedExceptions().empty()) << ::testing::PrintToString(reportedExceptions());
}

TEST_F(BattleScreenSequencesTest, AWinWithoutRewardsGoesStraightToAnEmptyRewardListWithItsButtons) {
  // Lives until the end of the test, as the retry text is only read when the panel opens near the
  // end.
  TestTexts texts({{"co_level_short", "Lv."}, {"es_ok", "OK"}, {"es_cancel", "Cancel"}, {"ba_next_button", "Next"},
                   {"ba_reward_title", "Rewards"}, {"ba_retry_button", "Retry"},
                   {"ba_retry_stamina", "Retry for ${required} stamina?"}});
  BattleModel& battle = StartBattle();
  // An empty object carries neither a score nor rewards, so the score popup is skipped and the
  // list has no icons.
  WinUntilNext(battle, ApiType::StageFinish, "{}");
  Tap(View().WinUi->NextButton->gameObject());
  Step(30);
  EXPECT_TRUE(InScene<RankingEventBattleScoreResultPopup>().empty());
  BattleWinRewardUi& rewards = *View().RewardUi;
  EXPECT_TRUE(rewards.gameObject().activeInHierarchy());
  EXPECT_TRUE(rewards.CreatedIcons().empty());
  EXPECT_TRUE(rewards.OkButton->gameObject().activeInHierarchy());
  EXPECT_TRUE(rewards.RetryButton->gameObject().activeInHierarchy());

  // Retry opens the retry panel for the stage.
  Tap(rewards.RetryButton->gameObject());
  Step(30);
  EXPECT_TRUE(View().RetryConfirmUi->gameObject().activeInHierarchy());
  // The retry costs 10 stamina here: 60 before, 50 after.
  EXPECT_EQ(View().RetryConfirmUi->_beforeStaminaText->text, "60");
  EXPECT_EQ(View().RetryConfirmUi->_afterStaminaText->text, "50");
  // The field scrolls past the screen's edges by design.
  EXPECT_EQ(engine::testing::CheckScreen(engine::testing::BinaryDir() / "screens" / "Battle-RetryConfirm.png", 1080, 1920,
                                         {engine::testing::ShotProblem::Kind::OffScreen}),
            "");
}

TEST_F(BattleScreenSequencesTest, InputStaysBlockedFromTheWinUntilTheWinBannerHasPlayed) {
  BattleModel& battle = StartBattle();
  Answer(ApiType::StageFinish, Json(200, "{}"));
  Win(battle);
  // The frames are counted from the moment the result is there, so the wait for the server's
  // answer does not add to them.
  ASSERT_TRUE(StepUntilReal([&] { return battle.StateModel().ResultData().has_value(); }));
  int blockedFrames = 0;
  // The bound of 900 ends the loop even if the block is never lifted; the count then reaches 900
  // and the check below fails.
  while (GlobalCanvas::IsBlocking() && blockedFrames < 900) {
    EXPECT_FALSE(View().WinUi->_clearedTimeRoot->activeInHierarchy()) << "still in the banner";
    Step();
    ++blockedFrames;
  }
  // At 60 frames a second, 1 s + 0.5 s = 90 frames.
  EXPECT_GE(blockedFrames, 90) << "at least the 1 s wait and the 0.5 s fade";
  EXPECT_LT(blockedFrames, 900);
  EXPECT_TRUE(View().WinUi->_clearedTimeRoot->activeInHierarchy());
  // Input is free before Next shows: the clear time comes first and the button later.
  EXPECT_FALSE(View().WinUi->NextButton->gameObject().activeInHierarchy());
}

TEST_F(BattleScreenSequencesTest, BackFromAChildSceneTheContinuePopupAndTheRetryPanelShowTheNewAmounts) {
  BattleModel& battle = StartBattle();
  // Fewer gems than the continue costs: 10 - 50 = -40.
  UserData::Instance().ResourceData.UpdateGemFromServer({.free_amount = 10, .paid_amount = 0});
  Lose(battle);
  ASSERT_TRUE(StepUntil([] { return View().OpenedContinueConfirmPopup() != nullptr; }, 900));
  Step(30);
  BattleContinueConfirmPopup& popup = *View().OpenedContinueConfirmPopup();
  // The reference turns false once the popup is destroyed, so it is tested before the popup is
  // read again further down.
  engine::Ref<BattleContinueConfirmPopup> popupRef(popup);
  EXPECT_EQ(popup._gemAfterText->text, "-40");

  // Too few gems: the gem shop's confirmation opens and the popup stays.
  Tap(popup._okButton->gameObject());
  Step(30);
  ASSERT_TRUE(popupRef);
  std::vector<std::string> titles;
  for (CommonPopup* common : InScene<CommonPopup>()) titles.push_back(common->_titleText->text);
  EXPECT_EQ(titles.size(), 1u);

  // Gems bought and stamina regained in a child scene above the battle.
  Loader().TransitionScene(SceneName::IapShop, {}, engine::LoadSceneMode::Additive);
  WaitForScene(SceneName::IapShop);
  UserData::Instance().ResourceData.UpdateGemFromServer({.free_amount = 200, .paid_amount = 5});
  UserData::Instance().StaminaData.UpdateFromServer(0, 75);
  Loader().UnloadTopScene();
  WaitForScene(SceneName::Battle);
  ASSERT_TRUE(popupRef);
  // Free and paid gems are added: 200 + 5 = 205, and 205 - 50 = 155 is left after paying. Nothing
  // here asks the popup to refresh; the return to the battle scene has to do it.
  EXPECT_EQ(popupRef->_gemBeforeText->text, "205");
  EXPECT_EQ(popupRef->_gemAfterText->text, "155");
  EXPECT_FALSE(View().RetryConfirmUi->gameObject().activeInHierarchy());
  EXPECT_EQ(View().RetryConfirmUi->_beforeStaminaText->text, "75") << "refreshed while hidden";
}

}  // namespace
}  // namespace Vantor::testing
