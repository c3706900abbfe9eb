/*
 * Drives a real client through the title, first-run and download steps while the game server is
 * made to fail, then checks three things: the popup shown, the scenes still loaded, and what the
 * client kept on disk and in its user data. Once the fault is over, the same client taps on, and
 * the server's request log shows what it asked for again. Order matters, because server and client
 * share the run. A fault is set before the tap that should meet it, and the log is cleared where
 * an exact list of requests is compared.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "assets/UserAssetBundleData.h"
#include "text/DateUtil.h"
#include "data/LocalSaveData.h"
#include "engine/core/Scene.h"
#include "framework/SceneLoader.h"
#include "framework/SceneName.h"
#include "player/UserData.h"
#include "text/LocalizedString.h"
#include "title/Title.h"
#include "util/Format.h"
#include "RoadTestSupport.h"

namespace Vantor {
namespace {

using Shown = Road::Road::Shown;

// The road with the server failing on the way: the client says so, holds what it had and goes on
// once the fault is mended.
class RoadFaults : public testing::MainRoad {
 protected:
  // Looks the texts up at the time of the call, so the expected popup follows the loaded language.
  // The tests compare it with the whole list of popups, so a doubled popup fails as well.
  static Shown ConnectionPopup() {
    return {LocalizedString::Get("api_error_title"), LocalizedString::Get("api_error_connection")};
  }
  // Names come in scene index order. Comparing them with a list holding Title alone therefore also
  // proves that no other scene was left loaded beside it.
  static std::vector<std::string> Stack() {
    std::vector<std::string> out;
    for (int i = 0; i < engine::SceneManager::sceneCount(); ++i) out.push_back(engine::SceneManager::GetSceneAt(i)->name());
    return out;
  }
  // A failed load and a missing archive both come back as an empty string. A caller comparing two
  // archives must first rule out empty, or two absent ones would count as unchanged.
  static std::string SavedArchive() {
    auto saved = LocalSaveData::LoadAsByteArray(LocalSaveData::Key::DataTableZipFile);
    if (!saved || !*saved) return {};
    return {(*saved)->begin(), (*saved)->end()};
  }
  // Searches by name, since the title need not be the first scene. It answers null while no title
  // is loaded, which lets WaitFor poll it during a reload. Dereference it only after OpenTitle has
  // succeeded.
  static TitleModel* Title() {
    for (int i = 0; i < engine::SceneManager::sceneCount(); ++i)
      if (engine::SceneManager::GetSceneAt(i)->name() == SceneName::Title)
        return SceneLoader::GetRootComponent<TitleModel>(engine::SceneManager::GetSceneAt(i));
    return nullptr;
  }
  // The added space marks the end of the path: "register" counts "register 200" but would not
  // count "register/other 200". Any status is counted.
  size_t CallsTo(const std::string& path) const {
    const auto calls = Calls();
    return static_cast<size_t>(std::count_if(calls.begin(), calls.end(), [&](const std::string& c) {
      return c.rfind(path + " ", 0) == 0;
    }));
  }
  // The faults staged here must be handled by the client without leaving an entry in either list,
  // so this also holds after a stopped server or a broken archive. The lists are printed on
  // failure to show the entry itself.
  void ExpectNoBadAnswers() {
    EXPECT_TRUE(road->BadAnswers().empty()) << ::testing::PrintToString(road->BadAnswers());
    EXPECT_TRUE(road->Exceptions().empty()) << ::testing::PrintToString(road->Exceptions());
  }
};

TEST_F(RoadFaults, AServerStoppedAtTheTapLeavesNoAccountAndATapAfterItsRestartRegisters) {
  ASSERT_NO_THROW(road->OpenTitle()) << Steps();
  // Stopping only after the title has opened puts the failure on the work that follows the tap and
  // the accepted terms, not on the boot.
  server->Stop();
  road->TapTitle();
  road->AcceptTerms();
  ASSERT_NO_THROW(road->WaitForPopup()) << Steps();
  EXPECT_EQ(Road::Road::ShownPopups(), std::vector<Shown>{ConnectionPopup()});
  EXPECT_TRUE(road->ui().Busy().empty()) << "idle under the popup: " << road->ui().Busy();
  EXPECT_FALSE(UserData::Instance().IsValidUser());
  EXPECT_EQ(Stack(), std::vector<std::string>{SceneName::Title});

  // The server is back before the popup is closed, so nothing started by the OK can meet the
  // stopped one.
  server->Start();
  ASSERT_NO_THROW(road->TapOk("connection OK")) << Steps();
  // No AcceptTerms this time: the terms were accepted before the failure, and the tap leads
  // straight to the name entry.
  road->TapTitle();
  ASSERT_NO_THROW(road->EnterName("Rowan")) << Steps();
  EXPECT_EQ(CallsTo("register"), 1u) << "the stopped server saw nothing";
  EXPECT_TRUE(UserData::Instance().IsValidUser());
  ExpectNoBadAnswers();
}

TEST_F(RoadFaults, MaintenanceTellsItsEndAndReloadsTheTitleAnUnreadableTextIsAConnectionError) {
  // An end time in Unix seconds. The expected popup text is derived from it in local time, so the
  // expectation moves with the machine's time zone.
  const int32_t end = 1767240000;
  struct Case {
    const char* name;
    std::string text;
    bool readable;
  };
  for (const Case& c : {Case{"readable", std::to_string(end), true}, Case{"unreadable", "<html>soon</html>", false}}) {
    SCOPED_TRACE(c.name);
    // A separate data folder for each case makes both start as new players. On a shared folder the
    // terms accepted in the first case would carry over, and the second AcceptTerms would have
    // nothing to accept.
    NewClient(std::string("client-") + c.name);
    ASSERT_NO_THROW(road->OpenTitle()) << Steps();
    server->SetMaintenance(c.text);
    // Watches the title component that exists before the tap. The reloaded scene has the same
    // name, so only the end of this reference tells the new title from the old one.
    engine::Ref<TitleModel> before(*Title());
    road->TapTitle();
    road->AcceptTerms();
    ASSERT_NO_THROW(road->WaitForPopup()) << Steps();
    if (c.readable) {
      const DateTime local = DateUtil::DateFromUnixTimeWithLocalTime(end);
      std::string body = LocalizedString::Get("api_maintenance_body");
      body = LocalizedString::Replace(body, "month", local.month);
      body = LocalizedString::Replace(body, "day", local.day);
      // Hour and minute are padded to two digits, so 9 becomes "09", while month and day go in
      // unpadded.
      body = LocalizedString::Replace(body, "hour", Format::Number(local.hour, "D2"));
      body = LocalizedString::Replace(body, "min", Format::Number(local.minute, "D2"));
      const Shown maintenance{LocalizedString::Get("api_maintenance_title"), body};
      EXPECT_EQ(Road::Road::ShownPopups(), std::vector<Shown>{maintenance});
    } else {
      EXPECT_EQ(Road::Road::ShownPopups(), std::vector<Shown>{ConnectionPopup()});
    }
    // Maintenance ends before the OK, so the title that comes back does not run into it again.
    server->SetMaintenance(std::nullopt);
    ASSERT_NO_THROW(road->TapOk("popup OK")) << Steps();
    // Only the maintenance popup is expected to reload the title. After the connection error, the
    // check is just that the title is the one scene loaded.
    if (c.readable) {
      ASSERT_NO_THROW(road->WaitFor([&] { return !before && Title(); }, "a new title")) << Steps();
      ASSERT_NO_THROW(road->WaitForScene(SceneName::Title));
    }
    EXPECT_EQ(Stack(), std::vector<std::string>{SceneName::Title});
    EXPECT_FALSE(UserData::Instance().IsValidUser()) << "no account under maintenance";
  }
  ExpectNoBadAnswers();
}

TEST_F(RoadFaults, ABrokenArchiveKeepsTheOldOneAndItsStampAndOnceRepairedATapGoesOn) {
  ASSERT_NO_THROW(road->FirstRun("Rowan")) << Steps();
  // Follows the stamp the client should hold. It rises by one per case, so from a first stamp s
  // the three cases offer s+1, s+2 and s+3, and the archive repaired in one case is the old
  // archive of the next.
  int32_t stamp = UserData::Instance().MasterDataUpdatedAt;
  ASSERT_NE(stamp, 0);
  struct Case {
    const char* name;
    GameServer::ArchiveFault fault;
  };
  for (const Case& c : {Case{"truncated", GameServer::ArchiveFault::Truncated},
                        Case{"an HTML page with 200", GameServer::ArchiveFault::HtmlPage},
                        Case{"404", GameServer::ArchiveFault::NotFound}}) {
    SCOPED_TRACE(c.name);
    // Read again in each case, because the case before ended with a successful download that
    // replaced the saved archive.
    const std::string archive = SavedArchive();
    ASSERT_FALSE(archive.empty());
    // The data are updated on the server, and their archive breaks on the way.
    server->SetMasterDataUpdatedAt(stamp + 1);
    server->SetArchiveFault(c.fault);
    // Drops the requests of the first run or of the case before, so the exact call list below
    // covers this boot alone.
    server->ClearRequests();
    ASSERT_NO_THROW(road->OpenTitle()) << Steps();
    road->TapTitle();
    ASSERT_NO_THROW(road->WaitForPopup()) << Steps();
    EXPECT_EQ(Road::Road::ShownPopups(), std::vector<Shown>{ConnectionPopup()});
    EXPECT_TRUE(road->ui().Busy().empty()) << road->ui().Busy();
    EXPECT_EQ(SavedArchive(), archive) << "the old archive stays";
    // Archive and stamp have to move together. A new stamp saved beside the old archive would make
    // the stale data look current at the next login.
    EXPECT_EQ(UserData::Instance().MasterDataUpdatedAt, stamp) << "and its stamp";
    EXPECT_EQ(Stack(), std::vector<std::string>{SceneName::Title}) << "no screen without its data";
    // File fetches are not in this list. The two entries show that login and metadata succeeded
    // and that no further call followed the failed archive.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"login 200", "resource/metadata 200"}));

    server->SetArchiveFault(GameServer::ArchiveFault::None);
    ASSERT_NO_THROW(road->TapOk("connection OK")) << Steps();
    road->TapTitle();
    ASSERT_NO_THROW(road->WaitForHome()) << Steps();
    // Now equals the value given to the server at the start of this case.
    ++stamp;
    EXPECT_EQ(UserData::Instance().MasterDataUpdatedAt, stamp);
    EXPECT_EQ(Fetched().back(), "/cdn/masterdata/masterdata_en.zip 200");
  }
  ExpectNoBadAnswers();
}

TEST_F(RoadFaults, AMissingBundleEndsTheDownloadAtTheTitleAndTheNextTapFetchesOnlyTheRest) {
  const auto& bundles = server->Data().bundles.values;
  ASSERT_GE(bundles.size(), 3u);
  // With at least three bundles, the middle index leaves one or more on both sides: of three it is
  // index 1, of four index 2.
  const auto& missing = bundles[bundles.size() / 2];
  server->SetBundleMissing(missing.name);
  ASSERT_NO_THROW(road->OpenTitle()) << Steps();
  road->TapTitle();
  road->AcceptTerms();
  ASSERT_NO_THROW(road->EnterName("Rowan")) << Steps();
  ASSERT_NO_THROW(road->PlayScenario()) << Steps();
  ASSERT_NO_THROW(road->ConfirmDownload()) << Steps();
  ASSERT_NO_THROW(road->WaitForPopup()) << Steps();
  const Shown downloadError{LocalizedString::Get("ad_error_title"), LocalizedString::Get("ad_error_body")};
  EXPECT_EQ(Road::Road::ShownPopups(), std::vector<Shown>{downloadError});
  const std::string missingPath = "/cdn/assets/android/" + missing.file;
  // Holds the paths asked for in the first download, with the status cut off at the last space.
  // The missing bundle is among them, since it was requested and refused.
  std::vector<std::string> fetchedFirst;
  for (const std::string& f : Fetched())
    if (f.starts_with("/cdn/assets/")) fetchedFirst.push_back(f.substr(0, f.rfind(' ')));
  EXPECT_NE(std::find(fetchedFirst.begin(), fetchedFirst.end(), missingPath), fetchedFirst.end());

  server->SetBundleMissing(missing.name, false);
  ASSERT_NO_THROW(road->TapOk("download error OK")) << Steps();
  ASSERT_NO_THROW(road->WaitForScene(SceneName::Title)) << Steps();
  // Leaves only the second attempt in the log, so that its first call can be checked and its
  // fetches compared as a whole.
  server->ClearRequests();
  road->TapTitle();
  // The tutorial was not finished: the name entry and the story come again, then the rest.
  ASSERT_NO_THROW(road->EnterName("Rowan")) << Steps();
  ASSERT_NO_THROW(road->PlayScenario()) << Steps();
  ASSERT_NO_THROW(road->ConfirmDownload()) << Steps();
  ASSERT_NO_THROW(road->SkipTutorialAtHome()) << Steps();
  EXPECT_EQ(Calls().front(), "login 200");
  std::vector<std::string> fetchedAgain;
  for (const std::string& f : Fetched())
    if (f.starts_with("/cdn/assets/")) fetchedAgain.push_back(f);
  // Expected second download: the refused bundle plus those not requested before. With bundles A,
  // B and C, where B is missing and only A and B were requested, it is B and C, both with 200.
  std::vector<std::string> rest;
  for (const auto& bundle : bundles) {
    const std::string path = "/cdn/assets/android/" + bundle.file;
    if (path == missingPath || std::find(fetchedFirst.begin(), fetchedFirst.end(), path) == fetchedFirst.end())
      rest.push_back(path + " 200");
  }
  // The order of the fetches is not part of the check, so both lists are sorted. Repeats survive
  // sorting, so a bundle fetched twice still fails.
  std::sort(fetchedAgain.begin(), fetchedAgain.end());
  std::sort(rest.begin(), rest.end());
  EXPECT_EQ(fetchedAgain, rest) << "only what the first download did not get";
  for (const auto& bundle : bundles) EXPECT_TRUE(UserAssetBundleData::Instance().IsDownloaded(bundle.name)) << bundle.name;
  ExpectNoBadAnswers();
}

TEST_F(RoadFaults, Code2006OnLoginSendsThePlayerBackToTheTitle) {
  ASSERT_NO_THROW(road->FirstRun("Rowan")) << Steps();
  // Nothing clears this failure later, yet the second tap must reach home, so the test counts on
  // it hitting a single login.
  server->FailCall(ApiType::Login, 2006);
  ASSERT_NO_THROW(road->OpenTitle()) << Steps();
  engine::Ref<TitleModel> before(*Title());
  road->TapTitle();
  ASSERT_NO_THROW(road->WaitForPopup()) << Steps();
  ASSERT_EQ(Road::Road::ShownPopups().size(), 1u);
  EXPECT_EQ(Road::Road::ShownPopups()[0].body, LocalizedString::Get("sys_require_goto_title"));
  ASSERT_NO_THROW(road->TapOk("popup OK")) << Steps();
  // Waits until the old component is gone and a title is there again. Checking for the title scene
  // alone could succeed on the one about to be unloaded.
  ASSERT_NO_THROW(road->WaitFor([&] { return !before && Title(); }, "a new title")) << Steps();
  ASSERT_NO_THROW(road->WaitForScene(SceneName::Title)) << Steps();
  EXPECT_EQ(Stack(), std::vector<std::string>{SceneName::Title});
  // The next tap logs in.
  road->TapTitle();
  ASSERT_NO_THROW(road->WaitForHome()) << Steps();
  EXPECT_TRUE(road->BadAnswers().empty()) << ::testing::PrintToString(road->BadAnswers());
}

}  // namespace
}  // namespace Vantor
