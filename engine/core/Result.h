#pragma once

#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

namespace engine {

// The error half of a Result, so that a Result<std::string> can still be built from either side.
template <class E>
struct Failure {
  E error;
};

template <class E>
Failure<std::decay_t<E>> Fail(E&& error) {
  return {std::forward<E>(error)};
}
inline Failure<std::string> Fail(const char* error) { return {std::string(error)}; }

// A value or the reason there is none. Failures are values here, not exceptions:
//   engine::Result<Bytes> Load();  ...  return engine::Fail("file too short");
// Asking a failed Result for its value throws std::bad_variant_access (a caller error).
template <class T, class E = std::string>
class [[nodiscard]] Result {
 public:
  // Never a copy or move of another Result: a T that a Result converts to (bool, through the
  // explicit operator bool) would otherwise take the source's state as its value.
  template <class U = T>
    requires(std::is_constructible_v<T, U&&> && !std::is_same_v<std::remove_cvref_t<U>, Result>)
  Result(U&& value) : data_(std::in_place_index<0>, std::forward<U>(value)) {}
  template <class U>
    requires std::is_constructible_v<E, U&&>
  Result(Failure<U> failure) : data_(std::in_place_index<1>, std::move(failure.error)) {}

  bool ok() const { return data_.index() == 0; }
  explicit operator bool() const { return ok(); }

  T& value() & { return std::get<0>(data_); }
  const T& value() const& { return std::get<0>(data_); }
  T&& value() && { return std::get<0>(std::move(data_)); }
  T& operator*() & { return value(); }
  const T& operator*() const& { return value(); }
  T&& operator*() && { return std::move(*this).value(); }
  T* operator->() { return &value(); }
  const T* operator->() const { return &value(); }

  const E& error() const { return std::get<1>(data_); }

 private:
  std::variant<T, E> data_;
};

template <class E>
class [[nodiscard]] Result<void, E> {
 public:
  Result() = default;
  template <class U>
    requires std::is_constructible_v<E, U&&>
  Result(Failure<U> failure) : error_(std::move(failure.error)) {}

  bool ok() const { return !error_.has_value(); }
  explicit operator bool() const { return ok(); }
  const E& error() const { return error_.value(); }

 private:
  std::optional<E> error_;
};

}  // namespace engine
