#pragma once

#include <cstdint>

namespace Vantor {

// The record of downloaded asset bundles; one instance, made on first use.
class UserAssetBundleData {
 public:
  static UserAssetBundleData& Instance();

  // Time stamp of the server's bundle list that the last complete download fetched; 0 when none.
  int64_t AssetUpdatedAt = 0;
};

}  // namespace Vantor
