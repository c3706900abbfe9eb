#pragma once

#include "engine/core/Scene.h"
#include "framework/Model.h"

namespace Vantor {

// The favourite card picker; a minimal scene that the characters' own replaces.
class EditFavoriteCardModel : public Model {
 public:
  void Init() override {}
  void InitInfo() {}
};

void BuildEditFavoriteCardScene(engine::Scene& scene);

}  // namespace Vantor
