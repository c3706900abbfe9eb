/*
 * Compares a text with a stored file, or rewrites that file when the update variable is set. The
 * whole strings decide the result; splitting into lines serves only to point at the first
 * difference in the failure message.
 */
#include "engine/testing/Golden.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

#include "engine/testing/EngineFixture.h"
#include "engine/testing/TestPaths.h"

namespace engine::testing {
namespace {

// A final newline adds no empty line: "a\nb\n" and "a\nb" both give two lines.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

}  // namespace

::testing::AssertionResult MatchesGolden(const std::string& text, const std::filesystem::path& file) {
  const std::filesystem::path path = SourceDir() / file;
  // Unset, empty and "0" all mean compare; any other value writes the file and succeeds without
  // looking at the old content.
  if (const char* update = std::getenv(kUpdateGoldenVariable); update && *update && std::string(update) != "0") {
    std::filesystem::create_directories(path.parent_path());
    // Binary mode keeps line endings as they are, matching ReadFile, which also reads in binary.
    std::ofstream(path, std::ios::binary) << text;
    return ::testing::AssertionSuccess() << "wrote " << file.string();
  }
  if (!std::filesystem::exists(path))
    return ::testing::AssertionFailure() << "no golden file " << file.string() << " (write it with "
                                         << kUpdateGoldenVariable << "=1); the text:\n"
                                         << text;
  const std::string expected = ReadFile(path);
  if (expected == text) return ::testing::AssertionSuccess();
  const auto want = Lines(expected), got = Lines(text);
  size_t line = 0;
  while (line < want.size() && line < got.size() && want[line] == got[line]) ++line;
  // One text may end before the other, so an index past the end is shown as "(no line)" instead of
  // being read.
  auto at = [](const std::vector<std::string>& lines, size_t i) {
    return i < lines.size() ? "\"" + lines[i] + "\"" : std::string("(no line)");
  };
  return ::testing::AssertionFailure() << file.string() << " differs at line " << line + 1 << ":\n  golden: "
                                       << at(want, line) << "\n  now:    " << at(got, line)
                                       << "\n(rewrite it with " << kUpdateGoldenVariable
                                       << "=1 if the change is meant); the whole text now:\n"
                                       << text;
}

}  // namespace engine::testing
