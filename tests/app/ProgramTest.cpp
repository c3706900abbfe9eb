#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>

#include "app/Boot.h"
#include "app/FakeEnvironment.h"
#include "data/LocalSaveData.h"
#include "engine/core/App.h"
#include "engine/json/Json.h"
#include "engine/json/Value.h"
#include "engine/testing/EngineFixture.h"
#include "engine/testing/TestPaths.h"

namespace Vantor {
namespace {

TEST(ProgramTest, TheLocaleGivesTheSystemLanguage) {
  using engine::SystemLanguage;
  struct Case {
    std::map<std::string, std::string> env;
    SystemLanguage language;
  };
  const Case cases[] = {
      {{}, SystemLanguage::English},
      {{{"LANG", "ja_JP.UTF-8"}}, SystemLanguage::Japanese},
      {{{"LANG", "ja"}}, SystemLanguage::Japanese},
      {{{"LANG", "en_GB.UTF-8"}}, SystemLanguage::English},
      {{{"LANG", "C.UTF-8"}}, SystemLanguage::English},
      {{{"LANG", "POSIX"}}, SystemLanguage::English},
      {{{"LANG", "fr_FR.UTF-8"}}, SystemLanguage::Other},
      {{{"LC_ALL", "ja_JP.UTF-8"}, {"LC_MESSAGES", "de_DE"}, {"LANG", "en_US"}}, SystemLanguage::Japanese},
      {{{"LC_ALL", ""}, {"LC_MESSAGES", "ja_JP"}, {"LANG", "en_US"}}, SystemLanguage::Japanese},
      {{{"LC_ALL", ""}, {"LC_MESSAGES", ""}, {"LANG", "ja_JP"}}, SystemLanguage::Japanese},
      {{{"LC_MESSAGES", "en_US"}, {"LANG", "ja_JP"}}, SystemLanguage::English},
      {{{"LC_CTYPE", "ja_JP"}}, SystemLanguage::English},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.env));
    EXPECT_EQ(SystemLanguageFromLocale(testing::GetenvOf(c.env)), c.language);
  }
}

// The client boots headless through start-up into its scenes and ends by itself; it keeps its
// files in the folder it is given and takes its language from the locale.
TEST(ProgramTest, TheClientStartsInTheGivenFolderInTheLocalesLanguage) {
  for (const char* lang : {"ja_JP.UTF-8", "de_DE.UTF-8"}) {
    SCOPED_TRACE(lang);
    engine::testing::TempDir home;
    engine::testing::TempDir data;
    const std::string command = "env -i HOME='" + home.path() + "' LANG=" + lang + " '" + engine::testing::BinaryDir().string() +
                                "/bin/vantor' --headless --unpaced --frames 3 --data-dir '" + data.path() + "' 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string out;
    char buf[512];
    for (std::size_t n; (n = fread(buf, 1, sizeof buf, pipe)) > 0;) out.append(buf, n);
    EXPECT_EQ(pclose(pipe), 0) << command;
    EXPECT_EQ(out, "");

    engine::AppConfig config;
    config.persistentDataPath = data.path();
    engine::App app(config);
    auto saved = LocalSaveData::LoadAsString(LocalSaveDataFileName::Key::UserData);
    ASSERT_TRUE(saved && !saved->empty()) << "nothing saved in " << data.path();
    auto state = engine::json::Read<engine::json::Value>(*saved);
    ASSERT_TRUE(state.ok());
    const engine::json::Value* suffix = state->Find("previous_language_suffix");
    ASSERT_NE(suffix, nullptr);
    EXPECT_EQ(suffix->AsString(), std::string(lang).starts_with("ja") ? "ja" : "en");
  }
}

}  // namespace
}  // namespace Vantor
