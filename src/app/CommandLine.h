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

#ifdef NDEBUG
inline constexpr bool kDebugBuild = false;
#else
inline constexpr bool kDebugBuild = true;
#endif

// The arguments without the program name; --help anywhere asks for the usage alone. The error
// names the argument that is wrong: an unknown one, --frames without a whole number from 0 to the
// int range, --size without WIDTHxHEIGHT, --data-dir, --screenshot or --scene without a value (a
// missing or empty one, or an option in its place), --scene in a release build.
engine::Result<CommandLine, std::string> ParseCommandLine(const std::vector<std::string>& args);
// The same, as a debug build (true) or a release build reads them.
engine::Result<CommandLine, std::string> ParseCommandLine(const std::vector<std::string>& args, bool debugBuild);

}  // namespace Vantor
