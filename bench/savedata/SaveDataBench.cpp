/*
 * Measures saving and loading local save data, first as a plain 1 MiB payload and then as a
 * master-data archive that inflates enormously. Each benchmark first creates an Engine, because
 * the App gives the save code a temporary persistent folder. All of them write under the same key,
 * each in its own folder. The last one loads in forked children, so that one load's memory can't
 * affect the next one's figure.
 */
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "data/LocalSaveData.h"
#include "data/MasterData.h"
#include "engine/core/App.h"
#include "engine/zip/Zip.h"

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
  // A fixed mixing formula: every run gets the same varied bytes instead of a block of zeros. The
  // product is shifted first and then cut to its low byte, so byte 1 is 324027 % 256 = 187.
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
    // Three things can go wrong: the load fails, it succeeds without finding a save, or the size
    // differs. The order matters, as each test relies on the one before it.
    if (!loaded || !loaded->has_value() || (*loaded)->size() != payload.size()) state.SkipWithError("load failed");
  }
  // Twice the payload, since each iteration both writes and reads it.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * payload.size() * 2));
}
BENCHMARK(BM_SaveAndLoad1MiB)->Unit(benchmark::kMillisecond);

void BM_Load1MiB(benchmark::State& state) {
  Engine engine;
  const auto payload = Payload();
  // Saved once outside the loop, so only reading is timed.
  if (!LocalSaveData::Save(payload, Key::DataTableZipFile)) state.SkipWithError("save failed");
  for (auto _ : state) {
    auto loaded = LocalSaveData::LoadAsByteArray(Key::DataTableZipFile);
    benchmark::DoNotOptimize(loaded);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * payload.size()));
}
BENCHMARK(BM_Load1MiB)->Unit(benchmark::kMillisecond);

// The second number in statm is the resident size in pages. With pages of 4096 bytes, 1000 pages
// become 4000 KiB. The result is 0 if the file can't be read.
long ResidentKiB() {
  long pages = 0, resident = 0;
  if (FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// A master-data save of about half a megabyte whose text file inflates to 500 MiB of blanks
// after a valid document. Each start-up load runs in a child process; peak_mib is the most it
// held above the process it started from.
void BM_StartUpLoadOfAnInflatingSave(benchmark::State& state) {
  Engine engine;
  {
    // The enclosing block frees the 500 MiB text and the archive before any child is forked, so
    // they don't weigh on the later measurements.
    std::string text = "{\"data\":{}}";
    text.resize(std::size_t{500} << 20, ' ');
    engine::zip::ZipWriter writer;
    if (!writer.Add("general.json", std::string_view("{\"data\":[{\"id\":1}]}")) ||
        !writer.Add("text_ui_en.json", std::string_view(text))) {
      state.SkipWithError("cannot build the archive");
      return;
    }
    auto archive = writer.Finish();
    if (!archive || !LocalSaveData::Save(*archive, Key::DataTableZipFile)) {
      state.SkipWithError("cannot save the archive");
      return;
    }
    state.counters["save_mib"] = static_cast<double>(archive->size()) / (1 << 20);
  }
  long peak = 0;
  for (auto _ : state) {
    // Taken just before the fork, because the child starts out with the parent's pages and only
    // the growth is of interest.
    const long before = ResidentKiB();
    pid_t child = fork();
    if (child == 0) {
      Vantor::MasterData::Instance().LoadFromLocalIfExists();
      // _exit skips static destructors and the flushing of output buffers inherited from the
      // parent. The load's outcome isn't reported; the status shows only that the child wasn't
      // killed.
      _exit(0);
    }
    int status = 0;
    rusage usage{};
    if (child < 0 || wait4(child, &status, 0, &usage) != child || !WIFEXITED(status)) {
      state.SkipWithError("the loading child failed");
      return;
    }
    // On Linux ru_maxrss is in KiB, the same unit as before. The largest growth of all iterations
    // is kept.
    peak = std::max(peak, usage.ru_maxrss - before);
  }
  state.counters["peak_mib"] = static_cast<double>(peak) / 1024;
}
BENCHMARK(BM_StartUpLoadOfAnInflatingSave)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
