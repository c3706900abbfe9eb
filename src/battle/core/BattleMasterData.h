#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/GeneralSettingData.h"

namespace Vantor::BattleMasterData {

// The battle reads the master data of the one store. A row it needs is not tested for absence
// by the callers: a missing row (RequireRecord), or a list shorter than the position read, is a
// data error that fails the lookup with an exception and so abandons the operation that made it.

const GeneralSettingData& General();

// The element at a position that the data must provide.
inline int32_t At(const std::vector<int32_t>& list, int32_t index) {
  if (index < 0 || static_cast<std::size_t>(index) >= list.size()) {
    throw std::out_of_range("List of " + std::to_string(list.size()) + " has no index " + std::to_string(index));
  }
  return list[static_cast<std::size_t>(index)];
}

// The element at a position that may be missing; a missing position counts as 0.
inline int32_t AtOrZero(const std::vector<int32_t>& list, int32_t index) {
  if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return 0;
  return list[static_cast<std::size_t>(index)];
}

}  // namespace Vantor::BattleMasterData
