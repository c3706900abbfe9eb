#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine {
class Button;
class Dropdown;
class Label;
class SkeletonGraphic;
class Slider;
class TrackEntry;
}  // namespace engine

namespace Vantor {

// The development screen that shows any character skeleton with its animations, under a mix
// duration, a speed, a size and a position in the animation set by sliders; no screen of the
// game opens it.
class SpineDebugView : public engine::Component {
 public:
  static constexpr float MixDurationMin = 0;
  static constexpr float MixDurationMax = 1;
  static constexpr float TimeScaleMin = 0;
  static constexpr float TimeScaleMax = 5;
  static constexpr float SizeScaleMin = 0.001f;
  static constexpr float SizeScaleMax = 1;

  // Set by the scene's builder.
  engine::Ref<engine::Button> _backButton;
  engine::Ref<engine::Button> _loopButton;
  engine::Ref<engine::Button> _playSingleAnimButton1;
  engine::Ref<engine::Button> _playSingleAnimButton2;
  engine::Ref<engine::Button> _playContinuousAnimButton;
  engine::Ref<engine::Button> _changeSpineButton;
  engine::Ref<engine::SkeletonGraphic> _skeletonGraphic;
  engine::Ref<engine::Dropdown> _animDropdownList1;
  engine::Ref<engine::Dropdown> _animDropdownList2;
  engine::Ref<engine::Dropdown> _spineDropdownList;
  engine::Ref<engine::Slider> _sizeScaleSlider;
  engine::Ref<engine::Slider> _mixDurationSlider;
  engine::Ref<engine::Slider> _timeScaleSlider;
  engine::Ref<engine::Slider> _animationTimeSlider;
  engine::Ref<engine::Label> _sizeScaleText;
  engine::Ref<engine::Label> _mixDurationText;
  engine::Ref<engine::Label> _timeScaleText;
  engine::Ref<engine::Label> _animationTimeText;
  engine::Ref<engine::Label> _loopText;
  engine::Ref<engine::Label> _animNameText;
  engine::Ref<engine::Label> _animStateText;
  // The skeletons built into the screen, offered besides the downloaded ones.
  std::vector<std::shared_ptr<const engine::SkeletonData>> _additionalSkeletonDataList;

  void Start() override;
  void Update() override;

  void InitSpineList();
  void ChangeSpine(int index);
  void ReloadAnimList();
  // Nothing when the skeleton has no animation of that name.
  void PlaySingleAnim(const std::string& name);
  void PlayContinuousAnim();
  void OnMixDurationChanged(float value);
  void OnTimeScaleChanged(float value);
  void OnSizeScaleChanged(float value);
  void OnAnimationTimeChanged(float value);
  void ToggleLoop() { _isLoop = !_isLoop; }

  static std::string GetAnimState(const engine::TrackEntry* entry);
  // A slider's 0 to 1, held to that range, onto min to max; and back.
  static float FromSliderValue(float value, float min, float max);
  static float ToSliderValue(float mapped, float min, float max);
  // Downloaded character skeletons ("spine_sd_<digits>"), then story characters
  // ("spine_sc_<digits>"), among the folder names, then the built-in names; each once, by name.
  static std::vector<std::string> BuildSkeletonList(const std::vector<std::string>& folderNames,
                                                    const std::vector<std::string>& builtinNames);
  static bool IsSdSpine(std::string_view name);
  static bool IsScenarioSpine(std::string_view name);
  // The id in the name's digits; none when they do not fit.
  static std::optional<int32_t> SpineIdOf(std::string_view name);

  const std::vector<std::string>& SkeletonList() const { return _skeletonList; }
  float MixDuration() const { return _mixDuration; }
  float TimeScale() const { return _timeScale; }
  bool IsLoop() const { return _isLoop; }
  float AnimBeganTime() const { return _animBeganTime; }

 private:
  std::string SelectedAnimation(const engine::Ref<engine::Dropdown>& list) const;
  void NoteAnimationStart();

  std::vector<std::string> _skeletonList;
  float _mixDuration = 0;
  float _timeScale = 1;
  bool _isLoop = true;
  float _animBeganTime = 0;
};

void BuildSpineDebugScene(engine::Scene& scene);

}  // namespace Vantor
