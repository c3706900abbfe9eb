#include <gtest/gtest.h>

#include "engine/render/Bitmap.h"
#include "engine/testing/EngineFixture.h"
#include "engine/testing/SceneShot.h"
#include "engine/testing/TestPaths.h"
#include "RenderFixtures.h"

using namespace engine;
using namespace engine::testing;

namespace {

class OffscreenTest : public EngineFixture {
 protected:
  void Configure(AppConfig& c) override {
    c.screenWidth = 540;
    c.screenHeight = 960;
  }
  void SetUp() override {
    EngineFixture::SetUp();
    LoadEmptyScene();
  }
};

TEST_F(OffscreenTest, Smoke) {
  auto& canvas = MakeCanvas("Canvas");
  auto& bg = Child(canvas, "Background", {}, {0, 0});
  bg.transform().anchorMin = {0, 0};
  bg.transform().anchorMax = {1, 1};
  bg.AddComponent<Image>().color = Color::FromBytes(40, 60, 90);
  const uint8_t edge[3] = {250, 200, 40}, middle[3] = {30, 120, 200};
  auto& panel = Child(canvas, "Panel", {0, 300}, {800, 300});
  auto& image = panel.AddComponent<Image>();
  image.sprite = FramedSprite("panel", 64, 64, 12, edge, middle, {16, 16, 16, 16});
  image.type = Image::Type::Sliced;
  auto& label = Child(canvas, "Label", {0, -100}, {900, 400}).AddComponent<Label>();
  label.fontSize = 56;
  label.text = "Hello <color=#ff4040>red</color> <b>bold</b> <i>italic</i> <u>under</u> 日本語の文章です。改行も、きちんと。";
  auto& gauge = Child(canvas, "Gauge", {0, -500}, {300, 300}).AddComponent<Image>();
  gauge.sprite = image.sprite;
  gauge.type = Image::Type::Filled;
  gauge.fillAmount = 0.3f;
  SceneShot shot = DrawScene(540, 960);
  ASSERT_FALSE(shot.image.empty());
  (void)WritePngFile((BinaryDir() / "smoke.png").string(), shot.image);
  EXPECT_EQ(shot.Describe(), "");
}

}  // namespace
