/*
 * Translates asset kinds to and from their manifest spelling through one table, so both directions
 * agree.
 */
#include "engine/assets/AssetBundleManifest.h"

#include <array>
#include <utility>

namespace engine {
namespace {

// Bundles store these strings, so changing one makes bundles packed with it fail to open. A new
// kind needs a row here and a larger array size.
constexpr std::array<std::pair<AssetKind, std::string_view>, 6> kKindNames{{
    {AssetKind::Sprite, "sprite"},
    {AssetKind::SpriteAtlas, "sprite_atlas"},
    {AssetKind::Skeleton, "skeleton"},
    {AssetKind::AudioClip, "audio"},
    {AssetKind::Text, "text"},
    {AssetKind::Bytes, "bytes"},
}};

}  // namespace

std::string_view AssetKindName(AssetKind kind) {
  for (const auto& [k, name] : kKindNames) {
    if (k == kind) return name;
  }
  return "unknown";
}

std::optional<AssetKind> AssetKindFromName(std::string_view name) {
  for (const auto& [k, n] : kKindNames) {
    if (n == name) return k;
  }
  return std::nullopt;
}

}  // namespace engine
