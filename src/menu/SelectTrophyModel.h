#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Scene.h"
#include "framework/Model.h"

namespace Vantor {

// The trophy picker; a minimal scene until the trophies are built.
class SelectTrophyModel : public Model {
 public:
  void Init() override {}
  // Set by the opener before Init: the trophies the player holds, as the server listed them.
  void InitInfo(std::vector<int32_t> obtainedTrophyIdList) { ObtainedTrophyIdList = std::move(obtainedTrophyIdList); }
  std::vector<int32_t> ObtainedTrophyIdList;
};

void BuildSelectTrophyScene(engine::Scene& scene);

}  // namespace Vantor
