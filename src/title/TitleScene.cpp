#include "title/TitleScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "framework/ScreenCanvas.h"
#include "title/Title.h"

namespace Vantor {

void BuildTitleScene(engine::Scene& scene) {
  auto& canvasRoot = engine::GameObject::CreateIn(scene, "Canvas");
  AddScreenCanvas(canvasRoot);
  auto& background = engine::GameObject::Create("Background", &canvasRoot);
  background.transform().Stretch();
  background.AddComponent<engine::Image>().color = engine::Color(0.16f, 0.18f, 0.24f, 1);

  auto& root = engine::GameObject::CreateIn(scene, "Title");
  root.AddComponent<TitleModel>();
  root.AddComponent<TitleView>();
  root.AddComponent<TitlePresenter>();
}

}  // namespace Vantor
