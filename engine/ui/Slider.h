#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Event.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"

namespace engine {

class RectTransform;

// A value between a minimum and a maximum, set by pressing and dragging along the slider.
// The fill stretches from the start to the value and the handle sits at the value, both
// within their parents' rectangles (the fill area and the handle area).
class Slider : public Selectable, public IDragHandler {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;
  Direction direction = Direction::LeftToRight;
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  // Raised with the new value whenever it changes, except by SetValueWithoutNotify.
  Event<float> onValueChanged;

  float value() const { return value_; }
  void SetValue(float value) { Set(value, true); }
  void SetValueWithoutNotify(float value) { Set(value, false); }
  // 0 at the minimum, 1 at the maximum; 0 when both are equal.
  float normalizedValue() const;
  void SetNormalizedValue(float value);

  void OnPointerDown(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void Start() override { UpdateVisuals(); }

 private:
  int Axis() const { return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1; }
  bool Reversed() const { return direction == Direction::RightToLeft || direction == Direction::TopToBottom; }
  float ClampValue(float value) const;
  void Set(float value, bool notify);
  void UpdateVisuals();
  // Moves the value to the pointer's place along the slider.
  void UpdateDrag(const PointerEventData& data);

  float value_ = 0;
};

}  // namespace engine
