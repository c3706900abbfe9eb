#pragma once

#include <string>
#include <vector>

#include "app/Boot.h"
#include "engine/core/Result.h"

namespace Vantor {

// The usage line, then one line for each option.
extern const char* const kUsage;

// What the program's arguments ask for.
struct CommandLine {
  BootOptions options;
  bool help = false;  // --help (or -h): print the usage and run nothing
};

// The arguments without the program name; --help anywhere asks for the usage alone. The error
// names the argument that is wrong: an unknown one, --frames without a whole number from 0 to the
// int range, --data-dir without a folder (a missing or empty value, or an option in its place).
engine::Result<CommandLine, std::string> ParseCommandLine(const std::vector<std::string>& args);

}  // namespace Vantor
