#include "items/SelectItemSortTypePopup.h"

#include <gtest/gtest.h>

#include <vector>

#include "framework/ToggleableObject.h"
#include "items/PopupScreenFixture.h"

namespace Vantor::testing {
namespace {

class SelectItemSortTypePopupTest : public PopupScreenFixture {
 protected:
  SelectItemSortTypePopup& Open(ItemSortType before) {
    auto& popup = GlobalCanvas::AddPopupToForefrontInScene<SelectItemSortTypePopup>(BuildSelectItemSortTypePopup);
    popup.Init(before, [this](ItemSortType chosen) { decided.push_back(chosen); });
    SettlePopup();
    return popup;
  }
  // Id, rarity, count: whether each toggle is on.
  static std::vector<bool> Lit(const SelectItemSortTypePopup& popup) {
    return {popup._idObject->_onImage->activeSelf(), popup._rarityObject->_onImage->activeSelf(),
            popup._countObject->_onImage->activeSelf()};
  }

  std::vector<ItemSortType> decided;
};

TEST_F(SelectItemSortTypePopupTest, TheButtonsChooseAndOkReportsTheChoice) {
  SelectItemSortTypePopup& popup = Open(ItemSortType::PossessedCount);
  EXPECT_EQ(Lit(popup), (std::vector<bool>{false, false, true}));
  Press(popup._rarityButton);
  EXPECT_EQ(Lit(popup), (std::vector<bool>{false, true, false}));
  Press(popup._idButton);
  EXPECT_EQ(Lit(popup), (std::vector<bool>{true, false, false}));
  EXPECT_FALSE(popup._idObject->_offImage->activeSelf());
  Press(popup._countButton);
  Press(popup._okButton);
  Step(30);
  EXPECT_EQ(decided, std::vector<ItemSortType>{ItemSortType::PossessedCount});
}

TEST_F(SelectItemSortTypePopupTest, CancelReportsNothing) {
  SelectItemSortTypePopup& popup = Open(ItemSortType::Id);
  Press(popup._rarityButton);
  Press(popup._cancelButton);
  Step(30);
  EXPECT_TRUE(decided.empty());
}

}  // namespace
}  // namespace Vantor::testing
