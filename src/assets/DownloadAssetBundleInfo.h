#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "network/ApiResponseSchema.h"

namespace Vantor {

// One bundle to fetch, from one entry of the server's bundle list. The key is the bundle name,
// "-" and the hash; whatever follows a second "-" is no part of either.
struct DownloadAssetBundleInfo {
  explicit DownloadAssetBundleInfo(const Network::ApiResponseSchema::Definition::AssetMetadata& metadata);
  DownloadAssetBundleInfo(std::string fileName, int64_t size);

  std::string FileName;
  int64_t Size = 0;
  // Before the first "-"; empty without one.
  std::string AssetBundleName;
  // Between the first and the second "-"; empty without a second one.
  std::string AssetHash;

  // Name and hash may be used as a folder, a file name and in an address.
  bool IsValid() const;
  // The asset base, the name, "-" and the hash; none for a refused name or hash.
  std::optional<std::string> AssetBundleUri() const;
};

}  // namespace Vantor
