#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InterfaceRef.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

class RecyclingScroller;

// A cell of a RecyclingScroller; the rows of the screens' lists derive from it.
class ScrollerCellView : public Component {
 public:
  // A recycled view is handed out again only for a template of the same identifier.
  std::string cellIdentifier;
  // Its place in the scroller (a looping scroller shows its data three times over) and the
  // data it shows; -1 while it waits to be used again.
  int cellIndex = -1;
  int dataIndex = -1;
};

// What a scroller asks of the screen that owns it.
class IRecyclingScrollerDelegate {
 public:
  virtual ~IRecyclingScrollerDelegate() = default;
  virtual int GetNumberOfCells(RecyclingScroller& scroller) = 0;
  // The cell's length along the scroll direction.
  virtual float GetCellViewSize(RecyclingScroller& scroller, int dataIndex) = 0;
  // A view filled for dataIndex, usually one taken with scroller.GetCellView(template).
  virtual ScrollerCellView& GetCellView(RecyclingScroller& scroller, int dataIndex, int cellIndex) = 0;
};

enum class ScrollDirection { Vertical, Horizontal };
// Which copy of a looping list a jump goes to: the nearest, the nearest before the current
// position (Up) or the nearest after it (Down).
enum class LoopJumpDirection { Closest, Up, Down };

// A list that keeps views only for the cells in sight, plus the one partly in sight at the
// end: views that scroll out are parked and handed out again for cells that scroll in. It
// sits on a scroll view (added when missing) whose content it lays out: position 0 shows the
// first cell at the top (vertical) or at the left (horizontal). A looping list lays its data
// out three times and keeps the position in the middle copy, so it scrolls on for ever in
// either direction; its viewport should not be longer than one copy.
class RecyclingScroller : public Component, public IBeginDragHandler, public IEndDragHandler {
 public:
  ScrollDirection scrollDirection = ScrollDirection::Vertical;
  float spacing = 0;
  bool loop = false;
  // When a drag has ended and the speed falls below the threshold, the cell at the watch
  // offset (0 the viewport's start, 1 its end) is moved to the jump offset, its own point at
  // the cell offset (0 its start, 1 its end, with the spacing after it when asked).
  bool snapping = false;
  float snapVelocityThreshold = 100;
  float snapWatchOffset = 0;
  float snapJumpToOffset = 0;
  float snapCellCenterOffset = 0;
  bool snapUseCellSpacing = false;
  Ease snapTweenType = Ease::Linear;
  float snapTweenTime = 0;
  // At the end of every drag, with the pointer's velocity over the drag's last frame in
  // screen units per second (zero when the finger stood still before it lifted).
  std::function<void(RecyclingScroller& scroller, Vector2 velocity)> scrollerEndedDrag;

  void SetDelegate(InterfaceRef<IRecyclingScrollerDelegate> d) { delegate_ = d; }
  ScrollRect& scrollRect() const { return *scrollRect_; }
  // How the list behaves at its ends (a looping list stays unrestricted); kept across reloads.
  void SetMovementType(ScrollRect::MovementType type);

  // Asks the delegate again for every cell and shows them from the position at this fraction
  // of the scroll size (0 the start, 1 the end). Asked for while a cell is being filled, it
  // runs once that refresh has ended.
  void ReloadData(float scrollPositionFactor = 0);

  // A parked view of the template's identifier, or a new copy of the template (Template.h)
  // placed in the content. The delegate shows and fills it; a view it takes and does not hand
  // back (its fill threw) is parked again.
  ScrollerCellView& GetCellView(const ScrollerCellView& cellTemplate);
  template <class T>
  T& GetCellView(const T& cellTemplate) {
    return dynamic_cast<T&>(GetCellView(static_cast<const ScrollerCellView&>(cellTemplate)));
  }

  // The number of data cells, as the delegate answered at the last reload.
  int NumberOfCells() const { return dataCount_; }
  float ScrollPosition() const;
  // Clamped to the scroll size; a looping list moves it into its middle copy. Stops the
  // coasting and the spring back that would carry the list on from the old position.
  void SetScrollPosition(float position);
  // How far the content can scroll: its length less the viewport's, at least 0.
  float ScrollSize() const;
  // The position as a fraction of the scroll size; 0 when nothing can scroll.
  float NormalizedScrollPosition() const;
  float ViewportSize() const;
  // The cell at a position (cells start where the previous one's spacing ends), clamped to
  // the cells there are; 0 without cells.
  int GetCellViewIndexAtPosition(float position) const;

  // Scrolls so that the data cell lands at scrollerOffset of the viewport (0 start, 1 end),
  // its own point at cellOffset; within tweenTime seconds of unscaled time with the ease, or
  // at once when tweenTime is 0. A looping list picks the copy by direction. A new jump or a
  // drag ends a running one; only a jump that arrives runs jumpComplete (on an empty list at
  // once: there is nowhere to go).
  void JumpToDataIndex(int dataIndex, float scrollerOffset = 0, float cellOffset = 0, bool useSpacing = true,
                       Ease tweenType = Ease::Linear, float tweenTime = 0, std::function<void()> jumpComplete = {},
                       LoopJumpDirection loopJumpDirection = LoopJumpDirection::Closest);

  // A jump is under way.
  bool IsTweening() const { return tween_ && tween_->IsActive(); }
  // Dragged, or coasting after a drag.
  bool IsScrolling() const;
  // The views in use, in cell order.
  std::vector<ScrollerCellView*> ActiveCellViews() const;

  void Awake() override;
  void LateUpdate() override;
  void OnBeginDrag(PointerEventData& data) override;
  void OnEndDrag(PointerEventData& data) override;

 private:
  bool Vertical() const { return scrollDirection == ScrollDirection::Vertical; }
  void ApplyLayout();
  void Reload(float scrollPositionFactor);
  void OnScrolled();
  void Recentre();
  void Refresh();
  void ShowCellsInSight(IRecyclingScrollerDelegate& d);
  void Recycle(ScrollerCellView& view);
  void RecycleAll();
  void Place(ScrollerCellView& view, int cellIndex);
  float TargetPosition(int cellIndex, float scrollerOffset, float cellOffset, bool useSpacing) const;
  int PickLoopCell(int dataIndex, float scrollerOffset, float cellOffset, bool useSpacing,
                   LoopJumpDirection direction) const;
  void KillTween();
  void Snap();

  Ref<ScrollRect> scrollRect_;
  ScrollRect::MovementType movementType_ = ScrollRect::MovementType::Elastic;
  InterfaceRef<IRecyclingScrollerDelegate> delegate_;
  int dataCount_ = 0;
  std::vector<float> sizes_;    // per cell
  std::vector<float> offsets_;  // where each cell starts
  float contentSize_ = 0;
  float loopLength_ = 0;  // one copy of the data with its spacing
  std::map<int, Ref<ScrollerCellView>> active_;
  std::vector<Ref<ScrollerCellView>> parked_;
  TweenPtr tween_;
  bool snapPending_ = false;
  bool refreshing_ = false;
  bool reloading_ = false;
  std::optional<float> pendingReload_;
  // The views handed out during the current call of the delegate's GetCellView.
  std::vector<Ref<ScrollerCellView>> handedOut_;
};

}  // namespace engine
