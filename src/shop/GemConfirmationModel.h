#pragma once

#include "engine/core/Scene.h"
#include "framework/Model.h"

namespace Vantor {

// The gem balance ("GemConfirmation", a child scene): free, paid and total gems.
class GemConfirmationModel : public Model {
 public:
  void Init() override {}
};

void BuildGemConfirmationScene(engine::Scene& scene);

}  // namespace Vantor
