/*
 * Checks the continue popup and the retry panel by themselves, without playing a battle. The
 * fixture installs the texts and master rows they read, opens an empty screen and sets the
 * player's gems or stamina directly. Each test then builds one of the two, hands it its callbacks
 * or stage, and reads the amounts before and after or taps a button. The amounts come from the
 * shared user data, so a test sets them before it opens the popup or panel.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "battle/root/BattleModel.h"
#include "battle/scene/BattleContinuePopup.h"
#include "battle/scene/BattleRetryUi.h"
#include "data/MasterDataTestTables.h"
#include "engine/core/GameObject.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/Graphic.h"
#include "framework/AnimationUtil.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/CommonPopup.h"
#include "framework/GlobalCanvas.h"
#include "framework/TestScreens.h"
#include "player/UserData.h"
#include "text/TestTexts.h"

namespace Vantor::testing {
namespace {

// Links the stage row of the fixture to the stage the retry panel is asked to show.
constexpr int32_t StageId = 101;

// The battle's screens over the overlay, with the texts and master rows they read.
class BattleScreensFixture : public FrameworkFixture {
 protected:
  // Texts and tables are installed before the screen is loaded, so whatever is built later finds
  // them. The continue costs 100 gems and the stage 15 stamina; the expected differences in the
  // tests follow from these two.
  void SetUp() override {
    FrameworkFixture::SetUp();
    texts_.emplace(TestTexts::Texts{{"ba_co_body", "Continue for ${gem} gems?"},
                                    {"ba_retry_stamina", "Uses ${required} stamina"},
                                    {"co_gem_insufficient_title", "Not enough gems"},
                                    {"co_gem_insufficient_body", "Buy gems?"},
                                    {"es_ok", "OK"},
                                    {"es_cancel", "Cancel"}});
    GeneralSettingData general;
    general.id = 1;
    general.required_gem_for_continue = 100;
    BattleStageSettingData stage;
    stage.id = StageId;
    stage.required_stamina = 15;
    BastionLevelSettingData bastion;
    bastion.id = 1;
    // Lower than the 12 and 40 stamina the tests set, so that those amounts are not changed by
    // recovery.
    bastion.max_stamina = 10;
    TestTables()
        .With(std::vector<GeneralSettingData>{general})
        .With(std::vector<BattleStageSettingData>{stage})
        .With(std::vector<BastionLevelSettingData>{bastion})
        .Install();
    RegisterScreen("Screen");
    Loader().TransitionScene("Screen");
    Settle();
  }
  void TearDown() override {
    // Released before the framework is torn down, in the reverse order of SetUp.
    texts_.reset();
    FrameworkFixture::TearDown();
  }

  // The popup shows the sum of both kinds: 20 free and 10 paid read as 30.
  static void SetGems(int32_t free, int32_t paid) {
    UserData::Instance().ResourceData.UpdateGemFromServer({free, paid});
  }
  // Above the bastion level's maximum the server's value stands as it is.
  static void SetStamina(int32_t stamina) {
    // Selects the bastion row of SetUp, which supplies the maximum of 10.
    UserData::Instance().SetBastionLevel(1);
    UserData::Instance().StaminaData.UpdateFromServer(0, stamina);
  }
  void Tap(engine::GameObject& object) {
    engine::testing::UiDriver driver([this] { Step(); });
    driver.Tap(object);
  }
  template <class T>
  static std::vector<T*> All() {
    // Goes through all loaded scenes and includes inactive objects, so a popup is found wherever
    // it was added and even while hidden.
    std::vector<T*> out;
    for (int i = 0; i < engine::SceneManager::sceneCount(); ++i)
      for (engine::GameObject* root : engine::SceneManager::GetSceneAt(i)->GetRootGameObjects())
        for (T* found : root->GetComponentsInChildren<T>(true)) out.push_back(found);
    return out;
  }

 private:
  std::optional<TestTexts> texts_;
};

using BattleContinuePopupTest = BattleScreensFixture;

TEST_F(BattleContinuePopupTest, ShowsThePriceAndTheGemsBeforeAndAfterWithAMinusWhenShort) {
  SetGems(20, 10);
  auto& popup = GlobalCanvas::AddPopupToForefrontInScene<BattleContinueConfirmPopup>(BuildBattleContinueConfirmPopup);
  // OK and cancel are not pressed in this test, so the callbacks only have to exist.
  popup.Init([]() -> engine::Task<bool> { co_return false; }, {});
  EXPECT_EQ(popup._bodyText->text, "Continue for 100 gems?");
  EXPECT_EQ(popup._gemBeforeText->text, "30");
  // 30 - 100 = -70; a shortage is shown as a negative number and not cut off at zero.
  EXPECT_EQ(popup._gemAfterText->text, "-70");
  // Gems bought meanwhile show once the difference is asked for again.
  SetGems(150, 10);
  popup.UpdateGemDiff();
  EXPECT_EQ(popup._gemBeforeText->text, "160");
  // 150 + 10 = 160 gems, less the price of 100.
  EXPECT_EQ(popup._gemAfterText->text, "60");
}

TEST_F(BattleContinuePopupTest, TooFewGemsOpenTheGemConfirmationAndThePopupStays) {
  SetGems(30, 0);
  // A battle model on a bare object is enough here: the popup only needs its state model to answer
  // the OK button.
  auto& battleObject = engine::GameObject::Create("Battle");
  BattleModel& battle = battleObject.AddComponent<BattleModel>();
  engine::Ref<BattleModel> battleRef(battle);
  bool cancelled = false;
  auto& popup = GlobalCanvas::AddPopupToForefrontInScene<BattleContinueConfirmPopup>(BuildBattleContinueConfirmPopup);
  engine::Ref<BattleContinueConfirmPopup> popupRef(popup);
  // OK goes to the real state model, so its own gem check decides. The callback holds a reference
  // object and not a plain C++ reference to the model.
  popup.Init([battleRef]() { return battleRef->StateModel().OnClickContinueButton(); }, [&] { cancelled = true; });
  Step(30);
  Tap(popup._okButton->gameObject());
  Step(30);
  ASSERT_TRUE(popupRef);
  EXPECT_TRUE(popupRef->gameObject().activeInHierarchy());
  std::vector<std::string> titles;
  for (CommonPopup* common : All<CommonPopup>()) titles.push_back(common->_titleText->text);
  // The whole list is compared, so a second confirmation would fail as well; the continue popup is
  // not a CommonPopup and does not appear in it.
  EXPECT_EQ(titles, std::vector<std::string>{"Not enough gems"});
  // Being short of gems is not giving up, so the cancel callback must not run.
  EXPECT_FALSE(cancelled);
}

TEST_F(BattleContinuePopupTest, CancelGivesUpAndClosesThePopup) {
  SetGems(500, 0);
  int okCalls = 0;
  bool cancelled = false;
  auto& popup = GlobalCanvas::AddPopupToForefrontInScene<BattleContinueConfirmPopup>(BuildBattleContinueConfirmPopup);
  // Needed because the popup is destroyed by the tap: the plain reference may not be used after
  // that, while this one can still be asked.
  engine::Ref<BattleContinueConfirmPopup> popupRef(popup);
  popup.Init(
      [&]() -> engine::Task<bool> {
        ++okCalls;
        co_return true;
      },
      [&] { cancelled = true; });
  Step(30);
  Tap(popup._cancelButton->gameObject());
  Step(30);
  EXPECT_TRUE(cancelled);
  // Giving up must not pass through the continue callback, even though 500 gems would pay for it.
  EXPECT_EQ(okCalls, 0);
  EXPECT_FALSE(popupRef);
}

using BattleRetryPanelTest = BattleScreensFixture;

TEST_F(BattleRetryPanelTest, ShowsTheStaminaBeforeAndAfterAndCancelHidesItAfterItsAnimation) {
  SetStamina(12);
  // The panel is built under the first root object of the scene loaded last.
  engine::GameObject& canvas = *engine::SceneManager::GetSceneAt(engine::SceneManager::sceneCount() - 1)
                                    ->GetRootGameObjects()
                                    .front();
  BattleRetryConfirmUi& panel = *BuildBattleRetryConfirmUi(canvas).GetComponent<BattleRetryConfirmUi>();
  // Starts hidden, so the check after Show proves that Show itself activates the panel.
  panel.gameObject().SetActive(false);
  panel.Show(StageId);
  EXPECT_TRUE(panel.gameObject().activeSelf());
  EXPECT_EQ(panel._bodyText->text, "Uses 15 stamina");
  EXPECT_EQ(panel._beforeStaminaText->text, "12");
  // 12 - 15 = -3, a shortage shown as a negative number like the gems.
  EXPECT_EQ(panel._afterStaminaText->text, "-3");
  Step(30);
  Tap(panel._cancelButton->gameObject());
  EXPECT_TRUE(panel.gameObject().activeSelf());  // the hide animation runs first
  Step(30);
  EXPECT_FALSE(panel.gameObject().activeSelf());

  // Stamina regained in a child scene shows even while the panel is hidden, and again on reopening.
  SetStamina(40);
  // Updates the texts without opening the panel; 40 - 15 = 25.
  panel.UpdateStamina(StageId);
  EXPECT_EQ(panel._beforeStaminaText->text, "40");
  EXPECT_EQ(panel._afterStaminaText->text, "25");
  // Opening again after a finished hide animation must work, not only the first time.
  panel.Show(StageId);
  EXPECT_TRUE(panel.gameObject().activeSelf());
}

}  // namespace
}  // namespace Vantor::testing
