#pragma once

#include "engine/core/Component.h"

namespace engine {

// Clips raycasts of its subtree to its own rectangle.
class RectMask2D : public Component {
 public:
  RectMask2D() { AddRole(kMaskRole); }
};

}  // namespace engine
