/*
 * Works out the rectangle and world placement of a UI node from its anchors, pivot and local
 * values. Nothing is cached: rect() and LocalToWorld() climb through the parents at each call,
 * while LayoutUnder gets the same answers from a parent layout already at hand. A screen-space
 * root canvas ends that climb, its size and map coming from the screen and scale factor. The
 * setters run the same formulas backwards, so each pair must change together.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

Affine2D Affine2D::Inverse() const {
  float det = a * d - b * c;
  // A map without an inverse gives the identity, so callers that care must test the determinant
  // first, as Layout::Contains does.
  if (det == 0) return {};
  float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
  // The translation is the old one, negated and sent through the inverted linear part: scale 2
  // with tx 10 gives 0.5 and -5, which takes 14 back to 2.
  return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

Affine2D Affine2D::TRS(Vector2 t, float degrees, Vector2 s) {
  float r = degrees * Mathf::Deg2Rad;
  // Unrotated is the usual case; cos and sin of a zero are exact (and sin keeps its sign).
  float cs = r == 0 ? 1.0f : std::cos(r), sn = r == 0 ? r : std::sin(r);
  // Scales first, then rotates, then moves; (a, b) is where the x axis lands and (c, d) the y
  // axis.
  return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
}

RectTransform* RectTransform::parentTransform() const {
  GameObject* p = gameObject().parent();
  return p ? &p->transform() : nullptr;
}

const Canvas* RectTransform::DrivingCanvas() const {
  const Canvas* canvas = gameObject().GetComponent<Canvas>();
  // For such a canvas, rect() and LocalToWorld() disregard the node's own anchors, position and
  // scale.
  return canvas && canvas->isRootCanvas() && canvas->renderMode != RenderMode::WorldSpace ? canvas : nullptr;
}

Rect RectTransform::ParentRect() const {
  RectTransform* p = parentTransform();
  return p ? p->rect() : Rect();
}

Vector2 RectTransform::AnchorReference(const Rect& pr) const {
  // The reference lies between the anchors at the pivot's fraction. Anchors 0.25 and 0.75 with
  // pivot 0.5 give 0.5; in a parent rectangle from x -400, 800 wide, that is x 0.
  Vector2 anchorAtPivot{anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x,
                   anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y};
  return {pr.x + anchorAtPivot.x * pr.width, pr.y + anchorAtPivot.y * pr.height};
}

Rect RectTransform::RectWithin(const Rect& pr) const {
  // The size is the parent's share between the anchors plus sizeDelta: anchors 0 and 1 in a width
  // of 800 with sizeDelta -20 give 780, and pivot 0.5 starts it at -390.
  Vector2 size{pr.width * (anchorMax.x - anchorMin.x) + sizeDelta.x, pr.height * (anchorMax.y - anchorMin.y) + sizeDelta.y};
  return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Rect RectTransform::DrivenRect(const Canvas& canvas) const {
  float f = canvas.scaleFactor();
  // Canvas units, not pixels: a screen 1920 wide at factor 2 is 960 units, which DrivenMap scales
  // back to 1920.
  Vector2 size{Screen::Width() / f, Screen::Height() / f};
  return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Rect RectTransform::rect() const {
  if (const Canvas* canvas = DrivingCanvas()) return DrivenRect(*canvas);
  return RectWithin(ParentRect());
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
  Rect pr = ParentRect();
  // Solves RectWithin for sizeDelta: for a size of 300 with anchors 0 and 0.5 in a width of 800 it
  // is 300 - 400 = -100. The parent's present size is used, so with parted anchors the result
  // changes when the parent is resized later.
  if (axis == 0) sizeDelta.x = size - pr.width * (anchorMax.x - anchorMin.x);
  else sizeDelta.y = size - pr.height * (anchorMax.y - anchorMin.y);
}

void RectTransform::Stretch() {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  sizeDelta = {0, 0};
  anchoredPosition = {0, 0};
}

Vector3 RectTransform::localPosition() const {
  Vector2 p = AnchorReference(ParentRect()) + anchoredPosition;
  return {p.x, p.y, localZ};
}

void RectTransform::SetLocalPosition(Vector3 p) {
  // Takes off the reference that localPosition() adds, so the anchors stay as they are.
  anchoredPosition = Vector2(p.x, p.y) - AnchorReference(ParentRect());
  localZ = p.z;
}

Affine2D RectTransform::DrivenMap(const Canvas& canvas) const {
  float f = canvas.scaleFactor();
  // Puts the pivot at its fraction of the screen, so the rectangle's bottom left lands on the
  // origin: 960 - 480 * 2 = 0 for width 1920, pivot 0.5 and factor 2.
  return Affine2D::TRS({Screen::Width() * pivot.x, Screen::Height() * pivot.y}, 0, {f, f});
}

Affine2D RectTransform::LocalMap(const Rect& parentRect) const {
  Vector2 p = AnchorReference(parentRect) + anchoredPosition;
  return Affine2D::TRS(p, localRotation, {localScale.x, localScale.y});
}

Affine2D RectTransform::LocalToWorld() const {
  if (const Canvas* canvas = DrivingCanvas()) return DrivenMap(*canvas);
  Affine2D local = LocalMap(ParentRect());
  RectTransform* p = parentTransform();
  // The right-hand map applies first: local to parent, then parent to world.
  return p ? p->LocalToWorld() * local : local;
}

RectTransform::Layout RectTransform::LayoutUnder(const Layout* parent, const Canvas* driving) const {
  // The caller must pass the canvas that DrivingCanvas() would find, or the answers differ from
  // rect() and LocalToWorld(). The parent plays no part then.
  if (driving) return {DrivenRect(*driving), DrivenMap(*driving)};
  Rect pr = parent ? parent->rect : Rect();
  Affine2D local = LocalMap(pr);
  return {RectWithin(pr), parent ? parent->localToWorld * local : local};
}

Vector3 RectTransform::TransformPoint(Vector3 local) const {
  Vector2 w = LocalToWorld().Apply({local.x, local.y});
  return {w.x, w.y, local.z};
}

Vector3 RectTransform::InverseTransformPoint(Vector3 world) const {
  Vector2 l = LocalToWorld().Inverse().Apply({world.x, world.y});
  return {l.x, l.y, world.z};
}

Vector3 RectTransform::position() const {
  // A driven root sits where the canvas map puts its pivot, whatever its anchoredPosition says.
  if (DrivingCanvas()) return TransformPoint({0, 0, 0});
  RectTransform* p = parentTransform();
  Vector3 lp = localPosition();
  if (!p) return lp;
  Vector2 w = p->LocalToWorld().Apply({lp.x, lp.y});
  return {w.x, w.y, lp.z};
}

void RectTransform::SetPosition(Vector3 world) {
  RectTransform* p = parentTransform();
  if (!p) {
    SetLocalPosition(world);
    return;
  }
  // Under a parent scaled to zero the inverse is the identity, so the world point is taken as the
  // local one.
  Vector2 l = p->LocalToWorld().Inverse().Apply({world.x, world.y});
  SetLocalPosition({l.x, l.y, world.z});
}

float RectTransform::rotation() const {
  float r = localRotation;
  // A plain sum of degrees, not wrapped: 270 under 180 gives 450.
  for (RectTransform* p = parentTransform(); p; p = p->parentTransform()) r += p->localRotation;
  return r;
}

Vector3 RectTransform::lossyScale() const {
  if (const Canvas* canvas = DrivingCanvas()) {
    float f = canvas->scaleFactor();
    return {f, f, 1};
  }
  Vector3 s = localScale;
  if (RectTransform* p = parentTransform()) {
    Vector3 ps = p->lossyScale();
    s = {s.x * ps.x, s.y * ps.y, s.z * ps.z};
  }
  return s;
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
  Rect r = rect();
  Affine2D m = LocalToWorld();
  auto w = [&](float x, float y) {
    Vector2 p = m.Apply({x, y});
    return Vector3(p.x, p.y, 0);
  };
  return {w(r.xMin(), r.yMin()), w(r.xMin(), r.yMax()), w(r.xMax(), r.yMax()), w(r.xMax(), r.yMin())};
}

Rect RectTransform::WorldRect() const {
  auto c = GetWorldCorners();
  // Starting from a real corner needs no sentinel values. A square of side 100 turned by 45
  // degrees gets bounds about 141 wide.
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  for (auto& v : c) {
    x0 = std::min(x0, v.x);
    x1 = std::max(x1, v.x);
    y0 = std::min(y0, v.y);
    y1 = std::max(y1, v.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

bool RectTransform::ContainsWorldPoint(Vector2 p) const { return Layout{rect(), LocalToWorld()}.Contains(p); }

bool RectTransform::Layout::Contains(Vector2 p) const {
  const Affine2D& m = localToWorld;
  // Without this test the identity from Inverse would have the world point compared with the
  // unscaled rectangle.
  if (m.a * m.d - m.b * m.c == 0) return false;  // scaled to nothing: it covers no point
  return rect.Contains(m.Inverse().Apply(p));
}

RectTransform::Pose RectTransform::GetWorldPose() const { return {position(), rotation(), lossyScale()}; }

void RectTransform::SetWorldPose(const Pose& pose) {
  RectTransform* p = parentTransform();
  if (p) {
    Vector3 ps = p->lossyScale();
    // An axis on which the parent's scale is zero cannot be divided out and takes the wanted scale
    // as it is.
    auto div = [](float a, float b) { return b == 0 ? a : a / b; };
    localScale = {div(pose.scale.x, ps.x), div(pose.scale.y, ps.y), div(pose.scale.z, ps.z)};
    localRotation = pose.rotation - p->rotation();
  } else {
    localScale = pose.scale;
    localRotation = pose.rotation;
  }
  SetPosition(pose.position);
}

}  // namespace engine
