#pragma once

#include <string>
#include <vector>

#include "engine/json/Json.h"

namespace Vantor {

class AudioManager;

// Which built-in clip fills which slot of the audio manager: the names of WAV files under
// "Audio/" of the built-in resources, in resources/Audio/audio_manager.json.
struct BuiltinAudioContent {
  static constexpr const char* Folder = "Audio/";
  static constexpr const char* ManifestPath = "Audio/audio_manager.json";

  std::string common_button_se;
  std::string ok_button_se;
  std::string cancel_button_se;
  std::string open_dialog_se;
  std::string complete_se;
  std::string chara_enhance_se;
  std::string battle_player_attack_se;
  std::string battle_receive_damage_se;
  std::string battle_use_item_se;
  std::string exploration_start_se;
  std::string exploration_finish_se;
  std::string login_bonus_voice;
  std::string victory_bgm;
  std::string empty_bgm;
  std::vector<std::string> dynamic_bgm_list;
  std::vector<std::string> dynamic_se_list;
  std::vector<std::string> bundled_voice_list;
  std::vector<std::string> title_voice_list;

  VANTOR_JSON(BuiltinAudioContent, common_button_se, ok_button_se, cancel_button_se, open_dialog_se, complete_se,
              chara_enhance_se, battle_player_attack_se, battle_receive_damage_se, battle_use_item_se,
              exploration_start_se, exploration_finish_se, login_bonus_voice, victory_bgm, empty_bgm,
              dynamic_bgm_list, dynamic_se_list, bundled_voice_list, title_voice_list)

  // Every clip name, each once, in manifest order.
  std::vector<std::string> ClipNames() const;
};

// Fills the manager's mixer and clips from the built-in resources. What cannot be read is left
// empty (that sound stays silent) and answered, one line each.
std::vector<std::string> LoadBuiltinAudio(AudioManager& manager);

// Builds the persistent audio manager with the built-in mixer and clips and keeps it across
// scene loads.
AudioManager& CreateAudioManager();

}  // namespace Vantor
