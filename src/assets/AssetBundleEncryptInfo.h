#pragma once

#include <string>

namespace Vantor {

// The cipher of the content inside every downloaded bundle (the fixed-password form of
// CryptoUtil). The password and the salt come from the settings' key material and are built on
// every use, never stored or shown.
struct AssetBundleEncryptInfo {
  static constexpr int IterationCount = 20;
  // The password.
  static std::string Name();
  // The salt text.
  static std::string Desc();
};

}  // namespace Vantor
