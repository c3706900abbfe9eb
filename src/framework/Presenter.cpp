/*
 * Picks a view's root canvas and runs the ordered steps that start a scene. The opener's callback
 * fills the model before the model's Init, and the view's Init follows, so each step can rely on
 * the one before.
 */
#include "framework/Presenter.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "framework/GlobalCanvas.h"
#include "framework/SceneLoader.h"
#include "framework/SharedBars.h"

namespace Vantor {

void ValidateView(View& view) {
  std::vector<engine::Canvas*> canvases;
  if (engine::Scene* top = SceneLoader::CurrentScene()) {
    for (engine::GameObject* root : top->GetRootGameObjects())
      if (auto* canvas = root->GetComponent<engine::Canvas>();
          canvas && canvas->renderMode == engine::RenderMode::ScreenSpaceOverlay)
        canvases.push_back(canvas);
  }
  // Highest order first, with ties left in root order: orders 0, 5 and 5 give the first of the two
  // fives.
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](auto* a, auto* b) { return a->sortingOrder > b->sortingOrder; });
  view.SetSceneRootCanvas(canvases.empty() ? nullptr : canvases.front());
}

void RunStartSequence(Model& model, View& view) {
  SceneLoader::Instance().InvokeOnTransitionFinished(model);
  model.Init();
  view.Init();
  // Both bars are bound before the removal below, which would otherwise take them away.
  if (SceneSwitchUiRoot* root = view.sceneSwitchUiRoot()) root->BindUi();
  if (PlayerInfoUiRoot* root = view.playerInfoUiRoot()) root->BindUi();
  GlobalCanvas::RemoveCommonUiFromGlobalCanvas();
}

}  // namespace Vantor
