#pragma once

#include "engine/core/Scene.h"
#include "framework/Model.h"

namespace Vantor {

// The storage screen; its own content comes with the home base.
class StorageModel : public Model {
 public:
  void Init() override {}
};

void BuildStorageScene(engine::Scene& scene);

}  // namespace Vantor
