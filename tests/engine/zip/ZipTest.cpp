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

std::vector<std::uint8_t> BuildArchive() {
  zip::ZipWriter writer;
  std::string big(100000, 'x');
  EXPECT_TRUE(writer.Add("tables/scenario_messages_10.json", R"({"data":[10]})"));
  EXPECT_TRUE(writer.Add("scenario_messages_2.json", R"({"data":[2]})", false));
  EXPECT_TRUE(writer.Add("a/b/general.json", big));
  EXPECT_TRUE(writer.Add("empty.json", ""));
  auto bytes = writer.Finish();
  EXPECT_TRUE(bytes) << bytes.error();
  return bytes ? *bytes : std::vector<std::uint8_t>{};
}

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
    std::ofstream(ours, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                               static_cast<std::streamsize>(bytes.size()));
  }
  EXPECT_EQ(Shell("unzip -p '" + ours + "' tables/scenario_messages_10.json"), R"({"data":[10]})");

  {
    std::ofstream(dir.path() + "/z.json") << "zz";
    std::ofstream(dir.path() + "/a.json") << "aa";
  }
  const std::string theirs = dir.path() + "/theirs.zip";
  Shell("cd '" + dir.path() + "' && zip -q theirs.zip z.json a.json");
  std::ifstream in(theirs, std::ios::binary);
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
  EXPECT_FALSE(zip::ZipReader::Open(std::vector<std::uint8_t>(good.begin(), good.begin() + good.size() / 2)));

  // Damage the stored entry's data: the archive opens, that entry fails its checksum.
  std::string stored = R"({"data":[2]})";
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
