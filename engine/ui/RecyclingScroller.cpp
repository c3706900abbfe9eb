/*
 * Shows a long list while keeping cell objects only for the part in sight. A reload asks the
 * delegate for the count and sizes and turns them into offsets; each scroll then leads to Refresh,
 * which parks cells that left the view and has the delegate fill those that entered, out of the
 * parked ones where possible. A looping list lays out three copies of the data and keeps the
 * position in the middle one. Jumps and snaps move the list through SetScrollPosition. Awake has
 * to run first, as the other methods use scrollRect_ unchecked.
 */
#include "engine/ui/RecyclingScroller.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <utility>

#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Template.h"

namespace engine {

void RecyclingScroller::Awake() {
  ScrollRect* rect = GetComponent<ScrollRect>();
  if (!rect) rect = &gameObject().AddComponent<ScrollRect>();
  scrollRect_ = rect;
  if (!rect->content) rect->content = &GameObject::Create("Content", &rect->viewRect().gameObject()).transform();
  // Remembered here because ApplyLayout overwrites the scroll rect's own setting while the list
  // loops.
  movementType_ = rect->movementType;
  Ref<RecyclingScroller> self(this);
  rect->onValueChanged.AddListener([self](Vector2) {
    if (self) self->OnScrolled();
  });
}

void RecyclingScroller::SetMovementType(ScrollRect::MovementType type) {
  movementType_ = type;
  // While looping the type is only stored; ApplyLayout puts it into effect at a reload with loop
  // off.
  if (!loop) scrollRect_->movementType = type;
}

void RecyclingScroller::ApplyLayout() {
  ScrollRect& rect = *scrollRect_;
  rect.vertical = Vertical();
  rect.horizontal = !Vertical();
  rect.movementType = loop ? ScrollRect::MovementType::Unrestricted : movementType_;
  RectTransform& content = *rect.content;
  // The content hangs from the top edge, or the left one, and stretches across the viewport. Its
  // anchors coincide along the scroll axis, so sizeDelta is the full length there and the anchored
  // position measures how far the list has scrolled.
  if (Vertical()) {
    content.anchorMin = {0, 1};
    content.anchorMax = {1, 1};
    content.pivot = {0.5f, 1};
    content.sizeDelta = {0, contentSize_};
    content.anchoredPosition.x = 0;
  } else {
    content.anchorMin = {0, 0};
    content.anchorMax = {0, 1};
    content.pivot = {0, 0.5f};
    content.sizeDelta = {contentSize_, 0};
    content.anchoredPosition.y = 0;
  }
}

// A reload asked for while cells are being filled (or counted) waits for that walk to end;
// the rounds are capped so that a delegate asking from every fill cannot hold the frame.
void RecyclingScroller::ReloadData(float scrollPositionFactor) {
  constexpr int kMaxRounds = 8;
  // Only the latest request is kept; one made during a walk or a reload replaces the one waiting.
  pendingReload_ = scrollPositionFactor;
  if (refreshing_ || reloading_) return;
  reloading_ = true;
  for (int round = 0; pendingReload_ && round < kMaxRounds; ++round)
    Reload(*std::exchange(pendingReload_, std::nullopt));
  reloading_ = false;
  // A request still waiting after the last round is dropped and reported.
  if (std::exchange(pendingReload_, std::nullopt))
    ReportException(std::make_exception_ptr(std::logic_error("a reload asked for from every cell fill")),
                    "RecyclingScroller::ReloadData");
}

void RecyclingScroller::Reload(float scrollPositionFactor) {
  // The jump's target and the shown cells' indices belong to the old sizes, so both go before
  // these are replaced.
  KillTween();
  RecycleAll();
  IRecyclingScrollerDelegate* d = delegate_.Get();
  // No delegate, or a negative count, makes an empty list; negative sizes below become 0.
  dataCount_ = d ? std::max(0, d->GetNumberOfCells(*this)) : 0;
  std::vector<float> set;
  set.reserve(dataCount_);
  for (int i = 0; i < dataCount_; ++i) set.push_back(std::max(0.0f, d->GetCellViewSize(*this, i)));
  sizes_.clear();
  // Cell index i therefore shows data index i % dataCount_, looping or not.
  for (int copy = 0; copy < (loop ? 3 : 1); ++copy) sizes_.insert(sizes_.end(), set.begin(), set.end());
  offsets_.assign(sizes_.size(), 0);
  float at = 0;
  for (size_t i = 0; i < sizes_.size(); ++i) {
    // Sizes 100 and 50 with spacing 10 give offsets 0 and 110. The running total ends at 170, and
    // the content size is 160, as no gap follows the last cell.
    offsets_[i] = at;
    at += sizes_[i] + spacing;
  }
  contentSize_ = sizes_.empty() ? 0 : at - spacing;
  // The start of the second copy, so the gap between copies is included: 170 for sizes 100 and 50
  // with spacing 10.
  loopLength_ = loop && dataCount_ > 0 ? offsets_[dataCount_] : 0;
  ApplyLayout();
  SetScrollPosition(scrollPositionFactor * ScrollSize());
}

float RecyclingScroller::ScrollPosition() const {
  const RectTransform& content = *scrollRect_->content;
  // Content moves left as a horizontal list advances, so x -200 is position 200.
  return Vertical() ? content.anchoredPosition.y : -content.anchoredPosition.x;
}

void RecyclingScroller::SetScrollPosition(float position) {
  position = std::clamp(position, 0.0f, ScrollSize());
  Vector2 p = scrollRect_->content->anchoredPosition;
  if (Vertical()) p.y = position;
  else p.x = -position;
  scrollRect_->SetContentAnchoredPosition(p);
  // Leftover speed from a fling would otherwise carry the list away from the new position.
  scrollRect_->StopMovement();
  Recentre();
  Refresh();
}

float RecyclingScroller::ViewportSize() const {
  Rect view = scrollRect_->ViewBounds();
  return Vertical() ? view.height : view.width;
}

// Zero when the content fits the viewport, which also keeps the bounds of the clamps in order.
float RecyclingScroller::ScrollSize() const { return std::max(0.0f, contentSize_ - ViewportSize()); }

float RecyclingScroller::NormalizedScrollPosition() const {
  float size = ScrollSize();
  return size > 0 ? ScrollPosition() / size : 0;
}

int RecyclingScroller::GetCellViewIndexAtPosition(float position) const {
  if (offsets_.empty()) return 0;
  // Finds the last cell starting at or before the position. With offsets 0 and 110, position 105
  // in the gap gives cell 0 and 110 gives cell 1; positions before the start are clamped to 0.
  auto it = std::upper_bound(offsets_.begin(), offsets_.end(), position);
  int index = static_cast<int>(it - offsets_.begin()) - 1;
  return std::clamp(index, 0, static_cast<int>(offsets_.size()) - 1);
}

bool RecyclingScroller::IsScrolling() const {
  const ScrollRect& rect = *scrollRect_;
  return rect.IsDragging() || (Vertical() ? rect.velocity.y : rect.velocity.x) != 0;
}

std::vector<ScrollerCellView*> RecyclingScroller::ActiveCellViews() const {
  std::vector<ScrollerCellView*> views;
  for (auto& [index, ref] : active_)
    if (ref) views.push_back(ref.Get());
  return views;
}

ScrollerCellView& RecyclingScroller::GetCellView(const ScrollerCellView& cellTemplate) {
  // Destroyed cells must go first, as the search below dereferences each entry.
  std::erase_if(parked_, [](const Ref<ScrollerCellView>& v) { return !v; });
  auto it = std::find_if(parked_.begin(), parked_.end(), [&](const Ref<ScrollerCellView>& v) {
    // Templates with the same identifier share their parked cells, whichever of them a cell was
    // made from.
    return v->cellIdentifier == cellTemplate.cellIdentifier;
  });
  ScrollerCellView* view = nullptr;
  if (it != parked_.end()) {
    view = it->Get();
    parked_.erase(it);
  } else {
    view = &InstantiateTemplate(cellTemplate, scrollRect_->content->gameObject());
  }
  // Noted only during a walk, so that ShowCellsInSight can take back cells the delegate asked for
  // but did not return.
  if (refreshing_) handedOut_.emplace_back(*view);
  return *view;
}

void RecyclingScroller::OnScrolled() {
  Recentre();
  Refresh();
}

// A looping list keeps its position in the middle copy; a running jump may pass through the
// outer ones and is recentred when it arrives.
void RecyclingScroller::Recentre() {
  // A shift during a jump would move the content away from the target, which was worked out for
  // the present copy.
  if (!loop || loopLength_ <= 0 || IsTweening()) return;
  float position = ScrollPosition();
  float shift = 0;
  // Keeps the position from one loop length up to, but not including, two: with length 170, 150
  // becomes 320 and 340 becomes 170. The copies have equal sizes, so the same data stays in view.
  if (position < loopLength_) shift = loopLength_;
  else if (position >= 2 * loopLength_) shift = -loopLength_;
  if (shift == 0) return;
  scrollRect_->ShiftContent(Vertical() ? Vector2(0, shift) : Vector2(-shift, 0));
  // The shift changes which cell indices are in sight. Both callers run Refresh next, which fills
  // the cells again.
  RecycleAll();
}

void RecyclingScroller::Refresh() {
  IRecyclingScrollerDelegate* d = delegate_.Get();
  // A delegate that moves the list while filling a cell gets no nested walk, which would change
  // active_ under the running one.
  if (refreshing_ || !d) return;
  if (dataCount_ == 0) {
    RecycleAll();
    return;
  }
  refreshing_ = true;
  ShowCellsInSight(*d);
  refreshing_ = false;
  // Runs a reload asked for during the walk, unless ReloadData is already looping and will pick it
  // up itself.
  if (pendingReload_ && !reloading_) ReloadData(*pendingReload_);
}

// The delegate's calls are guarded, so the walk always ends here.
void RecyclingScroller::ShowCellsInSight(IRecyclingScrollerDelegate& d) {
  float position = ScrollPosition();
  int first = GetCellViewIndexAtPosition(position);
  // A cell that starts exactly at the far edge counts as in sight.
  int last = GetCellViewIndexAtPosition(position + ViewportSize());
  // Cells out of range are parked before new ones are asked for, so the fills below can reuse
  // them.
  for (auto it = active_.begin(); it != active_.end();) {
    if (it->first < first || it->first > last || !it->second) {
      if (it->second) Recycle(*it->second);
      it = active_.erase(it);
    } else {
      ++it;
    }
  }
  for (int i = first; i <= last; ++i) {
    if (active_.count(i)) continue;
    ScrollerCellView* view = nullptr;
    handedOut_.clear();
    // If the delegate throws, view stays null: the cells it took are parked, and the index stays
    // empty until a later refresh tries again.
    Guarded("scroller cell", [&] { view = &d.GetCellView(*this, i % dataCount_, i); });
    for (Ref<ScrollerCellView>& taken : std::exchange(handedOut_, {}))
      if (taken && taken.Get() != view) Recycle(*taken);
    if (!view) continue;
    // Set only after the fill, so a reused cell still has index -1 while the delegate works on it.
    view->cellIndex = i;
    view->dataIndex = i % dataCount_;
    Place(*view, i);
    active_[i] = view;
  }
}

void RecyclingScroller::Place(ScrollerCellView& view, int cellIndex) {
  GameObject& content = scrollRect_->content->gameObject();
  if (view.gameObject().parent() != &content) view.gameObject().SetParent(&content, false);
  RectTransform& rt = view.transform();
  // Only the scroll axis is set; across it the cell keeps its own anchors and size. The y axis
  // points up, so a cell at offset 110 gets y -110.
  if (Vertical()) {
    rt.anchorMin.y = rt.anchorMax.y = 1;
    rt.pivot.y = 1;
    rt.sizeDelta.y = sizes_[cellIndex];
    rt.anchoredPosition.y = -offsets_[cellIndex];
  } else {
    rt.anchorMin.x = rt.anchorMax.x = 0;
    rt.pivot.x = 0;
    rt.sizeDelta.x = sizes_[cellIndex];
    rt.anchoredPosition.x = offsets_[cellIndex];
  }
}

// Leaves active_ alone, so a caller parking a shown cell must also drop its entry, or the cell
// would be both shown and free for reuse.
void RecyclingScroller::Recycle(ScrollerCellView& view) {
  view.gameObject().SetActive(false);
  view.cellIndex = view.dataIndex = -1;
  parked_.emplace_back(view);
}

void RecyclingScroller::RecycleAll() {
  for (auto& [index, ref] : active_)
    if (ref) Recycle(*ref);
  active_.clear();
}

float RecyclingScroller::TargetPosition(int cellIndex, float scrollerOffset, float cellOffset, bool useSpacing) const {
  float extent = sizes_[cellIndex] + (useSpacing ? spacing : 0);
  // Lines up a point in the cell with a point in the viewport, both as fractions. A cell of 50 at
  // offset 110, centred (0.5 and 0.5) in a viewport of 100, gives 110 + 25 - 50 = 85. The result
  // may lie outside the scroll range.
  return offsets_[cellIndex] + cellOffset * extent - scrollerOffset * ViewportSize();
}

// Expects a data index already wrapped into range and three copies laid out. With targets 0, 170
// and 340 and the list at 200, Up picks the copy at 170, Down the one at 340, and the closest is
// 170.
int RecyclingScroller::PickLoopCell(int dataIndex, float scrollerOffset, float cellOffset, bool useSpacing,
                                    LoopJumpDirection direction) const {
  float now = ScrollPosition();
  int closest = dataIndex, before = -1, after = -1;
  for (int copy = 0; copy < 3; ++copy) {
    int cell = dataIndex + copy * dataCount_;
    float t = TargetPosition(cell, scrollerOffset, cellOffset, useSpacing);
    if (std::fabs(t - now) < std::fabs(TargetPosition(closest, scrollerOffset, cellOffset, useSpacing) - now))
      closest = cell;
    // Overwritten by each later copy, so it ends as the last one at or before the present
    // position, while after keeps the first one at or past it.
    if (t <= now) before = cell;
    if (t >= now && after < 0) after = cell;
  }
  // With no copy on the wanted side, the closest one is used.
  if (direction == LoopJumpDirection::Up && before >= 0) return before;
  if (direction == LoopJumpDirection::Down && after >= 0) return after;
  return closest;
}

void RecyclingScroller::JumpToDataIndex(int dataIndex, float scrollerOffset, float cellOffset, bool useSpacing,
                                        Ease tweenType, float tweenTime, std::function<void()> jumpComplete,
                                        LoopJumpDirection loopJumpDirection) {
  if (dataCount_ == 0) {
    // An empty list completes at once, so a caller waiting for the callback is not left hanging.
    if (jumpComplete) jumpComplete();
    return;
  }
  KillTween();
  scrollRect_->StopMovement();
  int cell;
  if (loop) {
    // The second remainder brings negative indices into range: with 5 items, -1 becomes 4 and 7
    // becomes 2.
    int wrapped = ((dataIndex % dataCount_) + dataCount_) % dataCount_;
    cell = PickLoopCell(wrapped, scrollerOffset, cellOffset, useSpacing, loopJumpDirection);
  } else {
    cell = std::clamp(dataIndex, 0, dataCount_ - 1);
  }
  // Cells near either end may therefore stop short of the wanted alignment.
  float target = std::clamp(TargetPosition(cell, scrollerOffset, cellOffset, useSpacing), 0.0f, ScrollSize());
  if (tweenTime <= 0) {
    SetScrollPosition(target);
    if (jumpComplete) jumpComplete();
    return;
  }
  Ref<RecyclingScroller> self(this);
  tween_ = Tweens::To<float>(
      *this, [self] { return self ? self->ScrollPosition() : 0.0f; },
      [self](const float& p) {
        // Each step goes through SetScrollPosition, so cells are filled along the way.
        if (self) self->SetScrollPosition(p);
      },
      target, tweenTime);
  tween_->SetEase(tweenType).SetUpdate(TimeKind::Unscaled).OnComplete([self, done = std::move(jumpComplete)] {
    if (!self) return;
    // Cleared before the position is set again: Recentre holds back during a jump, and this call
    // is what returns a looping list to its middle copy.
    self->tween_.reset();
    self->SetScrollPosition(self->ScrollPosition());
    if (done) done();
  });
}

void RecyclingScroller::KillTween() {
  // tween_ is emptied before Kill runs, so whatever that call sets off finds no jump in progress.
  if (TweenPtr t = std::exchange(tween_, nullptr)) t->Kill();
}

void RecyclingScroller::Snap() {
  if (dataCount_ == 0) return;
  // The cell under the watch point, a fraction of the viewport, is the one snapped to; on a
  // looping list Closest then picks its nearest copy.
  int cell = GetCellViewIndexAtPosition(ScrollPosition() + snapWatchOffset * ViewportSize());
  JumpToDataIndex(cell % dataCount_, snapJumpToOffset, snapCellCenterOffset, snapUseCellSpacing, snapTweenType,
                  snapTweenTime, {}, LoopJumpDirection::Closest);
}

void RecyclingScroller::LateUpdate() {
  if (!snapPending_ || scrollRect_->IsDragging()) return;
  // A jump already under way decides where the list stops, so the waiting snap is given up.
  if (IsTweening()) {
    snapPending_ = false;
    return;
  }
  const Vector2& v = scrollRect_->velocity;
  // Still too fast: the snap stays pending and is tried again next frame.
  if (std::fabs(Vertical() ? v.y : v.x) >= snapVelocityThreshold) return;
  snapPending_ = false;
  Snap();
}

void RecyclingScroller::OnBeginDrag(PointerEventData&) {
  // A new drag takes over from a running jump and from a snap still waiting.
  KillTween();
  snapPending_ = false;
}

void RecyclingScroller::OnEndDrag(PointerEventData& data) {
  // Set before the early return, so snapping works without a scrollerEndedDrag listener.
  snapPending_ = snapping;
  if (!scrollerEndedDrag) return;
  float dt = Time::UnscaledDeltaTime();
  // Turns the last frame's movement into a speed: 20 units in 0.02 seconds is 1000 per second. A
  // frame without duration gives zero instead of a division by zero.
  scrollerEndedDrag(*this, dt > 0 ? data.delta / dt : Vector2::Zero());
}

}  // namespace engine
