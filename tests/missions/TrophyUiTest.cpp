/*
 * Checks how a trophy badge and the trophy detail popup draw themselves from the sample master
 * data. The fixture loads the tables and icon bundles, then opens a scene whose canvas carries the
 * badge. A test calls Init with a trophy id and a greying flag, then reads the badge's images,
 * text and overlays directly. Several tests call Init repeatedly on one badge, so state left over
 * from the previous trophy would show up as a failure.
 */
#include <gtest/gtest.h>

#include <string>

#include "assets/BundleTestSupport.h"
#include "data/MasterDataTestTables.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/TestScreens.h"
#include "missions/TrophyDetailPopup.h"
#include "missions/TrophyUi.h"
#include "player/PlayerStateSupport.h"
#include "player/UserData.h"
#include "text/LocalizedString.h"
#include "util/ColorUtil.h"

namespace Vantor::testing {
namespace {

using engine::Color;

class TrophyTest : public FrameworkFixture {
 protected:
  void SetUp() override {
    FrameworkFixture::SetUp();
    LoadSampleMasterData();
    InstallSample("trophy_general_icons");
    InstallSample("trophy_special_5");
    UserData::Instance().TutorialData.IsTutorialCompleted = true;
    RegisterScreen("Profile");
    Loader().TransitionScene("Profile");
    Settle();
  }
  // Works only after SetUp has opened the scene, because the canvas found by name is dereferenced
  // at once.
  TrophyUi& Badge() {
    engine::GameObject* canvas = engine::testing::UiDriver::Find("Canvas");
    return BuildTrophyUi(*canvas, {0, 0});
  }
  static bool Shown(const engine::Ref<engine::Image>& image) { return image->gameObject().activeSelf(); }
  // An image without a sprite yields an empty name, so a comparison fails with a readable message
  // and no null sprite is dereferenced.
  static std::string SpriteName(const engine::Ref<engine::Image>& image) {
    return image->sprite ? image->sprite->name : "";
  }
};

TEST_F(TrophyTest, AGeneralTrophyShowsTheFrameIconNameAndColoursOfItsRarity) {
  struct Case {
    int32_t trophyId;
    Color top;
    Color bottom;
  };
  // Trophies 1 and 2 share a white top and differ only in the bottom colour, so both ends of the
  // gradient have to be compared.
  const std::vector<Case> cases{
      {1, ColorUtil::CreateColorWithByte(255, 255, 255), ColorUtil::CreateColorWithByte(209, 89, 31)},
      {2, ColorUtil::CreateColorWithByte(255, 255, 255), ColorUtil::CreateColorWithByte(164, 164, 164)},
      {3, ColorUtil::CreateColorWithByte(225, 114, 25), ColorUtil::CreateColorWithByte(255, 210, 67)},
      {4, ColorUtil::CreateColorWithByte(225, 252, 255), ColorUtil::CreateColorWithByte(8, 153, 255)},
  };
  TrophyUi& badge = Badge();
  for (const Case& c : cases) {
    const std::string id = std::to_string(c.trophyId);  // the sample's general trophies: rarity and icon = id
    badge.Init(c.trophyId, false);
    EXPECT_TRUE(Shown(badge._generalFrameImage)) << id;
    EXPECT_FALSE(Shown(badge._specialImage)) << id;
    EXPECT_EQ(SpriteName(badge._generalFrameImage), "trophy_frame_general_" + id);
    EXPECT_EQ(SpriteName(badge._generalIconImage), "trophy_general_icon_" + id);
    EXPECT_EQ(badge._generalNameText->text, LocalizedString::Get("trophy_name_" + id));
    // Without this, a lookup that merely handed back its key would satisfy the comparison above.
    EXPECT_NE(badge._generalNameText->text, "trophy_name_" + id) << "the sample has the text";
    const auto& gradient = badge._generalNameText->colorGradient;
    EXPECT_TRUE(badge._generalNameText->enableVertexGradient);
    EXPECT_EQ(gradient.topLeft, c.top) << id;
    EXPECT_EQ(gradient.topRight, c.top) << id;
    EXPECT_EQ(gradient.bottomLeft, c.bottom) << id;
    EXPECT_EQ(gradient.bottomRight, c.bottom) << id;
  }
  // The badge still holds trophy 4 after the loop. Its top colour is written here as fractions,
  // 225 / 255 being about 0.88, so the byte conversion is checked against something other than
  // itself.
  EXPECT_EQ(badge._generalNameText->colorGradient.topLeft, Color(225 / 255.0f, 252 / 255.0f, 1, 1));
}

TEST_F(TrophyTest, ASpecialTrophyShowsItsOwnPictureAndGreyingFollowsTheFlag) {
  TrophyUi& badge = Badge();
  badge.Init(5, true);
  EXPECT_TRUE(Shown(badge._specialImage));
  EXPECT_FALSE(Shown(badge._generalFrameImage));
  EXPECT_EQ(SpriteName(badge._specialImage), "trophy_special_5");
  EXPECT_EQ(badge._specialImage->transform().sizeDelta, (engine::Vector2{320, 64})) << "the picture's own size";
  for (const auto& overlay : badge._grayOutObjectList) EXPECT_TRUE(overlay->activeSelf());

  // Going from a special to a general trophy and from true to false makes this call undo both the
  // picture and the greying of the previous one.
  badge.Init(2, false);
  EXPECT_FALSE(Shown(badge._specialImage)) << "a badge drawn again shows only the new trophy";
  EXPECT_TRUE(Shown(badge._generalFrameImage));
  for (const auto& overlay : badge._grayOutObjectList) EXPECT_FALSE(overlay->activeSelf());

  // The flag is applied even when no trophy is found: the overlays were off after the previous
  // call and must be on now, while both pictures stay hidden.
  badge.Init(424242, true);
  EXPECT_FALSE(Shown(badge._specialImage)) << "a trophy the table lacks shows nothing";
  EXPECT_FALSE(Shown(badge._generalFrameImage));
  for (const auto& overlay : badge._grayOutObjectList) EXPECT_TRUE(overlay->activeSelf());
}

TEST_F(TrophyTest, AnOddRarityAndAMissingIconLeaveTheBadgeWithoutThemInBlack) {
  TrophySettingData odd;
  odd.id = 9;
  odd.type = 1;
  odd.general_rarity = 7;
  odd.general_icon_id = 77;
  // The row has to be installed before Init looks up id 9.
  TestTables().With<TrophySettingData>({odd}).Install();
  TrophyUi& badge = Badge();
  badge.Init(9, false);
  EXPECT_TRUE(Shown(badge._generalFrameImage));
  // The frame object stays active for rarity 7; it is only the sprite that is null.
  EXPECT_FALSE(badge._generalFrameImage->sprite);
  EXPECT_FALSE(badge._generalIconImage->sprite);
  // One upper and one lower corner are sampled, so both gradient colours must have fallen back to
  // black.
  EXPECT_EQ(badge._generalNameText->colorGradient.topRight, Color::Black());
  EXPECT_EQ(badge._generalNameText->colorGradient.bottomLeft, Color::Black());
}

TEST_F(TrophyTest, TheDetailPopupShowsTheBadgeAndItsRequirementWithOnlyAClose) {
  TrophyDetailPopup& popup = GlobalCanvas::OpenTrophyDetailPopup(3);
  EXPECT_EQ(popup.gameObject().parent(), engine::testing::UiDriver::Find("Canvas"))
      << "placed on the scene's root canvas";
  EXPECT_EQ(popup._requirementsText->text, LocalizedString::Get("trophy_requirements_3"));
  // The literal pins the sample's wording, which the comparison with the lookup alone would not.
  EXPECT_EQ(popup._requirementsText->text, "Log in 30 days.");
  EXPECT_EQ(SpriteName(popup._trophyUi->_generalIconImage), "trophy_general_icon_3");
  for (const auto& overlay : popup._trophyUi->_grayOutObjectList) EXPECT_FALSE(overlay->activeSelf());
  EXPECT_TRUE(popup._closeButton->gameObject().activeSelf());
  EXPECT_FALSE(popup._okButton->gameObject().activeSelf());
  EXPECT_FALSE(popup._cancelButton->gameObject().activeSelf());

  // This reference turns false once the popup is destroyed. The wait below tests it and not the
  // plain reference, which must not be used after the close.
  engine::Ref<TrophyDetailPopup> open(&popup);
  SettlePopup();
  Press(popup._closeButton);
  ASSERT_TRUE(StepUntil([&] { return !open; }, 240)) << "closed and destroyed";
}

}  // namespace
}  // namespace Vantor::testing
