#pragma once

#include <functional>

#include "engine/core/Object.h"
#include "framework/Presenter.h"

namespace engine {
class CanvasGroup;
}

namespace Vantor {

class SplashModel : public Model {
 public:
  void Init() override {}
  // Loads the title scene alone.
  void TransitionToTitle();
};

// Fades the logo in and out once, then says so.
class SplashView : public View {
 public:
  static constexpr float LeadIn = 0.2f;
  static constexpr float FadeDuration = 1.0f;
  static constexpr float Hold = 1.0f;
  static constexpr float LeadOut = 0.2f;

  // Set by the scene's builder.
  engine::Ref<engine::CanvasGroup> _logoGroup;

  std::function<void()> OnFinishAnimation;

  void Init() override;
};

class SplashPresenter : public Presenter<SplashModel, SplashView> {
 public:
  void SubscribeModel() override {}
  void SubscribeView() override;
  void Init() override {}
};

}  // namespace Vantor
