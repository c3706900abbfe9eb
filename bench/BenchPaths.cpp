/*
 * Turns the two path macros VANTOR_SOURCE_DIR and VANTOR_BINARY_DIR into paths, each built on
 * first call.
 */
#include "bench/BenchPaths.h"

namespace bench {

const std::filesystem::path& SourceDir() {
  static const std::filesystem::path dir(VANTOR_SOURCE_DIR);
  return dir;
}

const std::filesystem::path& BinaryDir() {
  static const std::filesystem::path dir(VANTOR_BINARY_DIR);
  return dir;
}

}  // namespace bench
