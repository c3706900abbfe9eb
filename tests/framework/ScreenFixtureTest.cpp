/*
 * Checks the screen fixture itself: what its setup leaves ready, how it opens scenes and hands
 * back their models, what it reports as busy, and how a press reaches or misses a button. Tests
 * start on the plain screen that setup has opened, so the stack and the log already hold its
 * entries. ui.Busy() tells the state of the moment and ui.WaitIdle() runs until nothing is busy,
 * so a test that wants to see an animation asks Busy() before it waits.
 */
#include "ScreenFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "data/LocalizeUtil.h"
#include "data/MasterData.h"
#include "engine/core/GameObject.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "framework/AnimationUtil.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/CommonPopup.h"
#include "framework/SceneName.h"
#include "items/ItemDetailModel.h"
#include "text/LocalizedString.h"

namespace Vantor::testing {
namespace {

using engine::testing::UiDriver;
using engine::testing::UiDriverError;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

class ScreenFixtureTest : public ScreenFixture {
 protected:
  // A button on the plain screen, to be pressed.
  BlockMultiTouchButton& ScreenButton() {
    engine::GameObject& object = engine::GameObject::Create("Button", &UiDriver::Get("Screen/Canvas"));
    object.transform().sizeDelta = {300, 120};
    object.AddComponent<engine::Image>();
    auto& button = object.AddComponent<BlockMultiTouchButton>();
    button.SetOnPointerClickCallback([this](engine::PointerEventData&) { ++clicks; });
    return button;
  }

  // Counts the taps that got through, so a refused press can be told from one that still clicked.
  int clicks = 0;
};

TEST_F(ScreenFixtureTest, TheSampleGamesTablesAndTextsAndEveryScreenAreThere) {
  EXPECT_EQ(Stack(), std::vector<std::string>{"Screen"});
  EXPECT_TRUE(MasterData::HasData());
  EXPECT_EQ(LocalizedString::Get("es_ok"), "OK") << "the essential texts";
  EXPECT_EQ(LocalizeUtil::GetItemName(1101), "Ironwood") << "the sample game's texts";
  for (const std::string& scene : {SceneName::Title, SceneName::Home, SceneName::ItemDetail, SceneName::Battle})
    EXPECT_TRUE(engine::SceneRegistry::Contains(scene)) << scene;
  EXPECT_TRUE(UserData::Instance().TutorialData.IsTutorialCompleted);
  EXPECT_EQ(ui.Busy(), "");
}

TEST_F(ScreenFixtureTest, OpenScreenFillsTheModelBeforeItsInitAndAnswersItOnceTheScreenIsIdle) {
  RegisterScreen("Other");
  TestModel& model = OpenScreen<TestModel>("Other", [](TestModel& m) {
    Log().push_back(m.name() + ":filled");
    m.filledByOpener = "by the test";
  });
  EXPECT_EQ(Stack(), std::vector<std::string>{"Other"});
  // Comparing addresses shows that the answer is the loaded scene's own model and not a copy.
  EXPECT_EQ(&model, SceneLoader::CurrentSceneModel());
  EXPECT_EQ(model.filledByOpener, "by the test");
  // The log still holds the five entries of setup's "Screen". "Other:filled" stands before
  // "Other:Model.Init", which proves that the opener's callback ran ahead of the model's Init.
  EXPECT_EQ(Log(), (std::vector<std::string>{"Screen:Model.Init", "Screen:View.Init", "Screen:SubscribeModel",
                                             "Screen:SubscribeView", "Screen:Presenter.Init", "Other:filled",
                                             "Other:Model.Init", "Other:View.Init", "Other:SubscribeModel",
                                             "Other:SubscribeView", "Other:Presenter.Init"}));
  EXPECT_EQ(ui.Busy(), "");

  RegisterScreen("Child");
  OpenChildScreen<TestModel>("Child");
  EXPECT_EQ(Stack(), (std::vector<std::string>{"Other", "Child"}));
}

TEST_F(ScreenFixtureTest, OpenScreenFailsNamingAnUnknownSceneOrAModelOfAnotherType) {
  EXPECT_THAT([this] { OpenScreen<TestModel>("Nowhere"); },
              ThrowsMessage<UiDriverError>(HasSubstr("no scene named 'Nowhere' is registered")));
  RegisterScreen("Other");
  // The scene does open here. The cast to ItemDetailModel yields null in the callback, so the
  // failure is thrown after the wait, with the text the callback stored.
  EXPECT_THAT([this] { OpenScreen<ItemDetailModel>("Other"); },
              ThrowsMessage<UiDriverError>(HasSubstr("found the scene's model is of another type")));
}

TEST_F(ScreenFixtureTest, WaitIdleWaitsOutTheBlockerTheIndicatorAndPopupAnimationsAndNamesThem) {
  {
    BlockerScope blocking;
    EXPECT_EQ(ui.Busy(), "the input blocker is up (1 holds)");
    // The scope keeps the blocker up for the whole block, so the wait needs a bound to end at all.
    EXPECT_THAT([this] { ui.WaitIdle(10); },
                ThrowsMessage<UiDriverError>(HasSubstr("still busy: the input blocker is up (1 holds)")));
    ConnectingScope connecting;
    // The leading "; " shows that the indicator is added to the blocker's reason and does not
    // replace it.
    EXPECT_THAT(ui.Busy(), HasSubstr("; the connecting indicator shows"));
  }
  ui.WaitIdle();
  EXPECT_EQ(ui.Busy(), "");

  CommonPopup& popup = GlobalCanvas::OpenConfirmPopup("Title", "Body", "");
  EXPECT_THAT(ui.Busy(), HasSubstr("the popup 'Screen/Canvas/CommonPopup' is animating"));
  ui.WaitIdle();
  EXPECT_FALSE(AnimationUtil::IsAnimating(*popup._popupAnimationRoot));
  EXPECT_EQ(UiDriver::ShownTexts(&popup.gameObject()), (std::vector<std::string>{"OK", "Cancel", "Title", "Body"}));
  Press(popup._cancelButton);
  EXPECT_THAT(ui.Busy(), HasSubstr("is animating")) << "it animates out";
  ui.WaitIdle();
  // The popup is gone by now, so the check searches by type and leaves the `popup` reference
  // alone.
  EXPECT_TRUE(UiDriver::FindAll<CommonPopup>().empty());
}

TEST_F(ScreenFixtureTest, PressIsARealTapThatTheBlockerStops) {
  BlockMultiTouchButton& button = ScreenButton();
  engine::Ref<BlockMultiTouchButton> ref(button);
  Press(ref);
  EXPECT_EQ(clicks, 1);
  {
    BlockerScope blocking;
    // A covered button makes Press throw and name what the tap landed on; it does not pass
    // silently.
    EXPECT_THAT([&] { Press(ref); },
                ThrowsMessage<UiDriverError>(HasSubstr("lands on 'DontDestroyOnLoad/GlobalCanvas/GlobalBlocker'")));
  }
  ui.WaitIdle();
  GlobalCanvas::OpenMessagePopup("Title", "Body", "");
  EXPECT_THAT([&] { Press(ref); }, ThrowsMessage<UiDriverError>(HasSubstr("GlobalBlocker")))
      << "while the popup animates in";
  ui.WaitIdle();
  EXPECT_THAT([&] { Press(ref); }, ThrowsMessage<UiDriverError>(HasSubstr("lands on 'Screen/Canvas/CommonPopup")))
      << "an open popup covers the screen";
  // Still the one click from the start: none of the three refused presses reached the button.
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace Vantor::testing
