#include "stages/ExchangeEventStageSelectModel.h"

#include "framework/MinimalScene.h"
#include "framework/SceneName.h"

namespace Vantor {

void BuildExchangeEventStageSelectScene(engine::Scene& scene) {
  BuildMinimalScene<ExchangeEventStageSelectModel>(scene, SceneName::ExchangeEventStageSelect, {.header = true, .navigation = true});
}

}  // namespace Vantor
