#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// The look a stretch of rich text asks for. Sizes are in the label's units.
struct TextStyle {
  float size = 32;
  std::optional<Color> color;  // none: the label's colour
  std::optional<Color> mark;   // a highlight behind the text
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strikethrough = false;
  int8_t script = 0;  // 1 superscript, -1 subscript
  constexpr bool SameFont(const TextStyle& o) const {
    return size == o.size && bold == o.bold && italic == o.italic && script == o.script;
  }
};

// One piece of parsed text: characters of one style, an inline sprite or a line break.
struct TextPiece {
  enum class Kind { Text, Sprite, LineBreak };
  Kind kind = Kind::Text;
  std::u32string text;  // Text
  TextStyle style;
  // Sprite: by name, or else by index into the label's sprites.
  std::string spriteName;
  int spriteIndex = -1;
};

// Reads a label's text: the tags the label understands (color, size, b, i, u, s, sprite,
// material, quad, sup, sub, mark and noparse) change the style or insert a sprite; anything else
// (an unknown tag, a tag inside a no-parse span, malformed UTF-8 as U+FFFD) is text as written,
// the same split StripRichText makes. Without rich text the whole text is plain.
std::vector<TextPiece> ParseRichText(std::string_view text, bool richText, float baseSize);

// "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or one of the colour names labels accept.
std::optional<Color> ParseTextColor(std::string_view value);

// UTF-8 to code points; a malformed sequence becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(char32_t codepoint);

}  // namespace engine
