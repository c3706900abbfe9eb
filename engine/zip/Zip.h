#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Result.h"

namespace engine::zip {

struct Entry {
  std::string name;  // the full path inside the archive, as UTF-8
  std::uint64_t size = 0;
};

// A zip archive read from memory; entries in the order of its central directory.
class ZipReader {
 public:
  // Entries larger than this are refused rather than allocated.
  static constexpr std::uint64_t kMaxEntrySize = std::uint64_t{512} << 20;

  static Result<ZipReader> Open(std::vector<std::uint8_t> bytes);
  ZipReader(ZipReader&&) noexcept;
  ZipReader& operator=(ZipReader&&) noexcept;
  ~ZipReader();

  const std::vector<Entry>& entries() const;
  // One entry, whole and checked against its checksum.
  Result<std::vector<std::uint8_t>> Read(std::size_t index) const;

 private:
  struct Impl;
  explicit ZipReader(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

// The file name of an entry: what follows its last '/'.
std::string_view LastPathComponent(std::string_view name);

// Builds an archive in memory, entries in the order they were added.
class ZipWriter {
 public:
  ZipWriter();
  ZipWriter(const ZipWriter&) = delete;
  ZipWriter& operator=(const ZipWriter&) = delete;
  ~ZipWriter();

  Result<void> Add(std::string_view name, std::span<const std::uint8_t> data, bool compress = true);
  Result<void> Add(std::string_view name, std::string_view text, bool compress = true);
  // The archive's bytes. The writer is spent afterwards.
  Result<std::vector<std::uint8_t>> Finish();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine::zip
