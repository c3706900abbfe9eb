#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

#include "data/MasterData.h"

namespace Vantor {

// The master record of that id. The lookups that call this are handed ids taken from the same
// master data, so a missing table or record means a broken archive: it throws, naming both.
template <class T>
const T& RequireRecord(int32_t id) {
  auto table = MasterData::Instance().GetDatatable<T>();
  const T* record = table ? table->ByID(id) : nullptr;
  if (record == nullptr) {
    throw std::runtime_error("No " + std::string(kMasterTableNames[kMasterTableIndex<T>].member) +
                             " record for id " + std::to_string(id));
  }
  return *record;
}

}  // namespace Vantor
