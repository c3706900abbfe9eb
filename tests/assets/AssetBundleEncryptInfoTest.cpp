/*
 * Checks that the password (Name) and salt (Desc) used for bundles are built from the settings in
 * force, and that a bad override leaves its default in place. Settings are made from name and text
 * pairs, put in force through a scoped object, and the results are compared with a direct
 * CryptoUtil call.
 */
#include "assets/AssetBundleEncryptInfo.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "app/FakeEnvironment.h"
#include "data/CryptoUtil.h"
#include "util/Settings.h"

namespace Vantor {
namespace {

using testing::SettingsWith;

TEST(AssetBundleEncryptInfo, PasswordAndSaltComeFromTheBundleKeyMaterial) {
  const std::string name = AssetBundleEncryptInfo::Name();
  const std::string desc = AssetBundleEncryptInfo::Desc();
  EXPECT_EQ(name.size(), 16u);
  EXPECT_EQ(desc.size(), 16u);
  EXPECT_NE(name, desc) << "built over tables of their own";

  // 62 characters, and used for both password and salt so that the two results can be compared
  // below.
  const std::string table = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
  // Numbers may be written in hex: "0x10" is read as 16.
  Settings overridden = SettingsWith({{"VANTOR_BUNDLE_PASSWORD_TABLE", table},
                                      {"VANTOR_BUNDLE_PASSWORD_MULTIPLIER", "0x10"},
                                      {"VANTOR_BUNDLE_PASSWORD_SHUFFLE_MASK", "3"},
                                      {"VANTOR_BUNDLE_PASSWORD_PICK_MASK", "7"},
                                      {"VANTOR_BUNDLE_SALT_TABLE", table}});
  EXPECT_TRUE(overridden.rejectedOverrides.empty());
  EXPECT_EQ(overridden.bundlePassword.multiplier, 16u);
  EXPECT_EQ(overridden.savePassword.table, Settings{}.savePassword.table) << "the save password is another's";
  // Name and Desc read the settings in force, so the overrides count only while this object lives.
  ScopedSettings scoped(overridden);
  EXPECT_EQ(AssetBundleEncryptInfo::Name(), CryptoUtil::BuildPassword({table, 16, 3, 7}));
  // No number is overridden for the salt alone, so equality shows that it shares the password's
  // multiplier and masks.
  EXPECT_EQ(AssetBundleEncryptInfo::Desc(), AssetBundleEncryptInfo::Name()) << "the same table and numbers";
}

TEST(AssetBundleEncryptInfo, RefusedOverridesKeepTheDefaults) {
  const Settings defaults;
  // The blank salt table has the same length as the accepted one, 62, so it is refused for its
  // content.
  Settings s = SettingsWith({{"VANTOR_BUNDLE_PASSWORD_TABLE", "short"},
                             {"VANTOR_BUNDLE_SALT_TABLE", std::string(62, ' ')},
                             {"VANTOR_BUNDLE_PASSWORD_PICK_MASK", "-1"}});
  EXPECT_EQ(s.bundlePassword.table, defaults.bundlePassword.table);
  EXPECT_EQ(s.bundleSaltTable, defaults.bundleSaltTable);
  EXPECT_EQ(s.bundlePassword.pickMask, defaults.bundlePassword.pickMask);
  std::vector<std::string> refused;
  for (const auto& r : s.rejectedOverrides) refused.push_back(r.name);
  // The refusals come out in a fixed order, which is neither the order given above nor
  // alphabetical.
  EXPECT_EQ(refused, (std::vector<std::string>{"VANTOR_BUNDLE_PASSWORD_TABLE", "VANTOR_BUNDLE_PASSWORD_PICK_MASK",
                                               "VANTOR_BUNDLE_SALT_TABLE"}));
}

}  // namespace
}  // namespace Vantor
