/*
 * Turns touches into scrolling and pinch zoom of a content rect, and passes plain taps to a
 * callback. Pointer events move or scale the content freely; Update then applies inertia and pulls
 * zoom and position back within limits. One gesture is either a scroll or a pinch, kept apart by
 * two flags that a press or the end of a drag clears. Limits are measured in world units against a
 * viewport that is read once.
 */
#include "framework/ScrollZoomInputUI.h"

#include <algorithm>

#include "engine/core/App.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

namespace Vantor {

using engine::Input;
using engine::Vector2;
using engine::Vector3;

namespace {
constexpr float InertiaFromLastDelta = 0.8f;
constexpr float SpringBackRate = 0.3f;
}  // namespace

void ScrollZoomInputUI::Awake() {
  // Kept as the zero point for ScrolledLocalX, so it must be read before anything moves the
  // content.
  if (auto* content = _scrollContent.Get()) _scrollContentLocalOriginPos = content->localPosition();
}

void ScrollZoomInputUI::Start() { MeasureViewportOnce(); }

// At the start, or at a forced edge move that comes first; never again, not even when the
// screen changes.
void ScrollZoomInputUI::MeasureViewportOnce() {
  if (_viewportMeasured) return;
  _viewportMeasured = true;
  if (auto* viewport = _viewport.Get()) {
    // Corner 0 is the bottom left and corner 2 the top right.
    auto corners = viewport->GetWorldCorners();
    _viewportMaxPos = corners[2].xy();
    _viewportMinPos = corners[0].xy();
  } else {
    // World units of a screen-space canvas are screen pixels.
    _viewportMaxPos = {static_cast<float>(engine::Screen::Width()), static_cast<float>(engine::Screen::Height())};
    _viewportMinPos = {0, 0};
  }
  _viewportSize = _viewportMaxPos - _viewportMinPos;
}

void ScrollZoomInputUI::ResizeContent(Vector2 size) {
  if (auto* content = _scrollContent.Get()) content->SetSize(size);
}

Vector2 ScrollZoomInputUI::ContentSize() const {
  auto* content = _scrollContent.Get();
  return content ? content->size() : Vector2();
}

Vector2 ScrollZoomInputUI::ContentWorldSize() const {
  auto* content = _scrollContent.Get();
  Vector2 size = ContentSize();
  Vector3 scale = content ? content->lossyScale() : Vector3::One();
  // Never below 1, because ConstrainZoom divides by it.
  return {std::max(size.x * scale.x, 1.0f), std::max(size.y * scale.y, 1.0f)};
}

float ScrollZoomInputUI::CurrentZoomRate() const {
  auto* zoom = _zoomLayer.Get();
  return zoom ? zoom->localScale.x : 1.0f;
}

float ScrollZoomInputUI::ScrolledLocalX() const {
  auto* content = _scrollContent.Get();
  return content ? content->localPosition().x - _scrollContentLocalOriginPos.x : 0.0f;
}

void ScrollZoomInputUI::ForceMoveToEdge(EdgeType edgeType) {
  // Otherwise leftover inertia would carry the content off the edge on the next Update.
  StopInertia();
  auto* content = _scrollContent.Get();
  if (!content) return;
  MeasureViewportOnce();
  // The position is treated as the content's centre: with the viewport top at 1920 and content
  // 3000 high, Top puts y at 1920 - 1500 = 420.
  Vector2 half = ContentWorldSize() * 0.5f;
  Vector3 p = content->position();
  switch (edgeType) {
    case EdgeType::Top: p.y = _viewportMaxPos.y - half.y; break;
    case EdgeType::Bottom: p.y = _viewportMinPos.y + half.y; break;
    case EdgeType::Right: p.x = _viewportMaxPos.x - half.x; break;
    case EdgeType::Left: p.x = _viewportMinPos.x + half.x; break;
  }
  content->SetPosition(p);
}

void ScrollZoomInputUI::StopInertia() {
  _isInertialScrolling = false;
  _inertialScrollVelocity = {};
}

void ScrollZoomInputUI::MoveContent(Vector2 worldDelta) {
  auto* content = _scrollContent.Get();
  if (!content) return;
  Vector3 p = content->position();
  if (IsHorizontal) p.x += worldDelta.x;
  if (IsVertical) p.y += worldDelta.y;
  content->SetPosition(p);
}

void ScrollZoomInputUI::OnPointerDown(engine::PointerEventData&) {
  // A press that brings a second finger down is no tap, so the click is off from the start.
  _isClickCallbackEnabled = Input::TouchCount() == 1;
  _isPinching = false;
  _isManualScrolling = false;
  StopInertia();
}

void ScrollZoomInputUI::OnInitializePotentialDrag(engine::PointerEventData&) { StopInertia(); }

void ScrollZoomInputUI::OnBeginDrag(engine::PointerEventData&) {}

void ScrollZoomInputUI::OnDrag(engine::PointerEventData& data) {
  int touches = Input::TouchCount();
  if (touches == 1) {
    // After a pinch, the finger left on the screen does not start scrolling.
    if (_isPinching) return;
    _isManualScrolling = true;
    _isClickCallbackEnabled = false;
    MoveContent(data.delta);
  } else if (touches == 2) {
    // Likewise a second finger added during a scroll does not start a zoom.
    if (!IsZoomable || _isManualScrolling) return;
    _isClickCallbackEnabled = false;
    _isPinching = true;
    Pinch();
  }
}

void ScrollZoomInputUI::Pinch() {
  auto* zoom = _zoomLayer.Get();
  // Each finger can raise its own drag event; applying the factor twice in a frame would square
  // it.
  if (!zoom || _lastPinchFrame == engine::Time::FrameCount()) return;
  _lastPinchFrame = engine::Time::FrameCount();
  engine::Touch t1 = Input::GetTouch(0);
  engine::Touch t2 = Input::GetTouch(1);
  float now = Vector2::Distance(t1.position, t2.position);
  // Fingers that meet would scale the layer to nothing, from where no pinch brings it back.
  if (now <= 0) return;
  // Last frame's finger distance, rebuilt from the deltas: going from 300 to 330 scales the layer
  // by 1.1.
  float before = Vector2::Distance(t1.position - t1.deltaPosition, t2.position - t2.deltaPosition);
  float f = now / std::max(before, 0.000001f);
  zoom->localScale = zoom->localScale * f;
}

void ScrollZoomInputUI::OnEndDrag(engine::PointerEventData& data) {
  // Only a scroll leaves inertia behind; a pinch ends at rest.
  if (_isManualScrolling) {
    _isInertialScrolling = true;
    _inertialScrollVelocity = data.delta * InertiaFromLastDelta;
  }
  _isPinching = false;
  _isManualScrolling = false;
}

void ScrollZoomInputUI::OnPointerClick(engine::PointerEventData& data) {
  if (_isClickCallbackEnabled && OnPointerClickCallback) OnPointerClickCallback(data);
}

void ScrollZoomInputUI::Update() {
  if (_isInertialScrolling) {
    MoveContent(_inertialScrollVelocity);
    // Applied per frame, not per second, so the glide depends on the frame rate.
    _inertialScrollVelocity = _inertialScrollVelocity * InertialScrollSustainRate;
  }
  // Zoom goes first: scaling moves the content's corners, which the position check then reads.
  ConstrainZoom();
  ConstrainPosition();
}

void ScrollZoomInputUI::ConstrainZoom() {
  auto* zoom = _zoomLayer.Get();
  if (!zoom) return;
  float min;
  if (ZoomMin) {
    min = *ZoomMin;
  } else {
    Vector2 world = ContentWorldSize();
    float y = IsVertical ? std::max(_viewportSize.y / world.y * zoom->localScale.y, 0.0f) : 0.0f;
    // The scale at which the content just spans the viewport: 2000 wide at scale 2 in a 1080
    // viewport gives 1080 / 2000 * 2 = 1.08.
    float x = _viewportSize.x / world.x * zoom->localScale.x;
    // The larger scale wins, so the content covers the viewport on both axes; an axis that does
    // not scroll sets no limit.
    min = y > x || !IsHorizontal ? y : x;
  }
  // Raised to the minimum when that is larger, since std::clamp requires min <= max.
  float max = std::max(ZoomMax, min);
  float s = std::clamp(zoom->localScale.x, min, max);
  zoom->localScale = {s, s, s};
}

void ScrollZoomInputUI::ConstrainPosition() {
  auto* content = _scrollContent.Get();
  if (!content) return;
  auto corners = content->GetWorldCorners();
  Vector2 c0 = corners[0].xy();
  Vector2 c1 = corners[2].xy();
  // The shift that closes a gap: content ending at 1000 in a viewport ending at 1080 moves by +80,
  // content starting at 50 where the viewport starts at 0 by -50. The high side is tested first
  // and wins if both have gaps.
  auto correction = [](float viewportHigh, float high, float viewportLow, float low) {
    if (viewportHigh - high > 0) return viewportHigh - high;
    if (low - viewportLow > 0) return -(low - viewportLow);
    return 0.0f;
  };
  Vector2 d{IsHorizontal ? correction(_viewportMaxPos.x, c1.x, _viewportMinPos.x, c0.x) : 0.0f,
            IsVertical ? correction(_viewportMaxPos.y, c1.y, _viewportMinPos.y, c0.y) : 0.0f};
  // Ignores rounding remainders, which would otherwise keep stopping the inertia.
  if (d.x * d.x + d.y * d.y < 1e-10f) return;
  if (CanExceedViewPort) {
    StopInertia();
    // A held mouse button is touch 0.
    if (Input::TouchCount() > 0) return;
    // Closes 30% of the gap each frame, so 100 becomes 70, then 49. Without CanExceedViewPort the
    // whole gap closes at once.
    d = d * SpringBackRate;
  }
  Vector3 p = content->position();
  content->SetPosition({p.x + d.x, p.y + d.y, p.z});
}

}  // namespace Vantor
