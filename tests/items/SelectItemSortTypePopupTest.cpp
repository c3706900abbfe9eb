/*
 * Opens the popup that picks an item sort order, taps its choices and checks which toggle is lit
 * and what is reported. Init takes the current order and a callback; a tap on a choice only moves
 * the lit toggle, and the callback runs on OK.
 */
#include "items/SelectItemSortTypePopup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/testing/UiDriver.h"
#include "framework/ScreenFixture.h"
#include "framework/ToggleableObject.h"

namespace Vantor::testing {
namespace {

class SelectItemSortTypePopupTest : public ScreenFixture {
 protected:
  SelectItemSortTypePopup& Open(ItemSortType before) {
    auto& popup = GlobalCanvas::AddPopupToForefrontInScene<SelectItemSortTypePopup>(BuildSelectItemSortTypePopup);
    // The callback writes into the fixture, so each report leaves one entry and a double report
    // would show.
    popup.Init(before, [this](ItemSortType chosen) { decided.push_back(chosen); });
    // The popup settles before it is returned, so that a test can tap it at once.
    SettlePopup();
    return popup;
  }
  // Taps the button that reads text, as a player picks it.
  void Tap(const SelectItemSortTypePopup& popup, const std::string& text) {
    ui.Tap(*engine::testing::UiDriver::GetByText(text, &popup.gameObject()).parent());
  }
  // Id, rarity, count: whether each toggle is on.
  static std::vector<bool> Lit(const SelectItemSortTypePopup& popup) {
    // Toggles are read by their on image, in an order the expected lists must follow.
    return {popup._idObject->_onImage->activeSelf(), popup._rarityObject->_onImage->activeSelf(),
            popup._countObject->_onImage->activeSelf()};
  }

  std::vector<ItemSortType> decided;
};

TEST_F(SelectItemSortTypePopupTest, TheButtonsChooseAndOkReportsTheChoice) {
  SelectItemSortTypePopup& popup = Open(ItemSortType::PossessedCount);
  EXPECT_EQ(engine::testing::UiDriver::ShownTexts(&popup.gameObject()),
            (std::vector<std::string>{"OK", "Cancel", "ID", "Rarity", "Owned"}));
  EXPECT_EQ(Lit(popup), (std::vector<bool>{false, false, true}));
  Tap(popup, "Rarity");
  EXPECT_EQ(Lit(popup), (std::vector<bool>{false, true, false}));
  Tap(popup, "ID");
  EXPECT_EQ(Lit(popup), (std::vector<bool>{true, false, false}));
  EXPECT_FALSE(popup._idObject->_offImage->activeSelf());
  // This returns to the order the popup was opened with. OK must report it all the same, exactly
  // once, even though nothing has changed in the end.
  Tap(popup, "Owned");
  EXPECT_TRUE(decided.empty()) << "a choice alone reports nothing";
  Tap(popup, "OK");
  ui.WaitIdle();
  EXPECT_EQ(decided, std::vector<ItemSortType>{ItemSortType::PossessedCount});
  EXPECT_TRUE(engine::testing::UiDriver::FindAll<SelectItemSortTypePopup>().empty()) << "it closed";
}

TEST_F(SelectItemSortTypePopupTest, CancelReportsNothing) {
  SelectItemSortTypePopup& popup = Open(ItemSortType::Id);
  // A different choice is made first, so the test shows that Cancel drops it.
  Tap(popup, "Rarity");
  Tap(popup, "Cancel");
  ui.WaitIdle();
  EXPECT_TRUE(decided.empty());
  EXPECT_TRUE(engine::testing::UiDriver::FindAll<SelectItemSortTypePopup>().empty()) << "it closed";
}

}  // namespace
}  // namespace Vantor::testing
