// Loading a large saved master-data archive, against two stacks of the libraries alone doing the
// same work on the same save file: reading it, decrypting it, then inflating, checking the CRC-32
// of and parsing every entry. The floor inflates each entry's raw stream with libdeflate where it
// lies in the decrypted archive and parses it with simdjson's DOM parser: the least the libraries
// can do. The common stack reads the entries through libzip (zlib underneath) instead.
//
// BM_LoadAgainstFloor runs the load and both stacks in turn each iteration, so that a busy machine
// weighs on all three alike, and prints each one's time per iteration beside the ratios made of
// those same times. The freeing of the tables of the previous load is timed apart (free_ms), and
// the process's very first load, with nothing warmed up yet, is reported on its own
// (first_load_ms). BM_Load and BM_Floor run one side alone, for a profiler.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <libdeflate.h>
#include <malloc.h>
#include <openssl/evp.h>
#include <simdjson.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "bench/SyntheticArchive.h"
#include "data/CryptoUtil.h"
#include "data/LocalSaveData.h"
#include "data/MasterData.h"
#include "engine/core/App.h"
#include "text/LocalizedString.h"

namespace {

namespace fs = std::filesystem;
using Vantor::LocalSaveData;
using bench::Abort;
using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

void Load() {
  auto result = Vantor::MasterData::Instance().LoadFromLocalIfExists();
  if (!result.ok()) Abort(result.error);
}

// Frees the tables and texts of the last load, which the next load would otherwise free first.
void FreeTables() {
  Vantor::MasterData::Instance().ReplaceTables(Vantor::MasterDataTables());
  if (auto reset = Vantor::LocalizedString::Instance().Reset(); !reset) Abort(reset.error());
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

std::uint16_t Le16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }
std::uint32_t Le32(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

// Where an entry's stream lies in the archive, found once from its directory.
struct Located {
  std::size_t offset = 0;
  std::size_t compressed = 0;
  std::size_t size = 0;
  std::uint32_t crc = 0;
  bool stored = false;
};

// The archive's central directory walked by hand (no zip64: the archive is some megabytes), each
// stream's place checked against the raw bytes libzip read.
std::vector<Located> Locate(const bench::SyntheticArchive& zip) {
  const std::vector<std::uint8_t>& bytes = zip.bytes();
  if (bytes.size() < 22) Abort("the archive has no end record");
  std::size_t end = bytes.size() - 22;
  while (Le32(&bytes[end]) != 0x06054b50) {
    if (end == 0) Abort("the archive has no end record");
    --end;
  }
  std::size_t at = Le32(&bytes[end + 16]);
  std::vector<Located> located;
  for (const bench::RawEntry& entry : zip.entries()) {
    if (at + 46 > bytes.size() || Le32(&bytes[at]) != 0x02014b50) Abort("the archive's directory is broken");
    const std::size_t local = Le32(&bytes[at + 42]);
    if (local + 30 > bytes.size()) Abort("the archive's directory is broken");
    Located place;
    place.offset = local + 30 + Le16(&bytes[local + 26]) + Le16(&bytes[local + 28]);
    place.compressed = entry.bytes.size();
    place.size = entry.size;
    place.crc = entry.crc;
    place.stored = entry.stored;
    if (place.offset + place.compressed > bytes.size() ||
        !std::equal(entry.bytes.begin(), entry.bytes.end(), bytes.data() + place.offset)) {
      Abort("an entry is not where the directory puts it");
    }
    located.push_back(place);
    at += 46 + Le16(&bytes[at + 28]) + Le16(&bytes[at + 30]) + Le16(&bytes[at + 32]);
  }
  return located;
}

// The synthetic archive, saved as the save file the load reads in a persistent folder of its own.
// It holds only entries the load reads: the tables and the texts of the current language.
class Archive {
 public:
  Archive() : located_(Locate(zip_)) {
    std::string folder = (fs::temp_directory_path() / "vantor-bench-XXXXXX").string();
    if (!mkdtemp(folder.data())) Abort("cannot make a temporary folder");
    folder_ = folder;
    engine::AppConfig config;
    config.persistentDataPath = folder_;
    app_ = std::make_unique<engine::App>(config);
    if (!LocalSaveData::Save(zip_.bytes(), LocalSaveData::Key::DataTableZipFile)) Abort("cannot save the archive");
    const auto key = LocalSaveData::Key::DataTableZipFile;
    path_ = (fs::path(folder_) / Vantor::LocalSaveDataFileName::GetGeneralFileName(key)).string();
    password_ = LocalSaveData::Name();
    positions_ = LocalSaveData::SwapPositionList();
    peakKiB_ = PeakOfALoadKiB();
    const auto start = Clock::now();
    Load();
    firstLoad_ = Seconds(Clock::now() - start);
  }
  ~Archive() {
    app_.reset();
    std::error_code error;
    fs::remove_all(folder_, error);
  }

  std::int64_t jsonBytes() const { return zip_.inflated(); }
  double jsonMb() const { return static_cast<double>(zip_.inflated()) / 1e6; }
  double peakMb() const { return static_cast<double>(peakKiB_) * 1024 / 1e6; }
  double firstLoadSeconds() const { return firstLoad_; }

  // The save file read whole and decrypted: the container's salt and IV unswapped, the key
  // derived from them, the rest deciphered. Answers the archive's bytes, in plain.
  std::span<const std::uint8_t> ReadAndDecrypt(std::vector<std::uint8_t>& file,
                                               std::vector<std::uint8_t>& plain) const {
    const int fd = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat st;
    if (fd < 0 || ::fstat(fd, &st) != 0) Abort("cannot open the save file");
    file.resize(static_cast<std::size_t>(st.st_size));
    for (std::size_t done = 0; done < file.size();) {
      const ssize_t n = ::read(fd, file.data() + done, file.size() - done);
      if (n <= 0) Abort("cannot read the save file");
      done += static_cast<std::size_t>(n);
    }
    ::close(fd);

    constexpr std::size_t kSalt = Vantor::CryptoUtil::SaltByteSize;
    if (file.size() < 2 * kSalt) Abort("the save file is too short");
    std::array<std::uint8_t, kSalt> salt;
    std::array<std::uint8_t, kSalt> iv;
    std::memcpy(salt.data(), file.data(), kSalt);
    std::memcpy(iv.data(), file.data() + kSalt, kSalt);
    for (int p : positions_) std::swap(salt[static_cast<std::size_t>(p)], iv[static_cast<std::size_t>(p)]);
    std::array<std::uint8_t, Vantor::CryptoUtil::KeyByteSize> key;
    if (PKCS5_PBKDF2_HMAC_SHA1(password_.data(), static_cast<int>(password_.size()), salt.data(), kSalt,
                               LocalSaveData::IterationCount, key.size(), key.data()) != 1) {
      Abort("PBKDF2 failed");
    }
    const std::size_t cipher = file.size() - 2 * kSalt;
    plain.resize(cipher + kSalt);
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    int written = 0;
    int last = 0;
    if (!ctx || EVP_DecryptInit_ex(ctx, EVP_aes_128_cbc(), nullptr, key.data(), iv.data()) != 1 ||
        EVP_DecryptUpdate(ctx, plain.data(), &written, file.data() + 2 * kSalt, static_cast<int>(cipher)) != 1 ||
        EVP_DecryptFinal_ex(ctx, plain.data() + written, &last) != 1) {
      Abort("cannot decrypt the save file");
    }
    EVP_CIPHER_CTX_free(ctx);
    return {plain.data(), static_cast<std::size_t>(written + last)};
  }

  // Each entry's raw stream inflated by libdeflate where it lies, its CRC-32 checked, then parsed.
  void Floor(libdeflate_decompressor* decompressor, simdjson::dom::parser& parser, Padded& buffer,
             std::vector<std::uint8_t>& file, std::vector<std::uint8_t>& plain) const {
    const std::span<const std::uint8_t> archive = ReadAndDecrypt(file, plain);
    for (const Located& entry : located_) {
      if (entry.offset + entry.compressed > archive.size()) Abort("the decrypted archive is cut short");
      const std::uint8_t* raw = archive.data() + entry.offset;
      std::uint8_t* text = buffer.Reserve(entry.size);
      if (entry.stored) {
        std::memcpy(text, raw, entry.size);
      } else if (libdeflate_deflate_decompress(decompressor, raw, entry.compressed, text, entry.size, nullptr) !=
                 LIBDEFLATE_SUCCESS) {
        Abort("libdeflate cannot inflate an entry");
      }
      if (libdeflate_crc32(0, text, entry.size) != entry.crc) Abort("an entry fails its CRC");
      Parse(parser, text, entry.size);
    }
  }

  // libzip reading every entry of the decrypted archive (checking each CRC itself), then
  // simdjson's DOM parse of each.
  void CommonStack(simdjson::dom::parser& parser, Padded& buffer, std::vector<std::uint8_t>& file,
                   std::vector<std::uint8_t>& plain) const {
    const std::span<const std::uint8_t> bytes = ReadAndDecrypt(file, plain);
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    zip_t* archive = source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr;
    if (!archive) Abort("libzip cannot open the archive");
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
  std::vector<Located> located_;
  std::string folder_;
  std::string path_;
  std::string password_;
  std::array<int, 5> positions_{};
  std::unique_ptr<engine::App> app_;
  long peakKiB_ = 0;
  double firstLoad_ = 0;
};

Archive& Data() {
  static Archive archive;
  return archive;
}

// What the stacks keep from one run to the next, as a program that reads archives often would.
struct StackState {
  simdjson::dom::parser parser;
  Padded buffer;
  std::vector<std::uint8_t> file;
  std::vector<std::uint8_t> plain;
  std::unique_ptr<libdeflate_decompressor, decltype(&libdeflate_free_decompressor)> decompressor{
      libdeflate_alloc_decompressor(), &libdeflate_free_decompressor};
};

void BM_LoadAgainstFloor(benchmark::State& state) {
  const Archive& data = Data();
  StackState stacks;
  Clock::duration freeing{}, load{}, floor{}, common{};
  for (auto _ : state) {
    const auto t0 = Clock::now();
    FreeTables();
    const auto t1 = Clock::now();
    Load();
    const auto t2 = Clock::now();
    data.Floor(stacks.decompressor.get(), stacks.parser, stacks.buffer, stacks.file, stacks.plain);
    const auto t3 = Clock::now();
    data.CommonStack(stacks.parser, stacks.buffer, stacks.file, stacks.plain);
    const auto t4 = Clock::now();
    freeing += t1 - t0;
    load += t2 - t1;
    floor += t3 - t2;
    common += t4 - t3;
  }
  const double runs = static_cast<double>(state.iterations());
  const auto ms = [runs](Clock::duration total) { return Seconds(total) * 1e3 / runs; };
  state.counters["load_ms"] = ms(load);
  state.counters["floor_ms"] = ms(floor);
  state.counters["load_vs_floor"] = Seconds(load) / Seconds(floor);
  state.counters["common_ms"] = ms(common);
  state.counters["load_vs_common"] = Seconds(load) / Seconds(common);
  state.counters["free_ms"] = ms(freeing);
  state.counters["first_load_ms"] = data.firstLoadSeconds() * 1e3;
  state.counters["load_mb_per_s"] = data.jsonMb() * runs / Seconds(load);
  state.counters["json_mb"] = data.jsonMb();
  state.counters["peak_mb"] = data.peakMb();
  state.counters["peak_vs_json"] = data.peakMb() / data.jsonMb();
}

void BM_Load(benchmark::State& state) {
  const std::int64_t json = Data().jsonBytes();
  for (auto _ : state) {
    state.PauseTiming();
    FreeTables();
    state.ResumeTiming();
    Load();
  }
  state.SetBytesProcessed(state.iterations() * json);
}

void BM_Floor(benchmark::State& state) {
  const Archive& data = Data();
  StackState stacks;
  for (auto _ : state) data.Floor(stacks.decompressor.get(), stacks.parser, stacks.buffer, stacks.file, stacks.plain);
  state.SetBytesProcessed(state.iterations() * data.jsonBytes());
}

BENCHMARK(BM_LoadAgainstFloor)->Unit(benchmark::kMillisecond)->MinTime(3);
BENCHMARK(BM_Load)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Floor)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
