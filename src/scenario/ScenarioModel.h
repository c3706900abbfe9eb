#pragma once

#include <cstdint>

#include "engine/core/Scene.h"
#include "framework/Model.h"

namespace Vantor {

// The story player, opened on top of a screen.
class ScenarioModel : public Model {
 public:
  // The scenario it plays; set by the opener before Init.
  int32_t ScenarioId = 0;

  void Init() override {}
};

void BuildScenarioScene(engine::Scene& scene);

}  // namespace Vantor
