/*
 * Reads a zip file from the build folder into memory and keeps, for each entry, its compressed
 * bytes beside the sizes and CRC its directory records. The constructor does all the reading, and
 * after it the object only hands out const views. Open gives a fresh libzip handle over the same
 * bytes, and the constructor lists the entries through one. A failure ends the program through
 * Abort, so a constructed object is complete.
 */
#pragma once

// The synthetic master-data archive that the release build makes for the benchmarks, read once,
// with each entry's bytes as they lie in it.
#include <zip.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "bench/BenchPaths.h"

namespace bench {

// Exits with status 1 instead of returning, so callers need no path for going on after a failure.
[[noreturn]] inline void Abort(const std::string& why) {
  std::fprintf(stderr, "benchmark: %s\n", why.c_str());
  std::exit(1);
}

struct RawEntry {
  std::vector<std::uint8_t> bytes;  // the raw deflate stream, or the stored entry itself
  std::size_t size = 0;              // inflated
  // CRC-32 of the inflated bytes, not of the raw stream.
  std::uint32_t crc = 0;
  bool stored = false;
};

class SyntheticArchive {
 public:
  SyntheticArchive() {
    const auto path = BinaryDir() / "fixtures" / "masterdata_bench.zip";
    std::ifstream in(path, std::ios::binary);
    bytes_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // A missing file and an empty one both end up here.
    if (bytes_.empty()) Abort("no archive at " + path.string() + " (built by the masterdata_bench_archive target)");
    zip_t* archive = Open();
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
      zip_stat_t stat;
      if (zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &stat) != 0) Abort("cannot list the archive");
      RawEntry& entry = entries_.emplace_back();
      entry.bytes.resize(stat.comp_size);
      entry.size = stat.size;
      entry.crc = stat.crc;
      entry.stored = stat.comp_method == ZIP_CM_STORE;
      // ZIP_FL_COMPRESSED makes libzip hand over the stream without inflating it, so the read must
      // give exactly comp_size bytes.
      zip_file_t* file = zip_fopen_index(archive, static_cast<zip_uint64_t>(i), ZIP_FL_COMPRESSED);
      if (!file || zip_fread(file, entry.bytes.data(), stat.comp_size) != static_cast<zip_int64_t>(stat.comp_size)) {
        Abort("cannot read a raw stream");
      }
      zip_fclose(file);
      largest_ = std::max(largest_, entry.size);
      inflated_ += static_cast<std::int64_t>(entry.size);
    }
    zip_discard(archive);
  }

  const std::vector<std::uint8_t>& bytes() const { return bytes_; }
  const std::vector<RawEntry>& entries() const { return entries_; }
  std::size_t largest() const { return largest_; }
  std::int64_t inflated() const { return inflated_; }

  // libzip's view of the archive in memory; the caller discards it.
  zip_t* Open() const {
    zip_error_t error;
    zip_error_init(&error);
    // The 0 tells libzip not to free the buffer. It reads from bytes_ in place, so this object
    // must outlive the handle.
    zip_source_t* source = zip_source_buffer_create(bytes_.data(), bytes_.size(), 0, &error);
    zip_t* archive = source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr;
    if (!archive) Abort("libzip cannot open the archive");
    return archive;
  }

 private:
  std::vector<std::uint8_t> bytes_;
  std::vector<RawEntry> entries_;
  std::size_t largest_ = 0;
  std::int64_t inflated_ = 0;
};

}  // namespace bench
