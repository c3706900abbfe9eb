/*
 * Checks that resource reads stay below one root folder, and that the root comes from an
 * environment variable or, without it, from the source tree. The single test builds a small tree,
 * points the variable at it, tries good and escaping paths, and then unsets it.
 */
#include "engine/assets/BuiltinResources.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/testing/EngineFixture.h"
#include "engine/testing/TestPaths.h"

namespace engine {
namespace {

TEST(BuiltinResourcesTest, ReadsFilesUnderTheRootOnly) {
  testing::TempDir root;
  std::filesystem::create_directories(std::filesystem::path(root.path()) / "Data/Sub");
  std::ofstream(std::filesystem::path(root.path()) / "Data/a.json", std::ios::binary) << "{\"x\":1}\n";
  std::ofstream(std::filesystem::path(root.path()) / "outside.txt") << "secret";
  // The root is the Data folder, which makes outside.txt its neighbour.
  setenv("VANTOR_RESOURCES", (root.path() + "/Data").c_str(), 1);

  EXPECT_EQ(BuiltinResources::ReadText("a.json"), "{\"x\":1}\n");
  EXPECT_EQ(BuiltinResources::ReadText("missing.json"), std::nullopt);
  EXPECT_EQ(BuiltinResources::ReadText("Sub"), std::nullopt) << "a folder is no file";
  EXPECT_EQ(BuiltinResources::ReadText("../outside.txt"), std::nullopt);
  // Begins in a real subfolder and climbs out later, so looking only for a leading ".." would miss
  // it.
  EXPECT_EQ(BuiltinResources::ReadText("Sub/../../outside.txt"), std::nullopt);
  EXPECT_EQ(BuiltinResources::ReadText(root.path() + "/outside.txt"), std::nullopt);
  EXPECT_EQ(BuiltinResources::ReadText(""), std::nullopt);

  // The variable belongs to the whole process, so it has to go before the fallback root can be
  // seen.
  unsetenv("VANTOR_RESOURCES");
  EXPECT_EQ(BuiltinResources::Root(), (engine::testing::SourceDir() / "resources").string());
  EXPECT_TRUE(BuiltinResources::ReadText("Data/text_essentials_en.json"));
}

}  // namespace
}  // namespace engine
