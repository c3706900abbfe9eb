/*
 * Tracks whether a control is held down and turns clicks into onClick, ignoring presses and clicks
 * while the control or a canvas group above it is not interactable.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

bool Selectable::IsInteractable() const { return interactable && ResolveGroups(gameObject()).interactable; }

void Selectable::OnPointerDown(PointerEventData&) {
  if (IsInteractable()) pressed_ = true;
}

// Clears without asking IsInteractable, so a control switched off during a press does not stay
// pressed.
void Selectable::OnPointerUp(PointerEventData&) { pressed_ = false; }

void Button::OnPointerClick(PointerEventData&) {
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  onClick.Invoke();
}

}  // namespace engine
