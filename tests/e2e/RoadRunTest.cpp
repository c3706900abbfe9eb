/*
 * Runs the built road-run program as a child process and judges it from outside, by its exit
 * status, its output lines and the pictures it leaves. RunCommand does the running and splits the
 * output, and the tests compare whole lines or prefixes. One test plays the full road, the other
 * passes bad arguments and expects status 2 with a message.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/testing/EngineFixture.h"
#include "engine/testing/TestPaths.h"

namespace Vantor {
namespace {

// Runs a shell command; answers its output and standard error, one string a line, then its status.
struct Ran {
  std::vector<std::string> lines;
  // Stays -1 when the pipe cannot be opened, and is set to -1 when the command did not exit
  // normally, so neither case passes for status 0 or 2.
  int status = -1;
};
Ran RunCommand(const std::string& command) {
  Ran run;
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (!pipe) return run;
  std::string line;
  char buffer[4096];
  while (fgets(buffer, sizeof buffer, pipe)) {
    // One read brings at most 4095 characters, so a longer line arrives in pieces. They are joined
    // here and stored once the newline has come.
    line += buffer;
    if (!line.empty() && line.back() == '\n') {
      line.pop_back();
      run.lines.push_back(line);
      line.clear();
    }
  }
  // Keeps a last line that ended without a newline.
  if (!line.empty()) run.lines.push_back(line);
  const int status = pclose(pipe);
  // The exit code has a meaning only after a normal exit, so that is asked first.
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

// road-run alone: its own server and folders, a line per step, every scene of the road drawn
// and found right, "road done".
TEST(RoadRun, PlaysTheRoadAloneDrawsEveryScreenRightAndSaysRoadDone) {
  engine::testing::TempDir shots;
  const std::string program = (engine::testing::BinaryDir() / "bin" / "road-run").string();
  // The quotes keep a path with spaces together as one shell argument.
  const Ran run = RunCommand("'" + program + "' --screenshots '" + shots.path() + "'");
  ASSERT_EQ(run.status, 0) << ::testing::PrintToString(run.lines);
  ASSERT_FALSE(run.lines.empty());
  EXPECT_EQ(run.lines.back(), "road done");
  // Looks for whole lines anywhere in the output; their order is not checked.
  for (const std::string step : {"scene Title", "call register 200", "call resource/metadata 200",
                                 "fetch GET /cdn/masterdata/masterdata_en.zip 200", "scene EditUserName",
                                 "scene Scenario", "scene AssetDownload", "scene TutorialGuide",
                                 "call tutorial/complete 200", "scene Home", "call login 200", "scene BattleTop",
                                 "call stages 200", "scene StageSelect", "call decks 200", "scene DeckSelect"})
    EXPECT_NE(std::find(run.lines.begin(), run.lines.end(), step), run.lines.end()) << step;
  // "Title-2" is a second picture of the title, stored beside the first instead of over it.
  for (const std::string scene : {"Title", "EditUserName", "Scenario", "AssetDownload", "TutorialGuide", "Home",
                                  "Title-2", "BattleTop", "StageSelect", "DeckSelect"})
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::path(shots.path()) / (scene + ".png"))) << scene;
}

TEST(RoadRun, AWrongArgumentIsRefusedWithTheUsage) {
  const std::string program = (engine::testing::BinaryDir() / "bin" / "road-run").string();
  for (const std::string args : {"--frames 3", "--size 0x10", "--screenshots"}) {
    const Ran run = RunCommand("'" + program + "' " + args);
    EXPECT_EQ(run.status, 2) << args;
    ASSERT_FALSE(run.lines.empty()) << args;
    // A search pinned to position 0 answers 0 only if the line begins with the prefix.
    EXPECT_EQ(run.lines.front().rfind("road-run: ", 0), 0u) << args;
  }
}

}  // namespace
}  // namespace Vantor
