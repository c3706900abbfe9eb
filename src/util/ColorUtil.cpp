/*
 * Turns colour bytes and HTML colour texts into engine colours. A text is first parsed to one
 * packed 32-bit value, red in the highest byte and alpha in the lowest, and then split into four
 * floats; names and all hex forms share that layout.
 */
#include "util/ColorUtil.h"

#include <array>
#include <cctype>
#include <optional>
#include <string>

namespace Vantor {
namespace {

// The value is packed as 0xRRGGBBAA, so orange is 0xFFA500FF.
struct Named {
  std::string_view name;
  std::uint32_t rgba;
};

// The names rich text accepts as well.
constexpr std::array<Named, 23> Names{{
    {"aqua", 0x00FFFFFF},    {"black", 0x000000FF},     {"blue", 0x0000FFFF},    {"brown", 0xA52A2AFF},
    {"cyan", 0x00FFFFFF},    {"darkblue", 0x00008BFF},  {"fuchsia", 0xFF00FFFF}, {"green", 0x008000FF},
    {"grey", 0x808080FF},    {"gray", 0x808080FF},      {"lightblue", 0xADD8E6FF}, {"lime", 0x00FF00FF},
    {"magenta", 0xFF00FFFF}, {"maroon", 0x800000FF},    {"navy", 0x000080FF},    {"olive", 0x808000FF},
    {"orange", 0xFFA500FF},  {"purple", 0x800080FF},    {"red", 0xFF0000FF},     {"silver", 0xC0C0C0FF},
    {"teal", 0x008080FF},    {"white", 0xFFFFFFFF},     {"yellow", 0xFFFF00FF},
}};

// Fails at the first character that is not a hex digit. Empty input gives 0, and beyond eight
// digits the high ones are shifted out; Parse rejects both by length.
std::optional<std::uint32_t> Hex(std::string_view digits) {
  std::uint32_t value = 0;
  for (char c : digits) {
    int v;
    if (c >= '0' && c <= '9') {
      v = c - '0';
    } else if (c >= 'a' && c <= 'f') {
      v = c - 'a' + 10;
    } else if (c >= 'A' && c <= 'F') {
      v = c - 'A' + 10;
    } else {
      return std::nullopt;
    }
    value = value << 4 | static_cast<std::uint32_t>(v);
  }
  return value;
}

std::optional<std::uint32_t> Parse(std::string_view text) {
  if (text.empty()) return std::nullopt;
  if (text.front() != '#') {
    std::string lower(text);
    // The cast to unsigned char is needed because tolower is undefined for negative values other
    // than EOF.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const auto& n : Names) {
      if (n.name == lower) return n.rgba;
    }
    return std::nullopt;
  }
  std::string_view digits = text.substr(1);
  std::optional<std::uint32_t> v = Hex(digits);
  if (!v) return std::nullopt;
  switch (digits.size()) {
    case 3:
    case 4: {
      // Each short digit stands for itself twice; a missing alpha is full.
      std::uint32_t full = 0;
      for (char c : digits) {
        // Cannot be empty: Hex has already accepted the whole text above.
        std::uint32_t d = *Hex(std::string_view(&c, 1));
        // For "#F80" the digits become FF, 88 and 00, so full is 0xFF8800, and with the alpha
        // added 0xFF8800FF.
        full = full << 8 | (d << 4 | d);
      }
      return digits.size() == 3 ? full << 8 | 0xFF : full;
    }
    case 6:
      return *v << 8 | 0xFF;
    case 8:
      return *v;
    default:
      return std::nullopt;
  }
}

}  // namespace

engine::Color ColorUtil::CreateColorWithByte(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  // The float divisor matters: integer division would give 0 for every byte below 255.
  return {r / 255.0f, g / 255.0f, b / 255.0f, 1.0f};
}

engine::Color ColorUtil::ToColor(std::string_view text) {
  std::optional<std::uint32_t> rgba = Parse(text);
  if (!rgba) return engine::Color::Clear();
  // The shift binds tighter than the mask, so the wanted byte is moved down first and then cut
  // out: 0xFF8800FF with shift 16 gives 0x88, or about 0.533.
  auto byte = [&](int shift) { return static_cast<float>(*rgba >> shift & 0xFF) / 255.0f; };
  return {byte(24), byte(16), byte(8), byte(0)};
}

}  // namespace Vantor
