/*
 * Keeps a value within its range and mirrors it in the anchors of the fill and the handle. A press
 * or drag becomes a fraction of the slider's length, which SetNormalizedValue maps onto the range;
 * Set then clamps, stores, redraws and notifies.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

float Slider::ClampValue(float value) const {
  // The bounds are sorted because std::clamp needs the lower one first, and minValue may be the
  // larger.
  float v = std::clamp(value, std::min(minValue, maxValue), std::max(minValue, maxValue));
  return wholeNumbers ? std::round(v) : v;
}

float Slider::normalizedValue() const {
  if (minValue == maxValue) return 0;
  // Works for a reversed range too: from 10 to 0, a value of 2.5 gives -7.5 / -10 = 0.75.
  return std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float value) {
  SetValue(minValue + (maxValue - minValue) * std::clamp(value, 0.0f, 1.0f));
}

void Slider::Set(float value, bool notify) {
  float v = ClampValue(value);
  // Compared after clamping, so dragging on beyond an end raises no further events. The visuals
  // are updated regardless, since the range or direction may have changed.
  bool changed = v != value_;
  value_ = v;
  UpdateVisuals();
  if (changed && notify) onValueChanged.Invoke(v);
}

void Slider::UpdateVisuals() {
  int axis = Axis();
  float n = normalizedValue();
  auto set = [axis](Vector2& v, float x) { (axis == 0 ? v.x : v.y) = x; };
  // Reversed directions measure from the far end: at 0.25 the fill spans 0.75 to 1 and the handle
  // sits at 0.75.
  if (RectTransform* fill = fillRect.Get()) {
    set(fill->anchorMin, Reversed() ? 1 - n : 0);
    set(fill->anchorMax, Reversed() ? 1 : n);
  }
  if (RectTransform* handle = handleRect.Get()) {
    set(handle->anchorMin, Reversed() ? 1 - n : n);
    set(handle->anchorMax, Reversed() ? 1 - n : n);
  }
}

void Slider::UpdateDrag(const PointerEventData& data) {
  RectTransform* area = handleRect ? handleRect->parentTransform() : fillRect ? fillRect->parentTransform() : nullptr;
  if (!area) area = &transform();
  Rect r = area->rect();
  Vector2 local = area->InverseTransformPoint(Vector3(data.position)).xy();
  int axis = Axis();
  float length = axis == 0 ? r.width : r.height;
  if (length <= 0) return;
  // Subtracting the rectangle's start makes the result independent of the pivot: with a start of
  // -100 and a length of 200, a pointer at 50 gives 0.75, or 0.25 when reversed.
  float n = std::clamp(((axis == 0 ? local.x - r.x : local.y - r.y)) / length, 0.0f, 1.0f);
  SetNormalizedValue(Reversed() ? 1 - n : n);
}

void Slider::OnPointerDown(PointerEventData& data) {
  Selectable::OnPointerDown(data);
  if (IsActiveAndEnabled() && IsInteractable()) UpdateDrag(data);
}

void Slider::OnDrag(PointerEventData& data) {
  if (IsActiveAndEnabled() && IsInteractable()) UpdateDrag(data);
}

}  // namespace engine
