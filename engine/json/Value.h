#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/json/OrderedMap.h"

namespace engine::json {

// A free-form JSON value. Integers and fractions stay apart: 4294967297 is an exact integer,
// 2.5 and 2.0 are fractions. Integers above the int64 range are kept as UInt; integers beyond
// 64 bits are read as Double. Objects keep their member order.
class Value {
 public:
  enum class Kind { Null, Bool, Int, UInt, Double, String, Array, Object };
  using Array = std::vector<Value>;
  using Object = OrderedMap<std::string, Value>;

  Value() = default;
  Value(std::nullptr_t) {}
  Value(bool b) : data_(b) {}
  template <std::integral T>
    requires(!std::is_same_v<T, bool>)
  Value(T n) {
    if constexpr (std::is_signed_v<T>) {
      data_ = static_cast<std::int64_t>(n);
    } else if (static_cast<std::uint64_t>(n) <= static_cast<std::uint64_t>(INT64_MAX)) {
      data_ = static_cast<std::int64_t>(n);
    } else {
      data_ = static_cast<std::uint64_t>(n);
    }
  }
  template <std::floating_point T>
  Value(T d) : data_(static_cast<double>(d)) {}
  Value(std::string s) : data_(std::move(s)) {}
  Value(std::string_view s) : data_(std::string(s)) {}
  Value(const char* s) : data_(std::string(s)) {}
  Value(Array a) : data_(std::move(a)) {}
  Value(Object o) : data_(std::move(o)) {}

  Kind kind() const { return static_cast<Kind>(data_.index()); }
  bool IsNull() const { return kind() == Kind::Null; }
  bool IsBool() const { return kind() == Kind::Bool; }
  bool IsInteger() const { return kind() == Kind::Int || kind() == Kind::UInt; }
  bool IsDouble() const { return kind() == Kind::Double; }
  bool IsNumber() const { return IsInteger() || IsDouble(); }
  bool IsString() const { return kind() == Kind::String; }
  bool IsArray() const { return kind() == Kind::Array; }
  bool IsObject() const { return kind() == Kind::Object; }

  // Each accessor requires its kind and throws std::logic_error otherwise.
  bool AsBool() const;
  // Any integer, as its low 64 bits (a UInt above INT64_MAX wraps).
  std::int64_t AsInt64() const;
  std::uint64_t AsUInt64() const;
  // Any number.
  double AsDouble() const;
  const std::string& AsString() const;
  const Array& AsArray() const;
  Array& AsArray();
  const Object& AsObject() const;
  Object& AsObject();

  // The member of an object, or null when this is not an object or lacks the key.
  const Value* Find(std::string_view key) const;

  friend bool operator==(const Value& a, const Value& b) { return a.data_ == b.data_; }

 private:
  std::variant<std::nullptr_t, bool, std::int64_t, std::uint64_t, double, std::string, Array, Object>
      data_{nullptr};
};

}  // namespace engine::json
