#pragma once

#include <cstdint>

#include "engine/core/Scene.h"
#include "framework/Model.h"

namespace Vantor {

// The craft workshop of one facility; its own content comes with the workshop.
class CraftModel : public Model {
 public:
  void Init() override {}

  // Set by the opener before Init.
  int32_t FacilityId = 0;
};

void BuildCraftScene(engine::Scene& scene);

}  // namespace Vantor
