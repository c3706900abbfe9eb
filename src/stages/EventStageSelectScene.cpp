#include "stages/EventStageSelectModel.h"

#include "framework/MinimalScene.h"
#include "framework/SceneName.h"

namespace Vantor {

void BuildEventStageSelectScene(engine::Scene& scene) {
  BuildMinimalScene<EventStageSelectModel>(scene, SceneName::EventStageSelect, {.header = true, .navigation = true});
}

}  // namespace Vantor
