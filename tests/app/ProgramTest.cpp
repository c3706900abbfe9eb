/*
 * Runs the built vantor program through the shell and checks what a user would see: its exit
 * status, output, error text and the files it leaves. The runs get a cleared environment and a
 * temporary home, so the settings of the machine do not reach them. Two functions are also called
 * directly, the locale lookup and the check of the data folder, since their answers can be tested
 * without a process. The exit statuses seen here are 0 for success, 1 for a folder or picture that
 * cannot be used or written, and 2 for a wrong argument.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "app/Boot.h"
#include "app/CommandLine.h"
#include "app/FakeEnvironment.h"
#include "data/LocalSaveData.h"
#include "engine/core/App.h"
#include "engine/json/Json.h"
#include "engine/json/Value.h"
#include "engine/render/Bitmap.h"
#include "engine/testing/EngineFixture.h"
#include "engine/testing/TestPaths.h"

namespace Vantor {
namespace {

struct ProgramRun {
  int status = -1;  // the exit status; -1 when it did not exit
  std::string out;
  std::string errors;
};

// vantor with these shell arguments in an empty environment but for HOME and the given variables
// ("NAME='value' ...").
ProgramRun RunVantor(const std::string& arguments, const std::string& variables = "") {
  // Serves as the home folder and holds the captured stderr. It lives until the function returns,
  // so the errors must be read before that.
  engine::testing::TempDir scratch;
  const std::string errorsFile = scratch.path() + "/errors";
  // env -i clears the inherited variables, and the ones given here follow it. Paths stand in
  // single quotes, so they must not contain one; arguments is passed on unquoted for the shell to
  // split. Sending stderr to a file keeps it apart from stdout, which comes through the pipe.
  const std::string command = "env -i HOME='" + scratch.path() + "' " + variables + " '" +
                              engine::testing::BinaryDir().string() + "/bin/vantor' " + arguments + " 2>'" +
                              errorsFile + "'";
  ProgramRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  char buf[512];
  // Reads until the program closes its output, before waiting for it: a program blocked on a full
  // pipe would not end. append takes the count n because the buffer is not terminated by a null
  // character.
  for (std::size_t n; (n = fread(buf, 1, sizeof buf, pipe)) > 0;) run.out.append(buf, n);
  const int status = pclose(pipe);
  // A program ended by a signal leaves status at -1, which no test here accepts.
  if (WIFEXITED(status)) run.status = WEXITSTATUS(status);
  run.errors = engine::testing::ReadFile(errorsFile);
  return run;
}

TEST(ProgramTest, TheLocaleGivesTheSystemLanguage) {
  using engine::SystemLanguage;
  struct Case {
    std::map<std::string, std::string> env;
    SystemLanguage language;
  };
  // The order of precedence is LC_ALL, LC_MESSAGES, LANG, and an empty variable counts as unset:
  // with LC_ALL empty and LC_MESSAGES ja_JP, LANG en_US is not reached and the answer is Japanese.
  // C, POSIX and no locale at all give English, and LC_CTYPE alone has no say.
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
    // Here stderr is joined to stdout, so the empty output expected below covers both.
    const std::string command = "env -i HOME='" + home.path() + "' LANG=" + lang + " '" + engine::testing::BinaryDir().string() +
                                "/bin/vantor' --headless --unpaced --frames 3 --data-dir '" + data.path() + "' 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string out;
    char buf[512];
    for (std::size_t n; (n = fread(buf, 1, sizeof buf, pipe)) > 0;) out.append(buf, n);
    // pclose gives the raw wait status, which is 0 just when the program exited normally with
    // status 0.
    EXPECT_EQ(pclose(pipe), 0) << command;
    EXPECT_EQ(out, "");

    // An App in this process, set to the same folder, lets LocalSaveData read what the finished
    // program saved. It needs the program to have ended, which pclose above has waited for.
    engine::AppConfig config;
    config.persistentDataPath = data.path();
    engine::App app(config);
    auto saved = LocalSaveData::LoadAsString(LocalSaveDataFileName::Key::UserData);
    ASSERT_TRUE(saved && !saved->empty()) << "nothing saved in " << data.path();
    auto state = engine::json::Read<engine::json::Value>(*saved);
    ASSERT_TRUE(state.ok());
    const engine::json::Value* suffix = state->Find("previous_language_suffix");
    ASSERT_NE(suffix, nullptr);
    // German is neither of the two languages, so de_DE falls back to the suffix "en".
    EXPECT_EQ(suffix->AsString(), std::string(lang).starts_with("ja") ? "ja" : "en");
  }
}

TEST(ProgramTest, HelpPrintsTheUsageAndAWrongArgumentIsNamed) {
  const ProgramRun help = RunVantor("--headless --help");
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.out, kUsage);
  EXPECT_EQ(help.errors, "");

  // --data-dir is followed by another option, which must not be taken for the folder's name.
  // Otherwise the run would save into a folder called --unpaced.
  const ProgramRun wrong = RunVantor("--headless --data-dir --unpaced --frames 1");
  EXPECT_EQ(wrong.status, 2);
  EXPECT_EQ(wrong.out, "");
  EXPECT_EQ(wrong.errors, std::string("vantor: --data-dir needs a folder, not '--unpaced'\n") + kUsage);
}

// A refused setting is named on stderr, with what it should hold, never with its value.
TEST(ProgramTest, ARefusedSettingIsReportedOnStderr) {
  const ProgramRun run =
      RunVantor("--headless --unpaced --frames 1", "VANTOR_API_BASE='http://secret.example/' VANTOR_SIGNATURE_ROUNDS=0");
  // A refused setting does not stop the run: the built-in value takes its place and the status
  // stays 0. Both values are refused on purpose, http to a host that is not loopback and 0 below
  // the lowest allowed 1. Comparing the whole text also proves that neither value is printed.
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.errors,
            "settings: VANTOR_API_BASE refused (expected an https address without query or fragment (http only on "
            "loopback)); the built-in value is used\n"
            "settings: VANTOR_SIGNATURE_ROUNDS refused (expected a number from 1 to 1000); the built-in value is used\n");
}

// A folder that cannot hold the saved files stops the client before it runs: a run that saves
// nothing would lose the player's progress without a word.
TEST(ProgramTest, ADataFolderThatCannotBeUsedIsAnError) {
  engine::testing::TempDir scratch;
  const std::string file = scratch.path() + "/file";
  std::ofstream(file) << "kept";
  // The first path is an ordinary file, the second lies beneath that file, so making the folder
  // fails with the system's own message.
  const std::pair<std::string, std::string> cases[] = {
      {file, "it is not a folder"},
      {file + "/save", "it cannot be made: Not a directory"},
  };
  for (const auto& [folder, why] : cases) {
    SCOPED_TRACE(folder);
    // The function and the program must give the same reason. The file is read again afterwards to
    // show that the attempts did not overwrite it.
    EXPECT_EQ(UnusableDataFolder(folder), why);
    const ProgramRun run = RunVantor("--headless --unpaced --frames 3 --data-dir '" + folder + "'");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.errors, "vantor: the data folder '" + folder + "' cannot be used: " + why + "\n");
    EXPECT_EQ(engine::testing::ReadFile(file), "kept");
  }

  // Neither a nor b exists yet, so both levels have to be made. The folder must then be empty,
  // which shows that any trial write was cleaned up.
  const std::string fresh = scratch.path() + "/a/b";
  EXPECT_EQ(UnusableDataFolder(fresh), std::nullopt);
  EXPECT_TRUE(std::filesystem::is_directory(fresh)) << "made";
  EXPECT_TRUE(std::filesystem::is_empty(fresh)) << "nothing left behind";
  if (geteuid() != 0) {  // the superuser writes anywhere
    // Read and execute without write lets the folder be opened but not written in. The full rights
    // are put back afterwards, so that the temporary folder can be removed.
    std::filesystem::permissions(fresh, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    EXPECT_EQ(UnusableDataFolder(fresh), "nothing can be written in it: Permission denied");
    std::filesystem::permissions(fresh, std::filesystem::perms::owner_all);
  }
}

engine::Result<engine::Bitmap> ReadPng(const std::string& path) {
  return engine::DecodePng(engine::testing::ReadFile(path));
}

// The last frame is written where asked, at the screen's size, headless and in a window (on
// SDL's dummy video driver here, as on a machine without a display).
TEST(ProgramTest, TheLastFrameIsWrittenAsAPicture) {
  engine::testing::TempDir out;
  const std::string headless = out.path() + "/headless.png";
  // The size differs from the window's default of 540 by 960, so the picture shows that --size was
  // followed.
  ProgramRun run = RunVantor("--headless --unpaced --frames 3 --size 270x480 --screenshot '" + headless + "'");
  EXPECT_EQ(run.status, 0) << run.errors;
  auto picture = ReadPng(headless);
  ASSERT_TRUE(picture) << picture.error();
  EXPECT_EQ(picture->width, 270);
  EXPECT_EQ(picture->height, 480);

  const std::string windowed = out.path() + "/window.png";
  run = RunVantor("--unpaced --frames 3 --screenshot '" + windowed + "'", "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy");
  EXPECT_EQ(run.status, 0) << run.errors;
  picture = ReadPng(windowed);
  ASSERT_TRUE(picture) << picture.error();
  EXPECT_EQ(picture->width, 540) << "the window's default size";
  EXPECT_EQ(picture->height, 960);

  // The run itself works and just the writing fails, yet the status is 1. The reason after the
  // prefix is left open, as its wording is not the program's own.
  run = RunVantor("--headless --unpaced --frames 1 --screenshot '" + out.path() + "/no/such/folder/x.png'");
  EXPECT_EQ(run.status, 1);
  EXPECT_TRUE(run.errors.starts_with("vantor: the screenshot cannot be written: ")) << run.errors;
}

TEST(ProgramTest, ADebugBuildOpensANamedSceneAtOnceAndRefusesAnUnknownOne) {
  if (!kDebugBuild) GTEST_SKIP() << "a release build refuses --scene (CommandLineTest)";
  engine::testing::TempDir out;
  const std::string shot = out.path() + "/scene.png";
  ProgramRun run = RunVantor("--headless --unpaced --frames 3 --scene Title --screenshot '" + shot + "'");
  EXPECT_EQ(run.status, 0) << run.errors;
  auto picture = ReadPng(shot);
  ASSERT_TRUE(picture) << picture.error();
  // The sum of the three channels must stay below 384, an average under 128. A white pixel would
  // give 765.
  const uint8_t* middle = picture->At(picture->width / 2, picture->height / 2);
  EXPECT_LT(middle[0] + middle[1] + middle[2], 3 * 128) << "the title's dark background, not the splash's white";

  // An unknown scene gives status 2, as a malformed argument does, and the message names it.
  run = RunVantor("--headless --unpaced --frames 3 --scene Nowhere");
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.errors, "vantor: --scene: no scene named 'Nowhere'\n");
}

}  // namespace
}  // namespace Vantor
