#include "engine/assets/BuiltinResources.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine {

std::string BuiltinResources::Root() {
  if (const char* env = std::getenv("VANTOR_RESOURCES"); env && *env) return env;
  return VANTOR_RESOURCE_DIR;
}

std::optional<std::string> BuiltinResources::ReadText(std::string_view relativePath) {
  std::filesystem::path relative(relativePath);
  if (relativePath.empty() || relative.is_absolute()) return std::nullopt;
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
  if (in.bad()) return std::nullopt;
  return std::move(content).str();
}

SpritePtr BuiltinResources::LoadSprite(std::string_view relativePath) {
  std::optional<std::string> file = ReadText(std::string(relativePath) + ".png");
  // The signature, then the IHDR chunk with the width and height as big-endian 32-bit numbers.
  static constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\n";
  if (!file || file->size() < 24 || std::string_view(*file).substr(0, 8) != kSignature ||
      std::string_view(*file).substr(12, 4) != "IHDR")
    return nullptr;
  auto bigEndian = [&](std::size_t at) {
    uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>((*file)[at + i]);
    return static_cast<float>(value);
  };
  auto sprite = std::make_shared<Sprite>();
  sprite->name = std::filesystem::path(relativePath).filename().string();
  sprite->size = {bigEndian(16), bigEndian(20)};
  sprite->texture = std::string(relativePath);
  return sprite;
}

}  // namespace engine
