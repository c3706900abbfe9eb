#pragma once

#include "engine/core/Scene.h"
#include "framework/Model.h"

namespace Vantor {

// The stamina recovery screen; its own content comes with the stages.
class StaminaRecoverModel : public Model {
 public:
  void Init() override {}
};

void BuildStaminaRecoverScene(engine::Scene& scene);

}  // namespace Vantor
