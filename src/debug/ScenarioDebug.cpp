/*
 * Lets a developer pick a scenario id from a dropdown and opens that scenario on top of this
 * screen. BuildScenarioDebugScene creates the controls and stores references to them in the
 * component; Start fills the dropdown and binds the buttons; AddScenarioScene turns the selected
 * option back into an id and hands it to the new scene's model. The references must therefore be
 * set before Start runs, and a control that is absent is skipped.
 */
#include "debug/ScenarioDebug.h"

#include <algorithm>
#include <exception>
#include <string>

#include "data/MasterData.h"
#include "debug/DebugWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/SceneLoader.h"
#include "framework/SceneName.h"
#include "framework/ScreenCanvas.h"
#include "scenario/ScenarioCommand.h"
#include "scenario/ScenarioModel.h"

namespace Vantor {

std::vector<int32_t> ScenarioDebug::ScenarioIdList(std::span<const ScenarioMessageSettingData> rows) {
  std::vector<int32_t> ids;
  // Rows with scenario_id 0 are passed over, and repeated ids are kept: 7, 0, 0, 3 gives {3, 7}.
  for (const ScenarioMessageSettingData& row : rows)
    if (row.scenario_id != 0) ids.push_back(row.scenario_id);
  std::sort(ids.begin(), ids.end());
  return ids;
}

void ScenarioDebug::Start() {
  if (engine::Dropdown* dropdown = _scenarioListDropDown.Get()) {
    std::vector<std::string> options;
    // Without a loaded table the options stay empty, and the dropdown is cleared all the same.
    if (auto table = MasterData::Instance().ScenarioMessage())
      for (int32_t id : ScenarioIdList(table->Array())) options.push_back(std::to_string(id));
    dropdown->ClearOptions();
    dropdown->AddOptions(options);
  }
  // The callback tests this reference before using it, so a press that arrives after the component
  // is gone does nothing.
  engine::Ref<ScenarioDebug> self(this);
  if (BlockMultiTouchButton* add = _addScenarioSceneButton.Get())
    add->OnPointerClickCallback = [self](engine::PointerEventData&) {
      if (self) self->AddScenarioScene();
    };
  if (engine::Button* back = _backButton.Get())
    back->onClick.AddListener([] { SceneLoader::Instance().TransitionScene(SceneName::Title); });
}

void ScenarioDebug::AddScenarioScene() {
  engine::Dropdown* dropdown = _scenarioListDropDown.Get();
  if (!dropdown || dropdown->value() < 0) return;
  // The id is read back from the option's text, which Start wrote with std::to_string, so the
  // options must stay bare numbers.
  const int32_t scenarioId = ParseScenarioInteger(dropdown->options.at(static_cast<size_t>(dropdown->value())).text);
  SceneLoader::Instance().TransitionScene(
      SceneName::Scenario,
      [scenarioId](Model& model) {
        // The callback receives the base Model, so the cast picks out the scenario's own model;
        // another type is left untouched.
        if (auto* scenario = dynamic_cast<ScenarioModel*>(&model)) scenario->ScenarioId = scenarioId;
      },
      engine::LoadSceneMode::Additive);
}

void BuildScenarioDebugScene(engine::Scene& scene) {
  using namespace DebugWidgets;
  engine::GameObject& canvas = engine::GameObject::CreateIn(scene, "Canvas");
  AddScreenCanvas(canvas);
  engine::GameObject& background = Box("Background", canvas, {}, {});
  background.transform().Stretch();
  background.AddComponent<engine::Image>().color = engine::Color(0.10f, 0.11f, 0.15f, 1);
  Text("TitleText", canvas, {800, 90}, {0, 700}, "Scenario", 56);
  Text("ListCaption", canvas, {600, 60}, {0, 200}, "scenario_id");
  engine::Dropdown& dropdown = Dropdown("ScenarioListDropdown", canvas, {600, 100}, {0, 100});
  engine::GameObject& add = ButtonBox("AddScenarioSceneButton", canvas, {600, 120}, {0, -80}, "Play");
  auto& addButton = add.AddComponent<BlockMultiTouchButton>();
  // Button would set this itself; a ButtonBox with another button component needs it set by hand.
  addButton.targetGraphic = add.GetComponent<engine::Image>();
  engine::Button& back = Button("BackButton", canvas, {240, 100}, {-380, 840}, "Back");

  engine::GameObject& root = engine::GameObject::CreateIn(scene, "ScenarioDebug");
  auto& debug = root.AddComponent<ScenarioDebug>();
  debug._backButton = back;
  debug._scenarioListDropDown = dropdown;
  debug._addScenarioSceneButton = addButton;
}

}  // namespace Vantor
