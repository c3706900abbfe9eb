/*
 * Drives the audio manager frame by frame and checks what its two music sources, its effect source
 * and its voice source are doing afterwards. A test builds the manager through the fixture, steps
 * once so that its start runs, then issues requests and advances time with Step, because fades,
 * playback positions and held clips move on with frames. Music alternates between source 0 and
 * source 1, so the expected volumes are written as a pair in source order. The volume tests go
 * through the shared UserData singleton into the mixer, and the voice tests swap in a loader or
 * data tables to steer where a clip comes from.
 */
#include "audio/AudioManager.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "audio/BGMSetting.h"
#include "audio/BuiltinAudio.h"
#include "data/CardSettingData.h"
#include "data/MasterDataTestTables.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/testing/EngineFixture.h"
#include "player/UserData.h"

namespace Vantor {
namespace {

using engine::AudioClip;
using engine::AudioClipPtr;
using engine::AudioSource;

// Clips of a whole number of milliseconds.
AudioClipPtr Clip(const std::string& name, double seconds) {
  // The sample rate is 1000, so 0.5 seconds becomes 500 samples. The cast drops any fraction of a
  // millisecond.
  return std::make_shared<AudioClip>(name, static_cast<int>(seconds * 1000), 1000);
}

// Keeps the order in which the shots were started, so a comparison checks order as well as
// content. Each shot must hold a clip, since its name is read without a null check.
std::vector<std::string> OneShotNames(const AudioSource& source) {
  std::vector<std::string> names;
  for (const auto& shot : source.oneShots()) names.push_back(shot.clip->name());
  return names;
}

// The clips and helpers are shared by the tests, while a manager is made inside each test, so that
// a test can set saved volumes or use a probe before one exists.
class AudioManagerTest : public engine::testing::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    LoadEmptyScene();
  }

  // The persistent manager with the built-in content, started.
  AudioManager& Create() {
    AudioManager& manager = CreateAudioManager();
    // The start happens in this frame, not on creation. Saved volumes reach the mixer here, so a
    // test that looks at the state before the start must call CreateAudioManager itself.
    Step();
    return manager;
  }

  // Frames of 1/8 s: the fade's steps come out exact.
  static constexpr double kDt = 0.125;

  // The manager playing music "a" on source 0, with the last frame's delta at kDt.
  AudioManager& CreatePlaying() {
    AudioManager& manager = Create();
    manager.ChangeBGM(a_);
    // A fade's first step counts the delta of the frame before it, so this frame makes a fade
    // requested right afterwards advance by exactly 1/8. It also leaves music "a" at 0.125 s,
    // which the position checks build on.
    Step(1, kDt);
    return manager;
  }

  // Four seconds outlast the longest fade here, 16 frames of 1/8 s or 2 s, so incoming music does
  // not loop while it fades in.
  AudioClipPtr a_ = Clip("bgm_a", 4);
  AudioClipPtr b_ = Clip("bgm_b", 4);
  AudioClipPtr c_ = Clip("bgm_c", 4);
};

// Volumes of the two music sources, in source order.
std::pair<float, float> Volumes(const AudioManager& m) { return {m.BgmSource(0).volume, m.BgmSource(1).volume}; }

TEST_F(AudioManagerTest, TheBuiltInContentFillsEverySlotAndRoutesTheSourcesToTheirGroups) {
  // A separate manager is filled by hand to see the loader's result, which is empty when no clip
  // failed. It is destroyed, and a frame stepped, before the real one is created, so that
  // Instance() is null again and can then point to the new manager.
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

  // Both music sources need the same loop flag and mixer group, because either of them may carry
  // the current music.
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
  // Ids 99 and 0 add no shot, and the two valid requests sit side by side instead of one cutting
  // off the other.
  EXPECT_EQ(OneShotNames(manager.SeSource()), (std::vector<std::string>{"se_ok_button", "se_62"}));
  EXPECT_TRUE(manager.VoiceSource().oneShots().empty());

  manager.PlaySE(Clip("se_long", 1.0));
  // One frame of 0.25 s reaches the end of both short effects, while the one-second clip has 0.75
  // s left and stays in the list.
  Step(1, 0.25);  // the built-in effects last a quarter second
  EXPECT_EQ(OneShotNames(manager.SeSource()), (std::vector<std::string>{"se_long"}));
  manager.StopAllSe();
  EXPECT_TRUE(manager.SeSource().oneShots().empty());
}

TEST_F(AudioManagerTest, TheFirstMusicPlaysAtOnceAndTheNextCrossFadesOverOneSecondOfScaledTime) {
  AudioManager& manager = Create();
  manager.ChangeBGM(a_);
  EXPECT_EQ(manager.CurrentBgmClip(), a_);
  EXPECT_TRUE(manager.BgmSource(0).isPlaying());
  // With no music before it there is nothing to fade from, so the first clip starts at full volume
  // on source 0.
  EXPECT_EQ(manager.BgmSource(0).volume, 1.0f);
  EXPECT_FALSE(manager.IsBgmFading());
  Step(1, kDt);

  manager.ChangeBGM(b_);
  EXPECT_EQ(manager.CurrentBgmSourceIndex(), 1);
  EXPECT_EQ(manager.CurrentBgmClip(), b_);
  EXPECT_TRUE(manager.BgmSource(1).isPlaying());
  EXPECT_EQ(manager.BgmSource(1).time(), 0.0f);
  // The request itself changes no outgoing volume: the new source starts silent and the first step
  // of the fade comes with the next frame.
  EXPECT_EQ(Volumes(manager), std::make_pair(1.0f, 0.0f));
  for (int frame = 1; frame < 8; ++frame) {
    Step(1, kDt);
    // Eight frames of 1/8 s make the one-second fade. At frame 3, k is 0.375 and the pair is 0.625
    // and 0.375; eighths are exact in binary, so the floats can be compared with plain equality.
    const float k = frame / 8.0f;
    EXPECT_EQ(Volumes(manager), std::make_pair(1 - k, k)) << "frame " << frame;
  }
  EXPECT_TRUE(manager.BgmSource(0).isPlaying());
  Step(1, kDt);
  EXPECT_FALSE(manager.IsBgmFading());
  EXPECT_EQ(Volumes(manager), std::make_pair(0.0f, 1.0f));
  EXPECT_FALSE(manager.BgmSource(0).isPlaying()) << "the outgoing source stops";
  EXPECT_TRUE(manager.BgmSource(1).isPlaying());

  // The time scale sets the pace: each change fades back to the other source.
  struct Case {
    float scale;
    int frames;
  };
  AudioClipPtr next = a_;
  // Scaled time per frame is 0.125 times the scale: 0.25 at scale 2 gives 4 frames, 0.0625 at 0.5
  // gives 16, and 0.125 at 1 gives 8.
  for (Case c : {Case{2, 4}, Case{0.5f, 16}, Case{1, 8}}) {
    SCOPED_TRACE(c.scale);
    engine::Time::SetTimeScale(c.scale);
    // Lets one frame pass at the new scale before the fade begins. Without it the first fade step
    // would still count the old scale's delta and the frame count would be off.
    Step(1, kDt);
    const int from = manager.CurrentBgmSourceIndex();
    manager.ChangeBGM(next);
    EXPECT_EQ(manager.CurrentBgmSourceIndex(), 1 - from);
    int frames = 0;
    // The cap of 100 frames turns a fade that does not end into a failed count instead of an
    // endless loop.
    while (manager.IsBgmFading() && frames < 100) {
      Step(1, kDt);
      ++frames;
    }
    EXPECT_EQ(frames, c.frames);
    EXPECT_EQ(manager.BgmSource(1 - from).volume, 1.0f);
    EXPECT_FALSE(manager.BgmSource(from).isPlaying());
    next = next == a_ ? b_ : a_;
  }
}

TEST_F(AudioManagerTest, AskingForTheMusicThatPlaysNeitherRestartsItNorFades) {
  AudioManager& manager = CreatePlaying();
  Step(2, kDt);
  manager.ChangeBGM(a_);
  // The clip is compared by name, not by pointer or length: this one lasts 9 s, yet the current
  // clip stays the object that was set first.
  manager.ChangeBGM(Clip("bgm_a", 9));  // another clip object of the same name
  EXPECT_FALSE(manager.IsBgmFading());
  EXPECT_EQ(manager.CurrentBgmSourceIndex(), 0);
  EXPECT_EQ(manager.CurrentBgmClip(), a_);
  // One frame in CreatePlaying and two here make 3 x 0.125 s. A restart would have put the
  // position back to 0.
  EXPECT_FLOAT_EQ(manager.BgmSource(0).time(), 0.375f);
  EXPECT_FALSE(manager.BgmSource(1).isPlaying());

  // Also while fading towards it: the fade runs on untouched.
  manager.ChangeBGM(b_);
  Step(3, kDt);
  manager.ChangeBGM(b_);
  EXPECT_EQ(manager.CurrentBgmSourceIndex(), 1);
  EXPECT_FLOAT_EQ(manager.BgmSource(1).time(), 0.375f) << "not restarted";
  EXPECT_EQ(Volumes(manager), std::make_pair(0.625f, 0.375f));
  // Three frames before the repeated request and four after it make 7/8. The eighth frame ends the
  // fade, whereas a fade begun anew would still be at 4/8 here.
  Step(4, kDt);
  EXPECT_EQ(Volumes(manager), std::make_pair(0.125f, 0.875f));
  Step(1, kDt);
  EXPECT_FALSE(manager.IsBgmFading()) << "finished when the first request's fade would";
  EXPECT_EQ(Volumes(manager), std::make_pair(0.0f, 1.0f));
}

TEST_F(AudioManagerTest, ASecondChangeWithinTheFadeFadesOnFromTheVolumesReached) {
  // Another clip, or back to the one that is fading out: either restarts on that source.
  for (bool back : {false, true}) {
    SCOPED_TRACE(back ? "back to the outgoing music" : "a third music");
    AudioManager& manager = CreatePlaying();
    manager.ChangeBGM(b_);
    Step(4, kDt);
    // Halfway through, both sources are audible, which is the state that separates continuing from
    // the reached volumes from starting over at 1 and 0.
    ASSERT_EQ(Volumes(manager), std::make_pair(0.5f, 0.5f));

    const AudioClipPtr last = back ? a_ : c_;
    manager.ChangeBGM(last);
    EXPECT_EQ(manager.CurrentBgmSourceIndex(), 0);
    EXPECT_EQ(manager.CurrentBgmClip(), last);
    EXPECT_EQ(manager.BgmSource(0).time(), 0.0f) << "the incoming music starts from its beginning";
    // Source 0 is taken over for the incoming clip, so its volume drops from 0.5 to 0 at once,
    // even when that clip is the one it was playing. Source 1 becomes the outgoing one and keeps
    // its 0.5.
    EXPECT_EQ(Volumes(manager), std::make_pair(0.0f, 0.5f));
    Step(4, kDt);
    // The new fade lasts a full second again. Half of it brings the incoming volume to 0.5 and
    // scales the outgoing one from its own start: 0.5 x (1 - 0.5) = 0.25.
    EXPECT_EQ(Volumes(manager), std::make_pair(0.5f, 0.25f));
    Step(4, kDt);
    EXPECT_FALSE(manager.IsBgmFading());
    EXPECT_EQ(Volumes(manager), std::make_pair(1.0f, 0.0f));
    EXPECT_TRUE(manager.BgmSource(0).isPlaying());
    EXPECT_FALSE(manager.BgmSource(1).isPlaying()) << "only the last music is heard";
    // Eight more frames cover a whole fade, long enough for a leftover of the first fade to show
    // itself by moving the volumes.
    Step(8, kDt);
    EXPECT_EQ(Volumes(manager), std::make_pair(1.0f, 0.0f)) << "the stopped fade never comes back";

    // The manager is persistent, so it has to be removed before the next turn creates its own. The
    // frame after it lets the destruction take effect.
    engine::Destroy(manager.gameObject());
    Step();
  }
}

TEST_F(AudioManagerTest, TimeScaleZeroHoldsAFadeUntilTheGameResumes) {
  AudioManager& manager = CreatePlaying();
  manager.ChangeBGM(b_);
  Step(2, kDt);
  engine::Time::SetTimeScale(0);
  // The fade still moves in this frame, because it counts the delta from before the scale changed.
  // That makes three steps, 3/8, and the hold begins afterwards.
  Step(1, kDt);
  const auto held = Volumes(manager);
  EXPECT_EQ(held, std::make_pair(0.625f, 0.375f));
  const float position = manager.BgmSource(1).time();
  // Forty frames are 5 s of real time. The looping 4 s clip goes from 0.375 s round to 1.375 s; a
  // multiple of 32 frames would bring it back to the same position and defeat the comparison
  // below.
  Step(40, kDt);
  EXPECT_EQ(Volumes(manager), held);
  EXPECT_TRUE(manager.IsBgmFading());
  EXPECT_TRUE(manager.BgmSource(0).isPlaying());
  EXPECT_NE(manager.BgmSource(1).time(), position) << "the music itself plays on in real time";

  engine::Time::SetTimeScale(1);
  // Five eighths are left, but the first frame still counts the zero delta of the hold. Five
  // frames therefore reach 7/8 and the sixth completes the fade.
  Step(5, kDt);
  EXPECT_TRUE(manager.IsBgmFading());
  Step(1, kDt);
  EXPECT_FALSE(manager.IsBgmFading());
  EXPECT_EQ(Volumes(manager), std::make_pair(0.0f, 1.0f));
}

TEST_F(AudioManagerTest, MusicByIdCountsFromOneAndIgnoresIdsOutsideTheList) {
  AudioManager& manager = Create();
  const int count = static_cast<int>(manager._dynamicBgmList.size());
  // The extremes matter because the id is turned into an index by counting from one: subtracting 1
  // from INT_MIN would overflow, so the range has to be checked on the id itself.
  for (int id : {0, -1, count + 1, INT_MIN, INT_MAX}) {
    manager.ChangeBgmById(id);
    EXPECT_EQ(manager.CurrentBgmClip(), nullptr) << id;
  }
  manager.ChangeBgmById(1);
  EXPECT_EQ(manager.CurrentBgmClip()->name(), "bgm_01");
  manager.ChangeBgmById(count);
  EXPECT_EQ(manager.CurrentBgmClip(), manager._dynamicBgmList.back());
  // An invalid id also leaves music that is already playing alone; it does not mean silence.
  manager.ChangeBgmById(0);
  EXPECT_EQ(manager.CurrentBgmClip(), manager._dynamicBgmList.back());

  manager.PlayVictoryBgm();
  EXPECT_EQ(manager.CurrentBgmClip(), manager._victoryBgm);
  // Fading out is a change to the empty clip, so the current clip is then that one and not null,
  // and the usual cross-fade runs.
  manager.FadeOutBGM();
  EXPECT_EQ(manager.CurrentBgmClip(), manager._emptyBgm);
  EXPECT_TRUE(manager.IsBgmFading());
}

TEST_F(AudioManagerTest, PausedMusicHoldsItsPlaceAndResumesFromIt) {
  AudioManager& manager = CreatePlaying();
  Step(1, kDt);
  manager.PauseBGM();
  Step(4, kDt);
  EXPECT_TRUE(manager.BgmSource(0).isPaused());
  // One frame in CreatePlaying and one before the pause give 0.25 s. The four paused frames add
  // nothing, and the frame after resuming brings it to 0.375 s.
  EXPECT_FLOAT_EQ(manager.BgmSource(0).time(), 0.25f);
  manager.ResumeBGM();
  Step(1, kDt);
  EXPECT_TRUE(manager.BgmSource(0).isPlaying());
  EXPECT_FLOAT_EQ(manager.BgmSource(0).time(), 0.375f);
}

TEST_F(AudioManagerTest, ASceneNamesItsMusicAndAChildSceneWithoutOneKeepsIt) {
  AudioManager& manager = Create();
  AudioClipPtr home = a_;
  // The builder captures its own copy of the clip pointer, so it keeps the clip alive for as long
  // as it is registered and does not depend on the fixture.
  engine::SceneRegistry::Register("Home", [home](engine::Scene&) {
    engine::GameObject::Create("Root").AddComponent<BGMSetting>()._bgm = home;
  });
  engine::SceneRegistry::Register("Detail", [](engine::Scene&) { engine::GameObject::Create("Root"); });
  engine::SceneManager::LoadSceneAsync("Home").Forget();
  Step(3);
  EXPECT_EQ(manager.CurrentBgmClip(), a_);
  // The scene is added on top of Home and has no BGMSetting, so no request reaches the manager and
  // the parent's music goes on without a fade.
  engine::SceneManager::LoadSceneAsync("Detail", engine::LoadSceneMode::Additive).Forget();
  Step(3);
  EXPECT_EQ(manager.CurrentBgmClip(), a_);
  EXPECT_FALSE(manager.IsBgmFading());
}

// The player's settings onto the mixer: min(1, sqrt(percent / 100)) x (maximum + 80) - 80.
TEST_F(AudioManagerTest, VolumePercentsSetTheMixerDecibels) {
  // The maximum differs by group: -10 for music, -9 for effects and 0 for voices. Music at 50
  // gives 0.7071 x 70 - 80 = -30.5, and at 25 it gives 0.5 x 70 - 80 = -45.
  AudioManager& manager = Create();
  auto& audio = UserData::Instance().Config.Audio;
  // A row points at the live field in UserData and at the method that reads it, so one loop can
  // serve the three volumes.
  struct Case {
    int32_t* percent;
    void (AudioManager::*apply)();
    const char* parameter;
    int32_t value;
    float decibels;
  };
  const auto bgm = &AudioManager::ApplyBgmVolumeFromUserData;
  const auto se = &AudioManager::ApplySeVolumeFromUserData;
  const auto voice = &AudioManager::ApplyVoiceVolumeFromUserData;
  const Case cases[] = {
      {&audio.BgmVolumePercent, bgm, "bgm_volume", 0, -80},
      {&audio.BgmVolumePercent, bgm, "bgm_volume", 50, -30.5f},
      {&audio.BgmVolumePercent, bgm, "bgm_volume", 100, -10},
      {&audio.BgmVolumePercent, bgm, "bgm_volume", 25, -45},
      {&audio.BgmVolumePercent, bgm, "bgm_volume", 1, -73},
      {&audio.SeVolumePercent, se, "se_volume", 0, -80},
      {&audio.SeVolumePercent, se, "se_volume", 50, -29.8f},
      {&audio.SeVolumePercent, se, "se_volume", 100, -9},
      {&audio.VoiceVolumePercent, voice, "voice_volume", 0, -80},
      {&audio.VoiceVolumePercent, voice, "voice_volume", 50, -23.4f},
      {&audio.VoiceVolumePercent, voice, "voice_volume", 100, 0},
      // Outside 0..100 (an edited save): the loudest setting, and silence rather than no number.
      {&audio.BgmVolumePercent, bgm, "bgm_volume", 250, -10},
      {&audio.BgmVolumePercent, bgm, "bgm_volume", -5, -80},
      {&audio.VoiceVolumePercent, voice, "voice_volume", -1, -80},
  };
  // Each row first applies 100 and then its own value, so a quiet result has to come from this
  // row's call and cannot be left over from the row before.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.parameter) + " " + std::to_string(c.value));
    *c.percent = 100;
    (manager.*c.apply)();
    *c.percent = c.value;
    (manager.*c.apply)();
    auto decibels = manager._mixer->GetFloat(c.parameter);
    // The mixer returns an optional that is empty for an unknown parameter, so it is checked
    // before it is dereferenced.
    ASSERT_TRUE(decibels);
    EXPECT_NEAR(*decibels, c.decibels, 0.05f);
  }
  // Only its own parameter moves.
  audio = {};
  // The reset settings are applied to all three parameters first, which puts them at their
  // maximum. Silencing effects must then leave music at -10 and voices at 0.
  for (auto apply : {bgm, se, voice}) (manager.*apply)();
  audio.SeVolumePercent = 0;
  manager.ApplySeVolumeFromUserData();
  EXPECT_EQ(manager._mixer->GetFloat("bgm_volume"), -10.0f);
  EXPECT_EQ(manager._mixer->GetFloat("voice_volume"), 0.0f);

  // Silence is a volume: what plays goes on playing.
  manager.ChangeBGM(a_);
  audio.BgmVolumePercent = 0;
  manager.ApplyBgmVolumeFromUserData();
  Step(1, kDt);
  EXPECT_TRUE(manager.BgmSource(0).isPlaying());
}

TEST_F(AudioManagerTest, TheSavedVolumesApplyWhenTheManagerStarts) {
  auto& audio = UserData::Instance().Config.Audio;
  audio.BgmVolumePercent = 25;
  audio.SeVolumePercent = 0;
  audio.VoiceVolumePercent = 50;
  // Create() would step a frame and hide the state before the start, so the manager is made
  // directly and stepped further down.
  AudioManager& manager = CreateAudioManager();
  EXPECT_EQ(manager._mixer->GetFloat("bgm_volume"), 0.0f) << "not before the start";
  Step();
  EXPECT_NEAR(*manager._mixer->GetFloat("bgm_volume"), -45, 0.05f);
  EXPECT_EQ(manager._mixer->GetFloat("se_volume"), -80.0f);
  EXPECT_NEAR(*manager._mixer->GetFloat("voice_volume"), -23.4f, 0.05f);
}

TEST_F(AudioManagerTest, APlayedClipIsHeldForItsLengthInRealTimeEvenOnceStopped) {
  AudioManager& manager = Create();
  for (bool voice : {false, true}) {
    SCOPED_TRACE(voice ? "voice" : "effect");
    AudioClipPtr clip = Clip("held", 0.5);
    // The weak pointer watches the clip without owning it. Once the local pointer is reset, the
    // clip lives on only if something on the audio side holds it.
    std::weak_ptr<AudioClip> weak = clip;
    voice ? manager.PlayVoice(clip) : manager.PlaySE(clip);
    clip.reset();
    // Stopping empties both shot lists, so the sources no longer account for the clip being alive.
    manager.StopAllSe();
    manager.StopAllVoice();
    EXPECT_TRUE(manager.SeSource().oneShots().empty() && manager.VoiceSource().oneShots().empty());
    engine::Time::SetTimeScale(0);
    // Three frames are 0.375 s of the clip's 0.5 s, and the fourth reaches it. With the scale at
    // 0, a hold measured in scaled time would not run out.
    Step(3, kDt);
    EXPECT_FALSE(weak.expired()) << "still within its length";
    Step(1, kDt);
    EXPECT_TRUE(weak.expired()) << "released after its length of unscaled time";
  }
}

TEST_F(AudioManagerTest, ACharacterVoicePrefersItsBundleAndFallsBackToTheBuiltInClip) {
  AudioManager& manager = Create();
  EXPECT_FALSE(manager.PlayVoiceFromAssetBundle("voice_chara_11_3")) << "no bundle source wired";
  // The clip name is built from the character id and the number of the voice type: 11 and
  // BattleStart give voice_chara_11_3.
  manager.PlayCharacterVoice(11, VoiceType::BattleStart);
  EXPECT_EQ(OneShotNames(manager.VoiceSource()), (std::vector<std::string>{"voice_chara_11_3"}));
  EXPECT_TRUE(manager.SeSource().oneShots().empty());
  manager.StopAllVoice();

  std::vector<std::string> asked;
  AudioClipPtr downloaded = Clip("voice_chara_21_13", 0.5);
  // The loader records each name it is asked for and knows a single clip. It captures locals by
  // reference, so it must not be called once this test body has returned.
  manager._voiceClipLoader = [&](const std::string& name) {
    asked.push_back(name);
    return name == downloaded->name() ? downloaded : nullptr;
  };
  manager.PlayCharacterVoice(21, VoiceType::BattleWin);
  ASSERT_EQ(manager.VoiceSource().oneShots().size(), 1u);
  EXPECT_EQ(manager.VoiceSource().oneShots()[0].clip, downloaded) << "the bundle's clip, not the built-in one";
  manager.StopAllVoice();

  manager.PlayCharacterVoice(11, VoiceType::Title);  // a bundle never downloaded
  EXPECT_EQ(OneShotNames(manager.VoiceSource()), (std::vector<std::string>{"voice_chara_11_1"}));
  manager.StopAllVoice();
  manager.PlayCharacterVoice(99, VoiceType::BattleDown);  // neither
  EXPECT_TRUE(manager.VoiceSource().oneShots().empty());
  EXPECT_FALSE(manager.PlayVoiceFromAssetBundle(""));
  EXPECT_TRUE(manager.PlayVoiceFromAssetBundle("voice_chara_21_13"));
  // The empty name is missing from the list because it is refused before the loader is asked. The
  // other requests reach it in order, including the two it cannot serve.
  EXPECT_EQ(asked, (std::vector<std::string>{"voice_chara_21_13", "voice_chara_11_1", "voice_chara_99_11",
                                             "voice_chara_21_13"}));
}

TEST_F(AudioManagerTest, VoicesByCardTitleAndLoginBonusPlayOnTheVoiceSource) {
  AudioManager& manager = Create();
  CharacterCardSettingData card;
  card.id = 11001;
  card.character_id = 11;
  // The card id leads to the character through the installed table: 11001 belongs to character 11,
  // whose voice is played. An id absent from the table throws instead of staying silent.
  testing::TestTables().With(std::vector<CharacterCardSettingData>{card}).Install();
  manager.PlayCharacterVoiceByCardId(11001, VoiceType::BattleWin);
  EXPECT_EQ(OneShotNames(manager.VoiceSource()), (std::vector<std::string>{"voice_chara_11_13"}));
  EXPECT_THROW(manager.PlayCharacterVoiceByCardId(12345, VoiceType::BattleWin), std::runtime_error);
  manager.StopAllVoice();

  manager.PlayLoginBonusVoice();
  manager.PlayRandomTitleVoice();
  ASSERT_EQ(manager.VoiceSource().oneShots().size(), 2u);
  EXPECT_EQ(manager.VoiceSource().oneShots()[0].clip, manager._loginBonusVoice);
  const AudioClipPtr title = manager.VoiceSource().oneShots()[1].clip;
  // The title voice is picked at random, so the check is that it belongs to the list, not which
  // one it is.
  EXPECT_NE(std::find(manager._titleVoiceList.begin(), manager._titleVoiceList.end(), title),
            manager._titleVoiceList.end());
  manager.StopAllVoice();
  // An empty list has to be handled before an index is drawn; the request then plays nothing.
  manager._titleVoiceList.clear();
  manager.PlayRandomTitleVoice();
  EXPECT_TRUE(manager.VoiceSource().oneShots().empty());
}

}  // namespace
}  // namespace Vantor
