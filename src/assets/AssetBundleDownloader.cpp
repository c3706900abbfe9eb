#include "assets/AssetBundleDownloader.h"

#include "assets/AssetBundleCache.h"
#include "assets/AssetUtil.h"
#include "assets/UserAssetBundleData.h"
#include "engine/async/Scheduler.h"
#include "engine/net/HttpRequest.h"

namespace Vantor {

void AssetBundleDownloader::DownloadRequiredAssetBundle(std::vector<DownloadAssetBundleInfo> requiredList,
                                                        int64_t fetchedUpdatedAt, Callback onCompleted,
                                                        Callback onError, UpdateCallback onUpdate) {
  if (IsRunning()) return;
  _requiredList = AssetUtil::KeepLastOfEachName(std::move(requiredList));
  AssetBundleCache::Instance().RemoveLoadedAssetBundles();
  _onUpdate = std::move(onUpdate);
  _progress.clear();
  for (const auto& info : _requiredList) _progress.Set(info.AssetBundleName, {info.Size, 0});
  _remainingCount = static_cast<int32_t>(_requiredList.size());
  _hasError = false;
  _downloadedBytes = 0;
  _bytesSinceSave = 0;
  _isRunning = true;
  const uint64_t runNumber = ++_runCount;
  engine::Task<> run = Run(fetchedUpdatedAt, std::move(onCompleted), std::move(onError));
  // A run that ended at once may have started the next one from its callback: keep that one.
  if (runNumber == _runCount) _run = std::move(run);
}

engine::Task<> AssetBundleDownloader::Run(int64_t fetchedUpdatedAt, Callback onCompleted, Callback onError) {
  std::vector<engine::Task<>> workers;
  for (int i = 0; i < ConcurrentConnectingCountMax; ++i) workers.push_back(Work());
  co_await engine::WhenAll(std::move(workers));
  _isRunning = false;
  if (_hasError) {
    if (onError) onError();
    co_return;
  }
  UserAssetBundleData& record = UserAssetBundleData::Instance();
  if (fetchedUpdatedAt != 0) record.AssetUpdatedAt = fetchedUpdatedAt;
  (void)record.Save();
  if (onCompleted) onCompleted();
}

engine::Task<> AssetBundleDownloader::Work() {
  while (!_hasError && _remainingCount > 0) {
    const DownloadAssetBundleInfo& info = _requiredList[static_cast<std::size_t>(_remainingCount - 1)];
    --_remainingCount;
    if (!co_await Download(info)) {
      _hasError = true;
      co_return;
    }
  }
}

engine::Task<bool> AssetBundleDownloader::Download(DownloadAssetBundleInfo info) {
  const auto uri = info.AssetBundleUri();
  if (!uri) co_return false;
  auto request = engine::HttpRequest::Get(*uri);
  request.SetTimeout(TimeoutSeconds);
  UserAssetBundleData::Instance().DeleteDownloadedAssetBundle(info.AssetBundleName);
  auto path = UserAssetBundleData::GetOrCreateSavePath(info.AssetBundleName, info.AssetHash);
  if (!path) co_return false;
  request.DownloadToFile(*path);
  request.Send();
  while (!request.IsDone()) {
    if (auto* progress = _progress.Find(info.AssetBundleName)) progress->CurrentDownloadedRate = request.DownloadProgress();
    ReportProgress();
    co_await engine::NextFrame();
  }
  if (request.IsNetworkError() || request.IsHttpError()) co_return false;

  _progress.Erase(info.AssetBundleName);
  _downloadedBytes += request.DownloadedBytes();
  _bytesSinceSave += request.DownloadedBytes();
  UserAssetBundleData& record = UserAssetBundleData::Instance();
  record.AddDownloadedAssetBundle(info.AssetBundleName, info.AssetHash);
  if (_bytesSinceSave >= SaveThreshold) {
    (void)record.Save();
    _bytesSinceSave = 0;
  }
  ReportProgress();
  co_return true;
}

void AssetBundleDownloader::ReportProgress() const {
  if (!_onUpdate) return;
  float inFlight = 0;
  for (const auto& [name, progress] : _progress) inFlight += progress.CurrentDownloadedRate * static_cast<float>(progress.Size);
  _onUpdate(static_cast<int64_t>(_downloadedBytes) + static_cast<int64_t>(inFlight));
}

}  // namespace Vantor
