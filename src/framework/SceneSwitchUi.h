#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Vantor {

class SceneSwitchButtonUi;

// The navigation bar: six buttons to the main screens, the one of the current screen
// highlighted, and a badge on the exploration button once an exploration has finished.
class SceneSwitchUi : public engine::Component {
 public:
  static constexpr float UpdateExplorationBadgeInterval = 0.5f;

  // Set by the bar's template.
  engine::Ref<SceneSwitchButtonUi> HomeButtonUi;
  engine::Ref<SceneSwitchButtonUi> CharaButtonUi;
  engine::Ref<SceneSwitchButtonUi> BattleTopButtonUi;
  engine::Ref<SceneSwitchButtonUi> ExplorationButtonUi;
  engine::Ref<SceneSwitchButtonUi> GachaTopButtonUi;
  engine::Ref<SceneSwitchButtonUi> MenuButtonUi;

  void Awake() override;
  // The badge is brought up to date at once whenever the bar becomes active.
  void OnEnable() override;
  void Update() override;

  // Highlights the button of the scene (the one last loaded alone); a scene without a button
  // highlights none.
  void SetCurrentScene(const std::string& sceneName);
  const std::string& currentScene() const { return currentScene_; }
  // Loads the scene alone.
  void SwitchScene(const std::string& sceneName);
  // These two fetch their screen's data first, through the top scene's model.
  void TransitionToExporationScene();
  void TransitionToGachaTopScene();
  void UpdateExplorationBadge();

  // Make the button the only one that reacts, and highlight it.
  void BindHomeButtonInTutorial();
  void BindCharaButtonInTutorial();
  void BindBattleTopButtonInTutorial();
  void BindExplorationButtonInTutorial();
  void BindGachaButtonInTutorial();

 private:
  static void BindSwitchButtonInTutorial(SceneSwitchButtonUi* buttonUi);

  float _elapsedSecForUpdateExplorationBadge = 0;
  std::string currentScene_;
};

}  // namespace Vantor
