/*
 * Reads the system clock as whole seconds since the Unix epoch, dropping the fraction.
 */
#include "engine/services/DeviceClock.h"

#include <chrono>

namespace engine::services {

std::int64_t SystemDeviceClock::UnixNow() const {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

}  // namespace engine::services
