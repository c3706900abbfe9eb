#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Label;
}  // namespace engine

namespace Vantor {

class BackKeyActionRegister;

// Shown once the player's data is deleted: no button, and the back key does nothing, so the
// application can only be closed.
class QuitPopup : public engine::Component {
 public:
  // Set by its template.
  engine::Ref<engine::CanvasGroup> _popupAnimationRoot;
  engine::Ref<engine::Label> _titleText;
  engine::Ref<engine::Label> _bodyText;

  void Init(const std::string& title, const std::string& body);

 private:
  engine::Ref<BackKeyActionRegister> _backKeyActionRegister;
};

// The quit popup's template (an engine::Prefab), which the overlay holds.
engine::GameObject& BuildQuitPopup(engine::GameObject& parent);

}  // namespace Vantor
