// Packs asset bundles as the delivery network serves them: each bundle's assets into an inner
// bundle, encrypted with the bundle key material of the settings in force into the outer file.
// The assets come from files or are generated placeholders (pictures of one colour with their
// own name written on them, an atlas's cells each with its sprite's name; silent clips;
// skeletons from a template), as the description says.
//
//   pack-bundle build --sources DIR --out DIR
//
// DIR/bundles.json of the sources describes the bundles:
//   {"updated_at": 1767225600000,
//    "bundles": [{"name": "chara_card_list_11001",
//                 "assets": [{"kind": "sprite", "width": 240, "height": 300}]}]}
// An asset is named like its bundle unless it has a "name". Per kind, either "file" (and, for an
// atlas, "rects") relative to the sources, or the placeholder's parameters: "width" and "height"
// (sprite), "cell", "columns" and "sprites" (atlas of square cells), "template" (skeleton,
// renamed to the asset), "seconds" (audio), "text" (text).
//
// The output folder gets one file per bundle, named <name>-<hash> as the delivery network
// names it, and bundles.json, the list in the shape of the server's asset list (keys
// <name>-<hash>-<revision>) with each bundle's name, hash and file beside its key. Files of an
// earlier list there are removed first.
#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "tools/pack-bundle/BundleList.h"
#include "assets/AssetUtil.h"
#include "assets/EncryptedAssetBundle.h"
#include "engine/assets/AssetBundleWriter.h"
#include "engine/assets/Png.h"
#include "engine/audio/Wav.h"
#include "engine/crypto/Crypto.h"
#include "engine/json/Json.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Placeholder.h"
#include "engine/render/Text.h"

namespace {

namespace fs = std::filesystem;
using engine::json::Value;

struct AssetSource {
  std::string name;
  std::string kind;
  std::string file;
  std::string rects;
  int32_t width = 0;
  int32_t height = 0;
  int32_t cell = 0;
  int32_t columns = 0;
  std::vector<std::string> sprites;
  std::string template_;
  double seconds = 0;
  std::string text;
  VANTOR_JSON(AssetSource, name, kind, file, rects, width, height, cell, columns, sprites, (template_, "template"),
              seconds, text)
};

struct BundleSource {
  std::string name;
  std::vector<AssetSource> assets;
  VANTOR_JSON(BundleSource, name, assets)
};

struct Description {
  int64_t updated_at = 0;
  std::vector<BundleSource> bundles;
  VANTOR_JSON(Description, updated_at, bundles)
};

using pack_bundle::BundleList;
using pack_bundle::ListedBundle;

constexpr std::string_view kDescriptionName = "bundles.json";
// What follows the hash in a server key; no part of the address.
constexpr std::string_view kRevision = "1";

std::optional<std::string> ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  if (!in) return std::nullopt;
  return std::move(text).str();
}

bool WriteFile(const fs::path& path, std::string_view bytes) {
  const fs::path partial = path.string() + ".partial";
  {
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out.flush()) return false;
  }
  std::error_code error;
  fs::rename(partial, path, error);
  return !error;
}

// A colour of its own for every placeholder, so that two pictures are told apart.
std::array<uint8_t, 3> ColourOf(std::string_view name) {
  const std::string hash = engine::crypto::Sha256Hex(name);
  auto byte = [&](std::size_t i) { return static_cast<uint8_t>(std::stoi(hash.substr(i, 2), nullptr, 16)); };
  return {byte(0), byte(2), byte(4)};
}

// A placeholder picture: each named rectangle in its own colour with its name on it, so that a
// screenshot shows which picture stands where.
struct NamedRect {
  std::string name;
  int32_t x = 0, y = 0, width = 0, height = 0;
};
engine::Result<std::string> NamedPng(int32_t width, int32_t height, const std::vector<NamedRect>& rects) {
  if (int64_t{width} * height > int64_t{8192} * 8192) return engine::Fail("a placeholder picture that large");
  engine::Bitmap bitmap(width, height);
  for (std::size_t i = 3; i < bitmap.rgba.size(); i += 4) bitmap.rgba[i] = 255;  // unused cells: opaque black
  for (const NamedRect& r : rects)
    engine::PaintNamedRect(bitmap, r.x, r.y, r.width, r.height, r.name, ColourOf(r.name), &engine::TextEngine::Shared());
  return engine::EncodePng(bitmap);
}

class Packer {
 public:
  explicit Packer(fs::path sources) : sources_(std::move(sources)) {}

  engine::Result<std::vector<uint8_t>> PackInner(const BundleSource& bundle) {
    engine::AssetBundleWriter writer(bundle.name);
    for (const AssetSource& asset : bundle.assets) {
      const std::string name = asset.name.empty() ? bundle.name : asset.name;
      auto added = Add(writer, name, asset);
      if (!added) return engine::Fail("asset " + name + ": " + added.error());
    }
    return writer.Finish();
  }

 private:
  engine::Result<std::string> Source(const std::string& relative) {
    auto content = ReadFile(sources_ / relative);
    if (!content) return engine::Fail("cannot read " + relative);
    return *content;
  }

  engine::Result<void> Add(engine::AssetBundleWriter& writer, const std::string& name, const AssetSource& asset) {
    if (asset.kind == "sprite") {
      if (!asset.file.empty()) {
        auto png = Source(asset.file);
        if (!png) return engine::Fail(png.error());
        return writer.AddSprite(name, *png);
      }
      if (asset.width <= 0 || asset.height <= 0) return engine::Fail("a placeholder sprite needs a width and a height");
      auto png = NamedPng(asset.width, asset.height, {{name, 0, 0, asset.width, asset.height}});
      if (!png) return engine::Fail(png.error());
      return writer.AddSprite(name, *png);
    }
    if (asset.kind == "sprite_atlas") return AddAtlas(writer, name, asset);
    if (asset.kind == "skeleton") {
      if (!asset.file.empty()) {
        auto json = Source(asset.file);
        if (!json) return engine::Fail(json.error());
        return writer.AddSkeleton(name, *json);
      }
      auto text = Source(asset.template_);
      if (!text) return engine::Fail(text.error());
      auto skeleton = engine::json::Read<Value>(*text);
      if (!skeleton || !skeleton->IsObject()) return engine::Fail("the skeleton template is no JSON object");
      skeleton->AsObject()["name"] = Value(name);
      return writer.AddSkeleton(name, engine::json::Write(*skeleton));
    }
    if (asset.kind == "audio") {
      if (!asset.file.empty()) {
        auto wav = Source(asset.file);
        if (!wav) return engine::Fail(wav.error());
        return writer.AddAudioClip(name, *wav);
      }
      if (!(asset.seconds > 0)) return engine::Fail("a placeholder clip needs its seconds");
      engine::WavFormat format;
      return writer.AddAudioClip(name, engine::WriteSilentWav(format, static_cast<uint32_t>(asset.seconds * format.sampleRate)));
    }
    if (asset.kind == "text") {
      if (asset.file.empty()) return writer.AddText(name, asset.text);
      auto text = Source(asset.file);
      if (!text) return engine::Fail(text.error());
      return writer.AddText(name, *text);
    }
    if (asset.kind == "bytes") {
      auto bytes = Source(asset.file);
      if (!bytes) return engine::Fail(bytes.error());
      return writer.AddBytes(name, engine::crypto::AsBytes(*bytes));
    }
    return engine::Fail("unknown kind \"" + asset.kind + "\"");
  }

  engine::Result<void> AddAtlas(engine::AssetBundleWriter& writer, const std::string& name, const AssetSource& asset) {
    if (!asset.file.empty()) {
      auto png = Source(asset.file);
      if (!png) return engine::Fail(png.error());
      auto rectsText = Source(asset.rects);
      if (!rectsText) return engine::Fail(rectsText.error());
      auto rects = engine::json::Read<engine::AssetBundleManifest::AtlasRects>(*rectsText);
      if (!rects) return engine::Fail(asset.rects + ": " + rects.error().Message());
      return writer.AddSpriteAtlas(name, *png, rects->sprites);
    }
    if (asset.cell <= 0 || asset.columns <= 0 || asset.sprites.empty()) {
      return engine::Fail("a placeholder atlas needs a cell size, columns and sprites");
    }
    std::vector<engine::AssetBundleManifest::AtlasRect> rects;
    std::vector<NamedRect> cells;
    for (std::size_t i = 0; i < asset.sprites.size(); ++i) {
      const auto column = static_cast<int32_t>(i % static_cast<std::size_t>(asset.columns));
      const auto row = static_cast<int32_t>(i / static_cast<std::size_t>(asset.columns));
      rects.push_back({asset.sprites[i], column * asset.cell, row * asset.cell, asset.cell, asset.cell});
      cells.push_back({asset.sprites[i], column * asset.cell, row * asset.cell, asset.cell, asset.cell});
    }
    const auto rows = static_cast<int32_t>((asset.sprites.size() + static_cast<std::size_t>(asset.columns) - 1) /
                                           static_cast<std::size_t>(asset.columns));
    auto png = NamedPng(asset.columns * asset.cell, rows * asset.cell, cells);
    if (!png) return engine::Fail(png.error());
    return writer.AddSpriteAtlas(name, *png, rects);
  }

  fs::path sources_;
};

// Opens a written file the way the game does and loads every asset in it.
engine::Result<void> Verify(const fs::path& file, const std::string& bundleName) {
  auto opening = Vantor::EncryptedAssetBundle::Open(file.string(), bundleName);
  if (opening.outcome != Vantor::EncryptedAssetBundle::Outcome::Opened) return engine::Fail(opening.error);
  engine::AssetBundle& inner = *opening.inner;
  for (const std::string& name : inner.GetAllAssetNames()) {
    const bool loaded = inner.LoadAsset<engine::Sprite>(name) || inner.LoadAsset<engine::SpriteAtlas>(name) ||
                        inner.LoadAsset<engine::SkeletonData>(name) || inner.LoadAsset<engine::AudioClip>(name) ||
                        inner.LoadAsset<engine::TextAsset>(name);
    if (!loaded) return engine::Fail("asset " + name + " does not load");
  }
  return {};
}

void RemoveEarlierOutput(const fs::path& out) {
  auto text = ReadFile(out / kDescriptionName);
  if (!text) return;
  auto earlier = engine::json::Read<BundleList>(*text);
  if (!earlier) return;
  for (const auto& bundle : earlier->values) {
    if (Vantor::AssetUtil::IsValidAssetBundleName(bundle.file)) {
      std::error_code ignored;
      fs::remove(out / bundle.file, ignored);
    }
  }
}

int Build(const fs::path& sources, const fs::path& out) {
  auto text = ReadFile(sources / kDescriptionName);
  if (!text) {
    std::fprintf(stderr, "pack-bundle: cannot read %s\n", (sources / kDescriptionName).c_str());
    return 1;
  }
  auto description = engine::json::Read<Description>(*text);
  if (!description) {
    std::fprintf(stderr, "pack-bundle: %s: %s\n", kDescriptionName.data(), description.error().Message().c_str());
    return 1;
  }
  std::error_code error;
  fs::create_directories(out, error);
  RemoveEarlierOutput(out);

  Packer packer(sources);
  BundleList listing;
  listing.updated_at = description->updated_at;
  for (const BundleSource& bundle : description->bundles) {
    auto fail = [&](const std::string& why) {
      std::fprintf(stderr, "pack-bundle: bundle %s: %s\n", bundle.name.c_str(), why.c_str());
      return 1;
    };
    // A "-" would end the name in the server's key.
    if (!Vantor::AssetUtil::IsValidAssetBundleName(bundle.name) || bundle.name.find('-') != std::string::npos) {
      return fail("not a valid bundle name");
    }
    auto inner = packer.PackInner(bundle);
    if (!inner) return fail(inner.error());
    auto outer = Vantor::EncryptedAssetBundle::Pack(bundle.name, *inner);
    if (!outer) return fail(outer.error());
    const std::string hash = engine::crypto::Sha256Hex(*outer).substr(0, 32);
    const std::string fileName = bundle.name + "-" + hash;
    const fs::path file = out / fileName;
    if (!WriteFile(file, std::string_view(reinterpret_cast<const char*>(outer->data()), outer->size()))) {
      return fail("cannot write " + file.string());
    }
    if (auto verified = Verify(file, bundle.name); !verified) return fail(verified.error());
    listing.values.push_back({fileName + "-" + std::string(kRevision), static_cast<int64_t>(outer->size()),
                              static_cast<int32_t>(description->updated_at / 1000), bundle.name, hash, fileName});
  }
  if (!WriteFile(out / kDescriptionName, engine::json::Write(listing))) {
    std::fprintf(stderr, "pack-bundle: cannot write the list\n");
    return 1;
  }
  std::printf("pack-bundle: wrote %zu bundles to %s\n", listing.values.size(), out.c_str());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::optional<fs::path> sources;
  std::optional<fs::path> out;
  const bool build = argc == 6 && std::string_view(argv[1]) == "build";
  for (int i = 2; build && i + 1 < argc; i += 2) {
    const std::string_view flag = argv[i];
    if (flag == "--sources") sources = argv[i + 1];
    if (flag == "--out") out = argv[i + 1];
  }
  if (!sources || !out) {
    std::fputs("usage: pack-bundle build --sources DIR --out DIR\n", stderr);
    return 2;
  }
  return Build(*sources, *out);
}
