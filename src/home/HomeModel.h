#pragma once

#include "engine/core/Scene.h"
#include "framework/Model.h"

namespace Vantor {

// The home screen; its own content comes with the home base.
class HomeModel : public Model {
 public:
  void Init() override {}
};

void BuildHomeScene(engine::Scene& scene);

}  // namespace Vantor
