#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "data/LocalSaveData.h"
#include "engine/json/Json.h"

namespace Vantor {

// The saved record of downloaded asset bundles: which bundle is present in which version, and
// the time stamp of the bundle list the last complete download fetched. One instance, loaded on
// first use and dropped when the engine shuts down.
class UserAssetBundleData {
 public:
  static constexpr LocalSaveDataFileName::Key SaveKey = LocalSaveDataFileName::Key::UserAssetBundleData;

  // A missing file, or one that reads as JSON null, gives an empty record. A file that cannot be
  // read or holds no record is moved aside and gives an empty record too (the bundles are then
  // fetched again), with the reason kept in LoadFailure. Never throws.
  static UserAssetBundleData& Instance();
  static const std::optional<SaveFileError>& LoadFailure();

  // Bundle name to the hash of the downloaded version.
  const engine::OrderedMap<std::string, std::string>& DownloadedAssetBundles() const { return _downloadedAssetBundles; }
  // Sent with every request; 0 when none or reset.
  int64_t AssetUpdatedAt = 0;

  // Zeroes the time stamp without saving.
  void ResetAssetUpdatedAt() { AssetUpdatedAt = 0; }
  // A failure is reported to the crash-report service and answered.
  engine::Result<void> Save() const;

  VANTOR_JSON(UserAssetBundleData, (_downloadedAssetBundles, "downloaded_asset_bundles"),
              (AssetUpdatedAt, "asset_updated_at"))

 private:
  engine::OrderedMap<std::string, std::string> _downloadedAssetBundles;
};

}  // namespace Vantor
