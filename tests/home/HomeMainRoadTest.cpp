#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "decks/DeckSelectModel.h"
#include "framework/SceneSwitchButtonUi.h"
#include "framework/SceneSwitchUi.h"
#include "gacha/GachaTopModel.h"
#include "home/HomeTestSupport.h"
#include "rewards/LoginBonusModel.h"
#include "stages/BattleTopView.h"
#include "stages/StageSelectModel.h"
#include "stages/StageSelectView.h"
#include "text/LocalizedString.h"
#include "title/Title.h"
#include "tutorial/AdditionalTutorialPopup.h"

namespace Vantor::testing {
namespace {

// A player's day over the loopback game server with the sample answers: from the title through
// the real home and its chain to every screen its buttons and the navigation bar lead to.
class HomeMainRoadTest : public HomeScreenFixture {
 protected:
  void SetUp() override {
    HomeScreenFixture::SetUp();
    // The sample login, with the tables and bundles already on the device.
    auto login = ReadSample<Res::LoginApi>("Login");
    login.resource_updated = false;
    login.asset_updated = false;
    if (login.asset) login.asset->values = std::vector<Res::Definition::AssetMetadata>();
    server.Route(MethodOf(ApiType::Login), PathOf(ApiType::Login), Json(200, engine::json::Write(login)));
    server.Route(MethodOf(ApiType::Stages), PathOf(ApiType::Stages), Json(200, SampleAnswer("Stages")));
    server.Route(MethodOf(ApiType::Decks), PathOf(ApiType::Decks), Json(200, SampleAnswer("Decks")));
    // The sample home as the server sends it, its login bonus included.
    home = ReadSample<Res::HomeApi>("Home");
    AnswerHome();
  }

  // The calls sent, as "<method> <path>".
  std::vector<std::string> Calls() const {
    std::vector<std::string> out;
    for (const auto& r : server.Requests()) out.push_back(r.method + " " + r.path);
    return out;
  }
  static std::string Call(ApiType apiType) { return MethodOf(apiType) + " " + PathOf(apiType); }
  static std::string NoticeCall() { return "HEAD " + NoticePath(); }

  static SceneSwitchUi& Bar() { return *GlobalCanvas::CurrentSceneSwitchUi(); }
  void TapBar(const engine::Ref<SceneSwitchButtonUi>& button) {
    ASSERT_TRUE(button) << "no such bar button";
    ui.Tap(button->gameObject());
  }
  static StageSelectListCellBase& Row(int dataIndex) {
    auto& view = *dynamic_cast<StageSelectView*>(SceneLoader::CurrentSceneView());
    for (engine::ScrollerCellView* cell : view._stageScroller->ActiveCellViews())
      if (cell->dataIndex == dataIndex) return *dynamic_cast<StageSelectListCellBase*>(cell);
    throw std::runtime_error("no row " + std::to_string(dataIndex));
  }
  // Taps through the one-time explanations open now; answers how many there were.
  int CloseExplanations() {
    int closed = 0;
    for (int guard = 0; guard < 20; ++guard) {
      auto popups = engine::testing::UiDriver::FindAll<AdditionalTutorialPopup>();
      if (popups.empty()) break;
      engine::Ref<AdditionalTutorialPopup> popup(*popups.back());
      while (popup) {
        ui.Tap(popup->_nextButton->gameObject());
        ui.WaitIdle();
      }
      ++closed;
    }
    EXPECT_TRUE(engine::testing::UiDriver::FindAll<AdditionalTutorialPopup>().empty()) << "an explanation stays";
    return closed;
  }
  // The home answered and idle again, its chain with nothing left to show.
  void AwaitHomeAnswered() {
    ASSERT_TRUE(StepUntilReal([] {
      HomeView* view = HomeViewOf();
      return view && view->_loadingView && !view->_loadingView->gameObject().activeSelf();
    })) << "the home's loading view stayed";
    AwaitScene(SceneName::Home);
  }
};

TEST_F(HomeMainRoadTest, FromTheTitleThroughTheHomesChainToBattleGachaAndTheShops) {
  UserData& user = UserData::Instance();
  user.UpdateUser("old-id", "old-pass");
  ASSERT_TRUE(user.Save());
  user.HasRequestedReview = false;

  OpenScreen<TitleModel>(SceneName::Title);
  ui.Tap(SceneLoader::GetRootComponent<TitleView>(engine::SceneManager::GetSceneByName(SceneName::Title))
             ->_transitionToNextButton->gameObject());

  // The chain: the login bonus of the answer, then the review at bastion level 5.
  AwaitScene(SceneName::LoginBonus);
  EXPECT_EQ(Top<LoginBonusModel>().BonusPoolId(), std::optional<int32_t>(1));
  EXPECT_EQ(user.BastionLevel(), std::optional<int32_t>(5)) << "the home applied the server's answer";
  // The server grants a login bonus once: the home's later answers carry none.
  home.login_bonuses = std::vector<Res::Definition::LoginBonusReward>();
  CloseTop();
  ASSERT_TRUE(StepUntilReal([] { return !PopupTitles().empty(); })) << "no review popup";
  ui.WaitIdle();
  EXPECT_EQ(PopupTitles(), std::vector<std::string>{LocalizedString::Get("co_review_confirm_title")});
  ui.Tap(engine::testing::UiDriver::FindAll<CommonPopup>().front()->_cancelButton->gameObject());
  ui.WaitIdle();
  EXPECT_EQ(PopupTitles(), std::vector<std::string>{LocalizedString::Get("co_review_negative_title")});
  ui.Tap(engine::testing::UiDriver::FindAll<CommonPopup>().front()->_okButton->gameObject());
  AwaitHomeAnswered();
  EXPECT_EQ(PopupTitles(), std::vector<std::string>{});
  EXPECT_EQ(Stack(), std::vector<std::string>{SceneName::Home});
  EXPECT_EQ(View()._playerBastionLevelText->text, "005");
  EXPECT_TRUE(ScreenLooksRight("HomeAfterLogin"));
  EXPECT_EQ(Calls(), (std::vector<std::string>{Call(ApiType::Login), NoticeCall(), Call(ApiType::Home)}));

  // The bar to the battle top, the regular stage list, a stage, the deck screen.
  server.ClearRequests();
  TapBar(Bar().BattleTopButtonUi);
  AwaitScene(SceneName::BattleTop);
  EXPECT_EQ(CloseExplanations(), 0) << "BattleTop";
  ui.Tap(dynamic_cast<BattleTopView*>(SceneLoader::CurrentSceneView())->TransitionToStageSelectButton->gameObject());
  AwaitScene(SceneName::StageSelect);
  EXPECT_EQ(CloseExplanations(), 2) << "the battle and its hint, first time on a stage list";
  auto& list = Top<StageSelectModel>();
  ASSERT_EQ(list.StageDataList().size(), 2u);
  ui.Tap(Row(1).SelectButton->gameObject());
  AwaitScene(SceneName::DeckSelect);
  EXPECT_EQ(CloseExplanations(), 1) << "the deck screen's, first time on it";
  EXPECT_EQ(Top<DeckSelectModel>().StageId, 1000);
  ASSERT_EQ(Top<DeckSelectModel>().RemoteDeckInfo.size(), 1u);
  EXPECT_EQ(Top<DeckSelectModel>().RemoteDeckInfo[0].name, "Deck 1");
  EXPECT_EQ(Calls(), (std::vector<std::string>{Call(ApiType::Stages), Call(ApiType::Decks)}));

  // Back home by the bar, then the bar to the gacha top.
  server.ClearRequests();
  TapBar(Bar().HomeButtonUi);
  AwaitHomeAnswered();
  TapBar(Bar().GachaTopButtonUi);
  AwaitScene(SceneName::GachaTop);
  EXPECT_EQ(CloseExplanations(), 1) << "the gacha's, first time on its top";
  EXPECT_EQ(Calls(), (std::vector<std::string>{NoticeCall(), Call(ApiType::Home), Call(ApiType::Gachas)}));

  // Home's shop button, back home, its exchange shop button.
  server.ClearRequests();
  TapBar(Bar().HomeButtonUi);
  AwaitHomeAnswered();
  ui.Tap(View().TransitionToShopTopSceneButton->gameObject());
  AwaitScene(SceneName::ShopTop);
  EXPECT_EQ(CloseExplanations(), 0) << "ShopTop";
  EXPECT_EQ(Stack(), std::vector<std::string>{SceneName::ShopTop});
  TapBar(Bar().HomeButtonUi);
  AwaitHomeAnswered();
  ui.Tap(View().TransitionToExchangeShopTopSceneButton->gameObject());
  AwaitScene(SceneName::ExchangeShopTop);
  EXPECT_EQ(CloseExplanations(), 0) << "ExchangeShopTop";
  EXPECT_EQ(Stack(), std::vector<std::string>{SceneName::ExchangeShopTop});
  EXPECT_EQ(Calls(), (std::vector<std::string>{NoticeCall(), Call(ApiType::Home), NoticeCall(), Call(ApiType::Home)}));
  using Explained = AdditionalTutorial::Type;
  EXPECT_EQ(user.ShownAdditionalTutorialList,
            (std::vector<Explained>{Explained::Mission, Explained::Battle, Explained::BattleHint, Explained::Deck,
                                   Explained::Gacha}));
}

}  // namespace
}  // namespace Vantor::testing
