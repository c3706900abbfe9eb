/*
 * Drives the scroll and zoom surface with simulated fingers at three screen sizes and checks where
 * its content ends up. Load stores a Field and loads the scene registered by SetUp, whose builder
 * lays the canvas out from that Field; the helpers for content, zoom layer and view read what Load
 * left, so it has to come first. Pointer calls report what the fingers do and Step runs the frames
 * in which the surface responds. Finger and world positions are screen pixels, sizes in a Field
 * are canvas units, and scale() converts between them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/testing/EngineFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "framework/ScreenCanvas.h"
#include "framework/ScrollZoomInputUI.h"

using engine::GameObject;
using engine::Rect;
using engine::Vector2;
using Vantor::ScrollZoomInputUI;
using Edge = ScrollZoomInputUI::EdgeType;

namespace {

// The test parameter: a screen size in pixels.
struct ScreenSize {
  int width, height;
};
// GoogleTest finds this overload through the argument's namespace and prints a parameter as
// "1080x1920" in its messages.
void PrintTo(const ScreenSize& s, std::ostream* os) { *os << s.width << "x" << s.height; }

// Positions go through the canvas scale and back; a few thousandths of a pixel of float noise.
constexpr float Px = 0.01f;

// Canvas (1080 wide at every screen) > Surface (image, the surface) > ZoomLayer > Content > Marker
// (a button on the content, down and left of its centre), and a bar across the top of the canvas,
// over the surface.
struct Field {
  // Canvas units. At the default width the content reaches (3000 - 1080) / 2 = 960 units past the
  // screen on either side, so short pans meet no edge.
  Vector2 contentSize{3000, 4000};
  Vector2 contentOffset{0, 0};
  // The surface's own 800 x 1000 rectangle, off centre, bounds the view instead of the screen.
  bool viewport = false;
  // Runs at the end of the surface's wiring, before its Start, so limits set here hold from the
  // first frame.
  std::function<void(ScrollZoomInputUI&)> configure = nullptr;
};

class ScrollZoomInputUITest : public engine::testing::EngineFixture,
                              public ::testing::WithParamInterface<ScreenSize> {
 public:
  using EngineFixture::Step;

  void Configure(engine::AppConfig& config) override {
    // The helpers below compute from the same parameter, so the app's screen and the expected
    // values agree.
    config.screenWidth = GetParam().width;
    config.screenHeight = GetParam().height;
  }

  void SetUp() override {
    EngineFixture::SetUp();
    // The builder reads field_ when the scene loads, not when it is registered. One registration
    // therefore serves a test that loads several different fields.
    engine::SceneRegistry::Register("Field", [this](engine::Scene& scene) {
      auto& root = GameObject::CreateIn(scene, "Canvas");
      Vantor::AddScreenCanvas(root);
      auto& surfaceObject = GameObject::Create("Surface", &root);
      if (field_.viewport) {
        surfaceObject.transform().sizeDelta = {800, 1000};
        surfaceObject.transform().anchoredPosition = {100, -200};
      } else {
        surfaceObject.transform().Stretch();
      }
      surfaceObject.AddComponent<engine::Image>().color = engine::Color::Clear();
      auto& zoom = GameObject::Create("ZoomLayer", &surfaceObject);
      zoom.transform().Stretch();
      // The content hangs under the zoom layer, so scaling the layer changes both the content's
      // size and its distance from the layer's centre.
      auto& content = GameObject::Create("Content", &zoom);
      content.transform().sizeDelta = field_.contentSize;
      content.transform().anchoredPosition = field_.contentOffset;
      auto& marker = GameObject::Create("Marker", &content);
      marker.transform().sizeDelta = {150, 150};
      marker.transform().anchoredPosition = {-400, -400};
      marker.AddComponent<engine::Image>();
      marker.AddComponent<engine::Button>();
      auto& surface = surfaceObject.AddComponent<ScrollZoomInputUI>();
      surface._scrollContent = content.transform();
      surface._zoomLayer = zoom.transform();
      // Left unset otherwise, in which case the surface is bounded by the screen; viewport() below
      // makes the same choice.
      if (field_.viewport) surface._viewport = surfaceObject.transform();
      if (field_.configure) field_.configure(surface);
      auto& bar = GameObject::Create("Bar", &root);
      // Anchored to both top corners with its pivot on the top edge: a width delta of 0 spans the
      // canvas, and the 100 units hang down from the top.
      bar.transform().anchorMin = {0, 1};
      bar.transform().anchorMax = {1, 1};
      bar.transform().pivot = {0.5f, 1};
      bar.transform().sizeDelta = {0, 100};
      bar.AddComponent<engine::Image>();
    });
  }

  // Loads the field; started unless asked otherwise (its Start runs in the frame after the load).
  ScrollZoomInputUI& Load(Field field = {}, bool started = true) {
    // Must precede the load, since the scene's builder reads it.
    field_ = std::move(field);
    engine::SceneManager::LoadSceneAsync("Field").Forget();
    // The first frame loads the scene and the second runs the surface's Start; one frame alone
    // leaves the surface built but not started.
    Step(started ? 2 : 1);
    GameObject* root = engine::SceneManager::GetSceneAt(0)->FindRoot("Canvas");
    surface_ = root->Find("Surface")->GetComponent<ScrollZoomInputUI>();
    return *surface_;
  }

  engine::RectTransform& content() { return *surface_->_scrollContent; }
  engine::RectTransform& zoom() { return *surface_->_zoomLayer; }
  Rect contentRect() { return content().WorldRect(); }
  Vector2 contentPos() { return content().position().xy(); }
  // The rectangle in screen pixels that the content is held against: the surface's own or the
  // whole screen.
  Rect viewport() {
    if (field_.viewport) return surface_->transform().WorldRect();
    return {0, 0, static_cast<float>(GetParam().width), static_cast<float>(GetParam().height)};
  }
  Vector2 center() { return viewport().center(); }
  // 30 pixels below the top edge is inside the bar, which is 100 units high and so at least 100
  // pixels at these screen sizes.
  Vector2 onTheBar() { return {GetParam().width * 0.5f, GetParam().height - 30.0f}; }
  // The canvas is 1080 units wide at every screen size.
  float scale() { return GetParam().width / 1080.0f; }
  // The height in canvas units: 1920 on both portrait screens (2560 / 1.333 for the larger) and
  // 1080 / 1.778 = 607.5 on the landscape one.
  float canvasHeight() { return GetParam().height / scale(); }

  void Down(int id, Vector2 p) { app().input().PointerDown(id, p); }
  void Move(int id, Vector2 p) { app().input().PointerMove(id, p); }
  void Up(int id, Vector2 p) { app().input().PointerUp(id, p); }
  // One finger from `from` by each of the steps in turn, a frame each; it stays down.
  Vector2 Pan(Vector2 from, const std::vector<Vector2>& steps) {
    // The press gets a frame of its own, so the first step arrives as a move of a finger already
    // down. The returned position is where the finger rests, which the caller needs to lift it
    // there.
    Down(0, from);
    Step();
    for (Vector2 s : steps) {
      from += s;
      Move(0, from);
      Step();
    }
    return from;
  }
  // Two fingers at centre ± (half, 0) move, in one frame, to centre ± (halfAfter, 0); they stay down.
  void Pinch(float half, float halfAfter) {
    Vector2 c = center();
    Down(0, c - Vector2(half, 0));
    Down(1, c + Vector2(half, 0));
    Step();
    // Both moves fall in one frame. The finger distance is twice the argument: Pinch(100, 120)
    // goes from 200 to 240 pixels apart.
    Move(0, c - Vector2(halfAfter, 0));
    Move(1, c + Vector2(halfAfter, 0));
    Step();
  }
  // Lifts the fingers of a pinch at centre ± (half, 0).
  void EndPinch(float half) {
    // `half` has to be the distance the pinch ended at, or the lift itself would move the fingers.
    Up(0, center() - Vector2(half, 0));
    Up(1, center() + Vector2(half, 0));
    Step();
  }

  Field field_;
  ScrollZoomInputUI* surface_ = nullptr;
};

// The scales are 1, 1.333 and 1.778, so mixing up pixels and canvas units shows on the second and
// third screens even where it would pass on the first.
INSTANTIATE_TEST_SUITE_P(Screens, ScrollZoomInputUITest,
                         ::testing::Values(ScreenSize{1080, 1920}, ScreenSize{1440, 2560}, ScreenSize{1920, 1080}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

TEST_P(ScrollZoomInputUITest, OnlyATapThatWasNeitherPanNorPinchCallsBack) {
  struct Gesture {
    const char* name;
    std::function<void(ScrollZoomInputUITest&, Vector2)> run;
    int calls;
  };
  const std::vector<Gesture> gestures = {
      {"a tap", [](auto& t, Vector2 c) { t.Down(0, c); t.Step(); t.Up(0, c); t.Step(); }, 1},
      {"a tap that wobbles under the drag threshold",
       [](auto& t, Vector2 c) { t.Down(0, c); t.Step(); t.Move(0, c + Vector2(4, 4)); t.Step(); t.Up(0, c + Vector2(4, 4)); t.Step(); },
       1},
      {"two fingers landing together",
       [](auto& t, Vector2 c) {
         t.Down(0, c); t.Down(1, c + Vector2(200, 0)); t.Step();
         t.Up(0, c); t.Up(1, c + Vector2(200, 0)); t.Step();
       },
       0},
      {"a second finger that comes and goes during the tap",
       [](auto& t, Vector2 c) {
         t.Down(0, c); t.Step();
         t.Down(1, c + Vector2(200, 0)); t.Step();
         t.Up(1, c + Vector2(200, 0)); t.Step();
         t.Up(0, c); t.Step();
       },
       0},
      {"a pinch whose second finger is off the surface",
       [](auto& t, Vector2 c) {
         t.Down(0, c); t.Step();
         t.Down(1, t.onTheBar()); t.Step();
         t.Move(0, c + Vector2(0, 60)); t.Step();
         t.Up(0, c + Vector2(0, 60)); t.Up(1, t.onTheBar()); t.Step();
       },
       0},
      {"a pan", [](auto& t, Vector2 c) { Vector2 e = t.Pan(c, {{30, 0}, {30, 0}}); t.Up(0, e); t.Step(); }, 0},
      {"a pinch",
       [](auto& t, Vector2) {
         t.Pinch(100, 130);
         t.EndPinch(130);
       },
       0},
  };
  auto& surface = Load();
  std::vector<Vector2> taps;
  surface.OnPointerClickCallback = [&](engine::PointerEventData& data) { taps.push_back(data.position); };
  // The gestures share one surface, so a flag left behind by one of them would show in the next.
  // They start from the view's centre, wherever the content has been moved to.
  for (const auto& g : gestures) {
    taps.clear();
    g.run(*this, center());
    // One more frame, so that a callback arriving late is counted too.
    Step();
    EXPECT_EQ(static_cast<int>(taps.size()), g.calls) << g.name;
  }
  taps.clear();
  // Off the centre, so a callback that reported the middle of the view would not pass.
  Vector2 at = center() + Vector2(-50, 70);
  Down(0, at);
  Step();
  Up(0, at);
  Step();
  ASSERT_EQ(taps.size(), 1u);
  EXPECT_EQ(taps[0], at) << "the callback gets the tap's event";
  EXPECT_TRUE(reportedExceptions().empty());
}

TEST_P(ScrollZoomInputUITest, PanMovesTheContentByThePointersPixels) {
  auto& surface = Load();
  Vector2 start = contentPos();
  Vector2 end = Pan(center(), {{40, 30}, {-10, 25}});
  // The steps add up to 40 - 10 = 30 across and 30 + 25 = 55 up, in pixels at any canvas scale. In
  // local units the 30 pixels are 22.5 on the 1440 wide screen.
  EXPECT_NEAR(contentPos().x - start.x, 30, Px);
  EXPECT_NEAR(contentPos().y - start.y, 55, Px);
  EXPECT_NEAR(surface.ScrolledLocalX(), 30 / scale(), Px) << "the local shift is the world shift over the canvas scale";
  EXPECT_EQ(surface.ContentSize(), Vector2(3000, 4000));
  EXPECT_NEAR(surface.ContentWorldSize().x, 3000 * scale(), Px);
  EXPECT_NEAR(surface.ContentWorldSize().y, 4000 * scale(), Px);
  Up(0, end);
  Step();
}

TEST_P(ScrollZoomInputUITest, ASecondFingerEndsThePanSoTheTwoFingerDragZooms) {
  Load();
  Vector2 c = center();
  Vector2 finger0 = Pan(c, {{0, 40}});
  Vector2 beforeZoom = contentPos();
  // Level with finger 0, which the pan left 40 pixels above the centre. The fingers are then
  // exactly 300 apart, and moving one sideways by 60 gives 360 / 300 = 1.2.
  Down(1, c + Vector2(300, 40));
  Step();
  // Only finger 0 moves: away from finger 1, from 300 to 360 apart.
  Move(0, finger0 - Vector2(60, 0));
  Step();
  EXPECT_NEAR(zoom().localScale.x, 1.2f, 1e-4f) << "zoomed, not panned";
  EXPECT_NEAR(zoom().localScale.y, 1.2f, 1e-4f);
  Vector2 c0 = viewport().center();
  // The zoom layer scales about the screen centre; the pan is not carried on.
  EXPECT_NEAR(contentPos().x, c0.x + (beforeZoom.x - c0.x) * 1.2f, Px);
  // The pan had put the content 40 pixels above the centre, so scaling about the centre puts it at
  // 48.
  EXPECT_NEAR(contentPos().y, c0.y + (beforeZoom.y - c0.y) * 1.2f, Px);
  Up(0, finger0 - Vector2(60, 0));
  Up(1, c + Vector2(300, 40));
  Step();
}

TEST_P(ScrollZoomInputUITest, WhilePinchingOneFingerDoesNotPanUntilTheNextPress) {
  Load();
  Vector2 c = center();
  Down(0, c);
  Down(1, c + Vector2(300, 0));
  Step();
  Move(0, c - Vector2(60, 0));  // finger 1 never drags, so it ends no drag when it lifts
  Step();
  // Without a zoom there was no pinch, and the checks below would prove nothing.
  ASSERT_NEAR(zoom().localScale.x, 1.2f, 1e-4f);
  Up(1, c + Vector2(300, 0));
  Step();
  Step();
  Vector2 held = contentPos();
  // 80 pixels straight down with one finger left on the surface: enough to pan if the pinch did
  // not still hold it.
  Move(0, c - Vector2(60, 80));
  Step();
  EXPECT_EQ(contentPos(), held) << "the pinch flag holds the single finger";
  EXPECT_NEAR(zoom().localScale.x, 1.2f, 1e-4f) << "and one finger does not zoom";
  Down(2, c + Vector2(0, 300));
  Step();
  Up(2, c + Vector2(0, 300));
  Step();
  Step();
  Move(0, c - Vector2(60, 140));
  Step();
  // The finger went from 80 to 140 below its line, and the content follows by those 60 alone; the
  // 80 moved while the flag was set are not made up.
  EXPECT_NEAR(contentPos().y - held.y, -60, Px) << "another finger's press cleared the flag";
  Up(0, c - Vector2(60, 140));
  Step(2);

  Pinch(100, 120);
  // A new pinch multiplies the zoom the last one left: 1.2 x 240 / 200 = 1.44.
  ASSERT_NEAR(zoom().localScale.x, 1.2f * 1.2f, 1e-4f);
  Up(1, c + Vector2(120, 0));  // it dragged: its drag ends, and the flag with it
  Step(2);
  held = contentPos();
  Move(0, c - Vector2(120, 50));
  Step();
  EXPECT_NEAR(contentPos().y - held.y, -50, Px) << "the end of a drag cleared the flag";
  Up(0, c - Vector2(120, 50));
  Step();
}

TEST_P(ScrollZoomInputUITest, PinchMultipliesTheZoomByTheChangeOfFingerDistance) {
  Load();
  Vector2 c = center();
  Pinch(100, 120);
  // Applying the factor once for each finger's move would give 1.44 instead.
  EXPECT_NEAR(zoom().localScale.x, 1.2f, 1e-4f) << "both fingers moved: the factor counts once, 240 / 200";
  // Finger 1 alone, 240 -> 300 apart.
  Move(1, c + Vector2(180, 0));
  Step();
  // 1.2 x 300 / 240 = 1.5.
  EXPECT_NEAR(surface_->CurrentZoomRate(), 1.5f, 1e-4f);
  EXPECT_NEAR(zoom().localScale.z, 1.5f, 1e-4f);
  // A wider tolerance, because the size reaches 8000 pixels on the widest screen and the float
  // error grows with it.
  EXPECT_NEAR(surface_->ContentWorldSize().x, 3000 * scale() * 1.5f, 0.1f);
  // Together again, 300 -> 150 apart.
  Move(0, c - Vector2(45, 0));
  Move(1, c + Vector2(105, 0));
  Step();
  // 1.5 x 150 / 300 = 0.75, still above the automatic minimum, which is 0.48 at most for this
  // content.
  EXPECT_NEAR(surface_->CurrentZoomRate(), 0.75f, 1e-4f);
  Up(0, c - Vector2(45, 0));
  Up(1, c + Vector2(105, 0));
  Step();

  Down(0, c - Vector2(100, 0));
  Down(1, c + Vector2(100, 0));
  Down(2, c + Vector2(0, 200));
  Step();
  Vector2 held = contentPos();
  Move(0, c - Vector2(200, 0));
  Step();
  EXPECT_NEAR(surface_->CurrentZoomRate(), 0.75f, 1e-4f) << "three fingers neither zoom";
  EXPECT_EQ(contentPos(), held) << "nor pan";
  Up(0, c - Vector2(200, 0));
  Up(1, c + Vector2(100, 0));
  Up(2, c + Vector2(0, 200));
  Step();

  surface_->IsZoomable = false;
  Pinch(100, 150);
  EXPECT_NEAR(surface_->CurrentZoomRate(), 0.75f, 1e-4f) << "not zoomable";
  EndPinch(150);
}

TEST_P(ScrollZoomInputUITest, FingersThatMeetLeaveTheZoomWhereAPinchCanStillChangeIt) {
  Load();
  Vector2 c = center();
  // The fingers end on the same point, where a plain ratio would be 0 / 200 and leave a zoom of 0
  // that no later factor could change.
  Pinch(100, 0);
  EXPECT_NEAR(surface_->CurrentZoomRate(), 1.0f, 1e-6f) << "no distance left: the zoom is kept";
  Move(0, c - Vector2(50, 0));
  Move(1, c + Vector2(50, 0));
  Step();
  EXPECT_NEAR(surface_->CurrentZoomRate(), 2.0f, 1e-6f) << "from no distance the factor is huge: the maximum holds it";
  // From 100 to 80 pixels apart: 2 x 0.8 = 1.6.
  Move(0, c - Vector2(40, 0));
  Move(1, c + Vector2(40, 0));
  Step();
  EXPECT_NEAR(surface_->CurrentZoomRate(), 1.6f, 1e-4f) << "and the pinch goes on from there";
  EndPinch(40);
}

TEST_P(ScrollZoomInputUITest, AFlickLeavesInertiaThatFadesEachFrameUntilTheNextPress) {
  for (float rate : {0.9f, 0.5f}) {
    auto& surface = Load({.configure = [rate](auto& s) { s.InertialScrollSustainRate = rate; }});
    Vector2 finger = Pan(center(), {{40, 30}, {20, 15}});
    // The lift itself moves 20, -10: the last delta.
    Up(0, finger + Vector2(20, -10));
    // Taken after the lift but before its frame runs, so the first measured move is the inertia of
    // that frame.
    Vector2 before = contentPos();
    Step();
    std::vector<Vector2> moves;
    for (int i = 0; i < 4; ++i) {
      Vector2 now = contentPos();
      moves.push_back(now - before);
      before = now;
      Step();
    }
    // Only the lift's delta of (20, -10) counts, not the steps before it. It enters at 0.8 of its
    // size, 16 and -8, and each later frame keeps `rate` of the one before: 16, 8, 4, 2 across for
    // 0.5.
    float v = 1;
    for (size_t i = 0; i < moves.size(); ++i, v *= rate) {
      EXPECT_NEAR(moves[i].x, 16 * v, Px) << "rate " << rate << ", frame " << i;
      EXPECT_NEAR(moves[i].y, -8 * v, Px) << "rate " << rate << ", frame " << i;
    }
    Vector2 c = center();
    Down(0, c);
    Step();
    Vector2 stopped = contentPos();
    Step(3);
    EXPECT_EQ(contentPos(), stopped) << "a press stops it";
    Up(0, c);
    Step(3);
    EXPECT_EQ(contentPos(), stopped) << "and it does not come back";
    // The content did travel to the right, so the equal positions above are not those of a surface
    // that never moved.
    EXPECT_GT(surface.ScrolledLocalX(), 0);
  }
}

TEST_P(ScrollZoomInputUITest, APressOnAWidgetOfTheContentStopsInertiaAndDragsTheSurface) {
  Load();
  Vector2 finger = Pan(center(), {{40, 0}});
  // The lift lands 30 pixels further on, which gives the release a delta and so an inertia for the
  // next press to stop.
  Up(0, finger + Vector2(30, 0));
  Step(2);
  Vector2 marker = content().position().xy() + Vector2(-400, -400) * scale();
  Down(0, marker);  // the button takes the press; the surface hears of it only as a potential drag
  Step();
  Vector2 held = contentPos();
  Step(3);
  EXPECT_EQ(contentPos(), held) << "no inertia while the finger rests on the button";
  Move(0, marker + Vector2(0, 50));
  Step();
  EXPECT_NEAR(contentPos().y - held.y, 50, Px) << "a drag from the button pans";
  Up(0, marker + Vector2(0, 50));
  Step();
}

TEST_P(ScrollZoomInputUITest, ZoomIsBoundedByTheAutomaticOrTheSetMinimumAndTheMaximum) {
  struct Case {
    const char* name;
    Field field;
    float from, to;  // half the finger distance before and after the pinch
    // The zoom the pinch must end at, given the canvas height in units, since covering depends on
    // the screen's shape.
    std::function<float(float canvasHeight)> expected;
  };
  // Content 3000 x 4000 on a canvas 1080 wide: covering takes 0.36 across and h / 4000 down.
  const std::vector<Case> cases = {
      {"automatic: both axes cover", {}, 400, 40, [](float h) { return std::max(0.36f, h / 4000); }},
      {"automatic, horizontal only", {.configure = [](auto& s) { s.IsVertical = false; }}, 400, 40,
       [](float) { return 0.36f; }},
      {"automatic, vertical only", {.configure = [](auto& s) { s.IsHorizontal = false; }}, 400, 40,
       [](float h) { return h / 4000; }},
      {"set minimum, below covering", {.configure = [](auto& s) { s.ZoomMin = 0.2f; }}, 400, 40,
       [](float) { return 0.2f; }},
      {"maximum", {}, 40, 400, [](float) { return 2.0f; }},
      {"set maximum", {.configure = [](auto& s) { s.ZoomMax = 1.8f; }}, 40, 400, [](float) { return 1.8f; }},
      {"small content: the minimum outranks the maximum", {.contentSize = {500, 500}}, 100, 100,
       [](float h) { return std::max(1080.0f / 500, h / 500); }},
  };
  // Pinching 400 to 40 asks for a tenth of the zoom, below each minimum listed; 40 to 400 asks for
  // ten times, above each maximum. Covering is decided by the height on portrait screens (1920 /
  // 4000 = 0.48) and by the width on the landscape one (0.36 against 0.15). The small content
  // needs at least 1080 / 500 = 2.16, more than the maximum of 2, and its pinch keeps the distance
  // so that the minimum alone sets the zoom.
  for (const auto& k : cases) {
    auto& surface = Load(k.field);
    Pinch(k.from, k.to);
    float want = k.expected(canvasHeight());
    EXPECT_NEAR(surface.CurrentZoomRate(), want, 1e-4f) << k.name;
    EXPECT_NEAR(zoom().localScale.y, want, 1e-4f) << k.name;
    EndPinch(k.to);
    Step();
    // With the fingers gone the bound must neither spring back nor drift.
    EXPECT_NEAR(surface.CurrentZoomRate(), want, 1e-4f) << k.name << ": it stays there";
  }
}

TEST_P(ScrollZoomInputUITest, ContentPulledPastAnEdgeIsPutBackOnItWhole) {
  struct Case {
    const char* name;
    Vector2 step;
    // How far the content's edge lies inside the view's.
    std::function<float(Rect content, Rect view)> inside;
  };
  const std::vector<Case> cases = {
      {"right", {-100, 0}, [](Rect c, Rect v) { return v.xMax() - c.xMax(); }},
      {"left", {100, 0}, [](Rect c, Rect v) { return c.xMin() - v.xMin(); }},
      {"top", {0, -100}, [](Rect c, Rect v) { return v.yMax() - c.yMax(); }},
      {"bottom", {0, 100}, [](Rect c, Rect v) { return c.yMin() - v.yMin(); }},
  };
  for (bool withViewport : {false, true}) {
    for (const auto& k : cases) {
      const std::string what = std::string(k.name) + (withViewport ? " of the viewport" : " of the screen");
      Load({.contentSize = {1500, 2500}, .viewport = withViewport});
      Vector2 finger = center();
      Down(0, finger);
      Step();
      // 2500 pixels: past every margin at every screen size.
      for (int i = 0; i < 25; ++i) {
        finger += k.step;
        Move(0, finger);
        Step();
        // A positive value is a strip of bare view beside the content. Checking it after each
        // frame shows that no single frame leaves such a strip, not just that the last one has
        // none.
        ASSERT_LE(k.inside(contentRect(), viewport()), Px) << what << ", frame " << i;
      }
      // Near 0 rather than merely below it: the drag really reached the edge, and the content was
      // not pushed further back than needed.
      EXPECT_NEAR(k.inside(contentRect(), viewport()), 0, Px) << what;
      Up(0, finger);
      Step(3);
      EXPECT_NEAR(k.inside(contentRect(), viewport()), 0, Px) << what;
    }
    // Narrower and lower than the view, held at its size by the set minimum: right and top win.
    Load({.contentSize = {500, 500}, .viewport = withViewport, .configure = [](auto& s) { s.ZoomMin = 1; }});
    // The set minimum of 1 matters here: the automatic one would enlarge content this small until
    // it covered the view, and no edge would have to give way.
    EXPECT_NEAR(contentRect().xMax(), viewport().xMax(), Px) << withViewport;
    EXPECT_NEAR(contentRect().yMax(), viewport().yMax(), Px) << withViewport;
    EXPECT_NEAR(surface_->CurrentZoomRate(), 1.0f, 1e-6f);
  }
}

TEST_P(ScrollZoomInputUITest, WhenAllowedContentStaysPastTheEdgeWhileHeldThenClosesThirtyPercentAFrame) {
  Load({.contentSize = {1500, 2500}, .configure = [](auto& s) { s.CanExceedViewPort = true; }});
  Vector2 finger = center();
  Down(0, finger);
  Step();
  for (int i = 0; i < 10; ++i) {
    finger += Vector2(-100, 0);
    Move(0, finger);
    Step();
  }
  float right = GetParam().width;
  // The margin is (1500 - 1080) / 2 = 210 units, so on the 1080 wide screen the gap is 1000 - 210
  // = 790 pixels.
  float gap = right - contentRect().xMax();
  // 1000 pixels dragged against a margin of 210 canvas units each side.
  EXPECT_NEAR(gap, 1000 - 210 * scale(), Px);
  Step(5);
  EXPECT_NEAR(right - contentRect().xMax(), gap, Px) << "held: it stays";
  // A flick as it lets go: the overshoot stops the inertia.
  Up(0, finger + Vector2(-50, 0));
  Step();
  EXPECT_NEAR(right - contentRect().xMax(), gap + 40, Px)
      << "the frame of the lift still counts the finger: only the inertia of 0.8 x 50 moves it";
  gap = right - contentRect().xMax();
  for (int i = 1; i <= 6; ++i) {
    Step();
    // On the 1080 wide screen the gap after the lift is 790 + 40 = 830 pixels, then 581, then
    // 406.7. Inertia that went on would break this series.
    gap *= 0.7f;
    EXPECT_NEAR(right - contentRect().xMax(), gap, Px) << "frame " << i << " after the lift";
  }
  EXPECT_NEAR(contentPos().y, center().y, Px) << "the other axis was never touched";
}

TEST_P(ScrollZoomInputUITest, AHorizontalOnlySurfaceNeverMovesVertically) {
  // 500 high: a vertical constraint would pull it to the top at once.
  Load({.contentSize = {1500, 500},
        .contentOffset = {0, 100},
        .configure = [](auto& s) { s.IsVertical = false; }});
  // The starting offset of 100 units is off both the centre and the edges, so a snap to either
  // would show.
  float y = contentPos().y;
  EXPECT_NEAR(y, center().y + 100 * scale(), Px);
  Vector2 finger = Pan(center(), {{30, 40}, {-60, 50}, {-40, -70}});
  EXPECT_NEAR(contentPos().y, y, Px) << "drags";
  Up(0, finger + Vector2(-30, 45));
  Step(10);
  EXPECT_NEAR(contentPos().y, y, Px) << "inertia";
  // 400 pixels to the left use up the margin of 210 units even on the widest screen, where it is
  // 373 pixels, so the horizontal constraint has to act.
  finger = Pan(center(), {{-100, 0}, {-100, 0}, {-100, 0}, {-100, 0}});
  Up(0, finger);
  Step();
  EXPECT_NEAR(contentRect().xMax(), viewport().xMax(), Px) << "the horizontal constraint holds";
  EXPECT_NEAR(contentPos().y, y, Px) << "the constraint";
  // Were the height counted, content 500 high would need a zoom of 1920 / 500 = 3.84 on the
  // portrait screens; the width alone needs 0.72.
  EXPECT_NEAR(surface_->CurrentZoomRate(), 1.0f, 1e-6f) << "the uncovered height sets no minimum";
}

TEST_P(ScrollZoomInputUITest, ForceMoveToEdgeStopsInertiaAndPutsThatEdgeOnTheViewport) {
  struct Case {
    Edge edge;
    std::function<float(Rect content, Rect view)> gap;
    // Tells which axis the edge is placed on; the content's position on the other one must not
    // change.
    bool horizontal;
  };
  const std::vector<Case> cases = {
      {Edge::Top, [](Rect c, Rect v) { return c.yMax() - v.yMax(); }, false},
      {Edge::Bottom, [](Rect c, Rect v) { return c.yMin() - v.yMin(); }, false},
      {Edge::Right, [](Rect c, Rect v) { return c.xMax() - v.xMax(); }, true},
      {Edge::Left, [](Rect c, Rect v) { return c.xMin() - v.xMin(); }, true},
  };
  for (bool withViewport : {false, true}) {
    for (const auto& k : cases) {
      const std::string what = std::to_string(static_cast<int>(k.edge)) + (withViewport ? " of the viewport" : "");
      auto& surface = Load({.viewport = withViewport});
      // Set directly on the layer, so the edge must be found on content drawn at one and a half
      // times its size.
      zoom().localScale = {1.5f, 1.5f, 1.5f};
      Vector2 finger = Pan(center(), {{30, 30}, {30, 30}});
      // Lifting with a delta of (25, 25) leaves inertia running on both axes when the edge is
      // forced, which the checks after the three frames rely on.
      Up(0, finger + Vector2(25, 25));
      Step();
      Vector2 before = contentPos();
      surface.ForceMoveToEdge(k.edge);
      EXPECT_NEAR(k.gap(contentRect(), viewport()), 0, Px) << what;
      if (k.horizontal) EXPECT_NEAR(contentPos().y, before.y, Px) << what;
      else EXPECT_NEAR(contentPos().x, before.x, Px) << what;
      Vector2 placed = contentPos();
      Step(3);
      EXPECT_NEAR(contentPos().x, placed.x, Px) << what << ": no inertia after it";
      EXPECT_NEAR(contentPos().y, placed.y, Px) << what << ": no inertia after it";
    }
  }
}

TEST_P(ScrollZoomInputUITest, ForceMoveToEdgeBeforeTheStartMeasuresTheViewportFirst) {
  // Screens place the field while their own start runs, which may come before the surface's.
  for (bool withViewport : {false, true}) {
    auto& surface = Load({.viewport = withViewport, .configure = [](auto& s) { s.CanExceedViewPort = true; }},
                         /*started=*/false);
    // The surface's Start has not run yet, so the call cannot lean on anything measured there.
    surface.ForceMoveToEdge(Edge::Right);
    EXPECT_NEAR(contentRect().xMax(), viewport().xMax(), Px) << withViewport;
    // Start runs within these frames and must keep the placement. As overshoot is allowed, a
    // misplaced edge would close by 30 percent a frame instead of snapping to the view, so it
    // would still show here.
    Step(2);
    EXPECT_NEAR(contentRect().xMax(), viewport().xMax(), Px) << withViewport << ": it stays once started";
  }
}

}  // namespace
