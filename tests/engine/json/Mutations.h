#pragma once

// Seeded changes to JSON texts, for checking that a reader meets every near miss of a valid text
// as another reader does: bytes replaced, dropped, doubled or inserted, UTF-8 broken in the ways
// a validator must catch, near misses of tokens, and texts cut short.

#include <iterator>
#include <random>
#include <string>

namespace engine::testing {

class Mutator {
 public:
  explicit Mutator(unsigned seed) : random_(seed) {}

  int Pick(int n) { return static_cast<int>(random_() % static_cast<unsigned>(n)); }

  // One to three changes of text.
  std::string Mutate(std::string text) {
    for (int n = 1 + Pick(3); n > 0; --n) Change(text);
    return text;
  }

 private:
  void Change(std::string& text) {
    static const std::string bytes = std::string("{}[]\",:\\ \n\tfnrtue0129-+.eExa/u") +
                                     std::string("\x00\x01\x1f\x7f\x80\xbf\xc0\xc3\xe2\xed\xf0\xf4\xf5\xff", 14);
    // Overlong, surrogate, past U+10FFFF, cut short, a stray continuation.
    static const char* const brokenUtf8[] = {"\xc0\xaf", "\xed\xa0\x80", "\xf4\x90\x80\x80", "\xe2\x82", "\x80",
                                             "\xf0\x9f\x98", "\xc3\xa9\xa9", "\xe0\x80\x80"};
    // Near misses of tokens.
    static const char* const brokenTokens[] = {"01", "-01", "00", "1.2.3", "1.", ".5", "1e", "1e+", "-", "+1", "tru",
                                               "nul", "falsey", "\\x", "\\u12", "\\ud800", "0x1", "1e400"};
    const std::size_t at = text.empty() ? 0 : static_cast<std::size_t>(Pick(static_cast<int>(text.size())));
    switch (Pick(8)) {
      case 0:
      case 1:
        if (!text.empty()) text[at] = bytes[static_cast<std::size_t>(Pick(static_cast<int>(bytes.size())))];
        break;
      case 2: text.insert(at, 1, bytes[static_cast<std::size_t>(Pick(static_cast<int>(bytes.size())))]); break;
      case 3:
        if (!text.empty()) text.erase(at, 1 + static_cast<std::size_t>(Pick(3)));
        break;
      case 4: text.insert(at, brokenUtf8[Pick(static_cast<int>(std::size(brokenUtf8)))]); break;
      case 5: text.insert(at, brokenTokens[Pick(static_cast<int>(std::size(brokenTokens)))]); break;
      case 6: text.insert(at, text.substr(at, static_cast<std::size_t>(Pick(12)))); break;
      default: text.resize(at); break;
    }
  }

  std::mt19937 random_;
};

}  // namespace engine::testing
