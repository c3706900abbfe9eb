#pragma once

#include "engine/core/Scene.h"
#include "framework/Model.h"

namespace Vantor {

// The battle top; its own content comes with the stage screens.
class BattleTopModel : public Model {
 public:
  void Init() override {}
};

void BuildBattleTopScene(engine::Scene& scene);

}  // namespace Vantor
