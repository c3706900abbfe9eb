#pragma once

#include "engine/ui/RectTransform.h"

namespace Vantor {

class SceneObjectUtil {
 public:
  // Destroys the object of every child; they go at the end of the frame, so they are still
  // there until then.
  static void DestroyAllChildren(engine::RectTransform& transform);
};

}  // namespace Vantor
