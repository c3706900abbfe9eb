/*
 * Chooses once, when the component awakes, which screen side drives the canvas scaler on the same
 * object.
 */
#include "framework/AspectFitter.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace Vantor {

float AspectFitter::MatchFor(int width, int height) {
  std::int64_t longer = std::max(width, height), shorter = std::min(width, height);
  // Cross-multiplied in integers, so exactly 16:9 is not longer: 1920x1080 compares 17280 with
  // 17280 and matches width, while 2400x1080 matches height.
  bool longerThan16To9 = 9 * longer > 16 * shorter;
  bool portrait = height >= width;
  return longerThan16To9 != portrait ? 1.0f : 0.0f;
}

void AspectFitter::Awake() {
  if (auto* scaler = GetComponent<engine::CanvasScaler>())
    scaler->matchWidthOrHeight = MatchFor(engine::Screen::Width(), engine::Screen::Height());
}

}  // namespace Vantor
