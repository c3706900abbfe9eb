#pragma once

#include "engine/core/Scene.h"
#include "framework/Model.h"

namespace Vantor {

// The tutorial's guide scene on top of a screen; its own content comes with the tutorial.
class TutorialGuideModel : public Model {
 public:
  void Init() override {}
};

void BuildTutorialGuideScene(engine::Scene& scene);

}  // namespace Vantor
