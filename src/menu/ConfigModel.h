#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Scene.h"
#include "framework/Model.h"

namespace Vantor {

enum class ConfigTabCategory : int32_t { Notification = 0, Battle = 1, Audio = 2 };
enum class ConfigNotificationCategory : int32_t { StaminaFullRecover = 0, CraftCompleted = 1, ExplorationCompleted = 2 };

// The settings: the notification switches, the battle effects and the three volumes. Every change
// is saved on the device at once (the music while its slider moves only once it is let go).
class ConfigModel : public Model {
 public:
  ConfigTabCategory CurrentTabCategory = ConfigTabCategory::Notification;
  std::function<void(ConfigTabCategory)> OnChangeCategory;
  std::function<void()> OnChangeNotificationConfig;
  std::function<void()> OnChangeBattleConfig;

  void Init() override {}
  // The tab already shown changes nothing.
  void ChangeCategory(ConfigTabCategory tab);
  // Switching off also withdraws what that kind has scheduled; switching on schedules nothing.
  void ChangeNotificationConfig(ConfigNotificationCategory category, bool isOn);
  void ChangeBattlePlayEffect(bool isOn);
  // A slider value as a percent: its integer part times 100, within 0..100.
  static int32_t ConvertVolumeRate(float rate);
  void ApplyBgmVolumeRate(float rate);
  void ApplySeVolumeRate(float rate);
  void ApplyVoiceVolumeRate(float rate);
  void ChangeBgmVolumeRate(float rate);
  void FixBgmVolumeRate(float rate);
  void FixSeVolumeRate(float rate);
  void FixVoiceVolumeRate(float rate);
};

void BuildConfigScene(engine::Scene& scene);

}  // namespace Vantor
