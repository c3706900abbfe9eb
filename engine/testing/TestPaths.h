#pragma once

#include <filesystem>

namespace engine::testing {

// The source and build folders of the build that made the test. They live in one
// translation unit so that every other compilation is the same in any clone.
const std::filesystem::path& SourceDir();
const std::filesystem::path& BinaryDir();

}  // namespace engine::testing
