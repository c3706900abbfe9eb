#pragma once

#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

// A weak handle to an object seen through one of its interfaces (a list's delegate): empty
// once the object is destroyed.
template <class I>
class InterfaceRef {
 public:
  InterfaceRef() = default;
  InterfaceRef(std::nullptr_t) {}
  template <class T, class = std::enable_if_t<std::is_base_of_v<Object, T> && std::is_base_of_v<I, T>>>
  InterfaceRef(T& object) : owner_(static_cast<Object&>(object)), iface_(&object) {}

  I* Get() const { return owner_ ? iface_ : nullptr; }
  I* operator->() const { return Get(); }
  explicit operator bool() const { return Get() != nullptr; }

 private:
  Ref<Object> owner_;
  I* iface_ = nullptr;
};

}  // namespace engine
