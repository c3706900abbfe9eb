/*
 * Drives the menu screen by tapping its buttons and checks which scenes end up on the stack, which
 * web page opens and which calls reach the test server. Each test starts with credentials set and
 * the menu opened by the fixture. A test that expects a call scripts the answer before it presses,
 * because the press sends the request; it then waits for the answer or popup, and for any new
 * scene, before it reads the stack.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/testing/UiDriver.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/SceneName.h"
#include "menu/MenuModel.h"
#include "menu/MenuView.h"
#include "menu/MigrationModels.h"
#include "menu/ScenarioCollectionModel.h"
#include "menu/SupportPage.h"
#include "menu/WebViewModel.h"
#include "MenuTestSupport.h"
#include "network/UrlManager.h"
#include "player/UserData.h"

namespace Vantor::testing {
namespace {

using engine::testing::UiDriver;

class MenuTest : public MenuScreenTest {
 protected:
  void SetUp() override {
    MenuScreenTest::SetUp();
    UserData::Instance().UpdateUser("open-1", "pw-1");
    OpenScreen<MenuModel>(SceneName::Menu);
  }
  static MenuView& View() { return *UiDriver::Get("Menu/Menu").GetComponent<MenuView>(); }
  static Model& Top() { return *SceneLoader::CurrentSceneModel(); }
  // The view is looked up at each press and the button reached through a member pointer, so a row
  // of a table can name a button without holding on to a view that a scene change has replaced.
  void Press(engine::Ref<BlockMultiTouchButton> MenuView::*button) {
    ui.Tap((View().*button)->gameObject());
    ui.WaitIdle();
  }
};

TEST_F(MenuTest, EachEntryOpensItsScreenAsItsRowSays) {
  EXPECT_TRUE(ScreenLooksRight("Menu"));
  EXPECT_TRUE(ScreenLooksRight("Menu-1440x2560", 1440, 2560));
  struct Case {
    engine::Ref<BlockMultiTouchButton> MenuView::*button;
    std::vector<std::string> stack;
    std::string webTitle;  // for the web page
    std::string webUrl;
  };
  const std::string en(UserData::CurrentLanguageSuffix());
  // Stacks run from the bottom scene to the top one. {"Menu", "Profile"} means the profile lies
  // over the menu, {"ShopTop"} that the menu was replaced, and the friend row's {"Menu"} that the
  // press leaves the stack as it was.
  const Case cases[] = {
      {&MenuView::AddProfileSceneButton, {"Menu", "Profile"}, "", ""},
      {&MenuView::AddConfigSceneButton, {"Menu", "Config"}, "", ""},
      {&MenuView::AddHelpSceneButton, {"Menu", "WebView"}, "Help", UrlManager::LocalizedHelp(en)},
      {&MenuView::AddSupportSceneButton, {"Menu", "WebView"}, "Support", SupportPageUrl()},
      {&MenuView::TransitionToFriendSceneButton, {"Menu"}, "", ""},
      {&MenuView::TransitionToShopTopSceneButton, {"ShopTop"}, "", ""},
      {&MenuView::TransitionToTitleSceneButton, {"Title"}, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stack.back());
    // A row such as ShopTop replaces the menu, so the row after it has to load the menu again
    // before it can press anything.
    if (Stack() != std::vector<std::string>{"Menu"}) {
      Loader().TransitionScene(SceneName::Menu);
      ui.WaitForScene(SceneName::Menu);
    }
    Press(c.button);
    EXPECT_EQ(Stack(), c.stack);
    if (!c.webTitle.empty()) {
      auto& web = dynamic_cast<WebViewModel&>(Top());
      EXPECT_EQ(web.Title(), c.webTitle);
      EXPECT_EQ(web.Url(), c.webUrl);
    }
    // Two scenes mean the menu is still loaded underneath, so unloading the top one is enough to
    // get back to it.
    if (c.stack.size() == 2) {
      Loader().UnloadTopScene();
      ui.WaitForScene(SceneName::Menu);
    }
  }
  // Counted over the whole loop: no entry in the table may cause a call, not even the web pages.
  EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(MenuTest, MigrationShowsTheCodeWhenTheAccountHasOneAndOffersOneOtherwise) {
  AnswerWithSample(ApiType::Migration, "Migration");
  Press(&MenuView::AddMigrationPopupButton);
  WaitForAnswer();
  ui.WaitForScene(SceneName::MigrationCodeConfirmation);
  EXPECT_EQ(Stack(), (std::vector<std::string>{"Menu", "MigrationCodeConfirmation"}));
  EXPECT_EQ(dynamic_cast<MigrationCodeConfirmationModel&>(Top()).GeneratedMigrationCode, "A1B2C3D4E5");
  Loader().UnloadTopScene();
  ui.WaitForScene(SceneName::Menu);

  // The same route now answers with a null code, which leads to the screen that offers one. The
  // two requests counted below show that the menu asks again at each press and does not reuse the
  // first answer.
  Answer(ApiType::Migration, Json(200, R"({"migration_code":null})"));
  Press(&MenuView::AddMigrationPopupButton);
  WaitForAnswer();
  ui.WaitForScene(SceneName::ReceiveMigrationCode);
  EXPECT_EQ(Stack(), (std::vector<std::string>{"Menu", "ReceiveMigrationCode"}));
  EXPECT_EQ(RequestsTo(ApiType::Migration), 2u);
}

TEST_F(MenuTest, TheStoryArchiveAsksForTheReadScenariosAndOpensItsCoverAlone) {
  AnswerWithSample(ApiType::Scenarios, "Scenarios");
  Press(&MenuView::TransitionToScenarioCollectionTopSceneButton);
  WaitForAnswer();
  ui.WaitForScene(SceneName::ScenarioCollectionTop);
  EXPECT_EQ(Stack(), std::vector<std::string>{"ScenarioCollectionTop"});
  EXPECT_EQ(dynamic_cast<ScenarioCollectionTopModel&>(Top()).ReadScenarioList(), (std::vector<int32_t>{1, 2, 3, 4, 5}));
  // An assertion that ends the test, because the next line indexes the first request.
  ASSERT_EQ(server.RequestCount(), 1u);
  EXPECT_EQ(server.Requests()[0].method, "GET");
}

TEST_F(MenuTest, AFailedScenariosCallShowsItsPopupAndTheMenuStays) {
  AnswerWithError(ApiType::Scenarios);
  Press(&MenuView::TransitionToScenarioCollectionTopSceneButton);
  WaitForPopup();
  EXPECT_EQ(Shown().size(), 1u);
  PressOk();
  // Gives a scene change that starts late the time to show up; a stack read right after the press
  // could miss it.
  Step(30);
  EXPECT_EQ(Stack(), std::vector<std::string>{"Menu"});
  EXPECT_TRUE(Popups().empty());
}

}  // namespace
}  // namespace Vantor::testing
