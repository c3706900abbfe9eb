/*
 * Builds two scenes through BuildMinimalScene, giving each its model type and scene name and
 * placing no widgets here.
 */
#include "ranking/RankingSceneModels.h"

#include "framework/MinimalScene.h"
#include "framework/SceneName.h"

namespace Vantor {

void BuildRankingScene(engine::Scene& scene) { BuildMinimalScene<RankingModel>(scene, SceneName::Ranking); }

void BuildRankingEventRewardListScene(engine::Scene& scene) {
  BuildMinimalScene<RankingEventRewardListModel>(scene, SceneName::RankingEventRewardList);
}

}  // namespace Vantor
