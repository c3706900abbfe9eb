#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/LocalSaveData.h"
#include "engine/core/App.h"

using Vantor::LocalSaveData;
using Key = Vantor::LocalSaveDataFileName::Key;

namespace {

// An engine whose persistent folder is a fresh temporary one.
class Engine {
 public:
  Engine() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "vantor-bench-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
    path_ = tmpl;
    engine::AppConfig config;
    config.persistentDataPath = path_;
    app_ = std::make_unique<engine::App>(config);
  }
  ~Engine() {
    app_.reset();
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }

 private:
  std::string path_;
  std::unique_ptr<engine::App> app_;
};

std::vector<std::uint8_t> Payload() {
  std::vector<std::uint8_t> bytes(1u << 20);
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i * 2654435761u >> 13);
  return bytes;
}

// One save and one load of a 1 MiB payload, with the flush to the device that each save makes.
void BM_SaveAndLoad1MiB(benchmark::State& state) {
  Engine engine;
  const auto payload = Payload();
  for (auto _ : state) {
    if (!LocalSaveData::Save(payload, Key::DataTableZipFile)) state.SkipWithError("save failed");
    auto loaded = LocalSaveData::LoadAsByteArray(Key::DataTableZipFile);
    if (!loaded || !loaded->has_value() || (*loaded)->size() != payload.size()) state.SkipWithError("load failed");
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * payload.size() * 2));
}
BENCHMARK(BM_SaveAndLoad1MiB)->Unit(benchmark::kMillisecond);

void BM_Load1MiB(benchmark::State& state) {
  Engine engine;
  const auto payload = Payload();
  if (!LocalSaveData::Save(payload, Key::DataTableZipFile)) state.SkipWithError("save failed");
  for (auto _ : state) {
    auto loaded = LocalSaveData::LoadAsByteArray(Key::DataTableZipFile);
    benchmark::DoNotOptimize(loaded);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * payload.size()));
}
BENCHMARK(BM_Load1MiB)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
