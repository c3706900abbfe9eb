#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "data/ScenarioSettingData.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"

namespace engine {
class Button;
class Dropdown;
}  // namespace engine

namespace Vantor {

class BlockMultiTouchButton;

// The development screen that plays any scenario of the master data; no screen of the game
// opens it.
class ScenarioDebug : public engine::Component {
 public:
  // Set by the scene's builder.
  engine::Ref<engine::Button> _backButton;
  engine::Ref<engine::Dropdown> _scenarioListDropDown;
  engine::Ref<BlockMultiTouchButton> _addScenarioSceneButton;

  // Lists the scenarios and binds the buttons.
  void Start() override;
  // Opens the chosen scenario over this screen; nothing when there is none to choose.
  void AddScenarioScene();

  // The scenario ids of the first rows (those naming a scenario), ascending.
  static std::vector<int32_t> ScenarioIdList(std::span<const ScenarioMessageSettingData> rows);
};

void BuildScenarioDebugScene(engine::Scene& scene);

}  // namespace Vantor
