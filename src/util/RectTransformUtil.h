#pragma once

#include "engine/ui/RectTransform.h"

namespace Vantor {

// Setters of one coordinate; the others stay as they are.
class RectTransformUtil {
 public:
  // The rectangle's size along one axis, whatever its anchors.
  static void SetWidth(engine::RectTransform& rect, float width) { rect.SetSizeWithCurrentAnchors(0, width); }
  static void SetHeight(engine::RectTransform& rect, float height) { rect.SetSizeWithCurrentAnchors(1, height); }

  static void SetLocalX(engine::RectTransform& transform, float x) {
    engine::Vector3 p = transform.localPosition();
    p.x = x;
    transform.SetLocalPosition(p);
  }
  static void SetLocalY(engine::RectTransform& transform, float y) {
    engine::Vector3 p = transform.localPosition();
    p.y = y;
    transform.SetLocalPosition(p);
  }
  static void SetWorldX(engine::RectTransform& transform, float x) {
    engine::Vector3 p = transform.position();
    p.x = x;
    transform.SetPosition(p);
  }
  static void SetWorldY(engine::RectTransform& transform, float y) {
    engine::Vector3 p = transform.position();
    p.y = y;
    transform.SetPosition(p);
  }
};

}  // namespace Vantor
