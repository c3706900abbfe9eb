/*
 * Checks how the saved player state and the record of downloaded asset bundles behave when they
 * are loaded, saved, reset, migrated and deleted. A typical test writes JSON through the save
 * layer, then calls Instance(), which loads the file, and compares the fields in memory or the
 * text that was saved. The file has to be in place before that first call, because later calls
 * answer the instance already loaded. Reread() parses the file into a separate object, so saved
 * values can be told apart from values held in memory. The last test works without the fixture and
 * starts the engine twice over one folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "assets/UserAssetBundleData.h"
#include "engine/json/Json.h"
#include "player/PlayerStateSupport.h"
#include "player/UserData.h"

namespace Vantor {
namespace {

namespace fs = std::filesystem;
using testing::PlayerStateFixture;
using Key = LocalSaveDataFileName::Key;

class SavedPlayerState : public PlayerStateFixture {
 protected:
  // Parses the saved file into a new UserData, so unsaved changes in Instance() cannot hide what
  // is on disk. The check is an EXPECT because a fatal assertion cannot be used in a function that
  // returns a value. After a parse failure the caller gets a default object, and its own
  // expectations may then fail as well.
  UserData Reread() {
    auto read = engine::json::Read<UserData>(ReadSave(Key::UserData));
    EXPECT_TRUE(read) << read.error().Message();
    return read ? std::move(*read) : UserData();
  }
};

TEST_F(SavedPlayerState, AFileWithOnlyTheCredentialsLoadsEveryOtherDefault) {
  WriteSave(Key::UserData, R"({"open_id":"p-1","password":"pw"})");
  const UserData& user = UserData::Instance();
  EXPECT_TRUE(user.IsValidUser());
  EXPECT_EQ(user.ActiveDeckId, 1);
  EXPECT_EQ(user.BattleSpeed, 1);
  EXPECT_EQ(user.SelectingChapterId, 1);
  EXPECT_EQ(user.MasterDataUpdatedAt, 0);
  EXPECT_EQ(user.SavedApplicationVersion, "");
  // The optional times are nullopt when their key is absent, whereas MasterDataUpdatedAt uses 0
  // for the same situation.
  EXPECT_EQ(user.NoticeLastModifiedAt, std::nullopt);
  EXPECT_EQ(user.EarliestExplorationFinishedAt, std::nullopt);
  EXPECT_FALSE(user.IsAutoModeInBattle || user.HasRequestedReview || user.ExistsUnreceivedMissionReward);
  EXPECT_TRUE(user.CraftFacilityRecentRecipeDic.empty());
  EXPECT_TRUE(user.ShownAdditionalTutorialList.empty());
  for (const CardListingConditionData* condition :
       {&user.FavoriteCardListCondition, &user.EnhanceCardListCondition, &user.DeckMemberCardListCondition}) {
    EXPECT_EQ(condition->SortType, CardSortType::Id);
    EXPECT_EQ(condition->FilteredUnitType, BattleUnitType::All);
    EXPECT_FALSE(condition->IsAscending);
  }
  EXPECT_EQ(user.DeckItemListCondition.SortType, ItemSortType::Id);
  EXPECT_EQ(user.Config.Audio.BgmVolumePercent, 100);
  EXPECT_EQ(user.Config.Audio.SeVolumePercent, 100);
  EXPECT_EQ(user.Config.Audio.VoiceVolumePercent, 100);
  EXPECT_TRUE(user.Config.Notification.StaminaFullRecover);
  EXPECT_TRUE(user.Config.Notification.CraftCompleted);
  EXPECT_TRUE(user.Config.Notification.ExplorationCompleted);
  EXPECT_TRUE(user.Config.Battle.PlayEffect);
  // Missing keys do not count as a load failure; the defaults fill the gaps silently.
  EXPECT_FALSE(UserData::LoadFailure());
}

TEST_F(SavedPlayerState, ANestedRecordKeepsTheDefaultsOfTheKeysItLacks) {
  // Defaults are filled in at each depth: "config" is present without "notification" or "battle",
  // and "audio" is present with one of its three volumes. The unknown key holds an object with an
  // array inside, so skipping it means skipping a nested value too.
  WriteSave(Key::UserData,
            R"({"config":{"audio":{"bgm_volume_percent":40}},"enhance_card_list_condition":{"is_ascending":true},)"
            R"("unknown_key":{"x":[1,2]}})");
  const UserData& user = UserData::Instance();
  EXPECT_EQ(user.Config.Audio.BgmVolumePercent, 40);
  EXPECT_EQ(user.Config.Audio.SeVolumePercent, 100);
  EXPECT_EQ(user.Config.Audio.VoiceVolumePercent, 100);
  EXPECT_TRUE(user.Config.Notification.StaminaFullRecover && user.Config.Notification.CraftCompleted &&
              user.Config.Notification.ExplorationCompleted && user.Config.Battle.PlayEffect);
  EXPECT_TRUE(user.EnhanceCardListCondition.IsAscending);
  EXPECT_EQ(user.EnhanceCardListCondition.FilteredUnitType, BattleUnitType::All);
  // The file loads, but it carries no credentials, so the user is not valid. A successful load and
  // a valid user are separate questions.
  EXPECT_FALSE(user.IsValidUser());
}

TEST_F(SavedPlayerState, SavesThePersistedHalfOnlyUnderItsKeys) {
  UserData& user = UserData::Instance();
  user.SavedApplicationVersion = "2.0.1";
  user.UpdateUser("p-9", "secret");
  user.ActiveDeckId = 3;
  user.FavoriteCardListCondition = {CardSortType::Atk, BattleUnitType::Guard, true};
  user.DeckItemListCondition = {ItemSortType::PossessedCount, true};
  user.CraftFacilityRecentRecipeDic.Set(2, {41, 42});
  // Non-zero on purpose: the saved text below has 0 here, which shows that ApplyCurrentLanguage()
  // cleared the value before it saved.
  user.MasterDataUpdatedAt = 1780000000;
  user.NoticeLastModifiedAt = "Wed, 27 May 2026 10:00:00 GMT";
  user.Config.Audio.SeVolumePercent = 0;
  user.Config.Notification.CraftCompleted = false;
  user.Config.Battle.PlayEffect = false;
  user.SelectingChapterId = 2;
  user.ExistsUnreceivedMissionReward = true;
  user.IsAutoModeInBattle = true;
  user.BattleSpeed = 2;
  user.HasRequestedReview = true;
  user.ShownAdditionalTutorialList = {AdditionalTutorial::Type::Gacha, AdditionalTutorial::Type::RankingEvent};
  // Larger than a 32-bit integer can hold, so a narrower type anywhere between the field and the
  // JSON would change the number.
  user.EarliestExplorationFinishedAt = 5000000000;
  user.UnreceivedGiftCount = 7;  // server half: never written
  // This call does the saving. No language suffix has been saved yet, which counts as a change of
  // language, so the master data time stamp is zeroed and the state is written with the current
  // suffix.
  ASSERT_TRUE(user.ApplyCurrentLanguage());

  // The whole text is compared, so the names and order of the keys are fixed along with the
  // values. Enums are written as numbers (CardSortType::Atk as 6, BattleUnitType::Guard as 2), and
  // the integer facility id 2 becomes the string key "2". Renumbering an enum or renaming a key
  // would make existing save files read differently.
  EXPECT_EQ(ReadSave(Key::UserData),
            R"({"saved_application_version":"2.0.1","open_id":"p-9","password":"secret","active_deck_id":3,)"
            R"("favorite_card_list_condition":{"sort_type":6,"filtered_unit_type":2,"is_ascending":true},)"
            R"("enhance_card_list_condition":{"sort_type":0,"filtered_unit_type":0,"is_ascending":false},)"
            R"("deck_member_card_list_condition":{"sort_type":0,"filtered_unit_type":0,"is_ascending":false},)"
            R"("deck_item_list_condition":{"sort_type":2,"is_ascending":true},)"
            R"("craft_facility_recent_recipe_dic":{"2":[41,42]},"master_data_updated_at":0,)"
            R"("notice_last_modified_at":"Wed, 27 May 2026 10:00:00 GMT",)"
            R"("config":{"audio":{"bgm_volume_percent":100,"se_volume_percent":0,"voice_volume_percent":100},)"
            R"("notification":{"stamina_full_recover":true,"craft_completed":false,"exploration_completed":true},)"
            R"("battle":{"play_effect":false}},"selecting_chapter_id":2,"exists_unreceived_mission_reward":true,)"
            R"("is_auto_mode_in_battle":true,"battle_speed":2,"has_requested_review":true,)"
            R"("shown_additional_tutorial_list":[8,11],"earliest_exploration_finished_at":5000000000,)"
            R"("previous_language_suffix":"en"})");
  UserData reread = Reread();
  EXPECT_EQ(reread.CraftFacilityRecentRecipeDic, user.CraftFacilityRecentRecipeDic);
  EXPECT_EQ(reread.FavoriteCardListCondition.FilteredUnitType, BattleUnitType::Guard);
  EXPECT_EQ(reread.EarliestExplorationFinishedAt, 5000000000);
  // In memory the count is 7, but no key carries it, so the object read back has the default.
  EXPECT_EQ(reread.UnreceivedGiftCount, 0);
}

TEST_F(SavedPlayerState, WithoutAFileTheDefaultsAreNotSavedUntilSomethingSaves) {
  EXPECT_FALSE(UserData::Instance().IsValidUser());
  // Loading must not write anything. A missing file is the normal state of a first start, so it
  // gives neither a load failure nor a report.
  EXPECT_FALSE(LocalSaveData::Exist(Key::UserData));
  EXPECT_FALSE(UserData::LoadFailure());
  EXPECT_TRUE(NonFatalReports().empty());
}

TEST_F(SavedPlayerState, SaveRecentRecipeMovesARecipeToTheFrontAndKeepsEighteen) {
  UserData& user = UserData::Instance();
  // Each recipe goes to the front, so adding 30, 31, 32 in turn gives 32, 31, 30.
  for (int32_t recipe : {30, 31, 32}) ASSERT_TRUE(user.SaveRecentRecipe(1, recipe));
  ASSERT_TRUE(user.SaveRecentRecipe(2, 41));
  EXPECT_EQ(user.CraftFacilityRecentRecipeDic.at(1), (std::vector<int32_t>{32, 31, 30}));
  // Recipe 30 is already in the list. It is moved and not added a second time: 32, 31, 30 becomes
  // 30, 32, 31.
  ASSERT_TRUE(user.SaveRecentRecipe(1, 30));
  EXPECT_EQ(user.CraftFacilityRecentRecipeDic.at(1), (std::vector<int32_t>{30, 32, 31}));
  // SaveRecentRecipe() writes the file itself; there has been no separate call to Save().
  EXPECT_EQ(Reread().CraftFacilityRecentRecipeDic.at(1), (std::vector<int32_t>{30, 32, 31}));

  // Recipes 100 to 117 are exactly eighteen, which fills the list without dropping one. The next
  // one, 118, goes beyond the limit and pushes out the entry at the back, leaving 118 down to 101.
  for (int32_t recipe = 100; recipe < 118; ++recipe) ASSERT_TRUE(user.SaveRecentRecipe(3, recipe));
  EXPECT_EQ(user.CraftFacilityRecentRecipeDic.at(3).size(), 18u);
  ASSERT_TRUE(user.SaveRecentRecipe(3, 118));
  const std::vector<int32_t>& recent = user.CraftFacilityRecentRecipeDic.at(3);
  ASSERT_EQ(recent.size(), 18u);
  EXPECT_EQ(recent.front(), 118);
  EXPECT_EQ(recent.back(), 101);  // 100, the oldest, is gone
  // The limit and the order apply to each facility separately, so facility 2 still has its single
  // recipe.
  EXPECT_EQ(user.CraftFacilityRecentRecipeDic.at(2), (std::vector<int32_t>{41}));
}

TEST_F(SavedPlayerState, AFailedSaveIsAnsweredAndReportedAndKeepsTheOldFile) {
  WriteSave(Key::UserData, R"({"open_id":"p-1","password":"pw"})");
  // The old account is loaded before saving is blocked, so the failures below come from writing
  // and not from reading.
  UserData& user = UserData::Instance();
  BlockSave(Key::UserData);
  user.OpenId = "p-2";
  auto saved = user.Save();
  // Fatal because the next line reads error(), which has a meaning only when the save failed.
  ASSERT_FALSE(saved);
  EXPECT_NE(saved.error().find("cannot"), std::string::npos) << saved.error();
  EXPECT_FALSE(user.SaveRecentRecipe(1, 30));
  EXPECT_FALSE(user.ResetMasterDataUpdatedTime());
  // Three failing calls give three reports: Save(), SaveRecentRecipe() and
  // ResetMasterDataUpdatedTime() each try to write the file. The fatal check also protects the
  // index below.
  ASSERT_EQ(NonFatalReports().size(), 3u);
  EXPECT_NE(NonFatalReports()[0].find("UserData save"), std::string::npos) << NonFatalReports()[0];
  // Memory already says "p-2", while the file still has the complete old content.
  EXPECT_EQ(Reread().OpenId, "p-1");
}

TEST_F(SavedPlayerState, MigrationStartsFromDefaultsWithTheNewAccount) {
  WriteSave(Key::UserData,
            R"({"open_id":"old","password":"old-pw","master_data_updated_at":99,"battle_speed":2,)"
            R"("config":{"audio":{"bgm_volume_percent":40}}})");
  // The asset record has its own file, but a migration touches it too: the time stamp 77 must
  // become 0 while the list of downloaded bundles stays.
  WriteSave(Key::UserAssetBundleData, R"({"downloaded_asset_bundles":{"card_11001":"h1"},"asset_updated_at":77})");
  // This flag is not part of the saved text. Setting it shows that the migration also drops state
  // that exists only in memory.
  UserData::Instance().TutorialData.IsTutorialCompleted = true;

  ASSERT_TRUE(UserData::MigrateData("new", "new-pw"));
  const UserData& user = UserData::Instance();
  EXPECT_EQ(user.OpenId, "new");
  EXPECT_EQ(user.Password, "new-pw");
  EXPECT_EQ(user.SavedApplicationVersion, engine::App::Version());
  // Settings are not carried over either: the old volume of 40 returns to 100 and the battle speed
  // of 2 returns to 1. Just the new credentials and the running application version differ from a
  // default state.
  EXPECT_EQ(user.Config.Audio.BgmVolumePercent, 100);
  EXPECT_EQ(user.BattleSpeed, 1);
  EXPECT_EQ(user.MasterDataUpdatedAt, 0);
  EXPECT_FALSE(user.TutorialData.IsTutorialCompleted);
  UserData saved = Reread();
  EXPECT_EQ(saved.OpenId, "new");
  EXPECT_EQ(saved.Config.Audio.BgmVolumePercent, 100);
  EXPECT_EQ(UserAssetBundleData::Instance().AssetUpdatedAt, 0);
  // The reset has reached the file, and the bundle hash is still there, so the downloads remain
  // known after the account changes.
  EXPECT_EQ(ReadSave(Key::UserAssetBundleData), R"({"downloaded_asset_bundles":{"card_11001":"h1"},"asset_updated_at":0})");
}

// The new state replaces the old file in one step: a migration whose save does not get through
// leaves the old account on the device rather than none.
TEST_F(SavedPlayerState, AMigrationThatCannotSaveLeavesTheOldStateSaved) {
  WriteSave(Key::UserData, R"({"open_id":"old","password":"old-pw"})");
  // The result is not used. The call loads the old account while the file is still accessible,
  // before the save is blocked.
  UserData::Instance();
  BlockSave(Key::UserData);
  EXPECT_FALSE(UserData::MigrateData("new", "new-pw"));
  EXPECT_EQ(UserData::Instance().OpenId, "old") << "the run goes on with the account the device keeps";
  ASSERT_TRUE(LocalSaveData::Exist(Key::UserData));
  EXPECT_EQ(Reread().OpenId, "old");
}

TEST_F(SavedPlayerState, DeleteRemovesTheFileAndLeavesAnUnsavedDefaultState) {
  WriteSave(Key::UserData, R"({"open_id":"p-1","password":"pw","active_deck_id":4})");
  EXPECT_EQ(UserData::Instance().ActiveDeckId, 4);
  ASSERT_TRUE(UserData::Delete());
  EXPECT_FALSE(LocalSaveData::Exist(Key::UserData));
  EXPECT_FALSE(UserData::Instance().IsValidUser());
  EXPECT_EQ(UserData::Instance().ActiveDeckId, 1);
  // Checked a second time because the Instance() calls in between have built a new default state,
  // and building it must not bring the file back.
  EXPECT_FALSE(LocalSaveData::Exist(Key::UserData));
}

#ifndef NDEBUG
// Unlike Delete(), this leaves a file behind, filled with defaults, and asks the application to
// quit. The test is compiled only when NDEBUG is not defined.
TEST_F(SavedPlayerState, DeleteForDebugSavesAFreshStateAndQuits) {
  WriteSave(Key::UserData, R"({"open_id":"p-1","password":"pw","active_deck_id":4})");
  EXPECT_TRUE(UserData::Instance().IsValidUser());
  ASSERT_TRUE(UserData::DeleteForDebug());
  EXPECT_FALSE(UserData::Instance().IsValidUser());
  EXPECT_EQ(ReadSave(Key::UserData).find("p-1"), std::string::npos);
  EXPECT_NE(ReadSave(Key::UserData).find(R"("active_deck_id":1)"), std::string::npos);
  EXPECT_TRUE(app().QuitRequested());
}
#endif

// What is in the file, and whether it reaches the reader through the save layer.
struct UnusableFile {
  // Used as the suffix of the test name, so it must consist of letters, digits or underscores and
  // be unique within the list.
  const char* name;
  std::string content;
  bool encrypted;
  // A part of the expected failure message, searched for as a substring.
  const char* reason;
  // The credentials the fresh state keeps; empty when none can be read.
  std::string openId = "";
  std::string password = "";
};

class UnusablePlayerStateFile : public SavedPlayerState, public ::testing::WithParamInterface<UnusableFile> {};

TEST_P(UnusablePlayerStateFile, GivesAFreshUnsavedStateAndPutsTheFileAside) {
  const UnusableFile& file = GetParam();
  if (file.encrypted) {
    WriteSave(Key::UserData, file.content);
  } else {
    // Written straight to the path, past the save layer, so that layer is the one that has to
    // reject the bytes. Binary mode keeps the platform from translating line ends.
    std::ofstream(PathOf(Key::UserData), std::ios::binary) << file.content;
  }
  // The bytes as stored on disk, for comparison with the file after it has been moved aside.
  const std::string before = engine::testing::ReadFile(PathOf(Key::UserData));

  // A pointer because Instance() is called inside the assertion macro, and a reference could not
  // be bound there and used afterwards.
  UserData* user = nullptr;
  ASSERT_NO_THROW(user = &UserData::Instance());
  EXPECT_EQ(user->OpenId, file.openId);
  EXPECT_EQ(user->Password, file.password);
  EXPECT_EQ(user->Config.Audio.BgmVolumePercent, 100);
  EXPECT_EQ(user->BattleSpeed, 1) << "nothing else of the file is taken";
  // The file has been moved and the fresh state has not been saved, so nothing exists under the
  // original name until the Save() below.
  EXPECT_FALSE(LocalSaveData::Exist(Key::UserData));

  const auto& failure = UserData::LoadFailure();
  ASSERT_TRUE(failure);
  EXPECT_NE(failure->message.find(file.reason), std::string::npos) << failure->message;
  ASSERT_EQ(failure->movedTo, PathOf(Key::UserData) + ".unreadable");
  // The unusable file is kept byte for byte, not rewritten or truncated.
  EXPECT_EQ(engine::testing::ReadFile(failure->movedTo), before);
  ASSERT_EQ(NonFatalReports().size(), 1u);
  EXPECT_NE(NonFatalReports()[0].find("UserData load"), std::string::npos);

  // The same instance answers afterwards; the next save writes a new file beside the old one.
  EXPECT_EQ(&UserData::Instance(), user);
  ASSERT_TRUE(user->Save());
  EXPECT_TRUE(LocalSaveData::Exist(Key::UserData));
  EXPECT_TRUE(fs::exists(failure->movedTo));
}

// The cases fail at successive stages: bytes the save layer cannot read, text that is not JSON,
// JSON that is not an object, and an object with a member of the wrong type. In WrongType,
// battle_speed 3 is readable but still comes back as 1, while the credentials are recovered
// although one of them stands after the bad "config".
INSTANTIATE_TEST_SUITE_P(
    Files, UnusablePlayerStateFile,
    ::testing::Values(UnusableFile{"NotAContainer", std::string(48, 'x'), false, "unreadable"},
                      UnusableFile{"NotJson", "{\"open_id\":", true, "Invalid UserData format"},
                      UnusableFile{"JsonNull", "null", true, "Invalid UserData format"},
                      UnusableFile{"NotAnObject", "[1,2,3]", true, "Invalid UserData format"},
                      // One member of the wrong type: the account is kept, the rest starts afresh.
                      UnusableFile{"WrongType",
                                   R"({"battle_speed":3,"open_id":"p-1","config":{"audio":7},"password":"pw"})",
                                   true, "config", "p-1", "pw"},
                      UnusableFile{"WrongTypeOfCredential", R"({"open_id":17,"password":"pw","battle_speed":3})",
                                   true, "open_id"}),
    [](const ::testing::TestParamInfo<UnusableFile>& info) { return std::string(info.param.name); });

struct LanguageCase {
  const char* name;
  engine::SystemLanguage system;
  const char* savedSuffix;  // null: none saved yet
  // Whether the start counts as a change of language, which zeroes the time stamp and saves.
  bool resets;
};

class LanguageAtStart : public SavedPlayerState, public ::testing::WithParamInterface<LanguageCase> {
 protected:
  void Configure(engine::AppConfig& config) override { config.systemLanguage = GetParam().system; }
  // The stored bytes, not the decoded text that ReadSave() gives, so the test can tell whether the
  // file was touched.
  std::string FileBytes() { return engine::testing::ReadFile(PathOf(Key::UserData)); }
};

TEST_P(LanguageAtStart, ALanguageOtherThanTheLastOnesZeroesTheMasterDataTimeStampAndSaves) {
  const LanguageCase& c = GetParam();
  std::string saved = R"({"master_data_updated_at":123)";
  // Without a saved suffix the key is left out altogether, as in a file from before the first
  // language check.
  if (c.savedSuffix) saved += std::string(R"(,"previous_language_suffix":")") + c.savedSuffix + "\"";
  WriteSave(Key::UserData, saved + "}");
  const std::string before = FileBytes();

  ASSERT_TRUE(UserData::Instance().ApplyCurrentLanguage());
  const std::string suffix(UserData::CurrentLanguageSuffix());
  // Japanese has its own suffix; the other system languages tested share "en".
  EXPECT_EQ(suffix, c.system == engine::SystemLanguage::Japanese ? "ja" : "en");
  EXPECT_EQ(UserData::Instance().MasterDataUpdatedAt, c.resets ? 0 : 123);
  if (c.resets) {
    EXPECT_NE(ReadSave(Key::UserData).find(R"("master_data_updated_at":0,)"), std::string::npos);
    EXPECT_NE(ReadSave(Key::UserData).find(R"("previous_language_suffix":")" + suffix + "\""), std::string::npos);
  } else {
    // The file written above holds two keys and a save writes the full set, so even a save that
    // changed no value would show up here.
    EXPECT_EQ(FileBytes(), before);
  }
}

// FirstStart resets because no suffix was saved. AnotherLanguageIsEnglish does not: the system
// language Other maps to "en", which equals the saved suffix, so the stamp stays at 123. The
// comparison is between suffixes, not system languages.
INSTANTIATE_TEST_SUITE_P(
    Starts, LanguageAtStart,
    ::testing::Values(LanguageCase{"FirstStart", engine::SystemLanguage::English, nullptr, true},
                      LanguageCase{"SameLanguage", engine::SystemLanguage::Japanese, "ja", false},
                      LanguageCase{"JapaneseToEnglish", engine::SystemLanguage::English, "ja", true},
                      LanguageCase{"EnglishToJapanese", engine::SystemLanguage::Japanese, "en", true},
                      LanguageCase{"AnotherLanguageIsEnglish", engine::SystemLanguage::Other, "en", false}),
    [](const ::testing::TestParamInfo<LanguageCase>& info) { return std::string(info.param.name); });

class SavedAssetRecord : public PlayerStateFixture {};

TEST_F(SavedAssetRecord, LoadsSavesAndResetsItsTwoKeys) {
  WriteSave(Key::UserAssetBundleData,
            R"({"downloaded_asset_bundles":{"card_11001":"ab12","bgm_1":"cd34"},"asset_updated_at":5000000000})");
  UserAssetBundleData& record = UserAssetBundleData::Instance();
  EXPECT_EQ(record.AssetUpdatedAt, 5000000000);
  ASSERT_EQ(record.DownloadedAssetBundles().size(), 2u);
  EXPECT_EQ(record.DownloadedAssetBundles().at("bgm_1"), "cd34");

  // Changes the record in memory only; the caller has to call Save() for the reset to survive a
  // restart.
  record.ResetAssetUpdatedAt();
  EXPECT_EQ(record.AssetUpdatedAt, 0);
  EXPECT_NE(ReadSave(Key::UserAssetBundleData).find("5000000000"), std::string::npos);  // not saved yet
  ASSERT_TRUE(record.Save());
  EXPECT_EQ(ReadSave(Key::UserAssetBundleData),
            R"({"downloaded_asset_bundles":{"card_11001":"ab12","bgm_1":"cd34"},"asset_updated_at":0})");
}

// Differs from the player state, where a file of null is unusable and is moved aside. Here it
// loads as an empty record, without a failure, and the file stays in place.
TEST_F(SavedAssetRecord, AFileOfNullIsAnEmptyRecord) {
  WriteSave(Key::UserAssetBundleData, "null");
  EXPECT_TRUE(UserAssetBundleData::Instance().DownloadedAssetBundles().empty());
  EXPECT_FALSE(UserAssetBundleData::LoadFailure());
  EXPECT_TRUE(LocalSaveData::Exist(Key::UserAssetBundleData));
}

TEST_F(SavedAssetRecord, AnUnusableFileIsPutAsideForAnEmptyRecord) {
  // A string where a number belongs makes the record unusable, so it starts empty and the file is
  // moved away.
  WriteSave(Key::UserAssetBundleData, R"({"asset_updated_at":"soon"})");
  EXPECT_EQ(UserAssetBundleData::Instance().AssetUpdatedAt, 0);
  ASSERT_TRUE(UserAssetBundleData::LoadFailure());
  EXPECT_NE(UserAssetBundleData::LoadFailure()->message.find("Invalid UserAssetBundleData format"), std::string::npos);
  EXPECT_FALSE(LocalSaveData::Exist(Key::UserAssetBundleData));
  EXPECT_EQ(NonFatalReports().size(), 1u);
}

// Each engine run loads the saved records afresh: what the last run held only in memory is gone.
TEST(SavedRecordLifetime, AnEngineShutdownDropsTheInstances) {
  // The test needs two engine runs over the same folder, so it creates the folder and both App
  // objects itself.
  engine::testing::TempDir folder;
  engine::AppConfig config;
  config.persistentDataPath = folder.path();
  {
    // The inner scope ends this run: the App is destroyed at the closing brace, before the second
    // one is created.
    engine::App app(config);
    ASSERT_TRUE(LocalSaveData::Save(std::string_view(R"({"open_id":"saved","password":"pw"})"), Key::UserData));
    // An array is not a valid record, so this run ends with a load failure that the next run must
    // not inherit.
    ASSERT_TRUE(LocalSaveData::Save(std::string_view("[]"), Key::UserAssetBundleData));
    UserData::Instance().OpenId = "in memory";
    UserAssetBundleData::Instance().AssetUpdatedAt = 12;
    ASSERT_TRUE(UserAssetBundleData::LoadFailure());
    // The bad file was dealt with when Instance() loaded it two steps earlier. The new file says
    // 34 while memory says 12, so the value seen in the second run tells which of them was used.
    ASSERT_TRUE(LocalSaveData::Save(std::string_view(R"({"asset_updated_at":34})"), Key::UserAssetBundleData));
  }
  engine::App app(config);
  EXPECT_EQ(UserData::Instance().OpenId, "saved");
  EXPECT_FALSE(UserAssetBundleData::LoadFailure());
  EXPECT_EQ(UserAssetBundleData::Instance().AssetUpdatedAt, 34);
}

}  // namespace
}  // namespace Vantor
