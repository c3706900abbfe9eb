/*
 * Both functions run a prefab's builder through Build, which finishes the new object inside the
 * callback given to Instantiate. MakeTemplate records the prefab on the object, and
 * InstantiateTemplate reads it back from there to build a copy.
 */
#include "engine/ui/Template.h"

#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Builds with the wake of the new components held back until the copy is complete.
GameObject& Build(const Prefab& prefab, GameObject& parent, const std::function<void(GameObject&)>& finish) {
  return Instantiate(
      [&](GameObject& under) -> GameObject& {
        GameObject& made = prefab(under);
        finish(made);
        return made;
      },
      parent);
}

}  // namespace

GameObject& MakeTemplate(const Prefab& prefab, GameObject& parent, bool active) {
  return Build(prefab, parent, [&](GameObject& made) {
    // InstantiateTemplate finds the builder through this component. A copy gets none here, so it
    // is no template itself unless its prefab adds one.
    made.AddComponent<Template>().prefab = prefab;
    made.SetActive(active);
  });
}

GameObject& InstantiateTemplate(const GameObject& original, GameObject& parent) {
  const Template* t = original.GetComponent<Template>();
  if (!t || !t->prefab) throw std::logic_error("InstantiateTemplate: '" + original.name() + "' is no template");
  Prefab prefab = t->prefab;  // the builder may touch the original
  return Build(prefab, parent, [&](GameObject& made) {
    // Only the root's settings are carried over; changes made to the template's children do not
    // reach a copy.
    const RectTransform& from = original.transform();
    RectTransform& to = made.transform();
    to.anchorMin = from.anchorMin;
    to.anchorMax = from.anchorMax;
    to.pivot = from.pivot;
    to.anchoredPosition = from.anchoredPosition;
    to.sizeDelta = from.sizeDelta;
    to.localScale = from.localScale;
    to.localRotation = from.localRotation;
    to.localZ = from.localZ;
    made.SetName(original.name());
    made.SetActive(original.activeSelf());
  });
}

}  // namespace engine
