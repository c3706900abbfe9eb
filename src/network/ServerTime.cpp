/*
 * Keeps a server time together with the real-time second it was set at, and derives the present
 * time from both.
 */
#include "network/ServerTime.h"

#include <chrono>

#include "engine/core/Time.h"

namespace Vantor {
namespace {

int64_t WholeRealtimeSeconds() { return static_cast<int64_t>(engine::Time::RealtimeSinceStartup()); }

}  // namespace

void ServerTime::SetServerTime(int64_t serverUnixTime) {
  serverUnixTime_ = serverUnixTime;
  setAtRealtime_ = WholeRealtimeSeconds();
}

int64_t ServerTime::ServerUnixTime() const {
  // Set to 1000 at real-time second 50, this gives 1030 at second 80, whatever the device's clock
  // says.
  if (serverUnixTime_) return *serverUnixTime_ + (WholeRealtimeSeconds() - setAtRealtime_);
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

}  // namespace Vantor
