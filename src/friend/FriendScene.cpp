/*
 * Builds the friend scene from a canvas and a root object that carries its model, view and
 * presenter, and shows hit points on the view's slider.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/ScreenCanvas.h"
#include "friend/FriendModel.h"

namespace Vantor {

void FriendView::OnChangePlayerHp(int32_t hp, int32_t hpMax) {
  // Divided as floats: 30 of 40 gives 0.75, where integers would give 0.
  if (engine::Slider* slider = _playerHpSlider.Get()) slider->SetValue(static_cast<float>(hp) / static_cast<float>(hpMax));
}

void BuildFriendScene(engine::Scene& scene) {
  engine::GameObject& canvas = engine::GameObject::CreateIn(scene, "Canvas");
  AddScreenCanvas(canvas);
  engine::GameObject& root = engine::GameObject::CreateIn(scene, "Friend");
  root.AddComponent<FriendModel>();
  root.AddComponent<FriendView>();
  root.AddComponent<FriendPresenter>();
}

}  // namespace Vantor
