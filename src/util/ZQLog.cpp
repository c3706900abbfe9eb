/*
 * Debug builds only: wraps an error in colour tags and writes the line with one call.
 */
#include "util/ZQLog.h"

#ifndef NDEBUG

#include <cstdio>
#include <string>

namespace Vantor {

void ZQLog::Error(std::string_view message) {
  std::string line = "<color=red>" + std::string(message) + "</color>\n";
  std::fwrite(line.data(), 1, line.size(), stderr);
}

}  // namespace Vantor

#endif
