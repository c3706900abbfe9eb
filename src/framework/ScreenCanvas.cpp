/*
 * Builds a root object's overlay canvas and its scaler, sized against a 1080 by 1920 reference.
 */
#include "framework/ScreenCanvas.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace Vantor {

engine::Canvas& AddScreenCanvas(engine::GameObject& root, int sortingOrder) {
  auto& canvas = root.AddComponent<engine::Canvas>();
  canvas.renderMode = engine::RenderMode::ScreenSpaceOverlay;
  canvas.sortingOrder = sortingOrder;
  auto& scaler = root.AddComponent<engine::CanvasScaler>();
  scaler.uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
  scaler.referenceResolution = {1080, 1920};
  // 0 matches the width alone: a screen 1440 wide scales by 1440 / 1080 = 1.33, whatever its
  // height.
  scaler.matchWidthOrHeight = 0;
  return canvas;
}

}  // namespace Vantor
