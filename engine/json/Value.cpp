/*
 * Checked access to the variant inside a Value. Each accessor tests kind() before std::get, and
 * kind() is the variant's index cast to Kind, so the enumerators and the variant's alternatives
 * must stay in the same order.
 */
#include "engine/json/Value.h"

#include <stdexcept>

namespace engine::json {

namespace {

// Being noreturn, it lets the accessors end on this call without a return value.
[[noreturn]] void WrongKind(const char* wanted) {
  throw std::logic_error(std::string("json::Value is not ") + wanted);
}

}  // namespace

bool Value::AsBool() const {
  if (!IsBool()) WrongKind("a boolean");
  return std::get<bool>(data_);
}

std::int64_t Value::AsInt64() const {
  if (kind() == Kind::Int) return std::get<std::int64_t>(data_);
  // 18446744073709551615 comes back as -1.
  if (kind() == Kind::UInt) return static_cast<std::int64_t>(std::get<std::uint64_t>(data_));
  WrongKind("an integer");
}

std::uint64_t Value::AsUInt64() const {
  if (kind() == Kind::UInt) return std::get<std::uint64_t>(data_);
  // Needed for ordinary numbers too, as the integer constructor stores everything up to INT64_MAX
  // as Int, even from an unsigned type.
  if (kind() == Kind::Int) return static_cast<std::uint64_t>(std::get<std::int64_t>(data_));
  WrongKind("an integer");
}

double Value::AsDouble() const {
  switch (kind()) {
    // Rounds beyond 2^53: 9007199254740993 becomes 9007199254740992.
    case Kind::Int: return static_cast<double>(std::get<std::int64_t>(data_));
    case Kind::UInt: return static_cast<double>(std::get<std::uint64_t>(data_));
    case Kind::Double: return std::get<double>(data_);
    default: WrongKind("a number");
  }
}

const std::string& Value::AsString() const {
  if (!IsString()) WrongKind("a string");
  return std::get<std::string>(data_);
}

const Value::Array& Value::AsArray() const {
  if (!IsArray()) WrongKind("an array");
  return std::get<Array>(data_);
}

Value::Array& Value::AsArray() {
  if (!IsArray()) WrongKind("an array");
  return std::get<Array>(data_);
}

const Value::Object& Value::AsObject() const {
  if (!IsObject()) WrongKind("an object");
  return std::get<Object>(data_);
}

Value::Object& Value::AsObject() {
  if (!IsObject()) WrongKind("an object");
  return std::get<Object>(data_);
}

// Does not throw on another kind, unlike AsObject. A member holding JSON null still gives a
// pointer, to a null Value.
const Value* Value::Find(std::string_view key) const {
  if (!IsObject()) return nullptr;
  return std::get<Object>(data_).Find(key);
}

}  // namespace engine::json
