#pragma once

#include <optional>

#include "engine/core/Scene.h"
#include "framework/Model.h"
#include "gacha/GachaResultData.h"

namespace Vantor {

// The draw animation, loaded alone after a draw with the draw's result.
class GachaAnimationModel : public Model {
 public:
  void Init() override {}

  void InitGachaResult(const GachaResultData& gachaResultData) { _gachaResultData.emplace(gachaResultData); }
  const std::optional<GachaResultData>& GachaResult() const { return _gachaResultData; }

 private:
  std::optional<GachaResultData> _gachaResultData;
};

void BuildGachaAnimationScene(engine::Scene& scene);

}  // namespace Vantor
