#include "assets/AssetBundleDownloader.h"

#include <limits>
#include <optional>

#include "assets/AssetBundleCache.h"
#include "assets/AssetUtil.h"
#include "assets/UserAssetBundleData.h"
#include "engine/assets/AssetBundle.h"
#include "engine/async/Scheduler.h"
#include "engine/net/HttpRequest.h"

namespace Vantor {
namespace {

constexpr int64_t kMaxBytes = std::numeric_limits<int64_t>::max();

// Listed sizes come from the server: sums stop at the largest count instead of wrapping.
int64_t SaturatingAdd(int64_t a, int64_t b) { return a > kMaxBytes - b ? kMaxBytes : a + b; }

// The bytes of a bundle in flight, from its listed size and its rate: rate × size in single
// precision, truncated and kept within 0 to the size (a negative size counts as none).
int64_t InFlightBytes(const AssetDownloadProgressData& progress) {
  if (progress.Size <= 0) return 0;
  const float bytes = progress.CurrentDownloadedRate * static_cast<float>(progress.Size);
  if (!(bytes > 0)) return 0;
  // The size as a float may lie above the largest integer: compare before converting.
  if (bytes >= static_cast<float>(progress.Size)) return progress.Size;
  return static_cast<int64_t>(bytes);
}

}  // namespace

void AssetBundleDownloader::DownloadRequiredAssetBundle(std::vector<DownloadAssetBundleInfo> requiredList,
                                                        int64_t fetchedUpdatedAt, Callback onCompleted,
                                                        Callback onError, UpdateCallback onUpdate) {
  if (IsRunning()) return;
  _requiredList = AssetUtil::KeepLastOfEachName(std::move(requiredList));
  AssetBundleCache::Instance().RemoveLoadedAssetBundles();
  // What a run that was killed left behind; another downloader's run may have files in flight.
  if (s_runsInFlight == 0) UserAssetBundleData::Instance().DeleteUnrecordedFiles();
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

// Counts a run from its start until it ends, whichever way.
struct AssetBundleDownloader::RunScope {
  RunScope() { ++s_runsInFlight; }
  ~RunScope() { --s_runsInFlight; }
  RunScope(const RunScope&) = delete;
  RunScope& operator=(const RunScope&) = delete;
};

engine::Task<> AssetBundleDownloader::Run(int64_t fetchedUpdatedAt, Callback onCompleted, Callback onError) {
  std::optional<RunScope> running(std::in_place);
  std::vector<engine::Task<>> workers;
  for (int i = 0; i < ConcurrentConnectingCountMax; ++i) workers.push_back(Work());
  co_await engine::WhenAll(std::move(workers));
  running.reset();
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
  // The cache refuses a larger file at first use: stop the transfer instead of storing it.
  request.SetMaxBodyBytes(engine::AssetBundle::kMaxFileBytes);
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
  int64_t bytes = _downloadedBytes > static_cast<uint64_t>(kMaxBytes) ? kMaxBytes : static_cast<int64_t>(_downloadedBytes);
  for (const auto& [name, progress] : _progress) bytes = SaturatingAdd(bytes, InFlightBytes(progress));
  _onUpdate(bytes);
}

}  // namespace Vantor
