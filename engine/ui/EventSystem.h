#pragma once

#include <map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Graphic;

struct PointerEventData {
  int pointerId = 0;
  Vector2 position;
  Vector2 delta;
  Vector2 pressPosition;
  double pressTime = 0;  // unscaled
  Ref<GameObject> pointerPress;
  Ref<GameObject> pointerDrag;
  Ref<GameObject> pointerCurrentRaycast;
  bool dragging = false;
  bool eligibleForClick = false;
  bool used = false;
};

struct IPointerDownHandler {
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& data) = 0;
};
struct IPointerUpHandler {
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& data) = 0;
};
struct IPointerClickHandler {
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& data) = 0;
};
struct IBeginDragHandler {
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& data) = 0;
};
struct IDragHandler {
  virtual ~IDragHandler() = default;
  virtual void OnDrag(PointerEventData& data) = 0;
};
struct IEndDragHandler {
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& data) = 0;
};
// At every press, after the pointer-down handler and before any drag may begin.
struct IInitializePotentialDragHandler {
  virtual ~IInitializePotentialDragHandler() = default;
  virtual void OnInitializePotentialDrag(PointerEventData& data) = 0;
};

// Clips raycasts (and drawing) of its subtree to its rectangle.
class RectMask2D;

// Routes the touch list to the topmost raycast target: canvases by sorting order, then
// hierarchy order; events bubble up to the first object that handles them.
class EventSystem {
 public:
  float pixelDragThreshold = 10;

  void Process();
  // The topmost raycast target at a screen point, or null.
  GameObject* Raycast(Vector2 screenPoint) const;
  // All hits, topmost first.
  std::vector<Graphic*> RaycastAll(Vector2 screenPoint) const;
  bool IsPointerDown(int pointerId) const { return pointers_.count(pointerId) > 0; }

 private:
  void Press(PointerEventData& data);
  void Move(PointerEventData& data);
  void Release(PointerEventData& data);
  std::map<int, PointerEventData> pointers_;
};

// The first object from obj upwards with an active handler of type H, or null.
template <class H>
GameObject* GetEventHandler(GameObject* obj);

}  // namespace engine

#include "engine/ui/EventSystem.inl"
