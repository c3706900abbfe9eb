#pragma once

#include "engine/core/Scene.h"
#include "framework/Model.h"

namespace Vantor {

// The shop's front page; a minimal scene until the shop is built.
class ShopTopModel : public Model {
 public:
  void Init() override {}
};

void BuildShopTopScene(engine::Scene& scene);

}  // namespace Vantor
