#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "data/LocalSaveData.h"
#include "data/MasterData.h"
#include "engine/services/CrashAndPush.h"
#include "engine/services/Service.h"
#include "engine/testing/EngineFixture.h"
#include "engine/testing/TestPaths.h"

namespace Vantor::testing {

// The sample game's master data, loaded as a downloaded archive is.
inline void LoadSampleMasterData() {
  const std::string zip =
      engine::testing::ReadFile(engine::testing::BinaryDir() / "fixtures" / "masterdata_en.zip");
  ASSERT_FALSE(zip.empty());
  ASSERT_TRUE(LocalSaveData::Save(zip, LocalSaveDataFileName::Key::DataTableZipFile));
  auto loaded = MasterData::Instance().LoadFromLocalIfExists();
  ASSERT_TRUE(loaded.ok()) << loaded.error;
}

// An engine with a fresh persistent folder and a recording crash-report service.
class PlayerStateFixture : public engine::testing::EngineFixture {
 protected:
  using Key = LocalSaveDataFileName::Key;

  void SetUp() override {
    EngineFixture::SetUp();
    crash_ = &engine::services::Install<engine::services::RecordingCrashAndPush>();
  }

  std::string PathOf(Key key) const {
    return (std::filesystem::path(persistentPath()) / LocalSaveDataFileName::GetGeneralFileName(key)).string();
  }
  // Blocks the save of the key: its temporary file's name is taken by a folder.
  void BlockSave(Key key) const {
    std::filesystem::create_directory(PathOf(key) + std::string(LocalSaveDataFileName::GeneralTmpFileSuffix));
  }
  static void WriteSave(Key key, std::string_view text) { ASSERT_TRUE(LocalSaveData::Save(text, key)); }
  static std::string ReadSave(Key key) {
    auto text = LocalSaveData::LoadAsString(key);
    EXPECT_TRUE(text) << text.error().message;
    return text ? *text : std::string("<unreadable>");
  }
  const std::vector<std::string>& NonFatalReports() const { return crash_->nonFatalReports(); }

 private:
  engine::services::RecordingCrashAndPush* crash_ = nullptr;
};

}  // namespace Vantor::testing
