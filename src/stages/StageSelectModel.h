#pragma once

#include "engine/core/Scene.h"
#include "framework/Model.h"

namespace Vantor {

// The regular stage list; its own content comes with the stage screens.
class StageSelectModel : public Model {
 public:
  void Init() override {}
};

void BuildStageSelectScene(engine::Scene& scene);

}  // namespace Vantor
