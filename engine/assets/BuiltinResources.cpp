/*
 * Reads files below a resource root and turns them into text, skeletons or sprites. The loaders
 * append their extension and go through ReadText, so its path checks hold for them too. Nothing is
 * cached: each call reads the file again.
 */
#include "engine/assets/BuiltinResources.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/assets/Png.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine {

std::string BuiltinResources::Root() {
  // A variable set to an empty string counts as unset.
  if (const char* env = std::getenv("VANTOR_RESOURCES"); env && *env) return env;
  return VANTOR_RESOURCE_DIR;
}

std::optional<std::string> BuiltinResources::ReadText(std::string_view relativePath) {
  std::filesystem::path relative(relativePath);
  if (relativePath.empty() || relative.is_absolute()) return std::nullopt;
  // Compares whole path components, so "a/../b" is refused although it stays inside, while "a..b"
  // passes.
  for (const auto& part : relative) {
    if (part == "..") return std::nullopt;
  }
  std::filesystem::path path = std::filesystem::path(Root()) / relative;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream content;
  content << in.rdbuf();
  // An empty file sets the fail bit on content, not on in, so it comes back as an empty string
  // rather than none.
  if (in.bad()) return std::nullopt;
  return std::move(content).str();
}

std::shared_ptr<const SkeletonData> BuiltinResources::LoadSkeletonData(std::string_view relativePath) {
  auto text = ReadText(std::string(relativePath) + ".json");
  if (!text) return nullptr;
  std::string error;
  return SkeletonData::FromJson(*text, error);
}

SpritePtr BuiltinResources::LoadSprite(std::string_view relativePath) {
  std::optional<std::string> file = ReadText(std::string(relativePath) + ".png");
  if (!file) return nullptr;
  auto size = ReadPngSize(*file);
  if (!size) return nullptr;
  auto sprite = std::make_shared<Sprite>();
  // For "icons/coin" the name is "coin", while texture keeps the whole path.
  sprite->name = std::filesystem::path(relativePath).filename().string();
  sprite->size = {static_cast<float>(size->width), static_cast<float>(size->height)};
  sprite->texture = std::string(relativePath);
  sprite->picture = std::make_shared<const Picture>(std::string(relativePath), std::move(*file), size->width, size->height);
  return sprite;
}

}  // namespace engine
