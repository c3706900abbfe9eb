/*
 * Runs the reward screens through the real UI, from canned server answers to the text on the
 * labels. A test first puts the answers and home data in place, then opens the home screen, taps
 * buttons and awaits the scene each tap leads to. What is checked afterwards is the visible scene,
 * the scene stack and the counts held in the models and user data.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/testing/UiDriver.h"
#include "home/HomeTestSupport.h"
#include "items/RewardPopup.h"
#include "rewards/GiftTrayModel.h"
#include "rewards/LoginBonusModel.h"

namespace Vantor::testing {
namespace {

using engine::testing::UiDriver;

// The reward screens as the home screen opens them, over the loopback game server.
class RewardsFromHomeTest : public HomeScreenFixture {
 protected:
  static LoginBonusView& BonusView() {
    return *UiDriver::Get("LoginBonus/LoginBonus").GetComponent<LoginBonusView>();
  }
};

TEST_F(RewardsFromHomeTest, TheHomesChainOpensEachGrantedLoginBonusInTurn) {
  // Two grants from different pools, so that the screens can be told apart: pool 3 shows seven
  // icons and pool 9 shows three.
  home.login_bonuses = std::vector<Res::Definition::LoginBonusReward>{{.bonus_pool_id = 3, .login_bonus_id = 1},
                                                                      {.bonus_pool_id = 9, .login_bonus_id = 2}};
  AnswerHome();
  Loader().TransitionScene(SceneName::Home);

  AwaitScene(SceneName::LoginBonus);
  EXPECT_EQ(BonusView()._titleText->GetParsedText(), "Daily Bonus");
  EXPECT_EQ(BonusView().Icons().size(), 7u);
  ui.Tap(BonusView()._closeButton->gameObject());

  // The scene name is the same as before the tap, so the title and the icon count are what prove
  // that the second bonus has opened.
  AwaitScene(SceneName::LoginBonus);
  EXPECT_EQ(BonusView()._titleText->GetParsedText(), "Starlight Bonus");
  EXPECT_EQ(BonusView().Icons().size(), 3u);
  ui.Tap(BonusView()._closeButton->gameObject());

  AwaitScene(SceneName::Home);
  EXPECT_EQ(Stack(), std::vector<std::string>{SceneName::Home});
  EXPECT_FALSE(GlobalCanvas::IsBlocking());
  EXPECT_TRUE(View()._mainUiRoot->activeSelf());
}

TEST_F(RewardsFromHomeTest, TheTrayFromTheHomeReceivesAllAndTheHomesCountFollows) {
  AnswerHome();
  OpenHome();
  server.Route("GET", PathOf(ApiType::Tray), Json(200, R"({"gifts": [
    {"id": 502, "msg_id": 1, "msg_args": "7", "item_id": 110001, "item_type": 11, "origin": 7, "count": 1, "started_at": 1767225600, "finished_at": 1769817600},
    {"id": 503, "msg_id": 2, "msg_args": "Ann", "item_id": 21, "item_type": 2, "origin": 7, "count": 50, "started_at": 1767225600}]})"));
  // The results differ on purpose: 502 gets status 0 and 503 gets status 1. One gift of two
  // therefore stays, and the tray's list, UnreceivedGiftCount and the badge on the home must each
  // come to 1.
  server.Route("POST", PathOf(ApiType::TrayReceiveEach),
               Json(200, R"({"received_results": [{"id": 502, "status": 0}, {"id": 503, "status": 1}]})"));
  ui.Tap(View().AddGiftTraySceneButton->gameObject());
  AwaitScene(SceneName::GiftTray);
  auto& tray = *UiDriver::Get("GiftTray/GiftTray").GetComponent<GiftTrayView>();
  ui.Tap(tray.ReceiveAllButton->gameObject());
  ASSERT_TRUE(StepUntilReal([] { return !UiDriver::FindAll<RewardPopup>().empty(); }));
  ui.WaitIdle();
  EXPECT_EQ(RequestsTo(ApiType::TrayReceiveEach), 1u);
  EXPECT_EQ(Top<GiftTrayModel>().GiftList().size(), 1u);
  EXPECT_EQ(UserData::Instance().UnreceivedGiftCount, 1);
  ui.Tap(UiDriver::FindAll<RewardPopup>()[0]->_closeButton->gameObject());
  ui.WaitIdle();
  ui.Tap(tray._backButton->gameObject());
  AwaitScene(SceneName::Home);
  EXPECT_EQ(View()._giftTrayBadge->_count->GetParsedText(), "1");
}

}  // namespace
}  // namespace Vantor::testing
