/*
 * Opens the card detail screen as a child of the fixture's screen and checks its texts, its two
 * pages, the zoomed picture and the ways it closes. Open passes the card and the notice flag to
 * the model through the loading callback, and the tests then read the widgets through View. View
 * looks the component up by object path on each call, so it works only while the detail is loaded.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/AudioManager.h"
#include "audio/BuiltinAudio.h"
#include "cards/CardParameterUi.h"
#include "cards/CardRarityAndRankUi.h"
#include "CharacterTestSupport.h"
#include "characters/CharaDetailModel.h"
#include "characters/CharaDetailView.h"
#include "data/LocalizeUtil.h"
#include "engine/audio/AudioSource.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/SceneName.h"
#include "framework/ScrollZoomInputUI.h"
#include "framework/ToggleableObject.h"
#include "text/LocalizedString.h"

namespace Vantor::testing {
namespace {

using engine::testing::UiDriver;

class CharaDetailTest : public CharacterScreenTest {
 protected:
  CharaDetailModel& Open(const CardParameterData& card, bool withMaxNotice) {
    return OpenChildScreen<CharaDetailModel>(
        SceneName::CharaDetail, [card, withMaxNotice](CharaDetailModel& detail) { detail.InitCardParameter(card, withMaxNotice); });
  }
  static CharaDetailView& View() { return *UiDriver::Get("CharaDetail/CharaDetail").GetComponent<CharaDetailView>(); }
};

TEST_F(CharaDetailTest, ShowsTheCardsTextsAndWidgetsAndTheNoticeOnlyWhenAsked) {
  Open(CardParameterData(51001, 490, 3, 2, 2), true);
  CharaDetailView& view = View();
  EXPECT_EQ(view._nameText->text, LocalizeUtil::GetCardName(51001));
  EXPECT_EQ(view._descText->text, LocalizeUtil::GetCardDesc(51001));
  EXPECT_EQ(view._typeText->text, LocalizeUtil::GetCardTypeText(51001));
  // No level is passed in: the 4 follows from the 490 experience given to Open.
  EXPECT_EQ(view._levelText->text, "4");
  EXPECT_EQ(view._costText->text, "240");
  EXPECT_EQ(view._fullImage->sprite->name, "chara_card_full_51001");
  // Rank 3 lights the icons at index 0 to 2, so this pair checks both sides of the boundary.
  EXPECT_TRUE(view._rankUi->_toggleableIconArray[2]->_onImage->activeSelf());
  EXPECT_FALSE(view._rankUi->_toggleableIconArray[3]->_onImage->activeSelf());
  EXPECT_TRUE(view._maxNoticeText->gameObject().activeSelf());
  EXPECT_EQ(view._statusUi->_miscTitleText->text, LocalizedString::Get("co_card_support_title"));
  // The title names the page being shown, while the button names the page a tap leads to, so both
  // texts swap on each switch.
  EXPECT_EQ(view._titleText->text, LocalizedString::Get("cd_title_detail"));
  EXPECT_EQ(view._switchButtonText->text, LocalizedString::Get("cd_btn_info"));
  EXPECT_TRUE(view._detailRoot->activeSelf());
  EXPECT_FALSE(view._infoRoot->activeSelf());
  EXPECT_TRUE(ScreenLooksRight("CharaDetail"));

  ui.Tap(view._switchButton->gameObject());
  ui.WaitIdle();
  EXPECT_EQ(view._titleText->text, LocalizedString::Get("cd_title_info"));
  EXPECT_EQ(view._switchButtonText->text, LocalizedString::Get("cd_btn_detail"));
  EXPECT_FALSE(view._detailRoot->activeSelf());
  EXPECT_TRUE(view._infoRoot->activeSelf());
  EXPECT_TRUE(ScreenLooksRight("CharaDetail_Info"));
  ui.Tap(view._switchButton->gameObject());
  ui.WaitIdle();
  EXPECT_TRUE(view._detailRoot->activeSelf());
}

TEST_F(CharaDetailTest, WithoutTheNoticeItIsHidden) {
  Open(CardParameterData::CreateWithInitialParameter(11001), false);
  EXPECT_FALSE(View()._maxNoticeText->gameObject().activeSelf());
}

TEST_F(CharaDetailTest, ATapOnThePictureOpensItZoomableAndATapOnThatClosesIt) {
  Open(CardParameterData::CreateWithInitialParameter(11001), false);
  ui.Tap(View()._fullImageButton->gameObject());
  ui.WaitIdle();
  auto zoomed = UiDriver::FindAll<CardImageDetail>();
  // An ASSERT, because zoomed[0] below would read past the end of an empty vector.
  ASSERT_EQ(zoomed.size(), 1u);
  EXPECT_EQ(zoomed[0]->_fullImage->sprite->name, "chara_card_full_11001");
  EXPECT_EQ(zoomed[0]->_scrollZoom->ZoomMax, 2);
  EXPECT_TRUE(ScreenLooksRight("CharaDetail_Picture"));
  // This tap aims at a point instead of an object, so the zoomed picture in front has to take it.
  ui.TapAt({540, 960});
  ui.WaitIdle();
  EXPECT_TRUE(UiDriver::FindAll<CardImageDetail>().empty());
  EXPECT_EQ(Stack().back(), SceneName::CharaDetail) << "the detail stays";
}

TEST_F(CharaDetailTest, CloseStopsTheVoiceAndPopsAfterTheHideAnimation) {
  InstallSample("voice_chara_11_1");
  CreateAudioManager();
  Step();
  Open(CardParameterData::CreateWithInitialParameter(11001), false);
  ASSERT_TRUE(AudioManager::Instance()->PlayVoiceFromAssetBundle("voice_chara_11_1"));
  // A voice must be playing at this point, or the empty check at the end would pass even if
  // closing stopped nothing.
  ASSERT_FALSE(AudioManager::Instance()->VoiceSource().oneShots().empty());
  ui.Tap(View()._closeButton->gameObject());
  // A single step, not a wait for idle, catches the state between the tap and the pop.
  Step();
  EXPECT_EQ(Stack().back(), SceneName::CharaDetail) << "it stays while it hides";
  ui.WaitForScene("Screen");
  EXPECT_EQ(Stack(), std::vector<std::string>{"Screen"});
  EXPECT_TRUE(AudioManager::Instance()->VoiceSource().oneShots().empty()) << "the voice stopped";
}

TEST_F(CharaDetailTest, OpenedWithoutACardItClosesItself) {
  // The empty callback means that InitCardParameter is not called, so the model starts with no
  // card to show.
  Loader().TransitionScene(SceneName::CharaDetail, {}, engine::LoadSceneMode::Additive);
  ui.WaitForScene("Screen");
  EXPECT_EQ(Stack(), std::vector<std::string>{"Screen"});
}

}  // namespace
}  // namespace Vantor::testing
