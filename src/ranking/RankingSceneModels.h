#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/Scene.h"
#include "framework/Model.h"
#include "network/ApiResponseSchema.h"

namespace Vantor {

// The ranking of a ranking event ("Ranking"), added on top; its own content comes with the
// ranking screens.
class RankingModel : public Model {
 public:
  using TopRanking = Network::ApiResponseSchema::RankingEventRankingForTopApi;

  void Init() override {}
  void UpdateRankingInfo(const TopRanking& res) { RankingInfo = res; }

  std::optional<int32_t> RankingEventId;
  std::optional<TopRanking> RankingInfo;
};

// The rewards of a ranking event ("RankingEventRewardList"), added on top; its own content
// comes with the ranking screens.
class RankingEventRewardListModel : public Model {
 public:
  void InitInfo(int32_t rankingEventId) { RankingEventId = rankingEventId; }
  void Init() override {}

  std::optional<int32_t> RankingEventId;
};

void BuildRankingScene(engine::Scene& scene);
void BuildRankingEventRewardListScene(engine::Scene& scene);

}  // namespace Vantor
