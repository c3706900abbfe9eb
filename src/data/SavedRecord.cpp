/*
 * Handles failed loads and saves of a record by reporting them under the record's name.
 */
#include "data/SavedRecord.h"

#include "data/DataErrorReport.h"

namespace Vantor::detail {

void SetAsideUnusableSave(LocalSaveDataFileName::Key key, std::string_view recordName, SaveFileError& failure) {
  // A filled movedTo means the file was already moved, so it is not moved twice.
  if (failure.movedTo.empty() && LocalSaveData::Exist(key)) {
    auto moved = LocalSaveData::MoveAside(key);
    if (moved) {
      failure.movedTo = *moved;
    } else {
      failure.message += "; " + moved.error();
    }
  }
  // Reported last, so that the message includes a failed move.
  ReportDataError(std::string(recordName) + " load: " + failure.message);
}

void ReportSaveFailure(std::string_view recordName, const std::string& error) {
  ReportDataError(std::string(recordName) + " save: " + error);
}

}  // namespace Vantor::detail
