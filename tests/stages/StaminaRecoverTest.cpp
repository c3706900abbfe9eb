/*
 * Checks the screen that trades gems or an item for stamina, against a fixed clock and canned
 * server answers. SetUp gives each test the same holdings: 100 stamina, 60 gems and 3 items; most
 * tests then open the screen over a base scene and tap its buttons. Gems pass through a
 * confirmation before the request, an item is sent at once, and on success the amounts in the
 * server's answer replace the stored ones. The last test checks the countdown text on a component
 * of its own.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "framework/SceneName.h"
#include "framework/StaminaInfoUi.h"
#include "stages/StaminaRecoverModel.h"
#include "stages/StaminaRecoverView.h"
#include "StageScreenSupport.h"
#include "text/LocalizedString.h"

namespace Vantor::testing {
namespace {

using engine::testing::UiDriver;

// 42 points on the line of the sample answers' full recovery at 1767243600, 10 s into the next.
constexpr int64_t kNow = 1767240370;

class StaminaRecoverScreen : public StageScreenFixture {
 protected:
  void SetUp() override {
    StageScreenFixture::SetUp();
    SetNow(kNow);
    SetStamina(100);
    SetGems(20, 40);
    UserData::Instance().StaminaItemCount = 3;
  }
  // The first argument of UpdateFromServer is the moment when stamina is full. With kNow it has
  // already come, so this helper suits values from 60 upward and not a partly filled state.
  static void SetStamina(int32_t stamina) {
    // At or above the bastion level's maximum (60) the stored value stands.
    UserData::Instance().StaminaData.UpdateFromServer(kNow, stamina);
  }
  static void SetGems(int32_t free, int32_t paid) {
    Network::ApiResponseSchema::Definition::VirtualCurrency vc;
    vc.free_amount = free;
    vc.paid_amount = paid;
    UserData::Instance().ResourceData.UpdateGemFromServer(vc);
  }
  // The child lies over the base scene "Screen". A test that opens it in a loop has to close it
  // and wait for "Screen" before the next round.
  StaminaRecoverView& Open() {
    OpenChildScreen<StaminaRecoverModel>(SceneName::StaminaRecover);
    return *dynamic_cast<StaminaRecoverView*>(SceneLoader::CurrentSceneView());
  }
  static std::string Get(const char* key) { return LocalizedString::Get(key); }
};

TEST_F(StaminaRecoverScreen, ShowsWhatIsHeldAndWhatARecoveryGivesAndLooksRight) {
  StaminaRecoverView& view = Open();
  // Owned gems are the free and the paid ones together: 20 + 40 = 60. The 60 on the gem button is
  // something else, the stamina gained for 50 gems.
  EXPECT_EQ(Text(view._possessedGemCountText), "Owned 60");
  EXPECT_EQ(Text(view._consumedGemCountText), "Use 50");
  EXPECT_EQ(Text(view._gemButtonText), "Recover 60");
  EXPECT_EQ(Text(view._possessedItemCountText), "Owned 3");
  EXPECT_EQ(Text(view._consumedItemCountText), "Use 1");
  EXPECT_EQ(Text(view._itemButtonText), "Recover 30");
  EXPECT_TRUE(ScreenLooksRight("StaminaRecover"));
  EXPECT_TRUE(ScreenLooksRight("StaminaRecover-tall", 1440, 3200));
}

// The limit comes first, whatever is held: 940 + 60 passes 999, 939 + 60 does not.
TEST_F(StaminaRecoverScreen, TheGemRecoveryIsRefusedOnlyPastTheLimit) {
  struct Case {
    int32_t stamina;
    int32_t gems;
    std::string title;
  };
  // The second case holds no gems and still gets the limit message, which fixes the order of the
  // two checks. In the last case 49 is one short of the price of 50.
  for (const Case& c : std::vector<Case>{{940, 60, "Too much stamina"},
                                         {940, 0, "Too much stamina"},
                                         {939, 60, "Recover stamina"},
                                         {939, 49, "Not enough gems"}}) {
    SCOPED_TRACE(c.stamina);
    SCOPED_TRACE(c.gems);
    SetStamina(c.stamina);
    SetGems(c.gems, 0);
    ASSERT_EQ(UserData::Instance().StaminaData.CurrentStamina(), c.stamina);
    StaminaRecoverView& view = Open();
    Tap(view.RecoverWithGemButton);
    WaitForPopup();
    ASSERT_EQ(ShownPopups().size(), 1u);
    // In the table "Not enough gems" is a label for the localized title; the other two titles are
    // compared word for word.
    EXPECT_EQ(ShownPopups()[0].first, c.title == "Not enough gems" ? Get("co_gem_insufficient_title") : c.title);
    if (c.title == "Recover stamina") {
      EXPECT_EQ(ShownPopups()[0].second, "Use 50 gems to recover 60 stamina?");
    }
    CommonPopup& popup = *Popups().at(0);
    // The confirmation has a cancel button, a plain notice just OK. Preferring cancel declines the
    // recovery, which is why even the case of 939 stamina and 60 gems sends no request.
    Tap(popup._cancelButton->gameObject().activeSelf() ? popup._cancelButton : popup._okButton);
    EXPECT_TRUE(Popups().empty());
    Tap(view.CancelButton);
    ui.WaitForScene("Screen");
  }
  EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(StaminaRecoverScreen, TheGemRecoveryTakesTheServersAmountsAndStaysOpen) {
  AnswerSample(ApiType::StaminaRecoverWithGem, "StaminaRecoverWithGem");
  StaminaRecoverView& view = Open();
  Tap(view.RecoverWithGemButton);
  WaitForPopup();
  TapOk();
  WaitFor([&] { return !Popups().empty(); }, "no completion message");
  EXPECT_EQ(ShownPopups().at(0).first, Get("sr_complete_title"));
  EXPECT_EQ(RequestsTo(ApiType::StaminaRecoverWithGem), 1u);
  // The sample answers 150 free and 980 paid gems and 42 stamina, not what the client expected.
  EXPECT_EQ(UserData::Instance().ResourceData.TotalGem(), 1130);
  // From kNow to the sample's full recovery are 3230 s. At 180 s a point that is 17 whole points
  // and a begun one, so 60 - 18 = 42; a local sum would have given 100 + 60 = 160.
  EXPECT_EQ(UserData::Instance().StaminaData.CurrentStamina(), 42);
  EXPECT_EQ(Text(view._possessedGemCountText), "Owned 1130");
  TapOk();
  EXPECT_EQ(Stack().back(), SceneName::StaminaRecover);
}

TEST_F(StaminaRecoverScreen, TheItemRecoveryIsSentAtOnceAndTakesTheServersCount) {
  AnswerSample(ApiType::StaminaRecoverWithItem, "StaminaRecoverWithItem");
  StaminaRecoverView& view = Open();
  Tap(view.RecoverWithItemButton);
  WaitFor([&] { return !Popups().empty(); }, "no completion message");
  EXPECT_EQ(ShownPopups().at(0).first, Get("sr_complete_title"));
  EXPECT_EQ(UserData::Instance().StaminaItemCount, 2);
  // A local sum would give 100 + 30 = 130, so 42 shows that the server's value was stored.
  EXPECT_EQ(UserData::Instance().StaminaData.CurrentStamina(), 42);
  EXPECT_EQ(Text(view._possessedItemCountText), "Owned 2");
}

TEST_F(StaminaRecoverScreen, WithoutAnItemOrPastTheLimitTheItemButtonOnlyTells) {
  struct Case {
    int32_t stamina;
    int32_t items;
    std::string title;
  };
  // An item gives 30, and 970 + 30 = 1000 passes 999, so the limit is told even when no item is
  // held. A count of -1 is treated like 0.
  for (const Case& c : std::vector<Case>{{100, 0, Get("co_item_insufficient_title")},
                                         {100, -1, Get("co_item_insufficient_title")},
                                         {970, 0, Get("sr_limit_title")},
                                         {970, 5, Get("sr_limit_title")}}) {
    SCOPED_TRACE(c.items);
    SetStamina(c.stamina);
    UserData::Instance().StaminaItemCount = c.items;
    StaminaRecoverView& view = Open();
    Tap(view.RecoverWithItemButton);
    WaitForPopup();
    EXPECT_EQ(ShownPopups().at(0).first, c.title);
    TapOk();
    Tap(view.CancelButton);
    ui.WaitForScene("Screen");
  }
  EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(StaminaRecoverScreen, AFailedRecoveryChangesNothingAndTheScreenStaysOpen) {
  Answer(ApiType::StaminaRecoverWithItem, 500, SampleAnswer("Error"));
  Answer(ApiType::StaminaRecoverWithGem, 500, SampleAnswer("Error"));
  StaminaRecoverView& view = Open();
  Tap(view.RecoverWithItemButton);
  WaitFor([&] { return !Popups().empty(); }, "no failure popup");
  EXPECT_NE(ShownPopups().at(0).first, Get("sr_complete_title"));
  TapOk();
  Tap(view.RecoverWithGemButton);
  // The gem path shows its confirmation first, and the failure popup follows after this OK; the
  // item path above had no such step.
  WaitForPopup();
  TapOk();
  WaitFor([&] { return !Popups().empty(); }, "no failure popup");
  EXPECT_NE(ShownPopups().at(0).first, Get("sr_complete_title"));
  TapOk();
  EXPECT_EQ(UserData::Instance().StaminaItemCount, 3);
  EXPECT_EQ(UserData::Instance().ResourceData.TotalGem(), 60);
  EXPECT_EQ(UserData::Instance().StaminaData.CurrentStamina(), 100);
  EXPECT_EQ(Text(view._possessedItemCountText), "Owned 3");
  EXPECT_EQ(Stack().back(), SceneName::StaminaRecover);
  EXPECT_EQ(RequestsTo(ApiType::StaminaRecoverWithItem), 1u);
  EXPECT_EQ(RequestsTo(ApiType::StaminaRecoverWithGem), 1u);
}

TEST_F(StaminaRecoverScreen, CancelClosesItAfterItsAnimation) {
  StaminaRecoverView& view = Open();
  Tap(view.CancelButton);
  ui.WaitForScene("Screen");
  EXPECT_EQ(Stack(), std::vector<std::string>{"Screen"});
}

TEST_F(StaminaRecoverScreen, TheTimeToTheNextPointHasTwoDigitsEachOrDashesWhenFull) {
  engine::GameObject& object = engine::GameObject::Create("StaminaInfo", &UiDriver::Get("Screen/Canvas"));
  auto& info = object.AddComponent<StaminaInfoUi>();
  info._requiredTimeText = engine::GameObject::Create("Text", &object).AddComponent<engine::Label>();
  // 59 points short with 61 s to the next one.
  UserData::Instance().StaminaData.UpdateFromServer(kNow + 61 + 180 * 58, 1);
  info.UpdateInfo();
  EXPECT_EQ(info._requiredTimeText->text, "01:01");
  SetStamina(60);
  info.UpdateInfo();
  EXPECT_EQ(info._requiredTimeText->text, "--:--");
}

}  // namespace
}  // namespace Vantor::testing
