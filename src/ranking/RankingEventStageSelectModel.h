#pragma once

#include <optional>

#include "engine/core/Scene.h"
#include "framework/Model.h"
#include "records/RankingEventData.h"

namespace Vantor {

// The stage list of the ranking event the player takes part in.
class RankingEventStageSelectModel : public Model {
 public:
  void Init() override {}

  void InitInfo(const RankingEventData& rankingEventData) { _rankingEventData = rankingEventData; }
  const std::optional<RankingEventData>& RankingEvent() const { return _rankingEventData; }

 private:
  std::optional<RankingEventData> _rankingEventData;
};

void BuildRankingEventStageSelectScene(engine::Scene& scene);

}  // namespace Vantor
