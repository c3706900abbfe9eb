#include "data/DataErrorReport.h"

#include <stdexcept>

#include "platform/FirebaseManager.h"

namespace Vantor {

void ReportDataError(const std::string& description) {
  FirebaseManager::SendUnfatalException(std::runtime_error(description));
}

void ReportRepeatedId(std::string_view list, int32_t id) {
  ReportDataError("The server's " + std::string(list) + " repeat id " + std::to_string(id) + "; the last entry is kept");
}

}  // namespace Vantor
