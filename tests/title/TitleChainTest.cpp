/*
 * Runs the title's chain from the start tap to the scene it ends in, with scripted answers in
 * place of the game server. Without an account the tap leads over the terms to a registration,
 * with one it leads to a login; then may follow the metadata call, the archive download and the
 * loading of the tables. The login's flags and asset list decide between home, name entry and
 * asset download. Account, stamps, tables and saved archive live in shared singletons and local
 * save data, so tests set them before the tap and read them afterwards. Failures must end in a
 * popup with the screen idle and the old data kept.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "assetdownload/AssetDownloadModel.h"
#include "assets/UserAssetBundleData.h"
#include "data/LocalSaveData.h"
#include "data/MasterData.h"
#include "engine/core/App.h"
#include "engine/tween/Tweens.h"
#include "engine/zip/Zip.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/SceneName.h"
#include "framework/TestScreens.h"
#include "menu/WebViewModel.h"
#include "player/UserData.h"
#include "shop/IapManager.h"
#include "text/LocalizedString.h"
#include "title/EditUserNameModel.h"
#include "title/StartUpNotice.h"
#include "title/Title.h"
#include "TitleTestSupport.h"

namespace Vantor {
namespace {

using Key = LocalSaveData::Key;
using engine::testing::ScriptedResponse;

// An asset list of the answers: none to fetch unless names are given.
std::string AssetJson(int64_t updatedAt, const std::vector<std::string>& keys = {}) {
  // Without keys "values" is an empty array. AssetJson(900, {"a"}) gives one entry with key "a",
  // size 1000 and its own stamp 1, while 900 is the stamp of the whole list.
  std::string values;
  for (const std::string& key : keys)
    values += std::string(values.empty() ? "" : ",") + "{\"key\":\"" + key + "\",\"size\":1000,\"updated_at\":1}";
  // The list's stamp is separate from the stamps of its entries; the tests compare this one with
  // AssetUpdatedAt.
  return "{\"values\":[" + values + "],\"updated_at\":" + std::to_string(updatedAt) + "}";
}
// The asset text is already a JSON object and goes in without quotes. The new-id account differs
// from the login's old-id, so a test can tell which answer was stored.
std::string RegisterJson(bool resourceUpdated, const std::string& asset = AssetJson(0)) {
  return std::string("{\"open_id\":\"new-id\",\"password\":\"new-pass\",\"asset\":") + asset +
         ",\"asset_updated\":false,\"resource_updated\":" + (resourceUpdated ? "true" : "false") + "}";
}
// Adds to the registration's members the nickname and the tutorial flag. With nothing to fetch, a
// completed tutorial leads to home and an unfinished one to the name entry.
std::string LoginJson(bool resourceUpdated, bool tutorialCompleted, const std::string& asset = AssetJson(0)) {
  return std::string("{\"open_id\":\"old-id\",\"password\":\"old-pass\",\"asset\":") + asset +
         ",\"asset_updated\":false,\"resource_updated\":" + (resourceUpdated ? "true" : "false") +
         ",\"nickname\":\"Ann\",\"tutorial_completed\":" + (tutorialCompleted ? "true" : "false") + "}";
}

class TitleChain : public testing::TitleScreenFixture {
 protected:
  // The base runs first, as it sets up the engine side and the server settings. The title menu
  // gets a test screen only if none is registered under that name, so an existing registration
  // stays.
  void SetUp() override {
    TitleScreenFixture::SetUp();
    archive_ = engine::testing::ReadFile(engine::testing::BinaryDir() / "fixtures" / "masterdata_en.zip");
    if (!engine::SceneRegistry::Contains(SceneName::TitleMenu)) testing::RegisterScreen(SceneName::TitleMenu);
  }

  // Must come before the tap: a stored account makes the title log in without asking for the
  // terms.
  void GiveCredentials() {
    UserData::Instance().UpdateUser("old-id", "old-pass");
    (void)UserData::Instance().Save();
  }
  TitleModel& OpenTitle() { return OpenScreen<TitleModel>(SceneName::Title); }
  // Looks the title up by scene name, not as the current scene, so it still works with another
  // scene on top. The title must be loaded, since the result is dereferenced.
  static TitleView& View() { return *SceneLoader::GetRootComponent<TitleView>(engine::SceneManager::GetSceneByName("Title")); }
  // Returns a pointer, unlike View, because a test polls it while the title is being reloaded and
  // there may be none.
  static TitleModel* Model() {
    return SceneLoader::GetRootComponent<TitleModel>(engine::SceneManager::GetSceneByName("Title"));
  }
  void TapTitle() { ui.Tap(View()._transitionToNextButton->gameObject()); }
  static std::vector<TitleTermsOfUseConfirmPopup*> TermsPopups() {
    return engine::testing::UiDriver::FindAll<TitleTermsOfUseConfirmPopup>();
  }
  // The tap label pulses back at full size: the screen is idle again.
  static bool IsIdle() {
    engine::Label& tap = *View()._tapToStartText;
    // The three conditions must hold together: a tween runs on the label, its scale is exactly 1
    // and its alpha is above 0.45. A label still faded to 0.3, for example, does not count as idle
    // even while it is tweening.
    return engine::Tweens::IsTweening(tap.gameObject()) && tap.gameObject().transform().localScale.x == 1 &&
           tap.color.a > 0.45f;
  }
  // Flat title and body, in the same shape as ShownPopupTexts, so the two compare directly.
  static std::vector<std::string> ConnectionError() {
    return {LocalizedString::Get("api_error_title"), LocalizedString::Get("api_error_connection")};
  }
  // Gives two strings for each popup, so one open popup makes two entries and an unexpected second
  // one breaks the comparison by length.
  std::vector<std::string> ShownPopupTexts() const {
    std::vector<std::string> out;
    for (const Shown& s : ShownPopups()) {
      out.push_back(s.title);
      out.push_back(s.body);
    }
    return out;
  }
  // The metadata answer naming a download of the server's path.
  std::string Metadata(bool updated, const std::string& path, int64_t filesize, int32_t updatedAt = 1767225600) {
    // A path such as "/cdn/a.zip" is turned into an address on the test server, while text
    // starting with "http" is kept as it stands. That lets a case name a host other than the test
    // server.
    return std::string("{\"updated\":") + (updated ? "true" : "false") + ",\"download_url\":\"" +
           (path.starts_with("http") ? path : server.Url(path)) + "\",\"filesize\":" + std::to_string(filesize) +
           ",\"hashed_value\":\"x\",\"updated_at\":" + std::to_string(updatedAt) + "}";
  }
  static std::string SavedArchive() {
    // A failed load and a load without a value both come back as an empty string, so a comparison
    // with archive_ fails in either case.
    auto saved = LocalSaveData::LoadAsByteArray(Key::DataTableZipFile);
    if (!saved || !*saved) return {};
    return {(*saved)->begin(), (*saved)->end()};
  }

  // The real archive's bytes, used both as the served download and as the expected saved content.
  std::string archive_;
};

TEST_F(TitleChain, WithoutCredentialsTheTermsComeFirstAndOkRegistersAtOnce) {
  // The failing registration leaves the player without an account. Only so can the last tap show
  // that the accepted terms are remembered on their own.
  Answer(ApiType::Register, testing::JsonAnswer(500, testing::SampleAnswer("Error")));
  OpenTitle();
  EXPECT_EQ(ui.ReadLabel("Title/Canvas/UserIdText"), "");
  EXPECT_EQ(ui.ReadLabel("Title/Canvas/VersionText"), "");

  TapTitle();
  ui.WaitIdle();
  ASSERT_EQ(TermsPopups().size(), 1u);
  EXPECT_TRUE(server.Requests().empty()) << "no call before the terms are accepted";
  EXPECT_TRUE(IsIdle()) << "the chain has not started";
  EXPECT_TRUE(ScreenLooksRight("Title-terms"));

  // Cancelling must not count as accepting, so the next tap has to bring the popup back.
  ui.Tap(TermsPopups()[0]->_cancelButton->gameObject());
  ui.WaitIdle();
  EXPECT_TRUE(TermsPopups().empty());
  TapTitle();
  ui.WaitIdle();
  ASSERT_EQ(TermsPopups().size(), 1u) << "asked again";

  ui.Tap(TermsPopups()[0]->_okButton->gameObject());
  ASSERT_TRUE(StepUntilReal([&] { return !RequestsTo(ApiType::Register).empty(); }));
  WaitForPopups(1);
  PressPopupOk();
  EXPECT_TRUE(IsIdle());
  EXPECT_FALSE(UserData::Instance().IsValidUser());

  // The first registration is still in the log and would satisfy the wait below at once, so the
  // log is emptied before the tap.
  server.ClearRequests();
  TapTitle();
  ASSERT_TRUE(StepUntilReal([&] { return !RequestsTo(ApiType::Register).empty(); })) << "registers unasked";
  EXPECT_TRUE(TermsPopups().empty());
}

TEST_F(TitleChain, TheTermsPageOpensOverThePopupWhichStays) {
  OpenTitle();
  TapTitle();
  ui.WaitIdle();
  ui.Tap(TermsPopups()[0]->_showTermsOfUseButton->gameObject());
  ui.WaitForScene(SceneName::WebView);
  auto& web = *dynamic_cast<WebViewModel*>(SceneLoader::CurrentSceneModel());
  EXPECT_EQ(web.Title(), "Terms of Use");
  EXPECT_FALSE(web.Url().empty());
  // The popup must survive the visit to the page, so the player can still accept or cancel after
  // reading.
  EXPECT_EQ(TermsPopups().size(), 1u);
}

TEST_F(TitleChain, ARegistrationSendsTheDeviceStoresTheAccountAndAlwaysFetchesTheArchive) {
  // Any value but zero would do: it makes the reset to 0 visible.
  UserData::Instance().MasterDataUpdatedAt = 77;
  Answer(ApiType::Register, RegisterJson(true));
  ScriptedResponse metadataAnswer = testing::JsonAnswer(200, Metadata(false, "/cdn/none.zip", 0));
  // Holds the metadata answer back, so the state between the call and its answer can be checked
  // without a race. Answer takes a copy of the response, but the gate is a shared pointer, so
  // opening it here also releases the server's copy.
  metadataAnswer.gate = std::make_shared<engine::testing::AnswerGate>();
  Answer(ApiType::ResourceMetadata, metadataAnswer);
  OpenTitle();
  TapTitle();
  ui.WaitIdle();
  ui.Tap(TermsPopups()[0]->_okButton->gameObject());
  ASSERT_TRUE(StepUntilReal([&] { return !RequestsTo(ApiType::ResourceMetadata).empty(); }));
  EXPECT_EQ(UserData::Instance().MasterDataUpdatedAt, 0) << "zeroed before the metadata call";
  // The zero must reach the saved state too, not only memory, before the answer arrives.
  EXPECT_NE(SavedState().find("\"master_data_updated_at\":0"), std::string::npos);
  metadataAnswer.gate->Open();
  WaitForPopups(1);

  const auto registers = RequestsTo(ApiType::Register);
  ASSERT_EQ(registers.size(), 1u);
  const engine::json::Value device = Member(registers[0].body, "device");
  ASSERT_TRUE(device.IsObject()) << registers[0].body;
  // The exact count also catches a member added to the device by mistake.
  EXPECT_EQ(device.AsObject().size(), 5u) << "model, system, version, token, language";
  EXPECT_EQ(device.Find("token")->AsString(), "") << "no push token yet";
  EXPECT_EQ(device.Find("language")->AsString(), "en");
  EXPECT_EQ(device.Find("application_version")->AsString(), engine::App::Version());
  // Member gives a default Value for an absent key, which is what this compares with.
  EXPECT_EQ(Member(registers[0].body, "open_id"), engine::json::Value()) << "a registration sends the device only";

  EXPECT_EQ(UserData::Instance().OpenId, "new-id");
  EXPECT_NE(SavedState().find("new-id"), std::string::npos) << "the account is saved";
  const auto metadata = RequestsTo(ApiType::ResourceMetadata);
  ASSERT_EQ(metadata.size(), 1u);
  EXPECT_EQ(metadata[0].Param("suffix"), "en");

  // "updated" false: the stamp stays zero, saved, and the player is told.
  EXPECT_EQ(ShownPopupTexts(), ConnectionError());
  EXPECT_EQ(UserData::Instance().MasterDataUpdatedAt, 0);
  EXPECT_NE(SavedState().find("\"master_data_updated_at\":0"), std::string::npos);
  PressPopupOk();
  EXPECT_TRUE(IsIdle());

  // The next tap logs in with the stored account.
  Answer(ApiType::Login, LoginJson(false, true));
  // The metadata answer still says "updated" false, which ended in a popup before. Reaching home
  // now shows that this login went on without it.
  TapTitle();
  WaitForSceneReal(SceneName::Home);
  const auto logins = RequestsTo(ApiType::Login);
  ASSERT_EQ(logins.size(), 1u);
  EXPECT_EQ(Member(logins[0].body, "open_id").AsString(), "new-id");
  EXPECT_EQ(Member(logins[0].body, "password").AsString(), "new-pass");
  EXPECT_TRUE(Member(logins[0].body, "device").IsObject());
}

TEST_F(TitleChain, WithCredentialsTheScreenShowsTheAccountAndALoginWithDataGoesStraightOn) {
  GiveCredentials();
  // An old stamp that differs from the answer's, so the replacement checked at the end can be
  // seen.
  UserAssetBundleData::Instance().AssetUpdatedAt = 5;
  Answer(ApiType::Login, LoginJson(false, true, AssetJson(1767225600123)));
  OpenTitle();
  const auto shown = ui.ShownTexts();
  EXPECT_NE(std::find(shown.begin(), shown.end(), "UserID: old-id"), shown.end());
  EXPECT_NE(std::find(shown.begin(), shown.end(), "Ver: " + engine::App::Version()), shown.end());
  Step(60);
  EXPECT_TRUE(ScreenLooksRight("Title"));
  EXPECT_TRUE(ScreenLooksRight("Title-1440x2560", 1440, 2560));

  // The counter belongs to a singleton, so only the difference across the tap means anything, not
  // its absolute value.
  const int iapCalls = IapManager::Instance().InitializeCallCount();
  TapTitle();
  EXPECT_TRUE(TermsPopups().empty());
  WaitForSceneReal(SceneName::Home);
  // What the title sent: the home screen goes on with its own notice check and call.
  const std::vector<std::string> calls = Calls();
  // Cuts the list at the first notice or home call. Login, a notice and then home, for example,
  // leaves just the login.
  const std::vector<std::string> titleCalls(calls.begin(), std::find_if(calls.begin(), calls.end(), [](const std::string& c) {
    return c.starts_with("/notice/") || c == PathOf(ApiType::Home);
  }));
  EXPECT_EQ(titleCalls, (std::vector<std::string>{PathOf(ApiType::Login)})) << "no metadata call with data loaded";
  // Counted over the uncut list, so the home screen's part is covered as well.
  EXPECT_EQ(std::count(calls.begin(), calls.end(), PathOf(ApiType::ResourceMetadata)), 0);
  EXPECT_EQ(UserData::Instance().ProfileData.NickName, "Ann");
  EXPECT_EQ(IapManager::Instance().InitializeCallCount(), iapCalls + 1);
  // Nothing to fetch and a stamp: the title's check stores it.
  EXPECT_EQ(UserAssetBundleData::Instance().AssetUpdatedAt, 1767225600123);
}

TEST_F(TitleChain, AnAssetListStampOfZeroLeavesTheSavedOneAndBundlesToFetchGoToTheDownload) {
  GiveCredentials();
  // First round: no bundles and a list stamp of 0, so the 5 must stay.
  UserAssetBundleData::Instance().AssetUpdatedAt = 5;
  Answer(ApiType::Login, LoginJson(false, true, AssetJson(0)));
  OpenTitle();
  TapTitle();
  WaitForSceneReal(SceneName::Home);
  EXPECT_EQ(UserAssetBundleData::Instance().AssetUpdatedAt, 5);

  // Second round: one bundle to fetch. The title passes the list and its stamp of 900 on and must
  // leave the saved 5 alone, since the bundle has not been fetched yet.
  Answer(ApiType::Login, LoginJson(false, true, AssetJson(900, {"chara_11-abc-1"})));
  OpenTitle();
  TapTitle();
  // Waits for the scene only. WaitForSceneReal would also wait until the screen is no longer busy,
  // which is more than this test needs from the download.
  ASSERT_TRUE(StepUntilReal([] {
    return SceneLoader::CurrentScene() && SceneLoader::CurrentScene()->name() == SceneName::AssetDownload;
  }));
  Step(5);
  auto* download = dynamic_cast<AssetDownloadModel*>(SceneLoader::CurrentSceneModel());
  ASSERT_NE(download, nullptr);
  EXPECT_EQ(download->FetchedUpdatedAt(), 900);
  ASSERT_EQ(download->RequiredToDownloadManifestList().size(), 1u);
  EXPECT_EQ(UserAssetBundleData::Instance().AssetUpdatedAt, 5) << "the download stores it, not the title";
}

TEST_F(TitleChain, AfterAFreshInstallALoginFetchesSavesLoadsAndStampsTheArchive) {
  GiveCredentials();
  // A fresh install has neither tables in memory nor an archive on disk, so both are removed, and
  // HasData confirms it before the tap.
  MasterData::Instance().ReplaceTables(MasterDataTables());
  ASSERT_TRUE(LocalSaveData::Delete(Key::DataTableZipFile));
  ASSERT_FALSE(MasterData::HasData());
  // The login says that no resource was updated, so the missing data alone must cause the metadata
  // call.
  Answer(ApiType::Login, LoginJson(false, true));
  // The announced size is the archive's true length, and 1234 is the stamp expected once the
  // archive has loaded.
  Answer(ApiType::ResourceMetadata, Metadata(true, "/cdn/masterdata_en.zip", static_cast<int64_t>(archive_.size()), 1234));
  server.Route("GET", "/cdn/masterdata_en.zip", ScriptedResponse::Text(200, archive_, "application/zip"));
  OpenTitle();
  TapTitle();
  WaitForSceneReal(SceneName::Home);
  EXPECT_EQ(RequestsTo(ApiType::ResourceMetadata).size(), 1u) << "no data: the metadata is asked for";
  EXPECT_EQ(SavedArchive(), archive_) << "saved under key 3";
  EXPECT_TRUE(MasterData::HasData());
  EXPECT_EQ(UserData::Instance().MasterDataUpdatedAt, 1234);
  EXPECT_NE(SavedState().find("\"master_data_updated_at\":1234"), std::string::npos);
}

// The archive is saved only once its bytes load: a refused download keeps the saved archive, its
// stamp and the tables, tells the player and leaves the screen idle.
TEST_F(TitleChain, ARefusedDownloadKeepsTheArchiveTheStampAndTheTables) {
  GiveCredentials();
  // A good archive and the stamp 4321 are in place before the loop. The metadata offers 99, so a
  // stamp taken over too early would show.
  ASSERT_TRUE(LocalSaveData::Save(archive_, Key::DataTableZipFile));
  UserData::Instance().MasterDataUpdatedAt = 4321;
  // Zips, but not of master data: one without a table, one whose general table does not read.
  auto zipOf = [](const std::string& name, const std::string& text) {
    // Builds a well-formed zip with a single entry in memory. If finishing fails, the lambda
    // returns an empty string.
    engine::zip::ZipWriter writer;
    EXPECT_TRUE(writer.Add(name, text));
    auto bytes = writer.Finish();
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
  };
  const std::string notMasterData = zipOf("readme.txt", "hello");
  // The JSON text breaks off in the middle, so the zip opens and has the expected entry name but
  // the table cannot be parsed.
  const std::string brokenTable = zipOf("general.json", "{\"data\": [{\"id\": \"x\"");
  struct Case {
    std::string what;
    int status;
    std::string body;
    // The size the metadata announces, not necessarily the body's length: "a short body" serves
    // half the archive under the full size, and "a longer body" serves two bytes more than
    // announced.
    int64_t filesize;
    std::string path;
  };
  const std::string html = "<html><body>Service Unavailable</body></html>";
  // The cases fail at different stages: status, length, content and address. The HTML page of the
  // announced size and the zip without tables match their announced length, so a length check
  // alone would let them through; only loading the bytes tells them apart.
  for (const Case& c : std::vector<Case>{
           {"404", 404, "missing", 0, "/cdn/a.zip"},
           {"an empty 200", 200, "", 0, "/cdn/a.zip"},
           {"a short body", 200, archive_.substr(0, archive_.size() / 2), static_cast<int64_t>(archive_.size()), "/cdn/a.zip"},
           {"a longer body", 200, archive_ + "xx", static_cast<int64_t>(archive_.size()), "/cdn/a.zip"},
           {"an HTML page with 200", 200, html, 0, "/cdn/a.zip"},
           {"an HTML page of the announced size", 200, html, static_cast<int64_t>(html.size()), "/cdn/a.zip"},
           {"a zip without tables", 200, notMasterData, static_cast<int64_t>(notMasterData.size()), "/cdn/a.zip"},
           {"a zip whose table does not read", 200, brokenTable, 0, "/cdn/a.zip"},
           {"plain http off this machine", 200, archive_, 0, "http://cdn.example.test/a.zip"},
       }) {
    SCOPED_TRACE(c.what);
    // The content type is the same for all cases, so the outcome depends on status, body, size and
    // address.
    server.Route("GET", "/cdn/a.zip", ScriptedResponse::Text(c.status, c.body, "text/html"));
    // The tables are loaded already, so the login must report updated resources for the title to
    // ask for the metadata at all.
    Answer(ApiType::Login, LoginJson(true, true));
    Answer(ApiType::ResourceMetadata, Metadata(true, c.path, c.filesize, 99));
    OpenTitle();
    TapTitle();
    WaitForPopups(1);
    EXPECT_EQ(ShownPopupTexts(), ConnectionError());
    // Compared byte for byte: a refused body must not have replaced the saved file even in part.
    EXPECT_EQ(SavedArchive(), archive_);
    EXPECT_EQ(UserData::Instance().MasterDataUpdatedAt, 4321);
    EXPECT_TRUE(MasterData::HasData());
    PressPopupOk();
    EXPECT_TRUE(IsIdle());
    EXPECT_EQ(Stack().back(), SceneName::Title);
    // The connecting count must be back at zero and the blocker gone, otherwise the player could
    // not tap to try again.
    EXPECT_EQ(GlobalCanvas::ConnectingCount(), 0);
    EXPECT_FALSE(GlobalCanvas::IsBlocking());
    if (HasFailure()) break;  // the screen has gone on: the next cases would find no title
  }
}

TEST_F(TitleChain, TheDownloadHoldsTheBlockerAndTheIndicatorUntilItEndsHoweverItEnds) {
  GiveCredentials();
  Answer(ApiType::Login, LoginJson(true, true));
  Answer(ApiType::ResourceMetadata, Metadata(true, "/cdn/slow.zip", 0));
  ScriptedResponse slow = ScriptedResponse::Text(200, archive_, "application/zip");
  // Keeps the download in flight for as long as the test wants, so the holds can be observed and
  // the title removed in the middle.
  slow.gate = std::make_shared<engine::testing::AnswerGate>();
  server.Route("GET", "/cdn/slow.zip", slow);
  OpenTitle();
  TapTitle();
  // Login, metadata and archive make three requests; the third one means the download has reached
  // the server.
  ASSERT_TRUE(StepUntilReal([&] { return server.RequestCount() == 3; }));
  Step(5);
  EXPECT_TRUE(GlobalCanvas::IsBlocking());
  EXPECT_EQ(GlobalCanvas::ConnectingCount(), 1);
  EXPECT_THROW(TapTitle(), engine::testing::UiDriverError) << "the blocker takes the tap";

  // The title goes away mid-download: the routine ends with it, and so do its holds.
  Loader().TransitionScene("Screen");
  ui.WaitForScene("Screen");
  // Checked while the gate is still closed, so the release must come from the routine's end and
  // not from the download's answer.
  EXPECT_FALSE(GlobalCanvas::IsBlocking());
  EXPECT_EQ(GlobalCanvas::ConnectingCount(), 0);
  // The late answer is let out only now, and the frames after it give a surviving routine the
  // chance to open a popup.
  slow.gate->Open();
  Step(30);
  EXPECT_TRUE(Popups().empty()) << "nothing of the ended routine comes back";
}

TEST_F(TitleChain, ALoginWithTheTutorialUnfinishedStartsTheNameEntryFromTheBeginning) {
  GiveCredentials();
  // A tutorial left midway: the login's unfinished flag must put it back to Begin instead of
  // resuming at 5.
  UserData::Instance().TutorialData.Progress = static_cast<TutorialProgress>(5);
  // The list stamp 7 serves as a marker that the name entry received the login's asset list.
  Answer(ApiType::Login, LoginJson(false, false, AssetJson(7)));
  OpenTitle();
  TapTitle();
  WaitForSceneReal(SceneName::EditUserName);
  EXPECT_EQ(Stack(), (std::vector<std::string>{SceneName::Title, SceneName::EditUserName}));
  EXPECT_EQ(UserData::Instance().TutorialData.Progress, TutorialProgress::Begin);
  EXPECT_FALSE(UserData::Instance().TutorialData.IsTutorialCompleted);
  auto* edit = dynamic_cast<EditUserNameModel*>(SceneLoader::CurrentSceneModel());
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(edit->EditType, EditUserNameType::FirstSubmit);
  ASSERT_TRUE(edit->FetchedAssetInfo);
  EXPECT_EQ(edit->FetchedAssetInfo->updated_at, 7);

  // The name entry over the title takes every tap: none reaches the title's start button.
  server.ClearRequests();
  // The first point is (540, 960), and the other two lie far out on opposite sides of it, so the
  // cover is tested well beyond the popup itself.
  for (engine::Vector2 p : {engine::Vector2{540, 960}, engine::Vector2{40, 40}, engine::Vector2{1040, 1880}}) {
    engine::GameObject* hit = engine::testing::UiDriver::HitAt(p);
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->scene()->name(), SceneName::EditUserName);
    ui.TapAt(p);
  }
  // With an account stored, a tap reaching the title's start button would send a login. An empty
  // log after these frames shows that none did.
  Step(10);
  EXPECT_TRUE(server.Requests().empty());
  EXPECT_TRUE(ScreenLooksRight("Title-name-entry"));
}

TEST_F(TitleChain, MaintenanceAndTheCodesThatSendToTheTitleReloadIt) {
  GiveCredentials();
  // The end of the maintenance, which its popup tells.
  server.Route("GET", "/notice/maintenance.txt", ScriptedResponse::Text(200, "1767225600"));
  // The 0 is this test's own marker for maintenance, sent as status 503. The other codes travel in
  // the body of a 400 answer.
  for (int code : {0, 2004, 2005, 2006, 2007}) {
    SCOPED_TRACE(code);
    if (code == 0) Answer(ApiType::Login, testing::JsonAnswer(503, "{}"));
    else Answer(ApiType::Login, testing::JsonAnswer(400, "{\"code\":" + std::to_string(code) + "}"));
    OpenTitle();
    // Watches the old model so the wait below can tell a reload from the old title still standing:
    // the old one must be gone, a new one found and the screen no longer busy.
    engine::Ref<TitleModel> before(Model());
    TapTitle();
    WaitForPopups(1);
    PressPopupOk();
    ASSERT_TRUE(StepUntilReal([&] { return !before && Model() && ui.Busy().empty(); })) << "no new title";
    // A single entry: the reload replaces the title and does not stack a second one on it.
    EXPECT_EQ(Stack(), (std::vector<std::string>{SceneName::Title}));
    EXPECT_TRUE(Popups().empty());
  }
}

TEST_F(TitleChain, TheMenuButtonOpensTheTitleMenuOnTop) {
  OpenTitle();
  ui.Tap("Title/Canvas/AddTitleMenuSceneButton");
  ui.WaitForScene(SceneName::TitleMenu);
  EXPECT_EQ(Stack(), (std::vector<std::string>{SceneName::Title, SceneName::TitleMenu}));
  // The menu tap must not start the chain as well.
  EXPECT_TRUE(server.Requests().empty());
}

TEST_F(TitleChain, TheStartUpNoticeShowsOverTheTitle) {
  // The notice is what start-up found (tests/app reads an unreadable save); here its popup.
  OpenTitle();
  // Uses the keys that StartUpNotice itself names, so the picture follows its texts.
  GlobalCanvas::OpenMessagePopup(LocalizedString::Get(StartUpNotice::UnreadableSaveTitleKey),
                                 LocalizedString::Get(StartUpNotice::UnreadableSaveBodyKey), "");
  ui.WaitIdle();
  EXPECT_TRUE(ScreenLooksRight("Title-startup-notice"));
}

}  // namespace
}  // namespace Vantor
