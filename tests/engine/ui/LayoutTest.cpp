/*
 * Checks how rect transforms and the canvas scaler turn anchors, pivots, sizes, rotation and scale
 * into world positions. World coordinates are screen pixels here, while sizes and offsets are in
 * canvas units, so expected values are multiplied by the scale factor. The fixture uses a 1080 x
 * 2160 screen against a 1080 x 1920 reference, which makes the factor depend on the scaler's match
 * value. Results are read right after a change, with no frame in between.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/testing/EngineFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

namespace {

class LayoutTest : public engine::testing::EngineFixture {
 protected:
  // The numbers in these tests rest on this size. It is taller than the reference, so width and
  // height ask for different factors.
  void Configure(AppConfig& c) override {
    c.screenWidth = 1080;
    c.screenHeight = 2160;
  }
  void SetUp() override {
    EngineFixture::SetUp();
    LoadEmptyScene();
    canvasObject = &GameObject::Create("Canvas");
    canvas = &canvasObject->AddComponent<Canvas>();
    scaler = &canvasObject->AddComponent<CanvasScaler>();
    scaler->referenceResolution = {1080, 1920};
  }
  GameObject* canvasObject = nullptr;
  Canvas* canvas = nullptr;
  CanvasScaler* scaler = nullptr;
};

// Compares corner 0, the bottom left, with corner 2, the top right. Two opposite corners settle a
// rectangle only when it isn't rotated.
void ExpectCorners(const RectTransform& t, Vector2 bl, Vector2 tr) {
  auto c = t.GetWorldCorners();
  EXPECT_NEAR(c[0].x, bl.x, 1e-3);
  EXPECT_NEAR(c[0].y, bl.y, 1e-3);
  EXPECT_NEAR(c[2].x, tr.x, 1e-3);
  EXPECT_NEAR(c[2].y, tr.y, 1e-3);
}

TEST_F(LayoutTest, RootCanvasCoversTheScreenAtItsScaleFactor) {
  struct Case {
    float match;
    float factor;
  };
  // Width matches exactly (1.0); height is 2160/1920 = 1.125; halfway is their geometric mean.
  for (Case c : {Case{0, 1.0f}, Case{1, 1.125f}, Case{0.5f, 1.0606602f}}) {
    scaler->matchWidthOrHeight = c.match;
    EXPECT_NEAR(canvas->scaleFactor(), c.factor, 1e-5);
    ExpectCorners(canvasObject->transform(), {0, 0}, {1080, 2160});
    // The canvas always fills the same pixels, so its size in units shrinks as the factor grows:
    // 1080, 960 and about 1018.2 for the three cases.
    EXPECT_NEAR(canvasObject->transform().rect().width, 1080 / c.factor, 1e-3);
  }
}

TEST_F(LayoutTest, AnchorsPivotAndSizeResolveAgainstTheParent) {
  scaler->matchWidthOrHeight = 1;  // factor 1.125: canvas is 960 x 1920 units
  auto& bar = GameObject::Create("Bar", canvasObject);
  auto& t = bar.transform();
  t.anchorMin = {0, 1};
  t.anchorMax = {1, 1};
  t.pivot = {0.5f, 1};
  // With anchors spread across the parent's width, the size is added to that span: 960 - 40 = 920.
  // On the y axis both anchors are equal, so 200 is the height itself.
  t.sizeDelta = {-40, 200};
  t.anchoredPosition = {0, -10};
  EXPECT_NEAR(t.rect().width, 920, 1e-3);
  // In pixels: 20 units of margin each side, 10 units below the top, 200 high.
  ExpectCorners(t, {20 * 1.125f, 2160 - 210 * 1.125f}, {(960 - 20) * 1.125f, 2160 - 10 * 1.125f});

  auto& icon = GameObject::Create("Icon", &bar);
  icon.transform().sizeDelta = {100, 100};
  icon.transform().localScale = {0.5f, 0.5f, 1};
  // The icon sits at the bar's centre, 10 + 100 = 110 units below the top, which is 123.75 pixels.
  Vector3 centre = icon.transform().position();
  EXPECT_NEAR(centre.x, 540, 1e-3);
  EXPECT_NEAR(centre.y, 2160 - 110 * 1.125f, 1e-3);
  // Local scale and canvas factor multiply: 100 x 0.5 x 1.125 = 56.25 pixels.
  EXPECT_NEAR(icon.transform().WorldRect().width, 50 * 1.125f, 1e-3);

  icon.transform().SetPosition({100, 100, 0});
  EXPECT_NEAR(icon.transform().position().x, 100, 1e-3);
  EXPECT_NEAR(icon.transform().position().y, 100, 1e-3);
}

TEST_F(LayoutTest, SizeWithCurrentAnchorsAndStretch) {
  auto& panel = GameObject::Create("Panel", canvasObject);
  auto& t = panel.transform();
  t.Stretch();
  EXPECT_EQ(t.rect().size(), canvasObject->transform().rect().size());
  t.anchorMin = {0.25f, 0};
  t.anchorMax = {0.75f, 1};
  // Axis 0 is the width. The anchors already span half of 1080, so sizeDelta has to become 100 -
  // 540 = -440 for the rect to be 100 wide.
  t.SetSizeWithCurrentAnchors(0, 100);
  EXPECT_NEAR(t.rect().width, 100, 1e-3);
  EXPECT_NEAR(t.sizeDelta.x, 100 - 540, 1e-3);
}

TEST_F(LayoutTest, RotationAndWorldCornersOrder) {
  auto& box = GameObject::Create("Box", canvasObject);
  box.transform().sizeDelta = {200, 100};
  box.transform().localRotation = 90;
  auto c = box.transform().GetWorldCorners();
  // Bottom-left of the unrotated box ends up at the bottom right after a quarter turn.
  EXPECT_NEAR(c[0].x, 540 + 50, 1e-3);
  // The corner at (-100, -50) from the centre turns counterclockwise to (50, -100), which gives
  // (590, 980).
  EXPECT_NEAR(c[0].y, 1080 - 100, 1e-3);
  // Turned back into the box's own axes, (40, 90) becomes (90, -40), inside the half size of 100 x
  // 50. The next point, (90, 0), becomes (0, -90) and falls outside.
  EXPECT_TRUE(box.transform().ContainsWorldPoint({540 + 40, 1080 + 90}));
  EXPECT_FALSE(box.transform().ContainsWorldPoint({540 + 90, 1080}));
}

// Moves the child under a rotated, scaled parent and then back to the canvas. Off-centre pivots
// and unlike anchors make sure that position, rotation and scale all have to be worked out again.
TEST_F(LayoutTest, ReparentingUnderARotatedScaledParentKeepsWorldCorners) {
  auto& parent = GameObject::Create("Parent", canvasObject);
  parent.transform().anchorMin = {0, 0};
  parent.transform().anchorMax = {0, 0};
  parent.transform().anchoredPosition = {300, 700};
  parent.transform().sizeDelta = {400, 250};
  parent.transform().pivot = {0.25f, 0.75f};
  parent.transform().localRotation = 30;
  // The scale is the same on both axes. An uneven one combined with rotation would skew the child,
  // which a rotation and a scale alone can't undo.
  parent.transform().localScale = {1.5f, 1.5f, 1};
  auto& child = GameObject::Create("Child", canvasObject);
  child.transform().anchorMin = {1, 0};
  child.transform().anchorMax = {1, 0};
  child.transform().anchoredPosition = {-200, 400};
  child.transform().sizeDelta = {120, 80};
  child.transform().pivot = {0, 1};
  child.transform().localRotation = -10;
  child.transform().localScale = {0.5f, 0.5f, 1};
  for (GameObject* to : {&parent, canvasObject}) {
    auto before = child.transform().GetWorldCorners();
    // The flag asks to keep the world placement. Under the parent that takes a local rotation of
    // -10 - 30 = -40 degrees and a local scale of 0.5 / 1.5, a third.
    child.SetParent(to, true);
    auto after = child.transform().GetWorldCorners();
    for (int i = 0; i < 4; ++i) {
      EXPECT_NEAR(after[i].x, before[i].x, 1e-2) << "corner " << i << " under " << to->name();
      EXPECT_NEAR(after[i].y, before[i].y, 1e-2) << "corner " << i << " under " << to->name();
    }
  }
}

}  // namespace
