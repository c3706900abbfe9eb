/*
 * Runs the skeleton debug screen: choosing a skeleton, listing its animations and playing them
 * with adjustable mixing, speed, size and position. Start takes its start values from the graphic,
 * binds the controls, then fills the skeleton list and the animation lists. Choosing another
 * skeleton goes from ChangeSpine through ReloadAnimList to PlaySingleAnim, so the new figure
 * starts moving at once. The slider handlers store or apply values, and Update writes most labels
 * from the current state each frame. Control references may be empty and are tested before use.
 */
#include "debug/SpineDebugView.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "assets/AssetBundleSpineLoader.h"
#include "data/LocalSaveData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "framework/SceneLoader.h"
#include "framework/SceneName.h"
#include "util/Format.h"
#include "util/SpineExtension.h"
#include "util/ZQLog.h"

namespace Vantor {
namespace {

constexpr std::string_view kSdPrefix = "spine_sd_";
constexpr std::string_view kScenarioPrefix = "spine_sc_";

bool IsPrefixAndDigits(std::string_view name, std::string_view prefix) {
  // The size test is needed because all_of accepts an empty range, which would let the bare prefix
  // through. "spine_sd_12" passes; "spine_sd_" and "spine_sd_12b" do not.
  if (!name.starts_with(prefix) || name.size() == prefix.size()) return false;
  return std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(),
                     [](char c) { return c >= '0' && c <= '9'; });
}

void SetLabel(const engine::Ref<engine::Label>& label, std::string text) {
  if (engine::Label* l = label.Get()) l->SetText(std::move(text));
}

}  // namespace

float SpineDebugView::FromSliderValue(float value, float min, float max) {
  // Maps a slider position of 0 to 1 linearly onto the range: for 1 to 3, a position of 0.25 gives
  // 1.5. Positions outside 0 to 1 are clamped first.
  return min + std::clamp(value, 0.0f, 1.0f) * (max - min);
}

float SpineDebugView::ToSliderValue(float mapped, float min, float max) {
  // Inverse of FromSliderValue within the range: for 1 to 3, 1.5 gives 0.25, while 5 is clamped to
  // 1. The two bounds must differ, because their difference is the divisor.
  return std::clamp((mapped - min) / (max - min), 0.0f, 1.0f);
}

bool SpineDebugView::IsSdSpine(std::string_view name) { return IsPrefixAndDigits(name, kSdPrefix); }
bool SpineDebugView::IsScenarioSpine(std::string_view name) { return IsPrefixAndDigits(name, kScenarioPrefix); }

std::optional<int32_t> SpineDebugView::SpineIdOf(std::string_view name) {
  const size_t digits = name.find_first_of("0123456789");
  if (digits == std::string_view::npos) return std::nullopt;
  int32_t id = 0;
  const char* end = name.data() + name.size();
  // The number must run from the first digit to the end of the name: "spine_sd_12" gives 12, while
  // "spine_sd_12b" stops early and gives nothing. A number too large for int32_t also gives
  // nothing, so a name can pass IsSdSpine and still have no id.
  auto [last, error] = std::from_chars(name.data() + digits, end, id);
  if (error != std::errc() || last != end) return std::nullopt;
  return id;
}

std::vector<std::string> SpineDebugView::BuildSkeletonList(const std::vector<std::string>& folderNames,
                                                           const std::vector<std::string>& builtinNames) {
  std::vector<std::string> names;
  for (const std::string& name : folderNames)
    if (IsSdSpine(name)) names.push_back(name);
  for (const std::string& name : folderNames)
    if (IsScenarioSpine(name)) names.push_back(name);
  names.insert(names.end(), builtinNames.begin(), builtinNames.end());
  // Sorting decides the final order, whatever order the groups were added in, and it puts equal
  // names side by side, which std::unique needs to drop them. A built-in that also exists as a
  // folder is thus listed once. The order is by text, so "spine_sc_10" comes before "spine_sc_9".
  std::sort(names.begin(), names.end());
  names.erase(std::unique(names.begin(), names.end()), names.end());
  return names;
}

std::string SpineDebugView::GetAnimState(const engine::TrackEntry* entry) {
  if (!entry) return "N/A";
  return entry->IsComplete() ? "Complete" : "Playing";
}

void SpineDebugView::Start() {
  engine::SkeletonGraphic* graphic = _skeletonGraphic.Get();
  // Read before the sliders are bound, so the mix slider starts at the skeleton's own default;
  // without an asset the member keeps its initial value.
  if (graphic && graphic->skeletonDataAsset) _mixDuration = graphic->skeletonDataAsset->defaultMix();
  engine::Ref<SpineDebugView> self(this);
  auto bindSlider = [&](const engine::Ref<engine::Slider>& slider, float start, void (SpineDebugView::*handler)(float)) {
    if (engine::Slider* s = slider.Get()) {
      // Places the slider without raising a change, so start-up does not write settings back to
      // the graphic.
      s->SetValueWithoutNotify(start);
      // The listener tests the reference first, so a change that arrives after the view is gone is
      // ignored. The buttons below use the same pattern.
      s->onValueChanged.AddListener([self, handler](float value) {
        if (self) (self.Get()->*handler)(value);
      });
    }
  };
  bindSlider(_mixDurationSlider, ToSliderValue(_mixDuration, MixDurationMin, MixDurationMax),
             &SpineDebugView::OnMixDurationChanged);
  bindSlider(_timeScaleSlider, ToSliderValue(_timeScale, TimeScaleMin, TimeScaleMax),
             &SpineDebugView::OnTimeScaleChanged);
  // Size is read from y because x can be negative on a mirrored figure; see OnSizeScaleChanged.
  bindSlider(_sizeScaleSlider,
             ToSliderValue(graphic ? graphic->transform().localScale.y : SizeScaleMax, SizeScaleMin, SizeScaleMax),
             &SpineDebugView::OnSizeScaleChanged);
  bindSlider(_animationTimeSlider, 0, &SpineDebugView::OnAnimationTimeChanged);
  auto bindButton = [&](const engine::Ref<engine::Button>& button, std::function<void(SpineDebugView&)> action) {
    if (engine::Button* b = button.Get())
      b->onClick.AddListener([self, action = std::move(action)] {
        if (self) action(*self);
      });
  };
  bindButton(_backButton, [](SpineDebugView&) { SceneLoader::Instance().TransitionScene(SceneName::Title); });
  bindButton(_playSingleAnimButton1, [](SpineDebugView& v) { v.PlaySingleAnim(v.SelectedAnimation(v._animDropdownList1)); });
  bindButton(_playSingleAnimButton2, [](SpineDebugView& v) { v.PlaySingleAnim(v.SelectedAnimation(v._animDropdownList2)); });
  bindButton(_playContinuousAnimButton, [](SpineDebugView& v) { v.PlayContinuousAnim(); });
  bindButton(_changeSpineButton, [](SpineDebugView& v) {
    if (engine::Dropdown* list = v._spineDropdownList.Get()) v.ChangeSpine(list->value());
  });
  bindButton(_loopButton, [](SpineDebugView& v) { v.ToggleLoop(); });
  InitSpineList();
  // Also starts the first animation, which uses the mix duration set above.
  ReloadAnimList();
}

void SpineDebugView::Update() {
  engine::SkeletonGraphic* graphic = _skeletonGraphic.Get();
  SetLabel(_timeScaleText, "TimeScale: " + Format::Number(_timeScale));
  SetLabel(_mixDurationText, "MixDuration: " + Format::Number(_mixDuration));
  SetLabel(_sizeScaleText, "Size: " + Format::Number(graphic ? graphic->transform().localScale.y : 0.0f));
  SetLabel(_loopText, std::string("Loop\n 「") + (_isLoop ? "ON" : "OFF") + "」");
  const std::string name = graphic ? SpineExtension::GetCurrentAnimName(*graphic) : std::string();
  SetLabel(_animNameText, "アニメーション名: " + (name.empty() ? std::string("N/A") : name));
  const auto entry = graphic ? SpineExtension::GetCurrentTrackEntry(*graphic) : nullptr;
  SetLabel(_animStateText, "状態: " + GetAnimState(entry.get()));
}

void SpineDebugView::InitSpineList() {
  std::vector<std::string> folders;
  std::error_code error;
  const std::filesystem::path root(LocalSaveDataFileName::ExternalAssetPath());
  // The error_code overloads keep a missing or unreadable folder from throwing: the loop ends and
  // the folders found so far are kept.
  for (std::filesystem::directory_iterator it(root, error), end; !error && it != end; it.increment(error))
    if (it->is_directory(error)) folders.push_back(it->path().filename().string());
  std::vector<std::string> builtins;
  for (const auto& data : _additionalSkeletonDataList)
    if (data) builtins.push_back(data->name());
  // The dropdown gets its options from this same list, so an option's index is also its index
  // here. ChangeSpine depends on that, so the two must be refilled together.
  _skeletonList = BuildSkeletonList(folders, builtins);
  if (engine::Dropdown* list = _spineDropdownList.Get()) {
    list->ClearOptions();
    list->AddOptions(_skeletonList);
  }
}

void SpineDebugView::ChangeSpine(int index) {
  engine::SkeletonGraphic* graphic = _skeletonGraphic.Get();
  if (!graphic || index < 0 || static_cast<size_t>(index) >= _skeletonList.size()) return;
  const std::string& name = _skeletonList[static_cast<size_t>(index)];
  // Built-in skeletons are tried first, so a name that is also a downloaded folder uses the
  // built-in data.
  auto builtin = std::find_if(_additionalSkeletonDataList.begin(), _additionalSkeletonDataList.end(),
                              [&](const auto& data) { return data && data->name() == name; });
  if (builtin != _additionalSkeletonDataList.end()) {
    SpineExtension::ChangeSkeletonDataAsset(*graphic, *builtin);
  } else if (IsSdSpine(name) || IsScenarioSpine(name)) {
    const std::optional<int32_t> id = SpineIdOf(name);
    // Reached when the digits do not fit int32_t. Returning here keeps the current skeleton and
    // its animation lists.
    if (!id) {
      ZQLOG_ERROR("no skeleton id in " + name);
      return;
    }
    if (IsSdSpine(name)) AssetBundleSpineLoader::LoadSdFromAssetBundle(*graphic, *id);
    else AssetBundleSpineLoader::LoadScenarioCharacterFromAssetBundle(*graphic, *id);
  }
  // Reads the names from the asset the graphic holds now, so it has to follow the switch.
  ReloadAnimList();
}

void SpineDebugView::ReloadAnimList() {
  std::vector<std::string> names;
  if (engine::SkeletonGraphic* graphic = _skeletonGraphic.Get(); graphic && graphic->skeletonDataAsset)
    for (const auto& animation : graphic->skeletonDataAsset->animations()) names.push_back(animation.name);
  for (const engine::Ref<engine::Dropdown>& list : {_animDropdownList1, _animDropdownList2}) {
    if (engine::Dropdown* dropdown = list.Get()) {
      dropdown->ClearOptions();
      dropdown->AddOptions(names);
    }
  }
  // A skeleton without animations starts nothing here.
  if (!names.empty()) PlaySingleAnim(names.front());
}

void SpineDebugView::PlaySingleAnim(const std::string& name) {
  engine::SkeletonGraphic* graphic = _skeletonGraphic.Get();
  // These checks come before ClearAnimation, so a name the skeleton does not have leaves the
  // running animation alone.
  if (!graphic || !graphic->skeletonDataAsset || !graphic->skeletonDataAsset->FindAnimation(name)) return;
  engine::AnimationState* state = graphic->animationState();
  if (!state) return;
  SpineExtension::ClearAnimation(*graphic);
  // The mix duration is copied into the entry at its start; moving the slider later affects only
  // animations started afterwards.
  if (auto entry = state->SetAnimation(SpineExtension::TrackIndex, name, _isLoop)) entry->mixDuration = _mixDuration;
  NoteAnimationStart();
}

void SpineDebugView::PlayContinuousAnim() {
  engine::SkeletonGraphic* graphic = _skeletonGraphic.Get();
  engine::AnimationState* state = graphic ? graphic->animationState() : nullptr;
  // Both names are taken at the press and the second is copied into the callback, so changing a
  // dropdown during the first animation does not change what follows. The mix duration, in
  // contrast, is read again when the second one starts.
  const std::string first = SelectedAnimation(_animDropdownList1);
  const std::string second = SelectedAnimation(_animDropdownList2);
  if (!state) return;
  SpineExtension::ClearAnimation(*graphic);
  // Never looped, whatever _isLoop says: a looping track reports completion after every pass.
  auto entry = state->SetAnimation(SpineExtension::TrackIndex, first, false);
  if (!entry) return;
  entry->mixDuration = _mixDuration;
  engine::Ref<SpineDebugView> self(this);
  entry->OnComplete([self, second](engine::TrackEntry&) {
    // The view, the graphic and its state are looked up again because any of them may have gone or
    // changed while the first animation ran.
    SpineDebugView* view = self.Get();
    engine::SkeletonGraphic* shown = view ? view->_skeletonGraphic.Get() : nullptr;
    engine::AnimationState* now = shown ? shown->animationState() : nullptr;
    if (!now) return;
    if (auto next = now->SetAnimation(SpineExtension::TrackIndex, second, false)) {
      next->mixDuration = view->_mixDuration;
      view->NoteAnimationStart();
    }
  });
}

void SpineDebugView::OnMixDurationChanged(float value) {
  _mixDuration = FromSliderValue(value, MixDurationMin, MixDurationMax);
}

void SpineDebugView::OnTimeScaleChanged(float value) {
  _timeScale = FromSliderValue(value, TimeScaleMin, TimeScaleMax);
  // Takes effect on the running animation at once, unlike the mix duration.
  if (engine::SkeletonGraphic* graphic = _skeletonGraphic.Get()) graphic->timeScale = _timeScale;
}

void SpineDebugView::OnSizeScaleChanged(float value) {
  engine::SkeletonGraphic* graphic = _skeletonGraphic.Get();
  if (!graphic) return;
  const float scale = FromSliderValue(value, SizeScaleMin, SizeScaleMax);
  engine::RectTransform& rect = graphic->transform();
  // copysign keeps the direction the figure faces: a scale of 0.5 on a figure with x = -1 gives x
  // = -0.5 and y = 0.5.
  rect.localScale = {std::copysign(scale, rect.localScale.x), scale, 0};
}

void SpineDebugView::OnAnimationTimeChanged(float value) {
  engine::SkeletonGraphic* graphic = _skeletonGraphic.Get();
  const auto entry = graphic ? SpineExtension::GetCurrentTrackEntry(*graphic) : nullptr;
  if (!entry) return;
  // Turns playback into a held pose at the slider's position: with an end of 2 seconds, 0.25 shows
  // 0.5 seconds. Looping is switched off so that position 1 shows the last pose and does not wrap
  // to the start. The entry stays frozen until an animation is started again.
  entry->loop = false;
  entry->timeScale = 0;
  entry->trackTime = value * entry->animationEnd;
  // Update does not write this label, so it is set here and keeps its last value when another
  // animation starts.
  SetLabel(_animationTimeText, "Time:" + Format::Number(entry->trackTime));
}

std::string SpineDebugView::SelectedAnimation(const engine::Ref<engine::Dropdown>& list) const {
  const engine::Dropdown* dropdown = list.Get();
  if (!dropdown || dropdown->value() < 0) return {};
  // The option's text is the animation name itself, as filled in by ReloadAnimList. With nothing
  // selected the result is an empty string.
  return dropdown->options.at(static_cast<size_t>(dropdown->value())).text;
}

void SpineDebugView::NoteAnimationStart() { _animBeganTime = static_cast<float>(engine::Time::RealtimeSinceStartup()); }

}  // namespace Vantor
