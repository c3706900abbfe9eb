/*
 * Moves content inside a viewport by writing its anchoredPosition, from drags and from leftover
 * speed. During a drag OnDrag places the content, while LateUpdate only measures its velocity;
 * with no drag LateUpdate springs the content back or lets it coast on that velocity. Edge checks
 * go through CalculateOffset, which compares ContentBounds with ViewBounds in the viewport's
 * space. LateUpdate also compares the position with the one it last recorded to decide whether
 * onValueChanged is raised, so several moves in a frame give one event.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Slack for edge and position comparisons, so that rounding errors don't count as an overshoot or
// a move.
constexpr float kEpsilon = 0.001f;

// Returns a reference, so code written for either axis (0 is x, 1 is y) can assign through it.
float& At(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float Min(const Rect& r, int axis) { return axis == 0 ? r.xMin() : r.yMin(); }
float Size(const Rect& r, int axis) { return axis == 0 ? r.width : r.height; }

// The resistance of a drag past the edge: the further out, the less the content follows.
float RubberDelta(float overStretching, float viewSize) {
  if (viewSize <= 0) return 0;
  // k grows towards 1 but never reaches it at a finite pull, so the content stays less than one
  // view size past the edge. With a view of 100, a pull of 20 shows as about 9.9.
  float k = 1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1);
  return k * viewSize * (overStretching < 0 ? -1.0f : 1.0f);
}

// A critically damped spring towards target.
float SmoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2 / smoothTime;
  float x = omega * dt;
  // Approximates exp(-x) and stays between 0 and 1 for any positive step, so a long frame cannot
  // make the spring blow up.
  float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float temp = (speed + omega * change) * dt;
  speed = (speed - omega * temp) * decay;
  float out = target + (change + temp) * decay;
  // True when the step reached or crossed the target from either side; the spring then stops there
  // instead of swinging back.
  if ((target - current > 0) == (out > target)) {
    out = target;
    speed = 0;
  }
  return out;
}

}  // namespace

RectTransform& ScrollRect::viewRect() const { return viewport ? *viewport : transform(); }

Rect ScrollRect::ViewBounds() const { return viewRect().rect(); }

Rect ScrollRect::ContentBounds() const {
  Rect view = ViewBounds();
  if (!content) return view;
  const RectTransform& space = viewRect();
  auto corners = content->GetWorldCorners();
  // The corners pass through world space, so the content's own scale and rotation count; the loop
  // takes the box around all of them.
  Vector2 lo = space.InverseTransformPoint(corners[0]).xy(), hi = lo;
  for (auto& c : corners) {
    Vector2 p = space.InverseTransformPoint(c).xy();
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  // Content smaller than the view counts as the view's size, spread about its pivot, so that a
  // short list rests where its pivot puts it instead of at an edge.
  for (int axis = 0; axis < 2; ++axis) {
    // For a view 100 high and content 40 high the excess is 60; a pivot of 1 puts all of it below,
    // so the content's top edge stays the top of the bounds.
    float excess = Size(view, axis) - (At(hi, axis) - At(lo, axis));
    if (excess <= 0) continue;
    float pivot = At(content->pivot, axis);
    At(lo, axis) -= excess * pivot;
    At(hi, axis) += excess * (1 - pivot);
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

float ScrollRect::NormalizedPosition(int axis) const {
  Rect c = ContentBounds(), v = ViewBounds();
  float hidden = Size(c, axis) - Size(v, axis);
  // With nothing to scroll there is no fraction to compute and the division would be by about
  // zero, so the answer is one end or the other.
  if (hidden <= kEpsilon) return Min(v, axis) > Min(c, axis) + kEpsilon ? 1.0f : 0.0f;
  return (Min(v, axis) - Min(c, axis)) / hidden;
}

void ScrollRect::SetNormalizedPosition(Vector2 value) {
  SetNormalizedPosition(0, value.x);
  SetNormalizedPosition(1, value.y);
}

void ScrollRect::SetNormalizedPosition(int axis, float value) {
  if (!content) return;
  Rect c = ContentBounds(), v = ViewBounds();
  float hidden = Size(c, axis) - Size(v, axis);
  // The shift that puts the wanted share of the hidden length before the view. With a view of 100
  // from 0 and content of 300 starting at -50, the position is 0.25; asking for 0.5 gives 0 - 100
  // + 50 = -50, so the content starts at -100.
  float offset = Min(v, axis) - value * hidden - Min(c, axis);
  if (std::fabs(offset) <= kEpsilon) return;
  Vector2 p = content->anchoredPosition;
  At(p, axis) += offset;
  content->anchoredPosition = p;
  At(velocity, axis) = 0;
}

// Unlike ShiftContent, this leaves the drag's start and the recorded position alone: LateUpdate
// sees a move, and a running drag places the content from its old start again.
void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
  if (!content) return;
  if (!horizontal) position.x = content->anchoredPosition.x;
  if (!vertical) position.y = content->anchoredPosition.y;
  content->anchoredPosition = position;
}

void ScrollRect::ShiftContent(Vector2 delta) {
  if (!content) return;
  content->anchoredPosition += delta;
  // OnDrag measures from this start and LateUpdate from prevPosition_, so both must shift along
  // with the content.
  contentStartPosition_ += delta;
  prevPosition_ += delta;
}

// The result is the correction to add, not the overshoot itself: a left edge at 20 in a view
// starting at 0 gives -20. Unrestricted movement gives zero, which also switches off the spring.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
  Vector2 offset;
  if (movementType == MovementType::Unrestricted || !content) return offset;
  Rect c = ContentBounds(), v = ViewBounds();
  if (horizontal) {
    float lo = c.xMin() + delta.x, hi = c.xMax() + delta.x;
    if (lo > v.xMin() + kEpsilon) offset.x = v.xMin() - lo;
    else if (hi < v.xMax() - kEpsilon) offset.x = v.xMax() - hi;
  }
  if (vertical) {
    float lo = c.yMin() + delta.y, hi = c.yMax() + delta.y;
    if (hi < v.yMax() - kEpsilon) offset.y = v.yMax() - hi;
    else if (lo > v.yMin() + kEpsilon) offset.y = v.yMin() - lo;
  }
  return offset;
}

Vector2 ScrollRect::PointerLocal(const PointerEventData& data) const {
  return viewRect().InverseTransformPoint(Vector3(data.position)).xy();
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
  if (!IsActiveAndEnabled() || !content) return;
  pointerStartLocal_ = PointerLocal(data);
  contentStartPosition_ = content->anchoredPosition;
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
  if (!dragging_ || !IsActiveAndEnabled() || !content) return;
  // Counted from the drag's start rather than added up per event, so rubber-band resistance in
  // earlier events does not build up.
  Vector2 position = contentStartPosition_ + (PointerLocal(data) - pointerStartLocal_);
  Vector2 current = content->anchoredPosition;
  if (!horizontal) position.x = current.x;
  if (!vertical) position.y = current.y;
  Vector2 offset = CalculateOffset(position - current);
  // Pulls the content fully back to the edge; Elastic then lets it out again by the damped amount,
  // while Clamped stays at the edge.
  position += offset;
  if (movementType == MovementType::Elastic) {
    Rect v = ViewBounds();
    for (int axis = 0; axis < 2; ++axis)
      if (At(offset, axis) != 0) At(position, axis) -= RubberDelta(At(offset, axis), Size(v, axis));
  }
  content->anchoredPosition = position;
}

// The velocity stays as LateUpdate last blended it, and the coasting starts from it.
void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::OnDisable() {
  // A drag flag left set would keep LateUpdate from springing or coasting.
  dragging_ = false;
  velocity = {};
}

void ScrollRect::LateUpdate() {
  if (!content) return;
  float dt = Time::UnscaledDeltaTime();
  Vector2 offset = CalculateOffset({});
  if (!dragging_ && dt > 0 && (offset != Vector2::Zero() || velocity != Vector2::Zero())) {
    Vector2 position = content->anchoredPosition;
    for (int axis = 0; axis < 2; ++axis) {
      if (!AxisEnabled(axis)) {
        At(velocity, axis) = 0;
        continue;
      }
      if (movementType == MovementType::Elastic && At(offset, axis) != 0) {
        float speed = At(velocity, axis);
        At(position, axis) = SmoothDamp(At(position, axis), At(position, axis) + At(offset, axis), speed, elasticity, dt);
        // Speeds under 1 unit per second drop to zero; the spring still goes on, since a remaining
        // offset alone keeps this block running.
        At(velocity, axis) = std::fabs(speed) < 1 ? 0 : speed;
      } else if (inertia) {
        // Raising the rate to dt makes the slowdown independent of the frame rate: at 0.135, a
        // speed of 1000 is about 367 after half a second and 135 after one, however the frames
        // divide it.
        float v = At(velocity, axis) * std::pow(decelerationRate, dt);
        At(velocity, axis) = std::fabs(v) < 1 ? 0 : v;
        At(position, axis) += At(velocity, axis) * dt;
      } else {
        At(velocity, axis) = 0;
      }
    }
    // Checked against the position about to be set, so a coasting step that would cross the edge
    // ends on it.
    if (movementType == MovementType::Clamped) position += CalculateOffset(position - content->anchoredPosition);
    content->anchoredPosition = position;
  }
  Vector2 now = content->anchoredPosition;
  // Without a recorded position the first frame would read the content's whole offset from zero as
  // speed.
  if (dragging_ && inertia && dt > 0 && hasPrev_) {
    Vector2 fresh = (now - prevPosition_) / dt;
    // Blends over several frames, so one uneven frame doesn't decide the release speed: a frame of
    // 0.02 s counts for a fifth, one of 0.1 s or more replaces the old value.
    velocity = Vector2::Lerp(velocity, fresh, std::min(1.0f, dt * 10));
  }
  bool moved = hasPrev_ && now != prevPosition_;
  // Recorded before the event is raised, so a move made by a listener still counts as a change in
  // the next late step.
  prevPosition_ = now;
  hasPrev_ = true;
  if (moved) onValueChanged.Invoke(normalizedPosition());
}

}  // namespace engine
