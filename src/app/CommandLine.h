#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/Boot.h"

namespace Vantor {

// What `vantor` prints when its arguments are refused.
extern const char* const kUsage;

// The options of the program's arguments (without the program name), or nothing when they are
// refused: an unknown argument, --frames without a whole number from 0 to the int range,
// --data-dir without a folder.
std::optional<BootOptions> ParseCommandLine(const std::vector<std::string>& args);

}  // namespace Vantor
