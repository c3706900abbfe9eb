#pragma once

#include <cstdint>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "framework/Model.h"
#include "framework/Presenter.h"
#include "framework/View.h"

namespace engine {
class Slider;
}

namespace Vantor {

class BlockMultiTouchButton;

// The friend screen: a frame without content yet, which no screen opens.
class FriendModel : public Model {
 public:
  void Init() override {}
};

class FriendView : public View {
 public:
  // Set by the scene's builder.
  engine::Ref<BlockMultiTouchButton> AttackButton;
  engine::Ref<engine::Slider> _playerHpSlider;

  void Init() override {}
  void OnChangePlayerHp(int32_t hp, int32_t hpMax);
};

class FriendPresenter : public Presenter<FriendModel, FriendView> {
 public:
  void Init() override {}
  void SubscribeModel() override {}
  void SubscribeView() override {}
};

void BuildFriendScene(engine::Scene& scene);

}  // namespace Vantor
