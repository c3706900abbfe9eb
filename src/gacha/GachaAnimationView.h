/*
 * Declares a three-stage animation as three components, a view that holds them and the presenter
 * that joins the view to its model. The stages share one shape: Init takes the levels that choose
 * the look together with a GachaStageFinished callback, and PlayAnimation is the separate call to
 * start. Because each stage reports its end through that callback, no stage needs to know which
 * one follows. The view takes its input through InitAnimationInfo and has its own callback for the
 * end of the whole sequence.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/ui/Sprite.h"
#include "framework/Presenter.h"
#include "framework/View.h"
#include "gacha/GachaAnimationData.h"
#include "gacha/GachaAnimationModel.h"

namespace engine {
// Forward declarations are enough for the references below; code that calls into these types must
// include their full headers.
class Animator;
class GameObject;
class Image;
class SkeletonGraphic;
}  // namespace engine

namespace Vantor {

class BlockMultiTouchButton;

using GachaStageFinished = std::function<void()>;

// The first stage: a character that stops at "ev_stop_animation" until the player taps.
class GachaAnimationScene1Ui : public engine::Component {
 public:
  // These names are plain char pointers, so == between two of them compares addresses; compare
  // through std::string or std::string_view.
  static constexpr const char* SpineAnimationName = "animation";
  static constexpr const char* StopEventName = "ev_stop_animation";
  static constexpr const char* SeEventName = "ev_SE_1";
  static constexpr const char* Phase1ClipName = "Phase1";
  static constexpr const char* Phase2ClipName = "Phase2";

  engine::Ref<engine::SkeletonGraphic> _level1Skeleton;
  engine::Ref<engine::SkeletonGraphic> _level2Skeleton;
  engine::SpritePtr _level1Sprite;
  engine::SpritePtr _level2Sprite;
  engine::Ref<engine::Image> _image;
  engine::Ref<engine::GameObject> _tapToResumeText;
  engine::Ref<BlockMultiTouchButton> _resumeButton;
  engine::Ref<engine::Animator> _animation;

  void Init(int32_t level, GachaStageFinished onFinishAnimation);
  void PlayAnimation();
  void OnClickResumeButton();
  // Returns a plain pointer that does not own the skeleton and is null while no skeleton is
  // chosen.
  engine::SkeletonGraphic* ChosenSkeleton() const { return _skeleton.Get(); }

 private:
  engine::Ref<engine::SkeletonGraphic> _skeleton;
  GachaStageFinished _onFinish;
  float _stopTime = 0;
};

// The second stage: the drop in yellow, turning blue or rainbow halfway behind a fade.
class GachaAnimationScene2Ui : public engine::Component {
 public:
  static constexpr const char* DefaultAnimationName = "yellow";
  static constexpr float FadeDuration = 0.5f;

  engine::Ref<engine::SkeletonGraphic> _skeleton;
  engine::Ref<engine::Image> _background;
  engine::Ref<engine::Image> _fadeOverlay;

  void Init(int32_t dropColorLevel, GachaStageFinished onFinishAnimation);
  void PlayAnimation();
  const std::string& ColorName() const { return _colorName; }
  float BackgroundOffset() const { return _backgroundOffset; }

 private:
  void Finish();
  GachaStageFinished _onFinish;
  // Holds a usable colour from the start, so ColorName() reads "yellow" until another one is
  // assigned.
  std::string _colorName = DefaultAnimationName;
  float _backgroundOffset = 0;
};

// The third stage: a statue in the drop's colour.
class GachaAnimationScene3Ui : public engine::Component {
 public:
  static constexpr const char* SeEventName = "ev_SE_1";

  engine::Ref<engine::GameObject> _statueLevel1;
  engine::Ref<engine::GameObject> _statueLevel2;
  engine::Ref<engine::GameObject> _statueLevel3;
  engine::Ref<engine::SkeletonGraphic> _skeleton;

  void Init(int32_t dropColorLevel, int32_t statueLevel, GachaStageFinished onFinishAnimation);
  void PlayAnimation();
  // Returns a reference to the member, so it lasts only as long as this component and follows
  // later changes; it is empty until a name is assigned.
  const std::string& AnimationName() const { return _animationName; }

 private:
  GachaStageFinished _onFinish;
  std::string _animationName;
};

// The colour of a drop level: "rainbow", "blue", else "yellow".
std::string GachaDropColorName(int32_t level);

class GachaAnimationView : public View {
 public:
  engine::Ref<BlockMultiTouchButton> SkipButton;
  engine::Ref<GachaAnimationScene1Ui> _scene1;
  engine::Ref<GachaAnimationScene2Ui> _scene2;
  engine::Ref<GachaAnimationScene3Ui> _scene3;
  std::function<void()> OnFinishAllAnimation;

  // Nothing to set up here, because what to show arrives later through InitAnimationInfo.
  void Init() override {}
  void InitAnimationInfo(const GachaAnimationData& animationData);
  void BeginAnimation();
};

class GachaAnimationPresenter : public Presenter<GachaAnimationModel, GachaAnimationView> {
 public:
  void Init() override;
  void SubscribeModel() override {}
  void SubscribeView() override;
};

}  // namespace Vantor
