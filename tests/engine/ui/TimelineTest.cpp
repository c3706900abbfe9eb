/*
 * Plays a timeline of two tracks frame by frame and checks the pose, the visibility and the clock
 * it leaves behind. SetUp builds the asset, binds its tracks to a banner and a card, and counts
 * the calls of the stopped event, so the tests only choose speed, wrap mode or time source, call
 * Play and step. Expected values follow from speed times elapsed time, read against the clips'
 * start and duration.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Timeline.h"
#include "UiFixtures.h"

using namespace engine;

namespace {

// A banner shown from 0.5 s to 1.5 s and a card that slides from x 0 to 100 between 0 and 1 s:
// two seconds in all.
class TimelineTest : public engine::testing::EmptySceneFixture {
 protected:
  void SetUp() override {
    EmptySceneFixture::SetUp();
    auto asset = std::make_shared<TimelineAsset>();
    asset->name = "CutIn";
    asset->tracks.push_back({.name = "Banner",
                             .kind = TimelineTrack::Kind::Activation,
                             .clips = {{.start = 0.5, .duration = 1.0, .sample = nullptr}},
                             .postPlaybackActive = false});
    asset->tracks.push_back(
        {.name = "Card",
         .kind = TimelineTrack::Kind::Animation,
         .clips = {{.start = 0,
                    .duration = 1,
                    .sample = [](GameObject& g, double t) { g.transform().anchoredPosition.x = static_cast<float>(t * 100); }},
                   {.start = 1.5, .duration = 0.5, .sample = [](GameObject& g, double) { g.transform().localScale = {2, 2, 1}; }}},
         .postPlaybackActive = std::nullopt});
    root = &GameObject::Create("CutIn");
    banner = &GameObject::Create("Banner", root);
    card = &GameObject::Create("Card", root);
    player = &root->AddComponent<TimelinePlayer>();
    player->playableAsset = asset;
    // Bindings match the tracks by position: the first object is for the Banner track, the second
    // for the Card track. Reordering one list without the other would drive the wrong object.
    player->bindings = {Ref<GameObject>(banner), Ref<GameObject>(card)};
    player->stopped.AddListener([this] { ++stops; });
  }

  GameObject* root = nullptr;
  GameObject* banner = nullptr;
  GameObject* card = nullptr;
  TimelinePlayer* player = nullptr;
  int stops = 0;
};

TEST_F(TimelineTest, PlaysItsTracksOverTheDurationAtTheRootSpeed) {
  EXPECT_DOUBLE_EQ(player->duration(), 2.0) << "the end of the last clip";
  struct Case {
    double speed;
    int frames;  // of 0.1 s
    bool playing;
    bool bannerShown;
    float cardX;
  };
  // The timeline stands at speed x frames x 0.1 s: speed 2 for 4 frames gives 0.8 s, so the banner
  // is up and the card is at 80. At 1.8 s the banner's clip is over, and x stays 100 because the
  // second card clip sets only the scale. Speeds 0 and -1 stay at the start and still count as
  // playing.
  for (Case c : {Case{1, 3, true, false, 30}, Case{1, 6, true, true, 60}, Case{2, 4, true, true, 80},
                 Case{2, 9, true, false, 100}, Case{2, 10, false, false, 100}, Case{0.5, 12, true, true, 60},
                 Case{0, 10, true, false, 0}, Case{-1, 10, true, false, 0}}) {
    SCOPED_TRACE("speed " + std::to_string(c.speed) + ", " + std::to_string(c.frames) + " frames");
    // No clip gives -1, so the cases that expect 0 prove that the pose at time 0 was really
    // applied and not left over.
    card->transform().anchoredPosition.x = -1;
    player->SetRootSpeed(c.speed);
    // Play starts again from time 0 even if the case before is still playing; the expected values
    // depend on that.
    player->Play();
    Step(c.frames, 0.1);
    EXPECT_EQ(player->IsPlaying(), c.playing);
    EXPECT_EQ(banner->activeSelf(), c.bannerShown);
    EXPECT_NEAR(card->transform().anchoredPosition.x, c.cardX, 1e-3);
  }
}

TEST_F(TimelineTest, TheEndStopsOncePosesTheLastFrameAndHidesTheActivatedObjects) {
  player->Play();
  Step(19, 0.1);
  EXPECT_TRUE(player->IsPlaying());
  EXPECT_EQ(stops, 0);
  Step(1, 0.1);
  EXPECT_FALSE(player->IsPlaying());
  EXPECT_EQ(stops, 1);
  EXPECT_FLOAT_EQ(card->transform().localScale.x, 2) << "the last clip's pose";
  EXPECT_FALSE(banner->activeSelf()) << "post-playback";
  EXPECT_DOUBLE_EQ(player->time(), 0);
  Step(10, 0.1);
  EXPECT_EQ(stops, 1);

  player->extrapolationMode = TimelineWrapMode::Loop;
  player->Play();
  // 2.5 s on a timeline of 2 s wraps round to 0.5 s.
  Step(25, 0.1);
  EXPECT_TRUE(player->IsPlaying());
  EXPECT_NEAR(player->time(), 0.5, 1e-6);

  player->extrapolationMode = TimelineWrapMode::Hold;
  player->Play();
  Step(30, 0.1);
  EXPECT_TRUE(player->IsPlaying());
  EXPECT_DOUBLE_EQ(player->time(), 2.0);
}

TEST_F(TimelineTest, RunsInUnscaledTimeWhenAskedAndStandsWhilePausedOrHidden) {
  Time::SetTimeScale(0);
  player->Play();
  Step(5, 0.1);
  EXPECT_DOUBLE_EQ(player->time(), 0) << "scaled time stands";
  player->timeUpdateMode = TimeKind::Unscaled;
  Step(5, 0.1);
  EXPECT_NEAR(player->time(), 0.5, 1e-6);

  player->Pause();
  Step(5, 0.1);
  EXPECT_NEAR(player->time(), 0.5, 1e-6);
  player->Resume();
  root->SetActive(false);
  Step(5, 0.1);
  EXPECT_NEAR(player->time(), 0.5, 1e-6) << "an inactive player does not advance";
  // Showing the object again is enough to go on from 0.5 s, with no new Play or Resume.
  root->SetActive(true);
  Step(5, 0.1);
  EXPECT_NEAR(player->time(), 1.0, 1e-6);

  player->Stop();
  EXPECT_EQ(stops, 1);
  EXPECT_FALSE(banner->activeSelf());
  Time::SetTimeScale(1);
}

}  // namespace
