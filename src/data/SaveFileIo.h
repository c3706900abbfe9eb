#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Result.h"

namespace Vantor::SaveFileIo {

// Writes bytes to temporaryPath, flushes them to the device and renames the file over path, so
// that path holds the old or the new content whole. The temporary file is gone either way.
engine::Result<void> WriteReplacing(const std::string& path, const std::string& temporaryPath,
                                    std::span<const std::uint8_t> bytes);

// The whole file, or nothing when it does not exist.
engine::Result<std::optional<std::vector<std::uint8_t>>> ReadWhole(const std::string& path);

}  // namespace Vantor::SaveFileIo
