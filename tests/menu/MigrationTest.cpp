/*
 * Tests moving an account from one device to another, from both ends. On the source device the
 * menu leads to a code that is issued, shown, copied or withdrawn; on the new device a form sends
 * the user ID and code, takes over the credentials in the answer and returns to the title. One
 * base fixture supplies the taps, view lookup, clipboard recorder and a fresh read of the save
 * file, and a derived fixture for each end sets up the account and opens the first screen. The
 * failure tests check that neither the state in memory nor the saved one has changed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "assets/UserAssetBundleData.h"
#include "data/LocalSaveData.h"
#include "engine/core/App.h"
#include "engine/json/Json.h"
#include "engine/services/Clipboard.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/InputField.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/SceneName.h"
#include "menu/MenuModel.h"
#include "menu/MenuView.h"
#include "menu/MigrationModels.h"
#include "menu/MigrationViews.h"
#include "menu/WebViewModel.h"
#include "MenuTestSupport.h"
#include "network/UrlManager.h"
#include "player/UserData.h"
#include "text/LocalizedString.h"
#include "title/Title.h"

namespace Vantor::testing {
namespace {

using engine::testing::UiDriver;
using Key = LocalSaveDataFileName::Key;

class MigrationTest : public MenuScreenTest {
 protected:
  void SetUp() override {
    MenuScreenTest::SetUp();
    // Installed before a screen is opened, so that what a copy button writes can be read back by
    // the test.
    clipboard_ = &engine::services::Install<engine::services::RecordingClipboard>();
  }
  void Tap(const engine::Ref<BlockMultiTouchButton>& button) {
    ui.Tap(button->gameObject());
    ui.WaitIdle();
  }
  static Model& Top() { return *SceneLoader::CurrentSceneModel(); }
  // Relies on the scene's root object bearing the scene's own name: "Title" is looked up as
  // "Title/Title".
  template <class V>
  static V& ViewOf(const std::string& scene) {
    return *UiDriver::Get(scene + "/" + scene).GetComponent<V>();
  }
  // Reads the save data afresh and leaves the live instance alone, so a test can tell a change
  // that was saved from one made only in memory. Absent or unreadable data gives a default
  // UserData, which then fails the comparison in the test.
  static UserData SavedState() {
    auto text = LocalSaveData::LoadAsString(Key::UserData);
    if (!text) return UserData();
    auto read = engine::json::Read<UserData>(*text);
    return read ? std::move(*read) : UserData();
  }

  // Not owned: it points at the recorder returned by Install and is set again for each test.
  engine::services::RecordingClipboard* clipboard_ = nullptr;
};

// The device that holds the account: the menu's entry, the code issued, shown, copied, withdrawn.
class SourceDeviceTest : public MigrationTest {
 protected:
  void SetUp() override {
    MigrationTest::SetUp();
    UserData::Instance().UpdateUser("open-1", "pw-1");
    OpenScreen<MenuModel>(SceneName::Menu);
  }
  // Needs the menu on top. The sample answer carries the code A1B2C3D4E5, and an answer with a
  // code takes the menu straight to the confirmation screen.
  void OpenConfirmation() {
    AnswerWithSample(ApiType::Migration, "Migration");
    Tap(ViewOf<MenuView>(SceneName::Menu).AddMigrationPopupButton);
    WaitForAnswer();
    ui.WaitForScene(SceneName::MigrationCodeConfirmation);
  }
  static MigrationCodeConfirmationView& Confirmation() {
    return ViewOf<MigrationCodeConfirmationView>(SceneName::MigrationCodeConfirmation);
  }
};

TEST_F(SourceDeviceTest, WithoutACodeTheReceiveScreenIssuesOneAndGivesWayToTheConfirmation) {
  // Two calls are scripted: the menu's query, which finds no code, and the update that issues one
  // when the receive button is tapped.
  Answer(ApiType::Migration, Json(200, R"({"migration_code":null})"));
  AnswerWithSample(ApiType::MigrationUpdate, "MigrationUpdate");
  Tap(ViewOf<MenuView>(SceneName::Menu).AddMigrationPopupButton);
  WaitForAnswer();
  ui.WaitForScene(SceneName::ReceiveMigrationCode);
  EXPECT_TRUE(ScreenLooksRight("ReceiveMigrationCode"));
  Tap(ViewOf<ReceiveMigrationCodeView>(SceneName::ReceiveMigrationCode).ReceiveMigrationCodeButton);
  WaitForAnswer();
  ui.WaitForScene(SceneName::MigrationCodeConfirmation);
  EXPECT_EQ(Stack(), (std::vector<std::string>{"Menu", "MigrationCodeConfirmation"})) << "the receive screen is gone";
  // The last request is the issuing call; the menu's query comes before it in the list.
  EXPECT_EQ(server.Requests().back().method, "POST");
  // The ID is the local account's from SetUp, while the code comes from the answer to the update
  // call.
  EXPECT_EQ(Confirmation()._userIdText->text, "open-1");
  EXPECT_EQ(Confirmation()._migrationCodeText->text, "A1B2C3D4E5");
  EXPECT_TRUE(ScreenLooksRight("MigrationCodeConfirmation"));
  Tap(Confirmation()._closeButton);
  ui.WaitForScene(SceneName::Menu);
  EXPECT_EQ(Stack(), std::vector<std::string>{"Menu"});
}

TEST_F(SourceDeviceTest, TheReceiveScreensNoticeAndCloseAndARefusedIssueKeepsIt) {
  Answer(ApiType::Migration, Json(200, R"({"migration_code":null})"));
  // Only the issuing call fails, so the receive screen still opens normally.
  AnswerWithError(ApiType::MigrationUpdate);
  Tap(ViewOf<MenuView>(SceneName::Menu).AddMigrationPopupButton);
  WaitForAnswer();
  ui.WaitForScene(SceneName::ReceiveMigrationCode);
  // The reference is used again after the popup, which works because a refused issue leaves this
  // screen loaded.
  auto& receive = ViewOf<ReceiveMigrationCodeView>(SceneName::ReceiveMigrationCode);
  Tap(receive.ReceiveMigrationCodeButton);
  WaitForPopup();
  PressOk();
  EXPECT_EQ(Stack(), (std::vector<std::string>{"Menu", "ReceiveMigrationCode"}));
  // Also shows that the screen still reacts to taps after the refused call.
  Tap(receive.AddNoticeWebViewSceneButton);
  EXPECT_EQ(dynamic_cast<WebViewModel&>(Top()).Url(),
            UrlManager::LocalizedMigrationNotice(UserData::CurrentLanguageSuffix()));
  EXPECT_EQ(dynamic_cast<WebViewModel&>(Top()).Title(), "Menu") << "the sample's text of wb_mn_title";
  Loader().UnloadTopScene();
  ui.WaitForScene(SceneName::ReceiveMigrationCode);
  Tap(ViewOf<ReceiveMigrationCodeView>(SceneName::ReceiveMigrationCode)._closeButton);
  ui.WaitForScene(SceneName::Menu);
}

TEST_F(SourceDeviceTest, CopyPutsTheIdASlashAndTheCodeOnTheClipboard) {
  OpenConfirmation();
  Tap(Confirmation().CopyCodeToClipboardButton);
  // The ID is the one set in SetUp and the code the one from the sample answer, joined by " / ".
  EXPECT_EQ(clipboard_->GetText(), "open-1 / A1B2C3D4E5");
  EXPECT_EQ(Shown(), (std::vector<ShownPopup>{{"Copied", "The code was copied."}}));
  PressOk();
  Tap(Confirmation().AddNoticeWebViewSceneButton);
  EXPECT_EQ(dynamic_cast<WebViewModel&>(Top()).Url(),
            UrlManager::LocalizedMigrationNotice(UserData::CurrentLanguageSuffix()));
}

TEST_F(SourceDeviceTest, WithdrawingTheCodeClosesTheScreenOnlyOnceItsPopupIsConfirmed) {
  OpenConfirmation();
  // An empty object is enough for success, as the cancel call needs no field from its answer.
  Answer(ApiType::MigrationCancel, Json(200, "{}"));
  Tap(Confirmation().CancelMigrationCodeButton);
  WaitForPopup();
  EXPECT_EQ(Shown(), (std::vector<ShownPopup>{{"Done", "Your data moved."}}));
  // Runs on without touching the popup. If the screen closed by itself after a while, or as soon
  // as the answer came, the stack check below would catch it.
  Step(120);
  EXPECT_EQ(Stack(), (std::vector<std::string>{"Menu", "MigrationCodeConfirmation"}));
  PressOk();
  ui.WaitForScene(SceneName::Menu);
  EXPECT_EQ(Stack(), std::vector<std::string>{"Menu"});
  // The withdrawal is the last request, after the query that opened the confirmation.
  EXPECT_EQ(server.Requests().back().method, "POST");
  EXPECT_EQ(server.Requests().back().path, "/api" + PathOf(ApiType::MigrationCancel));
}

// The new device: the form, the move, and back to the title.
class NewDeviceTest : public MigrationTest {
 protected:
  // Gives the state that a migration resets values unlike the defaults: volume 20 against 100,
  // PlayEffect false against true, and nonzero update times against 0. A reset and an untouched
  // state can then be told apart. Both stores are saved as well, so the failure tests have an old
  // saved account to compare with.
  void SetUp() override {
    MigrationTest::SetUp();
    UserData& user = UserData::Instance();
    user.UpdateUser("old-open", "old-pw");
    user.Config.Audio.BgmVolumePercent = 20;
    user.Config.Battle.PlayEffect = false;
    user.MasterDataUpdatedAt = 1767312000;
    ASSERT_TRUE(user.Save());
    UserAssetBundleData& assets = UserAssetBundleData::Instance();
    ASSERT_TRUE(assets.AddDownloadedAssetBundle("card_11001", "h1"));
    assets.AssetUpdatedAt = 77;
    ASSERT_TRUE(assets.Save());
    // Opened last, over a scene named "Screen", which is why an unchanged stack reads {"Screen",
    // "DataMigration"}.
    OpenChildScreen<DataMigrationModel>(SceneName::DataMigration);
  }
  static DataMigrationView& Form() { return ViewOf<DataMigrationView>(SceneName::DataMigration); }
  // An empty argument leaves its field as it is and does not clear it: Fill("5f0c", "") followed
  // by Fill("", "A1B2") ends with both fields filled.
  void Fill(const std::string& userId, const std::string& code) {
    if (!userId.empty()) ui.Type(Form()._userIdInputField->gameObject(), userId);
    if (!code.empty()) ui.Type(Form()._migrationCodeInputField->gameObject(), code);
    ui.WaitIdle();
  }
  static bool MigrateEnabled() { return Form()._migrateButton->enabled(); }
  // Compares with the values from SetUp, both in memory and as saved, because a failed migration
  // might have altered just one of them. It also expects the form to be still open.
  void ExpectNothingChanged() {
    EXPECT_EQ(UserData::Instance().OpenId, "old-open");
    EXPECT_EQ(UserData::Instance().Config.Audio.BgmVolumePercent, 20);
    EXPECT_EQ(SavedState().OpenId, "old-open");
    EXPECT_EQ(SavedState().Password, "old-pw");
    EXPECT_EQ(UserAssetBundleData::Instance().AssetUpdatedAt, 77);
    EXPECT_EQ(Stack(), (std::vector<std::string>{"Screen", "DataMigration"}));
  }
  // The path of the temporary file for saving the user data: the general file name in the
  // persistent folder with the temporary suffix appended. A directory placed there makes the save
  // fail, since no file can be written under that name.
  std::string BlockedSavePath() const {
    return (std::filesystem::path(persistentPath()) / LocalSaveDataFileName::GetGeneralFileName(Key::UserData))
               .string() +
           std::string(LocalSaveDataFileName::GeneralTmpFileSuffix);
  }
};

TEST_F(NewDeviceTest, TheMigrateButtonWaitsForBothFields) {
  EXPECT_TRUE(ScreenLooksRight("DataMigration"));
  EXPECT_FALSE(MigrateEnabled());
  Fill("5f0c", "");
  EXPECT_FALSE(MigrateEnabled());
  // Taps the position of the button, as the press is meant to land on a disabled one.
  ui.TapAt(UiDriver::CenterOf(Form()._migrateButton->gameObject()));
  ui.WaitIdle();
  EXPECT_EQ(server.RequestCount(), 0u) << "a press on the disabled button sends nothing";
  Fill("", "A1B2");
  EXPECT_TRUE(MigrateEnabled());
  // Cleared through the field itself, because Fill skips empty strings. The button must turn off
  // again, so it follows later changes and not just the first time both fields are filled.
  Form()._userIdInputField->SetText("");
  EXPECT_FALSE(MigrateEnabled());
  ExpectNothingChanged();
  EXPECT_TRUE(ScreenLooksRight("DataMigration-Filled"));
}

TEST_F(NewDeviceTest, AMigrationReplacesThePlayerStateAndReturnsToTheTitle) {
  AnswerWithSample(ApiType::MigrationMigrate, "MigrationMigrate");
  // The typed ID differs from the one in the sample answer, so the checks below prove that the
  // account takes its ID from the answer and not from the form.
  Fill("5f0c-typed", "A1B2C3D4E5");
  Tap(Form()._migrateButton);
  WaitForPopup();
  ASSERT_EQ(server.RequestCount(), 1u);
  EXPECT_EQ(server.Requests()[0].method, "POST");
  // Parsed and written out again before the comparison, so the whitespace of the sent text does
  // not matter.
  auto body = engine::json::Read<engine::json::Value>(server.Requests()[0].body);
  ASSERT_TRUE(body);
  EXPECT_EQ(engine::json::Write(*body), R"({"open_id":"5f0c-typed","migration_code":"A1B2C3D4E5","application_version":")" +
                                            engine::App::Version() + R"("})");
  EXPECT_EQ(Shown(), (std::vector<ShownPopup>{{"Transfer Complete", LocalizedString::Get("es_md_complete_body")}}));
  PressOk();
  ui.WaitForScene(SceneName::Title);
  EXPECT_EQ(Stack(), std::vector<std::string>{"Title"});

  const UserData& user = UserData::Instance();
  EXPECT_EQ(user.OpenId, "5f0c2b1e-8d3a-4c7e-9b21-6a4d0e3f7c58");
  EXPECT_EQ(user.Password, "q7Sn4SqW4sBl3MhM");
  EXPECT_EQ(user.Config.Audio.BgmVolumePercent, 100) << "settings back at their defaults";
  EXPECT_TRUE(user.Config.Battle.PlayEffect);
  // Was 1767312000 before the move. This time and the asset time are reset to 0, although the
  // downloaded bundles themselves are kept.
  EXPECT_EQ(user.MasterDataUpdatedAt, 0);
  // The new account must also be in the save data, or the next start would come up with the old
  // one.
  EXPECT_EQ(SavedState().OpenId, "5f0c2b1e-8d3a-4c7e-9b21-6a4d0e3f7c58");
  EXPECT_EQ(UserAssetBundleData::Instance().AssetUpdatedAt, 0);
  EXPECT_TRUE(UserAssetBundleData::Instance().IsDownloaded("card_11001")) << "the bundles stay";
  EXPECT_TRUE(LocalSaveData::Exist(Key::DataTableZipFile)) << "and so does the archive";

  // The title shows the moved account, and a tap logs into it without asking for the terms.
  ui.WaitIdle();
  const auto shown = UiDriver::ShownTexts();
  EXPECT_NE(std::find(shown.begin(), shown.end(), "UserID: 5f0c2b1e-8d3a-4c7e-9b21-6a4d0e3f7c58"), shown.end());
  // Drops the migration call from the list, so that the first request seen below is the one caused
  // by the tap on the title.
  server.ClearRequests();
  ui.Tap(ViewOf<TitleView>(SceneName::Title)._transitionToNextButton->gameObject());
  // Waits only until the request has arrived. This test scripts no login answer, as the path of
  // the call is all it needs.
  ASSERT_TRUE(StepUntilReal([this] { return server.RequestCount() > 0; }));
  EXPECT_TRUE(UiDriver::FindAll<TitleTermsOfUseConfirmPopup>().empty());
  EXPECT_EQ(server.Requests()[0].path, "/api" + PathOf(ApiType::Login));
}

TEST_F(NewDeviceTest, ARefusedMigrationChangesNothing) {
  // The server itself refuses here; the next test covers answers that arrive with status 200 but
  // cannot be used.
  AnswerWithError(ApiType::MigrationMigrate);
  Fill("5f0c", "WRONG");
  Tap(Form()._migrateButton);
  WaitForPopup();
  PressOk();
  ExpectNothingChanged();
}

// An answer without both credentials would leave an account that can never log in again.
TEST_F(NewDeviceTest, AnAnswerWithoutBothCredentialsChangesNothingAndShowsTheErrorPopup) {
  // In turn a null password, an empty ID, a missing ID and an empty password. All come with status
  // 200, so only a check of the content can turn them down.
  const char* answers[] = {R"({"open_id":"5f0c","password":null})", R"({"open_id":"","password":"pw"})",
                           R"({"password":"pw"})", R"({"open_id":"5f0c","password":""})"};
  // Filled once for all rounds: a refused answer leaves the form and its text in place, so the
  // button stays enabled.
  Fill("5f0c", "A1B2");
  for (const char* answer : answers) {
    SCOPED_TRACE(answer);
    Answer(ApiType::MigrationMigrate, Json(200, answer));
    Tap(Form()._migrateButton);
    WaitForPopup();
    EXPECT_EQ(Shown(), (std::vector<ShownPopup>{{LocalizedString::Get("api_error_title"),
                                                 LocalizedString::Get("api_error_connection")}}));
    // The popup has to go before the next round, because WaitForPopup is satisfied by any popup
    // that is still open.
    PressOk();
    ExpectNothingChanged();
  }
}

// Unsaved, the moved account would be gone at the next start while this run logged into it.
TEST_F(NewDeviceTest, AMigrationWhoseSaveFailsKeepsTheOldStateAndShowsTheErrorPopup) {
  AnswerWithSample(ApiType::MigrationMigrate, "MigrationMigrate");
  // Done only now, since the save in SetUp has to succeed. The server's answer is a good one, so
  // saving is the step that fails.
  std::filesystem::create_directory(BlockedSavePath());
  Fill("5f0c", "A1B2");
  Tap(Form()._migrateButton);
  WaitForPopup();
  EXPECT_EQ(Shown(), (std::vector<ShownPopup>{{LocalizedString::Get("api_error_title"),
                                               LocalizedString::Get("api_error_connection")}}));
  PressOk();
  ExpectNothingChanged();
  // Frees the path again; the call can delete the directory because it is still empty.
  std::filesystem::remove(BlockedSavePath());
}

}  // namespace
}  // namespace Vantor::testing
