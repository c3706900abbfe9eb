#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Event.h"
#include "engine/ui/EventSystem.h"

namespace engine {

class RectTransform;

// A scroll view: drags move its content inside its viewport, with inertia after release and,
// for Elastic, a spring back when the content was pulled past its edges. Normalized positions
// run from 0 (left, bottom) to 1 (right, top). Movement runs in unscaled time, so a paused game
// still scrolls.
class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };

  Ref<RectTransform> content;
  // Null: this object's own rectangle.
  Ref<RectTransform> viewport;
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;  // seconds the spring takes, roughly
  bool inertia = true;
  float decelerationRate = 0.135f;  // the velocity kept after one second
  // Content units per second.
  Vector2 velocity;
  // Raised with the normalized position when the content has moved, at the end of the frame's
  // late step (drags included).
  Event<Vector2> onValueChanged;

  RectTransform& viewRect() const;
  bool IsDragging() const { return dragging_; }
  void StopMovement() { velocity = {}; }

  Vector2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
  void SetNormalizedPosition(Vector2 value);
  float horizontalNormalizedPosition() const { return NormalizedPosition(0); }
  float verticalNormalizedPosition() const { return NormalizedPosition(1); }
  void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(0, value); }
  void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(1, value); }

  // Moves the content, disabled axes kept.
  void SetContentAnchoredPosition(Vector2 position);
  // Moves the content by delta as if it had always been there: a drag goes on from the new
  // place, and neither the velocity nor onValueChanged sees the move (a looping list recentres
  // itself this way, also while it is dragged).
  void ShiftContent(Vector2 delta);

  // The content's rectangle in the viewport's space, grown to the viewport's size about its
  // pivot when smaller; and the viewport's own.
  Rect ContentBounds() const;
  Rect ViewBounds() const;

  void OnBeginDrag(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void OnEndDrag(PointerEventData& data) override;
  void LateUpdate() override;

 protected:
  void OnDisable() override;

 private:
  bool AxisEnabled(int axis) const { return axis == 0 ? horizontal : vertical; }
  float NormalizedPosition(int axis) const;
  void SetNormalizedPosition(int axis, float value);
  // How far the content, moved by delta, lies past the viewport on each enabled axis.
  Vector2 CalculateOffset(Vector2 delta) const;
  Vector2 PointerLocal(const PointerEventData& data) const;

  bool dragging_ = false;
  Vector2 pointerStartLocal_;
  Vector2 contentStartPosition_;
  Vector2 prevPosition_;
  bool hasPrev_ = false;
};

}  // namespace engine
