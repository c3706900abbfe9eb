#include "audio/AudioManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "audio/BuiltinAudio.h"
#include "data/UserData.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/testing/EngineFixture.h"

namespace Vantor {
namespace {

using engine::AudioClip;
using engine::AudioClipPtr;
using engine::AudioSource;

// Clips of a whole number of milliseconds.
AudioClipPtr Clip(const std::string& name, double seconds) {
  return std::make_shared<AudioClip>(name, static_cast<int>(seconds * 1000), 1000);
}

std::vector<std::string> OneShotNames(const AudioSource& source) {
  std::vector<std::string> names;
  for (const auto& shot : source.oneShots()) names.push_back(shot.clip->name());
  return names;
}

class AudioManagerTest : public engine::testing::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    engine::SceneRegistry::Register("Empty", [](engine::Scene&) {});
    engine::SceneManager::LoadSceneAsync("Empty").Forget();
    Step();
  }

  // The persistent manager with the built-in content, started.
  AudioManager& Create() {
    AudioManager& manager = CreateAudioManager();
    Step();
    return manager;
  }
};

TEST_F(AudioManagerTest, TheBuiltInContentFillsEverySlotAndRoutesTheSourcesToTheirGroups) {
  auto& probe = engine::GameObject::Create("Probe").AddComponent<AudioManager>();
  EXPECT_TRUE(LoadBuiltinAudio(probe).empty()) << "every clip the manifest names is shipped and reads";
  engine::Destroy(probe.gameObject());
  Step();
  EXPECT_EQ(AudioManager::Instance(), nullptr);

  AudioManager& manager = Create();
  EXPECT_EQ(AudioManager::Instance(), &manager);

  for (const AudioClipPtr& clip :
       {manager._commonButtonSe, manager._okButtonSe, manager._cancelButtonSe, manager._openDialogSe,
        manager._completeSe, manager._charaEnhanceSe, manager._battlePlayerAttackSe, manager._battleReceiveDamageSe,
        manager._battleUseItemSe, manager._explorationStartSe, manager._explorationFinishSe, manager._loginBonusVoice,
        manager._victoryBgm, manager._emptyBgm}) {
    ASSERT_TRUE(clip);
    EXPECT_GT(clip->length(), 0.0f) << clip->name();
  }
  EXPECT_GE(manager._dynamicBgmList.size(), 6u) << "a stage without music id plays music 6";
  EXPECT_FALSE(manager._bundledVoiceList.empty());
  EXPECT_FALSE(manager._titleVoiceList.empty());

  for (int i = 0; i < 2; ++i) {
    EXPECT_TRUE(manager.BgmSource(i).loop);
    EXPECT_EQ(manager.BgmSource(i).outputAudioMixerGroup->name(), "BGM");
  }
  EXPECT_FALSE(manager.SeSource().loop);
  EXPECT_EQ(manager.SeSource().outputAudioMixerGroup->name(), "SE");
  EXPECT_FALSE(manager.VoiceSource().loop);
  EXPECT_EQ(manager.VoiceSource().outputAudioMixerGroup->name(), "Voice");
  EXPECT_EQ(manager.CurrentBgmSourceIndex(), 0);
  EXPECT_EQ(manager.CurrentBgmClip(), nullptr);
}

TEST_F(AudioManagerTest, EffectsPlayAsOverlappingOneShotsUntilTheirLengthHasPassed) {
  AudioManager& manager = Create();
  manager.PlayOkButtonSe();
  manager.PlaySeById(62);
  manager.PlaySeById(99);  // no such clip
  manager.PlaySeById(0);
  EXPECT_EQ(OneShotNames(manager.SeSource()), (std::vector<std::string>{"se_ok_button", "se_62"}));
  EXPECT_TRUE(manager.VoiceSource().oneShots().empty());

  manager.PlaySE(Clip("se_long", 1.0));
  Step(1, 0.25);  // the built-in effects last a quarter second
  EXPECT_EQ(OneShotNames(manager.SeSource()), (std::vector<std::string>{"se_long"}));
  manager.StopAllSe();
  EXPECT_TRUE(manager.SeSource().oneShots().empty());
}

}  // namespace
}  // namespace Vantor
