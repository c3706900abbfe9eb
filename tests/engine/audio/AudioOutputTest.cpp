/*
 * Checks the path from playing sources to sound: first the samples MixSources computes, then the
 * queue of a device opened on SDL's dummy driver. The clips are ramps, so a sample's value tells
 * which frame of the clip it came from. Sources play on objects in an empty scene, and the
 * fixture's Step moves them forward.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Wav.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineFixture.h"

using namespace engine;

namespace {

// A 16-bit mono WAV at 1000 frames a second whose samples count up from 0 by step.
std::string RampWav(int frames, int16_t step) {
  WavFormat format;
  format.sampleRate = 1000;
  format.bitsPerSample = 16;
  // The header comes from the silent file and only the samples are overwritten. They are found by
  // counting back from the end, which works because 16-bit mono data has an even size and so no
  // pad byte follows it.
  std::string wav = WriteSilentWav(format, static_cast<uint32_t>(frames));
  const std::size_t data = wav.size() - static_cast<std::size_t>(frames) * 2;
  for (int i = 0; i < frames; ++i) {
    // Going through uint16_t keeps the bit pattern and makes the shift below well defined for
    // negative samples too. The low byte is stored first, as WAV requires.
    const auto v = static_cast<uint16_t>(static_cast<int16_t>(i * step));
    wav[data + static_cast<std::size_t>(i) * 2] = static_cast<char>(v & 0xFF);
    wav[data + static_cast<std::size_t>(i) * 2 + 1] = static_cast<char>(v >> 8);
  }
  return wav;
}

class AudioOutputTest : public engine::testing::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    LoadEmptyScene();
  }
  AudioSource& Source(const AudioClipPtr& clip) {
    auto& source = GameObject::Create("Source").AddComponent<AudioSource>();
    source.SetClip(clip);
    return source;
  }
};

TEST_F(AudioOutputTest, SourcesMixFromWhereTheyStandAtTheirVolumes) {
  auto clip = AudioClip::FromWav("ramp", RampWav(1000, 16));
  ASSERT_TRUE(clip);
  auto& source = Source(*clip);
  source.volume = 0.5f;
  source.Play();
  Step(1, 0.1);  // 0.1 s in: frame 100 of the clip
  std::vector<float> out(2 * 4);
  MixSources(out.data(), 4, 1000);
  for (int i = 0; i < 4; ++i) {
    // For i = 0 this is 0.5 * 100 * 16 / 32768, about 0.0244. The tolerance is far below the
    // 0.00024 between two neighbouring frames, so being one frame off fails.
    const float expected = 0.5f * (100 + i) * 16 / 32768.0f;
    EXPECT_NEAR(out[static_cast<std::size_t>(i) * 2], expected, 1e-5f) << i;
    EXPECT_NEAR(out[static_cast<std::size_t>(i) * 2 + 1], expected, 1e-5f) << "mono plays on both channels";
  }
  // A group 20 dB down takes a tenth; a one-shot adds on top from its own start.
  auto mixer = AudioMixer::Create("Mixer");
  auto& group = mixer->AddGroup("SE", mixer->master());
  mixer->ExposeVolume("SE", group);
  mixer->SetFloat("SE", -20);
  source.outputAudioMixerGroup = mixer->FindMatchingGroups("SE").front();
  source.PlayOneShot(*clip, 2);
  // The buffer still holds the first mix, so the result is right only if MixSources overwrites it.
  // No Step ran in between, so the clip is still at frame 100.
  MixSources(out.data(), 1, 1000);
  // The one-shot stands at its frame 0, where the ramp is 0, so the sum is the clip's part alone:
  // 0.1 * 800 / 32768, about 0.00244.
  EXPECT_NEAR(out[0], 0.1f * (0.5f * 100 * 16 + 0.5f * 2 * 0 * 16) / 32768.0f, 1e-5f);
  source.Pause();
  MixSources(out.data(), 1, 1000);
  EXPECT_EQ(out[0], 0.0f) << "a paused source is silent";
}

TEST_F(AudioOutputTest, TheFrameFeedsTheDeviceAndNeverQueuesFarAhead) {
  // SDL reads this variable when its audio starts, so it must be set before Open. The dummy driver
  // needs no sound hardware.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  auto output = AudioOutput::Open();
  ASSERT_TRUE(output) << output.error();
  auto clip = AudioClip::FromWav("ramp", RampWav(5000, 1));
  ASSERT_TRUE(clip);
  Source(*clip).Play();
  Step(1);
  EXPECT_GT((*output)->QueuedSeconds(), 0);
  // Frames far faster than real time: what is queued stays bounded.
  Step(200);
  EXPECT_LE((*output)->QueuedSeconds(), AudioOutput::kMaxQueuedSeconds + 0.1);
}

}  // namespace
