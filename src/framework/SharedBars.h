#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Label;
}  // namespace engine

namespace Vantor {

// The header bar. Its values (stamina, gems, bastion level) arrive with the player state.
class PlayerInfoUi : public engine::Component {
 public:
  // Refreshes the bastion level, the gem count and the stamina.
  void Init();
  // A registered player's total gems; before registration the label keeps what it held.
  void UpdateGemCount();
  // The bastion-level part and the long frame show exactly when visible, the short frame when not.
  void SetPlayerBastionVisibility(bool isVisible);
  bool IsPlayerBastionVisible() const;

  engine::Ref<engine::GameObject> _playerBastionRoot;
  engine::Ref<engine::GameObject> _frameLong;
  engine::Ref<engine::GameObject> _frameShort;
  engine::Ref<engine::Label> _gemCountText;
};

// The navigation bar.
class SceneSwitchUi : public engine::Component {
 public:
  // Highlights the button of the given scene.
  void SetCurrentScene(const std::string& sceneName);
  const std::string& currentScene() const { return currentScene_; }

 private:
  std::string currentScene_;
};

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

}  // namespace Vantor
