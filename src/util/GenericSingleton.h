#pragma once

#include <memory>

#include "engine/core/App.h"

namespace Vantor {

// Base of the plain (non-scene) singletons: the one instance is made on first use and
// lives as long as the engine that was running then.
template <class T>
class GenericSingleton {
 public:
  static T& Instance() {
    auto& slot = Slot();
    if (!slot) {
      slot.reset(new T());
      // Each engine run starts with fresh singletons (tests boot many engines in a process).
      if (engine::App::Exists()) engine::App::Current().AtShutdown([] { Slot().reset(); });
    }
    return *slot;
  }

 protected:
  GenericSingleton() = default;

 private:
  // The holder itself is never destroyed, so that an engine shutting down during static
  // destruction can still reset the instance.
  static std::unique_ptr<T>& Slot() {
    static auto* slot = new std::unique_ptr<T>();
    return *slot;
  }
};

}  // namespace Vantor
