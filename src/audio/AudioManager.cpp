/*
 * Plays music on two sources that take turns, and effects and voices as one-shots on a source
 * each. A music change flips the current index, puts the clip on the other source and starts a
 * numbered fade routine; a later change raises the number, which ends the older routine. Fades
 * move the volume of the sources, while the player's settings go to mixer parameters, so neither
 * overwrites the other. Awake must have created the sources before anything is played.
 */
#include "audio/AudioManager.h"

#include <algorithm>
#include <cmath>

#include "data/CardSettingData.h"
#include "data/RequireRecord.h"
#include "engine/async/Scheduler.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "player/UserData.h"
#include "util/DataUtil.h"

namespace Vantor {
namespace {

engine::AudioClipPtr FindByName(const std::vector<engine::AudioClipPtr>& clips, const std::string& name) {
  auto it = std::find_if(clips.begin(), clips.end(), [&](const engine::AudioClipPtr& c) { return c && c->name() == name; });
  return it == clips.end() ? nullptr : *it;
}

// Holds the clip for its length in real time, so that dropping unreferenced assets at a scene
// change cannot take a clip that still sounds.
engine::Task<> RetainClip(engine::AudioClipPtr clip) {
  co_await engine::Delay(clip->length(), engine::TimeKind::Unscaled);
}

}  // namespace

void AudioManager::Awake() {
  _bgmSource[0] = AddSource(Group::BGM, true);
  _bgmSource[1] = AddSource(Group::BGM, true);
  _currentBgmSourceIndex = 0;
  _seSource = AddSource(Group::SE, false);
  _voiceSource = AddSource(Group::Voice, false);
  // Set last, when all four sources exist, so whoever finds the instance can play at once.
  s_instance = this;
}

void AudioManager::Start() {
  ApplySeVolumeFromUserData();
  ApplyBgmVolumeFromUserData();
  ApplyVoiceVolumeFromUserData();
}

void AudioManager::OnDestroy() {
  if (s_instance.Get() == this) s_instance.Reset();
}

engine::AudioSource& AudioManager::AddSource(const char* groupName, bool loop) {
  auto& source = gameObject().AddComponent<engine::AudioSource>();
  source.loop = loop;
  // Without a mixer, or without a matching group, the source is left unrouted and still usable;
  // the volume settings then do not reach it.
  if (_mixer) {
    auto groups = _mixer->FindMatchingGroups(groupName);
    if (!groups.empty()) source.outputAudioMixerGroup = groups.front();
  }
  return source;
}

void AudioManager::ChangeBGM(const engine::AudioClipPtr& clip) {
  // Every scene names its music; a missing clip is content that failed to load.
  if (!clip) return;
  engine::AudioSource& current = *_bgmSource[_currentBgmSourceIndex];
  if (current.clip()) {
    // The music asked for already plays, or is being faded in: no restart, no new fade.
    if (current.clip()->name() == clip->name()) return;
  } else {
    current.SetClip(clip);
    current.Play();
    return;
  }
  // During a running fade this flips back to the source that is still fading out: its clip is
  // replaced, and the one that was fading in now fades out.
  _currentBgmSourceIndex = 1 - _currentBgmSourceIndex;
  _bgmSource[_currentBgmSourceIndex]->SetClip(clip);
  // The number must be in place before the routine starts, because the routine compares it with
  // its own after each frame.
  _bgmFadeRoutine = ++_bgmFadeCount;
  engine::StartRoutine(*this, BgmCrossFade(_bgmFadeRoutine));
}

engine::Task<> AudioManager::BgmCrossFade(int fade) {
  engine::AudioSource& incoming = *_bgmSource[_currentBgmSourceIndex];
  engine::AudioSource& outgoing = *_bgmSource[1 - _currentBgmSourceIndex];
  incoming.volume = 0;
  incoming.Play();
  // The outgoing source may itself have been halfway through fading in, so it falls from its
  // present volume and not from 1. Starting at 0.8, a quarter of the way through gives 0.6 for it
  // and 0.25 for the incoming one.
  const float startVolume = outgoing.volume;
  float elapsed = 0;
  while (elapsed < BgmFadeDuration) {
    const float k = std::clamp(elapsed / BgmFadeDuration, 0.0f, 1.0f);
    incoming.volume = k;
    outgoing.volume = startVolume * (1 - k);
    elapsed += engine::Time::DeltaTime();
    co_await engine::NextFrame();
    // A newer fade has taken over both sources by now; writing on would disturb its volumes or
    // stop its music.
    if (_bgmFadeRoutine != fade) co_return;
  }
  // The loop ends without having written the final values, so they are set here. The index stays
  // as it is, since ChangeBGM flipped it beforehand.
  incoming.volume = 1;
  outgoing.volume = 0;
  outgoing.Stop();
  _bgmFadeRoutine = 0;
}

void AudioManager::ChangeBgmById(int32_t id) {
  // The lower bound matters for 0, which would pass the size test and then read entry -1.
  if (id < 1 || static_cast<size_t>(id) > _dynamicBgmList.size()) return;
  ChangeBGM(_dynamicBgmList[id - 1]);
}

void AudioManager::PlayVictoryBgm() { ChangeBGM(_victoryBgm); }

// The silent clip becomes the current one, so asking for the previous music afterwards starts it
// anew with a fade.
void AudioManager::FadeOutBGM() { ChangeBGM(_emptyBgm); }

// During a fade this is already the incoming clip.
engine::AudioClipPtr AudioManager::CurrentBgmClip() const { return _bgmSource[_currentBgmSourceIndex]->clip(); }

void AudioManager::PauseBGM() { _bgmSource[_currentBgmSourceIndex]->Pause(); }

void AudioManager::ResumeBGM() { _bgmSource[_currentBgmSourceIndex]->UnPause(); }

void AudioManager::PlaySeById(int32_t id) {
  if (auto clip = FindByName(_dynamicSeList, "se_" + std::to_string(id))) PlaySE(clip);
}

void AudioManager::PlaySE(const engine::AudioClipPtr& clip) { PlayOneShotWithRetain(*_seSource, clip); }

void AudioManager::PlayVoice(const engine::AudioClipPtr& clip) { PlayOneShotWithRetain(*_voiceSource, clip); }

void AudioManager::PlayOneShotWithRetain(engine::AudioSource& source, const engine::AudioClipPtr& clip) {
  if (!clip) return;
  source.PlayOneShot(clip);
  engine::StartRoutine(*this, RetainClip(clip));
}

bool AudioManager::PlayVoiceFromAssetBundle(const std::string& assetBundleName) {
  // Calling an empty std::function would throw, so a manager built without a loader answers false
  // here and the caller can fall back on built-in voices.
  if (assetBundleName.empty() || !_voiceClipLoader) return false;
  engine::AudioClipPtr clip = _voiceClipLoader(assetBundleName);
  if (!clip) return false;
  PlayVoice(clip);
  return true;
}

void AudioManager::PlayCharacterVoice(int32_t characterId, VoiceType voiceType) {
  // The enum's numeric value is part of the name: character 3 with voice type 2 looks for
  // "voice_chara_3_2". Renumbering VoiceType would therefore select other clips.
  const std::string name =
      "voice_chara_" + std::to_string(characterId) + "_" + std::to_string(static_cast<int>(voiceType));
  if (PlayVoiceFromAssetBundle(name)) return;
  if (auto clip = FindByName(_bundledVoiceList, name)) PlayVoice(clip);
}

void AudioManager::PlayCharacterVoiceByCardId(int32_t cardId, VoiceType voiceType) {
  PlayCharacterVoice(RequireRecord<CharacterCardSettingData>(cardId).character_id, voiceType);
}

void AudioManager::PlayRandomTitleVoice() {
  if (_titleVoiceList.empty()) return;
  PlayVoice(DataUtil::GetRandomElement(_titleVoiceList));
}

void AudioManager::StopAllSe() { _seSource->Stop(); }

void AudioManager::StopAllVoice() { _voiceSource->Stop(); }

float AudioManager::VolumeToDecibels(int32_t percent, float maximumDb) {
  // A negative percent (an edited save) would take the root of a negative number.
  const float rate = static_cast<float>(std::max(percent, 0)) * 0.01f;
  // The root lifts the lower settings: with a maximum of -10, 25 percent gives 0.5 * 70 - 80 = -45
  // dB, where a linear scale would give -62.5. Zero gives VolumeMin, and anything above 100
  // percent is held at the maximum.
  return std::min(1.0f, std::sqrt(rate)) * (maximumDb - VolumeMin) + VolumeMin;
}

void AudioManager::ApplyVolume(int32_t percent, float maximumDb, const char* parameter) {
  if (_mixer) _mixer->SetFloat(parameter, VolumeToDecibels(percent, maximumDb));
}

void AudioManager::ApplyBgmVolumeFromUserData() {
  ApplyVolume(UserData::Instance().Config.Audio.BgmVolumePercent, VolumeMaxBgm, BgmVolumeKey);
}

void AudioManager::ApplySeVolumeFromUserData() {
  ApplyVolume(UserData::Instance().Config.Audio.SeVolumePercent, VolumeMaxSe, SeVolumeKey);
}

void AudioManager::ApplyVoiceVolumeFromUserData() {
  ApplyVolume(UserData::Instance().Config.Audio.VoiceVolumePercent, VolumeMaxVoice, VoiceVolumeKey);
}

}  // namespace Vantor
