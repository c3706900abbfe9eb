#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "assets/DownloadAssetBundleInfo.h"
#include "engine/async/Task.h"
#include "engine/json/OrderedMap.h"

namespace Vantor {

// Progress of one bundle of a run.
struct AssetDownloadProgressData {
  int64_t Size = 0;
  float CurrentDownloadedRate = 0;  // 0 to 1
};

// Fetches the bundles of one run into ExternalAssetPath/<name>/<hash> with parallel workers and
// keeps UserAssetBundleData up to date: each bundle's old entry and files are deleted before its
// transfer, a fetched bundle is recorded, and the record is saved every SaveThreshold bytes and at
// the end of a successful run. A run starts by deleting the files an interrupted run left in the
// bundle folders (UserAssetBundleData::DeleteUnrecordedFiles), unless another run is under way.
class AssetBundleDownloader {
 public:
  static constexpr int ConcurrentConnectingCountMax = 16;
  static constexpr uint64_t SaveThreshold = 3145728;
  static constexpr double TimeoutSeconds = 20;

  using Callback = std::function<void()>;
  using UpdateCallback = std::function<void(int64_t downloadedBytes)>;

  AssetBundleDownloader() = default;
  AssetBundleDownloader(const AssetBundleDownloader&) = delete;
  AssetBundleDownloader& operator=(const AssetBundleDownloader&) = delete;

  // Starts a run and returns at once; onUpdate gets the bytes downloaded so far (those of the
  // finished bundles and each bundle in flight's share of its listed size, at most the largest
  // int64_t), and exactly one of onCompleted and onError is called when the run ends. Workers
  // take bundles from the end of the list; a name listed twice is fetched once, at its last
  // entry. A bundle whose transfer fails or passes engine::AssetBundle::kMaxFileBytes (the
  // largest file the cache opens), or whose name or hash is refused (nothing is fetched or
  // touched for it), fails the run: the bundles in flight finish, no new one is taken, and
  // onError follows. A successful run stores a non-zero fetchedUpdatedAt and saves the record
  // before onCompleted.
  //
  // The run belongs to the downloader: destroying it ends the run with neither callback and
  // aborts the transfers in flight. A call while a run is under way is ignored; the run has ended
  // once its callback is called, so the callback may ask for the next run. An empty list calls
  // onCompleted before this returns, so that callback must not destroy the downloader.
  void DownloadRequiredAssetBundle(std::vector<DownloadAssetBundleInfo> requiredList, int64_t fetchedUpdatedAt,
                                   Callback onCompleted, Callback onError, UpdateCallback onUpdate);
  bool IsRunning() const { return _isRunning && _run.IsValid() && !_run.IsCompleted(); }

 private:
  engine::Task<> Run(int64_t fetchedUpdatedAt, Callback onCompleted, Callback onError);
  engine::Task<> Work();
  engine::Task<bool> Download(DownloadAssetBundleInfo info);
  void ReportProgress() const;

  std::vector<DownloadAssetBundleInfo> _requiredList;
  UpdateCallback _onUpdate;
  engine::OrderedMap<std::string, AssetDownloadProgressData> _progress;
  int32_t _remainingCount = 0;
  bool _hasError = false;
  uint64_t _downloadedBytes = 0;
  uint64_t _bytesSinceSave = 0;
  // Cleared before the run's callback is called.
  bool _isRunning = false;
  uint64_t _runCount = 0;
  engine::Task<> _run;
  struct RunScope;
  static inline int s_runsInFlight = 0;
};

}  // namespace Vantor
