/*
 * Loads a complete sample archive once per language and checks that every record type has rows,
 * that some known rows are present and that the texts are in the expected language. The test
 * parameter drives both the configured system language and the name of the zip, so the two agree.
 * The archive is read from the build directory and must have been made before the test runs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "data/LocalSaveData.h"
#include "data/MasterData.h"
#include "engine/testing/EngineFixture.h"
#include "text/LocalizedString.h"
#include "engine/testing/TestPaths.h"

namespace Vantor {
namespace {

// The sample game's archive of each language, as the build makes it, saved as a download is.
class SampleArchive : public engine::testing::EngineFixture,
                      public ::testing::WithParamInterface<engine::SystemLanguage> {
 protected:
  void Configure(engine::AppConfig& config) override { config.systemLanguage = GetParam(); }
  static std::string Suffix() { return GetParam() == engine::SystemLanguage::Japanese ? "ja" : "en"; }
  // A file that cannot be opened yields an empty vector instead of an error, which the test
  // catches with its check on empty().
  static std::vector<std::uint8_t> ArchiveBytes() {
    std::ifstream in(engine::testing::BinaryDir() / "fixtures" / ("masterdata_" + Suffix() + ".zip"),
                     std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
};

TEST_P(SampleArchive, LoadsEveryTableAndTheTextsOfItsLanguage) {
  // Reset comes before Count so that the number covers the essential texts alone; the comparison
  // near the end needs that baseline.
  ASSERT_TRUE(LocalizedString::Instance().Reset());
  const std::size_t essentials = LocalizedString::Instance().Count();
  auto bytes = ArchiveBytes();
  ASSERT_FALSE(bytes.empty());
  ASSERT_TRUE(LocalSaveData::Save(bytes, LocalSaveData::Key::DataTableZipFile));

  auto result = MasterData::Instance().LoadFromLocalIfExists();
  ASSERT_TRUE(result.ok()) << result.error;
  EXPECT_TRUE(MasterData::HasData());
  std::apply(
      [](auto... typed) {
        // The comma fold runs from left to right, so row steps through kMasterTableNames in the
        // order of MasterDataRecordTypes. Both lists must keep the same order, or a failure names
        // the wrong table.
        std::size_t row = 0;
        (
            [&] {
              auto table = MasterData::Instance().GetDatatable<decltype(typed)>();
              EXPECT_TRUE(table && table->Count() > 0) << kMasterTableNames[row].member;
              ++row;
            }(),
            ...);
      },
      MasterDataRecordTypes{});

  const MasterData& data = MasterData::Instance();
  EXPECT_EQ(data.General()->required_gem_for_continue, 50);
  // The numbered message files are joined: each scenario begins where its file says.
  for (int scenario : {1, 2, 3, 4, 5}) {
    // Scenario 3, for example, has to start with message 3001.
    const auto* first = data.ScenarioMessage()->ByID(scenario * 1000 + 1);
    ASSERT_NE(first, nullptr) << "scenario " << scenario;
    EXPECT_EQ(first->scenario_id, scenario);
  }
  ASSERT_NE(data.BattleStage()->ByID(999999999), nullptr);
  ASSERT_NE(data.CraftRecipe()->ByID(30), nullptr);
  EXPECT_EQ(data.CraftRecipe()->ByID(30)->produced_item_id, 2201);
  EXPECT_NE(data.BattlePlayerSkillEffect()->ByID(25200121), nullptr);

  EXPECT_GT(LocalizedString::Instance().Count(), essentials);
  {
    const auto& card = MasterData::Instance().CharacterCard()->First();
    const std::string key = "card_desc_" + std::to_string(card.id);
    ASSERT_TRUE(LocalizedString::HasKey(key)) << key;
    const std::string text = LocalizedString::Get(key);
    // The cast matters where char is signed: a UTF-8 byte such as 0xE3 would be -29 and pass as
    // ASCII. Japanese text has bytes from 0x80 up, so the flag must be true for English and false
    // for Japanese.
    bool ascii = std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    EXPECT_EQ(ascii, Suffix() == "en") << key << ": " << text;
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, SampleArchive,
                         ::testing::Values(engine::SystemLanguage::English, engine::SystemLanguage::Japanese));

}  // namespace
}  // namespace Vantor
