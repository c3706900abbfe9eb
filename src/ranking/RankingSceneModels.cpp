#include "ranking/RankingSceneModels.h"

#include "framework/MinimalScene.h"
#include "framework/SceneName.h"

namespace Vantor {

void BuildRankingEventBonusCardScene(engine::Scene& scene) {
  BuildMinimalScene<RankingEventBonusCardModel>(scene, SceneName::RankingEventBonusCard);
}

}  // namespace Vantor
