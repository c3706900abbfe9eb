/*
 * Collects assets into a zip archive and a matching manifest, both in memory. The typed methods
 * choose a kind and a file extension and pass through Add, which stores the data with Store and
 * then records the asset. Finish writes the collected manifest as the last entry, so every asset
 * must be added before it.
 */
#include "engine/assets/AssetBundleWriter.h"

#include <cstdio>

#include "engine/zip/Zip.h"

namespace engine {

AssetBundleWriter::AssetBundleWriter(std::string bundleName) : zip_(std::make_unique<zip::ZipWriter>()) {
  manifest_.name = std::move(bundleName);
}

AssetBundleWriter::~AssetBundleWriter() = default;

Result<std::string> AssetBundleWriter::Store(std::string_view extension, std::string_view data, bool compress) {
  // Entries are numbered, so that no asset name has to be a valid path.
  char number[16];
  // The number is the count of assets recorded so far, padded to three digits: the third asset
  // gets 002. An atlas stores its picture and its sprite list before it is recorded, so both get
  // the same number and differ by extension.
  std::snprintf(number, sizeof number, "%03zu", manifest_.assets.size());
  std::string path = "assets/" + std::string(number) + std::string(extension);
  auto added = zip_->Add(path, data, compress);
  if (!added) return Fail(added.error());
  return path;
}

Result<void> AssetBundleWriter::Add(AssetKind kind, std::string_view name, std::string_view data,
                                    std::string_view extension, std::string rects, bool compress,
                                    std::vector<int32_t> border) {
  // Checked before anything is stored, so a refused name leaves the archive untouched.
  if (name.empty() || names_.contains(name)) return Fail("an asset needs a name of its own: \"" + std::string(name) + "\"");
  auto file = Store(extension, data, compress);
  if (!file) return Fail(file.error());
  AssetBundleManifest::Asset asset{std::string(name), std::string(AssetKindName(kind)), *file, {}, std::move(border)};
  if (!rects.empty()) {
    auto rectsFile = Store(".rects.json", rects, true);
    if (!rectsFile) return Fail(rectsFile.error());
    asset.rects = *rectsFile;
  }
  // The name and the manifest record follow only after storing succeeded, so the manifest never
  // lists an asset whose data was not added.
  names_.emplace(name);
  manifest_.assets.push_back(std::move(asset));
  return {};
}

Result<void> AssetBundleWriter::AddSprite(std::string_view name, std::string_view png, std::vector<int32_t> border) {
  return Add(AssetKind::Sprite, name, png, ".png", {}, true, std::move(border));
}

Result<void> AssetBundleWriter::AddSpriteAtlas(std::string_view name, std::string_view png,
                                               const std::vector<AssetBundleManifest::AtlasRect>& sprites,
                                               const std::vector<AssetBundleManifest::AtlasBorder>& borders) {
  // Passing the list as rects text makes Add store the second entry; other kinds leave it empty.
  return Add(AssetKind::SpriteAtlas, name, png, ".png", json::Write(AssetBundleManifest::AtlasRects{sprites, borders}));
}

Result<void> AssetBundleWriter::AddSkeleton(std::string_view name, std::string_view json) {
  return Add(AssetKind::Skeleton, name, json, ".json");
}

Result<void> AssetBundleWriter::AddAudioClip(std::string_view name, std::string_view wav) {
  return Add(AssetKind::AudioClip, name, wav, ".wav");
}

Result<void> AssetBundleWriter::AddText(std::string_view name, std::string_view text) {
  return Add(AssetKind::Text, name, text, ".txt");
}

Result<void> AssetBundleWriter::AddBytes(std::string_view name, std::span<const uint8_t> bytes, bool compress) {
  return Add(AssetKind::Bytes, name, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
             ".bytes", {}, compress);
}

Result<std::vector<uint8_t>> AssetBundleWriter::Finish() {
  auto added = zip_->Add(AssetBundleManifest::EntryName, json::Write(manifest_));
  if (!added) return Fail(added.error());
  return zip_->Finish();
}

}  // namespace engine
