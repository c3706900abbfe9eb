/*
 * Applies the settings to UserData and passes on their side effects. Switch changes are saved and
 * then signalled through the callbacks, so that the view can redraw. Volume changes go to
 * AudioManager instead and signal nothing; the Apply methods do not save, and the Fix methods add
 * the save. Callbacks and the audio manager may both be absent, and the setting is still stored.
 */
#include "menu/ConfigModel.h"

#include <cmath>
#include <stdexcept>

#include "audio/AudioManager.h"
#include "platform/LocalNotificationUtil.h"
#include "player/UserData.h"

namespace Vantor {
namespace {

constexpr int32_t kSampleSeId = 62;
constexpr const char* kSampleVoiceBundle = "voice_chara_1_2_8";

void Save() { (void)UserData::Instance().Save(); }

}  // namespace

void ConfigModel::ChangeCategory(ConfigTabCategory tab) {
  // Stops a repeated press from signalling the view again.
  if (tab == CurrentTabCategory) return;
  CurrentTabCategory = tab;
  if (OnChangeCategory) OnChangeCategory(tab);
}

void ConfigModel::ChangeNotificationConfig(ConfigNotificationCategory category, bool isOn) {
  UserConfigNotificationData& notification = UserData::Instance().Config.Notification;
  switch (category) {
    case ConfigNotificationCategory::StaminaFullRecover:
      notification.StaminaFullRecover = isOn;
      if (!isOn) LocalNotificationUtil::CancelStaminaFullRecover();
      break;
    case ConfigNotificationCategory::CraftCompleted:
      notification.CraftCompleted = isOn;
      if (!isOn) LocalNotificationUtil::CancelCraftCompletedAll();
      break;
    case ConfigNotificationCategory::ExplorationCompleted:
      notification.ExplorationCompleted = isOn;
      if (!isOn) LocalNotificationUtil::CancelExplorationCompletedAll();
      break;
    default:
      // Thrown before the save and the signal, so an unknown category changes nothing.
      throw std::invalid_argument("ConfigNotificationCategory out of range");
  }
  Save();
  // The signal carries no value: the view rereads UserData, so it must come after the write.
  if (OnChangeNotificationConfig) OnChangeNotificationConfig();
}

void ConfigModel::ChangeBattlePlayEffect(bool isOn) {
  UserData::Instance().Config.Battle.PlayEffect = isOn;
  Save();
  if (OnChangeBattleConfig) OnChangeBattleConfig();
}

int32_t ConfigModel::ConvertVolumeRate(float rate) {
  const double percent = static_cast<double>(rate) * 100.0;
  // A slider only gives 0..1; anything else (or not a number) is held to the ends before the cast.
  if (!(percent > 0)) return 0;
  if (percent >= 100) return 100;
  return static_cast<int32_t>(std::trunc(percent));
}

void ConfigModel::ApplyBgmVolumeRate(float rate) {
  // Stored first, because the audio manager takes the volume from UserData, not from an argument.
  UserData::Instance().Config.Audio.BgmVolumePercent = ConvertVolumeRate(rate);
  if (AudioManager* audio = AudioManager::Instance()) audio->ApplyBgmVolumeFromUserData();
}

void ConfigModel::ApplySeVolumeRate(float rate) {
  UserData::Instance().Config.Audio.SeVolumePercent = ConvertVolumeRate(rate);
  if (AudioManager* audio = AudioManager::Instance()) audio->ApplySeVolumeFromUserData();
}

void ConfigModel::ApplyVoiceVolumeRate(float rate) {
  UserData::Instance().Config.Audio.VoiceVolumePercent = ConvertVolumeRate(rate);
  if (AudioManager* audio = AudioManager::Instance()) audio->ApplyVoiceVolumeFromUserData();
}

void ConfigModel::ChangeBgmVolumeRate(float rate) { ApplyBgmVolumeRate(rate); }

void ConfigModel::FixBgmVolumeRate(float rate) {
  ApplyBgmVolumeRate(rate);
  Save();
}

void ConfigModel::FixSeVolumeRate(float rate) {
  ApplySeVolumeRate(rate);
  Save();
  if (AudioManager* audio = AudioManager::Instance()) {
    // Earlier effects are stopped so that the sample is heard alone, at the volume just applied.
    audio->StopAllSe();
    audio->PlaySeById(kSampleSeId);
  }
}

void ConfigModel::FixVoiceVolumeRate(float rate) {
  ApplyVoiceVolumeRate(rate);
  Save();
  if (AudioManager* audio = AudioManager::Instance()) {
    audio->StopAllVoice();
    (void)audio->PlayVoiceFromAssetBundle(kSampleVoiceBundle);
  }
}

}  // namespace Vantor
