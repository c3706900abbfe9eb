#pragma once

#include "engine/core/Component.h"

namespace Vantor {

// Sits on a canvas scaler: a screen more elongated than 16:9 is matched on its shorter side,
// any other on its longer side.
class AspectFitter : public engine::Component {
 public:
  // The scaler's width-or-height match (0 width, 1 height) for a screen of that size.
  static float MatchFor(int width, int height);
  void Awake() override;
};

}  // namespace Vantor
