/*
 * Answers layout and input questions by walking up the parents on each call, with nothing cached,
 * so changes to the tree or to fields count at once.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/core/App.h"
#include "engine/core/GameObject.h"

namespace engine {

bool Canvas::isRootCanvas() const {
  for (GameObject* p = gameObject().parent(); p; p = p->parent())
    if (p->GetComponent<Canvas>()) return false;
  return true;
}

Canvas* Canvas::rootCanvas() const {
  Canvas* root = const_cast<Canvas*>(this);
  for (GameObject* p = gameObject().parent(); p; p = p->parent())
    if (auto* c = p->GetComponent<Canvas>()) root = c;
  return root;
}

// A nested canvas without its own sorting takes the order of the nearest canvas above, which may
// in turn take it from further up.
int Canvas::EffectiveSortingOrder() const {
  if (isRootCanvas() || overrideSorting) return sortingOrder;
  for (GameObject* p = gameObject().parent(); p; p = p->parent())
    if (auto* c = p->GetComponent<Canvas>()) return c->EffectiveSortingOrder();
  return sortingOrder;
}

float Canvas::scaleFactor() const {
  const Canvas* root = rootCanvas();
  if (root->renderMode == RenderMode::WorldSpace) return 1;
  if (auto* scaler = root->gameObject().GetComponent<CanvasScaler>()) return scaler->ComputeScaleFactor();
  return 1;
}

float CanvasScaler::ComputeScaleFactor() const {
  if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor;
  float w = std::log2(Screen::Width() / referenceResolution.x);
  float h = std::log2(Screen::Height() / referenceResolution.y);
  // Blends the two ratios as logarithms: width ratio 2, height ratio 1 and match 0.5 give 2^0.5,
  // about 1.41.
  return std::pow(2.0f, w + (h - w) * matchWidthOrHeight);
}

GroupState ResolveGroups(const GameObject& obj) {
  GroupState s;
  for (const GameObject* o = &obj; o; o = o->parent()) {
    bool stop = false;
    for (auto* g : o->GetComponents<CanvasGroup>()) {
      if (!g->IsActiveAndEnabled()) continue;
      s.alpha *= g->alpha;
      s.interactable = s.interactable && g->interactable;
      s.blocksRaycasts = s.blocksRaycasts && g->blocksRaycasts;
      // Stops only after all groups on this object are counted. A disabled group is skipped, this
      // flag included.
      if (g->ignoreParentGroups) stop = true;
    }
    if (stop) break;
  }
  return s;
}

}  // namespace engine
