#include "framework/MinimalScene.h"
#include "framework/SceneName.h"
#include "ranking/RankingEventStageSelectModel.h"

namespace Vantor {

void BuildRankingEventStageSelectScene(engine::Scene& scene) {
  BuildMinimalScene<RankingEventStageSelectModel>(scene, SceneName::RankingEventStageSelect);
}

}  // namespace Vantor
