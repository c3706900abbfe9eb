/*
 * Presses the title menu's buttons and checks where each leads, by reading the scene stack, the
 * popups, the web page's address and the files on disk. Whether an account exists steers several
 * paths: migration and deletion take another course once Register has run, and the support address
 * carries the user id. Clearing the cache and deleting the player are first cancelled, to show
 * that nothing is lost before the player agrees, and then confirmed. Their results are checked in
 * memory and in the save files alike.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "assets/UserAssetBundleData.h"
#include "data/LocalSaveData.h"
#include "engine/core/App.h"
#include "engine/services/DeviceInfo.h"
#include "engine/testing/UiDriver.h"
#include "framework/BackKeyActionManager.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/SceneName.h"
#include "menu/TitleMenuModel.h"
#include "menu/TitleMenuView.h"
#include "menu/WebViewModel.h"
#include "MenuTestSupport.h"
#include "network/UrlManager.h"
#include "player/UserData.h"
#include "text/LocalizedString.h"
#include "title/QuitPopup.h"

namespace Vantor::testing {
namespace {

using engine::testing::UiDriver;
using Key = LocalSaveDataFileName::Key;

class TitleMenuTest : public MenuScreenTest {
 protected:
  void SetUp() override {
    MenuScreenTest::SetUp();
    // Both strings hold characters that a query has to escape (spaces, an ampersand, a slash), so
    // the support address can show that the escaping takes place.
    engine::services::DeviceInfo::Set("Pixel 7 Pro & X", "Android OS 14 / API-34");
  }
  void TearDown() override {
    // The device strings are set through a static call and would outlast the fixture, so they are
    // put back before the base class tears down.
    engine::services::DeviceInfo::Reset();
    MenuScreenTest::TearDown();
  }
  void Open() { OpenChildScreen<TitleMenuModel>(SceneName::TitleMenu); }
  static TitleMenuView& View() { return *UiDriver::Get("TitleMenu/TitleMenu").GetComponent<TitleMenuView>(); }
  // Takes a pointer to a member of the view, so a test names just the button and the view is
  // looked up afresh at each press. The menu has to be open.
  void Press(engine::Ref<BlockMultiTouchButton> TitleMenuView::*button) {
    ui.Tap((View().*button)->gameObject());
    ui.WaitIdle();
  }
  // The cast to a reference throws if the current scene is not the web page, so a wrong scene
  // fails the test at once.
  static WebViewModel& Web() { return dynamic_cast<WebViewModel&>(*SceneLoader::CurrentSceneModel()); }
  // Goes through the loader rather than a close button, because the web page keeps its button
  // hidden until the page has reported or the wait has run out. The argument is the scene expected
  // to come up beneath.
  void CloseTop(const std::string& under) {
    Loader().UnloadTopScene();
    ui.WaitForScene(under);
  }
  // Makes the user valid and also writes the save file, which the deletion test needs in order to
  // see it disappear. A failing ASSERT here ends only this helper, not the test that calls it.
  static void Register() {
    UserData::Instance().UpdateUser("open-1", "pw-1");
    ASSERT_TRUE(UserData::Instance().Save());
  }
};

TEST_F(TitleMenuTest, TheNoticeOpensTheNoticePageAndCloseClosesTheMenu) {
  Open();
  EXPECT_TRUE(ScreenLooksRight("TitleMenu"));
  Press(&TitleMenuView::OpenNoticeButton);
  // The stack is listed from the bottom up, so the last name is the scene on top.
  EXPECT_EQ(Stack(), (std::vector<std::string>{"Screen", "TitleMenu", "WebView"}));
  EXPECT_EQ(Web().Title(), "Notices");
  EXPECT_EQ(Web().Url(), UrlManager::LocalizedNotice(UserData::CurrentLanguageSuffix()));
  CloseTop(SceneName::TitleMenu);
  ui.Tap(View()._closeButton->gameObject());
  ui.WaitForScene("Screen");
  EXPECT_EQ(Stack(), std::vector<std::string>{"Screen"});
}

TEST_F(TitleMenuTest, TheSupportPageCarriesThePlayerAndTheDeviceEscaped) {
  const std::string base = UrlManager::LocalizedCustomerSupport(UserData::CurrentLanguageSuffix());
  Open();
  Press(&TitleMenuView::OpenSupportButton);
  EXPECT_EQ(Web().Title(), "Support");
  // A space turns into +, the ampersand into %26 and the slash into %2f, while the hyphen stays. A
  // bare ampersand in the model name would end that value and start another parameter. The address
  // is compared whole, so the order of the parameters counts as well.
  EXPECT_EQ(Web().Url(), base + "?user_id=&terminal_model_name=Pixel+7+Pro+%26+X&os_type=1"
                                "&os_version=Android+OS+14+%2f+API-34&app_version=" + engine::App::Version())
      << "no account: an empty user id; not Android: 1";
  CloseTop(SceneName::TitleMenu);
  // The menu stays open while the account changes, so the second press shows that the id is read
  // when the button is pressed and not when the menu opens.
  UserData::Instance().UpdateUser("4f2c-77", "pw");
  Press(&TitleMenuView::OpenSupportButton);
  EXPECT_EQ(Web().Url(), base + "?user_id=4f2c-77&terminal_model_name=Pixel+7+Pro+%26+X&os_type=1"
                                "&os_version=Android+OS+14+%2f+API-34&app_version=" + engine::App::Version());
}

// Only the platform differs from the base fixture, so the test has to look at nothing but the
// os_type value.
class TitleMenuOnAndroidTest : public TitleMenuTest {
 protected:
  void Configure(engine::AppConfig& config) override { config.platform = engine::RuntimePlatform::Android; }
};

TEST_F(TitleMenuOnAndroidTest, TheSupportPageNamesAndroidAsTwo) {
  Open();
  Press(&TitleMenuView::OpenSupportButton);
  // The closing ampersand belongs to the search: without it a value such as 20 would match too.
  EXPECT_NE(Web().Url().find("&os_type=2&"), std::string::npos) << Web().Url();
}

TEST_F(TitleMenuTest, MigrationWithAnAccountAsksFirstAndWithoutOneOpensTheForm) {
  Open();
  Press(&TitleMenuView::MigrationButton);
  EXPECT_EQ(Stack(), (std::vector<std::string>{"Screen", "TitleMenu", "DataMigration"})) << "nothing to lose: no question";
  EXPECT_TRUE(Popups().empty());
  CloseTop(SceneName::TitleMenu);

  // From here on there is an account that a migration could replace, so the same button asks
  // before it opens the form.
  Register();
  Press(&TitleMenuView::MigrationButton);
  ASSERT_EQ(Shown(), (std::vector<ShownPopup>{{"Data Transfer", LocalizedString::Get("es_md_notice_body")}}));
  PressCancel();
  EXPECT_EQ(Stack(), (std::vector<std::string>{"Screen", "TitleMenu"}));
  Press(&TitleMenuView::MigrationButton);
  PressOk();
  ui.WaitForScene(SceneName::DataMigration);
  EXPECT_EQ(Stack(), (std::vector<std::string>{"Screen", "TitleMenu", "DataMigration"}));
}

TEST_F(TitleMenuTest, ClearingTheCacheZeroesTheStampsAndDropsTheBundlesButKeepsTheArchive) {
  UserData::Instance().MasterDataUpdatedAt = 1767312000;
  ASSERT_TRUE(UserData::Instance().Save());
  UserAssetBundleData& assets = UserAssetBundleData::Instance();
  auto path = UserAssetBundleData::GetOrCreateSavePath("card_11001", "h1");
  ASSERT_TRUE(path);
  // The temporary stream is destroyed at the end of the statement, which flushes and closes the
  // file before the bundle is recorded.
  std::ofstream(*path) << "bundle";
  ASSERT_TRUE(assets.AddDownloadedAssetBundle("card_11001", "h1"));
  assets.AssetUpdatedAt = 77;
  ASSERT_TRUE(assets.Save());
  // Checked up front, since the last line of the test would prove nothing about keeping the
  // archive if it had never been there.
  ASSERT_TRUE(LocalSaveData::Exist(Key::DataTableZipFile));
  Open();

  Press(&TitleMenuView::ClearCacheButton);
  ASSERT_EQ(Shown().size(), 1u);
  EXPECT_EQ(Shown()[0].title, "Clear Cache");
  EXPECT_TRUE(ScreenLooksRight("TitleMenu-ClearCache"));
  PressCancel();
  EXPECT_EQ(UserData::Instance().MasterDataUpdatedAt, 1767312000) << "cancelled: nothing cleared";
  EXPECT_TRUE(std::filesystem::exists(*path));

  Press(&TitleMenuView::ClearCacheButton);
  PressOk();
  EXPECT_EQ(Shown(), (std::vector<ShownPopup>{{"Cache Cleared", "The cache has been cleared."}}));
  EXPECT_EQ(UserData::Instance().MasterDataUpdatedAt, 0);
  // The stamp is read from the file as well, because a zero held only in memory would be lost at
  // the next start.
  auto saved = LocalSaveData::LoadAsString(Key::UserData);
  ASSERT_TRUE(saved);
  EXPECT_NE(saved->find("\"master_data_updated_at\":0"), std::string::npos);
  EXPECT_EQ(assets.AssetUpdatedAt, 0);
  EXPECT_TRUE(assets.DownloadedAssetBundles().empty());
  auto record = LocalSaveData::LoadAsString(Key::UserAssetBundleData);
  ASSERT_TRUE(record);
  EXPECT_EQ(*record, R"({"downloaded_asset_bundles":{},"asset_updated_at":0})");
  // The folder made for the bundle has to go too, not just the file in it.
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(*path).parent_path()));
  EXPECT_TRUE(LocalSaveData::Exist(Key::DataTableZipFile)) << "the archive stays; its stamp fetches it anew";
}

TEST_F(TitleMenuTest, DeletingWithoutAnAccountOnlyExplains) {
  Open();
  Press(&TitleMenuView::DeleteUserDataButton);
  EXPECT_EQ(Shown(), (std::vector<ShownPopup>{{"Error", "There is no player data on this device yet."}}));
  PressOk();
  EXPECT_TRUE(UiDriver::FindAll<QuitPopup>().empty());
}

TEST_F(TitleMenuTest, DeletingAsksTwiceThenRemovesTheSaveAndLeavesOnlyTheQuitPopup) {
  Register();
  Open();
  // Round 0 cancels at the first question; round 1 agrees to the first and cancels at the second.
  // Each round must end with no popup open, so that the next press starts again from the first
  // question.
  for (int cancelAt = 0; cancelAt < 2; ++cancelAt) {
    SCOPED_TRACE(cancelAt);
    Press(&TitleMenuView::DeleteUserDataButton);
    if (cancelAt == 1) PressOk();
    ASSERT_EQ(Popups().size(), 1u);
    EXPECT_EQ(Shown()[0].title, cancelAt == 0 ? "Delete Player Data" : "Final Confirmation");
    EXPECT_EQ(Popups()[0]->_okButtonText->text, "Delete");
    PressCancel();
    EXPECT_TRUE(Popups().empty());
    EXPECT_TRUE(LocalSaveData::Exist(Key::UserData)) << "a cancel deletes nothing";
    EXPECT_TRUE(UserData::Instance().IsValidUser());
  }
  // The two presses of OK answer the two questions in turn; the save is gone only after the
  // second.
  Press(&TitleMenuView::DeleteUserDataButton);
  PressOk();
  PressOk();
  EXPECT_FALSE(LocalSaveData::Exist(Key::UserData));
  EXPECT_FALSE(UserData::Instance().IsValidUser());
  auto quits = UiDriver::FindAll<QuitPopup>();
  ASSERT_EQ(quits.size(), 1u);
  EXPECT_EQ(quits[0]->_titleText->text, "Player Data Deleted");
  EXPECT_TRUE(ScreenLooksRight("TitleMenu-QuitPopup"));
  BackKeyActionManager::OnBackKeyPushed();
  Step(30);
  EXPECT_EQ(UiDriver::FindAll<QuitPopup>().size(), 1u) << "the back key does nothing on it";
  EXPECT_EQ(Stack(), (std::vector<std::string>{"Screen", "TitleMenu"}));
  EXPECT_EQ(UiDriver::HitAt(UiDriver::CenterOf(View().OpenNoticeButton->gameObject())),
            &quits[0]->gameObject())
      << "nothing behind it takes a press";
}

}  // namespace
}  // namespace Vantor::testing
