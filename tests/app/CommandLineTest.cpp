/*
 * Feeds argument lists to ParseCommandLine and checks its result, which is either a parsed line,
 * with a help flag and BootOptions, or an error text. Accepted lists, help requests and refused
 * lists each have a table, so a new case is usually one more row. The last test passes the second
 * argument, which decides whether --scene is allowed, and also checks the usage text against the
 * build's own kDebugBuild.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/CommandLine.h"

namespace Vantor {
namespace {

TEST(CommandLineTest, ReadsTheOptions) {
  // The members after frames have the parser's defaults, so a row may stop early and still checks
  // that the options it does not name are untouched. A frames value of -1 is what results when
  // --frames is absent.
  struct Case {
    std::vector<std::string> args;
    bool headless;
    bool paced;
    int frames;
    std::string dataDir = "";
    std::pair<int, int> size = {540, 960};
    std::string screenshot = "";
    std::string scene = "";
  };
  // Besides single options, the rows cover the limits (0 and 2147483647 frames, sides of 1 and
  // 4096), options in different orders, a folder with a space in it, and a repeated --frames,
  // where the last value, 7, wins over 5.
  const Case cases[] = {
      {{}, false, true, -1},
      {{"--headless"}, true, true, -1},
      {{"--unpaced"}, false, false, -1},
      {{"--frames", "300"}, false, true, 300},
      {{"--frames", "0"}, false, true, 0},
      {{"--frames", "2147483647"}, false, true, 2147483647},
      {{"--headless", "--frames", "5", "--unpaced"}, true, false, 5},
      {{"--frames", "5", "--frames", "7"}, false, true, 7},
      {{"--data-dir", "/tmp/a b"}, false, true, -1, "/tmp/a b"},
      {{"--headless", "--data-dir", "save", "--frames", "3"}, true, true, 3, "save"},
      {{"--size", "1080x1920"}, false, true, -1, "", {1080, 1920}},
      {{"--size", "1x4096", "--headless"}, true, true, -1, "", {1, 4096}},
      {{"--screenshot", "out/last.png", "--frames", "120"}, false, true, 120, "", {540, 960}, "out/last.png"},
      {{"--scene", "ItemDetail", "--headless"}, true, true, -1, "", {540, 960}, "", "ItemDetail"},
  };
  for (const Case& c : cases) {
    // Adds the arguments to the message of any failure in this round, since the checks below show
    // only the values.
    SCOPED_TRACE(::testing::PrintToString(c.args));
    auto line = ParseCommandLine(c.args);
    ASSERT_TRUE(line) << line.error();
    EXPECT_FALSE(line->help);
    const BootOptions& options = line->options;
    EXPECT_EQ(options.headless, c.headless);
    EXPECT_EQ(options.paced, c.paced);
    EXPECT_EQ(options.frames, c.frames);
    EXPECT_EQ(options.dataDir, c.dataDir);
    EXPECT_EQ(std::pair(options.width, options.height), c.size);
    EXPECT_EQ(options.screenshot, c.screenshot);
    EXPECT_EQ(options.scene, c.scene);
  }
}

TEST(CommandLineTest, HelpAsksForTheUsageWhateverComesWithIt) {
  // Help wins over an unknown argument before it and over a value that cannot be read, so neither
  // --fast nor the x after --frames turns into an error here.
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {"--help"}, {"-h"}, {"--headless", "--help"}, {"--fast", "--help"}, {"--frames", "x", "-h"}}) {
    auto line = ParseCommandLine(args);
    ASSERT_TRUE(line) << ::testing::PrintToString(args);
    EXPECT_TRUE(line->help) << ::testing::PrintToString(args);
  }
}

// The error names the argument that is wrong.
TEST(CommandLineTest, RefusesWhatItCannotReadAndSaysWhat) {
  const std::string notFrames = "--frames: not a whole number from 0 to 2147483647: ";
  const std::string notSize = "--size: not WIDTHxHEIGHT with each from 1 to 4096: ";
  // A missing value, an empty one and an unreadable one have different messages. Where a folder or
  // file is expected, a following option is refused and not taken as the value, so --data-dir
  // --headless cannot silently create a folder of that name. A size must match as a whole, with a
  // lower-case x: 540x4097 fails by one, and 540x960x2 because of what is left over.
  const std::pair<std::vector<std::string>, std::string> refused[] = {
      {{"--frames", "2147483648"}, notFrames + "'2147483648'"},  // past the int range
      {{"--frames", "99999999999999999999"}, notFrames + "'99999999999999999999'"},
      {{"--frames", "-1"}, notFrames + "'-1'"},
      {{"--frames", "abc"}, notFrames + "'abc'"},
      {{"--frames", "12x"}, notFrames + "'12x'"},
      {{"--frames", " 5"}, notFrames + "' 5'"},
      {{"--frames", ""}, notFrames + "''"},
      {{"--frames"}, "--frames needs a number of frames"},
      {{"--fast"}, "unknown argument '--fast'"},
      {{"--headless", "extra"}, "unknown argument 'extra'"},
      {{"--data-dir"}, "--data-dir needs a folder"},
      {{"--data-dir", ""}, "--data-dir needs a folder, not ''"},
      {{"--data-dir", "--headless"}, "--data-dir needs a folder, not '--headless'"},
      {{"--data-dir", "--frames", "3"}, "--data-dir needs a folder, not '--frames'"},
      {{"--size"}, "--size needs a size, WIDTHxHEIGHT"},
      {{"--size", "540"}, notSize + "'540'"},
      {{"--size", "0x960"}, notSize + "'0x960'"},
      {{"--size", "540x4097"}, notSize + "'540x4097'"},
      {{"--size", "540x"}, notSize + "'540x'"},
      {{"--size", "x960"}, notSize + "'x960'"},
      {{"--size", "540X960"}, notSize + "'540X960'"},
      {{"--size", "540x960x2"}, notSize + "'540x960x2'"},
      {{"--size", "-540x960"}, notSize + "'-540x960'"},
      {{"--screenshot"}, "--screenshot needs a file"},
      {{"--screenshot", "--headless"}, "--screenshot needs a file, not '--headless'"},
      {{"--scene"}, "--scene needs a scene's name"},
      {{"--scene", ""}, "--scene needs a scene's name, not ''"},
  };
  for (const auto& [args, error] : refused) {
    auto line = ParseCommandLine(args);
    ASSERT_FALSE(line) << ::testing::PrintToString(args);
    EXPECT_EQ(line.error(), error);
  }
}

// Opening any scene at once is for looking at screens while building them, not for players.
TEST(CommandLineTest, AReleaseBuildRefusesToOpenASceneDirectly) {
  // The arguments are the same in both calls and only the flag differs, so the refusal comes from
  // the kind of build and not from the scene's name.
  auto release = ParseCommandLine({"--headless", "--scene", "Title"}, false);
  ASSERT_FALSE(release);
  EXPECT_EQ(release.error(), "--scene is only in debug builds");
  EXPECT_TRUE(ParseCommandLine({"--headless", "--scene", "Title"}, true));
  // Compares two truth values: the usage must mention --scene in a debug build and must leave it
  // out otherwise.
  EXPECT_EQ(std::string(kUsage).find("--scene") != std::string::npos, kDebugBuild) << "the usage names what the build reads";
}

}  // namespace
}  // namespace Vantor
