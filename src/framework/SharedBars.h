#pragma once

#include "engine/core/Component.h"
#include "framework/PlayerInfoUi.h"
#include "framework/SceneSwitchUi.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace Vantor {

// Where a scene shows the header bar.
class PlayerInfoUiRoot : public engine::Component {
 public:
  bool _withPlayerBastionLevel = true;
  // Pulls the header bar onto this anchor.
  void BindUi();
};

// Where a scene shows the navigation bar.
class SceneSwitchUiRoot : public engine::Component {
 public:
  void BindUi();
};

// The bars' templates, on the overlay's hold layers.
engine::GameObject& BuildPlayerInfoUi(engine::GameObject& parent);
engine::GameObject& BuildSceneSwitchUi(engine::GameObject& parent);

}  // namespace Vantor
