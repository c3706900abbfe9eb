/*
 * Splits a label's text into tokens, so that the characters a player sees can be told from markup,
 * then counts them or hides those past a given number. Both public methods use the same Tokenize
 * and Counts, so a count taken by one fits the visible argument of the other for the same text and
 * richText. The tokens are views into the caller's text, which has to stay alive while they are in
 * use.
 */
#include "scenario/TypewriterText.h"

#include <array>
#include <vector>

namespace Vantor {
namespace {

constexpr std::string_view kNoParseOpen = "<noparse>";
constexpr std::string_view kNoParseClose = "</noparse>";
// Whatever colours the hidden part asked for, it is drawn in these.
constexpr std::string_view kHidden = "<color=#00000000><mark=#00000000>";

struct Token {
  enum class Kind { Character, Tag, NoParseOpen, NoParseClose };
  Kind kind;
  std::string_view raw;
  std::string_view tagName;  // Tag: without "/"
};

// The tags labels read, by the name before "=" or " ".
std::string_view KnownTagName(std::string_view content) {
  // Both "/color" and "color=#ff0000" give "color". In "3 < 4 > 2" the name before the space is
  // empty, so that "<" stays a plain character.
  if (!content.empty() && content[0] == '/') content.remove_prefix(1);
  static constexpr std::array<std::string_view, 12> kTags = {
      "color", "size", "b", "i", "u", "s", "sprite", "material", "quad", "sup", "sub", "mark"};
  const std::string_view name = content.substr(0, content.find_first_of("= "));
  for (std::string_view tag : kTags)
    if (name == tag) return tag;
  return {};
}

// The result is at least 1, so Tokenize moves on even over broken UTF-8: lead byte 0xE3 asks for 3
// bytes, but with 2 left it is taken as a single byte. The caller keeps at below text.size().
size_t CodePointLength(std::string_view text, size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
  if (at + length > text.size()) return 1;
  for (size_t k = 1; k < length; ++k)
    if ((static_cast<unsigned char>(text[at + k]) & 0xC0) != 0x80) return 1;
  return length;
}

std::vector<Token> Tokenize(std::string_view text, bool richText) {
  std::vector<Token> tokens;
  bool inNoParse = false;
  for (size_t i = 0; i < text.size();) {
    const std::string_view rest = text.substr(i);
    if (richText && !inNoParse && rest.starts_with(kNoParseOpen)) {
      tokens.push_back({Token::Kind::NoParseOpen, rest.substr(0, kNoParseOpen.size()), {}});
      i += kNoParseOpen.size();
      inNoParse = true;
      continue;
    }
    // No check of richText is needed, since inNoParse is set in rich text only. Outside a span
    // this closing tag is not a known tag and comes out as characters.
    if (inNoParse && rest.starts_with(kNoParseClose)) {
      tokens.push_back({Token::Kind::NoParseClose, rest.substr(0, kNoParseClose.size()), {}});
      i += kNoParseClose.size();
      inNoParse = false;
      continue;
    }
    if (richText && !inNoParse && rest[0] == '<') {
      const size_t close = rest.find('>');
      if (close != std::string_view::npos) {
        const std::string_view name = KnownTagName(rest.substr(1, close - 1));
        if (!name.empty()) {
          tokens.push_back({Token::Kind::Tag, rest.substr(0, close + 1), name});
          i += close + 1;
          continue;
        }
      }
    }
    const size_t length = CodePointLength(text, i);
    tokens.push_back({Token::Kind::Character, text.substr(i, length), {}});
    i += length;
  }
  return tokens;
}

// A carriage return is dropped by the layout, so it is no character a player waits for.
bool Counts(const Token& token) { return token.kind == Token::Kind::Character && token.raw != "\r"; }

}  // namespace

int TypewriterText::CountCharacters(std::string_view text, bool richText) {
  int count = 0;
  for (const Token& token : Tokenize(text, richText)) count += Counts(token) ? 1 : 0;
  return count;
}

std::string TypewriterText::WithHiddenTail(std::string_view text, bool richText, int visible) {
  const std::vector<Token> tokens = Tokenize(text, richText);
  std::string out;
  out.reserve(text.size() + kHidden.size() + 2 * kNoParseClose.size());
  int shown = 0;
  bool hiding = false;
  bool inNoParse = false;
  for (const Token& token : tokens) {
    // Hiding starts at the next counted character, not right after the last shown one: "A<b>B</b>"
    // with visible 1 gives "A<b>", the hidden markup, then "B</b>".
    if (!hiding && Counts(token) && shown >= visible) {
      hiding = true;
      if (!richText) {
        // Without rich text nothing can be hidden by markup: the shown part is all there is.
        return out;
      }
      // Markup inside a no-parse span would be drawn as text, so the span is closed around the
      // hidden markup and opened again for the rest.
      if (inNoParse) out.append(kNoParseClose);
      out.append(kHidden);
      if (inNoParse) out.append(kNoParseOpen);
    }
    if (token.kind == Token::Kind::NoParseOpen) inNoParse = true;
    if (token.kind == Token::Kind::NoParseClose) inNoParse = false;
    // Closing tags go too: a later "</color>" would end the transparent colour and bring the tail
    // back into view.
    if (hiding && token.kind == Token::Kind::Tag && (token.tagName == "color" || token.tagName == "mark")) continue;
    if (Counts(token)) ++shown;
    out.append(token.raw);
  }
  return out;
}

}  // namespace Vantor
