/*
 * Tests the image, rectangle and scene object helpers on real engine objects, without a screen or
 * canvas. The fixture builds the objects, each helper changes one thing, and the checks also cover
 * what must stay as it was. Destruction is deferred, so its test steps frames between checks.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/testing/EngineFixture.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "util/ImageUtil.h"
#include "util/RectTransformUtil.h"
#include "util/SceneObjectUtil.h"

namespace Vantor {
namespace {

class LayoutHelpersTest : public engine::testing::EngineFixture {
 protected:
  // Without a parent the object becomes a root of the persistent scene.
  engine::GameObject& Make(const char* name, engine::GameObject* parent = nullptr) {
    if (parent) return engine::GameObject::Create(name, parent);
    return engine::GameObject::CreateIn(engine::SceneManager::PersistentScene(), name);
  }
  // The sprite carries only a native size. The rectangle starts at 10 by 10, so a side the helper
  // failed to set would stand out.
  engine::Image& MakeImage(float w, float h) {
    auto& image = Make("Image").AddComponent<engine::Image>();
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->size = {w, h};
    image.sprite = sprite;
    image.transform().sizeDelta = {10, 10};
    return image;
  }
};

TEST_F(LayoutHelpersTest, FitToSpecifiedSizeSetsTheSideThatReachesTheTarget) {
  struct Case {
    float spriteW, spriteH, targetW, targetH, width, height;
  };
  // The sprite's aspect is compared with the target's. For 400 by 100 into 100 by 50, 4 is greater
  // than 2, so the width becomes 100 and the height stays at the native 100. The rectangle may
  // therefore differ in shape from the sprite, and preserveAspect keeps the picture undistorted.
  const Case cases[] = {
      {200, 100, 100, 100, 100, 100},  // wider: width to the target, height stays native
      {100, 200, 100, 100, 100, 100},  // taller: height to the target, width stays native
      {200, 100, 300, 150, 300, 100},  // same aspect counts as wide
      {50, 80, 100, 100, 50, 100},
      {400, 100, 100, 50, 100, 100},
  };
  for (const auto& c : cases) {
    auto& image = MakeImage(c.spriteW, c.spriteH);
    ImageUtil::FitToSpecifiedSize(image, c.targetW, c.targetH);
    EXPECT_TRUE(image.preserveAspect);
    EXPECT_EQ(image.transform().size(), engine::Vector2(c.width, c.height))
        << c.spriteW << "x" << c.spriteH << " into " << c.targetW << "x" << c.targetH;
  }
  auto& image = MakeImage(200, 100);
  // Only the size of the rectangle counts; its origin at 5, 5 has no effect.
  ImageUtil::FitToSpecifiedRect(image, engine::Rect(5, 5, 100, 100));
  EXPECT_EQ(image.transform().size(), engine::Vector2(100, 100));
}

TEST_F(LayoutHelpersTest, SetAlphaKeepsTheColour) {
  auto& image = MakeImage(1, 1);
  image.color = {0.25f, 0.5f, 0.75f, 1};
  ImageUtil::SetAlpha(image, 0.3f);
  EXPECT_EQ(image.color, engine::Color(0.25f, 0.5f, 0.75f, 0.3f));
}

TEST_F(LayoutHelpersTest, CoordinateSettersChangeOneCoordinate) {
  auto& parent = Make("Parent");
  // An offset and scaled parent makes local and world coordinates differ, so a setter that mixed
  // them up would fail.
  parent.transform().anchoredPosition = {100, 50};
  parent.transform().localScale = {2, 2, 1};
  auto& child = Make("Child", &parent).transform();
  child.anchoredPosition = {10, 20};
  child.localZ = 3;

  RectTransformUtil::SetLocalX(child, -5);
  EXPECT_EQ(child.localPosition(), engine::Vector3(-5, 20, 3));
  RectTransformUtil::SetLocalY(child, 7);
  EXPECT_EQ(child.localPosition(), engine::Vector3(-5, 7, 3));

  engine::Vector3 world = child.position();
  RectTransformUtil::SetWorldX(child, 300);
  EXPECT_FLOAT_EQ(child.position().x, 300);
  EXPECT_FLOAT_EQ(child.position().y, world.y);
  EXPECT_FLOAT_EQ(child.localPosition().x, 100);  // (300 - 100) / 2
  // In local terms y becomes (0 - 50) / 2 = -25, while the world x set before must hold.
  RectTransformUtil::SetWorldY(child, 0);
  EXPECT_FLOAT_EQ(child.position().x, 300);
  EXPECT_FLOAT_EQ(child.position().y, 0);

  child.sizeDelta = {40, 30};
  RectTransformUtil::SetWidth(child, 120);
  EXPECT_EQ(child.size(), engine::Vector2(120, 30));
  RectTransformUtil::SetHeight(child, 80);
  EXPECT_EQ(child.size(), engine::Vector2(120, 80));

  // A stretched rectangle gets the asked size too.
  parent.transform().sizeDelta = {500, 400};
  // Once stretched, the size follows the 500 by 400 parent, so a width of 200 takes a sizeDelta of
  // 200 - 500 = -300, and the height remains 400.
  child.Stretch();
  RectTransformUtil::SetWidth(child, 200);
  EXPECT_EQ(child.size(), engine::Vector2(200, 400));
}

TEST_F(LayoutHelpersTest, DestroyAllChildrenTakesEffectAtTheEndOfTheFrame) {
  auto& parent = Make("Parent");
  engine::Ref<engine::GameObject> a(Make("A", &parent));
  engine::Ref<engine::GameObject> b(Make("B", &parent));
  Make("Grandchild", b.Get());
  SceneObjectUtil::DestroyAllChildren(parent.transform());
  EXPECT_EQ(parent.childCount(), 2) << "still there within the frame";
  Step(1);
  EXPECT_EQ(parent.childCount(), 0);
  EXPECT_FALSE(a);
  EXPECT_FALSE(b);
  // A parent without children is accepted, and the parent itself is never destroyed.
  SceneObjectUtil::DestroyAllChildren(parent.transform());
  Step(1);
  EXPECT_TRUE(parent.IsAlive());
}

}  // namespace
}  // namespace Vantor
