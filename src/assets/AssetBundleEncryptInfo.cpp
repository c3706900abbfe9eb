/*
 * Builds both strings with one routine; the salt uses a copy of the password's material with
 * another table, leaving the settings unchanged.
 */
#include "assets/AssetBundleEncryptInfo.h"

#include "data/CryptoUtil.h"
#include "util/Settings.h"

namespace Vantor {

std::string AssetBundleEncryptInfo::Name() { return CryptoUtil::BuildPassword(Settings::Current().bundlePassword); }

std::string AssetBundleEncryptInfo::Desc() {
  PasswordMaterial salt = Settings::Current().bundlePassword;
  salt.table = Settings::Current().bundleSaltTable;
  return CryptoUtil::BuildPassword(salt);
}

}  // namespace Vantor
