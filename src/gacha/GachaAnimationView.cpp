/*
 * Plays the draw animation as a chain of three stages. Init sets a stage's look, stores its finish
 * callback and hides it; PlayAnimation shows it, and at its end the stage hides itself and calls
 * the callback, which starts the next one. The last callback, like the skip button, leads to the
 * model's transition to the results. Callbacks that touch a stage hold an engine::Ref and test it
 * first, since the scene can be unloaded while they are pending.
 */
#include "gacha/GachaAnimationView.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Graphic.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/WidgetParts.h"
#include "gacha/GachaSkeletons.h"
#include "util/SpineExtension.h"

namespace Vantor {

// Any level other than 2 and 3 gets the default name.
std::string GachaDropColorName(int32_t level) {
  if (level == 3) return "rainbow";
  if (level == 2) return "blue";
  return GachaAnimationScene2Ui::DefaultAnimationName;
}

void GachaAnimationScene1Ui::Init(int32_t level, GachaStageFinished onFinishAnimation) {
  _onFinish = std::move(onFinishAnimation);
  gameObject().SetActive(false);
  if (engine::Image* image = _image.Get()) image->sprite = level == 1 ? _level1Sprite : _level2Sprite;
  WidgetParts::SetShown(_level1Skeleton, false);
  WidgetParts::SetShown(_level2Skeleton, false);
  _skeleton = level == 1 ? _level1Skeleton : _level2Skeleton;
  if (BlockMultiTouchButton* button = _resumeButton.Get()) {
    // Locked until the first part has played, so an early tap cannot skip ahead of the pause.
    button->interactable = false;
    engine::Ref<GachaAnimationScene1Ui> self(this);
    button->OnPointerClickCallback = [self](engine::PointerEventData&) {
      if (self) self->OnClickResumeButton();
    };
  }
  WidgetParts::SetShown(_tapToResumeText, false);
}

void GachaAnimationScene1Ui::PlayAnimation() {
  gameObject().SetActive(true);
  GachaSkeletons::PlaySe(11);
  WidgetParts::SetShown(_image, true);
  engine::SkeletonGraphic* skeleton = _skeleton.Get();
  if (!skeleton) return;
  skeleton->gameObject().SetActive(true);
  // The animation is split at an event: its time ends the first part and starts the second. With
  // the event at 1.5 seconds, this entry completes at 1.5 and the resumed one begins there.
  _stopTime = SpineExtension::GetEventTime(*skeleton, SpineAnimationName, StopEventName);
  auto entry = skeleton->animationState()->SetAnimation(SpineExtension::TrackIndex, SpineAnimationName, false);
  entry->animationEnd = _stopTime;
  engine::Ref<GachaAnimationScene1Ui> self(this);
  entry->OnComplete([self](engine::TrackEntry&) {
    if (!self) return;
    WidgetParts::SetShown(self->_tapToResumeText, true);
    if (BlockMultiTouchButton* button = self->_resumeButton.Get()) button->interactable = true;
  });
  if (engine::Animator* animation = _animation.Get()) animation->Play(Phase1ClipName);
}

void GachaAnimationScene1Ui::OnClickResumeButton() {
  WidgetParts::SetShown(_tapToResumeText, false);
  // A second tap would start the second part over.
  if (BlockMultiTouchButton* button = _resumeButton.Get()) button->interactable = false;
  if (engine::Animator* animation = _animation.Get()) animation->Play(Phase2ClipName);
  engine::SkeletonGraphic* skeleton = _skeleton.Get();
  if (!skeleton) return;
  // A new entry without the shortened end, so it runs from the pause to the full length.
  auto entry = skeleton->animationState()->SetAnimation(SpineExtension::TrackIndex, SpineAnimationName, false);
  entry->trackTime = _stopTime;
  engine::Ref<GachaAnimationScene1Ui> self(this);
  entry->OnEvent([](engine::TrackEntry&, const engine::SkeletonEvent& event) {
    if (event.name == SeEventName) GachaSkeletons::PlaySe(12);
  });
  // Hidden before the callback, so the next stage opens with this one gone.
  entry->OnComplete([self](engine::TrackEntry&) {
    if (!self) return;
    self->gameObject().SetActive(false);
    if (self->_onFinish) self->_onFinish();
  });
}

void GachaAnimationScene2Ui::Init(int32_t dropColorLevel, GachaStageFinished onFinishAnimation) {
  _onFinish = std::move(onFinishAnimation);
  gameObject().SetActive(false);
  if (engine::Image* overlay = _fadeOverlay.Get()) overlay->color.a = 0;
  // Only kept here; playback begins in the default colour and changes halfway.
  _colorName = GachaDropColorName(dropColorLevel);
}

void GachaAnimationScene2Ui::PlayAnimation() {
  gameObject().SetActive(true);
  engine::Ref<GachaAnimationScene2Ui> self(this);
  // A scroll that is already running is left alone, so two tweens do not move the same picture.
  if (engine::Image* background = _background.Get(); background && !engine::Tweens::IsTweening(*background)) {
    engine::Ref<engine::Image> image(background);
    engine::Tweens::To<float>(*background, [self] { return self ? self->_backgroundOffset : 0.0f; },
                              [self, image](const float& offset) {
                                if (!self || !image) return;
                                self->_backgroundOffset = offset;
                                const float height = image->transform().sizeDelta.y / 2;
                                // Only the fraction of the offset counts. With a height of 3840,
                                // offsets -0.25 and -5.25 both give 0.25 times 1920, so y is 480;
                                // at whole numbers it returns to 0. Five units a second make five
                                // passes.
                                image->transform().anchoredPosition.y = std::fmod(-offset, 1.0f) * height;
                              },
                              self->_backgroundOffset - 5, 1.0f)
        ->SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Incremental)
        .SetLink(*background);
  }
  engine::SkeletonGraphic* skeleton = _skeleton.Get();
  if (!skeleton) return;
  const auto* yellow = skeleton->skeletonDataAsset->FindAnimation(DefaultAnimationName);
  const float duration = yellow ? yellow->duration : 0;
  auto finish = engine::Tweens::NewSequence();
  // A timer as long as the default animation ends the stage, because the colour change replaces
  // the track entry and with it any completion callback set on it.
  finish->AppendInterval(duration).AppendCallback([self] {
    if (self) self->Finish();
  });
  finish->SetLink(*this);
  skeleton->animationState()->SetAnimation(SpineExtension::TrackIndex, DefaultAnimationName, false);
  // The timer is already running, so without a change of colour the stage still ends.
  if (_colorName == DefaultAnimationName || !_fadeOverlay) return;
  engine::Ref<engine::SkeletonGraphic> graphic(skeleton);
  auto change = engine::Tweens::NewSequence();
  // The fade begins early enough to be full at half the duration: with 4 seconds it covers the
  // picture at second 2.
  change->AppendInterval(duration / 2 - FadeDuration)
      .AppendCallback([] { GachaSkeletons::PlaySe(14); })
      .Append(engine::Tweens::Fade(*_fadeOverlay, 1, FadeDuration))
      .AppendCallback([self, graphic] {
        if (!self || !graphic) return;
        auto current = SpineExtension::GetCurrentTrackEntry(*graphic);
        // The new colour takes over at the old one's time, so the motion goes on under the cover
        // instead of starting again.
        const float time = current ? current->trackTime : 0;
        auto next = graphic->animationState()->SetAnimation(SpineExtension::TrackIndex, self->_colorName, false);
        if (next) next->trackTime = time;
      })
      .Append(engine::Tweens::Fade(*_fadeOverlay, 0, FadeDuration));
  change->SetLink(*this);
}

void GachaAnimationScene2Ui::Finish() {
  if (engine::Image* background = _background.Get()) engine::Tweens::Kill(*background);
  gameObject().SetActive(false);
  if (_onFinish) _onFinish();
}

void GachaAnimationScene3Ui::Init(int32_t dropColorLevel, int32_t statueLevel, GachaStageFinished onFinishAnimation) {
  _onFinish = std::move(onFinishAnimation);
  gameObject().SetActive(false);
  // Any level but 2 and 3 shows the first statue, matching the name choice below.
  WidgetParts::SetShown(_statueLevel1, statueLevel != 2 && statueLevel != 3);
  WidgetParts::SetShown(_statueLevel2, statueLevel == 2);
  WidgetParts::SetShown(_statueLevel3, statueLevel == 3);
  const char* statue = statueLevel == 3 ? "yuzuriha" : statueLevel == 2 ? "taiju" : "mob";
  // Statue level 2 with colour level 2 gives taiju_blue, which has to exist in the stage's
  // skeleton data.
  _animationName = std::string(statue) + "_" + GachaDropColorName(dropColorLevel);
}

void GachaAnimationScene3Ui::PlayAnimation() {
  gameObject().SetActive(true);
  engine::SkeletonGraphic* skeleton = _skeleton.Get();
  if (!skeleton) return;
  engine::Ref<GachaAnimationScene3Ui> self(this);
  SpineExtension::PlayAnimation(
      *skeleton, _animationName, false,
      [self](engine::TrackEntry&) {
        if (!self) return;
        self->gameObject().SetActive(false);
        if (self->_onFinish) self->_onFinish();
      },
      [](engine::TrackEntry&, const engine::SkeletonEvent& event) {
        if (event.name == SeEventName) GachaSkeletons::PlaySe(13);
      });
}

void GachaAnimationView::InitAnimationInfo(const GachaAnimationData& data) {
  engine::Ref<GachaAnimationView> self(this);
  // The stages are prepared before the first one plays, as each finish callback starts a stage
  // that must already have its look and its own callback.
  if (GachaAnimationScene1Ui* scene1 = _scene1.Get()) scene1->Init(data.Scene1CharaLevel, [self] {
      if (self && self->_scene2) self->_scene2->PlayAnimation();
    });
  if (GachaAnimationScene2Ui* scene2 = _scene2.Get()) scene2->Init(data.Scene2DropColorLevel, [self] {
      if (self && self->_scene3) self->_scene3->PlayAnimation();
    });
  if (GachaAnimationScene3Ui* scene3 = _scene3.Get())
    scene3->Init(data.Scene3DropColorLevel, data.Scene3StatueLevel, [self] {
      if (self && self->OnFinishAllAnimation) self->OnFinishAllAnimation();
    });
}

void GachaAnimationView::BeginAnimation() {
  if (GachaAnimationScene1Ui* scene1 = _scene1.Get()) scene1->PlayAnimation();
}

void GachaAnimationPresenter::SubscribeView() {
  engine::Ref<GachaAnimationModel> model(GetModel());
  GetView()->OnFinishAllAnimation = [model] {
    if (model) model->OnFinishAllAnimation();
  };
  if (BlockMultiTouchButton* skip = GetView()->SkipButton.Get())
    skip->OnPointerClickCallback = [model](engine::PointerEventData&) {
      if (model) model->TransitionToResult();
    };
}

void GachaAnimationPresenter::Init() {
  GachaAnimationModel& model = *GetModel();
  // No data means that no result was handed over, so nothing plays.
  if (!model.AnimationData()) return;
  if (model.GachaResult()->ResultCardList.empty()) {
    model.TransitionToResult();
    return;
  }
  GetView()->InitAnimationInfo(*model.AnimationData());
  GetView()->BeginAnimation();
}

}  // namespace Vantor
