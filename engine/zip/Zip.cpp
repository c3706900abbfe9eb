#include "engine/zip/Zip.h"

#include <libdeflate.h>
#include <zip.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace engine::zip {

namespace {

std::string ErrorText(zip_error_t* error) {
  std::string text = zip_error_strerror(error);
  zip_error_fini(error);
  return text;
}

// Deflate spends at least two bits on a run of 258 bytes.
constexpr std::uint64_t kDeflateMaxRatio = 1032;

// The most that compressed bytes of this method can inflate to; methods of unknown ratio are
// bounded by the limits alone.
std::uint64_t MaxInflated(std::uint16_t method, std::uint64_t compressed) {
  switch (method) {
    case ZIP_CM_STORE: return compressed;
    case ZIP_CM_DEFLATE: return compressed * kDeflateMaxRatio;
    default: return UINT64_MAX;
  }
}

// Inflates the entry into out, which holds its stated size, and reads one byte more to catch an
// entry that holds more than it states.
std::string InflateByLibzip(zip_t* archive, std::size_t index, std::span<std::uint8_t> out) {
  zip_file_t* file = zip_fopen_index(archive, index, 0);
  if (!file) return zip_strerror(archive);
  std::size_t filled = 0;
  std::string failure;
  for (;;) {
    std::uint8_t extra;
    void* into = filled < out.size() ? static_cast<void*>(out.data() + filled) : &extra;
    zip_uint64_t want = filled < out.size() ? out.size() - filled : 1;
    zip_int64_t got = zip_fread(file, into, want);
    if (got < 0) {
      failure = zip_file_strerror(file);
      break;
    }
    if (got == 0) break;
    if (filled >= out.size()) {
      failure = "more data than its stated size";
      break;
    }
    filled += static_cast<std::size_t>(got);
  }
  zip_fclose(file);
  if (failure.empty() && filled != out.size()) failure = "less data than its stated size";
  return failure;
}

// How an entry lies in the archive, as its central directory record says.
struct Stream {
  std::uint16_t method = ZIP_CM_STORE;
  std::uint64_t compressed = 0;
  std::uint32_t crc = 0;
};

// Reads the entry's bytes as they lie in the archive: exactly its compressed size, no more.
std::string ReadRaw(zip_t* archive, std::size_t index, std::span<std::uint8_t> into) {
  zip_file_t* file = zip_fopen_index(archive, index, ZIP_FL_COMPRESSED);
  if (!file) return zip_strerror(archive);
  std::string failure;
  std::size_t filled = 0;
  while (filled < into.size()) {
    zip_int64_t got = zip_fread(file, into.data() + filled, into.size() - filled);
    if (got < 0) {
      failure = zip_file_strerror(file);
      break;
    }
    if (got == 0) {
      failure = "the archive ends inside it";
      break;
    }
    filled += static_cast<std::size_t>(got);
  }
  zip_fclose(file);
  return failure;
}

// Fills out, which holds the entry's stated size, with the entry inflated, and fails an entry that
// holds more or less than that. Deflated entries are inflated whole by libdeflate from their raw
// stream, several times faster than libzip's reading through zlib; stored ones are read in place.
// Both are checked against their CRC-32 here, as libzip would. Any other method is left to libzip,
// which checks it itself.
std::string Inflate(zip_t* archive, std::size_t index, const Stream& stream, std::vector<std::uint8_t>& raw,
                    libdeflate_decompressor* decompressor, std::span<std::uint8_t> out) {
  if (stream.method == ZIP_CM_STORE) {
    if (stream.compressed != out.size()) {
      return stream.compressed > out.size() ? "more data than its stated size" : "less data than its stated size";
    }
    if (std::string failure = ReadRaw(archive, index, out); !failure.empty()) return failure;
  } else if (stream.method == ZIP_CM_DEFLATE) {
    if (raw.size() < stream.compressed) raw.resize(static_cast<std::size_t>(stream.compressed));
    const std::span<std::uint8_t> deflated(raw.data(), static_cast<std::size_t>(stream.compressed));
    if (std::string failure = ReadRaw(archive, index, deflated); !failure.empty()) return failure;
    std::uint8_t none;
    std::size_t inflated = 0;
    switch (libdeflate_deflate_decompress(decompressor, deflated.data(), deflated.size(), out.empty() ? &none : out.data(),
                                          out.size(), &inflated)) {
      case LIBDEFLATE_SUCCESS: break;
      case LIBDEFLATE_INSUFFICIENT_SPACE: return "more data than its stated size";
      default: return "corrupt deflate stream";
    }
    if (inflated != out.size()) return "less data than its stated size";
  } else {
    return InflateByLibzip(archive, index, out);
  }
  if (libdeflate_crc32(0, out.data(), out.size()) != stream.crc) return "CRC error";
  return {};
}

}  // namespace

struct ZipReader::Impl {
  std::vector<std::uint8_t> bytes;  // libzip reads from these in place
  zip_t* archive = nullptr;
  std::vector<Entry> entries;
  std::vector<Stream> streams;  // one for each entry
  std::vector<std::uint8_t> raw;  // the raw stream being inflated, kept for the next one
  libdeflate_decompressor* decompressor = nullptr;

  ~Impl() {
    if (archive) zip_discard(archive);
    if (decompressor) libdeflate_free_decompressor(decompressor);
  }
};

ZipReader::ZipReader(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
ZipReader::ZipReader(ZipReader&&) noexcept = default;
ZipReader& ZipReader::operator=(ZipReader&&) noexcept = default;
ZipReader::~ZipReader() = default;

Result<ZipReader> ZipReader::Open(std::vector<std::uint8_t> bytes, ZipLimits limits) {
  auto impl = std::make_unique<Impl>();
  impl->bytes = std::move(bytes);
  if (impl->bytes.empty()) return Fail("not a zip archive: no bytes");
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* source = zip_source_buffer_create(impl->bytes.data(), impl->bytes.size(), 0, &error);
  if (!source) return Fail("not a zip archive: " + ErrorText(&error));
  impl->archive = zip_open_from_source(source, ZIP_RDONLY, &error);
  if (!impl->archive) {
    zip_source_free(source);
    return Fail("not a zip archive: " + ErrorText(&error));
  }
  zip_error_fini(&error);
  zip_int64_t count = zip_get_num_entries(impl->archive, 0);
  constexpr zip_uint64_t kNeeded =
      ZIP_STAT_NAME | ZIP_STAT_SIZE | ZIP_STAT_COMP_SIZE | ZIP_STAT_COMP_METHOD | ZIP_STAT_CRC;
  std::uint64_t total = 0;
  for (zip_int64_t i = 0; i < count; ++i) {
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(impl->archive, static_cast<zip_uint64_t>(i), 0, &stat) != 0 ||
        (stat.valid & kNeeded) != kNeeded) {
      return Fail("broken zip archive: entry " + std::to_string(i) + " cannot be listed");
    }
    const std::string states = std::string("zip entry ") + stat.name + " states " + std::to_string(stat.size) + " bytes";
    if (stat.size > limits.entry) return Fail(states + ", above the limit of " + std::to_string(limits.entry));
    const std::uint64_t compressed = std::min<std::uint64_t>(stat.comp_size, impl->bytes.size());
    if (stat.size > MaxInflated(stat.comp_method, compressed)) {
      return Fail(states + ", more than its " + std::to_string(compressed) + " compressed bytes can hold");
    }
    total += stat.size;
    if (total > limits.archive) {
      return Fail("zip archive states more than " + std::to_string(limits.archive) + " bytes in all");
    }
    impl->entries.push_back({stat.name, stat.size});
    impl->streams.push_back({stat.comp_method, stat.comp_size, stat.crc});
  }
  impl->decompressor = libdeflate_alloc_decompressor();
  if (!impl->decompressor) return Fail("out of memory");
  return ZipReader(std::move(impl));
}

const std::vector<Entry>& ZipReader::entries() const { return impl_->entries; }

Result<std::vector<std::uint8_t>> ZipReader::Read(std::size_t index) const {
  if (index >= impl_->entries.size()) return Fail("no zip entry " + std::to_string(index));
  std::vector<std::uint8_t> data(static_cast<std::size_t>(impl_->entries[index].size));
  if (auto read = ReadInto(index, data); !read) return Fail(read.error());
  return data;
}

Result<void> ZipReader::ReadInto(std::size_t index, std::span<std::uint8_t> out) const {
  if (index >= impl_->entries.size()) return Fail("no zip entry " + std::to_string(index));
  const Entry& entry = impl_->entries[index];
  if (out.size() != entry.size) {
    return Fail("zip entry " + entry.name + " holds " + std::to_string(entry.size) + " bytes, not " +
                std::to_string(out.size()));
  }
  const Stream& stream = impl_->streams[index];
  // A compressed size past the archive's end is never read, nor room made for it.
  std::string failure = stream.compressed > impl_->bytes.size()
                            ? "the archive ends inside it"
                            : Inflate(impl_->archive, index, stream, impl_->raw, impl_->decompressor, out);
  if (!failure.empty()) return Fail("cannot read zip entry " + entry.name + ": " + failure);
  return {};
}

std::string_view LastPathComponent(std::string_view name) {
  std::size_t slash = name.rfind('/');
  return slash == std::string_view::npos ? name : name.substr(slash + 1);
}

struct ZipWriter::Impl {
  zip_source_t* target = nullptr;  // the archive's bytes, kept past zip_close
  zip_t* archive = nullptr;
  std::string error;
  std::size_t count = 0;

  ~Impl() {
    if (archive) zip_discard(archive);
    if (target) zip_source_free(target);
  }
};

ZipWriter::ZipWriter() : impl_(std::make_unique<Impl>()) {
  zip_error_t error;
  zip_error_init(&error);
  impl_->target = zip_source_buffer_create(nullptr, 0, 0, &error);
  if (!impl_->target) {
    impl_->error = ErrorText(&error);
    return;
  }
  zip_source_keep(impl_->target);
  impl_->archive = zip_open_from_source(impl_->target, ZIP_TRUNCATE, &error);
  if (!impl_->archive) {
    impl_->error = ErrorText(&error);
    return;
  }
  zip_error_fini(&error);
}

ZipWriter::~ZipWriter() = default;

Result<void> ZipWriter::Add(std::string_view name, std::span<const std::uint8_t> data, bool compress) {
  if (!impl_->archive) return Fail("zip writer unusable: " + impl_->error);
  // libzip reads the data only when the archive is closed, so it gets a copy to own.
  void* copy = nullptr;
  if (!data.empty()) {
    copy = std::malloc(data.size());
    if (!copy) return Fail("out of memory");
    std::memcpy(copy, data.data(), data.size());
  }
  zip_source_t* source = zip_source_buffer(impl_->archive, copy, data.size(), copy ? 1 : 0);
  if (!source) {
    std::free(copy);
    return Fail(std::string("cannot add zip entry: ") + zip_strerror(impl_->archive));
  }
  std::string path(name);
  zip_int64_t index = zip_file_add(impl_->archive, path.c_str(), source, ZIP_FL_ENC_UTF_8);
  if (index < 0) {
    zip_source_free(source);
    return Fail("cannot add zip entry " + path + ": " + zip_strerror(impl_->archive));
  }
  zip_set_file_compression(impl_->archive, static_cast<zip_uint64_t>(index),
                           compress ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 0);
  ++impl_->count;
  return {};
}

Result<void> ZipWriter::Add(std::string_view name, std::string_view text, bool compress) {
  return Add(name, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()), compress);
}

Result<std::vector<std::uint8_t>> ZipWriter::Finish() {
  if (!impl_->archive) return Fail("zip writer unusable: " + impl_->error);
  if (impl_->count == 0) {
    // libzip writes nothing for an empty archive; the end record alone is a valid one.
    std::vector<std::uint8_t> empty(22, 0);
    empty[0] = 'P';
    empty[1] = 'K';
    empty[2] = 5;
    empty[3] = 6;
    return empty;
  }
  if (zip_close(impl_->archive) != 0) {
    std::string why = zip_strerror(impl_->archive);
    return Fail("cannot write zip archive: " + why);
  }
  impl_->archive = nullptr;
  zip_source_t* target = impl_->target;
  zip_stat_t stat;
  zip_stat_init(&stat);
  if (zip_source_stat(target, &stat) != 0 || zip_source_open(target) != 0) {
    return Fail("cannot read back the zip archive");
  }
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(stat.size));
  zip_int64_t got = zip_source_read(target, bytes.data(), bytes.size());
  zip_source_close(target);
  if (got < 0 || static_cast<std::uint64_t>(got) != stat.size) return Fail("cannot read back the zip archive");
  return bytes;
}

}  // namespace engine::zip
