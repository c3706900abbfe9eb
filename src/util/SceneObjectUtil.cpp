/*
 * Marks each child's object for destruction; removal comes later, so the child list holds still
 * during the loop.
 */
#include "util/SceneObjectUtil.h"

#include "engine/core/GameObject.h"

namespace Vantor {

void SceneObjectUtil::DestroyAllChildren(engine::RectTransform& transform) {
  for (const auto& child : transform.gameObject().children()) engine::Destroy(*child);
}

}  // namespace Vantor
