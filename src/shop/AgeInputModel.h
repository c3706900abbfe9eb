#pragma once

#include "engine/core/Scene.h"
#include "framework/Model.h"

namespace Vantor {

// The age input asked before the first purchase; its own content comes with the shops.
class AgeInputModel : public Model {
 public:
  void Init() override {}
};

void BuildAgeInputScene(engine::Scene& scene);

}  // namespace Vantor
