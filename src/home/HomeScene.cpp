#include "framework/MinimalScene.h"
#include "framework/SceneName.h"
#include "home/HomeModel.h"

namespace Vantor {

void BuildHomeScene(engine::Scene& scene) {
  BuildMinimalScene<HomeModel, HomePresenter>(scene, SceneName::Home, {.header = true, .navigation = true});
}

}  // namespace Vantor
