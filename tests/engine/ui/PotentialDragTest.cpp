/*
 * Checks when the event system sends the initialize-potential-drag event, and to which handler.
 * Handlers on a small object tree append to the shared list `events`, and the tests compare that
 * list with an exact sequence, so both a missing and an extra event fail. SetUp empties the list
 * and loads the scene; a test then queues pointer input, or lets the driver do it, and runs frames
 * so that the input turns into events.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/testing/EngineFixture.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

namespace {

// Global because the handlers have no way to reach the fixture. It outlives a test, so SetUp has
// to clear it or entries would carry over into the next one.
std::vector<std::string> events;

// Logs "<object>:<event>" for every pointer event it is sent.
struct Recorder : Component,
                  IPointerDownHandler,
                  IPointerUpHandler,
                  IPointerClickHandler,
                  IBeginDragHandler,
                  IDragHandler,
                  IEndDragHandler,
                  IInitializePotentialDragHandler {
  void Log(const char* what) { events.push_back(name() + ":" + what); }
  void OnPointerDown(PointerEventData&) override { Log("down"); }
  void OnPointerUp(PointerEventData&) override { Log("up"); }
  void OnPointerClick(PointerEventData&) override { Log("click"); }
  void OnBeginDrag(PointerEventData&) override { Log("begin"); }
  void OnDrag(PointerEventData&) override { Log("drag"); }
  void OnEndDrag(PointerEventData&) override { Log("end"); }
  void OnInitializePotentialDrag(PointerEventData& data) override {
    Log("init");
    // Copied out during the call, so the test can check later what was already filled in at the
    // moment the event arrived.
    seenDrag = data.pointerDrag;
    seenPosition = data.pressPosition;
  }
  Ref<GameObject> seenDrag;
  Vector2 seenPosition;
};

// Takes no press and no drag event, so placed on Leaf it can receive its own event while an
// ancestor still gets the press.
struct OnlyPotentialDrag : Component, IInitializePotentialDragHandler {
  void OnInitializePotentialDrag(PointerEventData&) override { events.push_back(name() + ":init"); }
};

// Logs nothing before it throws; a run in which it was called shows up as a reported exception and
// as an absent init entry.
struct ThrowingPotentialDrag : Component, IInitializePotentialDragHandler {
  void OnInitializePotentialDrag(PointerEventData&) override { throw std::runtime_error("broken handler"); }
};

// Canvas > Outer (handler) > Inner (handler) > Leaf (image only); Side is a plain image.
class PotentialDragTest : public engine::testing::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    events.clear();
    // Only Leaf and Side carry an image. The objects with a Recorder have none, so a press lands
    // on Leaf and reaches them by going up the parents.
    SceneRegistry::Register("Screen", [](Scene& s) {
      auto& root = GameObject::CreateIn(s, "Canvas");
      root.AddComponent<Canvas>();
      auto& outer = GameObject::Create("Outer", &root);
      outer.transform().sizeDelta = {600, 600};
      outer.AddComponent<Recorder>();
      auto& inner = GameObject::Create("Inner", &outer);
      inner.transform().sizeDelta = {400, 400};
      inner.AddComponent<Recorder>();
      auto& leaf = GameObject::Create("Leaf", &inner);
      leaf.transform().sizeDelta = {200, 200};
      leaf.AddComponent<Image>();
      auto& side = GameObject::Create("Side", &root);
      // Moved away from Outer, so a press at its center does not hit Leaf. Its only parent is
      // Canvas, which has no handler.
      side.transform().anchoredPosition = {0, 700};
      side.AddComponent<Image>();
    });
    SceneManager::LoadSceneAsync("Screen").Forget();
    // The load is asynchronous; this frame lets it finish before a test looks objects up by path.
    Step();
  }
  GameObject& Get(const char* path) { return driver.Get(path); }
  Vector2 leafCenter() { return engine::testing::UiDriver::CenterOf(Get("Screen/Canvas/Outer/Inner/Leaf")); }
  // Gets the fixture's Step, so that its taps and drags can run frames between their inputs.
  engine::testing::UiDriver driver{[this] { Step(); }};
};

TEST_F(PotentialDragTest, ComesAtThePressAfterPointerDownAndBeforeTheDrag) {
  Vector2 c = leafCenter();
  app().input().PointerDown(0, c);
  // The press gets a frame of its own with no movement, which shows that the event does not wait
  // for a drag to begin.
  Step();
  EXPECT_EQ(events, (std::vector<std::string>{"Inner:down", "Inner:init"}))
      << "the first handler up the chain gets it; it does not bubble further";
  auto& inner = *Get("Screen/Canvas/Outer/Inner").GetComponent<Recorder>();
  // Leaf was pressed, yet the target is Inner, the nearest parent that handles drags.
  EXPECT_EQ(inner.seenDrag.Get(), &Get("Screen/Canvas/Outer/Inner")) << "the drag target is known by then";
  EXPECT_EQ(inner.seenPosition, c);
  // One move of 50 pixels is enough to give both the begin and the first drag in the same frame.
  // On release the order is up, click, end, and a drag that ends over the pressed handler still
  // clicks.
  app().input().PointerMove(0, c + Vector2(0, 50));
  Step();
  app().input().PointerUp(0, c + Vector2(0, 50));
  Step();
  EXPECT_EQ(events, (std::vector<std::string>{"Inner:down", "Inner:init", "Inner:begin", "Inner:drag", "Inner:up",
                                              "Inner:click", "Inner:end"}));
}

TEST_F(PotentialDragTest, EveryPressOfEveryFingerGetsItOnce) {
  Vector2 c = leafCenter();
  driver.TapAt(c);
  auto& input = app().input();
  input.PointerDown(0, c);
  // The second finger goes down in the same frame as the first and never moves. It must get its
  // own event all the same, while the later move of the first finger must not send another: 1 for
  // the tap + 2 = 3.
  input.PointerDown(1, c + Vector2(30, 0));
  Step();
  input.PointerMove(0, c + Vector2(0, 40));
  Step();
  input.PointerUp(0, c + Vector2(0, 40));
  input.PointerUp(1, c + Vector2(30, 0));
  Step();
  EXPECT_EQ(std::count(events.begin(), events.end(), "Inner:init"), 3) << "one tap, then two fingers at once";
}

TEST_F(PotentialDragTest, FindsTheFirstEnabledHandlerUpTheChain) {
  Get("Screen/Canvas/Outer/Inner").GetComponent<Recorder>()->SetEnabled(false);
  driver.TapAt(leafCenter());
  EXPECT_EQ(events, (std::vector<std::string>{"Outer:down", "Outer:init", "Outer:up", "Outer:click"}))
      << "a disabled handler is passed over, as for the other pointer events";
  // Inner stays disabled from here on, so the chain above Leaf has Outer as its next working
  // handler.
  events.clear();
  auto& only = Get("Screen/Canvas/Outer/Inner/Leaf").AddComponent<OnlyPotentialDrag>();
  driver.TapAt(leafCenter());
  EXPECT_EQ(events, (std::vector<std::string>{"Outer:down", "Leaf:init", "Outer:up", "Outer:click"}))
      << "it bubbles on its own, whoever takes the press or the drag";
  events.clear();
  only.SetEnabled(false);
  driver.TapAt(engine::testing::UiDriver::CenterOf(Get("Screen/Canvas/Side")));
  EXPECT_TRUE(events.empty()) << "a press outside every handler's chain sends nothing";
}

TEST_F(PotentialDragTest, AThrowingHandlerIsReportedAndThePressGoesOn) {
  // The throwing handler sits on Leaf, below Inner, so it is the first one found. The expected
  // list has no "Inner:init": after a throw the event is not offered to the next handler up, while
  // press and drag still reach Inner.
  Get("Screen/Canvas/Outer/Inner/Leaf").AddComponent<ThrowingPotentialDrag>();
  Vector2 c = leafCenter();
  driver.Drag(c, c + Vector2(0, 60), 4);
  EXPECT_EQ(events, (std::vector<std::string>{"Inner:down", "Inner:begin", "Inner:drag", "Inner:drag", "Inner:drag",
                                              "Inner:up", "Inner:click", "Inner:end"}));
  // An assertion that ends the test, since the next line reads element 0.
  ASSERT_EQ(reportedExceptions().size(), 1u);
  EXPECT_EQ(reportedExceptions()[0], "pointer event: broken handler");
}

}  // namespace
