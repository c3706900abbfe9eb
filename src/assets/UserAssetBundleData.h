#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "data/LocalSaveData.h"
#include "engine/core/Result.h"
#include "engine/json/Json.h"

namespace Vantor {

// The saved record of downloaded asset bundles: which bundle is present in which version, and
// the time stamp of the bundle list the last complete download fetched. One instance, loaded on
// first use and dropped when the engine shuts down.
//
// Bundle files lie at ExternalAssetPath/<name>/<hash>. Names and hashes come from the server, so
// every path operation refuses those that AssetUtil does not accept: nothing outside the bundle
// folder is ever written or deleted.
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

  bool IsDownloaded(std::string_view name) const { return _downloadedAssetBundles.Contains(name); }
  // The file of a recorded bundle; none when it is not recorded or its name or hash is refused.
  std::optional<std::string> GetAssetBundlePath(std::string_view name) const;
  // ExternalAssetPath/<name>/<hash>; none for a refused name or hash.
  static std::optional<std::string> GetAssetBundleFilePath(std::string_view name, std::string_view hash);
  // The same path, with its folder created.
  static engine::Result<std::string> GetOrCreateSavePath(std::string_view name, std::string_view hash);

  // Records a bundle without saving; false, and nothing changes, when the name is recorded already.
  bool AddDownloadedAssetBundle(std::string_view name, std::string_view hash);
  // Forgets a recorded bundle and saves at once, then deletes every file in its folder (the
  // folder stays).
  void DeleteDownloadedAssetBundle(std::string_view name);
  // Deletes what an interrupted download left: in every bundle folder, each file that is not the
  // recorded bundle of that name (partial transfers, bundles fetched but never recorded, old
  // versions). Files directly in the bundle folder, folders with a refused name and anything
  // reached through a symbolic link are left alone.
  void DeleteUnrecordedFiles() const;
  // Zeroes the time stamp, empties the record, saves it, and deletes the bundle folder whole.
  void ClearAllDownloadedAssetBundle();
  // Deletes the bundle folder whole; the record stays as it is.
  static void DeleteAllAsssetBundles();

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
