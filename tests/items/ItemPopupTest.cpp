#include "items/ItemPopup.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "cards/CardTestTables.h"
#include "data/MasterDataTestTables.h"
#include "engine/ui/Graphic.h"
#include "items/ItemIconUi.h"
#include "items/PopupScreenFixture.h"
#include "items/ItemSettingData.h"
#include "text/TestTexts.h"

namespace Vantor::testing {
namespace {

class ItemPopupTest : public PopupScreenFixture {
 protected:
  void SetUp() override {
    PopupScreenFixture::SetUp();
    texts_.emplace(TestTexts::Texts{{"card_name_11", "Aria"}, {"es_ok", "OK"}, {"es_cancel", "Cancel"}});
    TestTables()
        .With<ItemSettingData>({{.id = 3001, .rarity = 2, .type = static_cast<int32_t>(ItemType::CraftMaterial)}})
        .With<CharacterCardSettingData>({TestCard(11, 3, 1, 500, 100, 50)})
        .Install();
  }

  std::optional<TestTexts> texts_;
  std::vector<std::string> calls;
};

TEST_F(ItemPopupTest, TheOverlayOpensItOnTheTopSceneWithoutBlurOrCancelCallback) {
  ItemPopup& popup = GlobalCanvas::OpenItemPopup(
      ItemIconUiData(ItemType::CharacterCard, 11, 2, RewardOriginType::NONE, false, false, std::nullopt),
      PopupType::OkOnly, "You got", "A new card", [this] { calls.push_back("ok"); });
  EXPECT_EQ(popup.gameObject().parent()->name(), "Canvas");
  EXPECT_EQ(popup._titleText->text, "You got");
  EXPECT_EQ(popup._bodyText->text, "A new card");
  EXPECT_EQ(popup._nameText->text, "Aria");
  EXPECT_EQ(popup._itemIconUi->_countText->text, "2");
  EXPECT_EQ(popup._itemIconUi->_frameImage->sprite->name, "item_icon_frame_card_3");
  EXPECT_FALSE(popup._blurEffect->activeSelf());
  EXPECT_EQ(popup._okButtonText->text, "OK");
  EXPECT_FALSE(popup._cancelButton->gameObject().activeSelf());
  SettlePopup();
  Press(popup._okButton);
  Step(30);
  EXPECT_EQ(calls, std::vector<std::string>{"ok"});

  ItemPopup& other = GlobalCanvas::OpenItemPopup(
      ItemIconUiData(ItemType::CraftMaterial, 3001, 5, RewardOriginType::NONE, false, false, std::nullopt),
      PopupType::OkAndCancel, "t", "b", [this] { calls.push_back("ok again"); });
  engine::Ref<ItemPopup> alive(other);
  EXPECT_EQ(other._nameText->text, "") << "only cards are named";
  SettlePopup();
  Press(other._cancelButton);
  Step(30);
  EXPECT_FALSE(alive);
  EXPECT_EQ(calls, std::vector<std::string>{"ok"}) << "cancel runs no OK callback";
}

TEST_F(ItemPopupTest, ItsOwnInitTakesACancelCallbackAndTheBlur) {
  auto& popup = GlobalCanvas::AddPopupToForefrontInScene<ItemPopup>(BuildItemPopup);
  popup.Init(ItemIconUiData(ItemType::CraftMaterial, 3001, std::nullopt, RewardOriginType::NONE, false, false,
                            std::nullopt),
             PopupType::OkAndCancel, "t", "b", [this] { calls.push_back("ok"); },
             [this] { calls.push_back("cancel"); }, true);
  EXPECT_TRUE(popup._blurEffect->activeSelf());
  EXPECT_EQ(popup._cancelButtonText->text, "Cancel");
  SettlePopup();
  Press(popup._cancelButton);
  Step(30);
  EXPECT_EQ(calls, std::vector<std::string>{"cancel"});
}

}  // namespace
}  // namespace Vantor::testing
