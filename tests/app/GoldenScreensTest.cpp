#include <gtest/gtest.h>

#include <string>

#include "DeviceFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/testing/SceneShot.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "framework/CommonPopup.h"
#include "framework/GlobalCanvas.h"
#include "framework/SceneName.h"
#include "framework/ScreenFixture.h"
#include "items/ItemDetailModel.h"
#include "records/ItemType.h"

// Screens drawn offscreen as the window shows them, compared with the pictures kept in
// tests/app/golden/. Rewrite those with VANTOR_UPDATE_GOLDEN=1 when a change is meant to alter
// them, and look at the new pictures before committing them.
namespace Vantor::testing {
namespace {

using engine::testing::CompareImages;
using engine::testing::DrawScene;
using engine::testing::MatchesGolden;

constexpr int kWidth = 540;
constexpr int kHeight = 960;
// Channels may differ by a few steps (rounding in the blender); a handful of pixels may differ
// by more. A changed colour or a moved picture changes far more.
constexpr int kTolerance = 8;
constexpr int kAllowedPixels = 40;

class TitleGoldenTest : public DeviceFixture {};

TEST_F(TitleGoldenTest, TheTitleWithItsStartUpNotice) {
  NewDevice();
  PowerOn();
  WriteRaw(Key::UserData, "0123456789abcdef-not-encrypted");  // unreadable: the title tells the player
  LaunchApp();
  engine::Random::InitState(1);
  RunToTitle();
  Step(120);  // the popup's show animation
  const engine::testing::SceneShot shot = DrawScene(kWidth, kHeight);
  EXPECT_EQ(shot.Describe(), "");
  EXPECT_TRUE(MatchesGolden(shot.image, "tests/app/golden/title_start_up_notice.png", kTolerance, kAllowedPixels));
}

class ScreenGoldenTest : public ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    engine::Random::InitState(1);
  }
  void OpenItemDetail() {
    OpenChildScreen<ItemDetailModel>(SceneName::ItemDetail,
                                     [](ItemDetailModel& detail) { detail.InitInfo(ItemType::BattleItem, 2205); });
    SettlePopup();
  }
};

TEST_F(ScreenGoldenTest, TheItemDetail) {
  OpenItemDetail();
  const engine::testing::SceneShot shot = DrawScene(kWidth, kHeight);
  EXPECT_EQ(shot.Describe(), "");
  EXPECT_TRUE(MatchesGolden(shot.image, "tests/app/golden/item_detail.png", kTolerance, kAllowedPixels));
}

// A common popup over a scene; what a player would see as changed makes the comparison fail.
TEST_F(ScreenGoldenTest, ACommonPopupOverAScene) {
  OpenItemDetail();
  CommonPopup& popup = GlobalCanvas::OpenConfirmPopup("Use the item?", "The Fire Jar will be used.", "It cannot be undone.");
  SettlePopup();
  const engine::testing::SceneShot shot = DrawScene(kWidth, kHeight);
  EXPECT_EQ(shot.Describe(), "");
  EXPECT_TRUE(MatchesGolden(shot.image, "tests/app/golden/common_popup_over_item_detail.png", kTolerance, kAllowedPixels));

  auto differs = [&] { return !CompareImages(DrawScene(kWidth, kHeight).image, shot.image, kTolerance).Matches(kAllowedPixels); };
  engine::Label& title = *popup._titleText;
  const engine::Color colour = title.color;
  title.color = engine::Color::FromBytes(200, 40, 40);
  EXPECT_TRUE(differs()) << "the title's colour changed";
  title.color = colour;

  engine::GameObject& ok = popup._okButton->gameObject();
  ok.transform().anchoredPosition.x += 8;
  EXPECT_TRUE(differs()) << "the OK button moved by 4 pixels";
  ok.transform().anchoredPosition.x -= 8;
  EXPECT_FALSE(differs()) << "and back, the same picture";
}

}  // namespace
}  // namespace Vantor::testing
