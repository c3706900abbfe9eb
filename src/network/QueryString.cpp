/*
 * Turns the members of a JSON object into the query text of a GET address. BuildQuery sends text
 * values through EscapeQueryValue, while keys and integers go in unescaped.
 */
#include "network/QueryString.h"

#include <string_view>

namespace Vantor {
namespace {

constexpr std::string_view kReserved = "@&;:<>=?'/\\!#%+$,{}|^[]\"`";

}  // namespace

std::string EscapeQueryValue(std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  out.reserve(text.size());
  for (char ch : text) {
    // Unsigned, so that bytes of 128 and above pass the > 126 test and index kHex correctly.
    const auto byte = static_cast<unsigned char>(ch);
    if (byte == ' ') {
      out.push_back('+');
    } else if (byte < 32 || byte > 126 || kReserved.find(ch) != std::string_view::npos) {
      // "/" is 0x2f and becomes "%2f"; a multi-byte UTF-8 character gives one such triple per
      // byte.
      out.push_back('%');
      out.push_back(kHex[byte >> 4]);
      out.push_back(kHex[byte & 0xf]);
    } else {
      out.push_back(ch);
    }
  }
  return out;
}

std::string BuildQuery(const engine::json::Value::Object& body) {
  if (body.empty()) return {};
  std::string query = "?";
  for (const auto& [key, value] : body) {
    std::string text;
    if (value.IsString()) {
      text = EscapeQueryValue(value.AsString());
    } else if (value.kind() == engine::json::Value::Kind::Int) {
      text = std::to_string(value.AsInt64());
    } else {
      continue;
    }
    // A size above 1 means a pair already follows the "?", so skipped members leave no stray "&".
    if (query.size() > 1) query.push_back('&');
    query.append(key).append("=").append(text);
  }
  return query;
}

}  // namespace Vantor
