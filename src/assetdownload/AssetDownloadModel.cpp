/*
 * Runs the asset download from confirmation to the next scene. InitDownloadInfo must come first,
 * as the popup shows the total it computes and StartDownload passes on its list. The downloader
 * then reports progress, completion or failure, leading to Home or, through an error popup, to
 * Title. Callbacks hold a Ref to the model and do nothing once it is gone.
 */
#include "assetdownload/AssetDownloadModel.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <utility>

#include "assets/PersistentCacheManager.h"
#include "framework/GlobalCanvas.h"
#include "framework/SceneName.h"
#include "framework/SceneTransitions.h"
#include "text/LocalizedString.h"
#include "util/Format.h"

namespace Vantor {

void AssetDownloadModel::InitDownloadInfo(int64_t fetchedUpdatedAt,
                                          std::vector<DownloadAssetBundleInfo> requiredToDownloadManifestList) {
  _fetchedUpdatedAt = fetchedUpdatedAt;
  _requiredToDownloadManifestList = std::move(requiredToDownloadManifestList);
  // Reset so that a repeated call does not add to the earlier total.
  _totalSize = 0;
  for (const DownloadAssetBundleInfo& info : _requiredToDownloadManifestList) {
    if (info.Size <= 0) continue;
    // The room left is compared before adding, because signed overflow is undefined in C++.
    _totalSize = _totalSize > std::numeric_limits<int64_t>::max() - info.Size ? std::numeric_limits<int64_t>::max()
                                                                              : _totalSize + info.Size;
  }
}

void AssetDownloadModel::ShowDownloadConfirmPopup() {
  const std::string body = LocalizedString::ReplaceWithKey("ad_confirm_body", "size",
                                                           CalcDisplayedSize(static_cast<float>(_totalSize)));
  engine::Ref<AssetDownloadModel> self(this);
  GlobalCanvas::OpenMessagePopup(LocalizedString::Get("ad_confirm_title"), body, "",
                                 LocalizedString::Get("ad_confirm_ok"), [self] {
                                   if (self) self->StartDownload();
                                 });
}

std::string AssetDownloadModel::CalcDisplayedSize(float bytes) {
  static constexpr std::array<const char*, 3> Units = {"KB", "MB", "GB"};
  float size = bytes / 1024;
  size_t unit = 0;
  // The second condition stops at the last unit. 1,536,000 bytes are 1500 KB, then about 1.46 MB;
  // 2048 GB stays "2048.00GB", and 0 bytes read "0.00KB".
  while (size >= 1024 && unit + 1 < Units.size()) {
    size /= 1024;
    ++unit;
  }
  return Format::Number(size, "0.00") + Units[unit];
}

void AssetDownloadModel::StartDownload() {
  engine::Ref<AssetDownloadModel> self(this);
  _downloader->DownloadRequiredAssetBundle(
      _requiredToDownloadManifestList, _fetchedUpdatedAt,
      [self] {
        if (self) self->OnCompleted();
      },
      [self] {
        if (self) self->OnFailedToDownload();
      },
      [self](int64_t downloadedBytes) {
        if (self) self->UpdateProgress(downloadedBytes);
      });
}

void AssetDownloadModel::UpdateProgress(int64_t downloadedBytes) {
  // 500 of 2000 bytes give 0.25. The lower bound on the divisor makes 0 of 0 bytes yield 0 instead
  // of NaN.
  const float rate = static_cast<float>(downloadedBytes) / std::max(static_cast<float>(_totalSize), 0.001f);
  if (OnUpdateProgress) OnUpdateProgress(rate);
}

void AssetDownloadModel::OnCompleted() {
  // The cache may not exist. It is emptied before Home is requested, so entries from before the
  // download are not carried over.
  if (PersistentCacheManager* cache = PersistentCacheManager::Instance()) cache->Clear();
  // The bundles are in place: the way on must not be lost to a busy loader.
  TransitionSceneWhenIdle(SceneName::Home, {});
}

void AssetDownloadModel::OnFailedToDownload() {
  engine::Ref<AssetDownloadModel> self(this);
  GlobalCanvas::OpenMessagePopup(LocalizedString::Get("ad_error_title"), LocalizedString::Get("ad_error_body"), "",
                                 std::nullopt, [self] {
                                   if (self) self->TransitionToTitle();
                                 });
}

void AssetDownloadModel::TransitionToTitle() { TransitionSceneWhenIdle(SceneName::Title, {}); }

}  // namespace Vantor
