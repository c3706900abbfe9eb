/*
 * Sends taps, drags and raw pointer events through the engine and checks which object receives
 * them. The fixture loads a scene with a 400-unit Back button and a 200-unit Front button on the
 * same centre, so the middle hits Front and a point 150 to the side hits only Back. Tests reach
 * objects by paths that begin with the scene's name and add overlays, masks or groups to change
 * the outcome. Input takes effect as frames run, which is why the driver is given the fixture's
 * Step.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/testing/EngineFixture.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

using namespace engine;

namespace {

// Counts the drag callbacks, so a test can tell a drag that never began from one that began and
// ended.
struct DragLog : Component, IBeginDragHandler, IDragHandler, IEndDragHandler {
  int begin = 0, drag = 0, end = 0;
  void OnBeginDrag(PointerEventData&) override { ++begin; }
  void OnDrag(PointerEventData&) override { ++drag; }
  void OnEndDrag(PointerEventData&) override { ++end; }
};

class InputTest : public engine::testing::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // The scene is built inside this callback. Front is created after Back and therefore lies
    // above it.
    SceneRegistry::Register("Screen", [](Scene& s) {
      auto& root = GameObject::CreateIn(s, "Canvas");
      root.AddComponent<Canvas>().sortingOrder = 0;
      auto& back = GameObject::Create("Back", &root);
      back.AddComponent<Image>();
      back.transform().sizeDelta = {400, 400};
      back.AddComponent<Button>();
      auto& front = GameObject::Create("Front", &root);
      front.transform().sizeDelta = {200, 200};
      front.AddComponent<Image>();
      auto& label = GameObject::Create("Label", &front);
      label.AddComponent<Label>().text = "<color=#ff0000>Go</color>";
      // Without this the label would be the topmost graphic in the middle of the button.
      label.GetComponent<Label>()->raycastTarget = false;
      front.AddComponent<Button>();
    });
    // The load is asynchronous and its result is let go. The Step after it runs the frame that
    // brings the scene in, so tests can look up objects straight away.
    SceneManager::LoadSceneAsync("Screen").Forget();
    Step();
  }
  Button& ButtonAt(const char* path) { return *driver.Get(path).GetComponent<Button>(); }
  engine::testing::UiDriver driver{[this] { Step(); }};
};

TEST_F(InputTest, TapGoesToTheTopmostTargetOnly) {
  int front = 0, back = 0;
  ButtonAt("Screen/Canvas/Front").onClick.AddListener([&] { ++front; });
  ButtonAt("Screen/Canvas/Back").onClick.AddListener([&] { ++back; });
  driver.Tap("Screen/Canvas/Front");
  EXPECT_EQ(front, 1);
  EXPECT_EQ(back, 0);
  // x = 690 lies outside Front, which spans 440 to 640, and inside Back, which spans 340 to 740.
  driver.TapAt({540 + 150, 960});
  EXPECT_EQ(back, 1) << "outside the front button, the back one is hit";
  EXPECT_EQ(driver.ReadLabel("Screen/Canvas/Front/Label"), "Go");
}

TEST_F(InputTest, HigherSortingOrderWinsAcrossCanvases) {
  auto& overlay = GameObject::Create("Overlay");
  overlay.AddComponent<Canvas>().sortingOrder = 10;
  auto& blocker = GameObject::Create("Blocker", &overlay);
  blocker.transform().Stretch();
  // Fully transparent, yet still a raycast target: the colour plays no part in the hit test.
  blocker.AddComponent<Image>().color = Color::Clear();
  int front = 0;
  ButtonAt("Screen/Canvas/Front").onClick.AddListener([&] { ++front; });
  const Vector2 at = engine::testing::UiDriver::CenterOf(driver.Get("Screen/Canvas/Front"));
  driver.TapAt(at);
  EXPECT_EQ(front, 0) << "a transparent image on a higher canvas swallows the tap";
  blocker.SetActive(false);
  driver.Tap("Screen/Canvas/Front");
  EXPECT_EQ(front, 1);
}

// Separates the two switches of a group. Turning off interactable still stops the pointer at
// Front, while turning off blocksRaycasts lets it reach Back underneath.
TEST_F(InputTest, GroupsAndInteractableGateClicks) {
  int front = 0, back = 0;
  ButtonAt("Screen/Canvas/Front").onClick.AddListener([&] { ++front; });
  ButtonAt("Screen/Canvas/Back").onClick.AddListener([&] { ++back; });
  auto& group = driver.Get("Screen/Canvas/Front").AddComponent<CanvasGroup>();
  group.interactable = false;
  driver.Tap("Screen/Canvas/Front");
  EXPECT_EQ(front, 0) << "not interactable: the press is eaten, nothing clicks";
  EXPECT_EQ(back, 0);
  group.blocksRaycasts = false;
  driver.TapAt(engine::testing::UiDriver::CenterOf(driver.Get("Screen/Canvas/Front")));
  EXPECT_EQ(back, 1) << "not blocking raycasts: the press falls through";
}

TEST_F(InputTest, MovingOffBeforeReleaseDoesNotClick) {
  int front = 0;
  ButtonAt("Screen/Canvas/Front").onClick.AddListener([&] { ++front; });
  // The release point lies outside both buttons, so the press and the release have no target in
  // common.
  driver.Drag(engine::testing::UiDriver::CenterOf(driver.Get("Screen/Canvas/Front")), {10, 10});
  EXPECT_EQ(front, 0);
}

TEST_F(InputTest, DragsBeginPastTheThresholdAndEndOnRelease) {
  auto& d = driver.Get("Screen/Canvas/Back").AddComponent<DragLog>();
  Vector2 c = engine::testing::UiDriver::CenterOf(driver.Get("Screen/Canvas/Back"));
  // Starts 150 to the side of the centre, where Front doesn't cover Back, so the press lands on
  // the object with the log.
  driver.Drag(c + Vector2(150, 0), c + Vector2(150, 5), 2);
  EXPECT_EQ(d.begin, 0) << "5 pixels stay under the drag threshold";
  driver.Drag(c + Vector2(150, 0), c + Vector2(150, 100), 4);
  EXPECT_EQ(d.begin, 1);
  // A lower bound, since the number of drag calls depends on the step at which the threshold is
  // passed.
  EXPECT_GE(d.drag, 3);
  EXPECT_EQ(d.end, 1);
}

TEST_F(InputTest, MaskClipsRaycasts) {
  auto& mask = GameObject::Create("Mask", &driver.Get("Screen/Canvas"));
  mask.transform().sizeDelta = {100, 100};
  mask.AddComponent<RectMask2D>();
  auto& big = GameObject::Create("Big", &mask);
  // Large enough to cover both probed points, so only the mask, which spans 490 to 590, can keep
  // it from being hit at x = 690.
  big.transform().sizeDelta = {1000, 1000};
  big.AddComponent<Image>();
  auto* raycast = &app().events();
  EXPECT_EQ(raycast->Raycast({540, 960}), &big);
  EXPECT_EQ(raycast->Raycast({540 + 150, 960})->name(), "Back") << "outside the mask, big is not hit";
}

TEST_F(InputTest, AnObjectScaledToNothingIsNeverHit) {
  // A popup before its show animation: full screen, scale 0.
  auto& overlay = GameObject::Create("Overlay");
  overlay.AddComponent<Canvas>().sortingOrder = 10;
  auto& popup = GameObject::Create("Popup", &overlay);
  popup.transform().Stretch();
  popup.transform().localScale = {0, 0, 1};
  popup.AddComponent<Image>();
  auto& events = app().events();
  for (Vector2 p : {Vector2(100, 100), Vector2(540, 960), Vector2(1000, 1800)})
    EXPECT_NE(events.Raycast(p), &popup) << p.x << "," << p.y;
  // The control: at full scale the same popup is hit at a point that missed it before, so the
  // misses came from the scale alone.
  popup.transform().localScale = {1, 1, 1};
  EXPECT_EQ(events.Raycast({100, 100}), &popup);
}

// Stands for a graphic whose own hit test fails. The raycast has to skip it and go on to what lies
// below.
struct ThrowingHitTest : Image {
  bool IsRaycastLocationValid(Vector2) const override { throw std::runtime_error("bad shape"); }
};

TEST_F(InputTest, AThrowingHitTestIsReportedAndThePressGoesBelow) {
  int back = 0;
  ButtonAt("Screen/Canvas/Back").onClick.AddListener([&] { ++back; });
  auto& cover = GameObject::Create("Cover", &driver.Get("Screen/Canvas"));
  cover.transform().Stretch();
  cover.AddComponent<ThrowingHitTest>();
  driver.TapAt({540 + 150, 960});
  EXPECT_EQ(back, 1) << "the frame went on and the tap reached the button below";
  ASSERT_FALSE(reportedExceptions().empty());
  // A tap can raycast more than once, so the number of reports is left open and only their text is
  // checked.
  for (auto& r : reportedExceptions()) EXPECT_EQ(r, "hit test: bad shape");
  Step();
}

// Feeds pointer events directly and runs a frame after each, because down, held and up are states
// of a particular frame.
TEST_F(InputTest, TouchListCountsAMousePressAsOneTouch) {
  app().input().PointerDown(0, {5, 5});
  Step();
  EXPECT_EQ(Input::TouchCount(), 1);
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  app().input().PointerMove(0, {15, 5});
  Step();
  // The move from x = 5 to 15 shows as a delta of 10 within that frame.
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(10, 0));
  EXPECT_TRUE(Input::GetMouseButton(0));
  app().input().PointerUp(0, {15, 5});
  Step();
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  // One more frame after the release, and the touch is gone from the list.
  Step();
  EXPECT_EQ(Input::TouchCount(), 0);
}

}  // namespace
