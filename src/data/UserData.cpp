/*
 * Keeps the one UserData in a function-local static slot, filled by the first Instance() call.
 */
#include "data/UserData.h"

namespace Vantor {

std::unique_ptr<UserData>& UserData::Slot() {
  static std::unique_ptr<UserData> instance;
  return instance;
}

UserData& UserData::Instance() {
  auto& slot = Slot();
  if (!slot) slot = std::make_unique<UserData>();
  return *slot;
}

}  // namespace Vantor
