#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/Scene.h"
#include "framework/Model.h"
#include "network/ApiResponseSchema.h"

namespace Vantor {

// The bonus cards of a ranking event ("RankingEventBonusCard"), added on top of its stage
// list; its own content comes with the ranking screens.
class RankingEventBonusCardModel : public Model {
 public:
  void InitInfo(int32_t targetRankingEventId) { TargetRankingEventId = targetRankingEventId; }
  void Init() override {}

  std::optional<int32_t> TargetRankingEventId;
};

void BuildRankingEventBonusCardScene(engine::Scene& scene);

}  // namespace Vantor
