#include "items/SelectItemSortTypePopup.h"

#include <gtest/gtest.h>

#include <vector>

#include "data/UserData.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/GlobalCanvas.h"
#include "framework/TestScreens.h"
#include "framework/ToggleableObject.h"
#include "text/LocalizedString.h"

namespace Vantor::testing {
namespace {

class SelectItemSortTypePopupTest : public FrameworkFixture {
 protected:
  void SetUp() override {
    FrameworkFixture::SetUp();
    ASSERT_TRUE(LocalizedString::Instance().Reset().ok());
    UserData::Instance().TutorialData.IsTutorialCompleted = true;
    RegisterScreen("DeckItemEdit");
    Loader().TransitionScene("DeckItemEdit");
    Settle();
  }
  SelectItemSortTypePopup& Open(ItemSortType before) {
    auto& popup = GlobalCanvas::AddPopupToForefrontInScene<SelectItemSortTypePopup>(BuildSelectItemSortTypePopup);
    popup.Init(before, [this](ItemSortType chosen) { decided.push_back(chosen); });
    EXPECT_TRUE(StepUntil([] { return !GlobalCanvas::IsBlocking(); }, 120));
    return popup;
  }
  static void Press(const engine::Ref<BlockMultiTouchButton>& button) {
    ASSERT_TRUE(button);
    engine::PointerEventData data;
    button->OnPointerClickCallback(data);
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
