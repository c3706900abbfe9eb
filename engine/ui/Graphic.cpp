/*
 * Sizes an image to its sprite, strips rich-text markup and wraps text so that its markup is shown
 * literally. StripRichText scans once from left to right, dropping no-parse markers and known
 * tags; NoParse builds spans that this scan turns back into the text it was given.
 */
#include "engine/ui/Graphic.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Image::SetNativeSize() {
  if (!sprite) return;
  // The anchors are brought together because sizeDelta is added to the span between them: with
  // anchors 0 to 1 in a parent 800 wide, a sprite 64 wide would come out 864 wide.
  transform().anchorMax = transform().anchorMin;
  transform().sizeDelta = sprite->size;
}

std::string Label::GetParsedText() const { return richText ? StripRichText(text) : text; }

namespace {
// Takes what stands between the angle brackets. A leading slash and all from the first '=' or
// space are ignored, so "color=red" and "/color" both match "color"; case counts.
bool IsKnownTag(std::string_view tag) {
  if (!tag.empty() && tag[0] == '/') tag.remove_prefix(1);
  static constexpr std::array<std::string_view, 12> kTags = {
      "color", "size", "b", "i", "u", "s", "sprite", "material", "quad", "sup", "sub", "mark"};
  size_t end = tag.find_first_of("= ");
  std::string_view name = tag.substr(0, end);
  for (auto t : kTags)
    if (name == t) return true;
  return false;
}
constexpr std::string_view kNoParseOpen = "<noparse>";
constexpr std::string_view kNoParseClose = "</noparse>";
}  // namespace

// Output is not scanned again: if removing a tag leaves characters that spell another one, that
// one stays.
std::string StripRichText(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    if (std::string_view(text).substr(i).starts_with(kNoParseOpen)) {
      size_t begin = i + kNoParseOpen.size();
      size_t close = text.find(kNoParseClose, begin);
      // An unclosed span runs to the end of the text, and the min below then keeps i from passing
      // the end.
      if (close == std::string::npos) close = text.size();
      out.append(text, begin, close - begin);
      i = std::min(text.size(), close + kNoParseClose.size());
      continue;
    }
    if (text[i] == '<') {
      size_t close = text.find('>', i);
      if (close != std::string::npos && IsKnownTag(std::string_view(text).substr(i + 1, close - i - 1))) {
        i = close + 1;
        continue;
      }
    }
    // Also reached by a '<' that opens no known tag: only that character is copied, so a real tag
    // right behind it is still found.
    out += text[i++];
  }
  return out;
}

std::string NoParse(std::string_view text) {
  // A closing tag inside the text is split over two spans: "<" ends the first, the rest opens
  // the second.
  std::string out(kNoParseOpen);
  for (size_t i = 0;;) {
    size_t close = text.find(kNoParseClose, i);
    if (close == std::string_view::npos) {
      out.append(text.substr(i));
      break;
    }
    out.append(text.substr(i, close - i)).append("<").append(kNoParseClose).append(kNoParseOpen);
    out.append(kNoParseClose.substr(1));
    i = close + kNoParseClose.size();
  }
  out.append(kNoParseClose);
  return out;
}

}  // namespace engine
