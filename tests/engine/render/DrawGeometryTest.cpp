#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/DrawGeometry.h"

using namespace engine;

namespace {

// The area of a polygon by the shoelace formula.
float Area(const std::vector<Vector2>& p) {
  float twice = 0;
  for (std::size_t i = 0; i < p.size(); ++i) {
    const Vector2 a = p[i], b = p[(i + 1) % p.size()];
    twice += a.x * b.y - b.x * a.y;
  }
  return std::fabs(twice) / 2;
}

// Whether q lies in one of the fan's triangles (strictly inside).
bool Contains(const std::vector<Vector2>& fan, Vector2 q) {
  auto side = [](Vector2 a, Vector2 b, Vector2 p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); };
  for (std::size_t i = 1; i + 1 < fan.size(); ++i) {
    const float s1 = side(fan[0], fan[i], q), s2 = side(fan[i], fan[i + 1], q), s3 = side(fan[i + 1], fan[0], q);
    if ((s1 > 0 && s2 > 0 && s3 > 0) || (s1 < 0 && s2 < 0 && s3 < 0)) return true;
  }
  return false;
}

TEST(NineSliceTest, PartsKeepTheBordersAndShrinkThemWhenTheyDoNotFit) {
  const UvRect uv{0, 0, 1, 1};
  struct Case {
    const char* name;
    Rect rect;
    SpriteBorder border;
    bool fillCenter;
    std::vector<Rect> parts;
  };
  const Case cases[] = {
      {"borders kept", {0, 0, 100, 60}, {10, 20, 30, 5}, true,
       {{0, 0, 10, 20}, {10, 0, 60, 20}, {70, 0, 30, 20},
        {0, 20, 10, 35}, {10, 20, 60, 35}, {70, 20, 30, 35},
        {0, 55, 10, 5}, {10, 55, 60, 5}, {70, 55, 30, 5}}},
      {"no middle", {0, 0, 100, 60}, {10, 20, 30, 5}, false,
       {{0, 0, 10, 20}, {10, 0, 60, 20}, {70, 0, 30, 20},
        {0, 20, 10, 35}, {70, 20, 30, 35},
        {0, 55, 10, 5}, {10, 55, 60, 5}, {70, 55, 30, 5}}},
      // 40 wide for borders of 30 and 50: they shrink to 15 and 25; the middle column is gone.
      {"too narrow", {-20, 0, 40, 100}, {30, 0, 50, 0}, true, {{-20, 0, 15, 100}, {-5, 0, 25, 100}}},
      {"left and bottom only", {5, 5, 20, 20}, {4, 4, 0, 0}, true,
       {{5, 5, 4, 4}, {9, 5, 16, 4}, {5, 9, 4, 16}, {9, 9, 16, 16}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto parts = NineSlice(c.rect, c.border, uv, {64, 64}, c.fillCenter);
    ASSERT_EQ(parts.size(), c.parts.size());
    for (std::size_t i = 0; i < parts.size(); ++i) {
      EXPECT_NEAR(parts[i].rect.x, c.parts[i].x, 1e-4f) << i;
      EXPECT_NEAR(parts[i].rect.y, c.parts[i].y, 1e-4f) << i;
      EXPECT_NEAR(parts[i].rect.width, c.parts[i].width, 1e-4f) << i;
      EXPECT_NEAR(parts[i].rect.height, c.parts[i].height, 1e-4f) << i;
    }
  }
}

TEST(NineSliceTest, TextureStopsFollowTheSpritesBorderInItsRegionOfTheAtlas) {
  // A 64x32 sprite at a quarter of the atlas; borders 16 left, 8 top.
  const UvRect uv{0.5f, 0.25f, 0.75f, 0.5f};
  auto parts = NineSlice({0, 0, 300, 100}, {16, 0, 0, 8}, uv, {64, 32}, true);
  ASSERT_EQ(parts.size(), 4u);  // left and middle columns, middle and top rows
  // The bottom-left part: left quarter of the sprite's width, everything but its top quarter.
  EXPECT_NEAR(parts[0].uv.u0, 0.5f, 1e-6f);
  EXPECT_NEAR(parts[0].uv.u1, 0.5f + 0.25f * 16 / 64, 1e-6f);
  EXPECT_NEAR(parts[0].uv.v1, 0.5f, 1e-6f);
  EXPECT_NEAR(parts[0].uv.v0, 0.25f + 0.25f * 8 / 32, 1e-6f);
  // The top-right part reaches the sprite's top right corner.
  EXPECT_NEAR(parts[3].uv.u1, 0.75f, 1e-6f);
  EXPECT_NEAR(parts[3].uv.v0, 0.25f, 1e-6f);
  EXPECT_EQ(BorderInUnits({16, 8, 4, 2}, 2), (SpriteBorder{8, 4, 2, 1}));
}

TEST(TilesTest, TilesStartAtTheBottomLeftAndTheLastOnesAreCut) {
  auto tiles = Tiles({0, 0, 25, 10}, {0, 0, 1, 1}, {10, 10});
  ASSERT_EQ(tiles.size(), 3u);
  EXPECT_EQ(tiles[2].rect, (Rect{20, 0, 5, 10}));
  EXPECT_NEAR(tiles[2].uv.u1, 0.5f, 1e-6f) << "half a tile shows half the sprite";
  // A huge rectangle of tiny tiles is capped, the tiles grown.
  auto capped = Tiles({0, 0, 10000, 10000}, {0, 0, 1, 1}, {1, 1}, 100);
  EXPECT_LE(capped.size(), 100u);
}

TEST(FillTest, HorizontalAndVerticalFillsCropFromTheirOrigin) {
  const Rect r{0, 0, 200, 100};
  using M = Image::FillMethod;
  struct Case {
    M method;
    int origin;
    float amount;
    Rect shown;
  };
  for (const Case& c : {Case{M::Horizontal, 0, 0.25f, {0, 0, 50, 100}}, Case{M::Horizontal, 1, 0.25f, {150, 0, 50, 100}},
                        Case{M::Vertical, 0, 0.5f, {0, 0, 200, 50}}, Case{M::Vertical, 1, 0.5f, {0, 50, 200, 50}},
                        Case{M::Horizontal, 0, 1.5f, {0, 0, 200, 100}}}) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.method)) + " origin " + std::to_string(c.origin));
    auto p = FillPolygon(r, c.method, c.origin, c.amount, true);
    ASSERT_EQ(p.size(), 4u);
    EXPECT_EQ(p[0], c.shown.min());
    EXPECT_EQ(p[2], c.shown.max());
  }
  EXPECT_TRUE(FillPolygon(r, M::Horizontal, 0, 0, true).empty());
  EXPECT_TRUE(FillPolygon(r, M::Radial360, 0, -1, true).empty());
}

TEST(FillTest, RadialFillsSweepFromTheirOriginInTheirDirection) {
  const Rect r{0, 0, 100, 100};
  using M = Image::FillMethod;
  struct Case {
    const char* name;
    M method;
    int origin;
    bool clockwise;
    float amount;
    float area;           // of the shown part
    Vector2 inside;       // a point that shows
    Vector2 outside;      // a point that does not
  };
  const Case cases[] = {
      // From the bottom, clockwise: the bottom-left quarter first, then the top-left.
      {"360 bottom cw quarter", M::Radial360, 0, true, 0.25f, 2500, {20, 30}, {80, 30}},
      {"360 bottom ccw quarter", M::Radial360, 0, false, 0.25f, 2500, {80, 30}, {20, 30}},
      {"360 top cw quarter", M::Radial360, 2, true, 0.25f, 2500, {80, 70}, {20, 70}},
      {"360 right cw half", M::Radial360, 1, true, 0.5f, 5000, {50, 10}, {50, 90}},
      {"360 left ccw three quarters", M::Radial360, 3, false, 0.75f, 7500, {50, 10}, {20, 80}},
      // From the bottom-left corner, clockwise: from its left edge (straight up) towards the right.
      {"90 bottom-left cw half", M::Radial90, 0, true, 0.5f, 5000, {20, 80}, {80, 20}},
      {"90 bottom-left ccw half", M::Radial90, 0, false, 0.5f, 5000, {80, 20}, {20, 80}},
      {"90 top-right cw half", M::Radial90, 2, true, 0.5f, 5000, {80, 20}, {20, 80}},
      // From the bottom edge's middle, clockwise: from the left over the top.
      {"180 bottom cw half", M::Radial180, 0, true, 0.5f, 5000, {20, 50}, {80, 50}},
      {"180 left cw half", M::Radial180, 1, true, 0.5f, 5000, {50, 80}, {50, 20}},
      {"180 top ccw half", M::Radial180, 2, false, 0.5f, 5000, {20, 50}, {80, 50}},
      {"360 full", M::Radial360, 0, true, 1, 10000, {30, 60}, {-1, -1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto p = FillPolygon(r, c.method, c.origin, c.amount, c.clockwise);
    ASSERT_GE(p.size(), 3u);
    EXPECT_NEAR(Area(p), c.area, 1);
    EXPECT_TRUE(Contains(p, c.inside));
    EXPECT_FALSE(Contains(p, c.outside));
  }
  // The area grows with the amount.
  float last = 0;
  for (float amount = 0.05f; amount < 1; amount += 0.05f) {
    float area = Area(FillPolygon(r, M::Radial360, 0, amount, true));
    EXPECT_GT(area, last);
    last = area;
  }
}

TEST(PreserveAspectTest, TheSpriteFitsItsRectangleAtItsOwnShape) {
  EXPECT_EQ(PreserveAspect({0, 0, 200, 100}, {50, 50}, {0.5f, 0.5f}), (Rect{50, 0, 100, 100}));
  EXPECT_EQ(PreserveAspect({0, 0, 100, 200}, {50, 25}, {0.5f, 0}), (Rect{0, 0, 100, 50}));
}

}  // namespace
