/*
 * Turns label markup into a flat list of styled pieces: text runs, line breaks and sprites. Run
 * walks the string and hands each bracketed stretch to Tag, which changes the current style or
 * adds a sprite. Everything else goes through Append, which decodes it and stamps it with the
 * style in force. Opening tags for colour, mark, size and script save the style they replace on a
 * stack, and their closing tags restore it, while bold and the like only count their depth.
 */
#include "engine/render/RichText.h"

#include <array>
#include <charconv>
#include <cmath>

namespace engine {
namespace {

constexpr std::string_view kNoParseOpen = "<noparse>";
constexpr std::string_view kNoParseClose = "</noparse>";

// The tags a label reads, as StripRichText knows them.
constexpr std::array<std::string_view, 12> kTags = {"color", "size",     "b",    "i",   "u",   "s",
                                                     "sprite", "material", "quad", "sup", "sub", "mark"};

bool IsKnown(std::string_view name) {
  for (auto t : kTags)
    if (name == t) return true;
  return false;
}

std::string_view Trim(std::string_view v) {
  while (!v.empty() && v.front() == ' ') v.remove_prefix(1);
  while (!v.empty() && v.back() == ' ') v.remove_suffix(1);
  return v;
}

std::string_view Unquote(std::string_view v) {
  v = Trim(v);
  // Two characters are needed, so that a lone quote is not taken for both ends.
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) v = v.substr(1, v.size() - 2);
  return v;
}

std::optional<float> ParseFloat(std::string_view v) {
  float out = 0;
  auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), out);
  // The number must fill the whole view, so "12x" and an empty value fail. The finite check turns
  // away "inf" and "nan", which from_chars does read.
  if (ec != std::errc() || end != v.data() + v.size() || !std::isfinite(out)) return std::nullopt;
  return out;
}

// The value of attribute key in the attribute list "index=2 name=\"x\"", if present.
std::optional<std::string_view> Attribute(std::string_view attrs, std::string_view key) {
  // Each round reads one name=value pair. A quoted value may hold spaces and '=': in index=2
  // name="a b" the second round finds a b. Without a closing quote the value runs to the end. A
  // leading "=3" counts as a pair with an empty name, so index is still found in <sprite=3
  // index=5>.
  for (size_t i = 0; i < attrs.size();) {
    while (i < attrs.size() && attrs[i] == ' ') ++i;
    size_t eq = attrs.find('=', i);
    if (eq == std::string_view::npos) return std::nullopt;
    std::string_view name = Trim(attrs.substr(i, eq - i));
    size_t start = eq + 1;
    size_t end = start;
    if (end < attrs.size() && (attrs[end] == '"' || attrs[end] == '\'')) {
      size_t close = attrs.find(attrs[end], end + 1);
      end = close == std::string_view::npos ? attrs.size() : close + 1;
    } else {
      while (end < attrs.size() && attrs[end] != ' ') ++end;
    }
    if (name == key) return Unquote(attrs.substr(start, end - start));
    i = end;
  }
  return std::nullopt;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Good for one Run only: the style and the stacks are not reset and the pieces are moved out, so
// ParseRichText makes a new Parser for each text.
class Parser {
 public:
  Parser(float baseSize) : base_(baseSize) { style_.size = baseSize; }

  std::vector<TextPiece> Run(std::string_view text, bool rich) {
    for (size_t i = 0; i < text.size();) {
      if (rich && text.substr(i).starts_with(kNoParseOpen)) {
        size_t begin = i + kNoParseOpen.size();
        size_t close = text.find(kNoParseClose, begin);
        // An unclosed <noparse> takes in the rest of the text.
        if (close == std::string_view::npos) close = text.size();
        Append(text.substr(begin, close - begin));
        i = std::min(text.size(), close + kNoParseClose.size());
        continue;
      }
      if (rich && text[i] == '<') {
        size_t close = text.find('>', i);
        if (close != std::string_view::npos && Tag(text.substr(i + 1, close - i - 1))) {
          i = close + 1;
          continue;
        }
      }
      // Searching from i + 1 takes along a '<' that opened no tag, so the loop moves on. The cut
      // falls before an ASCII byte and splits no valid UTF-8 sequence; Append joins the parts
      // again if the style is unchanged.
      size_t next = rich ? text.find('<', i + 1) : std::string_view::npos;
      if (next == std::string_view::npos) next = text.size();
      Append(text.substr(i, next - i));
      i = next;
    }
    return std::move(pieces_);
  }

 private:
  void Append(std::string_view utf8) {
    std::u32string chars = DecodeUtf8(utf8);
    for (char32_t c : chars) {
      // Dropped so that "\r\n" gives one line break.
      if (c == U'\r') continue;
      if (c == U'\n') {
        TextPiece piece;
        piece.kind = TextPiece::Kind::LineBreak;
        piece.style = style_;
        pieces_.push_back(std::move(piece));
        continue;
      }
      // A run grows until the style changes or a break or sprite comes between. Since a piece
      // starts only when a character arrives, "<b></b>" leaves none.
      if (pieces_.empty() || pieces_.back().kind != TextPiece::Kind::Text || !SameStyle(pieces_.back().style)) {
        TextPiece piece;
        piece.style = style_;
        pieces_.push_back(std::move(piece));
      }
      pieces_.back().text.push_back(c);
    }
  }

  bool SameStyle(const TextStyle& s) const {
    return s.SameFont(style_) && s.color == style_.color && s.mark == style_.mark && s.underline == style_.underline &&
           s.strikethrough == style_.strikethrough;
  }

  // Applies a tag; false when it is none the label reads (then it shows as text).
  bool Tag(std::string_view content) {
    const bool closing = !content.empty() && content[0] == '/';
    if (closing) content.remove_prefix(1);
    size_t end = content.find_first_of("= ");
    std::string_view name = content.substr(0, end);
    if (!IsKnown(name)) return false;
    std::string_view rest = end == std::string_view::npos ? std::string_view{} : content.substr(end);
    // The value runs to the end of the tag, so <size=20 x> gives "20 x", which Size cannot read as
    // a number.
    std::string_view value = !rest.empty() && rest[0] == '=' ? Unquote(rest.substr(1)) : std::string_view{};
    if (name == "b") Count(bold_, closing, style_.bold);
    else if (name == "i") Count(italic_, closing, style_.italic);
    else if (name == "u") Count(underline_, closing, style_.underline);
    else if (name == "s") Count(strike_, closing, style_.strikethrough);
    else if (name == "color") PushOrPop(colors_, style_.color, closing, ParseTextColor(value));
    else if (name == "mark") PushOrPop(marks_, style_.mark, closing, ParseTextColor(value));
    else if (name == "size") Size(closing, value);
    else if (name == "sup" || name == "sub") Script(closing, name == "sup" ? 1 : -1);
    else if (name == "sprite" && !closing) Sprite(rest, value);
    return true;  // material and quad change nothing we draw
  }

  static void Count(int& depth, bool closing, bool& flag) {
    // Counting lets equal tags nest: in <b><b>x</b>y</b> the y is still bold. Stopping at zero
    // keeps a stray </b> from cancelling a later <b>.
    depth = closing ? std::max(0, depth - 1) : depth + 1;
    flag = depth > 0;
  }

  template <class T>
  static void PushOrPop(std::vector<T>& stack, T& current, bool closing, T next) {
    if (closing) {
      if (stack.empty()) return;
      current = stack.back();
      stack.pop_back();
      return;
    }
    // Saved even when the new value cannot be read, so that the closing tag pairs with this
    // opening and does not undo an outer one.
    stack.push_back(current);
    if (next) current = next;
  }

  void Size(bool closing, std::string_view value) {
    if (closing) {
      if (sizes_.empty()) return;
      style_.size = sizes_.back();
      sizes_.pop_back();
      return;
    }
    sizes_.push_back(style_.size);
    std::optional<float> size;
    // Percent and em count from the label's base size, a sign from the current size. With base 20,
    // 50% gives 10 and 1.5em gives 30, and +4 inside the 50% gives 14. The plus is cut off because
    // from_chars takes none, while the minus stays part of the number.
    if (value.ends_with('%')) {
      if (auto p = ParseFloat(value.substr(0, value.size() - 1))) size = base_ * *p / 100;
    } else if (value.ends_with("em")) {
      if (auto p = ParseFloat(value.substr(0, value.size() - 2))) size = base_ * *p;
    } else if (value.ends_with("px")) {
      size = ParseFloat(value.substr(0, value.size() - 2));
    } else if (!value.empty() && (value[0] == '+' || value[0] == '-')) {
      if (auto p = ParseFloat(value.substr(value[0] == '+' ? 1 : 0))) size = style_.size + *p;
    } else {
      size = ParseFloat(value);
    }
    // A size that is unreadable, zero or negative leaves the current one in force.
    if (size && *size > 0) style_.size = std::min(*size, 4096.0f);
  }

  void Script(bool closing, int8_t kind) {
    if (closing) {
      if (scripts_.empty()) return;
      style_.size = scripts_.back().first;
      style_.script = scripts_.back().second;
      scripts_.pop_back();
      return;
    }
    // Size and script are saved together, and sup and sub share the stack. Nested scripts shrink
    // again: 20 becomes 12, then 7.2.
    scripts_.push_back({style_.size, style_.script});
    style_.size *= 0.6f;
    style_.script = kind;
  }

  void Sprite(std::string_view rest, std::string_view value) {
    TextPiece piece;
    piece.kind = TextPiece::Kind::Sprite;
    piece.style = style_;
    auto index = [](std::string_view v) -> int {
      int out = -1;
      auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), out);
      return ec == std::errc() && end == v.data() + v.size() && out >= 0 ? out : -1;
    };
    if (!value.empty()) piece.spriteIndex = index(value);  // <sprite=N>
    // Read after the short form, so an index attribute wins over <sprite=N>. Anything but a whole
    // number from zero up gives -1.
    if (auto v = Attribute(rest, "index")) piece.spriteIndex = index(*v);
    if (auto v = Attribute(rest, "name")) piece.spriteName = std::string(*v);
    pieces_.push_back(std::move(piece));
  }

  float base_;
  TextStyle style_;
  int bold_ = 0, italic_ = 0, underline_ = 0, strike_ = 0;
  std::vector<std::optional<Color>> colors_, marks_;
  std::vector<float> sizes_;
  std::vector<std::pair<float, int8_t>> scripts_;
  std::vector<TextPiece> pieces_;
};

}  // namespace

std::optional<Color> ParseTextColor(std::string_view value) {
  value = Unquote(value);
  if (value.starts_with('#')) {
    std::string_view hex = value.substr(1);
    int digits[8];
    // Only as many digits as the array holds are checked; a longer string ends in the default case
    // below.
    for (size_t i = 0; i < hex.size() && i < 8; ++i)
      if ((digits[i] = HexDigit(hex[i])) < 0) return std::nullopt;
    auto pair = [&](int i) { return digits[i] * 16 + digits[i + 1]; };
    // Times 17 repeats a hex digit: #f80 gives 255, 136 and 0, the same as #ff8800.
    auto twice = [&](int i) { return digits[i] * 17; };
    switch (hex.size()) {
      case 3: return Color::FromBytes(twice(0), twice(1), twice(2));
      case 4: return Color::FromBytes(twice(0), twice(1), twice(2), twice(3));
      case 6: return Color::FromBytes(pair(0), pair(2), pair(4));
      case 8: return Color::FromBytes(pair(0), pair(2), pair(4), pair(6));
      default: return std::nullopt;
    }
  }
  struct Named {
    std::string_view name;
    Color color;
  };
  static constexpr std::array<Named, 11> kNames = {{
      {"black", Color::FromBytes(0, 0, 0)},
      {"blue", Color::FromBytes(0, 0, 255)},
      {"green", Color::FromBytes(0, 255, 0)},
      {"orange", Color::FromBytes(255, 128, 0)},
      {"purple", Color::FromBytes(160, 32, 240)},
      {"red", Color::FromBytes(255, 0, 0)},
      {"white", Color::FromBytes(255, 255, 255)},
      {"yellow", Color::FromBytes(255, 255, 0)},
      {"grey", Color::FromBytes(128, 128, 128)},
      {"gray", Color::FromBytes(128, 128, 128)},
      {"cyan", Color::FromBytes(0, 255, 255)},
  }};
  for (const auto& n : kNames)
    if (value == n.name) return n.color;
  return std::nullopt;
}

std::vector<TextPiece> ParseRichText(std::string_view text, bool richText, float baseSize) {
  return Parser(baseSize).Run(text, richText);
}

std::u32string DecodeUtf8(std::string_view s) {
  std::u32string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    // The leading bits give the sequence length; 0 marks a byte that cannot start one, such as a
    // stray continuation byte.
    int length = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (length == 0 || i + static_cast<size_t>(length) > s.size()) {
      out.push_back(U'\uFFFD');
      ++i;
      continue;
    }
    char32_t cp = length == 1 ? c : length == 2 ? (c & 0x1F) : length == 3 ? (c & 0x0F) : (c & 0x07);
    bool valid = true;
    for (int k = 1; k < length; ++k) {
      const auto cc = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
      if ((cc & 0xC0) != 0x80) valid = false;
      cp = (cp << 6) | (cc & 0x3F);
    }
    static constexpr char32_t kMin[5] = {0, 0, 0x80, 0x800, 0x10000};
    // The minimum for each length refuses overlong forms: C0 80 decodes to 0, below 0x80. Only one
    // byte is skipped after a bad sequence, so E3 41 42 gives U+FFFD and then "AB".
    if (!valid || cp < kMin[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
      out.push_back(U'\uFFFD');
      ++i;
      continue;
    }
    out.push_back(cp);
    i += static_cast<size_t>(length);
  }
  return out;
}

// The reverse of DecodeUtf8 for one character: U+3042 becomes E3 81 82. The code point is not
// checked, so the caller passes a valid one.
std::string EncodeUtf8(char32_t cp) {
  std::string out;
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
  return out;
}

}  // namespace engine
