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
  std::uint64_t size = 0;  // inflated, as the archive states it
};

// What an archive may inflate to, each entry and all of them together. Opening checks the sizes
// the archive states against these and against what their compressed bytes can hold, before
// anything is allocated; reading never inflates an entry past its stated size.
struct ZipLimits {
  std::uint64_t entry = std::uint64_t{64} << 20;
  std::uint64_t archive = std::uint64_t{256} << 20;
};

// A zip archive read from memory; entries in the order of its central directory. Reads share one
// inflater and its buffer, so they take turns.
class ZipReader {
 public:
  static Result<ZipReader> Open(std::vector<std::uint8_t> bytes, ZipLimits limits = {});
  ZipReader(ZipReader&&) noexcept;
  ZipReader& operator=(ZipReader&&) noexcept;
  ~ZipReader();

  const std::vector<Entry>& entries() const;
  // One entry, whole and checked against its checksum.
  Result<std::vector<std::uint8_t>> Read(std::size_t index) const;
  // The same, into out, which holds exactly the entry's stated size (a json::ParseBuffer's
  // bytes, say, so that the entry is parsed where it was inflated).
  Result<void> ReadInto(std::size_t index, std::span<std::uint8_t> out) const;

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
