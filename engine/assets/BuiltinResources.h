#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/ui/Sprite.h"

namespace engine {

class SkeletonData;

// Files shipped with the program (essential texts, built-in art and clips). They live under
// the resources folder of the source tree, or under $VANTOR_RESOURCES when that is set (an
// installed program).
class BuiltinResources {
 public:
  static std::string Root();
  // The whole file at a path relative to the root ("Data/text_essentials_en.json"); none when
  // it is missing or unreadable, or when the path is absolute or climbs out of the root.
  static std::optional<std::string> ReadText(std::string_view relativePath);
  // The skeleton data in the file of that path plus ".json"; null when it is missing or
  // unreadable.
  static std::shared_ptr<const SkeletonData> LoadSkeletonData(std::string_view relativePath);
  // The picture "<relativePath>.png" as a sprite named after its file, sized from the PNG
  // header; null when the file is missing or is no PNG.
  static SpritePtr LoadSprite(std::string_view relativePath);
};

}  // namespace engine
