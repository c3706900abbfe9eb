/*
 * Reads the audio manifest, loads the WAV files it names and puts the results into the slots of
 * one manager object. CreateAudioManager drives it: LoadBuiltinAudio builds the mixer, parses the
 * manifest and resolves names through ClipLoader, and the manager is then kept across scene loads.
 * One error vector runs through the whole load; ClipLoader appends to it by reference, and
 * CreateAudioManager logs the lines without stopping.
 */
#include "audio/BuiltinAudio.h"

#include <algorithm>
#include <map>

#include "assets/AssetBundleCache.h"
#include "audio/AudioManager.h"
#include "engine/assets/BuiltinResources.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "util/ZQLog.h"

namespace Vantor {
namespace {

// Music, effects and voice become sibling groups directly under the master, and each group's
// volume is exposed under its own key, so one can be changed without touching the others.
std::shared_ptr<engine::AudioMixer> BuildMixer() {
  auto mixer = engine::AudioMixer::Create("AudioMixer");
  engine::AudioMixerGroup& master = mixer->master();
  mixer->ExposeVolume(AudioManager::BgmVolumeKey, mixer->AddGroup(AudioManager::Group::BGM, master));
  mixer->ExposeVolume(AudioManager::SeVolumeKey, mixer->AddGroup(AudioManager::Group::SE, master));
  mixer->ExposeVolume(AudioManager::VoiceVolumeKey, mixer->AddGroup(AudioManager::Group::Voice, master));
  return mixer;
}

// Each file read once, however many slots name it.
class ClipLoader {
 public:
  // Keeps a reference to the caller's vector, which must therefore outlive the loader.
  explicit ClipLoader(std::vector<std::string>& errors) : errors_(errors) {}

  engine::AudioClipPtr Get(const std::string& name) {
    if (name.empty()) return nullptr;
    // The entry is added as null before the file is read. A name that fails stays in the map as
    // null, so asking for it again neither reads the file nor reports the error twice.
    auto [it, added] = clips_.try_emplace(name);
    if (added) {
      auto clip = engine::AudioClip::LoadBuiltin(BuiltinAudioContent::Folder + name + ".wav");
      if (clip) it->second = *clip;
      else errors_.push_back(clip.error());
    }
    return it->second;
  }
  // A clip that fails keeps its place as null: music is addressed by position.
  std::vector<engine::AudioClipPtr> Get(const std::vector<std::string>& names) {
    std::vector<engine::AudioClipPtr> out;
    for (const auto& name : names) out.push_back(Get(name));
    return out;
  }

 private:
  std::vector<std::string>& errors_;
  std::map<std::string, engine::AudioClipPtr, std::less<>> clips_;
};

}  // namespace

std::vector<std::string> BuiltinAudioContent::ClipNames() const {
  std::vector<std::string> names = {common_button_se,  ok_button_se,      cancel_button_se,        open_dialog_se,
                                    complete_se,       chara_enhance_se,  battle_player_attack_se, battle_receive_damage_se,
                                    battle_use_item_se, exploration_start_se, exploration_finish_se, login_bonus_voice,
                                    victory_bgm,       empty_bgm};
  // The lists follow the single slots in the same order as the fields, which gives the manifest
  // order.
  for (const auto* list : {&dynamic_bgm_list, &dynamic_se_list, &bundled_voice_list, &title_voice_list})
    names.insert(names.end(), list->begin(), list->end());
  std::vector<std::string> unique;
  // A linear search rather than a set keeps the first-seen order. Empty slots are dropped: "a",
  // "", "b", "a" gives "a", "b".
  for (auto& name : names)
    if (!name.empty() && std::find(unique.begin(), unique.end(), name) == unique.end()) unique.push_back(name);
  return unique;
}

std::vector<std::string> LoadBuiltinAudio(AudioManager& manager) {
  std::vector<std::string> errors;
  // Set before the manifest is read, so the manager has its mixer even when one of the early
  // returns below leaves the clips unfilled.
  manager._mixer = BuildMixer();
  auto text = engine::BuiltinResources::ReadText(BuiltinAudioContent::ManifestPath);
  if (!text) {
    errors.push_back(std::string("missing ") + BuiltinAudioContent::ManifestPath);
    return errors;
  }
  auto content = engine::json::Read<BuiltinAudioContent>(*text);
  if (!content) {
    errors.push_back(std::string(BuiltinAudioContent::ManifestPath) + ": " + content.error().Message());
    return errors;
  }
  // From here on clip failures land in the same vector that is returned; a failed clip does not
  // stop the ones after it.
  ClipLoader clips(errors);
  manager._commonButtonSe = clips.Get(content->common_button_se);
  manager._okButtonSe = clips.Get(content->ok_button_se);
  manager._cancelButtonSe = clips.Get(content->cancel_button_se);
  manager._openDialogSe = clips.Get(content->open_dialog_se);
  manager._completeSe = clips.Get(content->complete_se);
  manager._charaEnhanceSe = clips.Get(content->chara_enhance_se);
  manager._battlePlayerAttackSe = clips.Get(content->battle_player_attack_se);
  manager._battleReceiveDamageSe = clips.Get(content->battle_receive_damage_se);
  manager._battleUseItemSe = clips.Get(content->battle_use_item_se);
  manager._explorationStartSe = clips.Get(content->exploration_start_se);
  manager._explorationFinishSe = clips.Get(content->exploration_finish_se);
  manager._loginBonusVoice = clips.Get(content->login_bonus_voice);
  manager._victoryBgm = clips.Get(content->victory_bgm);
  manager._emptyBgm = clips.Get(content->empty_bgm);
  manager._dynamicBgmList = clips.Get(content->dynamic_bgm_list);
  manager._dynamicSeList = clips.Get(content->dynamic_se_list);
  manager._bundledVoiceList = clips.Get(content->bundled_voice_list);
  manager._titleVoiceList = clips.Get(content->title_voice_list);
  return errors;
}

AudioManager& CreateAudioManager() {
  engine::ConstructionScope building;
  auto& root = engine::GameObject::Create("AudioManager");
  auto& manager = root.AddComponent<AudioManager>();
  for (const auto& error : LoadBuiltinAudio(manager)) ZQLOG_ERROR(error);
  // Voices are not loaded here but on request: the bundle name also serves as the name of the
  // asset inside it.
  manager._voiceClipLoader = [](const std::string& assetBundleName) {
    return AssetBundleCache::Instance().LoadAsset<engine::AudioClip>(assetBundleName, assetBundleName);
  };
  engine::DontDestroyOnLoad(root);
  return manager;
}

}  // namespace Vantor
