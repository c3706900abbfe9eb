#pragma once

#include <filesystem>

namespace bench {

// The source and build folders of the build that made the benchmark. They live in one
// translation unit, compiled into each benchmark program, so that every other compiles the same
// in any clone.
const std::filesystem::path& SourceDir();
const std::filesystem::path& BinaryDir();

}  // namespace bench
