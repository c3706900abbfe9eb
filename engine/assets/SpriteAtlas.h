#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Sprite.h"

namespace engine {

// One picture holding many named sprites, each a rectangle of it.
class SpriteAtlas {
 public:
  SpriteAtlas(std::string name, Vector2 textureSize, std::vector<SpritePtr> sprites);

  const std::string& name() const { return name_; }
  Vector2 textureSize() const { return textureSize_; }
  int spriteCount() const { return static_cast<int>(sprites_.size()); }
  // Null when the atlas has no sprite of that name.
  SpritePtr GetSprite(std::string_view spriteName) const;

 private:
  std::string name_;
  Vector2 textureSize_;
  std::map<std::string, SpritePtr, std::less<>> sprites_;
};

using SpriteAtlasPtr = std::shared_ptr<const SpriteAtlas>;

}  // namespace engine
