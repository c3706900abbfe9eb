#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AssetBundleManifest.h"
#include "engine/core/Result.h"

namespace engine::zip {
class ZipWriter;
}

namespace engine {

// Packs a bundle container (AssetBundleManifest) in memory. It stores what it is given as it
// is, so that tools check their sources and tests can pack broken content.
class AssetBundleWriter {
 public:
  explicit AssetBundleWriter(std::string bundleName);
  ~AssetBundleWriter();
  AssetBundleWriter(const AssetBundleWriter&) = delete;
  AssetBundleWriter& operator=(const AssetBundleWriter&) = delete;

  // Each fails for an empty name or one the bundle holds already.
  // border: none, or the nine-slice edges left, bottom, right, top in pixels.
  Result<void> AddSprite(std::string_view name, std::string_view png, std::vector<int32_t> border = {});
  Result<void> AddSpriteAtlas(std::string_view name, std::string_view png,
                              const std::vector<AssetBundleManifest::AtlasRect>& sprites,
                              const std::vector<AssetBundleManifest::AtlasBorder>& borders = {});
  Result<void> AddSkeleton(std::string_view name, std::string_view json);
  Result<void> AddAudioClip(std::string_view name, std::string_view wav);
  Result<void> AddText(std::string_view name, std::string_view text);
  Result<void> AddBytes(std::string_view name, std::span<const uint8_t> bytes, bool compress = true);

  // The container's bytes. The writer is spent afterwards.
  Result<std::vector<uint8_t>> Finish();

 private:
  Result<void> Add(AssetKind kind, std::string_view name, std::string_view data, std::string_view extension,
                   std::string rects = {}, bool compress = true, std::vector<int32_t> border = {});
  Result<std::string> Store(std::string_view extension, std::string_view data, bool compress);

  std::unique_ptr<zip::ZipWriter> zip_;
  AssetBundleManifest manifest_;
  std::set<std::string, std::less<>> names_;
};

}  // namespace engine
