#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "audio/VoiceType.h"
#include "engine/async/Task.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class AudioMixer;
class AudioSource;
}  // namespace engine

namespace Vantor {

// The one player of music, sound effects and voices; a persistent object. Music cross-fades
// between two looping sources; effects and voices are one-shots on a source each. The player's
// three volume settings drive the mixer's decibel parameters.
class AudioManager : public engine::Component {
 public:
  static constexpr float VolumeMin = -80.0f;
  static constexpr float VolumeMaxBgm = -10.0f;
  static constexpr float VolumeMaxSe = -9.0f;
  static constexpr float VolumeMaxVoice = 0.0f;
  static constexpr const char* SeVolumeKey = "se_volume";
  static constexpr const char* BgmVolumeKey = "bgm_volume";
  static constexpr const char* VoiceVolumeKey = "voice_volume";
  static constexpr float BgmFadeDuration = 1.0f;

  // Names of the mixer groups.
  struct Group {
    static constexpr const char* Master = "Master";
    static constexpr const char* BGM = "BGM";
    static constexpr const char* SE = "SE";
    static constexpr const char* Voice = "Voice";
  };

  // Loads the clip named like the asset bundle from that bundle; null when either is missing.
  using VoiceClipLoader = std::function<engine::AudioClipPtr(const std::string& assetBundleName)>;

  // Content, set by the builder before the object wakes.
  std::shared_ptr<engine::AudioMixer> _mixer;
  engine::AudioClipPtr _commonButtonSe;
  engine::AudioClipPtr _okButtonSe;
  engine::AudioClipPtr _cancelButtonSe;
  engine::AudioClipPtr _openDialogSe;
  engine::AudioClipPtr _completeSe;
  engine::AudioClipPtr _charaEnhanceSe;
  engine::AudioClipPtr _battlePlayerAttackSe;
  engine::AudioClipPtr _battleReceiveDamageSe;
  engine::AudioClipPtr _battleUseItemSe;
  engine::AudioClipPtr _explorationStartSe;
  engine::AudioClipPtr _explorationFinishSe;
  engine::AudioClipPtr _loginBonusVoice;
  engine::AudioClipPtr _victoryBgm;
  engine::AudioClipPtr _emptyBgm;  // silence: changing to it fades the music out
  std::vector<engine::AudioClipPtr> _dynamicBgmList;  // music id n is entry n - 1
  std::vector<engine::AudioClipPtr> _dynamicSeList;   // effect id n is the clip named "se_{n}"
  std::vector<engine::AudioClipPtr> _bundledVoiceList;
  std::vector<engine::AudioClipPtr> _titleVoiceList;
  // Voices from downloaded bundles; the builder sets the bundle cache's.
  VoiceClipLoader _voiceClipLoader;

  // The one instance; null while there is none.
  static AudioManager* Instance() { return s_instance.Get(); }

  void ChangeBGM(const engine::AudioClipPtr& clip);
  // Music id n, 1-based; an id outside the list does nothing.
  void ChangeBgmById(int32_t id);
  void PlayVictoryBgm();
  // Cross-fades to silence.
  void FadeOutBGM();
  engine::AudioClipPtr CurrentBgmClip() const;
  void PauseBGM();
  void ResumeBGM();

  void PlaySeById(int32_t id);
  void PlaySE(const engine::AudioClipPtr& clip);
  void PlayVoice(const engine::AudioClipPtr& clip);
  void PlayCommonButtonSe() { PlaySE(_commonButtonSe); }
  void PlayOkButtonSe() { PlaySE(_okButtonSe); }
  void PlayCancelButtonSe() { PlaySE(_cancelButtonSe); }
  void PlayOpenDialogButtonSe() { PlaySE(_openDialogSe); }
  void PlayCompleteSe() { PlaySE(_completeSe); }
  void PlayCharaEnhanceSe() { PlaySE(_charaEnhanceSe); }
  void PlayBattlePlayerAttackSe() { PlaySE(_battlePlayerAttackSe); }
  void PlayBattleReceiveDamageSe() { PlaySE(_battleReceiveDamageSe); }
  void PlayBattleUseItemSe() { PlaySE(_battleUseItemSe); }
  void PlayExplorationStartSe() { PlaySE(_explorationStartSe); }
  void PlayExplorationFinishSe() { PlaySE(_explorationFinishSe); }
  void PlayLoginBonusVoice() { PlayVoice(_loginBonusVoice); }

  // False for an empty name, a missing bundle or clip; true when the voice plays.
  bool PlayVoiceFromAssetBundle(const std::string& assetBundleName);
  // The downloaded voice, else the built-in clip of the same name, else nothing.
  void PlayCharacterVoice(int32_t characterId, VoiceType voiceType);
  // The card must be one of the master data.
  void PlayCharacterVoiceByCardId(int32_t cardId, VoiceType voiceType);
  void PlayRandomTitleVoice();
  void StopAllSe();
  void StopAllVoice();

  void ApplyBgmVolumeFromUserData();
  void ApplySeVolumeFromUserData();
  void ApplyVoiceVolumeFromUserData();
  // The decibels of a volume percent for a kind whose loudest setting is maximumDb.
  static float VolumeToDecibels(int32_t percent, float maximumDb);

  // The sources, and whether a cross-fade runs.
  engine::AudioSource& BgmSource(int index) const { return *_bgmSource.at(index); }
  int CurrentBgmSourceIndex() const { return _currentBgmSourceIndex; }
  engine::AudioSource& SeSource() const { return *_seSource; }
  engine::AudioSource& VoiceSource() const { return *_voiceSource; }
  bool IsBgmFading() const { return _bgmFadeRoutine != 0; }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  engine::AudioSource& AddSource(const char* groupName, bool loop);
  engine::Task<> BgmCrossFade(int fade);
  void PlayOneShotWithRetain(engine::AudioSource& source, const engine::AudioClipPtr& clip);
  void ApplyVolume(int32_t percent, float maximumDb, const char* parameter);

  static inline engine::Ref<AudioManager> s_instance;
  std::array<engine::Ref<engine::AudioSource>, 2> _bgmSource;
  int _currentBgmSourceIndex = 0;
  engine::Ref<engine::AudioSource> _seSource;
  engine::Ref<engine::AudioSource> _voiceSource;
  // The number of the running cross-fade, 0 for none; a fade that finds another number here
  // has been stopped and ends without touching the sources.
  int _bgmFadeRoutine = 0;
  int _bgmFadeCount = 0;
};

}  // namespace Vantor
