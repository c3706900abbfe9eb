/*
 * Checks how Settings takes its values from environment variables, refuses malformed ones and can
 * be replaced for a time. The variables come from a map passed through a lookup function, so the
 * process environment is not touched.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "app/Settings.h"

namespace {

Vantor::Settings With(const std::map<std::string, std::string>& env) {
  // Null means the variable is not set, while an empty string counts as set and can be refused.
  // The returned pointer refers into env, which outlives the call.
  return Vantor::Settings::FromEnvironment([&](const char* name) -> const char* {
    auto it = env.find(name);
    return it == env.end() ? nullptr : it->second.c_str();
  });
}

}  // namespace

TEST(Settings, EnvironmentOverridesTheDefaults) {
  const Vantor::Settings defaults;
  auto none = With({});
  EXPECT_EQ(none.savePassword.table, defaults.savePassword.table);
  EXPECT_TRUE(none.rejectedOverrides.empty());

  const std::string table = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
  // Multipliers may be hexadecimal, so "0x10" gives 16, and 18446744073709551615 is the largest
  // 64-bit value. The table has 62 characters.
  auto s = With({{"VANTOR_SAVE_PASSWORD_TABLE", table},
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
  const std::map<std::string, std::string> bad = {
      {"VANTOR_SAVE_PASSWORD_TABLE", "short"},
      {"VANTOR_SAVE_PASSWORD_MULTIPLIER", "12x"},
      {"VANTOR_SAVE_PASSWORD_PICK_MASK", ""},
      {"VANTOR_SAVE_SWAP_POSITIONS", "1,2,3,4,4"},
  };
  // Each of the four variables is refused for its own reason, the last because position 4 occurs
  // twice.
  auto s = With(bad);
  EXPECT_EQ(s.savePassword.table, defaults.savePassword.table);
  EXPECT_EQ(s.savePassword.multiplier, defaults.savePassword.multiplier);
  EXPECT_EQ(s.saveSwapPositions, defaults.saveSwapPositions);
  EXPECT_EQ(s.rejectedOverrides.size(), 4u);
  // Too few, too many, out of range (15 is accepted above, 16 is not), not numeric, and an empty
  // field. Each list counts as one rejected variable, however many of its fields are bad.
  for (const char* positions : {"1,2,3,4", "1,2,3,4,5,6", "1,2,3,4,16", "a,b,c,d,e", "1,,2,3,4"}) {
    EXPECT_EQ(With({{"VANTOR_SAVE_SWAP_POSITIONS", positions}}).rejectedOverrides.size(), 1u) << positions;
  }
}

TEST(Settings, AScopeReplacesTheCurrentSettings) {
  const std::string before = Vantor::Settings::Current().savePassword.table;
  {
    Vantor::Settings other;
    other.savePassword.table = std::string(62, 'x');
    // The replacement lasts as long as this object; the end of the block brings the former
    // settings back.
    Vantor::ScopedSettings scope(other);
    EXPECT_EQ(Vantor::Settings::Current().savePassword.table, std::string(62, 'x'));
  }
  EXPECT_EQ(Vantor::Settings::Current().savePassword.table, before);
}
