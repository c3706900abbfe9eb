#pragma once

#include <string>
#include <string_view>

#include "engine/json/Json.h"

namespace Vantor {

// The one JSON setting of the program, for the wire, the master data and the save files alike.
// Its rules are the JSON layer's own (engine/json/Json.h) and hold without being installed:
// only declared members take part under their keys, in declaration order; output is compact
// with nulls written and non-ASCII text as UTF-8; keys a record lacks keep its defaults, keys
// it does not declare are ignored; nested records and lists are built anew.
class CustomContractResolver {
 public:
  template <class T>
  static std::string Serialize(const T& value) {
    return engine::json::Write(value);
  }
  template <class T>
  static engine::json::Result<T> Deserialize(std::string_view text) {
    return engine::json::Read<T>(text);
  }
};

}  // namespace Vantor
