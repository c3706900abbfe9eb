/*
 * Drives two buttons with simulated fingers and checks, through a shared log and the list of
 * played sounds, which presses count. Callbacks append to the log as they fire, so one comparison
 * covers both which events came and in what order. Finger input takes effect in the next frame, so
 * the frames run between two calls decide what the buttons see as simultaneous. The tutorial
 * binding and the highlight hook are static and outlive a test, which is why the fixture clears
 * them at the end.
 */
#include "framework/BlockMultiTouchButton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/AudioManager.h"
#include "audio/BuiltinAudio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Input.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/ScrollRect.h"
#include "player/UserData.h"
#include "WidgetScene.h"

namespace Vantor::testing {
namespace {

using engine::Vector2;

// Button A sits in a scroll view, button B below it; every callback writes to the log.
class ButtonTest : public WidgetFixture {
 protected:
  void SetUp() override {
    WidgetFixture::SetUp();
    audio = &CreateAudioManager();
    auto& list = Panel("List", {800, 600}, {0, 400});
    scroll = &list.AddComponent<engine::ScrollRect>();
    auto& content = engine::GameObject::Create("Content", &list);
    content.transform().sizeDelta = {800, 2000};
    scroll->content = &content.transform();
    a = &Make("A", {0, 0}, &content);
    b = &Make("B", {0, -500}, nullptr);
    BlockMultiTouchButton::HideTutorialHighlightHook = [this] { log.push_back("highlight hidden"); };
    Step();
  }
  void TearDown() override {
    // The hook captures this fixture, so it has to go before the fixture does; a later unbinding
    // would otherwise write to a dead log.
    BlockMultiTouchButton::HideTutorialHighlightHook = nullptr;
    BlockMultiTouchButton::BindTutorialButton(nullptr);
    WidgetFixture::TearDown();
  }

  BlockMultiTouchButton& Make(const std::string& name, Vector2 position, engine::GameObject* parent) {
    auto& button = Panel(name, {300, 120}, position, parent).AddComponent<BlockMultiTouchButton>();
    button.OnPointerDownCallback = [this, name](engine::PointerEventData&) { log.push_back(name + " down"); };
    button.OnPointerUpCallback = [this, name](engine::PointerEventData&) { log.push_back(name + " up"); };
    button.SetOnPointerClickCallback([this, name](engine::PointerEventData&) { log.push_back(name + " click"); });
    // The cast reaches the toolkit's own click event on the base class. Logging it next to the
    // click callback shows that both fire, the toolkit's first.
    static_cast<engine::Button&>(button).onClick.AddListener([this, name] { log.push_back(name + " toolkit click"); });
    return button;
  }
  static Vector2 At(const BlockMultiTouchButton& button) { return engine::testing::UiDriver::CenterOf(button.gameObject()); }
  void Down(int finger, Vector2 p) { app().input().PointerDown(finger, p); }
  void Up(int finger, Vector2 p) { app().input().PointerUp(finger, p); }
  std::vector<std::string> Sounds() const {
    // Played one-shots pile up on the source, so a test that presses repeatedly calls StopAllSe
    // first to see only the sounds of the latest press.
    std::vector<std::string> names;
    for (const auto& shot : audio->SeSource().oneShots()) names.push_back(shot.clip->name());
    return names;
  }
  void CompleteTutorial(bool completed) { UserData::Instance().TutorialData.IsTutorialCompleted = completed; }
  void Tap(const BlockMultiTouchButton& button) { engine::testing::UiDriver([this] { Step(); }).TapAt(At(button)); }

  AudioManager* audio = nullptr;
  engine::ScrollRect* scroll = nullptr;
  BlockMultiTouchButton* a = nullptr;
  BlockMultiTouchButton* b = nullptr;
  std::vector<std::string> log;
};

using Log = std::vector<std::string>;

TEST_F(ButtonTest, AnAcceptedPressReportsDownUpClickAndPlaysItsSound) {
  Tap(*a);
  EXPECT_EQ(log, (Log{"A down", "A up", "A toolkit click", "A click"}));
  EXPECT_EQ(Sounds(), (Log{audio->_commonButtonSe->name()}));
}

// The finger count is judged when a press begins: two fingers then refuse it for good, while a
// finger that joins later has no say.
TEST_F(ButtonTest, TwoFingersAtPointerDownRefuseTheWholePress) {
  Down(1, {5, 5});
  Step();
  Down(0, At(*a));
  Step();
  EXPECT_FALSE(a->IsPressed()) << "no pressed look";
  Up(1, {5, 5});  // one finger lifts before the release: the press stays refused
  Step();
  Up(0, At(*a));
  Step();
  Down(0, At(*b));
  Down(1, At(*a));  // together in one frame: both see two fingers
  Step();
  Up(0, At(*b));
  Up(1, At(*a));
  Step();
  // The streamed log.front() is evaluated only when the check fails, and then the log has an
  // entry; with an empty log it is not reached.
  EXPECT_TRUE(log.empty()) << log.front();
  EXPECT_TRUE(Sounds().empty());

  Down(0, At(*a));
  Step();
  Down(1, {5, 5});  // a second finger after an accepted press changes nothing
  Step();
  Up(0, At(*a));
  Step();
  EXPECT_EQ(log, (Log{"A down", "A up", "A toolkit click", "A click"}));
}

TEST_F(ButtonTest, ASecondFingerOnTheHeldButtonNeitherCancelsNorTakesThePress) {
  const Log full{"A down", "A up", "A toolkit click", "A click"};
  for (int firstUp : {0, 1}) {  // the finger that lifts first
    SCOPED_TRACE(firstUp);
    log.clear();
    audio->StopAllSe();
    Down(0, At(*a));
    Step();
    // 20 units off the centre is still well inside the 300 wide button, so both fingers are on A.
    Down(1, At(*a) + Vector2{20, 0});
    Step();
    EXPECT_TRUE(a->IsPressed());
    Up(firstUp, At(*a));
    Step();
    // With firstUp 0 the pressing finger leaves, the press completes here and the look is gone.
    // With firstUp 1 the look stays until finger 0 lifts. The log ends up the same in both runs.
    EXPECT_EQ(a->IsPressed(), firstUp == 1) << "the press is the first finger's";
    Up(1 - firstUp, At(*a));
    Step();
    EXPECT_EQ(log, full);
    EXPECT_EQ(Sounds().size(), 1u);
    EXPECT_FALSE(a->IsPressed());
  }

  // The next press is the button's again, whichever finger makes it.
  log.clear();
  Down(1, At(*a));
  Step();
  Up(1, At(*a));
  Step();
  EXPECT_EQ(log, full);

  // A press whose release never came does not hold the button once its finger is gone.
  log.clear();
  // The event goes straight to the button and not through the input system, so no release ever
  // follows for finger 7. It accounts for the first of the two "A down" entries; the tap adds the
  // second and then completes normally.
  engine::PointerEventData lost;
  lost.pointerId = 7;
  a->OnPointerDown(lost);
  Tap(*a);
  EXPECT_EQ(log, (Log{"A down", "A down", "A up", "A toolkit click", "A click"}));
}

TEST_F(ButtonTest, APressThatStoppedCountingDoesNotKeepThePressedLook) {
  CompleteTutorial(true);
  // An empty callback is enough: the hold turns into a long press because a callback is set and
  // the tutorial is completed.
  a->OnLongPressCallback = [] {};
  Down(0, At(*a));
  Step(30);
  EXPECT_TRUE(a->IsPressed()) << "still held after the long press";
  Up(0, At(*a));
  Step();
  EXPECT_FALSE(a->IsPressed()) << "after a long press";
  EXPECT_EQ(log, (Log{"A down"}));
}

TEST_F(ButtonTest, AHoldOfTheIntervalFiresTheLongPressOnceAndSilencesTheRest) {
  CompleteTutorial(true);
  int longPresses = 0;
  a->OnLongPressCallback = [&] { ++longPresses; };
  // With the time scale at zero, scaled time stands still, so the callback can come due only if
  // the hold is measured in unscaled time.
  engine::Time::SetTimeScale(0);  // held in unscaled time
  Down(0, At(*a));
  Step(2, 0.1);
  EXPECT_EQ(longPresses, 0);
  Step(1, 0.1);  // 0.3 s with the frame of the press
  EXPECT_EQ(longPresses, 1);
  Step(10, 0.1);
  EXPECT_EQ(longPresses, 1);
  // A drag now does not move the enclosing list: the press let go of it.
  for (float y : {40.0f, 80.0f, 120.0f}) {
    app().input().PointerMove(0, At(*a) + Vector2{0, y});
    Step();
  }
  EXPECT_EQ(scroll->content->anchoredPosition.y, 0);
  Up(0, At(*a));
  Step();
  EXPECT_EQ(log, (Log{"A down"})) << "no up, no click after the long press";
  EXPECT_TRUE(Sounds().empty());

  log.clear();
  // Four frames of 0.1 s stay below 0.5 s, so this hold ends as a click. The counter is not reset
  // between the holds, so the 1 expected below is still the first hold's.
  a->RequiredLongPressIntervalSec = 0.5f;
  Down(0, At(*a));
  Step(4, 0.1);
  Up(0, At(*a));
  Step();
  EXPECT_EQ(longPresses, 1) << "released before the interval";
  EXPECT_EQ(log.back(), "A click");
}

// Each case lacks one of the two conditions of a long press: the first has no callback, the second
// an unfinished tutorial.
TEST_F(ButtonTest, WithoutALongPressCallbackOrDuringTheTutorialAHoldIsAClick) {
  struct Case {
    bool completed;
    bool withCallback;
  };
  for (Case c : {Case{true, false}, Case{false, true}}) {
    SCOPED_TRACE(c.completed);
    log.clear();
    CompleteTutorial(c.completed);
    int longPresses = 0;
    a->OnLongPressCallback = c.withCallback ? std::function<void()>([&] { ++longPresses; }) : nullptr;
    Down(0, At(*a));
    Step(60);
    Up(0, At(*a));
    Step();
    EXPECT_EQ(longPresses, 0);
    EXPECT_EQ(log, (Log{"A down", "A up", "A toolkit click", "A click"}));
  }
}

TEST_F(ButtonTest, OnlyTheTutorialBoundButtonReactsAndADestroyedOneCountsAsNone) {
  BlockMultiTouchButton::BindTutorialButton(b);
  Down(0, At(*a));
  Step();
  EXPECT_FALSE(a->IsPressed());
  Up(0, At(*a));
  Step();
  EXPECT_TRUE(log.empty());
  Tap(*b);
  EXPECT_EQ(log, (Log{"B down", "B up", "B toolkit click", "B click"}));

  log.clear();
  // From here on b points to a destroyed object, so the rest of the test uses only a. Destruction
  // is not an unbinding: the log checked below has no highlight entry.
  engine::Destroy(b->gameObject());
  Step();
  Tap(*a);
  EXPECT_EQ(log, (Log{"A down", "A up", "A toolkit click", "A click"})) << "the binding died with its button";

  log.clear();
  BlockMultiTouchButton::BindTutorialButton(a);
  // The single entry expected below comes from the unbinding; binding a button does not run the
  // hook.
  BlockMultiTouchButton::UnbindTutorialButton();
  EXPECT_EQ(BlockMultiTouchButton::TutorialBoundButton(), nullptr);
  EXPECT_EQ(log, (Log{"highlight hidden"}));
}

TEST_F(ButtonTest, EachSoundTypePlaysItsClipAndNonePlaysNothing) {
  struct Case {
    ButtonSeType type;
    engine::AudioClipPtr clip;
  };
  for (Case c : {Case{ButtonSeType::Common, audio->_commonButtonSe}, Case{ButtonSeType::Ok, audio->_okButtonSe},
                 Case{ButtonSeType::Cancel, audio->_cancelButtonSe}, Case{ButtonSeType::None, nullptr}}) {
    SCOPED_TRACE(static_cast<int>(c.type));
    audio->StopAllSe();
    a->_seType = c.type;
    Tap(*a);
    EXPECT_EQ(log.back(), "A click");
    // A null clip stands for silence: the None case expects a click in the log but an empty list
    // of sounds.
    EXPECT_EQ(Sounds(), c.clip ? Log{c.clip->name()} : Log{});
  }
}

TEST_F(ButtonTest, ACommonButtonSwitchedOffIsGreyAndReceivesNothing) {
  a->SetEnabledAsCommonButton(false);
  auto* image = a->GetComponent<engine::Image>();
  EXPECT_EQ(image->color, BlockMultiTouchButton::CommonButtonOffColor);
  Tap(*a);
  EXPECT_TRUE(log.empty());
  a->SetEnabledAsCommonButton(true);
  EXPECT_EQ(image->color, BlockMultiTouchButton::CommonButtonOnColor);
  Tap(*a);
  EXPECT_EQ(log.back(), "A click");

  // Switched off while held: the press ends there.
  log.clear();
  Down(0, At(*a));
  Step();
  a->SetEnabledAsCommonButton(false);
  Step();
  // The button is on again before the finger lifts, so a press that was merely suspended would
  // still click. The lone down entry shows that it was dropped.
  a->SetEnabledAsCommonButton(true);
  Up(0, At(*a));
  Step();
  EXPECT_EQ(log, (Log{"A down"}));
}

}  // namespace
}  // namespace Vantor::testing
