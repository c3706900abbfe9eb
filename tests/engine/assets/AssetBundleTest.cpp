/*
 * Checks asset bundles from both ends: what the writer accepts, and what the loader makes of
 * whole, damaged and oversized input. Healthy bundles are built with AssetBundleWriter through
 * EveryKind, Finish and Open, while broken containers are zipped by hand because the writer
 * composes its own manifest. The tests separate two levels of failure. A bad container is refused
 * as a whole, whereas one unreadable asset fails at its own load and leaves its neighbours usable.
 */
#include "engine/assets/AssetBundle.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/AssetBundleWriter.h"
#include "engine/assets/Png.h"
#include "engine/audio/Wav.h"
#include "engine/crypto/Crypto.h"
#include "engine/testing/EngineFixture.h"
#include "engine/zip/Zip.h"

namespace engine {
namespace {

using Rect = AssetBundleManifest::AtlasRect;

// Despite its "%s" this is not used as a printf format; SkeletonJson swaps the marker by hand.
constexpr const char* kSkeleton = R"({"name": "%s", "animations": [{"name": "wait_l", "duration": 1.0}]})";

// The marker is part of the constant, so the search finds it. The name is pasted in raw and must
// therefore hold nothing that JSON would need escaped.
std::string SkeletonJson(const std::string& name) {
  std::string text = kSkeleton;
  return text.replace(text.find("%s"), 2, name);
}

// Uses the default format. The length test below relies on its 8000 frames a second: 4000 / 8000 =
// 0.5 s.
std::string Wav(uint32_t frames) { return WriteSilentWav(WavFormat{}, frames); }

// ASSERT macros cannot be used in a function that returns a value, so a failure is recorded with
// EXPECT and empty bytes go back. Open then records a failure of its own.
std::vector<uint8_t> Finish(AssetBundleWriter& writer) {
  auto bytes = writer.Finish();
  EXPECT_TRUE(bytes) << (bytes ? "" : bytes.error());
  return bytes ? *bytes : std::vector<uint8_t>{};
}

// One asset of every kind, and a second skeleton after the first.
std::vector<uint8_t> EveryKind() {
  AssetBundleWriter writer("every_kind");
  EXPECT_TRUE(writer.AddText("readme", "hello"));
  EXPECT_TRUE(writer.AddSprite("picture", WriteSolidPng(37, 21, 10, 20, 30)));
  // The rectangles lie side by side in the 128 x 64 texture: icon_1 covers x 0 to 63, and icon_2
  // starts at x 64 with half the height. Their different sizes show which one a lookup returned.
  EXPECT_TRUE(writer.AddSpriteAtlas("icons", WriteSolidPng(128, 64, 1, 2, 3),
                                    {{"icon_1", 0, 0, 64, 64}, {"icon_2", 64, 0, 64, 32}}));
  EXPECT_TRUE(writer.AddSkeleton("unit_a", SkeletonJson("unit_a")));
  EXPECT_TRUE(writer.AddAudioClip("voice", Wav(4000)));
  EXPECT_TRUE(writer.AddSkeleton("unit_b", SkeletonJson("unit_b")));
  // Includes 0 and 255, so a loader that stopped at a zero byte or altered non-text bytes would be
  // caught.
  const std::vector<uint8_t> raw{0, 1, 2, 255};
  EXPECT_TRUE(writer.AddBytes("raw", raw, false));
  return Finish(writer);
}

// Answers null after recording the failure, so callers assert on the result before using it.
std::shared_ptr<AssetBundle> Open(std::vector<uint8_t> bytes) {
  auto bundle = AssetBundle::LoadFromMemory(std::move(bytes));
  EXPECT_TRUE(bundle) << (bundle ? "" : bundle.error());
  return bundle ? *bundle : nullptr;
}

TEST(AssetBundle, LoadsEveryKindByNameAndType) {
  auto bundle = Open(EveryKind());
  ASSERT_TRUE(bundle);
  EXPECT_EQ(bundle->name(), "every_kind");
  // The order is that of adding, not of the alphabet: "picture" comes before "icons".
  EXPECT_EQ(bundle->GetAllAssetNames(),
            (std::vector<std::string>{"readme", "picture", "icons", "unit_a", "voice", "unit_b", "raw"}));

  auto picture = bundle->LoadAsset<Sprite>("picture");
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->name, "picture");
  EXPECT_EQ(picture->size, (Vector2{37, 21})) << "the size comes from the PNG header";

  auto icons = bundle->LoadAsset<SpriteAtlas>("icons");
  ASSERT_TRUE(icons);
  EXPECT_EQ(icons->textureSize(), (Vector2{128, 64}));
  ASSERT_TRUE(icons->GetSprite("icon_2"));
  EXPECT_EQ(icons->GetSprite("icon_2")->size, (Vector2{64, 32}));
  EXPECT_EQ(icons->GetSprite("icon_2")->texture, "icons");
  EXPECT_FALSE(icons->GetSprite("icon_3"));

  auto voice = bundle->LoadAsset<AudioClip>("voice");
  ASSERT_TRUE(voice);
  EXPECT_FLOAT_EQ(voice->length(), 0.5f) << "4000 frames at 8 kHz";
  EXPECT_EQ(bundle->LoadAsset<SkeletonData>("unit_b")->name(), "unit_b");
  EXPECT_EQ(bundle->LoadAsset<TextAsset>("readme")->text(), "hello");
  EXPECT_EQ(bundle->LoadAsset<TextAsset>("raw")->bytes(), (std::vector<uint8_t>{0, 1, 2, 255}));

  // Compares pointers while the first one is still held, so an equal copy would not pass.
  EXPECT_EQ(bundle->LoadAsset<Sprite>("picture"), picture) << "a loaded asset is answered again";
  // Two skeletons are in the bundle, and the one added first has to win.
  EXPECT_EQ(bundle->LoadFirstAsset<SkeletonData>()->name(), "unit_a");
  EXPECT_EQ(bundle->LoadFirstAsset<TextAsset>()->name(), "readme");

  // TryLoadAsset also carries a reason, which here must name the kind that was really found.
  auto wrongType = bundle->TryLoadAsset<Sprite>("voice");
  ASSERT_FALSE(wrongType);
  EXPECT_NE(wrongType.error().find("audio"), std::string::npos) << wrongType.error();
  EXPECT_FALSE(bundle->LoadAsset<Sprite>("nothing"));
}

TEST(AssetBundle, UnloadKeepsLoadedAssetsAndLoadsNoMore) {
  auto bundle = Open(EveryKind());
  ASSERT_TRUE(bundle);
  auto icons = bundle->LoadAsset<SpriteAtlas>("icons");
  // Sees whether the atlas is alive without keeping it alive. This separates the test's own hold
  // on it from any the bundle might have.
  std::weak_ptr<const SpriteAtlas> watch = icons;
  bundle->Unload();

  EXPECT_TRUE(bundle->IsUnloaded());
  ASSERT_TRUE(watch.lock());
  EXPECT_EQ(icons->GetSprite("icon_1")->size, (Vector2{64, 64}));
  // Refused although this atlas was loaded before and still exists: after unloading, earlier loads
  // are not answered again either.
  EXPECT_FALSE(bundle->LoadAsset<SpriteAtlas>("icons"));
  EXPECT_FALSE(bundle->LoadAsset<Sprite>("picture"));
  EXPECT_FALSE(bundle->LoadFirstAsset<SkeletonData>());
  icons.reset();
  EXPECT_FALSE(watch.lock()) << "the bundle itself keeps nothing after unloading";
}

TEST(AssetBundle, LoadsFromAFileAndRefusesOversizedFilesUnread) {
  testing::TempDir dir;
  const std::string path = dir.path() + "/bundle";
  const auto bytes = EveryKind();
  // The stream is a temporary, so it is flushed and closed at the end of this statement, before
  // the file is loaded.
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                              static_cast<std::streamsize>(bytes.size()));
  auto fromFile = AssetBundle::LoadFromFile(path);
  ASSERT_TRUE(fromFile);
  EXPECT_TRUE((*fromFile)->LoadAsset<Sprite>("picture"));

  EXPECT_FALSE(AssetBundle::LoadFromFile(dir.path() + "/missing"));
  EXPECT_FALSE(AssetBundle::LoadFromFile(dir.path())) << "a folder";
  // A sparse file: refused by its size, before a byte of it is read.
  const std::string huge = dir.path() + "/huge";
  // Creates the file empty, because resize_file works only on an existing one. It is then set one
  // byte above the limit.
  std::ofstream(huge, std::ios::binary).close();
  std::filesystem::resize_file(huge, AssetBundle::kMaxFileBytes + 1);
  auto refused = AssetBundle::LoadFromFile(huge);
  ASSERT_FALSE(refused);
  EXPECT_NE(refused.error().find("too large"), std::string::npos) << refused.error();
}

// Zips the given entries as they are, which allows manifests that are malformed or do not match
// their files.
std::vector<uint8_t> Archive(std::vector<std::pair<std::string, std::string>> entries) {
  zip::ZipWriter writer;
  for (const auto& [name, content] : entries) EXPECT_TRUE(writer.Add(name, content));
  auto bytes = writer.Finish();
  return bytes ? *bytes : std::vector<uint8_t>{};
}

TEST(AssetBundle, RefusesBrokenContainers) {
  const std::string png = WriteSolidPng(2, 2, 0, 0, 0);
  // Puts the asset descriptions, joined by commas if there are several, into an otherwise valid
  // manifest. Format 1 is the accepted one, so the default leaves the assets as the only thing
  // under test.
  auto manifest = [](const std::string& assets, int format = 1) {
    return R"({"format": )" + std::to_string(format) + R"(, "name": "b", "assets": [)" + assets + "]}";
  };
  const std::string sprite = R"({"name": "s", "kind": "sprite", "file": "s.png"})";
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
  };
  // Most cases start from the working manifest and s.png and spoil one thing. The oversized
  // manifest is padded with spaces, which JSON permits after the closing brace, so its size is all
  // that is wrong with it. The check after the loop loads the unspoilt pair, which shows that the
  // helpers themselves are not the cause of the refusals.
  const std::vector<Case> cases{
      {"no bytes", {}},
      {"not a zip", {'n', 'o', 't', ' ', 'z', 'i', 'p'}},
      {"no manifest", Archive({{"s.png", png}})},
      {"a manifest that is no JSON", Archive({{"manifest.json", "{"}, {"s.png", png}})},
      {"a manifest of another format", Archive({{"manifest.json", manifest(sprite, 2)}, {"s.png", png}})},
      {"two assets of one name", Archive({{"manifest.json", manifest(sprite + "," + sprite)}, {"s.png", png}})},
      {"an asset without a name",
       Archive({{"manifest.json", manifest(R"({"name": "", "kind": "sprite", "file": "s.png"})")}, {"s.png", png}})},
      {"an unknown kind",
       Archive({{"manifest.json", manifest(R"({"name": "s", "kind": "mesh", "file": "s.png"})")}, {"s.png", png}})},
      {"an asset whose file is missing", Archive({{"manifest.json", manifest(sprite)}})},
      {"an atlas without its sprite list",
       Archive({{"manifest.json", manifest(R"({"name": "a", "kind": "sprite_atlas", "file": "s.png"})")},
                {"s.png", png}})},
      {"a manifest too large to inflate",
       Archive({{"manifest.json", manifest(sprite) + std::string(AssetBundle::kMaxDescriptionBytes, ' ')},
                {"s.png", png}})},
  };
  for (const auto& c : cases) {
    EXPECT_FALSE(AssetBundle::LoadFromMemory(c.bytes)) << c.what;
  }
  EXPECT_TRUE(AssetBundle::LoadFromMemory(Archive({{"manifest.json", manifest(sprite)}, {"s.png", png}})))
      << "the same shape, whole";
}

TEST(AssetBundle, AnUnreadableAssetFailsAloneWithAReason) {
  std::string badSignature = WriteSolidPng(4, 4, 0, 0, 0);
  // Byte 1 of a PNG signature is the letter P.
  badSignature[1] = 'X';
  std::string zeroWidth = WriteSolidPng(4, 4, 0, 0, 0);
  // The width is a big-endian number at offset 16, after the 8-byte signature, the 4-byte chunk
  // length and the 4-byte chunk type.
  zeroWidth.replace(16, 4, std::string(4, '\0'));
  std::string hugePicture = WriteSolidPng(4, 4, 0, 0, 0);
  // Given as single characters because a string literal would end at the first zero byte. 0x4001
  // is 16385.
  hugePicture.replace(16, 4, std::string{0, 0, 0x40, 0x01});  // 16385 wide

  AssetBundleWriter writer("broken_assets");
  // The writer takes the damaged contents without complaint, so the faults come to light only when
  // an asset is loaded.
  EXPECT_TRUE(writer.AddSprite("bad_signature", badSignature));
  EXPECT_TRUE(writer.AddSprite("zero_width", zeroWidth));
  EXPECT_TRUE(writer.AddSprite("huge_picture", hugePicture));
  EXPECT_TRUE(writer.AddSprite("header_only", badSignature.substr(0, 8)));
  // 32 + 64 = 96 reaches past the 64-pixel texture. The next atlases start left of it, have no
  // width, or use one sprite name for two rectangles that do not overlap.
  EXPECT_TRUE(writer.AddSpriteAtlas("rect_outside", WriteSolidPng(64, 64, 0, 0, 0), {{"a", 32, 32, 64, 16}}));
  EXPECT_TRUE(writer.AddSpriteAtlas("rect_negative", WriteSolidPng(64, 64, 0, 0, 0), {{"a", -1, 0, 8, 8}}));
  EXPECT_TRUE(writer.AddSpriteAtlas("rect_empty", WriteSolidPng(64, 64, 0, 0, 0), {{"a", 0, 0, 0, 8}}));
  EXPECT_TRUE(writer.AddSpriteAtlas("sprite_twice", WriteSolidPng(64, 64, 0, 0, 0), {{"a", 0, 0, 8, 8}, {"a", 8, 0, 8, 8}}));
  EXPECT_TRUE(writer.AddSkeleton("skeleton_no_json", "{"));
  EXPECT_TRUE(writer.AddAudioClip("clip_no_wav", "RIFF...."));
  EXPECT_TRUE(writer.AddSprite("fine", WriteSolidPng(3, 5, 0, 0, 0)));
  auto bundle = Open(Finish(writer));
  ASSERT_TRUE(bundle);

  for (const char* name : {"bad_signature", "zero_width", "huge_picture", "header_only"}) {
    auto loaded = bundle->TryLoadAsset<Sprite>(name);
    ASSERT_FALSE(loaded) << name;
    // The reason must name the asset, so that a message alone tells which one is broken.
    EXPECT_NE(loaded.error().find(name), std::string::npos) << loaded.error();
  }
  for (const char* name : {"rect_outside", "rect_negative", "rect_empty", "sprite_twice"}) {
    EXPECT_FALSE(bundle->LoadAsset<SpriteAtlas>(name)) << name;
  }
  EXPECT_FALSE(bundle->LoadAsset<SkeletonData>("skeleton_no_json"));
  // The only skeleton here cannot be read, so there is no first one to answer.
  EXPECT_FALSE(bundle->LoadFirstAsset<SkeletonData>());
  EXPECT_FALSE(bundle->LoadAsset<AudioClip>("clip_no_wav"));
  // The healthy sprite was added last and loads after all the failures, so none of them spoiled
  // the bundle.
  ASSERT_TRUE(bundle->LoadAsset<Sprite>("fine"));
  EXPECT_EQ(bundle->LoadAsset<Sprite>("fine")->size, (Vector2{3, 5}));
}

// A refused name must leave the writer as it was. After three refusals the finished bundle holds
// the single first asset with its first content.
TEST(AssetBundleWriter, RefusesNamesThatAreEmptyOrTaken) {
  AssetBundleWriter writer("names");
  EXPECT_TRUE(writer.AddText("a", "1"));
  EXPECT_FALSE(writer.AddText("a", "2"));
  EXPECT_FALSE(writer.AddSprite("a", WriteSolidPng(1, 1, 0, 0, 0))) << "names are unique across kinds";
  EXPECT_FALSE(writer.AddText("", "3"));
  auto bundle = Open(Finish(writer));
  ASSERT_TRUE(bundle);
  EXPECT_EQ(bundle->GetAllAssetNames(), std::vector<std::string>{"a"});
  EXPECT_EQ(bundle->LoadAsset<TextAsset>("a")->text(), "1");
}

}  // namespace
}  // namespace engine
