#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Event.h"
#include "engine/ui/EventSystem.h"

namespace engine {

class Graphic;

// A control that reacts to the pointer while interactable.
class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
 public:
  bool interactable = true;
  Ref<Graphic> targetGraphic;

  // Interactable itself and through every canvas group above it.
  bool IsInteractable() const;
  bool IsPressed() const { return pressed_; }

  void OnPointerDown(PointerEventData& data) override;
  void OnPointerUp(PointerEventData& data) override;

 protected:
  void OnDisable() override { pressed_ = false; }

 private:
  bool pressed_ = false;
};

class Button : public Selectable, public IPointerClickHandler {
 public:
  Event<> onClick;
  void OnPointerClick(PointerEventData& data) override;
};

}  // namespace engine
