/*
 * Opens the sort popup with a starting type, presses its buttons and checks which toggle is lit,
 * what is selected and what reaches the decision callback. Open gives the popup a callback that
 * appends to decided, a list held by the fixture, so a test sees every report in order. The
 * toggles follow each press at once, while decided may change only through the OK button.
 */
#include "cards/SelectCardSortTypePopup.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "framework/ToggleableObject.h"
#include "framework/ScreenFixture.h"

namespace Vantor::testing {
namespace {

class SelectCardSortTypePopupTest : public ScreenFixture {
 protected:
  SelectCardSortTypePopup& Open(CardSortType before) {
    auto& popup = GlobalCanvas::AddPopupToForefrontInScene<SelectCardSortTypePopup>(BuildSelectCardSortTypePopup);
    popup.Init(before, [this](CardSortType chosen) { decided.push_back(chosen); });
    SettlePopup();
    return popup;
  }
  // Returns the lit types in table order, not in press order, so a match with a one-element vector
  // also proves that the other seven toggles are off. The EXPECT_NE demands exactly one of the two
  // images per toggle.
  static std::vector<CardSortType> LitToggles(const SelectCardSortTypePopup& popup) {
    const std::pair<CardSortType, const engine::Ref<ToggleableObject>*> toggles[] = {
        {CardSortType::Id, &popup._idObject},   {CardSortType::Rarity, &popup._rarityObject},
        {CardSortType::Rank, &popup._rankObject}, {CardSortType::Level, &popup._levelObject},
        {CardSortType::Cost, &popup._costObject}, {CardSortType::Hp, &popup._hpObject},
        {CardSortType::Atk, &popup._atkObject},   {CardSortType::Def, &popup._defObject},
    };
    std::vector<CardSortType> lit;
    for (const auto& [type, toggle] : toggles) {
      if ((*toggle)->_onImage->activeSelf()) lit.push_back(type);
      EXPECT_NE((*toggle)->_onImage->activeSelf(), (*toggle)->_offImage->activeSelf());
    }
    return lit;
  }

  std::vector<CardSortType> decided;
};

TEST_F(SelectCardSortTypePopupTest, EachButtonChoosesItsSortTypeAndOkReportsTheLastChoice) {
  SelectCardSortTypePopup& popup = Open(CardSortType::Atk);
  EXPECT_EQ(LitToggles(popup), std::vector<CardSortType>{CardSortType::Atk});
  EXPECT_TRUE(popup._okButton->gameObject().activeSelf());
  EXPECT_TRUE(popup._cancelButton->gameObject().activeSelf());

  const std::pair<const engine::Ref<BlockMultiTouchButton>*, CardSortType> buttons[] = {
      {&popup._idButton, CardSortType::Id},     {&popup._rarityButton, CardSortType::Rarity},
      {&popup._rankButton, CardSortType::Rank}, {&popup._levelButton, CardSortType::Level},
      {&popup._costButton, CardSortType::Cost}, {&popup._hpButton, CardSortType::Hp},
      {&popup._atkButton, CardSortType::Atk},   {&popup._defButton, CardSortType::Def},
  };
  for (const auto& [button, type] : buttons) {
    SCOPED_TRACE(static_cast<int>(type));
    Press(*button);
    EXPECT_EQ(popup._selectedSortType, type);
    EXPECT_EQ(LitToggles(popup), std::vector<CardSortType>{type});
  }
  // The loop ended on Def and the popup opened with Atk, so a report of Rank can only come from
  // this last press.
  Press(popup._rankButton);
  EXPECT_TRUE(decided.empty()) << "a choice alone reports nothing";
  Press(popup._okButton);
  Step(30);
  EXPECT_EQ(decided, std::vector<CardSortType>{CardSortType::Rank});
}

TEST_F(SelectCardSortTypePopupTest, CancelReportsNothing) {
  SelectCardSortTypePopup& popup = Open(CardSortType::Id);
  // The Ref tests false once the popup is gone, while the plain reference must not be used after
  // the closing steps.
  engine::Ref<SelectCardSortTypePopup> alive(popup);
  Press(popup._defButton);
  Press(popup._cancelButton);
  Step(30);
  EXPECT_TRUE(decided.empty());
  EXPECT_FALSE(alive) << "the popup closed";
}

}  // namespace
}  // namespace Vantor::testing
