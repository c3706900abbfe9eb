#pragma once

#include <memory>
#include <utility>

#include "engine/core/App.h"

namespace engine::services {

// The one installed implementation of a device service interface I. Until something is
// installed, the interface's recording stand-in (I::StandIn) serves. Whatever is installed
// lives as long as the engine that was running then, so every engine run starts afresh.
template <class I>
class Service {
 public:
  static I& Current() {
    auto& slot = Slot();
    if (!slot) Put(std::make_unique<typename I::StandIn>());
    return *slot;
  }

  // Installs impl in place of the current implementation and answers it.
  template <class Impl, class... Args>
  static Impl& Install(Args&&... args) {
    auto impl = std::make_unique<Impl>(std::forward<Args>(args)...);
    Impl& ref = *impl;
    Put(std::move(impl));
    return ref;
  }

 private:
  static void Put(std::unique_ptr<I> impl) {
    Slot() = std::move(impl);
    if (App::Exists()) App::Current().AtShutdown([] { Slot().reset(); });
  }

  // Never destroyed, so that an engine stopping during static destruction can still reset it.
  static std::unique_ptr<I>& Slot() {
    static auto* slot = new std::unique_ptr<I>();
    return *slot;
  }
};

// Installs a recording stand-in (or a scripted double) for interface I and answers it.
template <class Impl, class... Args>
Impl& Install(Args&&... args) {
  return Service<typename Impl::Interface>::template Install<Impl>(std::forward<Args>(args)...);
}

}  // namespace engine::services
