/*
 * Declares the view side of the settings popup: three panels, the view that holds them with their
 * tabs, and the presenter that joins them to ConfigModel. Panels know nothing of the model; they
 * report through std::function members that the presenter assigns. Their widget fields are filled
 * by the scene builder.
 */
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "framework/Presenter.h"
#include "framework/View.h"
#include "menu/ConfigModel.h"

namespace engine {
class CanvasGroup;
}

namespace Vantor {

class BlockMultiTouchButton;
class CustomSlider;
class SelectableTab;
class ToggleableObject;

class ConfigNotificationUi : public engine::Component {
 public:
  engine::Ref<ToggleableObject> _staminaOn, _staminaOff, _craftOn, _craftOff, _explorationOn, _explorationOff;
  engine::Ref<BlockMultiTouchButton> _staminaOnButton, _staminaOffButton, _craftOnButton, _craftOffButton,
      _explorationOnButton, _explorationOffButton;
  // Carries the category and the wanted state, not a toggle request. It may be empty, in which
  // case a click does nothing.
  std::function<void(ConfigNotificationCategory, bool)> OnSelectConfig;

  void Init();
  void UpdateView();
};

class ConfigBattleUi : public engine::Component {
 public:
  engine::Ref<ToggleableObject> _playEffectOn, _playEffectOff;
  engine::Ref<BlockMultiTouchButton> _playEffectOnButton, _playEffectOffButton;
  std::function<void(bool)> OnChangeBattlePlayEffect;

  void Init();
  void UpdateView();
};

class ConfigAudioUi : public engine::Component {
 public:
  engine::Ref<CustomSlider> _bgmVolumeSlider, _seVolumeSlider, _voiceVolumeSlider;
  // The OnFix callbacks fire when a slider is released, the last one while the music slider moves.
  // All four receive the slider's value, not a percent.
  std::function<void(float)> OnFixBgmVolumeRate, OnFixSeVolumeRate, OnFixVoiceVolumeRate, OnChangeBgmSliderValue;

  void Init();
};

class ConfigView : public View {
 public:
  engine::Ref<ConfigNotificationUi> NotificationUi;
  engine::Ref<ConfigBattleUi> BattleUi;
  engine::Ref<ConfigAudioUi> AudioUi;
  engine::Ref<SelectableTab> ChangeCategoryNotificationTab, ChangeCategoryBattleTab, ChangeCategoryAudioTab;
  engine::Ref<BlockMultiTouchButton> _closeButton;
  engine::Ref<engine::CanvasGroup> _popupRoot;
  std::function<void()> OnClose;

  void Init() override;
  // Focuses exactly that tab and shows exactly its panel.
  void OnChangeCategory(ConfigTabCategory tab);
};

// The model signals the view only for tab, notification and battle changes; volumes have no way
// back.
class ConfigPresenter : public Presenter<ConfigModel, ConfigView> {
 public:
  void Init() override;
  void SubscribeModel() override;
  void SubscribeView() override;
};

}  // namespace Vantor
