#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Vantor {

// Tells the crash-report service, as a non-fatal report, about data the client had to repair or
// could not keep: a failed save, an unreadable save file, a server list that repeats an id.
void ReportDataError(const std::string& description);
// A server list repeated an id; the client keeps the last entry.
void ReportRepeatedId(std::string_view list, int32_t id);

}  // namespace Vantor
