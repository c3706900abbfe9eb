/*
 * Drives a small canvas through UiDriver as fingers would and checks the pointer events that
 * arrive, the waits, the searches and the text dump of the object tree. The fixture builds two
 * buttons that log their events, and the driver is given a function that steps the engine, so each
 * gesture or wait runs real frames. When a gesture cannot reach its target or a wait runs out,
 * UiDriverError must say what was in the way. The pointer and search tests run at several screen
 * sizes, so canvas distances go through Scaled before they are used as screen distances.
 */
#include "engine/testing/UiDriver.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/testing/Golden.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiFixtures.h"

using namespace engine;
using engine::testing::UiDriver;
using engine::testing::UiDriverError;
using ::testing::HasSubstr;

namespace {

// Every pointer event it gets, as "<finger>:<event>", with the unscaled time of each.
struct PointerLog : Component,
                    IPointerDownHandler,
                    IPointerUpHandler,
                    IPointerClickHandler,
                    IBeginDragHandler,
                    IDragHandler,
                    IEndDragHandler {
  std::vector<std::string> events;
  std::vector<double> times;
  // Starts at a value no test expects, so a drag end that never arrived cannot pass for a movement
  // of zero.
  Vector2 endDelta{-1, -1};
  // Adds to events and times together, so the same index in both describes one event.
  void Record(const PointerEventData& data, const char* what) {
    events.push_back(std::to_string(data.pointerId) + ":" + what);
    times.push_back(Time::UnscaledTime());
  }
  void OnPointerDown(PointerEventData& d) override { Record(d, "down"); }
  void OnPointerUp(PointerEventData& d) override { Record(d, "up"); }
  void OnPointerClick(PointerEventData& d) override { Record(d, "click"); }
  void OnBeginDrag(PointerEventData& d) override { Record(d, "begin"); }
  void OnDrag(PointerEventData& d) override { Record(d, "drag"); }
  void OnEndDrag(PointerEventData& d) override {
    Record(d, "end");
    endDelta = d.delta;
  }
};

// Two buttons side by side on a canvas scaled from 1080 x 1920, at every screen size.
class UiDriverTest : public engine::testing::ScaledCanvasFixture {
 protected:
  // The base SetUp must run first, since Button parents its objects to canvasObject. At 400 wide
  // and centred on -300 and 300, the buttons span -500 to -100 and 100 to 500, so they do not
  // overlap.
  void SetUp() override {
    ScaledCanvasFixture::SetUp();
    left = &Button("Left", {-300, 0});
    right = &Button("Right", {300, 0});
  }
  GameObject& Button(const char* name, Vector2 position) {
    GameObject& g = GameObject::Create(name, canvasObject);
    g.transform().sizeDelta = {400, 200};
    g.transform().anchoredPosition = position;
    // The image is what a press hits. The label covers the whole button, so its raycastTarget is
    // turned off below to keep it from taking the press.
    g.AddComponent<Image>();
    GameObject& label = GameObject::Create("Label", &g);
    label.transform().Stretch();
    Label& text = label.AddComponent<Label>();
    // The bold tags let the text tests show that labels are read without their markup.
    text.text = std::string("<b>") + name + "</b>";
    text.raycastTarget = false;
    g.AddComponent<PointerLog>();
    return g;
  }
  // A full-screen transparent image on a canvas above the screen's.
  GameObject& Overlay() {
    GameObject& overlay = GameObject::Create("Overlay");
    // Sorting order 10 puts this canvas in front of the buttons. Its image is fully transparent
    // but still takes presses, so it blocks without being seen.
    overlay.AddComponent<Canvas>().sortingOrder = 10;
    overlay.AddComponent<CanvasScaler>().referenceResolution = {1080, 1920};
    GameObject& blocker = GameObject::Create("Blocker", &overlay);
    blocker.transform().Stretch();
    blocker.AddComponent<Image>().color = Color::Clear();
    return overlay;
  }
  // Works only for objects made by Button or given a PointerLog by the test, because the component
  // is not checked for null.
  static std::vector<std::string>& Events(GameObject& g) { return g.GetComponent<PointerLog>()->events; }
  // The screen distance of a canvas distance.
  float Scaled(float units) const { return units * canvas->scaleFactor(); }

  GameObject* left = nullptr;
  GameObject* right = nullptr;
  // The driver advances frames only through this function, so the test decides how long a frame
  // lasts.
  UiDriver driver{[this] { Step(); }};
};

INSTANTIATE_TEST_SUITE_P(ScreenSizes, UiDriverTest,
                         ::testing::Values(Vector2(1080, 1920), Vector2(1440, 2560), Vector2(1920, 1080)),
                         [](const ::testing::TestParamInfo<Vector2>& info) {
                           // GoogleTest allows only letters, digits and underscores in these
                           // names, so the sizes are cast to whole numbers, as in 1080x1920.
                           return std::to_string(static_cast<int>(info.param.x)) + "x" +
                                  std::to_string(static_cast<int>(info.param.y));
                         });

TEST_P(UiDriverTest, ATapReachesItsTargetOrFailsNamingWhatItHit) {
  driver.Tap("Empty/Canvas/Left");
  EXPECT_EQ(Events(*left), (std::vector<std::string>{"0:down", "0:up", "0:click"}));

  GameObject& overlay = Overlay();
  // The driver checks what lies under the point before it presses. That is why the log still holds
  // three events after the failure.
  EXPECT_THAT([&] { driver.Tap(*left); },
              ::testing::ThrowsMessage<UiDriverError>(HasSubstr("lands on 'Empty/Overlay/Blocker'")));
  EXPECT_EQ(Events(*left).size(), 3u) << "nothing was pressed";
  // The blocker is switched off so that the checks below fail for their own reasons and not
  // because of it.
  overlay.SetActive(false);

  // The label's parent is the left button itself, so this is a second successful tap and the count
  // goes from 3 to 6.
  driver.Tap(*left->FindChild("Label")->parent());
  EXPECT_EQ(Events(*left).size(), 6u);
  EXPECT_THAT([&] { driver.Tap(*left->FindChild("Label")); },
              ::testing::ThrowsMessage<UiDriverError>(HasSubstr("lands on 'Empty/Canvas/Left'")))
      << "a label that takes no raycasts is not what a press reaches";

  right->SetActive(false);
  EXPECT_THAT([&] { driver.Tap(*right); }, ::testing::ThrowsMessage<UiDriverError>(HasSubstr("is not active")));
  // Made active again first, or the next tap would fail as inactive and never get as far as the
  // zero scale.
  right->SetActive(true);
  right->transform().localScale = {0, 0, 1};
  EXPECT_THAT([&] { driver.Tap(*right); }, ::testing::ThrowsMessage<UiDriverError>(HasSubstr("lands on nothing")))
      << "scaled to nothing, as a popup before its show animation";
  EXPECT_TRUE(Events(*right).empty());
  EXPECT_THAT([&] { driver.Tap("Empty/Canvas/Nowhere"); },
              ::testing::ThrowsMessage<UiDriverError>(HasSubstr("no object at 'Empty/Canvas/Nowhere'")));
}

TEST_P(UiDriverTest, FingersPressMoveAndLiftApartAndATapTakesTheNextFreeFinger) {
  driver.Down(0, *left);
  driver.Down(1, *right);
  EXPECT_EQ(Input::TouchCount(), 2);
  driver.Tap(*right);
  EXPECT_EQ(Events(*right), (std::vector<std::string>{"1:down", "2:down", "2:up", "2:click"}))
      << "fingers 0 and 1 are down, so the tap is finger 2's";
  driver.Up(1);
  // The finger moves 50 units up from the centre of a button 200 high, so it stays inside. The
  // release therefore gives a click as well as the end of the drag.
  driver.Move(0, UiDriver::CenterOf(*left) + Vector2(0, Scaled(50)));
  driver.Up(0);
  EXPECT_EQ(Events(*left), (std::vector<std::string>{"0:down", "0:begin", "0:drag", "0:up", "0:click", "0:end"}));
  // The count is read one frame after the last lift, once the released touch has left the input.
  Step();
  EXPECT_EQ(Input::TouchCount(), 0) << "every finger has lifted";

  EXPECT_THAT([&] { driver.Up(3); }, ::testing::ThrowsMessage<UiDriverError>(HasSubstr("finger 3 is not down")));
  EXPECT_THAT([&] { driver.Move(3, {}); }, ::testing::ThrowsMessage<UiDriverError>(HasSubstr("finger 3 is not down")));
  // A finger can also be put down at a bare screen point, with no target to check.
  driver.Down(3, {10, 10});
  EXPECT_THAT([&] { driver.Down(3, {10, 10}); },
              ::testing::ThrowsMessage<UiDriverError>(HasSubstr("finger 3 is already down")));
  driver.Up(3, {20, 20});
}

TEST_P(UiDriverTest, ADragEndsWithItsLastMovementSoThatItsVelocityCounts) {
  const Vector2 from = UiDriver::CenterOf(*left), to = from + Vector2(Scaled(80), 0);
  // Four steps over 80 units are 20 units each. Three are sent as moves and the last comes with
  // the release, so the end event carries a delta of 20 rather than 0.
  driver.Drag(from, to, 4);
  auto& log = *left->GetComponent<PointerLog>();
  EXPECT_EQ(log.events,
            (std::vector<std::string>{"0:down", "0:begin", "0:drag", "0:drag", "0:drag", "0:up", "0:click", "0:end"}))
      << "three movements, then the lift, still on the button";
  EXPECT_NEAR(log.endDelta.x, Scaled(20), 1e-3) << "the release moved the last quarter";
  EXPECT_EQ(log.endDelta.y, 0);

  // A scroll view flicked by the driver carries on after the finger has lifted.
  GameObject& view = GameObject::Create("View", canvasObject);
  view.transform().sizeDelta = {600, 600};
  // Without a graphic of its own the view would not be hit by the drag.
  view.AddComponent<Image>();
  GameObject& content = GameObject::Create("Content", &view);
  // The content is 3000 high in a view of 600, which leaves room to keep scrolling after the
  // release.
  content.transform().sizeDelta = {600, 3000};
  ScrollRect& scroll = view.AddComponent<ScrollRect>();
  scroll.content = &content.transform();
  scroll.horizontal = false;
  const Vector2 c = UiDriver::CenterOf(view);
  driver.Drag(c, c + Vector2(0, Scaled(200)), 5);
  // Read before any further frame, so this is the speed left over from the drag itself.
  EXPECT_GT(scroll.velocity.y, 0);
  const float released = content.transform().anchoredPosition.y;
  Step(5);
  EXPECT_GT(content.transform().anchoredPosition.y, released) << "it coasts";
}

TEST_P(UiDriverTest, ALongPressHoldsForItsSecondsOfTheStepsTime) {
  for (double dt : {1.0 / 60, 1.0 / 30, 0.1}) {
    SCOPED_TRACE(dt);
    // A driver of its own is needed because the fixture's driver steps with the default frame
    // time, not dt.
    UiDriver slow([this, dt] { Step(1, dt); });
    auto& log = *left->GetComponent<PointerLog>();
    // The same button serves all rounds, so the log is cleared to make entries 0 and 1 this
    // round's press and release.
    log.events.clear();
    log.times.clear();
    slow.LongPress(*left, 0.5);
    ASSERT_EQ(log.events, (std::vector<std::string>{"0:down", "0:up", "0:click"}));
    const double held = log.times[1] - log.times[0];
    // The hold may overrun by less than one frame: with dt = 0.1 it must last at least 0.5 s and
    // less than 0.6 s. The small allowance absorbs rounding in the summed times.
    EXPECT_GE(held, 0.5 - 1e-9);
    EXPECT_LT(held, 0.5 + dt);
  }
  Overlay();
  // A long press makes the same check for something in the way as a tap does.
  EXPECT_THAT([&] { driver.LongPress(*left, 1); }, ::testing::ThrowsMessage<UiDriverError>(HasSubstr("Blocker")));
}

TEST_P(UiDriverTest, WaitsEndWhenTheBusyChecksClearOrFailNamingWhatStayedBusy) {
  int busyFor = 3;
  // A busy check returns a description of the work, or an empty text when there is none. The
  // second check is always idle, so it adds nothing to the message.
  driver.AddBusyCheck([&] { return busyFor > 0 ? "the test's work (" + std::to_string(busyFor) + ")" : ""; });
  driver.AddBusyCheck([] { return std::string(); });
  const int before = Time::FrameCount();
  EXPECT_EQ(driver.Busy(), "the test's work (3)");
  // Each step of this driver also takes one off busyFor, so three frames clear the work. WaitIdle
  // must return at once then, without an extra frame.
  UiDriver countdown([&] {
    Step();
    --busyFor;
  });
  countdown.AddBusyCheck([&] { return busyFor > 0 ? std::string("counting") : std::string(); });
  countdown.WaitIdle();
  EXPECT_EQ(Time::FrameCount() - before, 3);
  EXPECT_EQ(driver.Busy(), "");

  // The fixture's driver does not count busyFor down, so this work never ends and the wait has to
  // give up at its limit.
  busyFor = 1000;
  EXPECT_THAT([&] { driver.WaitIdle(20); },
              ::testing::ThrowsMessage<UiDriverError>(HasSubstr("after 20 frames, still busy: the test's work (1000)")));
  EXPECT_THAT([&] { driver.WaitUntil([] { return false; }, "the moon", 5); },
              ::testing::ThrowsMessage<UiDriverError>(HasSubstr("still waiting for the moon")));
  // Cleared because WaitForScene also waits for the busy checks.
  busyFor = 0;

  SceneRegistry::Register("Next", [](Scene& s) { GameObject::CreateIn(s, "Root"); });
  // Additive loading keeps the Empty scene, which is why the message below lists both. Nothing
  // awaits the task; the driver's frames carry it to its end.
  SceneManager::LoadSceneAsync("Next", LoadSceneMode::Additive).Forget();
  driver.WaitForScene("Next");
  EXPECT_NE(UiDriver::Find("Next/Root"), nullptr);
  EXPECT_THAT([&] { driver.WaitForScene("Never", 10); },
              ::testing::ThrowsMessage<UiDriverError>(HasSubstr("loaded: Empty, Next")));
  // Next is already loaded and on top, so only the busy check can make this wait fail.
  busyFor = 1000;
  EXPECT_THAT([&] { driver.WaitForScene("Next", 10); },
              ::testing::ThrowsMessage<UiDriverError>(HasSubstr("busy: the test's work")))
      << "the top scene alone is not enough while the screen is busy";
}

TEST_P(UiDriverTest, ShownTextsAreTheVisibleLabelsInDrawOrder) {
  // Made first but drawn last: its canvas sorts above the screen's.
  GameObject& top = GameObject::Create("Top");
  top.AddComponent<Canvas>().sortingOrder = 5;
  top.AddComponent<CanvasScaler>().referenceResolution = {1080, 1920};
  GameObject& topLabel = GameObject::Create("Toast", &top);
  topLabel.AddComponent<Label>().text = "Saved";
  // Placed first in the hierarchy, so listing by hierarchy alone would put Saved at the front.
  // Only the sorting order of its canvas puts it last.
  top.SetAsFirstSibling();

  // The return type is spelled out because plain auto would drop the reference. Callers go on to
  // change the returned object, each in the one way that should hide or keep its label.
  auto add = [&](const char* name, const char* text, GameObject* parent = nullptr) -> GameObject& {
    GameObject& g = GameObject::Create(name, parent ? parent : canvasObject);
    g.transform().sizeDelta = {300, 80};
    g.AddComponent<Label>().text = text;
    return g;
  };
  add("Inactive", "hidden").SetActive(false);
  add("Disabled", "disabled").GetComponent<Label>()->SetEnabled(false);
  add("Clear", "clear").GetComponent<Label>()->color = Color::Clear();
  add("Faded", "faded").AddComponent<CanvasGroup>().alpha = 0;
  // A label holding only spaces and line breaks does not count as shown.
  add("Blank", " \n ");
  add("Nothing", "scaled away").transform().localScale = {0, 0, 1};
  add("Away", "off the screen").transform().anchoredPosition = {5000, 0};
  // The mask is 300 by 80 and its own label is empty, so it adds no text. Inside sits at its
  // centre, while Outside is moved 500 units up and is clipped completely.
  GameObject& mask = add("Mask", "");
  mask.AddComponent<RectMask2D>();
  add("Inside", "in the mask", &mask);
  add("Outside", "clipped", &mask).transform().anchoredPosition = {0, 500};
  // Half alpha still counts as shown, unlike the zero alpha above, and the colour tags are left
  // out of the text.
  add("Half", "<color=#ff0000>half</color> faded").AddComponent<CanvasGroup>().alpha = 0.5f;

  EXPECT_EQ(UiDriver::ShownTexts(), (std::vector<std::string>{"Left", "Right", "in the mask", "half faded", "Saved"}));
  // Given a root, the search covers only the labels beneath it.
  EXPECT_EQ(UiDriver::ShownTexts(right), std::vector<std::string>{"Right"});

  EXPECT_EQ(UiDriver::FindByText("half faded"), UiDriver::Find("Empty/Canvas/Half"));
  EXPECT_EQ(UiDriver::FindByText("hidden"), nullptr) << "an inactive label is not found";
  EXPECT_EQ(UiDriver::FindByText("Left", right), nullptr);
  // The object returned is the one that holds the label, not the button around it.
  EXPECT_EQ(&UiDriver::GetByText("Right"), right->FindChild("Label"));
  EXPECT_THAT([] { UiDriver::GetByText("clipped"); },
              ::testing::ThrowsMessage<UiDriverError>(HasSubstr(
                  "no shown label reads \"clipped\"; "
                  "shown: \"Left\", \"Right\", \"in the mask\", \"half faded\", \"Saved\"")));
}

TEST_P(UiDriverTest, FindAllGathersTheActiveComponentsDepthFirst) {
  GameObject& inner = GameObject::Create("Inner", left);
  inner.AddComponent<PointerLog>();
  GameObject& off = GameObject::Create("Off", left);
  off.AddComponent<PointerLog>();
  off.SetActive(false);
  std::vector<GameObject*> found;
  for (PointerLog* log : UiDriver::FindAll<PointerLog>(*left)) found.push_back(&log->gameObject());
  // A parent comes before its children, and Off is left out although it has the component.
  EXPECT_EQ(found, (std::vector<GameObject*>{left, &inner}));

  GameObject& kept = GameObject::Create("Kept");
  kept.AddComponent<PointerLog>();
  // Moves the object into the persistent scene, so its path starts with that scene's name instead
  // of Empty.
  DontDestroyOnLoad(kept);
  found.clear();
  for (PointerLog* log : UiDriver::FindAll<PointerLog>()) found.push_back(&log->gameObject());
  // Inner comes before Right because the whole of Left is walked before its sibling.
  EXPECT_EQ(found, (std::vector<GameObject*>{left, &inner, right, &kept})) << "the persistent scene comes last";
  EXPECT_EQ(UiDriver::PathOf(kept), "DontDestroyOnLoad/Kept");
  EXPECT_EQ(UiDriver::PathOf(inner), "Empty/Canvas/Left/Inner");
}

// The tree dump is compared at the reference size only: its rectangles are screen pixels.
class UiDriverDumpTest : public engine::testing::EmptySceneFixture {};

TEST_F(UiDriverDumpTest, TheTreeDumpReadsAsItsGoldenFile) {
  GameObject& canvasObject = GameObject::Create("Canvas");
  canvasObject.AddComponent<Canvas>();
  canvasObject.AddComponent<CanvasScaler>().referenceResolution = {1080, 1920};
  GameObject& popup = GameObject::Create("Popup", &canvasObject);
  // The fractions here and in the position bring the dump's number formatting into the comparison.
  popup.transform().sizeDelta = {800.04f, 600};
  popup.transform().anchoredPosition = {0.25f, -100};
  popup.AddComponent<CanvasGroup>().alpha = 0.5f;
  popup.AddComponent<Image>();
  GameObject& title = GameObject::Create("Title", &popup);
  title.transform().sizeDelta = {700, 100};
  title.transform().anchoredPosition = {0, 200};
  // Markup, quotes and a line break in one text pin down how the dump writes a label on its line.
  title.AddComponent<Label>().text = "<b>Say \"hi\"</b>\nto all";
  GameObject& closed = GameObject::Create("Closed", &popup);
  // Closed gets a child so that the golden file also fixes how the dump treats an inactive branch.
  GameObject::Create("NeverShown", &closed);
  closed.SetActive(false);
  const char* golden = "tests/engine/testing/golden/DumpTree.txt";
  EXPECT_TRUE(engine::testing::MatchesGolden(UiDriver::DumpTree(canvasObject), golden));

  // Compared, never written, even while the golden files are being rewritten.
  const char* update = std::getenv(engine::testing::kUpdateGoldenVariable);
  // The value is copied because the pointer from getenv may no longer be valid once the
  // environment changes. Afterwards update is only tested for null.
  const std::string kept = update ? update : "";
  // With the variable still set, the wrong text below would be written over the golden file
  // instead of being compared with it.
  unsetenv(engine::testing::kUpdateGoldenVariable);
  const auto wrong = engine::testing::MatchesGolden("Canvas [0 0 1080 1920]\n  Other\n", golden);
  EXPECT_FALSE(wrong);
  EXPECT_THAT(wrong.message(), HasSubstr("differs at line 2"));
  EXPECT_THAT(wrong.message(), HasSubstr("now:    \"  Other\""));
  const auto missing = engine::testing::MatchesGolden("x", "tests/engine/testing/golden/Missing.txt");
  EXPECT_FALSE(missing);
  EXPECT_THAT(missing.message(), HasSubstr("no golden file"));
  // The checks above are EXPECTs, which do not leave the test on failure, so this line is still
  // reached. A variable that was not set before stays unset.
  if (update) setenv(engine::testing::kUpdateGoldenVariable, kept.c_str(), 1);
}

}  // namespace
