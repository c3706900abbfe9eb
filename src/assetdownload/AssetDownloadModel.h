#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "assets/AssetBundleDownloader.h"
#include "assets/DownloadAssetBundleInfo.h"
#include "engine/core/Scene.h"
#include "framework/Model.h"

namespace Vantor {

// The download of the bundles the device lacks, before the player enters the game: a
// confirmation with the total size (there is no way to decline), the run with its progress,
// then the home screen; a failed run goes back to the title screen, whose next login asks
// only for the bundles still missing.
class AssetDownloadModel : public Model {
 public:
  // Set by the opener before Init: the asset list's time stamp and the bundles to fetch.
  void InitDownloadInfo(int64_t fetchedUpdatedAt, std::vector<DownloadAssetBundleInfo> requiredToDownloadManifestList);

  std::function<void(float rate)> OnUpdateProgress;

  void Init() override { ShowDownloadConfirmPopup(); }
  void ShowDownloadConfirmPopup();
  // The size in KB, MB or GB (the largest that leaves at least 1, GB however large) with two
  // decimals: 5,000,000 bytes read "4.77MB".
  static std::string CalcDisplayedSize(float bytes);
  void StartDownload();
  void UpdateProgress(int64_t downloadedBytes);
  void OnCompleted();
  void OnFailedToDownload();
  void TransitionToTitle();

  int64_t FetchedUpdatedAt() const { return _fetchedUpdatedAt; }
  const std::vector<DownloadAssetBundleInfo>& RequiredToDownloadManifestList() const {
    return _requiredToDownloadManifestList;
  }
  // The listed sizes summed, saturating at the largest int64_t; a negative size counts as 0.
  int64_t TotalSize() const { return _totalSize; }
  bool IsDownloading() const { return _downloader->IsRunning(); }

 private:
  int64_t _fetchedUpdatedAt = 0;
  std::vector<DownloadAssetBundleInfo> _requiredToDownloadManifestList;
  int64_t _totalSize = 0;
  // Its run ends with the model, without either callback.
  std::unique_ptr<AssetBundleDownloader> _downloader = std::make_unique<AssetBundleDownloader>();
};

void BuildAssetDownloadScene(engine::Scene& scene);

}  // namespace Vantor
