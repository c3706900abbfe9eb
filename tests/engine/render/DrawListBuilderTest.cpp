/*
 * Builds small scenes of canvases, images, masks and labels and checks the DrawList made from
 * them: its layers, vertices, indices and batches, before any pixel is drawn. A typical test adds
 * objects with MakeCanvas and Child, calls Build, and reads the result through Batches or
 * QuadCorners, which flatten the layers in drawing order. Several tests then change the same scene
 * and build again with the same builder, so a check often depends on the state left by the lines
 * before it. A colour's red byte often serves as an object's identity in the expected order.
 */
#include <gtest/gtest.h>

#include <array>

#include "engine/render/DrawListBuilder.h"
#include "engine/render/Text.h"
#include "engine/testing/EngineFixture.h"
#include "engine/ui/RectMask2D.h"
#include "RenderFixtures.h"

using namespace engine;
using namespace engine::testing;

namespace {

// The screen has the size of MakeCanvas's default reference resolution, 1080 x 1920, so one canvas
// unit is one pixel and the expected coordinates can be worked out by hand. With another size here
// the pixel numbers in the tests no longer hold.
class DrawListBuilderTest : public EngineFixture {
 protected:
  void Configure(AppConfig& c) override {
    c.screenWidth = 1080;
    c.screenHeight = 1920;
  }
  void SetUp() override {
    EngineFixture::SetUp();
    LoadEmptyScene();
  }
  // Returns the builder's list by reference, not a copy. The size repeats the one set in Configure
  // and has to change together with it. Notes are collected only when a vector is passed.
  const DrawList& Build(std::vector<DrawNote>* notes = nullptr) { return builder.Build(1080, 1920, notes); }

  // The batches of all layers in drawing order with their layer's sorting order.
  struct Drawn {
    int order;
    DrawBatch batch;
    // Points into the list given to Batches, so it is valid only as long as that list's layers
    // stay where they are. It is needed because a batch's firstIndex counts within its own layer's
    // indices, which the copied batch does not carry.
    const DrawLayer* layer;
  };
  static std::vector<Drawn> Batches(const DrawList& list) {
    std::vector<Drawn> out;
    for (int i = 0; i < list.layerCount; ++i)
      for (const auto& b : list.layers[static_cast<std::size_t>(i)].batches)
        out.push_back({list.layers[static_cast<std::size_t>(i)].sortingOrder, b, &list.layers[static_cast<std::size_t>(i)]});
    return out;
  }
  // The first vertex of each quad of the list, in drawing order, with its colour's alpha.
  static std::vector<DrawVertex> QuadCorners(const DrawList& list) {
    // A quad is two triangles, six indices, so the loop steps by 6 and follows the first index of
    // each step to its vertex. A batch with firstIndex 6 and indexCount 12 yields the vertices
    // behind indices 6 and 12. The size of the result is therefore the number of quads drawn.
    std::vector<DrawVertex> out;
    for (const auto& d : Batches(list))
      for (int i = d.batch.firstIndex; i < d.batch.firstIndex + d.batch.indexCount; i += 6)
        out.push_back(d.layer->vertices[static_cast<std::size_t>(d.layer->indices[static_cast<std::size_t>(i)])]);
    return out;
  }

  // One builder lives for the whole test, so what it remembers from one Build, such as laid out
  // labels, is there for the next. The test framework makes a new fixture for each test, which
  // starts it afresh.
  DrawListBuilder builder{&TextEngine::Shared()};
};

TEST_F(DrawListBuilderTest, ASimpleImageIsAQuadInScreenPixelsFromTheTopLeft) {
  auto& canvas = MakeCanvas("Canvas");
  auto& image = Child(canvas, "Image", {-340, 760}, {200, 100}).AddComponent<Image>();
  image.color = Color::FromBytes(255, 0, 0, 128);
  const DrawList& list = Build();
  ASSERT_EQ(list.layerCount, 1);
  const DrawLayer& layer = list.layers[0];
  ASSERT_EQ(layer.vertices.size(), 4u);
  // Centre (540 - 340, 960 + 760) = (200, 1720) up from the bottom: 200 from the top.
  EXPECT_FLOAT_EQ(layer.vertices[0].x, 100);
  // The image is 200 x 100 about its centre (200, 200 from the top), so it spans x 100 to 300 and
  // y 150 to 250. Vertex y grows downwards: the bottom corner has the larger value.
  EXPECT_FLOAT_EQ(layer.vertices[0].y, 250);  // bottom left
  EXPECT_FLOAT_EQ(layer.vertices[2].x, 300);
  EXPECT_FLOAT_EQ(layer.vertices[2].y, 150);  // top right
  EXPECT_EQ(layer.vertices[0].r, 255);
  EXPECT_EQ(layer.vertices[0].a, 128);
  EXPECT_EQ(layer.batches[0].texture.kind, DrawTexture::Kind::None) << "an image without a sprite is its colour";
}

TEST_F(DrawListBuilderTest, ColoursRoundToTheNearestByteAndClampToTheirRange) {
  auto& canvas = MakeCanvas("Canvas");
  auto& panel = Child(canvas, "Panel", {0, 0}, {400, 400});
  auto& group = panel.AddComponent<CanvasGroup>();
  auto& image = Child(panel, "Image", {0, 0}, {10, 10}).AddComponent<Image>();
  struct Case {
    Color color;
    float alpha;
    std::array<int, 4> bytes;
  };
  // The bytes are worked out from value x 255. 0.5 gives 127.5 and rounds up to 128, and alpha 0.5
  // x 0.5 gives 63.75 and becomes 64. In the last row alpha 2 x 0.3 is 0.6, hence 153: the group's
  // alpha is multiplied in before the clamp, since clamping 2 to 1 first would give 77.
  for (const Case& c : std::vector<Case>{{{0.5f, 0, 1, 1}, 1, {128, 0, 255, 255}},
                                         {{-0.2f, 1.7f, 0.2f, 0.5f}, 0.5f, {0, 255, 51, 64}},
                                         {{0.001f, 0.999f, 0.0019f, 2}, 0.3f, {0, 255, 0, 153}}}) {
    image.color = c.color;
    group.alpha = c.alpha;
    // The same image is recoloured for each case, so there is one quad to read. The cases keep the
    // combined alpha above zero, because an invisible image would leave no quad at all.
    const auto corners = QuadCorners(Build());
    ASSERT_EQ(corners.size(), 1u);
    EXPECT_EQ((std::array<int, 4>{corners[0].r, corners[0].g, corners[0].b, corners[0].a}), c.bytes)
        << c.color.r << " " << c.color.g << " " << c.color.b << " " << c.color.a << " x " << c.alpha;
  }
}

TEST_F(DrawListBuilderTest, CanvasesDrawBySortingOrderThenHierarchyOrder) {
  auto& top = MakeCanvas("Top", {1080, 1920}, 5);
  Child(top, "A", {0, 0}, {10, 10}).AddComponent<Image>().color = Color::FromBytes(1, 0, 0);
  auto& bottom = MakeCanvas("Bottom", {1080, 1920}, -1);
  Child(bottom, "B", {0, 0}, {10, 10}).AddComponent<Image>().color = Color::FromBytes(2, 0, 0);
  auto& nested = Child(bottom, "Nested", {0, 0}, {10, 10});
  auto& nestedCanvas = nested.AddComponent<Canvas>();
  // With the override on, the nested canvas leaves its parent's place in the order and sorts by
  // its own 10, after Top's 5.
  nestedCanvas.overrideSorting = true;
  nestedCanvas.sortingOrder = 10;
  Child(nested, "C", {0, 0}, {10, 10}).AddComponent<Image>().color = Color::FromBytes(3, 0, 0);
  Child(bottom, "D", {0, 0}, {10, 10}).AddComponent<Image>().color = Color::FromBytes(4, 0, 0);
  std::vector<int> reds;
  for (const auto& v : QuadCorners(Build())) reds.push_back(v.r);
  // Bottom (-1) draws B and D, then Top (5) draws A, then Nested (10) draws C, although Top was
  // created first.
  EXPECT_EQ(reds, (std::vector<int>{2, 4, 1, 3}));
  nestedCanvas.overrideSorting = false;  // now it sorts with its parent
  reds.clear();
  for (const auto& v : QuadCorners(Build())) reds.push_back(v.r);
  // The 10 is still set but no longer counts: C returns to its place in the hierarchy between B
  // and D, inside Bottom and so before Top.
  EXPECT_EQ(reds, (std::vector<int>{2, 3, 4, 1}));
}

TEST_F(DrawListBuilderTest, NestedMasksClipToTheIntersectionAndHideWhatLiesOutside) {
  auto& canvas = MakeCanvas("Canvas");
  // Outer: x 340..740, y 760..1160 from the top; inner: shifted right and down by 200.
  auto& outer = Child(canvas, "Outer", {0, 0}, {400, 400});
  outer.AddComponent<RectMask2D>();
  Child(outer, "InOuter", {0, 0}, {100, 100}).AddComponent<Image>().color = Color::FromBytes(1, 0, 0);
  auto& inner = Child(outer, "Inner", {200, -200}, {400, 400});
  inner.AddComponent<RectMask2D>();
  Child(inner, "InInner", {0, 0}, {100, 100}).AddComponent<Image>().color = Color::FromBytes(2, 0, 0);
  // Its centre is at (440, 860) from the top left, which is inside the outer mask but left of and
  // above the inner one. It vanishes only if the inner clip is applied as well.
  Child(inner, "Hidden", {-300, 300}, {50, 50}).AddComponent<Image>().color = Color::FromBytes(3, 0, 0);
  Child(canvas, "Free", {0, 0}, {10, 10}).AddComponent<Image>().color = Color::FromBytes(4, 0, 0);
  auto batches = Batches(Build());
  ASSERT_EQ(batches.size(), 3u) << "the image outside the inner clip is left out";
  EXPECT_TRUE(batches[0].batch.clipped);
  EXPECT_EQ(batches[0].batch.clip, (ClipRect{340, 760, 740, 1160}));
  EXPECT_TRUE(batches[1].batch.clipped);
  // The inner rectangle alone is x 540 to 940 and y 960 to 1360. Cut by the outer one it ends at
  // 740 and 1160. InInner reaches from 690 to 790 across and is still one whole quad: the clip
  // cuts it, not its vertices.
  EXPECT_EQ(batches[1].batch.clip, (ClipRect{540, 960, 740, 1160}));
  EXPECT_EQ(batches[1].batch.indexCount, 6);
  EXPECT_FALSE(batches[2].batch.clipped);
  // A disabled mask clips nothing.
  inner.GetComponent<RectMask2D>()->SetEnabled(false);
  // Without the inner clip, InOuter, InInner and Hidden share the outer clip and have no texture,
  // so they merge into one batch of 3 x 6 indices. Free has no clip and remains a second batch.
  batches = Batches(Build());
  ASSERT_EQ(batches.size(), 2u);
  EXPECT_EQ(batches[0].batch.indexCount, 18) << "one clip, three images";
  // Masks apart from each other: nothing of the inner one shows.
  inner.GetComponent<RectMask2D>()->SetEnabled(true);
  // The inner mask now spans x 1340 to 1740, past the outer edge at 740. The intersection is
  // empty, so only the batches of InOuter and Free are left.
  inner.transform().anchoredPosition = {1000, 0};
  batches = Batches(Build());
  EXPECT_EQ(batches.size(), 2u);
}

TEST_F(DrawListBuilderTest, GroupAlphaMultipliesDownTheTreeAndInvisibleThingsAreLeftOut) {
  auto& canvas = MakeCanvas("Canvas");
  auto& outer = Child(canvas, "Outer", {0, 0}, {400, 400});
  outer.AddComponent<CanvasGroup>().alpha = 0.5f;
  auto& inner = Child(outer, "Inner", {0, 0}, {400, 400});
  auto& innerGroup = inner.AddComponent<CanvasGroup>();
  innerGroup.alpha = 0.5f;
  auto& image = Child(inner, "Image", {0, 0}, {10, 10}).AddComponent<Image>();
  image.color = {1, 1, 1, 0.8f};
  auto corners = QuadCorners(Build());
  ASSERT_EQ(corners.size(), 1u);
  EXPECT_EQ(corners[0].a, 51);  // 0.8 x 0.5 x 0.5
  innerGroup.ignoreParentGroups = true;
  // The outer group's 0.5 no longer counts: 0.8 x 0.5 x 255 is 102.
  EXPECT_EQ(QuadCorners(Build())[0].a, 102);
  innerGroup.alpha = 0;
  // An alpha of zero removes the quad from the list instead of emitting a transparent one.
  EXPECT_TRUE(QuadCorners(Build()).empty());
  innerGroup.alpha = 1;
  image.gameObject().SetActive(false);
  EXPECT_TRUE(QuadCorners(Build()).empty());
  image.gameObject().SetActive(true);
  // It hangs directly under the canvas, outside both groups, so nothing but its position can hide
  // it: about x 5540 on a screen 1080 wide.
  Child(canvas, "Away", {5000, 0}, {10, 10}).AddComponent<Image>();
  EXPECT_EQ(QuadCorners(Build()).size(), 1u) << "off screen: left out";
  std::vector<DrawNote> notes;
  Build(&notes);
  ASSERT_EQ(notes.size(), 1u);
  EXPECT_EQ(notes[0].kind, DrawNote::Kind::OffScreen);
  EXPECT_EQ(notes[0].object->name(), "Away");
}

TEST_F(DrawListBuilderTest, ImagesBatchByTextureAndSlicedImagesAreNineQuads) {
  const uint8_t a[3] = {255, 0, 0}, b[3] = {0, 0, 255};
  // The border of 8 on all sides of a 32 x 32 sprite leaves a middle of 16 x 16, so slicing has
  // nine parts with an area. A border of zero would not.
  auto sprite = FramedSprite("frame", 32, 32, 4, a, b, {8, 8, 8, 8});
  auto& canvas = MakeCanvas("Canvas");
  auto& sliced = Child(canvas, "Sliced", {0, 0}, {300, 100}).AddComponent<Image>();
  sliced.sprite = sprite;
  sliced.type = Image::Type::Sliced;
  auto& simple = Child(canvas, "Simple", {0, 300}, {50, 50}).AddComponent<Image>();
  simple.sprite = sprite;
  Child(canvas, "Plain", {0, -300}, {50, 50}).AddComponent<Image>();
  auto batches = Batches(Build());
  ASSERT_EQ(batches.size(), 2u);
  EXPECT_EQ(batches[0].batch.texture.picture, sprite->picture.get());
  // Nine quads for the sliced image and one for the simple one share the sprite's picture: 60
  // indices. Plain has no texture and forms the second batch.
  EXPECT_EQ(batches[0].batch.indexCount, (9 + 1) * 6);
}

TEST_F(DrawListBuilderTest, WhatLiesApartJoinsTheBatchBeforeTheLastAndWhatOverlapsKeepsItsTurn) {
  const uint8_t a[3] = {255, 0, 0}, b[3] = {0, 0, 255};
  auto sprite = FramedSprite("cell", 8, 8, 2, a, b);
  auto& canvas = MakeCanvas("Canvas");
  // A row of sprites and plain colours taking turns, 20 wide with 10 between them.
  std::vector<Image*> row;
  for (int i = 0; i < 6; ++i) {
    auto& image = Child(canvas, "Cell" + std::to_string(i), {-300.0f + i * 30, 0}, {20, 20}).AddComponent<Image>();
    if (i % 2 == 0) image.sprite = sprite;
    // The red byte is 10 plus the position in the hierarchy, so a list of reds shows directly how
    // the drawing order differs from the hierarchy order.
    image.color = Color::FromBytes(static_cast<uint8_t>(10 + i), 0, 0);
    row.push_back(&image);
  }
  std::vector<int> reds;
  auto batches = Batches(Build());
  ASSERT_EQ(batches.size(), 2u) << "sprites in one batch, plain colours in the other";
  EXPECT_EQ(batches[0].batch.texture.picture, sprite->picture.get());
  for (const auto& v : QuadCorners(Build())) reds.push_back(v.r);
  // Cell 2 may move ahead of cell 1 into the sprites' batch because the two don't touch, so the
  // swap can't be seen. The same holds for the cells after it.
  EXPECT_EQ(reds, (std::vector<int>{10, 12, 14, 11, 13, 15})) << "each batch in hierarchy order";

  // A plain colour under the next sprite: that sprite stays after it, in a batch of its own;
  // the last plain colour lies apart from it and still joins the others.
  row[3]->transform().anchoredPosition = {-300.0f + 4 * 30, 5};
  reds.clear();
  for (const auto& v : QuadCorners(Build())) reds.push_back(v.r);
  // Cell 4 now lies over cell 3 and would end up beneath it in the first batch, so it opens a
  // third one. Cell 5 only has to be clear of cell 4 to join 11 and 13 in the batch before.
  EXPECT_EQ(reds, (std::vector<int>{10, 12, 11, 13, 15, 14}));
  EXPECT_EQ(Batches(Build()).size(), 3u);

  // Less than a pixel apart counts as touching: rounding could put both on one pixel.
  row[3]->transform().anchoredPosition = {-300.0f + 3 * 30 + 9.5f, 0};
  // Cell 3 now ends at -190.5 and cell 4 begins at -190, half a pixel further on.
  reds.clear();
  for (const auto& v : QuadCorners(Build())) reds.push_back(v.r);
  EXPECT_EQ(reds, (std::vector<int>{10, 12, 11, 13, 15, 14}));
  // Here cell 3 ends at -191, a full pixel before cell 4, and the sprites share one batch again.
  row[3]->transform().anchoredPosition = {-300.0f + 3 * 30 + 9, 0};
  EXPECT_EQ(Batches(Build()).size(), 2u) << "one pixel apart";

  // A batch before the last with another clip takes nothing.
  row[0]->gameObject().AddComponent<RectMask2D>();
  // The mask clips cell 0 itself, so cell 2 can't join its batch and starts another. Cells 2 and 4
  // then share one, and the plain colours another: three in all.
  batches = Batches(Build());
  ASSERT_EQ(batches.size(), 3u);
  EXPECT_TRUE(batches[0].batch.clipped);
}

TEST_F(DrawListBuilderTest, ALabelIsLaidOutAgainOnlyWhenWhatItShowsChanges) {
  ASSERT_TRUE(TextEngine::Shared().HasFont());
  auto& canvas = MakeCanvas("Canvas");
  auto& label = Child(canvas, "Label", {0, 0}, {600, 200}).AddComponent<Label>();
  label.text = "Hello";
  Build();
  // The counter covers the latest Build alone: it is back at 0 after the next one.
  EXPECT_EQ(builder.labelsLaidOut(), 1);
  Build();
  EXPECT_EQ(builder.labelsLaidOut(), 0);
  label.color = Color::FromBytes(255, 0, 0);
  const DrawList& recoloured = Build();
  EXPECT_EQ(builder.labelsLaidOut(), 0) << "a colour is no new layout";
  // The new colour has to reach the vertices even though the layout was reused, so colour must be
  // applied after layout.
  EXPECT_EQ(recoloured.layers[0].vertices[0].g, 0);
  label.transform().anchoredPosition = {10, 0};
  Build();
  EXPECT_EQ(builder.labelsLaidOut(), 0) << "nor is a move";
  // The changes add up, and there is a Build after each one, so the count of 1 belongs to that
  // single change. Text, font size, rectangle size and wrapping are what a layout depends on here.
  for (auto change : std::vector<std::function<void()>>{[&] { label.text = "Hello!"; }, [&] { label.fontSize = 40; },
                                                         [&] { label.transform().sizeDelta = {300, 200}; },
                                                         [&] { label.wrap = false; }}) {
    change();
    Build();
    EXPECT_EQ(builder.labelsLaidOut(), 1);
  }
}

}  // namespace
