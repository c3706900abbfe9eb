// Loading a large saved master-data archive, against two stacks of the libraries alone on the same
// archive: the common one (libzip's own reading, zlib underneath, then simdjson's DOM parse of
// every entry) and the floor (libdeflate inflating each entry's raw stream, then the same parse).
// BM_Ratios runs the three in turn each iteration and prints the load's time against each, its
// megabytes of JSON a second, and the most memory the load took above the process before it.
#include <benchmark/benchmark.h>
#include <libdeflate.h>
#include <malloc.h>
#include <simdjson.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zip.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "bench/SyntheticArchive.h"
#include "data/LocalSaveData.h"
#include "data/MasterData.h"
#include "engine/core/App.h"

namespace {

namespace fs = std::filesystem;
using Vantor::LocalSaveData;
using bench::Abort;
using bench::RawEntry;

void Load() {
  auto result = Vantor::MasterData::Instance().LoadFromLocalIfExists();
  if (!result.ok()) Abort(result.error);
}

// One reused buffer with the padding simdjson reads past a text.
class Padded {
 public:
  std::uint8_t* Reserve(std::size_t size) {
    if (size + simdjson::SIMDJSON_PADDING > bytes_.size()) bytes_.resize(size + simdjson::SIMDJSON_PADDING);
    std::memset(bytes_.data() + size, 0, simdjson::SIMDJSON_PADDING);
    return bytes_.data();
  }

 private:
  std::vector<std::uint8_t> bytes_;
};

void Parse(simdjson::dom::parser& parser, const std::uint8_t* text, std::size_t size) {
  simdjson::dom::element document;
  if (auto error = parser.parse(text, size, false).get(document)) Abort(simdjson::error_message(error));
  benchmark::DoNotOptimize(document);
}

// The synthetic archive, saved as the save file the load reads in a persistent folder of its own.
class Archive {
 public:
  Archive() {
    std::string folder = (fs::temp_directory_path() / "vantor-bench-XXXXXX").string();
    if (!mkdtemp(folder.data())) Abort("cannot make a temporary folder");
    folder_ = folder;
    engine::AppConfig config;
    config.persistentDataPath = folder_;
    app_ = std::make_unique<engine::App>(config);
    if (!LocalSaveData::Save(zip_.bytes(), LocalSaveData::Key::DataTableZipFile)) Abort("cannot save the archive");
    peakKiB_ = PeakOfALoadKiB();
  }
  ~Archive() {
    app_.reset();
    std::error_code error;
    fs::remove_all(folder_, error);
  }

  std::int64_t jsonBytes() const { return zip_.inflated(); }
  double peakMb() const { return static_cast<double>(peakKiB_) * 1024 / 1e6; }
  double jsonMb() const { return static_cast<double>(zip_.inflated()) / 1e6; }

  // libzip reading every entry from the archive in memory, then simdjson's DOM parse of each.
  void CommonStack(simdjson::dom::parser& parser, Padded& buffer) const {
    zip_t* archive = zip_.Open();
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
      zip_stat_t stat;
      zip_file_t* file = nullptr;
      if (zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &stat) != 0 ||
          !(file = zip_fopen_index(archive, static_cast<zip_uint64_t>(i), 0))) {
        Abort("libzip cannot open an entry");
      }
      std::uint8_t* text = buffer.Reserve(stat.size);
      if (zip_fread(file, text, stat.size) != static_cast<zip_int64_t>(stat.size)) Abort("libzip cannot read an entry");
      zip_fclose(file);
      Parse(parser, text, stat.size);
    }
    zip_discard(archive);
  }

  // Each raw stream inflated by libdeflate, then parsed: the least the libraries can do.
  void Floor(libdeflate_decompressor* decompressor, simdjson::dom::parser& parser, Padded& buffer) const {
    for (const RawEntry& entry : zip_.entries()) {
      std::uint8_t* text = buffer.Reserve(entry.size);
      if (entry.stored) {
        std::memcpy(text, entry.bytes.data(), entry.size);
      } else if (libdeflate_deflate_decompress(decompressor, entry.bytes.data(), entry.bytes.size(), text, entry.size,
                                               nullptr) != LIBDEFLATE_SUCCESS) {
        Abort("libdeflate cannot inflate an entry");
      }
      Parse(parser, text, entry.size);
    }
  }

 private:
  static long StatusKiB(const char* field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
      if (line.rfind(field, 0) == 0) return std::strtol(line.c_str() + std::strlen(field), nullptr, 10);
    }
    return -1;
  }

  // One load in a child forked before any load here: its resident high-water mark above what it
  // held when it started, code paged in on the way included.
  static long PeakOfALoadKiB() {
    int pipe[2];
    if (::pipe(pipe) != 0) Abort("no pipe");
    const pid_t child = fork();
    if (child == 0) {
      malloc_trim(0);
      std::ofstream("/proc/self/clear_refs") << "5";
      const long before = StatusKiB("VmRSS:");
      Load();
      const long peak = StatusKiB("VmHWM:") - before;
      _exit(before >= 0 && write(pipe[1], &peak, sizeof peak) == sizeof peak ? 0 : 1);
    }
    close(pipe[1]);
    long peak = -1;
    int status = 0;
    const bool got = read(pipe[0], &peak, sizeof peak) == sizeof peak;
    close(pipe[0]);
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0 || !got) {
      Abort("the loading child failed");
    }
    return peak;
  }

  bench::SyntheticArchive zip_;
  std::string folder_;
  std::unique_ptr<engine::App> app_;
  long peakKiB_ = 0;
};

Archive& Data() {
  static Archive archive;
  return archive;
}

void BM_LoadFromLocalIfExists(benchmark::State& state) {
  const std::int64_t json = Data().jsonBytes();
  for (auto _ : state) Load();
  state.SetBytesProcessed(state.iterations() * json);
}

void BM_CommonStack(benchmark::State& state) {
  const Archive& data = Data();
  simdjson::dom::parser parser;
  Padded buffer;
  for (auto _ : state) data.CommonStack(parser, buffer);
  state.SetBytesProcessed(state.iterations() * data.jsonBytes());
}

void BM_Floor(benchmark::State& state) {
  const Archive& data = Data();
  simdjson::dom::parser parser;
  Padded buffer;
  libdeflate_decompressor* decompressor = libdeflate_alloc_decompressor();
  for (auto _ : state) data.Floor(decompressor, parser, buffer);
  libdeflate_free_decompressor(decompressor);
  state.SetBytesProcessed(state.iterations() * data.jsonBytes());
}

// The save file read and decrypted, a step the load takes and the stacks do not.
void BM_Decrypt(benchmark::State& state) {
  const std::int64_t json = Data().jsonBytes();
  for (auto _ : state) {
    auto loaded = LocalSaveData::LoadAsByteArray(LocalSaveData::Key::DataTableZipFile);
    if (!loaded || !loaded->has_value()) Abort("the saved archive cannot be read");
    benchmark::DoNotOptimize((*loaded)->data());
  }
  state.SetBytesProcessed(state.iterations() * json);
}

// The load and both stacks in turn, so that a busy machine weighs on all three alike.
void BM_Ratios(benchmark::State& state) {
  const Archive& data = Data();
  simdjson::dom::parser parser;
  Padded buffer;
  libdeflate_decompressor* decompressor = libdeflate_alloc_decompressor();
  using Clock = std::chrono::steady_clock;
  Clock::duration load{}, common{}, floor{};
  for (auto _ : state) {
    const auto t0 = Clock::now();
    Load();
    const auto t1 = Clock::now();
    data.CommonStack(parser, buffer);
    const auto t2 = Clock::now();
    data.Floor(decompressor, parser, buffer);
    const auto t3 = Clock::now();
    load += t1 - t0;
    common += t2 - t1;
    floor += t3 - t2;
  }
  libdeflate_free_decompressor(decompressor);
  const double loadSeconds = std::chrono::duration<double>(load).count();
  state.counters["load_vs_common"] = loadSeconds / std::chrono::duration<double>(common).count();
  state.counters["load_vs_floor"] = loadSeconds / std::chrono::duration<double>(floor).count();
  state.counters["load_mb_per_s"] = data.jsonMb() * static_cast<double>(state.iterations()) / loadSeconds;
  state.counters["json_mb"] = data.jsonMb();
  state.counters["peak_mb"] = data.peakMb();
  state.counters["peak_vs_json"] = data.peakMb() / data.jsonMb();
}

BENCHMARK(BM_Ratios)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadFromLocalIfExists)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CommonStack)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Floor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Decrypt)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
