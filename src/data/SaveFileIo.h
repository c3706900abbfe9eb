#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Result.h"

namespace Vantor::SaveFileIo {

// Writes bytes to temporaryPath, flushes them to the device and renames the file over path, so
// that path holds the old or the new content whole. The temporary file is gone either way. It
// is always a new file, private to the user: whatever was at temporaryPath (what an interrupted
// save left, a planted link or file) is removed first, never written through or kept.
engine::Result<void> WriteReplacing(const std::string& path, const std::string& temporaryPath,
                                    std::span<const std::uint8_t> bytes);

// Creates the folder and its missing parents, each private to the user (0700); folders that are
// there keep their mode.
engine::Result<void> CreatePrivateFolder(const std::string& path);

// The whole file, or nothing when it does not exist.
engine::Result<std::optional<std::vector<std::uint8_t>>> ReadWhole(const std::string& path);

}  // namespace Vantor::SaveFileIo
