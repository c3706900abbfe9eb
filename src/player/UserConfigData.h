#pragma once

#include <cstdint>

#include "engine/json/Json.h"

namespace Vantor {

// The player's settings, kept in the saved player state. A record missing from the file, or a
// key missing from a record, keeps the default below.

struct UserConfigAudioData {
  int32_t BgmVolumePercent = 100;
  int32_t SeVolumePercent = 100;
  int32_t VoiceVolumePercent = 100;

  VANTOR_JSON(UserConfigAudioData, (BgmVolumePercent, "bgm_volume_percent"), (SeVolumePercent, "se_volume_percent"),
              (VoiceVolumePercent, "voice_volume_percent"))
};

// Whether each local notification is scheduled.
struct UserConfigNotificationData {
  bool StaminaFullRecover = true;
  bool CraftCompleted = true;
  bool ExplorationCompleted = true;

  VANTOR_JSON(UserConfigNotificationData, (StaminaFullRecover, "stamina_full_recover"),
              (CraftCompleted, "craft_completed"), (ExplorationCompleted, "exploration_completed"))
};

struct UserConfigBattleData {
  bool PlayEffect = true;  // battle units play their effect animations

  VANTOR_JSON(UserConfigBattleData, (PlayEffect, "play_effect"))
};

struct UserConfigData {
  UserConfigAudioData Audio;
  UserConfigNotificationData Notification;
  UserConfigBattleData Battle;

  VANTOR_JSON(UserConfigData, (Audio, "audio"), (Notification, "notification"), (Battle, "battle"))
};

}  // namespace Vantor
