#pragma once

#include <functional>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/EventSystem.h"

namespace engine {
class RectTransform;
}

namespace Vantor {

// One finger pans the content, two fingers pinch-zoom it; a flick leaves inertia, and every
// frame the zoom is bounded and the content pulled back over its viewport. Works in world
// units of a screen-space canvas, where a pointer's pixels move the content as many units.
class ScrollZoomInputUI : public engine::Component,
                          public engine::IPointerClickHandler,
                          public engine::IPointerDownHandler,
                          public engine::IDragHandler,
                          public engine::IBeginDragHandler,
                          public engine::IEndDragHandler,
                          public engine::IInitializePotentialDragHandler {
 public:
  enum class EdgeType { Top = 0, Bottom = 1, Right = 2, Left = 3 };

  // Set by the scene's builder. The content rectangle is centred on its position; without a
  // viewport the whole screen is the viewport.
  engine::Ref<engine::RectTransform> _scrollContent;
  engine::Ref<engine::RectTransform> _zoomLayer;
  engine::Ref<engine::RectTransform> _viewport;

  bool IsVertical = true;
  bool IsHorizontal = true;
  bool IsZoomable = true;
  float ZoomMax = 2;
  // None: the smallest zoom at which the content still covers the viewport.
  std::optional<float> ZoomMin;
  // The content may be dragged past the viewport's edges and springs back once released.
  bool CanExceedViewPort = false;
  // Per frame, so the fade follows the frame rate.
  float InertialScrollSustainRate = 0.9f;
  // A tap that was neither a pan nor a pinch.
  std::function<void(engine::PointerEventData&)> OnPointerClickCallback;

  void ResizeContent(engine::Vector2 size);
  // Stops inertia and puts the content's edge on the viewport's; the other coordinate stays.
  void ForceMoveToEdge(EdgeType edgeType);

  engine::Vector2 ContentSize() const;
  // The content's size in world units, each component at least 1.
  engine::Vector2 ContentWorldSize() const;
  float CurrentZoomRate() const;
  float ScrolledLocalX() const;

  void Awake() override;
  void Start() override;
  void Update() override;

  void OnPointerClick(engine::PointerEventData& data) override;
  void OnPointerDown(engine::PointerEventData& data) override;
  void OnDrag(engine::PointerEventData& data) override;
  void OnBeginDrag(engine::PointerEventData& data) override;
  void OnEndDrag(engine::PointerEventData& data) override;
  void OnInitializePotentialDrag(engine::PointerEventData& data) override;

 private:
  void MeasureViewportOnce();
  void StopInertia();
  // Moves the content in world units along the axes that scroll.
  void MoveContent(engine::Vector2 worldDelta);
  void Pinch();
  void ConstrainZoom();
  void ConstrainPosition();

  bool _viewportMeasured = false;
  engine::Vector2 _viewportMaxPos;
  engine::Vector2 _viewportMinPos;
  engine::Vector2 _viewportSize;
  bool _isClickCallbackEnabled = false;
  bool _isPinching = false;
  bool _isManualScrolling = false;
  bool _isInertialScrolling = false;
  engine::Vector2 _inertialScrollVelocity;
  engine::Vector3 _scrollContentLocalOriginPos;
  // Each moving finger reports its own drag, but the pinch factor already spans the frame.
  int _lastPinchFrame = -1;
};

}  // namespace Vantor
