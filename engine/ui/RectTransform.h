#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Canvas;

// A 2D affine map: [a c tx; b d ty].
struct Affine2D {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
  Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Affine2D operator*(const Affine2D& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
            a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  Affine2D Inverse() const;
  static Affine2D TRS(Vector2 t, float degrees, Vector2 s);
};

// Rectangle layout: anchors and pivot relative to the parent's rectangle, as UI toolkits
// lay out screens. Under a screen-space canvas, world units are screen pixels with the
// origin at the bottom left.
class RectTransform : public Component {
 public:
  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  Vector2 anchoredPosition{0, 0};
  Vector2 sizeDelta{100, 100};
  Vector3 localScale{1, 1, 1};
  float localRotation = 0;  // degrees about z
  float localZ = 0;

  // In local space, relative to the pivot.
  Rect rect() const;
  Vector2 size() const { return rect().size(); }
  // Sets the size along one axis (0 x, 1 y) keeping the anchors.
  void SetSizeWithCurrentAnchors(int axis, float size);
  void SetSize(Vector2 size) {
    SetSizeWithCurrentAnchors(0, size.x);
    SetSizeWithCurrentAnchors(1, size.y);
  }
  // Anchors to the parent's corners with no margins.
  void Stretch();

  Vector3 localPosition() const;
  void SetLocalPosition(Vector3 p);
  Vector3 position() const;
  void SetPosition(Vector3 world);
  float rotation() const;
  Vector3 lossyScale() const;

  Affine2D LocalToWorld() const;
  Vector3 TransformPoint(Vector3 local) const;
  Vector3 InverseTransformPoint(Vector3 world) const;
  // Bottom-left, top-left, top-right, bottom-right.
  std::array<Vector3, 4> GetWorldCorners() const;
  // The axis-aligned bounds of the world corners.
  Rect WorldRect() const;
  bool ContainsWorldPoint(Vector2 p) const;

  struct Pose {
    Vector3 position;
    float rotation = 0;
    Vector3 scale{1, 1, 1};
  };
  Pose GetWorldPose() const;
  void SetWorldPose(const Pose& pose);

  RectTransform* parentTransform() const;

  // What rect() and LocalToWorld() answer, worked out from the parent's layout (null: no
  // parent) and from the canvas that drives this transform as a screen-space root (null: none),
  // so that a walk down the tree finds each in constant time.
  struct Layout {
    Rect rect;
    Affine2D localToWorld;
    // ContainsWorldPoint.
    bool Contains(Vector2 worldPoint) const;
  };
  Layout LayoutUnder(const Layout* parent, const Canvas* driving) const;

 private:
  Rect ParentRect() const;
  Vector2 AnchorReference(const Rect& parentRect) const;
  Rect RectWithin(const Rect& parentRect) const;
  Rect DrivenRect(const Canvas& canvas) const;
  Affine2D LocalMap(const Rect& parentRect) const;
  Affine2D DrivenMap(const Canvas& canvas) const;
  // The canvas that drives this transform as a screen-space root, or null.
  const Canvas* DrivingCanvas() const;
};

}  // namespace engine
