/*
 * Tests the zip writer and reader against each other, against the command-line zip tools and
 * against archives damaged on purpose. Most tests build an archive in memory, some patch header
 * fields in its bytes, and then open and read it. Failures are expected at two stages: Open
 * refuses a broken structure and impossible or excessive sizes, while Read and ReadInto refuse a
 * single entry whose data does not fit its headers. The byte helpers find headers by signature and
 * entry name, so they need names that are unique in the archive.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/testing/EngineFixture.h"
#include "engine/zip/Zip.h"

namespace zip = engine::zip;

namespace {

std::string Text(const std::vector<std::uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }

// The order of the Add calls fixes the indices that the tests use. Entry 1 is added with
// compression off, so its text can be found byte for byte in the archive.
std::vector<std::uint8_t> BuildArchive() {
  zip::ZipWriter writer;
  std::string big(100000, 'x');
  EXPECT_TRUE(writer.Add("tables/scenario_messages_10.json", R"({"data":[10]})"));
  EXPECT_TRUE(writer.Add("scenario_messages_2.json", R"({"data":[2]})", false));
  EXPECT_TRUE(writer.Add("a/b/general.json", big));
  EXPECT_TRUE(writer.Add("empty.json", ""));
  auto bytes = writer.Finish();
  // EXPECT and not ASSERT, as a fatal assertion can only stand in a function that returns void.
  // The fallback below avoids dereferencing a failed result.
  EXPECT_TRUE(bytes) << bytes.error();
  return bytes ? *bytes : std::vector<std::uint8_t>{};
}

// Returns what the command writes to standard output, read until the pipe ends. The exit status is
// dropped and a failed popen gives an empty string, so a missing tool shows up only as wrong
// output in the caller.
std::string Shell(const std::string& command) {
  std::string out;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return out;
  char buf[4096];
  std::size_t n;
  while ((n = fread(buf, 1, sizeof buf, pipe)) > 0) out.append(buf, n);
  pclose(pipe);
  return out;
}

}  // namespace

TEST(Zip, EntriesInDirectoryOrderReadWhole) {
  auto reader = zip::ZipReader::Open(BuildArchive());
  ASSERT_TRUE(reader) << reader.error();
  const auto& entries = reader->entries();
  ASSERT_EQ(entries.size(), 4u);
  EXPECT_EQ(entries[0].name, "tables/scenario_messages_10.json");
  EXPECT_EQ(entries[1].name, "scenario_messages_2.json");
  EXPECT_EQ(entries[2].name, "a/b/general.json");
  EXPECT_EQ(entries[2].size, 100000u);
  EXPECT_EQ(Text(*reader->Read(0)), R"({"data":[10]})");
  EXPECT_EQ(Text(*reader->Read(1)), R"({"data":[2]})");
  EXPECT_EQ(reader->Read(2)->size(), 100000u);
  EXPECT_TRUE(reader->Read(3)->empty());
  // Four entries have the indices 0 to 3, so 4 is the first one past the end and must come back as
  // an error.
  EXPECT_FALSE(reader->Read(4));

  EXPECT_EQ(zip::LastPathComponent(entries[2].name), "general.json");
  EXPECT_EQ(zip::LastPathComponent("general.json"), "general.json");
  EXPECT_EQ(zip::LastPathComponent("dir/"), "");
}

TEST(Zip, InteroperatesWithTheCommandLineTools) {
  engine::testing::TempDir dir;
  const std::string ours = dir.path() + "/ours.zip";
  {
    auto bytes = BuildArchive();
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before unzip opens it.
    std::ofstream(ours, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                               static_cast<std::streamsize>(bytes.size()));
  }
  EXPECT_EQ(Shell("unzip -p '" + ours + "' tables/scenario_messages_10.json"), R"({"data":[10]})");

  {
    std::ofstream(dir.path() + "/z.json") << "zz";
    std::ofstream(dir.path() + "/a.json") << "aa";
  }
  const std::string theirs = dir.path() + "/theirs.zip";
  // z.json is named before a.json so that a reader that sorted its entries would be caught.
  Shell("cd '" + dir.path() + "' && zip -q theirs.zip z.json a.json");
  std::ifstream in(theirs, std::ios::binary);
  // The extra parentheses round the first argument are needed: without them the line would declare
  // a function.
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto reader = zip::ZipReader::Open(std::move(bytes));
  ASSERT_TRUE(reader) << reader.error();
  ASSERT_EQ(reader->entries().size(), 2u);
  EXPECT_EQ(reader->entries()[0].name, "z.json");
  EXPECT_EQ(Text(*reader->Read(1)), "aa");
}

TEST(Zip, BrokenArchivesAreErrors) {
  auto good = BuildArchive();
  EXPECT_FALSE(zip::ZipReader::Open({}));
  EXPECT_FALSE(zip::ZipReader::Open(std::vector<std::uint8_t>(1000, 0x41)));
  // A zip's directory stands at its end, so the first half of the file has lost it.
  EXPECT_FALSE(zip::ZipReader::Open(std::vector<std::uint8_t>(good.begin(), good.begin() + good.size() / 2)));

  // Damage the stored entry's data: the archive opens, that entry fails its checksum.
  std::string stored = R"({"data":[2]})";
  // The search works because this entry is stored uncompressed. Flipping 0x20 in its fourth byte
  // turns data into dAta: the length stays the same, so only the checksum can tell.
  auto at = std::search(good.begin(), good.end(), stored.begin(), stored.end());
  ASSERT_NE(at, good.end());
  *(at + 3) ^= 0x20;
  auto reader = zip::ZipReader::Open(good);
  ASSERT_TRUE(reader) << reader.error();
  auto damaged = reader->Read(1);
  ASSERT_FALSE(damaged);
  EXPECT_NE(damaged.error().find("scenario_messages_2.json"), std::string::npos) << damaged.error();
  EXPECT_TRUE(reader->Read(0));
}

TEST(Zip, AnEmptyArchiveIsValid) {
  zip::ZipWriter writer;
  auto bytes = writer.Finish();
  ASSERT_TRUE(bytes);
  auto reader = zip::ZipReader::Open(*bytes);
  ASSERT_TRUE(reader) << reader.error();
  EXPECT_TRUE(reader->entries().empty());
}

namespace {

// Writes the low byte first, as zip fields are laid out: 10 becomes 0A 00 00 00. The caller must
// make sure that four bytes exist from at onwards.
void PutLe32(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

std::size_t Le16(const std::vector<std::uint8_t>& bytes, std::size_t at) {
  return static_cast<std::size_t>(bytes[at] | bytes[at + 1] << 8);
}

// Rewrites a field of the entry's local header (at localAt) and of its central directory record
// (at centralAt), as a hostile or damaged archive would.
void StateField(std::vector<std::uint8_t>& bytes, std::string_view name, std::size_t localAt, std::size_t centralAt,
                std::uint32_t value) {
  int patched = 0;
  // The bound keeps the 46 fixed bytes of a central record inside the buffer, so the signature and
  // length reads below need no checks of their own.
  for (std::size_t at = 0; at + 46 < bytes.size(); ++at) {
    if (bytes[at] != 'P' || bytes[at + 1] != 'K') continue;
    const bool local = bytes[at + 2] == 3 && bytes[at + 3] == 4;
    const bool central = bytes[at + 2] == 1 && bytes[at + 3] == 2;
    if (!local && !central) continue;
    // The name follows the fixed part of the header, which is 30 bytes long in a local header and
    // 46 in a central record. Its length is kept at offset 26 or 28.
    const std::size_t nameAt = at + (local ? 30 : 46);
    const std::size_t length = Le16(bytes, at + (local ? 26 : 28));
    if (length != name.size() || !std::equal(name.begin(), name.end(), bytes.begin() + nameAt)) continue;
    PutLe32(bytes, at + (local ? localAt : centralAt), value);
    ++patched;
  }
  // Exactly one local header and one central record must match, or the two would state different
  // values. A failed ASSERT here leaves only this helper: the calling test is marked as failed but
  // runs on.
  ASSERT_EQ(patched, 2) << name;
}

// The inflated size that the entry states.
void StateSize(std::vector<std::uint8_t>& bytes, std::string_view name, std::uint32_t size) {
  StateField(bytes, name, 22, 24, size);
}

std::vector<std::uint8_t> ArchiveOf(const std::vector<std::pair<std::string, std::string>>& files,
                                    bool compress = true) {
  zip::ZipWriter writer;
  for (const auto& [name, text] : files) EXPECT_TRUE(writer.Add(name, text, compress));
  auto bytes = writer.Finish();
  EXPECT_TRUE(bytes) << bytes.error();
  return bytes ? *bytes : std::vector<std::uint8_t>{};
}

// The text is 400 bytes long: 9 to open, 349 for forty objects and their digits with 1 more for
// each... of 39 commas counted in, and 2 to close.
std::string SampleTable() {
  std::string text = "{\"data\":[";
  for (int i = 0; i < 40; ++i) text += (i ? ",{\"id\":" : "{\"id\":") + std::to_string(i) + "}";
  return text + "]}";
}

}  // namespace

TEST(Zip, StatedSizesAreCheckedBeforeAnythingIsAllocated) {
  const std::string table = SampleTable();
  // Each stated size must make Open fail with a message that contains reason. 512 MiB breaks the
  // fixed limit. 1 MiB is within it, but deflate yields at most about 1032 bytes for each
  // compressed byte, too few here. The stored entry holds 400 bytes and states 401.
  struct Case {
    std::uint32_t stated;
    bool compress;
    const char* reason;
  };
  const Case cases[] = {
      {512u << 20, true, "states 536870912 bytes, above the limit of 67108864"},
      {1u << 20, true, "compressed bytes can hold"},
      {static_cast<std::uint32_t>(table.size() + 1), false, "compressed bytes can hold"},
  };
  for (const auto& c : cases) {
    auto bytes = ArchiveOf({{"general.json", table}}, c.compress);
    StateSize(bytes, "general.json", c.stated);
    auto reader = zip::ZipReader::Open(bytes);
    ASSERT_FALSE(reader) << c.stated;
    EXPECT_NE(reader.error().find("general.json"), std::string::npos) << reader.error();
    EXPECT_NE(reader.error().find(c.reason), std::string::npos) << reader.error();
  }

  // The limits are the largest size of one entry and the sum over all entries, and both are
  // inclusive: two entries of 800 bytes pass with 800 and 1600, and fail when either is one lower.
  const auto two = ArchiveOf({{"a.json", std::string(800, 'a')}, {"b.json", std::string(800, 'b')}});
  EXPECT_TRUE(zip::ZipReader::Open(two, {800, 1600}));
  auto entry = zip::ZipReader::Open(two, {799, 1600});
  ASSERT_FALSE(entry);
  EXPECT_NE(entry.error().find("a.json states 800 bytes, above the limit of 799"), std::string::npos) << entry.error();
  auto archive = zip::ZipReader::Open(two, {800, 1599});
  ASSERT_FALSE(archive);
  EXPECT_NE(archive.error().find("more than 1599 bytes in all"), std::string::npos) << archive.error();
}

TEST(Zip, TheBestCompressionStillPassesTheRatioCheck) {
  // 16 MiB of equal bytes come close to the best ratio that deflate can reach, so a ratio check
  // set too tight would refuse this honest archive.
  const std::string zeros(16u << 20, '\0');
  auto reader = zip::ZipReader::Open(ArchiveOf({{"zeros.bin", zeros}}));
  ASSERT_TRUE(reader) << reader.error();
  auto read = reader->Read(0);
  ASSERT_TRUE(read) << read.error();
  EXPECT_EQ(read->size(), zeros.size());
}

TEST(Zip, AnEntryNeverInflatesPastItsStatedSize) {
  const std::string table = SampleTable();
  for (bool compress : {true, false}) {
    auto bytes = ArchiveOf({{"general.json", table}}, compress);
    // Stating 10 for a 400-byte table passes Open, as the data can easily hold that much. The
    // mismatch can only appear while reading.
    StateSize(bytes, "general.json", 10);
    auto reader = zip::ZipReader::Open(bytes);
    ASSERT_TRUE(reader) << reader.error();
    // The buffer is larger than the span handed over, so an overrun would land in the 54 marker
    // bytes after it and be seen, not corrupt other memory.
    std::vector<std::uint8_t> target(64, 0xEE);
    auto read = reader->ReadInto(0, std::span(target).first(10));
    ASSERT_FALSE(read);
    EXPECT_NE(read.error().find("general.json"), std::string::npos) << read.error();
    EXPECT_TRUE(std::all_of(target.begin() + 10, target.end(), [](std::uint8_t b) { return b == 0xEE; }));
    EXPECT_FALSE(reader->Read(0));
  }
}

TEST(Zip, ReadsIntoABufferOfTheStatedSizeOnly) {
  auto reader = zip::ZipReader::Open(BuildArchive());
  ASSERT_TRUE(reader) << reader.error();
  std::vector<std::uint8_t> exact(reader->entries()[0].size);
  ASSERT_TRUE(reader->ReadInto(0, exact));
  EXPECT_EQ(Text(exact), R"({"data":[10]})");
  // The entry has 13 bytes, so buffers of 14 and 12 are both refused: the size must match exactly,
  // and a larger buffer is not filled in part.
  std::vector<std::uint8_t> larger(exact.size() + 1);
  EXPECT_FALSE(reader->ReadInto(0, larger));
  EXPECT_FALSE(reader->ReadInto(0, std::span(larger).first(exact.size() - 1)));
  EXPECT_FALSE(reader->ReadInto(9, exact));
}

namespace {

std::uint32_t Le32(const std::vector<std::uint8_t>& bytes, std::size_t at) {
  // Le16 returns size_t, so the upper half is shifted as an unsigned value and cannot run into a
  // sign bit.
  return static_cast<std::uint32_t>(Le16(bytes, at) | Le16(bytes, at + 2) << 16);
}

// The compressed size and CRC-32 that the entry's central directory record states.
std::pair<std::uint32_t, std::uint32_t> CompressedSizeAndCrc(const std::vector<std::uint8_t>& bytes,
                                                              std::string_view name) {
  for (std::size_t at = 0; at + 46 < bytes.size(); ++at) {
    if (bytes[at] == 'P' && bytes[at + 1] == 'K' && bytes[at + 2] == 1 && bytes[at + 3] == 2 &&
        Le16(bytes, at + 28) == name.size() && std::equal(name.begin(), name.end(), bytes.begin() + at + 46)) {
      // In the record the CRC comes first, at offset 16, and the compressed size at 20; the pair
      // gives them the other way round.
      return {Le32(bytes, at + 20), Le32(bytes, at + 16)};
    }
  }
  ADD_FAILURE() << name;
  return {};
}

// A file that cannot be opened gives an empty vector, which ZipReader::Open refuses, so the
// failure appears at the caller's assertion.
std::vector<std::uint8_t> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

// Each damage to a deflated entry fails that entry, names it, and leaves the others readable.
TEST(Zip, ADamagedDeflateStreamIsAnError) {
  const std::string table = SampleTable();
  const auto good = ArchiveOf({{"general.json", table}, {"other.json", table}});
  const auto [compressed, crc] = CompressedSizeAndCrc(good, "general.json");
  struct Case {
    const char* what;
    // A plain function pointer takes only lambdas without captures, so the true compressed size
    // and checksum are passed in as arguments.
    void (*damage)(std::vector<std::uint8_t>& bytes, std::uint32_t compressed, std::uint32_t crc);
    const char* reason;
  };
  const Case cases[] = {
      {"a flipped bit in the stream",
       [](std::vector<std::uint8_t>& bytes, std::uint32_t, std::uint32_t) {
         const std::string name = "general.json";
         // The first match is the name in the local header, as the directory comes after all
         // entries. The byte changed is the seventh after that name.
         auto at = std::search(bytes.begin(), bytes.end(), name.begin(), name.end());
         *(at + static_cast<std::ptrdiff_t>(name.size()) + 6) ^= 0x10;
       },
       ""},
      {"a stream cut short",
       [](std::vector<std::uint8_t>& bytes, std::uint32_t compressed, std::uint32_t) {
         StateField(bytes, "general.json", 18, 20, compressed / 2);
       },
       ""},
      {"more inflated bytes stated than the stream holds",
       [](std::vector<std::uint8_t>& bytes, std::uint32_t, std::uint32_t) {
         // 401 bytes are stated where the stream yields 400. The compressed bytes could hold that
         // many, so Open accepts it and only inflating shows the shortfall.
         StateSize(bytes, "general.json", static_cast<std::uint32_t>(SampleTable().size() + 1));
       },
       "less data than its stated size"},
      {"a wrong checksum",
       [](std::vector<std::uint8_t>& bytes, std::uint32_t, std::uint32_t crc) {
         StateField(bytes, "general.json", 14, 16, crc ^ 1);
       },
       "CRC error"},
      {"a compressed size past the archive's end",
       [](std::vector<std::uint8_t>& bytes, std::uint32_t, std::uint32_t) {
         // Open does not refuse the whole archive for this: the entry's extent is checked when it
         // is read, so other.json stays readable.
         StateField(bytes, "general.json", 18, 20, 0x7FFFFFFF);
       },
       "the archive ends inside it"},
  };
  for (const Case& c : cases) {
    // A fresh copy for each case, so that damages do not add up.
    auto bytes = good;
    c.damage(bytes, compressed, crc);
    auto reader = zip::ZipReader::Open(bytes);
    ASSERT_TRUE(reader) << c.what << ": " << reader.error();
    auto read = reader->Read(0);
    ASSERT_FALSE(read) << c.what;
    EXPECT_NE(read.error().find("general.json"), std::string::npos) << c.what << ": " << read.error();
    EXPECT_NE(read.error().find(c.reason), std::string::npos) << c.what << ": " << read.error();
    auto other = reader->Read(1);
    ASSERT_TRUE(other) << c.what << ": " << other.error();
    EXPECT_EQ(Text(*other), table) << c.what;
  }
}

// Deflated and stored entries of any size, empty ones included, read back as written, however
// the reads of one archive follow each other.
TEST(Zip, EntriesOfEveryMethodAndSizeReadBack) {
  std::vector<std::pair<std::string, std::string>> files;
  std::string noise;
  // A fixed generator whose 32-bit state wraps round; its top byte gives the same noise on each
  // run, which deflate can hardly shrink.
  for (std::uint32_t i = 0, x = 1; i < 300000; ++i) noise.push_back(static_cast<char>((x = x * 1103515245u + 12345u) >> 24));
  for (const std::string& text : {std::string(), std::string("{}"), SampleTable(), noise, std::string(5u << 20, 'z')}) {
    files.push_back({"deflated_" + std::to_string(files.size()) + ".json", text});
  }
  zip::ZipWriter writer;
  for (const auto& [name, text] : files) {
    ASSERT_TRUE(writer.Add(name, text));
    // Each text is added twice in a row, deflated and then stored, so entries 2n and 2n + 1 both
    // belong to files[n]. Below, i / 2 relies on this: entry 9 is the stored form of files[4].
    ASSERT_TRUE(writer.Add("stored_" + name, text, false));
  }
  auto bytes = writer.Finish();
  ASSERT_TRUE(bytes) << bytes.error();
  auto reader = zip::ZipReader::Open(*bytes);
  ASSERT_TRUE(reader) << reader.error();
  ASSERT_EQ(reader->entries().size(), files.size() * 2);
  for (std::size_t pass = 0; pass < 2; ++pass) {
    // Reading backwards, and twice over, shows that a read does not depend on the one before it.
    // The decrement inside the condition lets the unsigned index reach 0 without wrapping.
    for (std::size_t i = reader->entries().size(); i-- > 0;) {
      auto read = reader->Read(i);
      ASSERT_TRUE(read) << reader->entries()[i].name << ": " << read.error();
      EXPECT_EQ(Text(*read), files[i / 2].second) << reader->entries()[i].name;
    }
  }
}

TEST(Zip, OtherMethodsAreLeftToLibzipAndEncryptedEntriesRefused) {
  engine::testing::TempDir dir;
  std::string text;
  for (int i = 0; i < 2000; ++i) text += "{\"id\":" + std::to_string(i) + "},";
  std::ofstream(dir.path() + "/bz.json") << text;
  Shell("cd '" + dir.path() + "' && zip -q -Z bzip2 bz.zip bz.json && zip -q -P secret locked.zip bz.json");

  auto bzip2 = zip::ZipReader::Open(ReadFile(dir.path() + "/bz.zip"));
  ASSERT_TRUE(bzip2) << bzip2.error();
  auto read = bzip2->Read(0);
  ASSERT_TRUE(read) << read.error();
  EXPECT_EQ(Text(*read), text);

  auto locked = zip::ZipReader::Open(ReadFile(dir.path() + "/locked.zip"));
  ASSERT_TRUE(locked) << locked.error();
  // The encrypted archive opens because its directory is still readable; the refusal comes with
  // the read and names the entry.
  auto refused = locked->Read(0);
  ASSERT_FALSE(refused);
  EXPECT_NE(refused.error().find("bz.json"), std::string::npos) << refused.error();
}
