#include "engine/assets/SpriteAtlas.h"

namespace engine {

SpriteAtlas::SpriteAtlas(std::string name, Vector2 textureSize, std::vector<SpritePtr> sprites)
    : name_(std::move(name)), textureSize_(textureSize) {
  for (auto& sprite : sprites) {
    std::string key = sprite->name;
    sprites_.emplace(std::move(key), std::move(sprite));
  }
}

SpritePtr SpriteAtlas::GetSprite(std::string_view spriteName) const {
  auto it = sprites_.find(spriteName);
  return it == sprites_.end() ? nullptr : it->second;
}

}  // namespace engine
