/*
 * Builds zip archives in memory and merges their text files over essentials written to a temporary
 * resource root. The fixture writes both essentials files, each test packs its entries with
 * Archive or a ZipWriter, and LoadFromZipArchive puts the outcome in the shared LocalizedString
 * table, where Get, HasKey and Count look at it. The cases cover which entries are picked for a
 * language, which of several texts for a key wins, and what remains after an entry fails.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "TextTestSupport.h"
#include "engine/zip/Zip.h"
#include "text/LocalizedString.h"

namespace Vantor {
namespace {

using testing::ResourceRootScope;
using testing::WriteFile;

struct File {
  std::string name;
  std::string text;
};

// Entries are written in the order given, which the tests rely on for directory order. Steps are
// checked with EXPECT because the function returns a value, which gtest's ASSERT macros do not
// allow.
engine::zip::ZipReader Archive(const std::vector<File>& files, bool compress = true) {
  engine::zip::ZipWriter writer;
  for (const auto& f : files) EXPECT_TRUE(writer.Add(f.name, f.text, compress));
  auto bytes = writer.Finish();
  EXPECT_TRUE(bytes);
  auto reader = engine::zip::ZipReader::Open(bytes ? std::move(*bytes) : std::vector<std::uint8_t>{});
  EXPECT_TRUE(reader) << (reader ? "" : reader.error());
  return std::move(*reader);
}

class LocalizedArchiveTest : public testing::TextFixture {
 protected:
  // The Japanese file leaves out "es_close", so a Japanese test that finds this key knows the text
  // came from the archive. "shared" is in both files with different texts, which shows whose
  // essentials are in the table.
  void SetUp() override {
    TextFixture::SetUp();
    WriteFile(std::filesystem::path(root_.path()) / "Data/text_essentials_en.json",
              R"({"data": {"es_ok": "OK", "es_close": "Close", "shared": "essential en"}})");
    WriteFile(std::filesystem::path(root_.path()) / "Data/text_essentials_ja.json",
              R"({"data": {"es_ok": "ja OK", "shared": "essential ja"}})");
  }
  engine::testing::TempDir root_;
  // Takes the path of root_, so it must stay declared after it: members are built in declaration
  // order and destroyed in reverse, which ends the scope before the directory goes.
  ResourceRootScope scope_{root_.path()};
};

TEST_F(LocalizedArchiveTest, ArchiveTextsOverTheEssentialsInDirectoryOrder) {
  // The entry whose name sorts last comes first here, so "aa" can only win by directory order, not
  // by name. A folder in front of the name does not matter. The other entries must be passed over:
  // "general.json" holds an array under "data", "text_en.json" lacks a middle part, one name goes
  // on after ".json", and "texts/" is a directory.
  auto archive = Archive({
      {"master/text_zz_en.json", R"({"data": {"shared": "zz", "only_zz": "z"}})"},
      {"general.json", R"({"data": [1]})"},
      {"text_aa_en.json", R"({"data": {"shared": "aa", "es_ok": "Okay"}})"},
      {"text_aa_ja.json", R"({"data": {"ja_only": "ja"}})"},
      {"text_en.json", R"({"data": {"unmatched": "x"}})"},
      {"text_bb_en.json.bak", R"({"data": {"unmatched": "x"}})"},
      {"texts/", ""},
  });
  LocalizedString::Instance().Reset().ok();
  ASSERT_TRUE(LocalizedString::Instance().LoadFromZipArchive(archive).ok());
  EXPECT_EQ(LocalizedString::Get("shared"), "aa") << "the later file in directory order wins";
  EXPECT_EQ(LocalizedString::Get("only_zz"), "z");
  EXPECT_EQ(LocalizedString::Get("es_ok"), "Okay") << "archive texts replace essential ones";
  EXPECT_EQ(LocalizedString::Get("es_close"), "Close");
  EXPECT_FALSE(LocalizedString::HasKey("ja_only"));
  EXPECT_FALSE(LocalizedString::HasKey("unmatched"));

  // A reset goes back to the essentials alone; texts that came from the archive do not survive it.
  ASSERT_TRUE(LocalizedString::Instance().Reset().ok());
  EXPECT_EQ(LocalizedString::Get("shared"), "essential en");
  EXPECT_FALSE(LocalizedString::HasKey("only_zz"));
}

// No Reset comes first, yet the essentials are there afterwards: the load brings them in itself.
// The count of 3 is "es_ok", "es_close" and "shared" of the English file.
TEST_F(LocalizedArchiveTest, AnArchiveOfTheOtherLanguageLeavesTheEssentialsAlone) {
  auto archive = Archive({{"text_common_ja.json", R"({"data": {"es_ok": "ja archive"}})"}});
  ASSERT_TRUE(LocalizedString::Instance().LoadFromZipArchive(archive).ok());
  EXPECT_EQ(LocalizedString::Get("es_ok"), "OK");
  EXPECT_EQ(LocalizedString::Instance().Count(), 3u);
}

class JapaneseArchiveTest : public LocalizedArchiveTest {
 protected:
  // Set in the constructor, so the language is already in place when gtest calls SetUp.
  JapaneseArchiveTest() { language_ = engine::SystemLanguage::Japanese; }
};

TEST_F(JapaneseArchiveTest, AJapaneseDeviceReadsTheJapaneseFiles) {
  auto archive = Archive({
      {"text_common_en.json", R"({"data": {"es_ok": "en archive"}})"},
      {"text_common_ja.json", R"({"data": {"es_close": "閉じる"}})"},
  });
  ASSERT_TRUE(LocalizedString::Instance().LoadFromZipArchive(archive).ok());
  EXPECT_EQ(LocalizedString::Get("es_ok"), "ja OK");
  EXPECT_EQ(LocalizedString::Get("es_close"), "閉じる");
  EXPECT_EQ(LocalizedString::Get("shared"), "essential ja");
}

// The broken file sits between two good ones, so each run shows both sides of the stop: "before"
// is merged and stays, "after" is never reached. The four contents are cut-off JSON, an object
// without "data", a number as a text, and a byte order mark with a byte that is not UTF-8.
TEST_F(LocalizedArchiveTest, ABrokenTextFileStopsTheLoadAndKeepsWhatCameBefore) {
  const char* broken[] = {"{", R"({"other": {}})", R"({"data": {"k": 1}})", "\xEF\xBB\xBF{\"data\": {\"k\": \"\xFF\"}}"};
  for (const char* text : broken) {
    auto archive = Archive({
        {"text_a_en.json", R"({"data": {"before": "kept"}})"},
        {"text_b_en.json", text},
        {"text_c_en.json", R"({"data": {"after": "x"}})"},
    });
    auto result = LocalizedString::Instance().LoadFromZipArchive(archive);
    ASSERT_FALSE(result.ok()) << text;
    // Searching backwards from position 0 can only match at the very start, so this checks that
    // the message begins with the name of the entry.
    EXPECT_EQ(result.error().rfind("text_b_en.json: ", 0), 0u) << result.error();
    EXPECT_EQ(LocalizedString::Get("before"), "kept");
    EXPECT_EQ(LocalizedString::Get("es_ok"), "OK");
    EXPECT_FALSE(LocalizedString::HasKey("after"));
  }
}

// Stored without compression, the text appears literally in the archive bytes and can be changed
// in place. Turning "original" into "Original" keeps the length and leaves the JSON valid, so only
// the checksum can tell. Opening the archive still succeeds; the error appears when the entry is
// read during the load.
TEST_F(LocalizedArchiveTest, AnEntryThatFailsItsChecksumIsAnError) {
  engine::zip::ZipWriter writer;
  ASSERT_TRUE(writer.Add("text_a_en.json", std::string(R"({"data": {"k": "original"}})"), false));
  auto bytes = writer.Finish();
  ASSERT_TRUE(bytes);
  std::string needle = "original";
  auto at = std::search(bytes->begin(), bytes->end(), needle.begin(), needle.end());
  ASSERT_NE(at, bytes->end());
  *at = 'O';
  auto archive = engine::zip::ZipReader::Open(std::move(*bytes));
  ASSERT_TRUE(archive);
  auto result = LocalizedString::Instance().LoadFromZipArchive(*archive);
  ASSERT_FALSE(result.ok());
  EXPECT_FALSE(LocalizedString::HasKey("k"));
  EXPECT_EQ(LocalizedString::Get("es_ok"), "OK");
}

// The essentials come first, and when they are missing the load ends with an error before any
// archive text is merged, which leaves the table empty.
TEST_F(LocalizedArchiveTest, WithoutEssentialsNothingIsLoaded) {
  std::filesystem::remove_all(std::filesystem::path(root_.path()) / "Data");
  auto archive = Archive({{"text_a_en.json", R"({"data": {"k": "v"}})"}});
  EXPECT_FALSE(LocalizedString::Instance().LoadFromZipArchive(archive).ok());
  EXPECT_EQ(LocalizedString::Instance().Count(), 0u);
}

}  // namespace
}  // namespace Vantor
