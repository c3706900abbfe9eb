/*
 * Opens item popups over a screen and works them as a player would, by tapping buttons found
 * through their labels. A popup is opened either by GlobalCanvas::OpenItemPopup, which takes only
 * an OK callback, or by adding it to the scene and calling its own Init, which also takes a cancel
 * callback and the blur flag. Callbacks write into one shared list, so the tests see which ran and
 * how often. A tap has to wait until the opening animation is over.
 */
#include "items/ItemPopup.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "data/ItemSettingData.h"
#include "engine/testing/Golden.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/Graphic.h"
#include "framework/ScreenFixture.h"
#include "items/ItemIconUi.h"

namespace Vantor::testing {
namespace {

using engine::testing::UiDriver;
using engine::testing::UiDriverError;

// Item popups over the plain screen, with the sample game's cards, items and texts.
class ItemPopupTest : public ScreenFixture {
 protected:
  // The button whose label reads text.
  static engine::GameObject& Button(PopupBase& popup, const std::string& text) {
    // The label is a child of the button, so the parent is what gets tapped. The search stays
    // within the popup, so equal text elsewhere on the screen is not found.
    return *UiDriver::GetByText(text, &popup.gameObject()).parent();
  }

  std::vector<std::string> calls;
};

TEST_F(ItemPopupTest, TheOverlayOpensItOnTheTopSceneWithoutBlurOrCancelCallback) {
  ItemPopup& popup = GlobalCanvas::OpenItemPopup(
      ItemIconUiData(ItemType::CharacterCard, 11001, 2, RewardOriginType::NONE, false, false, std::nullopt),
      PopupType::OkOnly, "You got", "A new card", [this] { calls.push_back("ok"); });
  // Although the global canvas opens it, the popup hangs under the canvas of the screen on top.
  EXPECT_EQ(UiDriver::PathOf(popup.gameObject()), "Screen/Canvas/ItemPopup");
  // This must come before WaitIdle: the blocker is in the way only while the popup animates.
  EXPECT_THAT([&] { ui.Tap(popup._okButton->gameObject()); },
              ::testing::ThrowsMessage<UiDriverError>(
                  ::testing::HasSubstr("lands on 'DontDestroyOnLoad/GlobalCanvas/GlobalBlocker'")))
      << "while it animates in, a press lands on the overlay's blocker";
  EXPECT_THAT(ui.Busy(), ::testing::HasSubstr("the popup 'Screen/Canvas/ItemPopup' is animating"));
  ui.WaitIdle();
  EXPECT_EQ(UiDriver::ShownTexts(&popup.gameObject()),
            (std::vector<std::string>{"OK", "You got", "2", "[Outpost Scout] Mira", "A new card"}))
      << "a card is named; there is no Cancel";
  EXPECT_EQ(popup._itemIconUi->_frameImage->sprite->name, "item_icon_frame_card_1");
  EXPECT_FALSE(popup._blurEffect->activeSelf());
  ui.Tap(Button(popup, "OK"));
  ui.WaitIdle();
  EXPECT_EQ(calls, std::vector<std::string>{"ok"});
  EXPECT_TRUE(UiDriver::FindAll<ItemPopup>().empty()) << "it closed";

  // The first popup has closed, so its reference must not be used from here on.
  ItemPopup& other = GlobalCanvas::OpenItemPopup(
      ItemIconUiData(ItemType::CraftMaterial, 1101, 5, RewardOriginType::NONE, false, false, std::nullopt),
      PopupType::OkAndCancel, "t", "b", [this] { calls.push_back("ok again"); });
  ui.WaitIdle();
  EXPECT_EQ(UiDriver::ShownTexts(&other.gameObject()), (std::vector<std::string>{"OK", "Cancel", "t", "5", "b"}))
      << "only cards are named";
  // OpenItemPopup was given no cancel callback; Cancel must still close the popup.
  ui.Tap(Button(other, "Cancel"));
  ui.WaitIdle();
  EXPECT_TRUE(UiDriver::FindAll<ItemPopup>().empty());
  EXPECT_EQ(calls, std::vector<std::string>{"ok"}) << "cancel runs no OK callback";
}

TEST_F(ItemPopupTest, ItsOwnInitTakesACancelCallbackAndTheBlur) {
  auto& popup = GlobalCanvas::AddPopupToForefrontInScene<ItemPopup>(BuildItemPopup);
  // A popup added this way shows nothing useful until Init is called by hand.
  popup.Init(ItemIconUiData(ItemType::CraftMaterial, 1101, std::nullopt, RewardOriginType::NONE, false, false,
                            std::nullopt),
             PopupType::OkAndCancel, "t", "b", [this] { calls.push_back("ok"); },
             [this] { calls.push_back("cancel"); }, true);
  EXPECT_TRUE(popup._blurEffect->activeSelf());
  ui.WaitIdle();
  EXPECT_EQ(UiDriver::ShownTexts(&popup.gameObject()), (std::vector<std::string>{"OK", "Cancel", "t", "b"}))
      << "no count is given";
  ui.Tap(Button(popup, "Cancel"));
  ui.WaitIdle();
  EXPECT_EQ(calls, std::vector<std::string>{"cancel"});
}

TEST_F(ItemPopupTest, ItsLayoutReadsAsItsGoldenFile) {
  ItemPopup& popup = GlobalCanvas::OpenItemPopup(
      ItemIconUiData(ItemType::CharacterCard, 11001, 2, RewardOriginType::NONE, false, false, std::nullopt),
      PopupType::OkAndCancel, "You got", "A new card", {});
  // The tree is dumped only after the animation, since values caught halfway would not match the
  // golden file reliably.
  ui.WaitIdle();
  EXPECT_TRUE(engine::testing::MatchesGolden(UiDriver::DumpTree(popup.gameObject()), "tests/items/golden/ItemPopup.txt"));
}

}  // namespace
}  // namespace Vantor::testing
