#pragma once

#include <cstdint>
#include <optional>

#include "util/GenericSingleton.h"

namespace Vantor {

// The server's Unix clock: the time of the last home response advanced by the whole seconds
// of real time since; the device's clock until the first one.
class ServerTime : public GenericSingleton<ServerTime> {
 public:
  void SetServerTime(int64_t serverUnixTime);
  int64_t ServerUnixTime() const;

 private:
  friend class GenericSingleton<ServerTime>;
  ServerTime() = default;

  std::optional<int64_t> serverUnixTime_;
  int64_t setAtRealtime_ = 0;
};

}  // namespace Vantor
