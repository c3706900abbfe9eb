/*
 * Starts the application over saved files it cannot use and checks what it carries on with. Three
 * kinds of bad file are planted in turn as the player state, the master data archive and the asset
 * record. Each pass takes a new device, powers it on, writes the files and only then launches, so
 * the launch is what meets them. A lost player state is announced by one popup at the title, while
 * the other two are made good without a word. The load failure that UserData and
 * UserAssetBundleData report leads to the place where the bad file was moved.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "assets/UserAssetBundleData.h"
#include "data/MasterData.h"
#include "DeviceFixture.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "framework/CommonPopup.h"
#include "framework/SceneName.h"
#include "player/UserData.h"
#include "text/LocalizedString.h"
#include "title/StartUpNotice.h"

namespace Vantor::testing {
namespace {

using engine::SystemLanguage;

// What a file that the save layer can open, but that holds no player state, and one it cannot
// open at all look like.
struct Unusable {
  const char* what;
  // Decides in Plant whether the content goes through the save layer or straight to disk.
  bool encrypted;
  const char* content;
};
// The rows fail at successive stages: the first cannot be opened, the second opens but its JSON
// breaks off after a comma, and the third is valid JSON with an array where an object is needed.
// None of them is a zip archive either, so the same rows serve for the saved archive.
const Unusable kUnusable[] = {
    {"not a container", false, "0123456789abcdef-not-encrypted"},
    {"not JSON", true, "{\"open_id\": \"player-1\", "},
    {"not a record", true, "[1, 2, 3]"},
};

class StartUpMendsTest : public DeviceFixture {
 protected:
  void Plant(Key key, const Unusable& file) {
    if (file.encrypted) {
      WriteSave(key, file.content);
    } else {
      WriteRaw(key, file.content);
    }
  }
  // Gathers popups under the roots of the title scene only. When that scene is not loaded the list
  // is empty, so an empty result says something about the title only once the title is known to be
  // up.
  static std::vector<CommonPopup*> TitlePopups() {
    std::vector<CommonPopup*> popups;
    if (engine::Scene* title = engine::SceneManager::GetSceneByName(SceneName::Title)) {
      for (engine::GameObject* root : title->GetRootGameObjects())
        for (CommonPopup* popup : root->GetComponentsInChildren<CommonPopup>(true)) popups.push_back(popup);
    }
    return popups;
  }
};

TEST_F(StartUpMendsTest, AnUnreadablePlayerStateStartsAfreshAndThePlayerIsToldOnceAtTheTitle) {
  for (SystemLanguage language : {SystemLanguage::English, SystemLanguage::Japanese}) {
    for (const Unusable& file : kUnusable) {
      SCOPED_TRACE(std::string(file.what) + (language == SystemLanguage::Japanese ? " (ja)" : " (en)"));
      NewDevice();
      PowerOn();
      Plant(Key::UserData, file);
      // Read before the launch, because the launch moves this file away and stores a fresh state
      // under the same path.
      const std::string planted = engine::testing::ReadFile(PathOf(Key::UserData));

      LaunchApp({"1.0.0", language});
      EXPECT_FALSE(UserData::Instance().IsValidUser());
      ASSERT_TRUE(UserData::LoadFailure().has_value());
      const std::string aside = UserData::LoadFailure()->movedTo;
      ASSERT_FALSE(aside.empty());
      EXPECT_EQ(engine::testing::ReadFile(aside), planted) << "the unreadable file is kept as it was";
      EXPECT_EQ(StoredText(Key::UserData, "saved_application_version"), "1.0.0") << "a fresh state in its place";
      EXPECT_TRUE(TitlePopups().empty()) << "nothing shows before the title";

      RunToTitle();
      std::vector<CommonPopup*> popups = TitlePopups();
      // Fatal on a mismatch, since the checks below index the first popup.
      ASSERT_EQ(popups.size(), 1u);
      const std::string title = LocalizedString::Get(StartUpNotice::UnreadableSaveTitleKey);
      const std::string body = LocalizedString::Get(StartUpNotice::UnreadableSaveBodyKey);
      // Comparing the popup with Get alone would also pass if both held the bare key, so the text
      // must differ from its key as well.
      EXPECT_NE(title, StartUpNotice::UnreadableSaveTitleKey) << "an essential text of both languages";
      EXPECT_NE(body, StartUpNotice::UnreadableSaveBodyKey);
      EXPECT_EQ(popups[0]->_titleText->text, title);
      EXPECT_EQ(popups[0]->_bodyText->text, body);

      SceneLoader::Instance().TransitionScene(SceneName::Title);
      Step(4);
      // Proves that the second title is running; without it the empty popup list below could
      // simply mean that no title is loaded.
      ASSERT_NE(StartedTitle(), nullptr);
      EXPECT_TRUE(TitlePopups().empty()) << "told once";
    }
  }
}

TEST_F(StartUpMendsTest, AReadablePlayerStateShowsNoNotice) {
  LaunchApp();
  RunToTitle();
  EXPECT_TRUE(TitlePopups().empty());
  // The second launch reads what the first one stored, so a state the application wrote itself
  // must also pass without a notice.
  LaunchApp();
  RunToTitle();
  EXPECT_TRUE(TitlePopups().empty());
}

TEST_F(StartUpMendsTest, ASavedArchiveThatDoesNotLoadZeroesTheMasterDataStamp) {
  for (const Unusable& file : kUnusable) {
    SCOPED_TRACE(file.what);
    NewDevice();
    PowerOn();
    // The player state is readable and carries a stamp other than 0, so the 0 expected below can
    // only come from the launch.
    WriteSave(Key::UserData,
              R"({"open_id":"player-1","password":"secret","saved_application_version":"1.0.0","master_data_updated_at":1700000000,"previous_language_suffix":"en"})");
    Plant(Key::DataTableZipFile, file);

    LaunchApp();
    EXPECT_FALSE(MasterData::HasData());
    EXPECT_EQ(StoredNumber(Key::UserData, "master_data_updated_at"), 0) << "so that the title flow fetches an archive";
    EXPECT_EQ(UserData::Instance().OpenId, "player-1");
    // The essential texts answer even though no master data was loaded.
    EXPECT_EQ(LocalizedString::Get("es_cancel"), "Cancel");
    RunToTitle();
    EXPECT_TRUE(TitlePopups().empty());
  }
}

TEST_F(StartUpMendsTest, AnUnreadableAssetRecordCountsAsNone) {
  for (const Unusable& file : kUnusable) {
    // 1.0.0 equals the version launched below, while 0.9.0 makes the same start an update as well,
    // so the lost record is met both with and without the work an update brings.
    for (const char* savedVersion : {"1.0.0", "0.9.0"}) {
      SCOPED_TRACE(std::string(file.what) + " saved by " + savedVersion);
      NewDevice();
      PowerOn();
      WriteSave(Key::UserData, std::string(R"({"open_id":"player-1","password":"secret","saved_application_version":")") +
                                   savedVersion + R"(","master_data_updated_at":1700000000,"previous_language_suffix":"en"})");
      Plant(Key::UserAssetBundleData, file);
      const std::string planted = engine::testing::ReadFile(PathOf(Key::UserAssetBundleData));

      LaunchApp({"1.0.0"});
      const UserAssetBundleData& assets = UserAssetBundleData::Instance();
      EXPECT_EQ(assets.AssetUpdatedAt, 0);
      EXPECT_TRUE(assets.DownloadedAssetBundles().empty());
      ASSERT_TRUE(UserAssetBundleData::LoadFailure().has_value());
      // Compares the bytes at the new place with those planted, which shows that the file was
      // moved aside unchanged.
      EXPECT_EQ(engine::testing::ReadFile(UserAssetBundleData::LoadFailure()->movedTo), planted);
      EXPECT_EQ(UserData::Instance().OpenId, "player-1");
      RunToTitle();
      EXPECT_TRUE(TitlePopups().empty()) << "the bundles are simply fetched again";
    }
  }
}

}  // namespace
}  // namespace Vantor::testing
