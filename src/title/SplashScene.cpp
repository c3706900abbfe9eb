/*
 * Builds the splash scene: a canvas with the background and logo, and a separate root object
 * holding the model, view and presenter. The only link between the two is the logo's canvas group,
 * which the view fades.
 */
#include "title/SplashScene.h"

#include "engine/assets/BuiltinResources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "framework/ScreenCanvas.h"
#include "title/Splash.h"

namespace Vantor {

void BuildSplashScene(engine::Scene& scene) {
  auto& canvasRoot = engine::GameObject::CreateIn(scene, "Canvas");
  AddScreenCanvas(canvasRoot);

  // Created before the logo, so that the logo is drawn over it.
  auto& background = engine::GameObject::Create("Background", &canvasRoot);
  background.transform().Stretch();
  background.AddComponent<engine::Image>().color = engine::Color::White();

  auto& logo = engine::GameObject::Create("Logo", &canvasRoot);
  auto& logoGroup = logo.AddComponent<engine::CanvasGroup>();
  auto& logoImage = logo.AddComponent<engine::Image>();
  logoImage.sprite = engine::BuiltinResources::LoadSprite("Scenes/Splash/splash_logo");
  // The size comes from the sprite, so it is taken only when one was loaded.
  if (logoImage.sprite) logoImage.SetNativeSize();

  auto& root = engine::GameObject::CreateIn(scene, "Splash");
  root.AddComponent<SplashModel>();
  auto& view = root.AddComponent<SplashView>();
  root.AddComponent<SplashPresenter>();
  // SplashView::Init dereferences this without a test, so it must be set before Init runs.
  view._logoGroup = logoGroup;
}

}  // namespace Vantor
