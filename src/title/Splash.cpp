/*
 * Plays the logo animation and then moves on to the title scene. The view's sequence ends in
 * OnFinishAnimation, which the presenter binds to the model's TransitionToTitle.
 */
#include "title/Splash.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "framework/SceneLoader.h"
#include "framework/SceneName.h"

namespace Vantor {

void SplashModel::TransitionToTitle() { SceneLoader::Instance().TransitionScene(SceneName::Title); }

void SplashView::Init() {
  engine::CanvasGroup& logo = *_logoGroup;
  // Hidden from the start, so nothing shows during the lead-in.
  logo.alpha = 0;
  auto sequence = engine::Tweens::NewSequence();
  // The steps run one after another: 0.2 + 1 + 1 + 1 + 0.2, or 3.4 seconds in all.
  sequence->AppendInterval(LeadIn)
      .Append(engine::Tweens::Fade(logo, 1, FadeDuration))
      .AppendInterval(Hold)
      .Append(engine::Tweens::Fade(logo, 0, FadeDuration))
      .AppendInterval(LeadOut);
  // Tied to the logo: with the scene gone, the sequence is killed before it could call back.
  sequence->SetLink(logo.gameObject());
  sequence->OnComplete([self = engine::Ref<SplashView>(this)] {
    if (self && self->OnFinishAnimation) self->OnFinishAnimation();
  });
}

void SplashPresenter::SubscribeView() {
  GetView()->OnFinishAnimation = [model = Model_] {
    if (model) model->TransitionToTitle();
  };
}

}  // namespace Vantor
