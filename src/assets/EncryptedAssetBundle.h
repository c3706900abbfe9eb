#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AssetBundle.h"
#include "engine/core/Result.h"

namespace Vantor {

// A bundle file as it is downloaded: an outer bundle holding one bytes asset, "unencrypted_"
// and the bundle's name, whose bytes are the inner bundle encrypted with AssetBundleEncryptInfo.
// The inner bundle holds the assets the loaders ask for.
class EncryptedAssetBundle {
 public:
  static std::string ContentAssetName(std::string_view bundleName);

  // The outer bundle's bytes around an inner bundle's.
  static engine::Result<std::vector<uint8_t>> Pack(std::string_view bundleName, std::span<const uint8_t> innerBundle);

  enum class Outcome {
    Opened,
    NoContent,   // the outer bundle opened but its content asset is missing or empty
    Unreadable,  // no such file, not a bundle, a content that does not decrypt or is no bundle
  };
  struct Opening {
    Outcome outcome = Outcome::Unreadable;
    std::shared_ptr<engine::AssetBundle> inner;  // when opened
    std::string error;                           // why not; never holds key material
  };
  // Opens the inner bundle of a downloaded file; the outer bundle is unloaded again at once.
  static Opening Open(const std::string& path, std::string_view bundleName);
};

}  // namespace Vantor
