#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace Vantor {
namespace {

TEST(CommandLineTest, ReadsTheOptions) {
  struct Case {
    std::vector<std::string> args;
    bool headless;
    bool paced;
    int frames;
    std::string dataDir = "";
  };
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
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    auto options = ParseCommandLine(c.args);
    ASSERT_TRUE(options.has_value());
    EXPECT_EQ(options->headless, c.headless);
    EXPECT_EQ(options->paced, c.paced);
    EXPECT_EQ(options->frames, c.frames);
    EXPECT_EQ(options->dataDir, c.dataDir);
  }
}

TEST(CommandLineTest, RefusesWhatItCannotRead) {
  const std::vector<std::vector<std::string>> refused = {
      {"--frames", "2147483648"},            // past the int range
      {"--frames", "99999999999999999999"},  // past any integer
      {"--frames", "-1"},
      {"--frames", "abc"},
      {"--frames", "12x"},
      {"--frames", " 5"},
      {"--frames", ""},
      {"--frames"},
      {"--fast"},
      {"--headless", "extra"},
      {"--data-dir"},
      {"--data-dir", ""},
  };
  for (const auto& args : refused) {
    EXPECT_FALSE(ParseCommandLine(args).has_value()) << ::testing::PrintToString(args);
  }
}

}  // namespace
}  // namespace Vantor
