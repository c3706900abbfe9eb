#include "assets/AssetBundleDownloader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <memory>
#include <optional>
#include <set>

#include "assets/AssetUtil.h"
#include "assets/BundleTestSupport.h"
#include "assets/UserAssetBundleData.h"
#include "engine/assets/AssetBundle.h"
#include "engine/testing/HttpTestServer.h"
#include "player/PlayerStateSupport.h"
#include "util/Settings.h"

namespace Vantor {
namespace {

namespace fs = std::filesystem;

// "b7" and the like; built by append because g++ 12 warns falsely on a literal plus a temporary.
std::string Numbered(const char* prefix, int n) { return std::string(prefix).append(std::to_string(n)); }
using engine::testing::AnswerGate;
using engine::testing::ScriptedResponse;

constexpr std::size_t kMiB = 1024 * 1024;

class Downloader : public testing::PlayerStateFixture {
 protected:
  void SetUp() override {
    PlayerStateFixture::SetUp();
    scoped.emplace(testing::WithAssetBase(server.BaseUrl()));
  }
  void TearDown() override {
    downloader.reset();
    PlayerStateFixture::TearDown();
  }

  static std::string PathOf(const std::string& name, const std::string& hash) {
    return "/assets/android/" + name + "-" + hash;
  }
  // Serves a bundle; a gated one answers when the test opens its gate.
  std::shared_ptr<AnswerGate> Serve(const std::string& name, const std::string& hash, std::size_t bytes,
                                    bool gated = false) {
    ScriptedResponse response = ScriptedResponse::Text(200, std::string(bytes, 'b'), "application/octet-stream");
    if (gated) response.gate = std::make_shared<AnswerGate>();
    server.Route("GET", PathOf(name, hash), response);
    return response.gate;
  }
  void Start(std::vector<DownloadAssetBundleInfo> list, int64_t fetchedUpdatedAt = 0) {
    downloader = std::make_unique<AssetBundleDownloader>();
    downloader->DownloadRequiredAssetBundle(
        std::move(list), fetchedUpdatedAt, [this] { ++completed; },
        [this] {
          ++errors;
          recordedAtError = UserAssetBundleData::Instance().DownloadedAssetBundles().size();
        },
        [this](int64_t bytes) { progress.push_back(bytes); });
  }
  bool Ended() const { return completed + errors > 0; }
  std::vector<std::string> RequestedPaths() const {
    std::vector<std::string> paths;
    for (const auto& request : server.Requests()) paths.push_back(request.path);
    return paths;
  }
  // Bundles in the saved record; -1 while nothing is saved.
  static int SavedBundleCount() {
    auto text = LocalSaveData::LoadAsString(Key::UserAssetBundleData);
    if (!text || text->empty()) return -1;
    auto saved = engine::json::Read<UserAssetBundleData>(*text);
    return saved ? static_cast<int>(saved->DownloadedAssetBundles().size()) : -2;
  }
  static std::size_t RecordedCount() { return UserAssetBundleData::Instance().DownloadedAssetBundles().size(); }
  static fs::path BundleFolder() { return LocalSaveDataFileName::ExternalAssetPath(); }

  engine::testing::HttpTestServer server;
  std::optional<ScopedSettings> scoped;
  std::unique_ptr<AssetBundleDownloader> downloader;
  int completed = 0;
  int errors = 0;
  std::size_t recordedAtError = 0;
  std::vector<int64_t> progress;
};

TEST_F(Downloader, SixteenWorkersTakeBundlesFromTheEndOfTheList) {
  std::vector<DownloadAssetBundleInfo> list;
  std::vector<std::shared_ptr<AnswerGate>> gates;
  for (int i = 0; i < 20; ++i) {
    gates.push_back(Serve(Numbered("b", i), "h", 10, true));
    list.emplace_back(Numbered("b", i) + "-h-1", 10);
  }
  Start(list);
  ASSERT_TRUE(StepUntilReal([&] { return server.RequestCount() == 16; }));
  const std::vector<std::string> paths = RequestedPaths();
  const std::set<std::string> first(paths.begin(), paths.end());
  std::set<std::string> expected;
  for (int i = 4; i < 20; ++i) expected.insert(PathOf(Numbered("b", i), "h"));
  EXPECT_EQ(first, expected) << "positions 19 down to 4";

  // Each finished bundle frees a worker, which takes the next from the end.
  for (int taken = 3, done = 19; taken >= 0; --taken, --done) {
    gates[static_cast<std::size_t>(done)]->Open();
    ASSERT_TRUE(StepUntilReal([&] { return server.RequestCount() == static_cast<std::size_t>(20 - taken); }));
    EXPECT_EQ(RequestedPaths().back(), PathOf(Numbered("b", taken), "h"));
  }
  for (auto& gate : gates) gate->Open();
  ASSERT_TRUE(StepUntilReal([&] { return Ended(); }));
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(errors, 0);
  EXPECT_EQ(RecordedCount(), 20u);
  EXPECT_EQ(server.RequestCount(), 20u);
}

TEST_F(Downloader, TheRecordIsSavedEveryThreeMebibytesAndAtTheEnd) {
  // The saved record's bundle count after each bundle finishes, one at a time; the last after the run.
  auto run = [&](int bundles) {
    std::vector<std::shared_ptr<AnswerGate>> gates;
    std::vector<DownloadAssetBundleInfo> list;
    const std::string hash = Numbered("r", bundles);
    for (int i = 0; i < bundles; ++i) {
      gates.push_back(Serve(Numbered("m", i), hash, kMiB, true));
      list.emplace_back(Numbered("m", i) + "-" + hash + "-1", kMiB);
    }
    UserAssetBundleData::Instance().ClearAllDownloadedAssetBundle();
    EXPECT_TRUE(LocalSaveData::Delete(Key::UserAssetBundleData));
    completed = errors = 0;
    Start(list);
    std::vector<int> saved;
    for (int i = bundles - 1; i >= 0; --i) {
      gates[static_cast<std::size_t>(i)]->Open();
      const std::size_t finished = static_cast<std::size_t>(bundles - i);
      EXPECT_TRUE(StepUntilReal([&] { return RecordedCount() == finished && (i > 0 || Ended()); }));
      saved.push_back(SavedBundleCount());
    }
    EXPECT_EQ(completed, 1);
    return saved;
  };
  EXPECT_EQ(run(7), (std::vector<int>{-1, -1, 3, 3, 3, 6, 7})) << "seven bundles of 1 MiB";
  EXPECT_EQ(run(2), (std::vector<int>{-1, 2})) << "2 MiB: once, at the end";
}

TEST_F(Downloader, AnEmptyListCompletesAtOnceAfterSavingAndAZeroStampKeepsTheOld) {
  UserAssetBundleData::Instance().AssetUpdatedAt = 5;
  Start({}, 77);
  EXPECT_EQ(completed, 1) << "before a frame has run";
  EXPECT_EQ(UserAssetBundleData::Instance().AssetUpdatedAt, 77);
  EXPECT_EQ(ReadSave(Key::UserAssetBundleData), R"({"downloaded_asset_bundles":{},"asset_updated_at":77})");

  Serve("a", "h", 10);
  Start({DownloadAssetBundleInfo("a-h-1", 10)}, 0);
  ASSERT_TRUE(StepUntilReal([&] { return completed == 2; }));
  EXPECT_EQ(UserAssetBundleData::Instance().AssetUpdatedAt, 77);
  EXPECT_EQ(ReadSave(Key::UserAssetBundleData), R"({"downloaded_asset_bundles":{"a":"h"},"asset_updated_at":77})");
  EXPECT_EQ(errors, 0);
}

TEST_F(Downloader, OneFailureEndsTheRunOnceTheBundlesInFlightHaveFinished) {
  // b17 fails at once; b16..b2 are in flight meanwhile; b1 and b0 are never taken.
  std::vector<DownloadAssetBundleInfo> list;
  std::vector<std::shared_ptr<AnswerGate>> gates;
  for (int i = 0; i < 18; ++i) {
    const std::string name = Numbered("b", i);
    if (i == 17) {
      server.Route("GET", PathOf(name, "new"), ScriptedResponse::Text(404, "<html>not here</html>", "text/html"));
    } else {
      gates.push_back(Serve(name, "new", 10, true));
    }
    list.emplace_back(name + "-new-1", 10);
  }
  testing::InstallBundleFile("b17", "old", "the old version");
  ASSERT_TRUE(UserAssetBundleData::Instance().Save());

  Start(list, 99);
  ASSERT_TRUE(StepUntilReal([&] { return server.RequestCount() == 16; }));
  StepUntilReal([] { return false; }, 0.3);
  EXPECT_EQ(errors, 0) << "the bundles in flight are still running";
  for (auto& gate : gates) gate->Open();
  ASSERT_TRUE(StepUntilReal([&] { return Ended(); }));
  Step(10);

  EXPECT_EQ(errors, 1);
  EXPECT_EQ(completed, 0);
  EXPECT_EQ(recordedAtError, 15u) << "the bundles in flight finished and were recorded first";
  EXPECT_EQ(server.RequestCount(), 16u) << "no bundle is taken after the failure";
  EXPECT_FALSE(UserAssetBundleData::Instance().IsDownloaded("b17"));
  EXPECT_TRUE(fs::is_empty(BundleFolder() / "b17")) << "neither the old file nor a partial one";
  EXPECT_NE(UserAssetBundleData::Instance().AssetUpdatedAt, 99);
  EXPECT_EQ(SavedBundleCount(), 0) << "saved when b17's old entry went, not at the failure";
}

TEST_F(Downloader, EveryKindOfFailedTransferLeavesNoFileAndNoEntry) {
  ScriptedResponse cut = ScriptedResponse::Text(200, std::string(20000, 'b'));
  cut.dropAfterBytes = 5000;
  ScriptedResponse dropped;
  dropped.drop = true;
  const std::vector<std::pair<std::string, ScriptedResponse>> failures{
      {"not_found", ScriptedResponse::Text(404, "")},
      {"server_error", ScriptedResponse::Text(500, "<html><body>Internal error</body></html>", "text/html")},
      {"cut_off", cut},
      {"dropped", dropped},
  };
  for (const auto& [name, response] : failures) {
    server.Route("GET", PathOf(name, "h"), response);
    completed = errors = 0;
    Start({DownloadAssetBundleInfo(name + "-h-1", 20000)});
    ASSERT_TRUE(StepUntilReal([&] { return Ended(); })) << name;
    EXPECT_EQ(errors, 1) << name;
    EXPECT_FALSE(UserAssetBundleData::Instance().IsDownloaded(name)) << name;
    EXPECT_TRUE(fs::is_empty(BundleFolder() / name)) << name;
  }
}

TEST_F(Downloader, ProgressRisesToTheTotal) {
  const std::vector<std::pair<std::string, std::size_t>> bundles{{"p0", 300000}, {"p1", 120000}, {"p2", 64}};
  std::vector<DownloadAssetBundleInfo> list;
  int64_t total = 0;
  for (const auto& [name, size] : bundles) {
    ScriptedResponse response = ScriptedResponse::Text(200, std::string(size, 'b'), "application/octet-stream");
    response.chunkSize = 16384;
    response.chunkDelaySeconds = 0.005;
    server.Route("GET", PathOf(name, "h"), response);
    list.emplace_back(name + "-h-1", static_cast<int64_t>(size));
    total += static_cast<int64_t>(size);
  }
  Start(list);
  ASSERT_TRUE(StepUntilReal([&] { return Ended(); }));
  ASSERT_EQ(completed, 1);
  ASSERT_FALSE(progress.empty());
  EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
  EXPECT_EQ(progress.back(), total);
  EXPECT_TRUE(std::any_of(progress.begin(), progress.end(), [&](int64_t p) { return p > 0 && p < total; }));
}

TEST_F(Downloader, ListedSizesNeverMakeTheProgressNegative) {
  constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
  struct Case {
    const char* name;
    int count;
    int64_t listedSize;
    bool saturates;
  };
  const Case cases[] = {
      {"sixteen at the 64-bit limit", 16, kMax, true},
      {"a negative size", 1, std::numeric_limits<int64_t>::min(), false},
  };
  int run = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string hash = Numbered("run", ++run);
    std::vector<DownloadAssetBundleInfo> list;
    for (int i = 0; i < c.count; ++i) {
      // Half the body at once, the rest after a pause: every bundle is in flight at rate 0.5.
      ScriptedResponse half = ScriptedResponse::Text(200, std::string(2000, 'b'), "application/octet-stream");
      half.chunkSize = 1000;
      half.chunkDelaySeconds = 0.4;
      const std::string name = Numbered("huge", i);
      server.Route("GET", PathOf(name, hash), half);
      list.emplace_back(name + "-" + hash + "-1", c.listedSize);
    }
    completed = errors = 0;
    progress.clear();
    Start(list);
    ASSERT_TRUE(StepUntilReal([&] { return Ended(); }));
    EXPECT_EQ(completed, 1);
    ASSERT_FALSE(progress.empty());
    EXPECT_GE(*std::min_element(progress.begin(), progress.end()), 0);
    EXPECT_EQ(std::count(progress.begin(), progress.end(), kMax) > 0, c.saturates) << "the sum stops at the limit";
    EXPECT_EQ(progress.back(), 2000 * c.count) << "the bytes received once all have finished";
  }
}

TEST_F(Downloader, ABundlePastTheCacheCapIsStoppedAndFails) {
  ScriptedResponse huge;
  huge.headers.Set("Content-Type", "application/octet-stream");
  huge.body = std::string(64 * 1024, 'b');
  huge.repeatedLength = engine::AssetBundle::kMaxFileBytes + 1;
  server.Route("GET", PathOf("huge", "h"), huge);
  Start({DownloadAssetBundleInfo("huge-h-1", 10)});
  ASSERT_TRUE(StepUntilReal([&] { return Ended(); }, 20));
  EXPECT_EQ(errors, 1);
  EXPECT_EQ(completed, 0);
  EXPECT_FALSE(UserAssetBundleData::Instance().IsDownloaded("huge"));
  EXPECT_TRUE(fs::is_empty(BundleFolder() / "huge")) << "nothing is stored";
}

TEST_F(Downloader, ARunDeletesWhatAKilledRunLeftInsideTheBundleFolderOnly) {
  const fs::path outside = fs::path(persistentPath()) / "outside";
  testing::WriteWholeFile(outside / "kept", "not ours");
  testing::InstallBundleFile("a", "h1", "the recorded version");
  ASSERT_TRUE(UserAssetBundleData::Instance().Save());
  const std::vector<std::pair<fs::path, bool>> files{
      {BundleFolder() / "a" / "h1", true},
      {BundleFolder() / "a" / "h0", false},              // an old version never deleted
      {BundleFolder() / "a" / "h2.Ab12Cd.part", false},  // a transfer cut off by the kill
      {BundleFolder() / "b" / "hb", false},              // fetched, but the record was never saved
      {BundleFolder() / "b" / "hb.Xy34Zw.part", false},
      {BundleFolder() / "top", true},                    // no bundle file
      {BundleFolder() / "a" / "sub" / "file", true},
      {BundleFolder() / "bad name" / "file", true},
  };
  for (const auto& [path, kept] : files)
    if (!fs::exists(path)) testing::WriteWholeFile(path, "left");
  fs::create_directory_symlink(outside, BundleFolder() / "linked");
  fs::create_symlink(outside / "kept", BundleFolder() / "a" / "link");
  Serve("c", "hc", 10);

  Start({DownloadAssetBundleInfo("c-hc-1", 10)});
  ASSERT_TRUE(StepUntilReal([&] { return Ended(); }));
  EXPECT_EQ(completed, 1);
  for (const auto& [path, kept] : files) EXPECT_EQ(fs::exists(path), kept) << path;
  EXPECT_EQ(engine::testing::ReadFile(outside / "kept"), "not ours");
  EXPECT_TRUE(fs::is_symlink(BundleFolder() / "linked"));
  EXPECT_TRUE(fs::is_symlink(BundleFolder() / "a" / "link"));
  EXPECT_TRUE(fs::exists(BundleFolder() / "c" / "hc"));
  EXPECT_EQ(engine::testing::ReadFile(BundleFolder() / "a" / "h1"), "the recorded version");

  // Deleting a recorded bundle whose folder is a link does not reach through it either.
  UserAssetBundleData::Instance().AddDownloadedAssetBundle("linked", "kept");
  UserAssetBundleData::Instance().DeleteDownloadedAssetBundle("linked");
  EXPECT_EQ(engine::testing::ReadFile(outside / "kept"), "not ours");
}

TEST_F(Downloader, ARunLeavesTheFilesOfAnotherRunInFlight) {
  auto gate = Serve("first", "h", 5000, true);
  Start({DownloadAssetBundleInfo("first-h-1", 5000)});
  ASSERT_TRUE(StepUntilReal([&] { return server.RequestCount() == 1; }));
  auto partial = [&] {
    for (const auto& entry : fs::directory_iterator(BundleFolder() / "first"))
      if (entry.path().extension() == ".part") return true;
    return false;
  };
  ASSERT_TRUE(partial());

  AssetBundleDownloader other;
  int otherCompleted = 0;
  other.DownloadRequiredAssetBundle({}, 0, [&] { ++otherCompleted; }, {}, {});
  EXPECT_EQ(otherCompleted, 1);
  EXPECT_TRUE(partial()) << "the other run's transfer is no leftover";
  gate->Open();
  ASSERT_TRUE(StepUntilReal([&] { return Ended(); }));
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(engine::testing::ReadFile(BundleFolder() / "first" / "h"), std::string(5000, 'b'));
}

TEST_F(Downloader, RefusedNamesAndHashesFetchAndTouchNothingAndFailTheRun) {
  testing::WriteWholeFile(fs::path(persistentPath()) / "outside", "keep");
  testing::WriteWholeFile(BundleFolder() / "top", "keep");
  Serve("fine", "h", 10);
  // Taken from the end: the fine bundle first, then the refused ones.
  Start({DownloadAssetBundleInfo("..-h-1", 10), DownloadAssetBundleInfo("a/b-h-1", 10),
         DownloadAssetBundleInfo("ok-..-1", 10), DownloadAssetBundleInfo("-h-1", 10),
         DownloadAssetBundleInfo("fine-h-1", 10)});
  ASSERT_TRUE(StepUntilReal([&] { return Ended(); }));
  EXPECT_EQ(errors, 1);
  EXPECT_EQ(completed, 0);
  EXPECT_EQ(RequestedPaths(), std::vector<std::string>{PathOf("fine", "h")});
  EXPECT_EQ(engine::testing::ReadFile(fs::path(persistentPath()) / "outside"), "keep");
  EXPECT_EQ(engine::testing::ReadFile(BundleFolder() / "top"), "keep");
  std::set<std::string> entries;
  for (const auto& entry : fs::directory_iterator(BundleFolder())) entries.insert(entry.path().filename().string());
  EXPECT_EQ(entries, (std::set<std::string>{"fine", "top"}));
  EXPECT_TRUE(UserAssetBundleData::Instance().IsDownloaded("fine"));
}

TEST_F(Downloader, AKeyWithOneDashIsFetchedFromTheNameAndTheDash) {
  UserAssetBundleData::Instance().AddDownloadedAssetBundle("one_dash", "h1");
  Network::ApiResponseSchema::Definition::Asset asset;
  asset.values = {{std::string("one_dash-h2"), 10, 0}};
  auto required = AssetUtil::CalcRequiredDownloadList(&asset);
  ASSERT_EQ(required.size(), 1u) << "its empty hash differs from the recorded one";
  server.Route("GET", "/assets/android/one_dash-", ScriptedResponse::Text(200, "content"));
  Start(required);
  ASSERT_TRUE(StepUntilReal([&] { return Ended(); }));
  EXPECT_EQ(RequestedPaths(), std::vector<std::string>{"/assets/android/one_dash-"});
  // The file of an empty hash would be the bundle's folder itself: the transfer cannot be kept.
  EXPECT_EQ(errors, 1);
  EXPECT_FALSE(UserAssetBundleData::Instance().IsDownloaded("one_dash"));
  EXPECT_TRUE(fs::is_empty(BundleFolder() / "one_dash"));
}

TEST_F(Downloader, ANameListedTwiceIsFetchedOnceAtItsLastEntry) {
  Serve("a", "h1", 10);
  Serve("a", "h3", 10);
  Serve("b", "h2", 10);
  Start({DownloadAssetBundleInfo("a-h1-1", 10), DownloadAssetBundleInfo("b-h2-1", 10),
         DownloadAssetBundleInfo("a-h3-1", 10)});
  ASSERT_TRUE(StepUntilReal([&] { return Ended(); }));
  Step(5);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(errors, 0);
  std::vector<std::string> paths = RequestedPaths();
  std::sort(paths.begin(), paths.end());
  EXPECT_EQ(paths, (std::vector<std::string>{PathOf("a", "h3"), PathOf("b", "h2")}));
  EXPECT_EQ(UserAssetBundleData::Instance().DownloadedAssetBundles().at("a"), "h3");
  EXPECT_EQ(progress.back(), 20);
}

TEST_F(Downloader, DestroyingTheDownloaderEndsTheRunWithoutCallbacksOrFiles) {
  ScriptedResponse slow = ScriptedResponse::Text(200, std::string(200000, 'b'), "application/octet-stream");
  slow.chunkSize = 1000;
  slow.chunkDelaySeconds = 0.01;
  server.Route("GET", PathOf("slow", "h"), slow);
  Start({DownloadAssetBundleInfo("slow-h-1", 200000)});
  ASSERT_TRUE(StepUntilReal([&] { return !progress.empty() && progress.back() > 0; }));

  downloader.reset();
  Step(5);
  EXPECT_FALSE(Ended());
  EXPECT_FALSE(UserAssetBundleData::Instance().IsDownloaded("slow"));
  EXPECT_TRUE(fs::is_empty(BundleFolder() / "slow")) << "the partial file is removed";
}

}  // namespace
}  // namespace Vantor
