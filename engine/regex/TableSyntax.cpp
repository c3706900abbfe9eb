/*
 * Translates a pattern in one pass from left to right, with a cursor over the input and an output
 * string that grows as constructs are recognised. Run sends escapes, classes and groups to their
 * own handlers and copies everything else byte for byte. A handler returns false to stop the pass,
 * and the reason it recorded becomes the error of the Result. Members of a class are written as
 * numeric escapes, so none of them can be taken for syntax afterwards.
 */
#include "engine/regex/TableSyntax.h"

#include <algorithm>
#include <cstdint>

namespace engine::regex {
namespace {

// One named range of code points, both ends included.
struct Block {
  std::string_view name;
  char32_t first;
  char32_t last;
};

// The named blocks the notation knows, with its own spelling of each name (and its aliases).
constexpr Block kBlocks[] = {
    {"IsBasicLatin", 0x0000, 0x007F},
    {"IsLatin-1Supplement", 0x0080, 0x00FF},
    {"IsLatinExtended-A", 0x0100, 0x017F},
    {"IsLatinExtended-B", 0x0180, 0x024F},
    {"IsIPAExtensions", 0x0250, 0x02AF},
    {"IsSpacingModifierLetters", 0x02B0, 0x02FF},
    {"IsCombiningDiacriticalMarks", 0x0300, 0x036F},
    {"IsGreek", 0x0370, 0x03FF},
    {"IsGreekandCoptic", 0x0370, 0x03FF},
    {"IsCyrillic", 0x0400, 0x04FF},
    {"IsCyrillicSupplement", 0x0500, 0x052F},
    {"IsArmenian", 0x0530, 0x058F},
    {"IsHebrew", 0x0590, 0x05FF},
    {"IsArabic", 0x0600, 0x06FF},
    {"IsSyriac", 0x0700, 0x074F},
    {"IsThaana", 0x0780, 0x07BF},
    {"IsDevanagari", 0x0900, 0x097F},
    {"IsBengali", 0x0980, 0x09FF},
    {"IsGurmukhi", 0x0A00, 0x0A7F},
    {"IsGujarati", 0x0A80, 0x0AFF},
    {"IsOriya", 0x0B00, 0x0B7F},
    {"IsTamil", 0x0B80, 0x0BFF},
    {"IsTelugu", 0x0C00, 0x0C7F},
    {"IsKannada", 0x0C80, 0x0CFF},
    {"IsMalayalam", 0x0D00, 0x0D7F},
    {"IsSinhala", 0x0D80, 0x0DFF},
    {"IsThai", 0x0E00, 0x0E7F},
    {"IsLao", 0x0E80, 0x0EFF},
    {"IsTibetan", 0x0F00, 0x0FFF},
    {"IsMyanmar", 0x1000, 0x109F},
    {"IsGeorgian", 0x10A0, 0x10FF},
    {"IsHangulJamo", 0x1100, 0x11FF},
    {"IsEthiopic", 0x1200, 0x137F},
    {"IsCherokee", 0x13A0, 0x13FF},
    {"IsUnifiedCanadianAboriginalSyllabics", 0x1400, 0x167F},
    {"IsOgham", 0x1680, 0x169F},
    {"IsRunic", 0x16A0, 0x16FF},
    {"IsTagalog", 0x1700, 0x171F},
    {"IsHanunoo", 0x1720, 0x173F},
    {"IsBuhid", 0x1740, 0x175F},
    {"IsTagbanwa", 0x1760, 0x177F},
    {"IsKhmer", 0x1780, 0x17FF},
    {"IsMongolian", 0x1800, 0x18AF},
    {"IsLimbu", 0x1900, 0x194F},
    {"IsTaiLe", 0x1950, 0x197F},
    {"IsKhmerSymbols", 0x19E0, 0x19FF},
    {"IsPhoneticExtensions", 0x1D00, 0x1D7F},
    {"IsLatinExtendedAdditional", 0x1E00, 0x1EFF},
    {"IsGreekExtended", 0x1F00, 0x1FFF},
    {"IsGeneralPunctuation", 0x2000, 0x206F},
    {"IsSuperscriptsandSubscripts", 0x2070, 0x209F},
    {"IsCurrencySymbols", 0x20A0, 0x20CF},
    {"IsCombiningDiacriticalMarksforSymbols", 0x20D0, 0x20FF},
    {"IsCombiningMarksforSymbols", 0x20D0, 0x20FF},
    {"IsLetterlikeSymbols", 0x2100, 0x214F},
    {"IsNumberForms", 0x2150, 0x218F},
    {"IsArrows", 0x2190, 0x21FF},
    {"IsMathematicalOperators", 0x2200, 0x22FF},
    {"IsMiscellaneousTechnical", 0x2300, 0x23FF},
    {"IsControlPictures", 0x2400, 0x243F},
    {"IsOpticalCharacterRecognition", 0x2440, 0x245F},
    {"IsEnclosedAlphanumerics", 0x2460, 0x24FF},
    {"IsBoxDrawing", 0x2500, 0x257F},
    {"IsBlockElements", 0x2580, 0x259F},
    {"IsGeometricShapes", 0x25A0, 0x25FF},
    {"IsMiscellaneousSymbols", 0x2600, 0x26FF},
    {"IsDingbats", 0x2700, 0x27BF},
    {"IsMiscellaneousMathematicalSymbols-A", 0x27C0, 0x27EF},
    {"IsSupplementalArrows-A", 0x27F0, 0x27FF},
    {"IsBraillePatterns", 0x2800, 0x28FF},
    {"IsSupplementalArrows-B", 0x2900, 0x297F},
    {"IsMiscellaneousMathematicalSymbols-B", 0x2980, 0x29FF},
    {"IsSupplementalMathematicalOperators", 0x2A00, 0x2AFF},
    {"IsMiscellaneousSymbolsandArrows", 0x2B00, 0x2BFF},
    {"IsCJKRadicalsSupplement", 0x2E80, 0x2EFF},
    {"IsKangxiRadicals", 0x2F00, 0x2FDF},
    {"IsIdeographicDescriptionCharacters", 0x2FF0, 0x2FFF},
    {"IsCJKSymbolsandPunctuation", 0x3000, 0x303F},
    {"IsHiragana", 0x3040, 0x309F},
    {"IsKatakana", 0x30A0, 0x30FF},
    {"IsBopomofo", 0x3100, 0x312F},
    {"IsHangulCompatibilityJamo", 0x3130, 0x318F},
    {"IsKanbun", 0x3190, 0x319F},
    {"IsBopomofoExtended", 0x31A0, 0x31BF},
    {"IsKatakanaPhoneticExtensions", 0x31F0, 0x31FF},
    {"IsEnclosedCJKLettersandMonths", 0x3200, 0x32FF},
    {"IsCJKCompatibility", 0x3300, 0x33FF},
    {"IsCJKUnifiedIdeographsExtensionA", 0x3400, 0x4DBF},
    {"IsYijingHexagramSymbols", 0x4DC0, 0x4DFF},
    {"IsCJKUnifiedIdeographs", 0x4E00, 0x9FFF},
    {"IsYiSyllables", 0xA000, 0xA48F},
    {"IsYiRadicals", 0xA490, 0xA4CF},
    {"IsHangulSyllables", 0xAC00, 0xD7AF},
    {"IsHighSurrogates", 0xD800, 0xDB7F},
    {"IsHighPrivateUseSurrogates", 0xDB80, 0xDBFF},
    {"IsLowSurrogates", 0xDC00, 0xDFFF},
    {"IsPrivateUse", 0xE000, 0xF8FF},
    {"IsPrivateUseArea", 0xE000, 0xF8FF},
    {"IsCJKCompatibilityIdeographs", 0xF900, 0xFAFF},
    {"IsAlphabeticPresentationForms", 0xFB00, 0xFB4F},
    {"IsArabicPresentationForms-A", 0xFB50, 0xFDFF},
    {"IsVariationSelectors", 0xFE00, 0xFE0F},
    {"IsCombiningHalfMarks", 0xFE20, 0xFE2F},
    {"IsCJKCompatibilityForms", 0xFE30, 0xFE4F},
    {"IsSmallFormVariants", 0xFE50, 0xFE6F},
    {"IsArabicPresentationForms-B", 0xFE70, 0xFEFF},
    {"IsHalfwidthandFullwidthForms", 0xFF00, 0xFFEF},
    {"IsSpecials", 0xFFF0, 0xFFFF},
};

// General categories, spelt alike in both notations.
constexpr std::string_view kCategories[] = {"L",  "Lu", "Ll", "Lt", "Lm", "Lo", "M",  "Mn", "Mc", "Me",
                                            "N",  "Nd", "Nl", "No", "Z",  "Zs", "Zl", "Zp", "C",  "Cc",
                                            "Cf", "Cs", "Co", "Cn", "P",  "Pc", "Pd", "Ps", "Pe", "Pi",
                                            "Pf", "Po", "S",  "Sm", "Sc", "Sk", "So"};

constexpr char32_t kMaxCodePoint = 0x10FFFF;

// UTF-8 cannot carry these code points and PCRE2 refuses them in a UTF pattern, so they must not
// reach the output.
bool IsSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDFFF; }
bool IsAsciiWord(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The braces end the number, so a digit that follows in the pattern cannot join it. The loop runs
// at least once, which makes zero come out as \x{0} and not as empty braces.
std::string Hex(char32_t c) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string digits;
  do {
    digits.insert(digits.begin(), kDigits[c % 16]);
    c /= 16;
  } while (c != 0);
  return "\\x{" + digits + "}";
}

// Holds the state of one translation. The handlers share the cursor, and each expects it at a
// fixed place on entry, so a new caller must set it as the handler's comment says.
class Translator {
 public:
  explicit Translator(std::string_view in) : in_(in) {}

  Result<std::string> Run() {
    std::string out;
    out.reserve(in_.size());
    while (pos_ < in_.size()) {
      char c = in_[pos_];
      bool ok = true;
      if (c == '\\') {
        ++pos_;
        ok = Escape(out);
      } else if (c == '[') {
        ++pos_;
        ok = Class(out);
      } else if (c == '(') {
        // Unlike the two cases above, the cursor stays on the parenthesis, because Group copies
        // from there.
        ok = Group(out);
      } else {
        // Copying single bytes keeps UTF-8 characters whole, as the bytes tested for above are
        // ASCII and never occur inside a longer character.
        out.push_back(c);
        ++pos_;
      }
      if (!ok) return Fail(error_);
    }
    return out;
  }

 private:
  // Returns false so that a handler can record the reason and leave in one statement. The offset
  // counts bytes and is wherever the cursor stands at that moment.
  bool Refuse(std::string_view why) {
    error_ = std::string(why) + " (offset " + std::to_string(pos_) + ")";
    return false;
  }

  // Past the end this gives a zero byte, which matches none of the syntax characters it is
  // compared with, so lookahead needs no bounds check of its own.
  char Peek(std::size_t ahead = 0) const { return pos_ + ahead < in_.size() ? in_[pos_ + ahead] : '\0'; }

  // One UTF-8 character.
  bool CodePoint(char32_t& c) {
    auto lead = static_cast<unsigned char>(in_[pos_]);
    // The leading bits give the length: 0xE3 shifted right by 4 is 0xE, so three bytes. A stray
    // continuation byte gives 0 and is refused.
    int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || pos_ + static_cast<std::size_t>(length) > in_.size()) return Refuse("not UTF-8");
    // The mask keeps the payload bits of the lead byte. For E3 81 82 it is 0x0F and leaves 3; the
    // next bytes add six bits each, giving 0xC1 and then 0x3042.
    c = length == 1 ? lead : lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
      auto next = static_cast<unsigned char>(in_[pos_ + static_cast<std::size_t>(i)]);
      if ((next >> 6) != 0x2) return Refuse("not UTF-8");
      c = (c << 6) | (next & 0x3F);
    }
    // The least code point each length may encode, indexed by length. C0 AF would decode to 0x2F,
    // which fits in one byte, so this overlong form is refused.
    static constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < kLeast[length] || c > kMaxCodePoint || IsSurrogate(c)) return Refuse("not UTF-8");
    pos_ += static_cast<std::size_t>(length);
    return true;
  }

  // Takes exactly count digits and no more: \x41B is the character 0x41 followed by a plain B.
  bool HexDigits(int count, char32_t& c) {
    c = 0;
    for (int i = 0; i < count; ++i) {
      int d = HexDigit(Peek());
      if (d < 0) return Refuse("too few hex digits");
      c = c * 16 + static_cast<char32_t>(d);
      ++pos_;
    }
    return true;
  }

  // An escape that stands for one character; pos_ is just past its letter.
  bool CharEscape(char e, bool inClass, char32_t& c) {
    switch (e) {
      case 'u':
        return HexDigits(4, c);
      case 'x':
        return HexDigits(2, c);
      case 'c': {
        char x = Peek();
        if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 0x20);
        // \cA and \ca both give 1. At the end of the pattern Peek returns zero, which lies below
        // '@' and is refused here too.
        if (x < '@' || x > '_') return Refuse("a bad control character");
        ++pos_;
        c = static_cast<char32_t>(x - '@');
        return true;
      }
      case 'a': c = 0x07; return true;
      case 'e': c = 0x1B; return true;
      case 'f': c = 0x0C; return true;
      case 'n': c = 0x0A; return true;
      case 'r': c = 0x0D; return true;
      case 't': c = 0x09; return true;
      case 'v': c = 0x0B; return true;
      default:
        break;
    }
    // Only a class reads \b as a backspace; outside one, Escape has already passed it on as a word
    // boundary.
    if (e == 'b' && inClass) {
      c = 0x08;
      return true;
    }
    if (e >= '0' && e <= '7') {
      c = static_cast<char32_t>(e - '0');
      // Up to three octal digits: \101 goes 1, 8, 65. The mask below cuts \777 from 511 to 255.
      // Outside a class only \0 gets this far, since Escape takes 1 to 9 as back references.
      for (int i = 1; i < 3 && Peek() >= '0' && Peek() <= '7'; ++i) {
        c = c * 8 + static_cast<char32_t>(in_[pos_++] - '0');
      }
      c &= 0xFF;
      return true;
    }
    // Any letter or digit not handled by now is refused, so that PCRE2 cannot give it a meaning of
    // its own.
    if (IsAsciiWord(e)) return Refuse(std::string("an unknown escape \\") + e);
    if (static_cast<unsigned char>(e) >= 0x80) {
      // The lead byte has been consumed already, and CodePoint must start on it.
      --pos_;
      return CodePoint(c);
    }
    c = static_cast<unsigned char>(e);
    return true;
  }

  // \p{Name} or \P{Name}; pos_ is just past the letter.
  bool Property(bool negated, bool inClass, std::string& out) {
    if (Peek() != '{') return Refuse("\\p without {name}");
    std::size_t close = in_.find('}', pos_);
    if (close == std::string_view::npos) return Refuse("an unclosed \\p{");
    std::string_view name = in_.substr(pos_ + 1, close - pos_ - 1);
    // Categories pass through by name. Blocks have to be spelt out as ranges, because PCRE2 does
    // not know these names.
    if (std::find(std::begin(kCategories), std::end(kCategories), name) != std::end(kCategories)) {
      out += negated ? "\\P{" : "\\p{";
      out += name;
      out += '}';
      pos_ = close + 1;
      return true;
    }
    const Block* block =
        std::find_if(std::begin(kBlocks), std::end(kBlocks), [&](const Block& b) { return b.name == name; });
    if (block == std::end(kBlocks)) return Refuse("an unknown property \"" + std::string(name) + "\"");
    if (IsSurrogate(block->first)) return Refuse("the block \"" + std::string(name) + "\" holds only UTF-16 halves");
    pos_ = close + 1;
    std::string ranges;
    if (!negated) {
      ranges = Hex(block->first) + "-" + Hex(block->last);
    } else {
      // The complement is what lies below and above the block. \P{IsKatakana} gives 0 to 309F and
      // 3100 to 10FFFF; \P{IsBasicLatin} starts at 0 and so has only the upper part.
      if (block->first > 0) ranges += Hex(0) + "-" + Hex(block->first - 1);
      if (block->last < kMaxCodePoint) ranges += Hex(block->last + 1) + "-" + Hex(kMaxCodePoint);
    }
    // Inside a class the ranges join its other members. Alone they need brackets of their own,
    // which also lets a quantifier apply to the whole set.
    out += inClass ? ranges : "[" + ranges + "]";
    return true;
  }

  // \k<name>, \k'name', \<name>, \'name'; pos_ is at the opening bracket. A bracket that opens
  // no well-formed reference is left where it was.
  bool NamedReference(std::string& out) {
    char close = Peek() == '<' ? '>' : '\'';
    std::size_t end = pos_ + 1;
    while (end < in_.size() && (IsAsciiWord(in_[end]) || static_cast<unsigned char>(in_[end]) >= 0x80)) ++end;
    // Fails without recording a reason or moving the cursor, so the caller decides what a
    // malformed reference means: an error after \k, an escaped literal after a bare backslash.
    if (end == pos_ + 1 || end >= in_.size() || in_[end] != close) return false;
    std::string_view name = in_.substr(pos_ + 1, end - pos_ - 1);
    // A name made only of digits is a group number and needs the other spelling: \k<1> becomes
    // \g{1}, while \k<year> stays a name.
    bool number = std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; });
    out += number ? "\\g{" : "\\k<";
    out += name;
    out += number ? "}" : ">";
    pos_ = end + 1;
    return true;
  }

  // An escape outside a class; pos_ is just past the backslash.
  bool Escape(std::string& out) {
    if (pos_ >= in_.size()) return Refuse("a backslash ends the pattern");
    char e = in_[pos_++];
    switch (e) {
      case 'b': case 'B': case 'A': case 'z': case 'Z': case 'G':
      case 'd': case 'D': case 'w': case 'W': case 's': case 'S':
      case '1': case '2': case '3': case '4': case '5': case '6': case '7': case '8': case '9':
        // Only the first digit of a back reference is taken here. Run copies the rest, so \12
        // still arrives whole.
        out += '\\';
        out += e;
        return true;
      case 'p':
      case 'P':
        return Property(e == 'P', false, out);
      case 'k':
        if ((Peek() == '<' || Peek() == '\'') && NamedReference(out)) return true;
        return Refuse("a malformed \\k reference");
      case '<':
      case '\'':
        // NamedReference expects the cursor on the bracket. If it declines, the step is taken
        // again, or Run would copy the bracket a second time.
        --pos_;
        if (NamedReference(out)) return true;
        ++pos_;
        out += '\\';
        out += e;
        return true;
      default:
        break;
    }
    if (static_cast<unsigned char>(e) >= 0x80) {
      // A character that has no meaning to escape.
      std::size_t start = pos_ - 1;
      --pos_;
      char32_t ignored = 0;
      // Decoded only to check the character and find its end; its bytes are then copied without
      // the backslash.
      if (!CodePoint(ignored)) return false;
      out.append(in_, start, pos_ - start);
      return true;
    }
    // ASCII punctuation keeps its backslash, since a bare "." or "(" would be an operator.
    if (!IsAsciiWord(e)) {
      out += '\\';
      out += e;
      return true;
    }
    char32_t c = 0;
    if (!CharEscape(e, false, c)) return false;
    if (e == 'u' && IsSurrogate(c)) {
      char32_t low = 0;
      bool paired = c <= 0xDBFF && Peek() == '\\' && Peek(1) == 'u';
      if (paired) {
        pos_ += 2;
        if (!HexDigits(4, low)) return false;
      }
      // Also catches a low half that comes first, because that is never counted as paired.
      if (!paired || low < 0xDC00 || low > 0xDFFF) return Refuse("a lone UTF-16 surrogate");
      c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
    }
    out += Hex(c);
    return true;
  }

  // A class; pos_ is just past its '['. Written to out as a class, or for a subtraction as the
  // class behind a lookahead that excludes the subtracted one.
  bool Class(std::string& out) {
    bool negated = Peek() == '^';
    if (negated) ++pos_;
    std::string body;
    std::string subtracted;
    // A ']' in first place, also after '^', is a member and not the end: []a] holds ']' and 'a'.
    // The loop header clears the flag, so it is cleared after a continue as well.
    bool first = true;
    bool inRange = false;
    bool closed = false;
    char32_t rangeStart = 0;
    for (; pos_ < in_.size(); first = false) {
      char raw = in_[pos_];
      if (raw == ']' && !first) {
        ++pos_;
        closed = true;
        break;
      }
      char32_t c = 0;
      bool escaped = false;
      if (raw == '\\' && pos_ + 1 < in_.size()) {
        char e = in_[pos_ + 1];
        pos_ += 2;
        if (std::string_view("dDwWsSpP").find(e) != std::string_view::npos) {
          // These escapes stand for sets of characters and cannot bound a range. They also never
          // start one, so the '-' in [\d-z] is read next as a character of its own.
          if (inRange) return Refuse("a class escape ends a range");
          if (e == 'p' || e == 'P') {
            if (!Property(e == 'P', true, body)) return false;
          } else {
            body += '\\';
            body += e;
          }
          continue;
        }
        if (!CharEscape(e, true, c)) return false;
        if (IsSurrogate(c)) return Refuse("a UTF-16 surrogate in a class");
        escaped = true;
      } else {
        if (raw == '[' && !inRange && Peek(1) == ':') return Refuse("\"[:\" inside a class");
        if (!CodePoint(c)) return false;
      }
      if (inRange) {
        inRange = false;
        // In [abc-[b]] the '-' after c looked like a range until this bracket. So c is written as
        // a plain member and the subtraction begins; an escaped bracket would be an ordinary end
        // of the range.
        if (c == '[' && !escaped) {
          body += Hex(rangeStart);
          if (!Subtraction(subtracted)) return false;
        } else if (rangeStart > c) {
          return Refuse("a range runs backwards");
        } else {
          body += Hex(rangeStart) + "-" + Hex(c);
        }
      } else if (Peek() == '-' && pos_ + 1 < in_.size() && in_[pos_ + 1] != ']') {
        // The character is held back until the end of the range is known. A '-' right before the
        // closing bracket does not get here and stays literal, as in [a-].
        rangeStart = c;
        inRange = true;
        ++pos_;
      } else if (c == '-' && !escaped && !first && Peek() == '[') {
        // Reached when the '-' follows a finished range or a class escape, as in [a-z-[aeiou]].
        // The cursor steps over the inner bracket, as Class requires.
        ++pos_;
        if (!Subtraction(subtracted)) return false;
      } else {
        body += Hex(c);
      }
    }
    if (!closed) return Refuse("an unclosed class");
    std::string cls = std::string(negated ? "[^" : "[") + body + "]";
    // The outer group makes a quantifier repeat the lookahead together with the class, so every
    // character is tested against the subtracted set. A '^' negates only the class itself, not the
    // subtraction.
    out += subtracted.empty() ? cls : "(?:(?!" + subtracted + ")" + cls + ")";
    return true;
  }

  // The subtracted class, which must end the class it is taken from; pos_ is past its '['.
  bool Subtraction(std::string& out) {
    // Class calls back into this, so subtractions can nest. The closing bracket of the outer class
    // is only looked at here; the outer loop consumes it.
    if (!Class(out)) return false;
    if (Peek() != ']') return Refuse("a subtraction must end its class");
    return true;
  }

  // At '(': the group constructs the notation knows, passed on as written.
  bool Group(std::string& out) {
    // Copies text from the cursor unchanged and steps over it; it returns true so that a branch
    // can end with it.
    auto take = [&](std::size_t count) {
      out.append(in_, pos_, count);
      pos_ += count;
      return true;
    };
    if (Peek(1) == '*') return Refuse("\"(*\" quantifies nothing");
    // Only the parenthesis is copied. Run goes on to translate what is inside, and whether the
    // parentheses balance is left to PCRE2.
    if (Peek(1) != '?') return take(1);
    char kind = Peek(2);
    // For a condition the second parenthesis is taken along, so that it is not treated as a group
    // of its own.
    if (kind == ':' || kind == '=' || kind == '!' || kind == '>' || kind == '(') return take(3);
    // Lookbehinds must be picked out before the named groups below, which open with the same '<'.
    if (kind == '<' && (Peek(3) == '=' || Peek(3) == '!')) return take(4);
    if (kind == '#') {
      std::size_t close = in_.find(')', pos_);
      if (close == std::string_view::npos) return Refuse("an unclosed comment");
      // A comment is copied whole, so that brackets and backslashes in it are not translated.
      return take(close + 1 - pos_);
    }
    if (kind == '<' || kind == '\'') {
      std::size_t close = in_.find(kind == '<' ? '>' : '\'', pos_ + 3);
      if (close == std::string_view::npos) return Refuse("an unclosed group name");
      if (in_.substr(pos_ + 3, close - pos_ - 3).find('-') != std::string_view::npos) {
        return Refuse("a balancing group");
      }
      return take(close + 1 - pos_);
    }
    // Inline options such as (?i) or (?i-s: need at least one letter or '-' and then ')' or ':'.
    std::size_t end = pos_ + 2;
    while (end < in_.size() && std::string_view("imnsx-").find(in_[end]) != std::string_view::npos) ++end;
    if (end > pos_ + 2 && end < in_.size() && (in_[end] == ')' || in_[end] == ':')) return take(end + 1 - pos_);
    return Refuse("an unknown group construct");
  }

  // A view and not a copy, so the pattern must outlive the Translator.
  std::string_view in_;
  // Byte offset of the next unread character.
  std::size_t pos_ = 0;
  std::string error_;
};

}  // namespace

Result<std::string> FromTableSyntax(std::string_view pattern) { return Translator(pattern).Run(); }

}  // namespace engine::regex
