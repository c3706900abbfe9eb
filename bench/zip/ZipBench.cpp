// The deflate decoders Debian packages, each inflating every entry of the synthetic master-data
// archive whole and checking its CRC-32, against libzip's own reading (zlib underneath).
#include <benchmark/benchmark.h>
#include <isa-l/crc.h>
#include <isa-l/igzip_lib.h>
#include <libdeflate.h>
#include <zip.h>
#include <zlib.h>

#include <memory>
#include <vector>

#include "bench/SyntheticArchive.h"

namespace {

using bench::Abort;
using bench::RawEntry;

// Built on first use and shared by all benchmarks here, so the archive isn't made again for each.
// A stored entry would need no inflating and would blur the comparison, so one is enough to abort.
const bench::SyntheticArchive& Data() {
  static const bench::SyntheticArchive archive = [] {
    bench::SyntheticArchive read;
    for (const RawEntry& entry : read.entries()) {
      if (entry.stored) Abort("the decoders are measured on deflated entries only");
    }
    return read;
  }();
  return archive;
}

// Runs inside the timed loop. Each decoder has to deliver both the size and the checksum the
// archive records, so computing the CRC is part of every decoder's measured work.
void Check(const RawEntry& entry, std::size_t size, std::uint32_t crc) {
  if (size != entry.size || crc != entry.crc) Abort("an entry inflated wrong");
}

// Calls inflate for every entry with one reused buffer as large as the largest entry, so
// allocation stays out of the timing. The callback does its own checking and aborts on failure.
template <class Inflate>
void Run(benchmark::State& state, Inflate inflate) {
  const bench::SyntheticArchive& data = Data();
  std::vector<std::uint8_t> out(data.largest());
  for (auto _ : state) {
    for (const RawEntry& entry : data.entries()) inflate(entry, out.data());
    benchmark::DoNotOptimize(out.data());
  }
  // Throughput is counted in inflated bytes, not compressed ones, as in the other benchmarks here.
  state.SetBytesProcessed(state.iterations() * data.inflated());
}

// What the zip layer did before: libzip's reader, which inflates with zlib and checks the CRC.
void BM_LibzipRead(benchmark::State& state) {
  const bench::SyntheticArchive& data = Data();
  std::vector<std::uint8_t> out(data.largest());
  for (auto _ : state) {
    // The archive is opened anew in each iteration, so this figure includes reading its directory,
    // which the bare decoders don't do.
    zip_t* archive = data.Open();
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
      zip_file_t* file = zip_fopen_index(archive, static_cast<zip_uint64_t>(i), 0);
      if (!file || zip_fread(file, out.data(), out.size()) < 0) Abort("libzip cannot read an entry");
      zip_fclose(file);
    }
    // Closes the archive without writing anything back.
    zip_discard(archive);
    benchmark::DoNotOptimize(out.data());
  }
  state.SetBytesProcessed(state.iterations() * data.inflated());
}

void BM_Zlib(benchmark::State& state) {
  // Zeroed fields make zlib use its own allocation functions.
  z_stream stream{};
  // Negative window bits mean raw deflate data without a zlib header or trailer, which is how zip
  // entries hold it.
  if (inflateInit2(&stream, -MAX_WBITS) != Z_OK) Abort("zlib cannot start");
  Run(state, [&](const RawEntry& entry, std::uint8_t* out) {
    // Keeps the allocated window but clears the state and total_out, which Check reads after each
    // entry.
    inflateReset(&stream);
    // The cast only satisfies the field's type; inflate doesn't write to its input.
    stream.next_in = const_cast<Bytef*>(entry.bytes.data());
    stream.avail_in = static_cast<uInt>(entry.bytes.size());
    stream.next_out = out;
    stream.avail_out = static_cast<uInt>(entry.size);
    // The output room is exactly the entry's size, so one call with Z_FINISH must reach the end of
    // the stream. Any other result aborts.
    if (inflate(&stream, Z_FINISH) != Z_STREAM_END) Abort("zlib cannot inflate an entry");
    Check(entry, stream.total_out, static_cast<std::uint32_t>(crc32(0, out, static_cast<uInt>(stream.total_out))));
  });
  inflateEnd(&stream);
}

void BM_Libdeflate(benchmark::State& state) {
  // One decompressor serves all entries and iterations, so its allocation isn't measured.
  libdeflate_decompressor* decompressor = libdeflate_alloc_decompressor();
  Run(state, [&](const RawEntry& entry, std::uint8_t* out) {
    std::size_t size = 0;
    // Because size is passed, an output shorter than expected still counts as success here; Check
    // then catches it.
    if (libdeflate_deflate_decompress(decompressor, entry.bytes.data(), entry.bytes.size(), out, entry.size,
                                      &size) != LIBDEFLATE_SUCCESS) {
      Abort("libdeflate cannot inflate an entry");
    }
    Check(entry, size, libdeflate_crc32(0, out, size));
  });
  libdeflate_free_decompressor(decompressor);
}

// ISA-L computes the CRC while it inflates.
void BM_Isal(benchmark::State& state) {
  // Kept on the heap because the state holds its tables and buffers within itself and is large.
  auto inflater = std::make_unique<inflate_state>();
  Run(state, [&](const RawEntry& entry, std::uint8_t* out) {
    isal_inflate_init(inflater.get());
    // Set after the init, which resets the flag. This mode takes raw deflate data and computes the
    // gzip CRC-32, the same checksum zip uses.
    inflater->crc_flag = ISAL_GZIP_NO_HDR;
    inflater->next_in = const_cast<std::uint8_t*>(entry.bytes.data());
    inflater->avail_in = static_cast<std::uint32_t>(entry.bytes.size());
    inflater->next_out = out;
    inflater->avail_out = static_cast<std::uint32_t>(entry.size);
    if (isal_inflate_stateless(inflater.get()) != ISAL_DECOMP_OK) Abort("ISA-L cannot inflate an entry");
    Check(entry, inflater->total_out, inflater->crc);
  });
}

// The checksums alone, over the inflated entries.
template <class Crc>
void RunCrc(benchmark::State& state, Crc crc) {
  const bench::SyntheticArchive& data = Data();
  // All entries are inflated before the loop, so only the checksums are timed. The order follows
  // entries(), which lets index i pair the bytes with their recorded CRC.
  std::vector<std::vector<std::uint8_t>> inflated;
  libdeflate_decompressor* decompressor = libdeflate_alloc_decompressor();
  for (const RawEntry& entry : data.entries()) {
    auto& out = inflated.emplace_back(entry.size);
    libdeflate_deflate_decompress(decompressor, entry.bytes.data(), entry.bytes.size(), out.data(), out.size(),
                                  nullptr);
  }
  libdeflate_free_decompressor(decompressor);
  for (auto _ : state) {
    for (std::size_t i = 0; i < inflated.size(); ++i) {
      // Comparing with the archive's value also covers the inflation above: wrong bytes would
      // abort here.
      if (crc(inflated[i]) != data.entries()[i].crc) Abort("a checksum differs");
    }
  }
  state.SetBytesProcessed(state.iterations() * data.inflated());
}

void BM_Crc32Zlib(benchmark::State& state) {
  RunCrc(state, [](const std::vector<std::uint8_t>& b) {
    return static_cast<std::uint32_t>(crc32(0, b.data(), static_cast<uInt>(b.size())));
  });
}

void BM_Crc32Libdeflate(benchmark::State& state) {
  RunCrc(state, [](const std::vector<std::uint8_t>& b) { return libdeflate_crc32(0, b.data(), b.size()); });
}

// The reflected gzip variant gives the same values as zlib's crc32 from a start of 0; another
// polynomial or bit order would fail the comparison.
void BM_Crc32Isal(benchmark::State& state) {
  RunCrc(state, [](const std::vector<std::uint8_t>& b) { return crc32_gzip_refl(0, b.data(), b.size()); });
}

BENCHMARK(BM_LibzipRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Zlib)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Libdeflate)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Isal)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Crc32Zlib)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Crc32Libdeflate)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Crc32Isal)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
