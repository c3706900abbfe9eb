#include "data/DataErrorReport.h"

#include "engine/services/CrashAndPush.h"

namespace Vantor {

// The service itself rather than FirebaseManager, which sits above the save files: the report is
// the same non-fatal one.
void ReportDataError(const std::string& description) {
  engine::services::CrashAndPush::Current().RecordNonFatal(description);
}

void ReportRepeatedId(std::string_view list, int32_t id) {
  ReportDataError("The server's " + std::string(list) + " repeat id " + std::to_string(id) + "; the last entry is kept");
}

}  // namespace Vantor
