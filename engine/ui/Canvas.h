#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

// A drawing surface. A root canvas in screen space covers the screen; nested canvases
// with overrideSorting sort on their own.
class Canvas : public Component {
 public:
  Canvas() { AddRole(kCanvasRole); }
  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  int sortingOrder = 0;
  bool overrideSorting = false;
  // Canvas pixels per unit of content measured in its own units (skeleton bounds).
  float referencePixelsPerUnit = 1;

  bool isRootCanvas() const;
  Canvas* rootCanvas() const;
  // The order this canvas draws and receives input in.
  int EffectiveSortingOrder() const;
  float scaleFactor() const;
};

// Scales a root canvas to the screen.
class CanvasScaler : public Component {
 public:
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
  ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
  Vector2 referenceResolution{1080, 1920};
  float matchWidthOrHeight = 0;  // 0 width, 1 height
  float scaleFactor = 1;         // for ConstantPixelSize

  float ComputeScaleFactor() const;
};

// Alpha, interactivity and raycast blocking for a subtree.
class CanvasGroup : public Component {
 public:
  CanvasGroup() { AddRole(kGroupRole); }
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;
};

// Walks the groups from obj upwards: combined alpha, interactable, blocks raycasts.
struct GroupState {
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
};
GroupState ResolveGroups(const class GameObject& obj);

}  // namespace engine
