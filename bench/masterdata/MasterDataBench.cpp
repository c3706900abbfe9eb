// Loading a large saved master-data archive, against the floor set by the libraries alone: the
// same save file decrypted, unzipped and every entry parsed by simdjson, nothing more.
#include <benchmark/benchmark.h>
#include <simdjson.h>
#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "data/LocalSaveData.h"
#include "data/MasterData.h"
#include "engine/core/App.h"
#include "engine/zip/Zip.h"

namespace {

namespace fs = std::filesystem;
using Vantor::LocalSaveData;

[[noreturn]] void Abort(const std::string& why) {
  std::fprintf(stderr, "bench_masterdata: %s\n", why.c_str());
  std::exit(1);
}

// A persistent folder of its own holding the synthetic archive as save file 3.
class SavedArchive {
 public:
  SavedArchive() {
    std::string folder = (fs::temp_directory_path() / "vantor-bench-XXXXXX").string();
    if (!mkdtemp(folder.data())) Abort("cannot make a temporary folder");
    folder_ = folder;
    engine::AppConfig config;
    config.persistentDataPath = folder_;
    app_ = std::make_unique<engine::App>(config);

    const fs::path path = fs::path(VANTOR_BINARY_DIR) / "fixtures" / "masterdata_bench.zip";
    std::ifstream in(path, std::ios::binary);
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (bytes.empty()) Abort("no archive at " + path.string() + " (built by the masterdata_bench_archive target)");
    auto archive = engine::zip::ZipReader::Open(bytes);
    if (!archive) Abort(archive.error());
    for (const auto& entry : archive->entries()) jsonBytes_ += static_cast<std::int64_t>(entry.size);
    if (!LocalSaveData::Save(bytes, LocalSaveData::Key::DataTableZipFile)) Abort("cannot save the archive");
  }
  ~SavedArchive() {
    app_.reset();
    std::error_code error;
    fs::remove_all(folder_, error);
  }

  std::int64_t jsonBytes() const { return jsonBytes_; }

 private:
  std::string folder_;
  std::unique_ptr<engine::App> app_;
  std::int64_t jsonBytes_ = 0;
};

SavedArchive& Saved() {
  static SavedArchive saved;
  return saved;
}

std::vector<std::uint8_t> Decrypt() {
  auto loaded = LocalSaveData::LoadAsByteArray(LocalSaveData::Key::DataTableZipFile);
  if (!loaded || !loaded->has_value()) Abort("the saved archive cannot be read");
  return std::move(**loaded);
}

void BM_LoadFromLocalIfExists(benchmark::State& state) {
  const std::int64_t json = Saved().jsonBytes();
  for (auto _ : state) {
    auto result = Vantor::MasterData::Instance().LoadFromLocalIfExists();
    if (!result.ok()) Abort(result.error);
  }
  state.SetBytesProcessed(state.iterations() * json);
  state.counters["json_mb"] = static_cast<double>(json) / (1024 * 1024);
}

void BM_DecryptUnzipSimdjsonParse(benchmark::State& state) {
  const std::int64_t json = Saved().jsonBytes();
  simdjson::dom::parser parser;
  for (auto _ : state) {
    auto archive = engine::zip::ZipReader::Open(Decrypt());
    if (!archive) Abort(archive.error());
    for (std::size_t i = 0; i < archive->entries().size(); ++i) {
      auto bytes = archive->Read(i);
      if (!bytes) Abort(bytes.error());
      auto document = parser.parse(bytes->data(), bytes->size());
      if (document.error()) Abort(simdjson::error_message(document.error()));
      benchmark::DoNotOptimize(document.value_unsafe());
    }
  }
  state.SetBytesProcessed(state.iterations() * json);
}

// The two steps before parsing, to show where the floor's time goes.
void BM_DecryptUnzip(benchmark::State& state) {
  const std::int64_t json = Saved().jsonBytes();
  for (auto _ : state) {
    auto archive = engine::zip::ZipReader::Open(Decrypt());
    if (!archive) Abort(archive.error());
    for (std::size_t i = 0; i < archive->entries().size(); ++i) {
      auto bytes = archive->Read(i);
      if (!bytes) Abort(bytes.error());
      benchmark::DoNotOptimize(bytes->data());
    }
  }
  state.SetBytesProcessed(state.iterations() * json);
}

void BM_Decrypt(benchmark::State& state) {
  const std::int64_t json = Saved().jsonBytes();
  for (auto _ : state) benchmark::DoNotOptimize(Decrypt().data());
  state.SetBytesProcessed(state.iterations() * json);
}

BENCHMARK(BM_LoadFromLocalIfExists)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecryptUnzipSimdjsonParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecryptUnzip)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Decrypt)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
