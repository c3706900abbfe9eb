#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/assets/AssetBundleManifest.h"
#include "engine/assets/Picture.h"
#include "engine/assets/Png.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/assets/TextAsset.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Result.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/ui/Sprite.h"

namespace engine::zip {
class ZipReader;
}

namespace engine {

// What LoadAsset<T> answers for each type an asset loads as, and the kinds that load as it.
template <class T>
struct AssetTraits;
template <>
struct AssetTraits<Sprite> {
  using Ptr = SpritePtr;
  static bool LoadsFrom(AssetKind kind) { return kind == AssetKind::Sprite; }
};
template <>
struct AssetTraits<SpriteAtlas> {
  using Ptr = SpriteAtlasPtr;
  static bool LoadsFrom(AssetKind kind) { return kind == AssetKind::SpriteAtlas; }
};
template <>
struct AssetTraits<SkeletonData> {
  using Ptr = std::shared_ptr<const SkeletonData>;
  static bool LoadsFrom(AssetKind kind) { return kind == AssetKind::Skeleton; }
};
template <>
struct AssetTraits<AudioClip> {
  using Ptr = AudioClipPtr;
  static bool LoadsFrom(AssetKind kind) { return kind == AssetKind::AudioClip; }
};
template <>
struct AssetTraits<TextAsset> {
  using Ptr = TextAssetPtr;
  static bool LoadsFrom(AssetKind kind) { return kind == AssetKind::Text || kind == AssetKind::Bytes; }
};

// An opened bundle container (AssetBundleManifest describes it). Opening checks the manifest;
// an asset is decoded when it is first loaded and the same object is answered afterwards.
// Unloading drops the archive: assets loaded before stay usable with whoever holds them, and
// nothing more can be loaded, and the textures made from its pictures are freed (drawn again,
// they are made again). Bundles come from downloads, so everything in them is checked.
class AssetBundle {
 public:
  // Larger bundle files are refused before they are read.
  static constexpr uint64_t kMaxFileBytes = uint64_t{256} << 20;
  // A larger manifest or atlas description is refused before it is inflated.
  static constexpr uint64_t kMaxDescriptionBytes = uint64_t{1} << 20;

  static Result<std::shared_ptr<AssetBundle>> LoadFromFile(const std::string& path);
  static Result<std::shared_ptr<AssetBundle>> LoadFromMemory(std::vector<uint8_t> bytes);
  ~AssetBundle();
  AssetBundle(const AssetBundle&) = delete;
  AssetBundle& operator=(const AssetBundle&) = delete;

  // The name the bundle was packed under.
  const std::string& name() const { return name_; }
  // Asset names in manifest order.
  std::vector<std::string> GetAllAssetNames() const;
  bool Contains(std::string_view assetName) const;

  // The asset of that name as T; why not, when it is missing, of another kind, unreadable or
  // the bundle is unloaded.
  template <class T>
  Result<typename AssetTraits<T>::Ptr> TryLoadAsset(std::string_view assetName);
  // The same, null on any failure.
  template <class T>
  typename AssetTraits<T>::Ptr LoadAsset(std::string_view assetName) {
    auto loaded = TryLoadAsset<T>(assetName);
    return loaded ? std::move(*loaded) : nullptr;
  }
  // The first asset, in manifest order, that loads as T; null when there is none or it is
  // unreadable.
  template <class T>
  typename AssetTraits<T>::Ptr LoadFirstAsset();

  void Unload();
  bool IsUnloaded() const { return archive_ == nullptr; }

 private:
  struct Entry {
    std::string name;
    AssetKind kind;
    std::size_t file;
    std::optional<std::size_t> rects;
    std::vector<int32_t> border;
  };
  using Loaded = std::variant<SpritePtr, SpriteAtlasPtr, std::shared_ptr<const SkeletonData>, AudioClipPtr,
                              TextAssetPtr>;

  AssetBundle(std::unique_ptr<zip::ZipReader> archive, std::string name, std::vector<Entry> entries);
  const Entry* Find(std::string_view assetName) const;
  Result<Loaded> Decode(const Entry& entry);
  std::shared_ptr<Picture> KeepPicture(const std::string& assetName, std::string_view png, PngSize size);
  Result<std::vector<uint8_t>> ReadEntry(std::size_t index, uint64_t cap) const;
  Result<Loaded> LoadEntry(const Entry& entry);

  std::unique_ptr<zip::ZipReader> archive_;
  std::string name_;
  std::vector<Entry> entries_;
  std::map<std::string, Loaded, std::less<>> loaded_;
  std::vector<std::weak_ptr<Picture>> pictures_;
};

}  // namespace engine
