#include "engine/ui/Graphic.h"

#include <array>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Image::SetNativeSize() {
  if (!sprite) return;
  transform().anchorMax = transform().anchorMin;
  transform().sizeDelta = sprite->size;
}

std::string Label::GetParsedText() const { return richText ? StripRichText(text) : text; }

namespace {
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
}  // namespace

std::string StripRichText(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    if (text[i] == '<') {
      size_t close = text.find('>', i);
      if (close != std::string::npos && IsKnownTag(std::string_view(text).substr(i + 1, close - i - 1))) {
        i = close + 1;
        continue;
      }
    }
    out += text[i++];
  }
  return out;
}

}  // namespace engine
