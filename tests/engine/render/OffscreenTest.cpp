/*
 * Draws whole scenes into bitmaps and judges the pixels, the problems listed with a shot and the
 * reports sent while drawing. SetUp routes render reports into a vector that tests can count, and
 * TearDown puts the former sink back. Tests that need one picture call DrawScene, while those
 * about what lasts between frames keep an OffscreenRenderer and capture several times. The screen
 * is a quarter of the canvas's reference size, so four canvas units make one pixel, and the centre
 * of the canvas is pixel (135, 240).
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <utility>
#include <fstream>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetBundleWriter.h"
#include "engine/render/Bitmap.h"
#include "engine/render/RenderReport.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/Text.h"
#include "engine/testing/EngineFixture.h"
#include "engine/testing/SceneShot.h"
#include "engine/ui/RectMask2D.h"
#include "RenderFixtures.h"

using namespace engine;
using namespace engine::testing;

namespace {

constexpr const char* kGolden = "tests/engine/render/golden/small_scene.png";

class OffscreenTest : public EngineFixture {
 protected:
  void Configure(AppConfig& c) override {
    c.screenWidth = 270;
    c.screenHeight = 480;
  }
  void SetUp() override {
    EngineFixture::SetUp();
    LoadEmptyScene();
    // The sink captures this, so it must not stay installed after the fixture is gone. The call
    // returns the sink it replaces, which is kept for TearDown.
    previousSink = SetRenderReportSink([this](const std::string& m) { reports.push_back(m); });
  }
  void TearDown() override {
    // The former sink returns before the base fixture is taken down, so whatever is reported
    // during that goes there and not into this test's vector.
    SetRenderReportSink(previousSink);
    EngineFixture::TearDown();
  }

  // A small scene of every kind of image, a masked list, a faded group and a label.
  void BuildScene() {
    const uint8_t gold[3] = {250, 200, 40}, blue[3] = {30, 120, 200}, green[3] = {60, 180, 90};
    auto frame = FramedSprite("frame", 48, 48, 8, gold, blue, {12, 12, 12, 12});
    auto& canvas = MakeCanvas("Canvas");
    auto& bg = Child(canvas, "Background", {}, {0, 0});
    // Anchors from 0 to 1 with a size of zero stretch the background over the whole canvas.
    bg.transform().anchorMin = {0, 0};
    bg.transform().anchorMax = {1, 1};
    bg.AddComponent<Image>().color = Color::FromBytes(40, 60, 90);
    auto& panel = Child(canvas, "Panel", {0, 600}, {900, 400}).AddComponent<Image>();
    panel.sprite = frame;
    panel.type = Image::Type::Sliced;
    auto& tiles = Child(canvas, "Tiles", {-270, 100}, {400, 300}).AddComponent<Image>();
    tiles.sprite = FramedSprite("tile", 64, 64, 6, green, gold);
    tiles.type = Image::Type::Tiled;
    auto& gauge = Child(canvas, "Gauge", {270, 100}, {300, 300}).AddComponent<Image>();
    gauge.sprite = frame;
    gauge.type = Image::Type::Filled;
    gauge.fillAmount = 0.6f;
    auto& list = Child(canvas, "List", {0, -350}, {800, 300});
    list.AddComponent<RectMask2D>();
    list.AddComponent<CanvasGroup>().alpha = 0.7f;
    for (int i = 0; i < 4; ++i) {
      // The rows are placed so that the mask has something to cut. The list reaches 400 to each
      // side of its centre and 150 up and down. Row 0 begins at -420, row 3 ends at 600, and all
      // of them reach up to 260.
      auto& row = Child(list, "Row" + std::to_string(i), {-300.0f + i * 260, 60}, {240, 400}).AddComponent<Image>();
      row.color = i % 2 ? Color::FromBytes(220, 80, 80) : Color::FromBytes(230, 230, 230);
    }
    label = &Child(canvas, "Title", {0, 600}, {800, 300}).AddComponent<Label>();
    label->fontSize = 72;
    label->color = Color::White();  // on the dark panel
    // One text covers a colour tag, a bold tag, a line break and both Latin and Japanese
    // characters, so a change to any of these shows in the golden picture.
    label->text = "Vantor <color=#ff5050>赤</color>\n<b>ボールド</b>";
  }

  RenderReportSink previousSink;
  std::vector<std::string> reports;
  // Not owned: the scene holds the label. It is null until BuildScene has run.
  Label* label = nullptr;
};

TEST_F(OffscreenTest, ASmallSceneMatchesItsGoldenPictureAndAChangeShows) {
  BuildScene();
  // This first shot is also the reference for the comparisons further down, so those don't depend
  // on the golden file.
  SceneShot shot = DrawScene(270, 480);
  ASSERT_EQ(shot.image.width, 270);
  // An empty description means that the checks found no problem in the scene.
  EXPECT_EQ(shot.Describe(), "");
  EXPECT_TRUE(MatchesGolden(shot.image, kGolden));

  // What a player would see as different makes the comparison fail.
  const Color before = label->color;
  label->color = Color::FromBytes(255, 255, 0);
  EXPECT_FALSE(CompareImages(DrawScene(270, 480).image, shot.image).Matches()) << "a label's colour";
  label->color = before;
  auto& panel = label->gameObject().parent()->GetComponentInChildren<Image>()->gameObject();
  (void)panel;
  // The label's siblings are searched by name, since BuildScene keeps a pointer to the label only.
  GameObject* gauge = nullptr;
  for (auto& child : label->gameObject().parent()->children())
    if (child->name() == "Gauge") gauge = child.get();
  ASSERT_TRUE(gauge);
  gauge->transform().anchoredPosition.x += 8;
  EXPECT_FALSE(CompareImages(DrawScene(270, 480).image, shot.image).Matches()) << "an image moved by 4 pixels";
  gauge->transform().anchoredPosition.x -= 8;
  // Drawing the restored scene must give the first picture again. This shows that the failures
  // above came from the changes and not from pictures that differ from shot to shot.
  EXPECT_TRUE(CompareImages(DrawScene(270, 480).image, shot.image).Matches()) << "and back, the same again";
}

// The scene has one object for each kind of problem, and Plain, which has none. The two sprites
// differ in what is wrong: one has a picture whose bytes can't be decoded, the other has no
// picture at all.
TEST_F(OffscreenTest, TheChecksFindWhatAPersonWouldSeeAsBroken) {
  auto& canvas = MakeCanvas("Canvas");
  auto broken = std::make_shared<Sprite>();
  broken->name = "broken";
  broken->size = {64, 64};
  broken->picture = std::make_shared<const Picture>("broken.png", "not a png", 64, 64);
  Child(canvas, "Broken", {0, 0}, {100, 100}).AddComponent<Image>().sprite = broken;
  auto placeholder = std::make_shared<Sprite>();
  placeholder->name = "no_pixels";
  placeholder->size = {64, 64};
  Child(canvas, "Placeholder", {0, 300}, {100, 100}).AddComponent<Image>().sprite = placeholder;
  Child(canvas, "Emoji", {0, -300}, {400, 100}).AddComponent<Label>().text = "hi \U0001F600";
  Child(canvas, "Long", {0, -500}, {100, 60}).AddComponent<Label>().text = "far too long for it";
  // 2000 units right of the centre, where the canvas ends at 540.
  Child(canvas, "Away", {2000, 0}, {100, 100}).AddComponent<Image>();
  Child(canvas, "Plain", {0, 700}, {100, 100}).AddComponent<Image>();
  SceneShot shot = DrawScene(270, 480);
  using K = ShotProblem::Kind;
  ASSERT_EQ(shot.Of(K::MissingSprite).size(), 1u) << shot.Describe(true);
  EXPECT_EQ(shot.Of(K::MissingSprite)[0].object, "Canvas/Broken");
  ASSERT_EQ(shot.Of(K::PlaceholderSprite).size(), 1u);
  EXPECT_EQ(shot.Of(K::PlaceholderSprite)[0].detail, "no_pixels");
  ASSERT_EQ(shot.Of(K::MissingGlyph).size(), 1u);
  EXPECT_EQ(shot.Of(K::MissingGlyph)[0].object, "Canvas/Emoji");
  ASSERT_EQ(shot.Of(K::Overflow).size(), 1u);
  EXPECT_EQ(shot.Of(K::Overflow)[0].object, "Canvas/Long");
  ASSERT_EQ(shot.Of(K::OffScreen).size(), 1u);
  EXPECT_EQ(shot.Of(K::OffScreen)[0].object, "Canvas/Away");
  // The total matters as much as the single kinds: it shows that Plain is not reported and that no
  // object is listed a second time under another kind.
  EXPECT_EQ(shot.problems.size(), 5u) << shot.Describe(true);
}

// Pictures and fonts that cannot be read draw nothing, are reported once, and never crash or
// allocate what their header claims.
TEST_F(OffscreenTest, BrokenPicturesDrawNothingAndAreReportedOnce) {
  const std::string good = [] {
    Bitmap b(8, 8);
    for (auto& byte : b.rgba) byte = 200;
    return *EncodePng(b);
  }();
  std::string huge = good;  // the header claims 100000 x 100000 pixels
  // In a PNG the width is at byte 16 and the height at byte 20, after the 8-byte signature and the
  // 8 bytes of length and type of the first chunk. Both are big-endian: 00 01 86 A0 is 100000. At
  // four bytes a pixel such a picture would need 40 GB.
  for (int at : {16, 20}) {
    huge[at] = 0;
    huge[at + 1] = 1;
    huge[at + 2] = static_cast<char>(0x86);
    huge[at + 3] = static_cast<char>(0xA0);
  }
  struct Case {
    const char* name;
    std::string bytes;
    uint32_t width, height;
  };
  // The four fail in different ways: no chunks after the signature, data that stops halfway, a
  // huge size that header and Picture agree on, and an intact 8 x 8 file whose Picture claims 16 x
  // 16.
  const Case cases[] = {
      {"garbage", "\x89PNG\r\n\x1a\n garbage", 8, 8},
      {"truncated", good.substr(0, good.size() / 2), 8, 8},
      {"huge", huge, 100000, 100000},
      {"lying header", good, 16, 16},
  };
  auto& canvas = MakeCanvas("Canvas");
  for (const Case& c : cases) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = c.name;
    sprite->size = {8, 8};
    sprite->picture = std::make_shared<const Picture>(c.name, c.bytes, c.width, c.height);
    auto& image = Child(canvas, c.name, {0, 0}, {200, 200}).AddComponent<Image>();
    image.sprite = sprite;
  }
  // Both captures must come from the same renderer: it remembers which pictures failed, and the
  // second frame shows that this keeps them from being reported again.
  OffscreenRenderer renderer(270, 480, &TextEngine::Shared());
  Bitmap first = renderer.Capture();
  Bitmap second = renderer.Capture();
  EXPECT_EQ(renderer.renderer().failedPictures().size(), 4u);
  EXPECT_EQ(reports.size(), 4u) << "once each, however many frames";
  // Nothing of them was drawn: the screen is the clear colour.
  const uint8_t* centre = second.At(135, 240);
  // All four images cover this pixel: each is 200 units, so 50 pixels, wide and high about the
  // centre. A sum of zero means that not one of them left a colour, nor a placeholder, on the
  // black screen.
  EXPECT_EQ(centre[0] + centre[1] + centre[2], 0);
  EXPECT_FALSE(DecodePng(huge)) << "refused before the pixels are allocated";
}

TEST_F(OffscreenTest, AFontThatCannotBeReadDrawsNoTextAndIsReportedOnce) {
  TempDir dir;
  const std::string path = dir.path() + "/broken.ttf";
  {
    // The block closes the stream, so the bytes are on disk before the engine opens the file.
    std::ofstream out(path, std::ios::binary);
    // OTTO is the tag that opens an OpenType font with CFF outlines, so the file begins like a
    // font and fails only after that.
    out << "OTTO this is no font at all";
  }
  FontFiles files;
  files.regular = path;
  TextEngine broken(files);
  EXPECT_FALSE(broken.HasFont());
  TextSpec spec;
  spec.text = "hello";
  spec.rectSize = {100, 100};
  // Layout is called twice on the broken engine on purpose. The count at the end shows that asking
  // again adds no second report.
  EXPECT_TRUE(broken.Layout(spec).noFont);
  EXPECT_TRUE(broken.Layout(spec).quads.empty());
  // A truncated copy of the real font is refused too, or reads without crashing.
  FontFiles real = FontFiles::Find();
  ASSERT_FALSE(real.regular.empty());
  std::ifstream in(real.regular, std::ios::binary);
  // The buffer starts out as zeros, so a font file shorter than 4096 bytes would be padded, not
  // cut.
  std::string head(4096, '\0');
  in.read(head.data(), static_cast<std::streamsize>(head.size()));
  const std::string cut = dir.path() + "/cut.ttc";
  // The temporary stream is destroyed at the end of this statement, which closes the file before
  // the engine below reads it.
  std::ofstream(cut, std::ios::binary) << head;
  FontFiles truncated;
  truncated.regular = cut;
  // A collection holds several fonts, so the copy has to ask for the same one as the real file.
  truncated.regularIndex = real.regularIndex;
  TextEngine partial(truncated);
  spec.text = "日本語 text";
  (void)partial.Layout(spec);
  EXPECT_GE(reports.size(), 1u);
  // Whether the cut font also adds a report is left open, so the total has only a lower bound, and
  // the reports that name broken.ttf are counted on their own.
  EXPECT_LE(std::count_if(reports.begin(), reports.end(), [&](const std::string& r) { return r.find(path) != std::string::npos; }), 1);
}

TEST_F(OffscreenTest, TexturesAreMadeOnFirstDrawAndFreedWhenTheirBundleUnloads) {
  AssetBundleWriter writer("icons");
  ASSERT_TRUE(writer.AddSprite("icon", WriteSolidPng(16, 16, 255, 0, 0)));
  auto bytes = writer.Finish();
  ASSERT_TRUE(bytes);
  auto bundle = AssetBundle::LoadFromMemory(std::move(*bytes));
  ASSERT_TRUE(bundle);
  auto sprite = (*bundle)->LoadAsset<Sprite>("icon");
  ASSERT_TRUE(sprite && sprite->picture);
  auto& canvas = MakeCanvas("Canvas");
  auto& image = Child(canvas, "Icon", {0, 0}, {200, 200}).AddComponent<Image>();
  OffscreenRenderer renderer(270, 480, &TextEngine::Shared());
  renderer.Capture();
  // The sprite is loaded by now but no image shows it. Loading alone makes no texture, and an
  // image without a sprite needs none.
  EXPECT_EQ(renderer.renderer().textureCount(), 0) << "nothing drawn, nothing made";
  image.sprite = sprite;
  Bitmap shown = renderer.Capture();
  EXPECT_EQ(renderer.renderer().textureCount(), 1);
  EXPECT_EQ(shown.At(135, 240)[0], 255);
  // The image lets go of the sprite before the bundle unloads, or the next capture would draw it
  // and need its texture again.
  image.sprite = nullptr;
  (*bundle)->Unload();
  renderer.Capture();
  // The test still holds the sprite here, so the texture's life follows the bundle and not the
  // last pointer to the sprite.
  EXPECT_EQ(renderer.renderer().textureCount(), 0) << "freed with its bundle";
  image.sprite = sprite;  // still held: drawn again, made again
  EXPECT_EQ(renderer.Capture().At(135, 240)[0], 255);
  EXPECT_EQ(renderer.renderer().textureCount(), 1);
}

// Plain rectangles are copied rather than drawn as triangles: a mirrored, turned, tinted, faded
// or cut-out picture still shows as the triangles would show it.
TEST_F(OffscreenTest, RectanglesShowTheirPictureTheRightWayRoundTintedAndCut) {
  Bitmap halves(16, 8);  // left red, right blue
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 16; ++x) {
      uint8_t* p = halves.At(x, y);
      p[0] = x < 8 ? 255 : 0;
      p[2] = x < 8 ? 0 : 255;
      p[3] = 255;
    }
  auto picture = std::make_shared<const Picture>("halves", *EncodePng(halves), 16, 8);
  auto whole = std::make_shared<Sprite>();
  whole->name = "halves";
  whole->size = {16, 8};
  whole->picture = picture;
  // The copy shares the picture with the whole sprite. Only the part shown differs: 8 x 8 pixels
  // from x 8 on, the blue half.
  auto rightHalf = std::make_shared<Sprite>(*whole);
  rightHalf->textureRect = {8, 0, 8, 8};
  rightHalf->size = {8, 8};

  struct Case {
    const char* name;
    SpritePtr sprite;
    float scaleX = 1;
    float rotation = 0;
    Color colour = Color::White();
    std::array<int, 3> left, right;  // the colour at a quarter and three quarters across
  };
  // The expected colours assume a black screen behind. Half of 255 over black is about 128, a red
  // tint multiplies blue down to 0, and turning by 180 degrees swaps the sides just as mirroring
  // does, since the picture is the same from top to bottom.
  const Case cases[] = {
      {"plain", whole, 1, 0, Color::White(), {255, 0, 0}, {0, 0, 255}},
      {"mirrored", whole, -1, 0, Color::White(), {0, 0, 255}, {255, 0, 0}},
      {"turned", whole, 1, 180, Color::White(), {0, 0, 255}, {255, 0, 0}},
      {"tinted red", whole, 1, 0, Color(1, 0, 0, 1), {255, 0, 0}, {0, 0, 0}},
      {"half faded", whole, 1, 0, Color(1, 1, 1, 0.5f), {128, 0, 0}, {0, 0, 128}},
      {"cut to its right half", rightHalf, 1, 0, Color::White(), {0, 0, 255}, {0, 0, 255}},
      {"no picture, half faded", nullptr, 1, 0, Color(1, 1, 1, 0.5f), {128, 128, 128}, {128, 128, 128}},
  };
  auto& canvas = MakeCanvas("Canvas");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto& object = Child(canvas, c.name, {0, 0}, {640, 320});
    object.transform().localScale.x = c.scaleX;
    object.transform().localRotation = c.rotation;
    auto& image = object.AddComponent<Image>();
    image.sprite = c.sprite;
    image.color = c.colour;
    const Bitmap shot = DrawScene(270, 480).image;
    // 640 x 320 canvas units are 160 x 80 pixels about the screen's centre (135, 240).
    for (auto [x, want] : {std::pair{95, c.left}, std::pair{175, c.right}}) {
      // The image covers x 55 to 215, so 95 and 175 are a quarter and three quarters across, well
      // away from the seam at 135 where filtering could mix the halves.
      const uint8_t* p = shot.At(x, 240);
      for (int k = 0; k < 3; ++k) EXPECT_NEAR(p[k], want[static_cast<std::size_t>(k)], 3) << "x " << x << " channel " << k;
    }
    // The object has to be gone before the next case draws at the same place, or a faded picture
    // would show the one before it through itself.
    DestroyImmediate(object);
  }
}

}  // namespace
