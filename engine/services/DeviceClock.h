/*
 * Gives callers one replaceable source of time: Now() asks the clock installed in Service, and the
 * system clock serves until another is installed. The fake's time moves only through Set and
 * Advance, so a test can pass a due time without waiting.
 */
#pragma once

#include <cstdint>

#include "engine/services/Service.h"

namespace engine::services {

class SystemDeviceClock;

// The device's wall clock, in Unix seconds. Tests install a FakeDeviceClock.
class DeviceClock {
 public:
  using StandIn = SystemDeviceClock;
  virtual ~DeviceClock() = default;
  virtual std::int64_t UnixNow() const = 0;

  static std::int64_t Now() { return Service<DeviceClock>::Current().UnixNow(); }
};

class SystemDeviceClock : public DeviceClock {
 public:
  using Interface = DeviceClock;
  std::int64_t UnixNow() const override;
};

class FakeDeviceClock : public DeviceClock {
 public:
  using Interface = DeviceClock;
  explicit FakeDeviceClock(std::int64_t now = 0) : now_(now) {}
  std::int64_t UnixNow() const override { return now_; }
  void Set(std::int64_t now) { now_ = now; }
  void Advance(std::int64_t seconds) { now_ += seconds; }

 private:
  std::int64_t now_;
};

}  // namespace engine::services
