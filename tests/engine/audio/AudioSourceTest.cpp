/*
 * Drives one AudioSource through play, pause, stop and loss of its object, and reads its state
 * back after whole frames. Time moves only through Step, which takes a number of frames and their
 * length, so each expected position is a count of steps times kDt. The clips carry a name, a frame
 * count and a rate but no samples, since nothing is mixed here.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/testing/EngineFixture.h"

namespace engine {
namespace {

constexpr double kDt = 0.125;

// At 1000 frames a second the frame count is the length in milliseconds: 0.5 gives 500 frames.
AudioClipPtr Clip(const char* name, double seconds) {
  return std::make_shared<AudioClip>(name, static_cast<int>(seconds * 1000), 1000);
}

class AudioSourceTest : public testing::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    LoadEmptyScene();
  }
  AudioSource& NewSource() { return GameObject::Create("Source").AddComponent<AudioSource>(); }
};

TEST_F(AudioSourceTest, AClipPlayedOnceEndsAfterItsLengthOfRealTime) {
  AudioSource& source = NewSource();
  source.SetClip(Clip("once", 0.5));
  source.Play();
  Time::SetTimeScale(0);  // sound does not follow the time scale
  Step(3, kDt);
  EXPECT_TRUE(source.isPlaying());
  EXPECT_FLOAT_EQ(source.time(), 0.375f);
  // The fourth step reaches 4 * 0.125 = 0.5, exactly the clip's length, which already counts as
  // ended and puts the position back to 0.
  Step(1, kDt);
  EXPECT_FALSE(source.isPlaying());
  EXPECT_EQ(source.time(), 0.0f);

  source.loop = true;
  source.Play();
  // Five steps make 0.625 s, which is 0.125 past the end of the 0.5 s clip.
  Step(5, kDt);
  EXPECT_TRUE(source.isPlaying());
  EXPECT_FLOAT_EQ(source.time(), 0.125f) << "a loop wraps round";
  source.Play();
  EXPECT_EQ(source.time(), 0.0f) << "Play starts over";
}

TEST_F(AudioSourceTest, OneShotsOverlapEachOtherAndTheClipAndEndOnTheirOwn) {
  AudioSource& source = NewSource();
  source.SetClip(Clip("music", 2));
  source.loop = true;
  source.Play();
  source.PlayOneShot(Clip("short", 0.25));
  source.PlayOneShot(Clip("long", 0.5), 0.5f);
  // A null clip is ignored and leaves no entry, so the list holds two one-shots and not three.
  source.PlayOneShot(nullptr);
  ASSERT_EQ(source.oneShots().size(), 2u);
  EXPECT_EQ(source.oneShots()[1].volumeScale, 0.5f);
  // After 0.25 s the short one-shot is exactly over and drops out, while the long one has 0.25 s
  // left.
  Step(2, kDt);
  ASSERT_EQ(source.oneShots().size(), 1u);
  EXPECT_EQ(source.oneShots()[0].clip->name(), "long");
  EXPECT_EQ(source.clip()->name(), "music") << "a one-shot leaves the clip alone";
  EXPECT_TRUE(source.isPlaying());

  source.Pause();
  // A full second would outlast the remaining one-shot, so finding it afterwards shows that its
  // time stood still.
  Step(8, kDt);
  EXPECT_TRUE(source.isPaused());
  EXPECT_FALSE(source.isPlaying());
  EXPECT_FLOAT_EQ(source.time(), 0.25f);
  EXPECT_EQ(source.oneShots().size(), 1u) << "pausing holds the one-shots too";
  source.UnPause();
  // The one-shot uses up its last 0.25 s while the clip goes on from 0.25 to 0.5.
  Step(2, kDt);
  EXPECT_TRUE(source.oneShots().empty());
  EXPECT_FLOAT_EQ(source.time(), 0.5f);

  source.PlayOneShot(Clip("again", 1));
  source.Stop();
  EXPECT_FALSE(source.isPlaying());
  EXPECT_TRUE(source.oneShots().empty()) << "Stop ends the one-shots too";
}

TEST_F(AudioSourceTest, ANewClipAnInactiveObjectOrADisabledSourceStopsThePlaying) {
  AudioSource& source = NewSource();
  source.Play();
  EXPECT_FALSE(source.isPlaying()) << "nothing to play";
  source.SetClip(Clip("a", 1));
  source.Play();
  Step(1, kDt);
  source.SetClip(Clip("b", 1));
  EXPECT_FALSE(source.isPlaying());
  EXPECT_EQ(source.time(), 0.0f);

  source.Play();
  source.PlayOneShot(Clip("shot", 1));
  source.gameObject().SetActive(false);
  EXPECT_FALSE(source.isPlaying());
  EXPECT_TRUE(source.oneShots().empty());
  // Calls made while the object is inactive are dropped: neither the clip nor the one-shot starts.
  source.Play();
  source.PlayOneShot(Clip("shot", 1));
  EXPECT_FALSE(source.isPlaying()) << "an inactive source plays nothing";
  EXPECT_TRUE(source.oneShots().empty());

  source.gameObject().SetActive(true);
  source.Play();
  source.SetEnabled(false);
  EXPECT_FALSE(source.isPlaying());

  // A source destroyed while it plays drops out of the device.
  source.SetEnabled(true);
  source.Play();
  Destroy(source.gameObject());
  // There is no expectation after this. What matters is that these frames run through once the
  // playing source is gone.
  Step(2, kDt);
}

}  // namespace
}  // namespace engine
