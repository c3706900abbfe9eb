#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/Json.h"

namespace engine {

// What an asset of a bundle is, and so what it loads as.
enum class AssetKind { Sprite, SpriteAtlas, Skeleton, AudioClip, Text, Bytes };

std::string_view AssetKindName(AssetKind kind);
std::optional<AssetKind> AssetKindFromName(std::string_view name);

// The bundle container: a zip archive whose entry "manifest.json" lists the named assets and the
// entries that hold them.
//
//   {"format": 1, "name": "item_icons",
//    "assets": [{"name": "item_icons", "kind": "sprite_atlas", "file": "assets/000.png",
//                "rects": "assets/000.rects.json"}]}
//
// Kinds: "sprite" (a PNG; its size comes from the header), "sprite_atlas" (a PNG and, in
// "rects", {"sprites": [{"name", "x", "y", "width", "height"}]} in pixels from the top left),
// and optionally "borders": [{"name", "border"}] for the sliced ones; a single sprite may carry
// its own "border"; a border is [left, bottom, right, top] in pixels, for nine-slicing),
// "skeleton" (skeleton data JSON), "audio" (a WAV; its length comes from the header), "text"
// and "bytes". Asset names are unique and not empty.
struct AssetBundleManifest {
  static constexpr std::string_view EntryName = "manifest.json";
  static constexpr int CurrentFormat = 1;

  struct Asset {
    std::string name;
    std::string kind;
    std::string file;
    std::string rects;           // sprite atlases only
    std::vector<int32_t> border;  // sprites only: none, or left, bottom, right, top
    VANTOR_JSON(Asset, name, kind, file, rects, border)
  };
  struct AtlasRect {
    std::string name;
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
    VANTOR_JSON(AtlasRect, name, x, y, width, height)
  };
  struct AtlasBorder {
    std::string name;
    std::vector<int32_t> border;  // left, bottom, right, top
    VANTOR_JSON(AtlasBorder, name, border)
  };
  struct AtlasRects {
    std::vector<AtlasRect> sprites;
    std::vector<AtlasBorder> borders;
    VANTOR_JSON(AtlasRects, sprites, borders)
  };

  int32_t format = CurrentFormat;
  std::string name;
  std::vector<Asset> assets;
  VANTOR_JSON(AssetBundleManifest, format, name, assets)
};

}  // namespace engine
