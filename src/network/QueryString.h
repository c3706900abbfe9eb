#pragma once

#include <string>
#include <string_view>

#include "engine/json/Value.h"

namespace Vantor {

// A query value as the server reads it: UTF-8 bytes, a space as "+", control and non-ASCII
// bytes and the reserved characters as "%" with two lowercase hexadecimal digits.
std::string EscapeQueryValue(std::string_view text);

// The query of a GET body: "" for no members, otherwise "?" and one pair per text or integer
// member in the body's order, joined by "&". Null members and members of any other kind make
// no pair, so a body whose members are all null gives "?" alone.
std::string BuildQuery(const engine::json::Value::Object& body);

}  // namespace Vantor
