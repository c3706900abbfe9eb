#pragma once

#include <memory>
#include <type_traits>

namespace engine {

class Object;

namespace detail {
// Shared between an object and every handle to it; cleared when the object dies.
struct LifeToken {
  Object* object = nullptr;
};
}  // namespace detail

// Base of everything the engine can destroy: game objects, components, scenes.
class Object {
 public:
  Object() : token_(std::make_shared<detail::LifeToken>(detail::LifeToken{this})) {}
  virtual ~Object() { token_->object = nullptr; }
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  bool IsAlive() const { return token_->object != nullptr; }
  const std::shared_ptr<detail::LifeToken>& LifeToken() const { return token_; }

 protected:
  // Handles read as empty from here on, before the destructor runs.
  void MarkDead() { token_->object = nullptr; }

 private:
  std::shared_ptr<detail::LifeToken> token_;
};

// A weak handle: reads as empty once the object is destroyed (the engine's "null").
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : token_(object ? object->LifeToken() : nullptr), ptr_(object) {}
  Ref(T& object) : token_(object.LifeToken()), ptr_(&object) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : token_(other.token_), ptr_(other.ptr_) {}

  T* Get() const { return token_ && token_->object ? ptr_ : nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  void Reset() { *this = Ref(); }

  // Two handles are equal when they name the same live object, or are both empty.
  template <class U>
  bool operator==(const Ref<U>& other) const { return Get() == other.Get(); }
  bool operator==(std::nullptr_t) const { return Get() == nullptr; }

  // The lifetime token, for waits tied to the object.
  const std::shared_ptr<detail::LifeToken>& Token() const { return token_; }

 private:
  template <class U>
  friend class Ref;
  std::shared_ptr<detail::LifeToken> token_;
  T* ptr_ = nullptr;
};

template <class T>
Ref<T> MakeRef(T& object) { return Ref<T>(object); }

// Casts a handle the way dynamic_cast casts a pointer.
template <class T, class U>
Ref<T> RefCast(const Ref<U>& ref) { return Ref<T>(dynamic_cast<T*>(ref.Get())); }

}  // namespace engine
