/*
 * Checks a scrolling list that shows many cells with few views by taking views that left the
 * viewport and filling them again. A delegate supplies the number of cells, their size and their
 * views; the tests change its fields or the scroller's, call ReloadData so that the change is
 * taken up, then scroll, jump or drag and compare position, shown data indexes and view count.
 * Positions are in canvas units and pointer moves in screen pixels, so expected drag distances are
 * divided by the canvas scale.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/testing/EngineFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RecyclingScroller.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Template.h"
#include "UiFixtures.h"

using namespace engine;

namespace {

struct Cell : ScrollerCellView {
  int fills = 0;
};

// Cells of one size; data indexes of one parity may come from a second template.
struct ListDelegate : Component, IRecyclingScrollerDelegate {
  int count = 1000;
  float size = 100;
  Ref<Cell> evenTemplate, oddTemplate;
  // The data of this index throws once its view is taken and shown.
  int throwingIndex = -1;
  // Runs inside the fill of a cell, before it returns.
  std::function<void(int dataIndex)> whileFilling;
  int GetNumberOfCells(RecyclingScroller&) override { return count; }
  float GetCellViewSize(RecyclingScroller&, int) override { return size; }
  ScrollerCellView& GetCellView(RecyclingScroller& scroller, int dataIndex, int) override {
    // With no odd template set, the even one serves all indexes. It is dereferenced unchecked, so
    // it has to be set before the scroller first asks for a view. With both set, index 3 uses the
    // odd one and index 4 the even one.
    const Cell& t = oddTemplate && dataIndex % 2 ? *oddTemplate : *evenTemplate;
    Cell& c = scroller.GetCellView(t);
    // Shown before the possible throw below, so that a failing item leaves the scroller holding an
    // active view it has to put away.
    c.gameObject().SetActive(true);
    if (dataIndex == throwingIndex) throw std::runtime_error("bad item");
    ++c.fills;
    // Runs in the middle of the scroller's refresh, which lets a test call back into the scroller
    // at that point.
    if (whileFilling) whileFilling(dataIndex);
    return c;
  }
};

// The identifier goes onto the template's cell and so onto the views made from it; it decides
// which parked views may be reused for which template.
Ref<Cell> MakeCellTemplate(GameObject& parent, const std::string& identifier) {
  GameObject& g = MakeTemplate(
      [identifier](GameObject& p) -> GameObject& {
        auto& cell = GameObject::Create("Cell", &p);
        cell.transform().sizeDelta = {600, 100};
        cell.AddComponent<Image>();
        cell.AddComponent<Cell>().cellIdentifier = identifier;
        return cell;
      },
      parent);
  return g.GetComponent<Cell>();
}

// A vertical list of 600 x viewport units on a canvas scaled from 1080 x 1920 to the screen.
class ScrollerTest : public engine::testing::ScaledCanvasFixture {
 protected:
  void SetUp() override {
    ScaledCanvasFixture::SetUp();
    list = &GameObject::Create("List", canvasObject);
    list->transform().sizeDelta = {600, 1000};
    // Gives the pointer something to hit, so that presses in the middle of the list reach it.
    list->AddComponent<Image>();
    scroller = &list->AddComponent<RecyclingScroller>();
    delegate = &list->AddComponent<ListDelegate>();
    // The template is set before the delegate is handed over, because GetCellView needs it as soon
    // as the scroller asks for a cell.
    delegate->evenTemplate = MakeCellTemplate(*list, "");
    scroller->SetDelegate(*delegate);
  }

  // The `true` includes inactive objects, so parked views are counted along with those on show.
  // Tests use this to tell reuse from making new views.
  std::vector<Cell*> Views() const { return scroller->scrollRect().content->gameObject().GetComponentsInChildren<Cell>(true); }
  // Data indexes in the order the scroller holds its active views. In a looping list they can
  // wrap, as in 4, 0, 1, 2.
  std::vector<int> Shown() const {
    std::vector<int> shown;
    for (ScrollerCellView* v : scroller->ActiveCellViews()) shown.push_back(v->dataIndex);
    return shown;
  }
  // Both ends are included, and a last below first gives an empty list: Range(0, -1) stands for no
  // cells.
  static std::vector<int> Range(int first, int last) {
    std::vector<int> r;
    for (int i = first; i <= last; ++i) r.push_back(i);
    return r;
  }
  // The tests follow this with a ReloadData before they check cells against the new height.
  void SetViewport(float height) { list->transform().sizeDelta.y = height; }
  // Screen pixels per canvas unit. On 1440 x 2560 both sides are 4/3 of the reference size, so 100
  // pixels of movement are 75 units.
  float Scale() const { return canvas->scaleFactor(); }
  Vector2 Center() const { return list->transform().WorldRect().center(); }

  // Presses, moves by total screen pixels over frames, and lifts with a last move of lastMove.
  void Drag(Vector2 total, int frames, Vector2 lastMove = {}) {
    Input& input = app().input();
    Vector2 p = Center();
    input.PointerDown(0, p);
    Step();
    for (int i = 0; i < frames; ++i) {
      p += total / static_cast<float>(frames);
      input.PointerMove(0, p);
      Step();
    }
    // The last move and the lift fall into one frame, so lastMove sets the speed of the pointer at
    // release. Left at zero, the finger has stood still for that frame.
    input.PointerUp(0, p + lastMove);
    Step();
  }

  GameObject* list = nullptr;
  RecyclingScroller* scroller = nullptr;
  ListDelegate* delegate = nullptr;
};

// Each test runs on all three screens, one of them landscape, so an expectation that mixes up
// pixels and canvas units fails on a screen whose scale is not 1.
INSTANTIATE_TEST_SUITE_P(Screens, ScrollerTest,
                         ::testing::Values(Vector2{1080, 1920}, Vector2{1440, 2560}, Vector2{1920, 1080}));

TEST_P(ScrollerTest, AThousandCellsMakeOnlyTheViewsInSightPlusOne) {
  struct Case {
    float viewport;
    size_t views;
  };
  // A cell counts as in sight when the viewport's end just touches its start, so 1000 units show
  // cells 0 to 10, which is 11. At 950 the start shows 10 cells, but from an offset of 50 into a
  // cell it takes 11. At 1050 it goes from 11 to 12 in the same way.
  for (Case c : {Case{1000, 11}, Case{950, 11}, Case{1050, 12}}) {
    SCOPED_TRACE(c.viewport);
    SetViewport(c.viewport);
    scroller->ReloadData();
    EXPECT_EQ(Shown(), Range(0, static_cast<int>(c.viewport / 100)));
    // 37 shares no factor with 100, so the steps pass through every whole offset within a cell and
    // not just a few repeated ones.
    for (float p = 0; p <= scroller->ScrollSize(); p += 37) {
      scroller->SetScrollPosition(p);
      int first = static_cast<int>(p / 100), last = static_cast<int>((p + c.viewport) / 100);
      ASSERT_EQ(Shown(), Range(first, std::min(last, 999))) << "at " << p;
      for (ScrollerCellView* v : scroller->ActiveCellViews()) {
        // A reused view must be moved to its new cell's place. Cells hang downwards from the top
        // of the content, hence the negative sign.
        EXPECT_FLOAT_EQ(v->transform().anchoredPosition.y, -100.0f * v->cellIndex);
        EXPECT_TRUE(v->gameObject().activeSelf());
      }
    }
    EXPECT_EQ(Views().size(), c.views) << "views that scroll out are handed out again";
  }
  // The viewport is still the 1050 of the last case.
  EXPECT_EQ(scroller->ScrollSize(), 100 * 1000 - 1050);
}

TEST_P(ScrollerTest, ReloadShowsTheListFromTheAskedFractionOfItsScrollSize) {
  scroller->ReloadData(0.25f);
  EXPECT_FLOAT_EQ(scroller->ScrollPosition(), 0.25f * (100000 - 1000));
  EXPECT_FLOAT_EQ(scroller->NormalizedScrollPosition(), 0.25f);
  // 0.25 of 99000 is 24750, which lies halfway into cell 247.
  EXPECT_EQ(Shown().front(), 247);
  // The content moves up by as much as the list has scrolled, so its y and the scroll position are
  // the same number.
  EXPECT_FLOAT_EQ(scroller->scrollRect().content->anchoredPosition.y, scroller->ScrollPosition());

  delegate->count = 4;  // shorter than the viewport: nothing scrolls
  scroller->ReloadData(0.5f);
  // Four cells fill 400 of 1000 units. The scroll size stops at 0 instead of going negative, and
  // the normalized position must come out as 0 even though there is no range to divide by.
  EXPECT_EQ(scroller->ScrollSize(), 0);
  EXPECT_EQ(scroller->ScrollPosition(), 0);
  EXPECT_EQ(scroller->NormalizedScrollPosition(), 0);
  EXPECT_EQ(Shown(), Range(0, 3));

  delegate->count = 0;
  scroller->ReloadData();
  EXPECT_TRUE(Shown().empty());
  for (Cell* v : Views()) EXPECT_FALSE(v->gameObject().activeSelf()) << "an empty list parks every view";
}

TEST_P(ScrollerTest, AClampedListIsNeverPulledPastItsStartAndStaysClampedOverReloads) {
  delegate->count = 30;
  scroller->SetMovementType(ScrollRect::MovementType::Clamped);
  scroller->ReloadData();
  // Reloaded twice on purpose: the movement type has to outlast repeated reloads, not just the
  // first.
  scroller->ReloadData();
  EXPECT_EQ(scroller->scrollRect().movementType, ScrollRect::MovementType::Clamped);
  Input& input = app().input();
  // Pulling one way scrolls into the list and the other way pulls against its start; the same
  // lower limit must hold for both.
  for (float direction : {1.0f, -1.0f}) {
    scroller->SetScrollPosition(0);
    Vector2 p = Center();
    input.PointerDown(0, p);
    Step();
    float lowest = 0;
    for (int i = 0; i < 10; ++i) {
      p.y += direction * 40 * Scale();
      input.PointerMove(0, p);
      Step();
      // Sampled after every frame, since an overshoot that springs back before the lift would not
      // show in the final position.
      lowest = std::min(lowest, scroller->ScrollPosition());
    }
    input.PointerUp(0, p);
    Step();
    EXPECT_GT(lowest, -0.5f) << "pulled " << direction;
  }
}

TEST_P(ScrollerTest, AParkedViewIsHandedOutOnlyForItsOwnIdentifier) {
  delegate->oddTemplate = MakeCellTemplate(*list, "odd");
  scroller->ReloadData();
  for (float p = 0; p < 3000; p += 50) {
    scroller->SetScrollPosition(p);
    for (ScrollerCellView* v : scroller->ActiveCellViews())
      ASSERT_EQ(v->cellIdentifier, v->dataIndex % 2 ? "odd" : "") << "data " << v->dataIndex;
  }
  int odd = 0, even = 0;
  for (Cell* v : Views()) (v->cellIdentifier == "odd" ? odd : even)++;
  // Eleven cells in a row hold at most 6 of one parity, and the limit leaves room for one spare
  // view. Without reuse within each identifier the counts would grow with the distance scrolled.
  EXPECT_LE(odd, 7);
  EXPECT_LE(even, 7);
}

TEST_P(ScrollerTest, CellIndexAtAPositionCountsSpacingWithTheCellBefore) {
  scroller->spacing = 10;
  scroller->ReloadData();
  struct Case {
    float position;
    int cell;
  };
  // With spacing the cells start every 110 units. Position 105 is in the gap after cell 0 and
  // still belongs to it, while 110 is the start of cell 1. Positions before the start give the
  // first cell, and those beyond the end the last.
  for (Case c : {Case{-5, 0}, Case{0, 0}, Case{99, 0}, Case{105, 0}, Case{110, 1}, Case{219.9f, 1}, Case{220, 2},
                 Case{1e9f, 999}})
    EXPECT_EQ(scroller->GetCellViewIndexAtPosition(c.position), c.cell) << c.position;
  // No spacing follows the last cell, so one gap of 10 comes off before the viewport is taken
  // away.
  EXPECT_EQ(scroller->ScrollSize(), 1000 * 110 - 10 - 1000);
}

TEST_P(ScrollerTest, SnappingRestsTheWatchedCellAtTheJumpOffset) {
  scroller->snapping = true;
  scroller->spacing = 10;
  struct Case {
    float position, watch, jumpTo, cellCenter;
    bool useSpacing;
    float rest;
  };
  // Cells start every 110 units; the viewport is 1000 long.
  for (Case c : {Case{0, 0, 0, 0, false, 0}, Case{230, 0, 0, 0, false, 220}, Case{230, 0.5f, 0.5f, 0.5f, false, 210},
                 Case{230, 0.5f, 0.5f, 0.5f, true, 215}, Case{5, 0, 0.2f, 0, false, 0}}) {
    SCOPED_TRACE(c.position);
    scroller->snapWatchOffset = c.watch;
    scroller->snapJumpToOffset = c.jumpTo;
    scroller->snapCellCenterOffset = c.cellCenter;
    scroller->snapUseCellSpacing = c.useSpacing;
    scroller->ReloadData();
    scroller->SetScrollPosition(c.position);
    PointerEventData lifted;
    // The end of a drag is what starts a snap, so the handler is called directly and the start
    // position is exactly the one set above, with no pointer movement added.
    scroller->OnEndDrag(lifted);
    Step();
    EXPECT_FLOAT_EQ(scroller->ScrollPosition(), c.rest) << "a jump before the start stops at 0";
  }
}

TEST_P(ScrollerTest, ADragScrollsByThePointerMovementInCanvasUnitsAndThenSnaps) {
  // Without this the list would coast on after the lift and the distance could not be compared
  // exactly.
  scroller->scrollRect().inertia = false;
  scroller->ReloadData();
  Drag({0, 270}, 6);
  // The drag starts once the pointer has moved 10 pixels: at the first move of 45.
  float moved = 225 / Scale();
  EXPECT_NEAR(scroller->ScrollPosition(), moved, 1e-3);

  scroller->snapping = true;
  scroller->snapTweenTime = 0.2f;
  scroller->snapTweenType = Ease::OutSine;
  float before = scroller->ScrollPosition();
  Drag({0, 270}, 6);
  // The cell that contains the released position comes to rest with its start at the top. At a
  // scale of 1 that is 225 + 225 = 450, which snaps back to 400.
  float expected = std::floor((before + moved) / 100) * 100;
  ASSERT_TRUE(scroller->IsTweening());
  Time::SetTimeScale(0);  // jumps run in unscaled time
  // The tween lasts 0.2 seconds, which is 12 frames of a 60th; the thirteenth leaves room for
  // rounding.
  Step(13);
  EXPECT_FALSE(scroller->IsTweening());
  EXPECT_NEAR(scroller->ScrollPosition(), expected, 1e-3);
}

TEST_P(ScrollerTest, TheEndOfADragReportsThePointersLastVelocity) {
  scroller->ReloadData(0.5f);
  std::vector<Vector2> reported;
  scroller->scrollerEndedDrag = [&](RecyclingScroller&, Vector2 v) { reported.push_back(v); };
  // Three lifts: one while moving, one after standing still, and one that moved only about 4
  // pixels. The last never became a drag and must not report an end, so two reports are expected.
  Drag({0, 120}, 4, {0, 6});
  Drag({0, -120}, 4);
  Drag({3, 3}, 1);  // no drag: the pointer moved less than the threshold
  ASSERT_EQ(reported.size(), 2u);
  // The velocity is in screen pixels per second, so it is not divided by the canvas scale.
  EXPECT_NEAR(reported[0].y, 6 * 60.0f, 1e-2) << "6 pixels in the frame of a 60th of a second";
  EXPECT_EQ(reported[0].x, 0);
  EXPECT_EQ(reported[1], Vector2::Zero()) << "the finger stood still before it lifted";
}

TEST_P(ScrollerTest, AJumpTweensInUnscaledTimeAndCompletesOnlyWhenItArrives) {
  scroller->ReloadData();
  // Each jump adds a different amount, 1, 10 or 100, so the sum tells which of them completed.
  int completed = 0;
  scroller->JumpToDataIndex(50, 0, 0, true, Ease::Linear, 0.5f, [&] { ++completed; });
  Time::SetTimeScale(0);
  Step(15);  // a quarter second of a half
  EXPECT_TRUE(scroller->IsTweening());
  // Cell 50 starts at 5000, and a linear tween is halfway there after 15 of 30 frames.
  EXPECT_NEAR(scroller->ScrollPosition(), 2500, 1);
  scroller->JumpToDataIndex(10, 0.5f, 0.5f, true, Ease::Linear, 0.5f, [&] { completed += 10; });
  Step(31);
  EXPECT_FALSE(scroller->IsTweening());
  EXPECT_EQ(completed, 10) << "the first jump was replaced and does not complete";
  // Cell 10 starts at 1000. The two offsets put its center, 50 further on, at the middle of the
  // viewport, 500 down, which gives 550 and makes cell 5 the first in sight.
  EXPECT_FLOAT_EQ(scroller->ScrollPosition(), 1000 + 50 - 500);
  EXPECT_EQ(scroller->ActiveCellViews().front()->dataIndex, 5);

  scroller->JumpToDataIndex(2000);  // clamped to the last cell, then to the scroll size
  EXPECT_FLOAT_EQ(scroller->ScrollPosition(), scroller->ScrollSize());

  Time::SetTimeScale(1);
  scroller->JumpToDataIndex(0, 0, 0, true, Ease::Linear, 0.5f, [&] { completed += 100; });
  // The jump covers 99000 units in 30 frames, 3300 a frame, so after three frames the list is near
  // 89100. The press and the first moves cost a few frames more before the drag takes over, which
  // is why 80000 is the limit below.
  Step(3);
  Drag({0, 60}, 2);
  EXPECT_FALSE(scroller->IsTweening()) << "a drag takes the list from a running jump";
  Step(40);
  EXPECT_EQ(completed, 10);
  EXPECT_GT(scroller->ScrollPosition(), 80000) << "the jump to 0 does not go on";
}

TEST_P(ScrollerTest, ALoopingListKeepsToItsMiddleCopyAndWrapsDataIndexes) {
  delegate->count = 5;
  SetViewport(300);
  scroller->loop = true;
  scroller->ReloadData();
  // A looping list holds three copies of its data: 3 * 5 * 100 = 1500. The middle copy runs from
  // 500 to 1000, and positions outside it are moved by 500, which shows the same data.
  EXPECT_EQ(scroller->ScrollSize(), 1500 - 300);
  EXPECT_FLOAT_EQ(scroller->ScrollPosition(), 500) << "the start of the middle copy";
  EXPECT_EQ(Shown(), (std::vector<int>{0, 1, 2, 3}));

  scroller->SetScrollPosition(480);
  Step();
  EXPECT_FLOAT_EQ(scroller->ScrollPosition(), 980) << "passing backwards out of the middle copy wraps forwards";
  // At 980 the viewport begins in the last cell of the middle copy and runs on into the third
  // copy, so the data indexes start again at 0.
  EXPECT_EQ(Shown(), (std::vector<int>{4, 0, 1, 2}));
  scroller->SetScrollPosition(1010);
  Step();
  EXPECT_FLOAT_EQ(scroller->ScrollPosition(), 510);

  scroller->JumpToDataIndex(5);
  EXPECT_FLOAT_EQ(scroller->ScrollPosition(), 500) << "data index 5 of 5 is 0";
  scroller->JumpToDataIndex(-1);
  // One cell back from 500 is 400, in the first copy; moving on by 500 gives 900.
  EXPECT_FLOAT_EQ(scroller->ScrollPosition(), 900) << "-1 is 4, reached backwards and recentred";

  scroller->scrollRect().inertia = false;
  scroller->JumpToDataIndex(0);
  Drag({0, -150}, 3);
  // The first move of 50 pixels starts the drag and the other two scroll. 500 less those 100
  // pixels leaves the middle copy, and adding 500 gives the expected value.
  EXPECT_NEAR(scroller->ScrollPosition(), 1000 - 100 / Scale(), 1e-3) << "dragged backwards out of it, wrapped";

  struct Case {
    int from, to;
    LoopJumpDirection direction;
    int way;  // of the tween's first step
    float rest;
  };
  // Closest compares both ways round: from 0 to 4 is 100 back but 400 forward, so it goes back. Up
  // from 0 to 1 goes back 400 to position 100, which is the same cell as 600 in the middle copy. A
  // jump to the cell it is already on does not move, whichever way is asked.
  for (Case c : {Case{0, 4, LoopJumpDirection::Closest, -1, 900}, Case{0, 4, LoopJumpDirection::Down, 1, 900},
                 Case{0, 1, LoopJumpDirection::Up, -1, 600}, Case{0, 1, LoopJumpDirection::Closest, 1, 600},
                 Case{2, 2, LoopJumpDirection::Up, 0, 700}}) {
    SCOPED_TRACE(static_cast<int>(c.direction));
    scroller->JumpToDataIndex(c.from);
    float start = scroller->ScrollPosition();
    scroller->JumpToDataIndex(c.to, 0, 0, true, Ease::Linear, 0.5f, {}, c.direction);
    Step();
    float step = scroller->ScrollPosition() - start;
    // Gives -1, 0 or 1. A first step backwards from 500 leaves the middle copy, so for the sign to
    // be -1 the position must not be moved by 500 while the tween runs.
    EXPECT_EQ((step > 0) - (step < 0), c.way) << step;
    EXPECT_TRUE(StepUntil([&] { return !scroller->IsTweening(); }));
    EXPECT_FLOAT_EQ(scroller->ScrollPosition(), c.rest);
  }
}

TEST_P(ScrollerTest, ACellWhoseDataThrowsLeavesNoShownViewBehind) {
  delegate->throwingIndex = 3;
  scroller->ReloadData();
  for (int frame = 0; frame < 60; ++frame) {
    // A new position every frame makes the scroller refresh and try the failing cell again.
    // Offsets 0 to 19 keep the same cells in sight, so the views needed do not change.
    scroller->SetScrollPosition(static_cast<float>(frame % 20));
    Step();
  }
  EXPECT_EQ(Shown(), (std::vector<int>{0, 1, 2, 4, 5, 6, 7, 8, 9, 10}));
  int shownViews = 0;
  for (Cell* v : Views()) shownViews += v->gameObject().activeSelf();
  // Cells 0 to 10 are in sight, less the one that threw. The eleventh view exists but has to be
  // inactive.
  EXPECT_EQ(shownViews, 10) << "the view the bad item took is parked, not left on show";
  EXPECT_EQ(Views().size(), 11u) << "and taken again at the next try, not made anew";
  EXPECT_GE(reportedExceptions().size(), 60u) << "each try is reported";
}

TEST_P(ScrollerTest, SettingThePositionStopsTheMovementThatWouldCarryOn) {
  scroller->ReloadData(0.5f);
  // The large last move makes the pointer fast at the lift, so inertia would carry the list on.
  Drag({0, 400}, 4, {0, 100});
  ASSERT_GT(std::fabs(scroller->scrollRect().velocity.y), 100) << "a flick";
  scroller->ReloadData(0);
  // A second of frames, in which any velocity left over would move the list off the position just
  // set.
  Step(60);
  EXPECT_EQ(scroller->ScrollPosition(), 0) << "a reload to the start during a flick stays there";

  Drag({0, -400}, 4, {0, -100});
  scroller->SetScrollPosition(1234);
  Step(60);
  EXPECT_EQ(scroller->ScrollPosition(), 1234);
}

TEST_P(ScrollerTest, ASnapBegunWhileTheContentSpringsBackFromAnEdgeRestsOnTheCell) {
  scroller->snapping = true;
  scroller->snapTweenTime = 0.2f;
  scroller->ReloadData();
  // The first pull goes past the start, the second past the end. Both ends are also the start of a
  // cell, so the snap has to rest exactly there.
  for (float pull : {-600.0f, 600.0f}) {
    SCOPED_TRACE(pull);
    scroller->SetScrollPosition(pull < 0 ? 0 : scroller->ScrollSize());
    Step();
    Drag({0, pull}, 4);
    // Waits for the snap, since it need not begin in the frame of the lift while the content is
    // still past the edge.
    bool snapped = StepUntil([&] { return scroller->IsTweening(); });
    ASSERT_TRUE(snapped);
    EXPECT_TRUE(StepUntil([&] { return !scroller->IsTweening(); }));
    // Runs on after the tween to catch a spring or a velocity that would still move the content.
    Step(60);
    EXPECT_FLOAT_EQ(scroller->ScrollPosition(), pull < 0 ? 0 : scroller->ScrollSize());
    EXPECT_EQ(scroller->scrollRect().velocity, Vector2::Zero());
  }
}

TEST_P(ScrollerTest, AReloadAskedForWhileACellIsFilledRunsAfterThatRefresh) {
  // Cell 12 is filled first by a reload that shows it, or by a scroll that brings it in; its
  // fill shortens the list to `after` cells of 150 and asks for a reload.
  for (bool byScroll : {false, true})
    for (int after : {2, 0, 5}) {
      SCOPED_TRACE(::testing::Message() << (byScroll ? "scroll " : "reload ") << after);
      delegate->count = 30;
      delegate->size = 100;
      // Cleared before the reload that sets up each case, so that the previous case's callback
      // does not run in it.
      delegate->whileFilling = {};
      scroller->ReloadData();
      bool asked = false;
      delegate->whileFilling = [&](int dataIndex) {
        // The reload asked for below fills cells again; without the flag each of those fills of
        // cell 12 could ask once more.
        if (asked || dataIndex != 12) return;
        asked = true;
        delegate->count = after;
        delegate->size = 150;
        scroller->ReloadData();
      };
      // Both ways bring in cell 12, which the setup at 0 to 10 did not show: position 500 shows
      // cells 5 to 15, and half of the scroll size of 2000 shows 10 to 20.
      if (byScroll) scroller->SetScrollPosition(500);
      else scroller->ReloadData(0.5f);
      ASSERT_TRUE(asked);
      EXPECT_EQ(scroller->NumberOfCells(), after);
      // Even five cells of 150 take only 750 of the 1000 units, so nothing scrolls and the earlier
      // position must not survive.
      EXPECT_EQ(scroller->ScrollPosition(), 0);
      EXPECT_EQ(Shown(), Range(0, after - 1));
      for (ScrollerCellView* v : scroller->ActiveCellViews()) {
        EXPECT_FLOAT_EQ(v->transform().anchoredPosition.y, -150.0f * v->cellIndex);
        EXPECT_FLOAT_EQ(v->transform().sizeDelta.y, 150);
      }
      int shownViews = 0;
      for (Cell* v : Views()) shownViews += v->gameObject().activeSelf();
      EXPECT_EQ(shownViews, after) << "every view the first refresh placed was parked by the reload";
    }
}

// Each reload fills cells and each fill asks for another reload, which would never end. The
// scroller has to give up after some rounds, report it once and still leave a complete list. A
// round fills 11 cells, so 200 is a loose limit of about 18 rounds.
TEST_P(ScrollerTest, ADelegateAskingForAReloadFromEveryFillDoesNotHoldTheFrame) {
  delegate->count = 20;
  scroller->ReloadData();
  int fills = 0;
  delegate->whileFilling = [&](int) {
    ++fills;
    scroller->ReloadData();
  };
  scroller->ReloadData();
  EXPECT_LT(fills, 200);
  EXPECT_EQ(Shown(), Range(0, 10)) << "the last reload that ran showed every cell in sight";
  ASSERT_EQ(reportedExceptions().size(), 1u);
  EXPECT_NE(reportedExceptions()[0].find("every cell fill"), std::string::npos) << reportedExceptions()[0];
}

TEST_P(ScrollerTest, AJumpOnAnEmptyListStillCompletes) {
  delegate->count = 0;
  scroller->ReloadData();
  int completed = 0;
  // Tried with and without a duration. Both callbacks must have run by the time the calls return,
  // as no frame is stepped before the check: 1 + 10 = 11.
  scroller->JumpToDataIndex(3, 0, 0, true, Ease::Linear, 0, [&] { ++completed; });
  scroller->JumpToDataIndex(3, 0, 0, true, Ease::Linear, 0.5f, [&] { completed += 10; });
  EXPECT_EQ(completed, 11);
  EXPECT_FALSE(scroller->IsTweening());
}

}  // namespace
