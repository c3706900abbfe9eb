/*
 * Checks how a scroll view moves its content under drags, flings, edge springs and direct calls.
 * The fixture builds one vertical view, and the tests read the result from the content's anchored
 * y, which is 0 at the top and 1500 at the bottom. Drags are given in screen pixels and divided by
 * the canvas scale for comparison with that value. Movement is worked out over frames, so the
 * tests step on before they look at where the content rests.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/testing/EngineFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "UiFixtures.h"

using namespace engine;

namespace {

// A 500-unit viewport over 2000 units of vertical content, its top at the viewport's top, on a
// canvas scaled from 1080 x 1920 to the screen.
class ScrollRectTest : public engine::testing::ScaledCanvasFixture {
 protected:
  void SetUp() override {
    ScaledCanvasFixture::SetUp();
    GameObject& view = GameObject::Create("View", canvasObject);
    view.transform().sizeDelta = {400, 500};
    view.AddComponent<Image>();
    scroll = &view.AddComponent<ScrollRect>();
    scroll->horizontal = false;
    GameObject& content = GameObject::Create("Content", &view);
    // Stretched across the top edge with the pivot at the top, so y is 0 with the tops aligned and
    // grows as the content moves up. The range is 2000 - 500 = 1500 units, which the tests use as
    // a fixed number.
    content.transform().anchorMin = {0, 1};
    content.transform().anchorMax = {1, 1};
    content.transform().pivot = {0.5f, 1};
    content.transform().sizeDelta = {0, 2000};
    scroll->content = &content.transform();
    Step();
  }
  float Top() const { return scroll->content->anchoredPosition.y; }
  // Moves by dy screen pixels in equal steps, then lifts in a frame without movement. A negative
  // dy pulls the content down, past its top when it starts there.
  void Drag(float dy, int frames = 5) {
    Vector2 p = scroll->transform().WorldRect().center();
    app().input().PointerDown(0, p);
    Step();
    for (int i = 0; i < frames; ++i) {
      p.y += dy / static_cast<float>(frames);
      p.x += 7;  // sideways movement a vertical view ignores
      app().input().PointerMove(0, p);
      Step();
    }
    app().input().PointerUp(0, p);
    Step();
  }
  ScrollRect* scroll = nullptr;
};

INSTANTIATE_TEST_SUITE_P(Screens, ScrollRectTest, ::testing::Values(Vector2{1080, 1920}, Vector2{1440, 2560}));

TEST_P(ScrollRectTest, ADragMovesTheContentByThePointersMovementInCanvasUnits) {
  scroll->inertia = false;
  Drag(250);  // the drag takes over at the first move, 50 pixels on
  // Five moves of 50 pixels, of which the first only starts the drag, leave 200 that move the
  // content.
  EXPECT_NEAR(Top(), 200 / canvas->scaleFactor(), 1e-3);
  EXPECT_EQ(scroll->content->anchoredPosition.x, 0);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1 - Top() / 1500, 1e-5) << "1 is the top";
}

TEST_P(ScrollRectTest, AFlingCoastsAndSlowsToAStop) {
  Drag(250);
  float released = Top();
  EXPECT_GT(scroll->velocity.y, 0);
  Step(10);
  EXPECT_GT(Top(), released);
  Step(300);
  EXPECT_EQ(scroll->velocity.y, 0);
  float rest = Top();
  // A few frames more, to show that the content stays where it stopped.
  Step(5);
  EXPECT_EQ(Top(), rest);
}

TEST_P(ScrollRectTest, PulledPastTheTopAnElasticViewSpringsBackAndAClampedOneStops) {
  scroll->inertia = false;
  Drag(-300);
  // 240 pixels past the edge; the content follows less and less.
  EXPECT_LT(Top(), 0);
  // The lower limit shows that the view resists: following the pointer fully would put the content
  // at -240 pixels' worth of units.
  EXPECT_GT(Top(), -0.6f * 240 / canvas->scaleFactor());
  // Two seconds at 60 frames, time for the spring to bring the content back.
  Step(120);
  EXPECT_NEAR(Top(), 0, 1e-2);

  scroll->movementType = ScrollRect::MovementType::Clamped;
  Drag(-300);
  EXPECT_NEAR(Top(), 0, 1e-3);
  // Far more than the content can scroll, even after the first move is lost: 3200 pixels are still
  // 2400 units at a scale of 4/3.
  Drag(4000);
  EXPECT_NEAR(Top(), 1500, 1e-3) << "the bottom edge";
}

TEST_P(ScrollRectTest, NormalizedPositionsRunFromTheBottomToTheTop) {
  for (float n : {0.0f, 0.25f, 1.0f}) {
    scroll->SetVerticalNormalizedPosition(n);
    // The fraction counts from the bottom while y counts from the top, so 0.25 rests at 0.75 *
    // 1500 = 1125.
    EXPECT_NEAR(Top(), (1 - n) * 1500, 1e-2);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), n, 1e-5);
  }
  scroll->content->sizeDelta.y = 300;  // shorter than the view: it rests at the top whatever is asked
  scroll->SetContentAnchoredPosition({0, 0});
  scroll->SetVerticalNormalizedPosition(0);
  EXPECT_EQ(Top(), 0);
  // A drag may pull short content away for a moment, but it has to return to the top.
  Drag(200);
  Step(120);
  EXPECT_NEAR(Top(), 0, 1e-2);
}

TEST_P(ScrollRectTest, MovesAreReportedOnceAFrameAndAShiftIsNot) {
  std::vector<Vector2> reported;
  scroll->onValueChanged.AddListener([&](Vector2 n) { reported.push_back(n); });
  scroll->SetContentAnchoredPosition({0, 750});
  // Two moves in one frame give a single report, with the last position: 1500 is the bottom, so 0
  // is reported.
  scroll->SetContentAnchoredPosition({0, 1500});
  Step();
  ASSERT_EQ(reported.size(), 1u);
  EXPECT_NEAR(reported[0].y, 0, 1e-5);
  // Moves the content all the way back to the top, which would certainly be reported if shifts
  // counted as moves.
  scroll->ShiftContent({0, -1500});
  Step();
  EXPECT_EQ(reported.size(), 1u);
  EXPECT_EQ(Top(), 0);
}

}  // namespace
