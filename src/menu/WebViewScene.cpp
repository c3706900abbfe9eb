#include "framework/MinimalScene.h"
#include "framework/SceneName.h"
#include "menu/WebViewModel.h"

namespace Vantor {

void BuildWebViewScene(engine::Scene& scene) { BuildMinimalScene<WebViewModel>(scene, SceneName::WebView); }

}  // namespace Vantor
