/*
 * Checks how environment variables override the built-in settings: an accepted value replaces its
 * default, a refused one leaves the default in place and is recorded. Most tests build settings
 * from a map through SettingsWith and read the resulting fields, while one swaps the current
 * settings for the length of a scope. The last test starts the real program as a child process and
 * compares what it writes to stderr. Report texts are compared whole, so their wording and order
 * are part of what is fixed here.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <sstream>
#include <string>

#include "app/FakeEnvironment.h"
#include "engine/testing/EngineFixture.h"
#include "engine/testing/TestPaths.h"
#include "util/Settings.h"

namespace {

using Vantor::testing::SettingsWith;

}  // namespace

TEST(Settings, EnvironmentOverridesTheDefaults) {
  const Vantor::Settings defaults;
  auto none = SettingsWith({});
  EXPECT_EQ(none.savePassword.table, defaults.savePassword.table);
  EXPECT_TRUE(none.rejectedOverrides.empty());

  const std::string table = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
  // 0x10 shows the hexadecimal form (16), and the shuffle mask is the largest decimal that fits 64
  // bits, 2^64 - 1. The positions touch both ends of 0 to 15 and are not sorted, so the list must
  // be kept in the order given.
  auto s = SettingsWith({{"VANTOR_SAVE_PASSWORD_TABLE", table},
                         {"VANTOR_SAVE_PASSWORD_MULTIPLIER", "0x10"},
                         {"VANTOR_SAVE_PASSWORD_SHUFFLE_MASK", "18446744073709551615"},
                         {"VANTOR_SAVE_PASSWORD_PICK_MASK", "7"},
                         {"VANTOR_SAVE_SWAP_POSITIONS", "15,0,4,7,9"}});
  EXPECT_EQ(s.savePassword.table, table);
  EXPECT_EQ(s.savePassword.multiplier, 16u);
  EXPECT_EQ(s.savePassword.shuffleMask, UINT64_MAX);
  EXPECT_EQ(s.savePassword.pickMask, 7u);
  EXPECT_EQ(s.saveSwapPositions, (std::array<int, 5>{15, 0, 4, 7, 9}));
  EXPECT_TRUE(s.rejectedOverrides.empty());
}

TEST(Settings, RefusedValuesKeepTheDefaultAndAreNamed) {
  const Vantor::Settings defaults;
  // Each value breaks its own rule: a table that is too short, a number with a trailing letter, an
  // empty number and a position list that names 4 twice. An empty value counts as refused, not as
  // unset.
  const std::map<std::string, std::string> bad = {
      {"VANTOR_SAVE_PASSWORD_TABLE", "short"},
      {"VANTOR_SAVE_PASSWORD_MULTIPLIER", "12x"},
      {"VANTOR_SAVE_PASSWORD_PICK_MASK", ""},
      {"VANTOR_SAVE_SWAP_POSITIONS", "1,2,3,4,4"},
  };
  auto s = SettingsWith(bad);
  EXPECT_EQ(s.savePassword.table, defaults.savePassword.table);
  EXPECT_EQ(s.savePassword.multiplier, defaults.savePassword.multiplier);
  EXPECT_EQ(s.saveSwapPositions, defaults.saveSwapPositions);
  EXPECT_EQ(s.rejectedOverrides.size(), 4u);
  // In turn: four entries, six entries, 16 just past the last position, letters, and five fields
  // of which one is empty.
  for (const char* positions : {"1,2,3,4", "1,2,3,4,5,6", "1,2,3,4,16", "a,b,c,d,e", "1,,2,3,4"}) {
    EXPECT_EQ(SettingsWith({{"VANTOR_SAVE_SWAP_POSITIONS", positions}}).rejectedOverrides.size(), 1u) << positions;
  }
}

TEST(Settings, AScopeReplacesTheCurrentSettings) {
  const std::string before = Vantor::Settings::Current().savePassword.table;
  {
    // The inner block ends the scope's life before the final check, which therefore sees the
    // restored settings.
    Vantor::Settings other;
    other.savePassword.table = std::string(62, 'x');
    Vantor::ScopedSettings scope(other);
    EXPECT_EQ(Vantor::Settings::Current().savePassword.table, std::string(62, 'x'));
  }
  EXPECT_EQ(Vantor::Settings::Current().savePassword.table, before);
}

TEST(Settings, RefusedOverridesAreReportedByNameAndReasonNeverByValue) {
  std::ostringstream none;
  SettingsWith({{"VANTOR_SIGNATURE_ROUNDS", "5"}}).ReportRefusedOverrides(none);
  EXPECT_EQ(none.str(), "");

  // Both bad values contain "secret", so one search of the log proves that neither is echoed. The
  // multiplier is reported first although VANTOR_API_BASE sorts before it, so the report does not
  // follow the order of the names.
  auto s = SettingsWith({{"VANTOR_API_BASE", "ftp://secret-host.invalid/"},
                         {"VANTOR_SAVE_PASSWORD_MULTIPLIER", "12x-secret"},
                         {"VANTOR_SIGNATURE_ROUNDS", "5"}});
  std::ostringstream log;
  s.ReportRefusedOverrides(log);
  EXPECT_EQ(log.str(),
            "settings: VANTOR_SAVE_PASSWORD_MULTIPLIER refused (expected an unsigned 64-bit number, decimal or 0x "
            "hexadecimal); the built-in value is used\n"
            "settings: VANTOR_API_BASE refused (expected an https address without query or fragment (http only on "
            "loopback)); the "
            "built-in value is used\n");
  EXPECT_EQ(log.str().find("secret"), std::string::npos);
}

// The program reports them once when it starts, and otherwise writes nothing.
TEST(Settings, TheProgramReportsRefusedOverridesAtStartUp) {
  engine::testing::TempDir home;
  auto run = [&](const std::string& overrides) {
    // env -i keeps overrides in the caller's shell out of the run. The order of the redirections
    // matters: stderr is first pointed at the pipe, then stdout alone is discarded; swapped, both
    // would be lost.
    const std::string command = "env -i XDG_DATA_HOME='" + home.path() + "' " + overrides + " '" +
                                engine::testing::BinaryDir().string() + "/bin/vantor' --headless --frames 3 2>&1 >/dev/null";
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    EXPECT_NE(pipe, nullptr);
    // EXPECT_NE does not stop the lambda, so a failed popen must return before fread uses the
    // pipe.
    if (!pipe) return out;
    char buf[512];
    std::size_t n;
    while ((n = fread(buf, 1, sizeof buf, pipe)) > 0) out.append(buf, n);
    // A zero status means the program ran its three frames and ended normally, with refused
    // overrides too.
    EXPECT_EQ(pclose(pipe), 0) << command;
    return out;
  };
  EXPECT_EQ(run(""), "");
  EXPECT_EQ(run("VANTOR_API_BASE='api.secret.invalid' VANTOR_SAVE_SWAP_POSITIONS='1,2,3'"),
            "settings: VANTOR_SAVE_SWAP_POSITIONS refused (expected five different positions from 0 to 15, separated "
            "by commas); the built-in value is used\n"
            "settings: VANTOR_API_BASE refused (expected an https address without query or fragment (http only on "
            "loopback)); the "
            "built-in value is used\n");
}
