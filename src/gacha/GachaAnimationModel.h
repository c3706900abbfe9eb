#pragma once

#include <optional>

#include "engine/core/Scene.h"
#include "framework/Model.h"
#include "gacha/GachaAnimationData.h"
#include "gacha/GachaResultData.h"

namespace Vantor {

// The draw animation, loaded alone after a draw with the draw's result.
class GachaAnimationModel : public Model {
 public:
  // How the levels are drawn, for every animation opened from now on; a test may script it.
  static inline GachaAnimationData::Lottery Lottery;

  void Init() override {}

  // Keeps the result and fixes the levels from its best card (a card without a record is a
  // data error and throws). A result without cards keeps every level at 1.
  void InitGachaResult(const GachaResultData& gachaResultData);
  // Once only: the effects stop and the results load alone with the same result.
  void TransitionToResult();
  void OnFinishAllAnimation() { TransitionToResult(); }

  const std::optional<GachaResultData>& GachaResult() const { return _gachaResultData; }
  const std::optional<GachaAnimationData>& AnimationData() const { return _animationData; }
  bool HasBegunTransition() const { return _isTransitioning; }

 private:
  std::optional<GachaResultData> _gachaResultData;
  std::optional<GachaAnimationData> _animationData;
  bool _isTransitioning = false;
};

void BuildGachaAnimationScene(engine::Scene& scene);

}  // namespace Vantor
