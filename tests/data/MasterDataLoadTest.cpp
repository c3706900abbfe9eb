/*
 * Zips named JSON texts in memory, saves the bytes through LocalSaveData and has the MasterData
 * singleton load them back, then checks the status, the tables and the localized texts. Tests that
 * break the save file or delete it work on LocalSaveData directly and call LoadFromLocalIfExists
 * themselves. MasterData and LocalizedString keep their state between loads, so several tests load
 * a good archive first to show what the following load drops or keeps. The order of the entries is
 * part of the input, because it decides which of several matching files counts.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "data/LocalSaveData.h"
#include "data/MasterData.h"
#include "engine/testing/EngineFixture.h"
#include "engine/zip/Zip.h"
#include "text/LocalizedString.h"

namespace Vantor {
namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;
using Status = MasterDataLoadResult::Status;

// One row is the least that makes HasData() true; the tests below show that a missing or empty
// general table does not.
const char* kGeneral = R"({"data":[{"id":1,"required_gem_for_continue":50,"battle_tension_param_percent_list":[100,110]}]})";

class MasterDataLoad : public engine::testing::EngineFixture {
 protected:
  // Kept apart from Load because gtest's ASSERT macros need a function that returns void.
  static void SaveArchive(const Entries& entries) {
    engine::zip::ZipWriter writer;
    // Entries go in as listed, so a test controls the archive order and can hold several files for
    // one table.
    for (const auto& [name, text] : entries) ASSERT_TRUE(writer.Add(name, std::string_view(text)));
    auto bytes = writer.Finish();
    ASSERT_TRUE(bytes);
    ASSERT_TRUE(LocalSaveData::Save(*bytes, LocalSaveData::Key::DataTableZipFile));
  }
  // Saving replaces the archive of an earlier call, so a second Load in one test sees just its own
  // entries.
  static MasterDataLoadResult Load(const Entries& entries) {
    SaveArchive(entries);
    return MasterData::Instance().LoadFromLocalIfExists();
  }
  static MasterData& Master() { return MasterData::Instance(); }
  static std::size_t LoadedTableCount() {
    std::size_t count = 0;
    // The tuple's values serve only to carry the record types. The fold asks for the table of each
    // type and adds 1 for a non-null handle, so a loaded table without rows counts as well.
    std::apply([&](auto... typed) { ((count += Master().GetDatatable<decltype(typed)>() != nullptr), ...); },
               MasterDataRecordTypes{});
    return count;
  }
};

// Three sources show up here: ui_hello comes from the archive alone, es_ok is an essential text
// that the archive replaces, and es_cancel is absent from the archive and keeps its essential
// value. The Japanese file is passed over.
TEST_F(MasterDataLoad, TextsOfTheDevicesLanguageLoadOverTheEssentials) {
  auto result = Load({{"general.json", kGeneral},
                      {"text/text_ui_en.json", R"({"data":{"ui_hello":"Hello","es_ok":"Fine"}})"},
                      {"text/text_ui_ja.json", R"({"data":{"ui_hello":"Konnichiwa"}})"}});
  ASSERT_TRUE(result.ok()) << result.error;
  EXPECT_EQ(LocalizedString::Get("ui_hello"), "Hello");
  EXPECT_EQ(LocalizedString::Get("es_ok"), "Fine");
  EXPECT_EQ(LocalizedString::Get("es_cancel"), "Cancel");
}

TEST_F(MasterDataLoad, NoSavedArchiveLeavesTheTextsAsTheyWere) {
  ASSERT_TRUE(Load({{"general.json", kGeneral}, {"text_ui_en.json", R"({"data":{"ui_hello":"Hello"}})"}}).ok());
  ASSERT_TRUE(LocalSaveData::Delete(LocalSaveData::Key::DataTableZipFile));
  EXPECT_EQ(Master().LoadFromLocalIfExists().status, Status::NoArchive);
  // The tables are gone although the texts stay, so a missing archive clears one and not the
  // other. A failed load treats the texts differently, as the next test shows.
  EXPECT_FALSE(MasterData::HasData());
  EXPECT_EQ(LocalizedString::Get("ui_hello"), "Hello");
}

TEST_F(MasterDataLoad, AFailedLoadPutsTheTextsBackToTheEssentials) {
  ASSERT_TRUE(Load({{"general.json", kGeneral}, {"text_ui_en.json", R"({"data":{"ui_hello":"Hello"}})"}}).ok());
  // The text file stands before the broken table, so its "Hi" may already have been read when the
  // load fails. Neither "Hi" nor the earlier "Hello" may remain.
  auto result = Load({{"text_ui_en.json", R"({"data":{"ui_hello":"Hi"}})"}, {"general.json", "[1"}});
  EXPECT_EQ(result.status, Status::Failed);
  // Get() answers an unknown key with the key itself, which is how the test sees that the text is
  // gone.
  EXPECT_EQ(LocalizedString::Get("ui_hello"), "ui_hello");
  EXPECT_EQ(LocalizedString::Get("es_ok"), "OK");
}

TEST_F(MasterDataLoad, ABrokenTextFileFailsTheLoad) {
  // The data of a text file has to be an object of key and text; here it is an array.
  auto result = Load({{"general.json", kGeneral}, {"text_ui_en.json", R"({"data":["not", "texts"]})"}});
  EXPECT_EQ(result.status, Status::Failed);
  EXPECT_NE(result.error.find("text_ui_en.json"), std::string::npos) << result.error;
  EXPECT_FALSE(MasterData::HasData());
  EXPECT_EQ(LocalizedString::Get("es_ok"), "OK");
}

// Relies on the fixture starting the test with no saved archive and no loaded tables.
TEST_F(MasterDataLoad, NoSavedArchiveLeavesEveryTableUnloaded) {
  auto result = Master().LoadFromLocalIfExists();
  EXPECT_EQ(result.status, Status::NoArchive);
  EXPECT_FALSE(MasterData::HasData());
  EXPECT_EQ(Master().General(), nullptr);
  EXPECT_EQ(LoadedTableCount(), 0u);
}

TEST_F(MasterDataLoad, LoadsTablesByFileNameAloneAndIgnoresOtherEntries) {
  // The directory part is ignored, so "master/v2/general.json" is the general table. The two "not
  // json" entries would fail the load if they were parsed, so an ok result proves they were
  // skipped.
  auto result = Load({{"master/v2/general.json", kGeneral},
                      {"items.json", R"({"data":[{"id":3001,"rarity":2,"type":101}]})"},
                      {"readme.txt", "not json"},
                      {"items.json.bak", "not json"},
                      {"text_general_en.json", R"({"data":{"co_ok":"OK"}})"}});
  ASSERT_TRUE(result.ok()) << result.error;
  ASSERT_TRUE(MasterData::HasData());
  EXPECT_EQ(Master().General()->required_gem_for_continue, 50);
  EXPECT_EQ(Master().General()->battle_tension_param_percent_list, (std::vector<int32_t>{100, 110}));
  ASSERT_NE(Master().Item(), nullptr);
  EXPECT_EQ(Master().Item()->ByID(3001)->type, 101);
  // General and items make two; the text file is no table even though its name contains "general".
  EXPECT_EQ(LoadedTableCount(), 2u);
}

// File 10 stands before file 2 in the archive and its rows come first, so the number in the name
// does not sort them. The name without a number is not taken, hence no id 99.
TEST_F(MasterDataLoad, ScenarioMessagesJoinInArchiveOrder) {
  auto result = Load({{"scenario_messages_10.json", R"({"data":[{"id":1001,"speaker_name_id":1},{"id":5,"speaker_name_id":10}]})"},
                      {"general.json", kGeneral},
                      {"scenario_messages_2.json", R"({"data":[{"id":5,"speaker_name_id":2},{"id":6}]})"},
                      {"scenario_messages_.json", R"({"data":[{"id":99}]})"}});
  ASSERT_TRUE(result.ok()) << result.error;
  auto messages = Master().ScenarioMessage();
  ASSERT_NE(messages, nullptr);
  std::vector<int32_t> ids;
  for (const auto& m : messages->Array()) ids.push_back(m.id);
  EXPECT_EQ(ids, (std::vector<int32_t>{1001, 5, 5, 6}));
  // Array() keeps both rows with id 5, but ByID finds the later one: 2 from the second file, not
  // 10 from the first.
  EXPECT_EQ(messages->ByID(5)->speaker_name_id, 2);
  EXPECT_FALSE(messages->Exist(99));
}

TEST_F(MasterDataLoad, TheFirstFileOfAnyOtherTableWins) {
  // The unescaped dot matches any character, so "generalXjson" is a general table too.
  auto result = Load({{"a/generalXjson", R"({"data":[{"id":1,"date_border":1}]})"},
                      {"b/general.json", R"({"data":[{"id":1,"date_border":2}]})"}});
  ASSERT_TRUE(result.ok()) << result.error;
  // Both entries match the general table, and the value is the 1 of the first entry, not the 2 of
  // the second.
  EXPECT_EQ(Master().General()->date_border, 1);
}

TEST_F(MasterDataLoad, WithoutTheGeneralTableThereIsNoData) {
  auto result = Load({{"rarities.json", R"({"data":[{"id":1,"max_level":20}]})"}});
  ASSERT_TRUE(result.ok()) << result.error;
  // HasData() depends on the general table alone; the load is still ok and the other tables can be
  // used.
  EXPECT_FALSE(MasterData::HasData());
  ASSERT_NE(Master().Rarity(), nullptr);
  EXPECT_EQ(Master().Rarity()->ByID(1)->max_level, 20);
}

TEST_F(MasterDataLoad, AnEmptyGeneralTableIsNoData) {
  auto result = Load({{"general.json", R"({"data":[]})"}, {"trophies.json", R"({"data":[]})"}});
  ASSERT_TRUE(result.ok()) << result.error;
  EXPECT_FALSE(MasterData::HasData());
  // A loaded table without rows differs from an unloaded one: its handle is non-null, while
  // lookups in it find nothing.
  ASSERT_NE(Master().Trophy(), nullptr);
  EXPECT_EQ(Master().Trophy()->Count(), 0u);
  EXPECT_EQ(Master().Trophy()->ByID(1), nullptr);
  EXPECT_FALSE(Master().Trophy()->Exist(0));
}

TEST_F(MasterDataLoad, ASecondLoadDropsTheTablesItLacksButKeptHandlesStayValid) {
  ASSERT_TRUE(Load({{"general.json", kGeneral}, {"items.json", R"({"data":[{"id":7,"rarity":3}]})"}}).ok());
  auto oldItems = Master().Item();
  auto oldGeneral = Master().General();
  ASSERT_TRUE(Load({{"general.json", R"({"data":[{"id":2}]})"}}).ok());
  EXPECT_EQ(Master().Item(), nullptr);
  EXPECT_EQ(Master().General()->id, 2);
  // The handles were taken before the second load replaced the tables, so they must keep the old
  // rows alive by themselves. A plain pointer into the replaced storage would dangle here.
  EXPECT_EQ(oldItems->ByID(7)->rarity, 3);
  EXPECT_EQ(oldGeneral->required_gem_for_continue, 50);
}

TEST_F(MasterDataLoad, ACorruptLastTableLeavesNoTableLoaded) {
  Entries entries = {{"general.json", kGeneral},
                     {"items.json", R"({"data":[{"id":7}]})"},
                     {"scenario_messages_1.json", R"({"data":[{"id":1}]})"},
                     {"ranking_event_total_score_reward_pools.json", R"({"data":[{"id":1,"total_score":"many"}]})"}};
  // Gives the failing load something to drop: the count of 0 below covers this earlier table as
  // well as the three good entries read before the corrupt one.
  ASSERT_TRUE(Load({{"general.json", kGeneral}}).ok());
  auto result = Load(entries);
  EXPECT_EQ(result.status, Status::Failed);
  EXPECT_NE(result.error.find("ranking_event_total_score_reward_pools.json"), std::string::npos) << result.error;
  EXPECT_NE(result.error.find("total_score"), std::string::npos) << result.error;
  EXPECT_FALSE(MasterData::HasData());
  EXPECT_EQ(LoadedTableCount(), 0u);
}

TEST_F(MasterDataLoad, BrokenTableFilesFailTheLoad) {
  // The whole document has to be valid, not just the data array: "version":01 fails because JSON
  // allows no leading zero. 3000000000 is above the int32_t maximum of 2147483647.
  const std::vector<std::string> broken = {
      "{\"data\":[{\"id\":1}]",       // not valid JSON
      "{\"rows\":[{\"id\":1}]}",      // no data array
      "{\"data\":null}",              // nor a null one
      "{\"data\":[null]}",            // a null record
      "{\"data\":[[1]]}",             // a record that is no object
      "{\"data\":[{\"id\":1.5}]}",    // a fraction for an integer
      "{\"data\":[{\"id\":3000000000}]}",  // outside 32 bits
      "{\"data\":[{\"banner_name\":null}]}",
      "{\"data\":[{\"id\":1,\"unknown\":tru}]}",    // invalid inside a member no record takes
      "{\"data\":[{\"id\":1}],\"version\":01}",
      "\xff\xfe{}",                   // not UTF-8
  };
  for (const auto& text : broken) {
    // The general table is good in each round, so the failure can come only from
    // battle_events.json, and the error has to name it.
    auto result = Load({{"general.json", kGeneral}, {"battle_events.json", text}});
    EXPECT_EQ(result.status, Status::Failed) << text;
    EXPECT_NE(result.error.find("battle_events.json"), std::string::npos) << result.error;
    EXPECT_EQ(LoadedTableCount(), 0u) << text;
  }
}

TEST_F(MasterDataLoad, ADuplicateFileIsStillReadAndCanFailTheLoad) {
  // The first general.json would be enough for the table, yet the second is parsed too and its
  // lone brace fails the load.
  auto result = Load({{"a/general.json", kGeneral}, {"b/general.json", "{"}});
  EXPECT_EQ(result.status, Status::Failed);
  EXPECT_FALSE(MasterData::HasData());
}

TEST_F(MasterDataLoad, AnArchiveThatIsNoZipFailsTheLoad) {
  ASSERT_TRUE(Load({{"general.json", kGeneral}}).ok());
  std::string garbage = "this is not a zip archive at all";
  // Saved the regular way, so the save file itself can be read and the failure comes from its
  // content not being a zip.
  ASSERT_TRUE(LocalSaveData::Save(std::string_view(garbage), LocalSaveData::Key::DataTableZipFile));
  auto result = Master().LoadFromLocalIfExists();
  EXPECT_EQ(result.status, Status::Failed);
  EXPECT_FALSE(MasterData::HasData());
}

TEST_F(MasterDataLoad, AnUnreadableSaveFileFailsTheLoad) {
  ASSERT_TRUE(Load({{"general.json", kGeneral}}).ok());
  std::string path = persistentPath() + "/" +
                     LocalSaveDataFileName::GetGeneralFileName(LocalSaveData::Key::DataTableZipFile);
  // Writes past LocalSaveData, so the file lacks the form Save gives it. The temporary stream is
  // closed at the end of the statement, which puts the bytes on disk before the load.
  std::ofstream(path, std::ios::binary | std::ios::trunc) << "short";
  auto result = Master().LoadFromLocalIfExists();
  EXPECT_EQ(result.status, Status::Failed);
  EXPECT_FALSE(MasterData::HasData());
  // The broken file was put aside, so the next start sees no archive.
  EXPECT_EQ(Master().LoadFromLocalIfExists().status, Status::NoArchive);
}

class JapaneseMasterDataLoad : public MasterDataLoad {
 protected:
  // The language is taken from the app config, so overriding this hook is enough to run the
  // inherited helpers in Japanese.
  void Configure(engine::AppConfig& config) override { config.systemLanguage = engine::SystemLanguage::Japanese; }
};

// The English file comes first and has the same key, so choosing by archive order would give
// "Hello".
TEST_F(JapaneseMasterDataLoad, TakesTheJapaneseTexts) {
  auto result = Load({{"general.json", kGeneral},
                      {"text_ui_en.json", R"({"data":{"ui_hello":"Hello"}})"},
                      {"text_ui_ja.json", R"({"data":{"ui_hello":"Konnichiwa"}})"}});
  ASSERT_TRUE(result.ok()) << result.error;
  EXPECT_EQ(LocalizedString::Get("ui_hello"), "Konnichiwa");
}

}  // namespace
}  // namespace Vantor
