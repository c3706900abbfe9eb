#pragma once

#include <filesystem>

namespace bench {

// The build folder of the build that made the benchmark. It lives in one translation unit,
// compiled into each benchmark program, so that every other compiles the same in any clone.
const std::filesystem::path& BinaryDir();

}  // namespace bench
