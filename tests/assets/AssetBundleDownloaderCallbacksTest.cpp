#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "assets/AssetBundleDownloader.h"
#include "assets/BundleTestSupport.h"
#include "assets/UserAssetBundleData.h"
#include "engine/testing/HttpTestServer.h"
#include "player/PlayerStateSupport.h"

namespace Vantor {
namespace {

using engine::testing::ScriptedResponse;

// What the download screen does from the end of a run: the run has ended by then, so the
// downloader may be dropped or asked for the next run.
class DownloaderCallbacks : public testing::PlayerStateFixture {
 protected:
  void SetUp() override {
    PlayerStateFixture::SetUp();
    scoped.emplace(testing::WithAssetBase(server.BaseUrl()));
    downloader = std::make_unique<AssetBundleDownloader>();
  }
  void TearDown() override {
    downloader.reset();
    PlayerStateFixture::TearDown();
  }
  void Serve(int status) {
    server.Route("GET", "/assets/android/a-h", ScriptedResponse::Text(status, "bundle", "application/octet-stream"));
  }
  void Start(std::function<void()> onCompleted, std::function<void()> onError) {
    downloader->DownloadRequiredAssetBundle({DownloadAssetBundleInfo("a-h-1", 6)}, 7, std::move(onCompleted),
                                            std::move(onError), {});
  }

  engine::testing::HttpTestServer server;
  std::optional<ScopedSettings> scoped;
  std::unique_ptr<AssetBundleDownloader> downloader;
  int completed = 0;
  int errors = 0;
};

TEST_F(DownloaderCallbacks, ARunAskedForFromTheErrorOfTheLastRunIsMadeAndEnds) {
  Serve(503);
  std::function<void()> onError = [&] {
    if (++errors > 1) return;
    Serve(200);
    Start([&] { ++completed; }, onError);
  };
  Start([&] { ++completed; }, onError);
  ASSERT_TRUE(StepUntilReal([&] { return completed + errors > 1; })) << "the second run never ended";
  EXPECT_EQ(errors, 1);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(server.RequestCount(), 2u);
  EXPECT_TRUE(UserAssetBundleData::Instance().IsDownloaded("a"));
  EXPECT_FALSE(downloader->IsRunning());
}

// An empty list ends its run before DownloadRequiredAssetBundle returns; a run asked for from
// that callback must outlive the call that started the empty one.
TEST_F(DownloaderCallbacks, ARunAskedForFromAnEmptyRunsCallbackIsMadeAndEnds) {
  Serve(200);
  downloader->DownloadRequiredAssetBundle(
      {}, 0,
      [&] {
        ++completed;
        Start([&] { ++completed; }, [&] { ++errors; });
      },
      [&] { ++errors; }, {});
  EXPECT_EQ(completed, 1);
  EXPECT_TRUE(downloader->IsRunning());
  ASSERT_TRUE(StepUntilReal([&] { return completed + errors > 1; })) << "the second run never ended";
  EXPECT_EQ(completed, 2);
  EXPECT_EQ(errors, 0);
  EXPECT_EQ(server.RequestCount(), 1u);
  EXPECT_TRUE(UserAssetBundleData::Instance().IsDownloaded("a"));
}

TEST_F(DownloaderCallbacks, TheDownloaderMayBeDroppedFromEitherCallback) {
  for (int status : {200, 404}) {
    SCOPED_TRACE(status);
    downloader = std::make_unique<AssetBundleDownloader>();
    completed = errors = 0;
    Serve(status);
    Start(
        [&] {
          ++completed;
          downloader.reset();
        },
        [&] {
          ++errors;
          downloader.reset();
        });
    ASSERT_TRUE(StepUntilReal([&] { return completed + errors > 0; }));
    Step(3);
    EXPECT_EQ(completed + errors, 1);
    EXPECT_EQ(completed, status == 200 ? 1 : 0);
  }
}

}  // namespace
}  // namespace Vantor
