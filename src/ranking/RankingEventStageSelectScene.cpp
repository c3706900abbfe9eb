#include "ranking/RankingEventStageSelectModel.h"

#include "framework/MinimalScene.h"
#include "framework/SceneName.h"

namespace Vantor {

void BuildRankingEventStageSelectScene(engine::Scene& scene) { BuildMinimalScene<RankingEventStageSelectModel>(scene, SceneName::RankingEventStageSelect); }

}  // namespace Vantor
