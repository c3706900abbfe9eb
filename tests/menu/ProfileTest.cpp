/*
 * Tests the profile screen: what it shows of the player's state, and where its buttons lead. SetUp
 * fills the state in memory and installs the sample bundles, and each test then opens the profile
 * over a plain scene. Screens opened from the profile change that state, by a server answer or by
 * the test itself, and after they close the tests check that the profile shows the new values.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/BundleTestSupport.h"
#include "data/LocalizeUtil.h"
#include "engine/services/Clipboard.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/SceneName.h"
#include "menu/ProfileModel.h"
#include "menu/ProfileView.h"
#include "menu/SelectTrophyModel.h"
#include "missions/TrophyUi.h"
#include "MenuTestSupport.h"
#include "player/UserData.h"
#include "title/EditUserNameModel.h"
#include "title/EditUserNameView.h"

namespace Vantor::testing {
namespace {

using engine::testing::UiDriver;

class ProfileTest : public MenuScreenTest {
 protected:
  void SetUp() override {
    MenuScreenTest::SetUp();
    // The bundles of the card picture and the trophy icons have to be in place before the profile
    // opens and loads its sprites.
    InstallSample("chara_card_list_11001");
    InstallSample("trophy_general_icons");
    UserData& user = UserData::Instance();
    user.UpdateUser("5f0c-open", "pw");
    user.ProfileData.NickName = "Mira";
    user.ProfileData.TrophyId = 1;
    user.ProfileData.FavoriteCardId = 11001;
  }
  // Kept out of SetUp so that a test can first change the player's state or script an answer.
  void Open() { OpenChildScreen<ProfileModel>(SceneName::Profile); }
  static ProfileView& View() { return *UiDriver::Get("Profile/Profile").GetComponent<ProfileView>(); }
  void Tap(const engine::Ref<BlockMultiTouchButton>& button) {
    ui.Tap(button->gameObject());
    ui.WaitIdle();
  }
  static Model& Top() { return *SceneLoader::CurrentSceneModel(); }
  // Fits only a scene lying directly over the profile, since it waits for the profile to be on top
  // again.
  void CloseTop() {
    Loader().UnloadTopScene();
    ui.WaitForScene(SceneName::Profile);
  }
};

TEST_F(ProfileTest, ShowsTheNameIdTrophyAndFavouriteCard) {
  Open();
  ProfileView& view = View();
  EXPECT_EQ(view._userNameText->text, "Mira");
  EXPECT_EQ(view._openIdText->text, "5f0c-open");
  EXPECT_TRUE(view._trophyUi->_generalFrameImage->gameObject().activeInHierarchy());
  ASSERT_TRUE(view._trophyUi->_generalIconImage->sprite);
  EXPECT_EQ(view._favoriteCardNameText->text, LocalizeUtil::GetCardName(11001));
  // Ends the test if there is no sprite, because the next line reads its name.
  ASSERT_TRUE(view._favoriteCardImage->sprite);
  EXPECT_EQ(view._favoriteCardImage->sprite->name, "chara_card_list_11001");
  EXPECT_EQ(view._favoriteCardRarityFrame->sprite->name, "card_frame_l_1");
  EXPECT_TRUE(ScreenLooksRight("Profile"));
}

TEST_F(ProfileTest, AFavouriteTheCardTableLacksShowsAnEmptyPanel) {
  // Set before opening, as the card is looked up when the screen is shown. With no such card the
  // name is empty, and both picture and frame are switched off.
  UserData::Instance().ProfileData.FavoriteCardId = 99999;
  Open();
  EXPECT_EQ(View()._favoriteCardNameText->text, "");
  EXPECT_FALSE(View()._favoriteCardImage->gameObject().activeSelf());
  EXPECT_FALSE(View()._favoriteCardRarityFrame->gameObject().activeSelf());
  EXPECT_TRUE(ScreenLooksRight("Profile-NoFavourite"));
}

TEST_F(ProfileTest, CopyPutsTheIdOnTheClipboardAndSaysSo) {
  auto& clipboard = engine::services::Install<engine::services::RecordingClipboard>();
  Open();
  Tap(View().CopyOpenIdButton);
  EXPECT_EQ(clipboard.GetText(), "5f0c-open");
  EXPECT_EQ(Shown(), (std::vector<ShownPopup>{{"Copied", "Your ID was copied."}}));
}

TEST_F(ProfileTest, ARenameThroughTheNamePlateRefreshesTheProfile) {
  Answer(ApiType::ProfileUpdateNickname, Json(200, R"({"nickname":"Juniper"})"));
  Open();
  Tap(View().UserNameBaseButton);
  ui.WaitForScene(SceneName::EditUserName);
  EXPECT_EQ(dynamic_cast<EditUserNameModel&>(Top()).EditType, EditUserNameType::Change);
  auto& edit = *UiDriver::Get("EditUserName/EditUserName").GetComponent<EditUserNameView>();
  ui.Type(edit._inputField->gameObject(), "Juniper");
  Tap(edit._submitButton);
  WaitForPopup();
  // The edit screen closes after its popup is confirmed, and the profile below then shows the new
  // name.
  PressOk();
  ui.WaitForScene(SceneName::Profile);
  EXPECT_EQ(Stack(), (std::vector<std::string>{"Screen", "Profile"}));
  EXPECT_EQ(View()._userNameText->text, "Juniper");

  // The edit button is a second way to the same screen as the name plate.
  Tap(View().EditUserNameButton);
  ui.WaitForScene(SceneName::EditUserName);
}

TEST_F(ProfileTest, TheTrophyPickerGetsTheTrophiesInTheServersOrderAndItsCloseRefreshes) {
  // The order 5, 2, 9 is neither that of the IDs (2, 5, 9) nor that of the times received (5, 9,
  // 2) or their reverse (2, 9, 5), so any sorting on the way to the picker would fail the check.
  Answer(ApiType::Trophies, Json(200, R"({"trophies":[{"id":5,"received_at":1},{"id":2,"received_at":3},)"
                                      R"({"id":9,"received_at":2}]})"));
  Open();
  Tap(View().SelectTrophyButton);
  WaitForAnswer();
  ui.WaitForScene(SceneName::SelectTrophy);
  EXPECT_EQ(dynamic_cast<SelectTrophyModel&>(Top()).ObtainedTrophyIdList, (std::vector<int32_t>{5, 2, 9}));
  ASSERT_EQ(server.RequestCount(), 1u);
  EXPECT_EQ(server.Requests()[0].method, "GET");

  // Written straight into the state while the picker is open. The name and card change along with
  // the trophy, to show that closing the picker refreshes more than the trophy.
  UserData::Instance().ProfileData.TrophyId = 2;
  UserData::Instance().ProfileData.FavoriteCardId = 99999;
  UserData::Instance().ProfileData.NickName = "Someone else";
  CloseTop();
  EXPECT_EQ(View()._userNameText->text, "Someone else") << "shown again as the player's state is now";
  EXPECT_EQ(View()._favoriteCardNameText->text, "");
}

TEST_F(ProfileTest, ATrophiesFailureShowsItsPopupAndOpensNothing) {
  AnswerWithError(ApiType::Trophies);
  Open();
  Tap(View().SelectTrophyButton);
  WaitForPopup();
  PressOk();
  // Leaves time for a picker that opens late in spite of the error.
  Step(30);
  EXPECT_EQ(Stack(), (std::vector<std::string>{"Screen", "Profile"}));
}

TEST_F(ProfileTest, TheFavouriteCardButtonOpensThePickerAndCloseClosesTheProfile) {
  Open();
  Tap(View().EditFavoriteCardButton);
  ui.WaitForScene(SceneName::EditFavoriteCard);
  EXPECT_EQ(Stack(), (std::vector<std::string>{"Screen", "Profile", "EditFavoriteCard"}));
  // Back to the profile first, as its own close button is tapped next.
  CloseTop();
  Tap(View()._closeButton);
  ui.WaitForScene("Screen");
  EXPECT_EQ(Stack(), std::vector<std::string>{"Screen"});
}

}  // namespace
}  // namespace Vantor::testing
