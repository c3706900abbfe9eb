/*
 * Turns the bytes of a bundle into a table of entries, then decodes entries into shared engine
 * objects on request. LoadFromFile reads the bytes and hands them to LoadFromMemory, which
 * resolves the manifest's file names to archive indexes that later reads use. A load runs from
 * TryLoadAsset through Find and LoadEntry to Decode, and loaded_ answers repeated requests.
 * Pictures made while decoding are also tracked weakly, so that Unload can reach those that
 * outlive the cache. A null archive_ marks the unloaded state, which the loading methods test
 * before they read.
 */
#include "engine/assets/AssetBundle.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <unordered_map>

#include "engine/assets/Png.h"
#include "engine/zip/Zip.h"

namespace engine {
namespace {

// The view borrows the vector's memory, so the vector must outlive it and stay unchanged while it
// is read.
std::string_view AsText(const std::vector<uint8_t>& bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// None, or four edges that leave some of the sprite between them.
Result<SpriteBorder> ReadBorder(const std::string& what, const std::vector<int32_t>& border, int32_t width,
                                int32_t height) {
  if (border.empty()) return SpriteBorder{};
  // The count is tested first, so that the short circuit keeps the indexing in range. The sums are
  // 64-bit because two large edges could overflow 32 bits. On a sprite 10 wide, left 4 with right
  // 6 passes and left 4 with right 7 fails.
  const bool valid = border.size() == 4 && border[0] >= 0 && border[1] >= 0 && border[2] >= 0 && border[3] >= 0 &&
                     int64_t{border[0]} + border[2] <= width && int64_t{border[1]} + border[3] <= height;
  if (!valid) return Fail(what + ": a border that does not fit the sprite");
  return SpriteBorder{static_cast<float>(border[0]), static_cast<float>(border[1]), static_cast<float>(border[2]),
                      static_cast<float>(border[3])};
}

Result<SpriteAtlasPtr> MakeAtlas(const std::string& atlasName, const std::shared_ptr<Picture>& picture,
                                 const AssetBundleManifest::AtlasRects& rects) {
  const PngSize texture{picture->width(), picture->height()};
  std::vector<SpritePtr> sprites;
  std::set<std::string, std::less<>> names;
  for (const auto& r : rects.sprites) {
    // insert reports false for a name already in the set, so one step both records the name and
    // catches a duplicate.
    if (r.name.empty() || !names.insert(r.name).second) {
      return Fail("atlas " + atlasName + ": a sprite without a name of its own");
    }
    // Tests that the origin is not negative and that the size is at least one pixel, then adds in
    // 64 bits. In a picture 256 wide, x 200 with width 56 ends exactly at the edge and passes; x
    // 201 with the same width fails.
    const bool inside = r.x >= 0 && r.y >= 0 && r.width > 0 && r.height > 0 &&
                        int64_t{r.x} + r.width <= int64_t{texture.width} &&
                        int64_t{r.y} + r.height <= int64_t{texture.height};
    if (!inside) return Fail("atlas " + atlasName + ": sprite " + r.name + " lies outside its picture");
    // Borders are matched to sprites by name. Without a match edges stays empty, which ReadBorder
    // takes as no border; with several matches the last one counts. A border that names no sprite
    // of the atlas is ignored.
    std::vector<int32_t> edges;
    for (const auto& b : rects.borders)
      if (b.name == r.name) edges = b.border;
    auto border = ReadBorder("atlas " + atlasName + ": sprite " + r.name, edges, r.width, r.height);
    if (!border) return Fail(border.error());
    auto sprite = std::make_shared<Sprite>();
    sprite->name = r.name;
    sprite->size = {static_cast<float>(r.width), static_cast<float>(r.height)};
    // Sprites of an atlas carry the atlas name here, while Decode gives a single sprite the
    // bundle's name.
    sprite->texture = atlasName;
    // The sprites share one picture, so the encoded bytes are held once and live as long as any of
    // the sprites does.
    sprite->picture = picture;
    sprite->textureRect = {static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.width),
                           static_cast<float>(r.height)};
    sprite->border = *border;
    sprites.push_back(std::move(sprite));
  }
  return std::make_shared<const SpriteAtlas>(
      atlasName, Vector2{static_cast<float>(texture.width), static_cast<float>(texture.height)}, std::move(sprites));
}

}  // namespace

AssetBundle::AssetBundle(std::unique_ptr<zip::ZipReader> archive, std::string name, std::vector<Entry> entries)
    : archive_(std::move(archive)), name_(std::move(name)), entries_(std::move(entries)) {}

// Defined here because the header only declares ZipReader, and unique_ptr needs the complete type
// to delete it.
AssetBundle::~AssetBundle() = default;

Result<std::shared_ptr<AssetBundle>> AssetBundle::LoadFromFile(const std::string& path) {
  std::error_code error;
  // The overload with an error code reports a missing file through Result instead of throwing.
  const auto size = std::filesystem::file_size(path, error);
  if (error) return Fail("cannot open the bundle file: " + error.message());
  if (size > kMaxFileBytes) return Fail("the bundle file is too large");
  std::ifstream in(path, std::ios::binary);
  std::vector<uint8_t> bytes(static_cast<std::size_t>(size));
  // A stream that failed to open fails this read too, as does one that ends before size bytes, so
  // one test covers both.
  if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
    return Fail("cannot read the bundle file");
  }
  return LoadFromMemory(std::move(bytes));
}

Result<std::shared_ptr<AssetBundle>> AssetBundle::LoadFromMemory(std::vector<uint8_t> bytes) {
  auto opened = zip::ZipReader::Open(std::move(bytes));
  if (!opened) return Fail("not a bundle: " + opened.error());
  // The reader gets its final place on the heap before anything refers into it: zipEntries and the
  // keys of files point at its entries. Moving the unique_ptr later does not move the reader.
  auto archive = std::make_unique<zip::ZipReader>(std::move(*opened));

  std::unordered_map<std::string_view, std::size_t> files;
  const auto& zipEntries = archive->entries();
  // emplace keeps the first entry when the archive repeats a name.
  for (std::size_t i = 0; i < zipEntries.size(); ++i) files.emplace(zipEntries[i].name, i);
  auto fileIndex = [&](const std::string& name) -> std::optional<std::size_t> {
    auto it = files.find(name);
    if (it == files.end()) return std::nullopt;
    return it->second;
  };

  auto manifestIndex = fileIndex(std::string(AssetBundleManifest::EntryName));
  if (!manifestIndex) return Fail("not a bundle: no manifest");
  if (zipEntries[*manifestIndex].size > kMaxDescriptionBytes) return Fail("not a bundle: the manifest is too large");
  auto manifestBytes = archive->Read(*manifestIndex);
  if (!manifestBytes) return Fail("not a bundle: " + manifestBytes.error());
  auto manifest = json::Read<AssetBundleManifest>(AsText(*manifestBytes));
  if (!manifest) return Fail("not a bundle: manifest " + manifest.error().Message());
  // Only an exact match passes, so a lower format number is refused just as a higher one is.
  if (manifest->format != AssetBundleManifest::CurrentFormat) {
    return Fail("not a bundle: manifest format " + std::to_string(manifest->format));
  }

  std::vector<Entry> entries;
  std::set<std::string, std::less<>> names;
  // One bad asset refuses the whole bundle. The contents of the files are not looked at until
  // Decode, so an opened bundle can still hold assets that fail to load.
  for (const auto& asset : manifest->assets) {
    if (asset.name.empty() || !names.insert(asset.name).second) {
      return Fail("broken bundle: an asset without a name of its own");
    }
    auto kind = AssetKindFromName(asset.kind);
    if (!kind) return Fail("broken bundle: asset " + asset.name + " of unknown kind " + asset.kind);
    auto file = fileIndex(asset.file);
    if (!file) return Fail("broken bundle: asset " + asset.name + " has no file");
    std::optional<std::size_t> rects;
    // rects is always set for an atlas that gets past this point, and Decode dereferences it
    // without a test.
    if (*kind == AssetKind::SpriteAtlas) {
      rects = fileIndex(asset.rects);
      if (!rects) return Fail("broken bundle: atlas " + asset.name + " has no sprite list");
    }
    // The border is carried over unchecked, since the sprite's size is not known until Decode
    // reads the PNG header.
    entries.push_back({asset.name, *kind, *file, rects, asset.border});
  }
  // make_shared cannot reach the private constructor, hence the plain new.
  return std::shared_ptr<AssetBundle>(new AssetBundle(std::move(archive), manifest->name, std::move(entries)));
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
  std::vector<std::string> names;
  names.reserve(entries_.size());
  for (const auto& e : entries_) names.push_back(e.name);
  return names;
}

// Works from entries_, which Unload keeps, so it can still answer true for an asset that can no
// longer be loaded.
bool AssetBundle::Contains(std::string_view assetName) const { return Find(assetName) != nullptr; }

// The pointer stays valid for the bundle's life, because entries_ does not change after
// construction.
const AssetBundle::Entry* AssetBundle::Find(std::string_view assetName) const {
  for (const auto& e : entries_) {
    if (e.name == assetName) return &e;
  }
  return nullptr;
}

// Needs a loaded archive and an index taken from it. The size is compared before Read does any
// work, and an entry of exactly cap bytes passes.
Result<std::vector<uint8_t>> AssetBundle::ReadEntry(std::size_t index, uint64_t cap) const {
  if (archive_->entries()[index].size > cap) return Fail("too large");
  return archive_->Read(index);
}

// Builds a new object at each call; LoadEntry does the caching. The archive must still be there.
// The returned variant must hold the pointer type that AssetTraits pairs with the entry's kind, as
// TryLoadAsset takes it out by that type.
Result<AssetBundle::Loaded> AssetBundle::Decode(const Entry& entry) {
  const uint64_t anySize = UINT64_MAX;  // the archive's own entry cap holds
  auto bytes = ReadEntry(entry.file, anySize);
  if (!bytes) return Fail(bytes.error());
  const std::string_view data = AsText(*bytes);
  switch (entry.kind) {
    case AssetKind::Sprite: {
      auto size = ReadPngSize(data);
      if (!size) return Fail(size.error());
      auto border = ReadBorder("sprite " + entry.name, entry.border, static_cast<int32_t>(size->width),
                               static_cast<int32_t>(size->height));
      if (!border) return Fail(border.error());
      auto sprite = std::make_shared<Sprite>();
      sprite->name = entry.name;
      sprite->size = {static_cast<float>(size->width), static_cast<float>(size->height)};
      sprite->texture = name_;
      // KeepPicture copies the PNG, which matters because data views bytes, and bytes is gone once
      // this method returns.
      sprite->picture = KeepPicture(entry.name, data, *size);
      sprite->border = *border;
      return Loaded(SpritePtr(std::move(sprite)));
    }
    case AssetKind::SpriteAtlas: {
      auto size = ReadPngSize(data);
      if (!size) return Fail(size.error());
      // The sprite list is a second archive entry, with its own size cap because it is parsed as
      // JSON.
      auto rectsText = ReadEntry(*entry.rects, kMaxDescriptionBytes);
      if (!rectsText) return Fail("sprite list " + rectsText.error());
      auto rects = json::Read<AssetBundleManifest::AtlasRects>(AsText(*rectsText));
      if (!rects) return Fail("sprite list " + rects.error().Message());
      auto atlas = MakeAtlas(entry.name, KeepPicture(entry.name, data, *size), *rects);
      if (!atlas) return Fail(atlas.error());
      return Loaded(std::move(*atlas));
    }
    case AssetKind::Skeleton: {
      std::string error;
      auto skeleton = SkeletonData::FromJson(data, error);
      if (!skeleton) return Fail(error);
      return Loaded(std::shared_ptr<const SkeletonData>(std::move(skeleton)));
    }
    case AssetKind::AudioClip: {
      auto clip = AudioClip::FromWav(entry.name, data);
      if (!clip) return Fail(clip.error());
      return Loaded(std::move(*clip));
    }
    case AssetKind::Text:
    case AssetKind::Bytes:
      // The buffer is moved out, so data must not be used after this. Text and Bytes give the same
      // type, and text is not checked for its encoding.
      return Loaded(std::make_shared<const TextAsset>(entry.name, std::move(*bytes)));
  }
  return Fail("unknown kind");
}

Result<AssetBundle::Loaded> AssetBundle::LoadEntry(const Entry& entry) {
  // The name is enough as a key because LoadFromMemory refuses duplicates.
  if (auto it = loaded_.find(entry.name); it != loaded_.end()) return it->second;
  auto decoded = Decode(entry);
  if (!decoded) return Fail(std::string(AssetKindName(entry.kind)) + " " + entry.name + ": " + decoded.error());
  // Failures are not stored, so a failed asset is decoded again at the next request. The stored
  // pointers keep assets alive until Unload or the end of the bundle, even when no caller holds
  // them.
  loaded_.emplace(entry.name, *decoded);
  return decoded;
}

template <class T>
Result<typename AssetTraits<T>::Ptr> AssetBundle::TryLoadAsset(std::string_view assetName) {
  using Ptr = typename AssetTraits<T>::Ptr;
  if (IsUnloaded()) return Fail("the bundle is unloaded");
  const Entry* entry = Find(assetName);
  if (!entry) return Fail("no asset " + std::string(assetName));
  // Testing the kind before loading spares a useless decode and guarantees that std::get below
  // finds its alternative.
  if (!AssetTraits<T>::LoadsFrom(entry->kind)) {
    return Fail("asset " + entry->name + " is of kind " + std::string(AssetKindName(entry->kind)));
  }
  auto loaded = LoadEntry(*entry);
  if (!loaded) return Fail(loaded.error());
  return std::get<Ptr>(*loaded);
}

template <class T>
typename AssetTraits<T>::Ptr AssetBundle::LoadFirstAsset() {
  if (IsUnloaded()) return nullptr;
  for (const auto& entry : entries_) {
    // The search ends at the first entry of a fitting kind; if that one fails to decode, later
    // ones are not tried.
    if (AssetTraits<T>::LoadsFrom(entry.kind)) return LoadAsset<T>(entry.name);
  }
  return nullptr;
}

std::shared_ptr<Picture> AssetBundle::KeepPicture(const std::string& assetName, std::string_view png, PngSize size) {
  auto picture = std::make_shared<Picture>(name_ + "/" + assetName, std::string(png), size.width, size.height);
  // Drops records of pictures nobody holds any more, so the list does not grow with each picture
  // ever decoded.
  std::erase_if(pictures_, [](const std::weak_ptr<Picture>& p) { return p.expired(); });
  pictures_.push_back(picture);
  return picture;
}

// The cache is cleared first, so pictures that it alone kept alive are gone and their lock gives
// null. Those still held by sprites elsewhere get their generation moved on. A second call finds
// nothing left to do.
void AssetBundle::Unload() {
  archive_.reset();
  loaded_.clear();
  for (auto& weak : pictures_)
    if (auto picture = weak.lock()) picture->ReleaseTextures();
  pictures_.clear();
}

// The two member templates are defined in this file, so each asset type must be instantiated here
// or its callers fail to link. A new type also needs its AssetTraits and an alternative in Loaded.
#define VANTOR_ASSET_TYPE(T)                                                                          \
  template Result<AssetTraits<T>::Ptr> AssetBundle::TryLoadAsset<T>(std::string_view assetName); \
  template AssetTraits<T>::Ptr AssetBundle::LoadFirstAsset<T>();
VANTOR_ASSET_TYPE(Sprite)
VANTOR_ASSET_TYPE(SpriteAtlas)
VANTOR_ASSET_TYPE(SkeletonData)
VANTOR_ASSET_TYPE(AudioClip)
VANTOR_ASSET_TYPE(TextAsset)
#undef VANTOR_ASSET_TYPE

}  // namespace engine
