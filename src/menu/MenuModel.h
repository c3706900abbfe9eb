#pragma once

#include "engine/core/Scene.h"
#include "framework/Model.h"

namespace Vantor {

// The in-game menu, loaded alone from the navigation bar.
class MenuModel : public Model {
 public:
  void Init() override {}

  void TransitionToShopTopScene();
  void AddProfileScene();
  void AddConfigScene();
  void AddHelpScene();
  void AddSupportScene();
  // Asks for the account's migration code: shown when there is one, otherwise offered.
  void SendMigrationApi();
  // Asks which scenarios the player has read, then opens the story archive's cover.
  void TransitionToScenarioCollectionTopScene();
  void TransitionToTitleScene();
};

void BuildMenuScene(engine::Scene& scene);

}  // namespace Vantor
