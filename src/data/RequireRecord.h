#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

#include "data/MasterData.h"

namespace Vantor {

// The master record of that id; null when its table or the record is missing.
template <class T>
const T* FindRecord(int32_t id) {
  auto table = MasterData::Instance().GetDatatable<T>();
  return table ? table->ByID(id) : nullptr;
}

// The master record of that id. The lookups that call this are handed ids taken from the same
// master data, so a missing table or record means a broken archive: it throws, naming both.
template <class T>
const T& RequireRecord(int32_t id) {
  const T* record = FindRecord<T>(id);
  if (record == nullptr) {
    throw std::runtime_error("No " + std::string(kMasterTableNames[kMasterTableIndex<T>].member) +
                             " record for id " + std::to_string(id));
  }
  return *record;
}

}  // namespace Vantor
