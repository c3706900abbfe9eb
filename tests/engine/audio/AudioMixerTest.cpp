/*
 * Builds small mixers and checks two lookups on them: groups by the last names of their path, and
 * volumes by the name of an exposed parameter. Each test creates its own mixer and hangs its
 * groups under the master, so nothing carries over between tests. Found groups are compared by
 * full path, because two of them share the name BGM.
 */
#include "engine/audio/AudioMixer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace engine {
namespace {

std::vector<std::string> Paths(const std::vector<std::shared_ptr<AudioMixerGroup>>& groups) {
  std::vector<std::string> out;
  for (const auto& g : groups) out.push_back(g->Path());
  return out;
}

TEST(AudioMixerTest, GroupsAreFoundByWholeTrailingNames) {
  auto mixer = AudioMixer::Create("Mixer");
  AudioMixerGroup& bgm = mixer->AddGroup("BGM", mixer->master());
  AudioMixerGroup& battle = mixer->AddGroup("Battle", mixer->master());
  mixer->AddGroup("BGM", battle);
  // SubBGM ends in the wanted letters and BGM Loud starts with them, so matching on raw text
  // instead of whole names would add them to the results below.
  mixer->AddGroup("SubBGM", battle);
  mixer->AddGroup("BGM Loud", bgm);

  EXPECT_EQ(Paths(mixer->FindMatchingGroups("BGM")), (std::vector<std::string>{"Master/BGM", "Master/Battle/BGM"}));
  EXPECT_EQ(Paths(mixer->FindMatchingGroups("Battle/BGM")), (std::vector<std::string>{"Master/Battle/BGM"}));
  EXPECT_EQ(Paths(mixer->FindMatchingGroups("Master")), (std::vector<std::string>{"Master"}));
  EXPECT_TRUE(mixer->FindMatchingGroups("GM").empty());
  EXPECT_TRUE(mixer->FindMatchingGroups("").empty());

  auto kept = mixer->FindMatchingGroups("SubBGM").front();
  mixer.reset();
  EXPECT_EQ(kept->Path(), "Master/Battle/SubBGM") << "a group handed out keeps its mixer";
}

TEST(AudioMixerTest, ExposedParametersSetTheirGroupsVolumeWithinTheDecibelRange) {
  auto mixer = AudioMixer::Create("Mixer");
  AudioMixerGroup& se = mixer->AddGroup("SE", mixer->master());
  AudioMixerGroup& voice = mixer->AddGroup("Voice", mixer->master());
  mixer->ExposeVolume("se_volume", se);
  mixer->ExposeVolume("voice_volume", voice);

  EXPECT_TRUE(mixer->SetFloat("se_volume", -29.8f));
  EXPECT_EQ(se.volumeDb(), -29.8f);
  EXPECT_EQ(mixer->GetFloat("se_volume"), -29.8f);
  EXPECT_EQ(voice.volumeDb(), 0.0f);
  // Out of range is not a failure: the call returns true and stores the nearest limit, so -200
  // reads back as MinDb.
  EXPECT_TRUE(mixer->SetFloat("se_volume", -200));
  EXPECT_EQ(se.volumeDb(), AudioMixer::MinDb);
  EXPECT_TRUE(mixer->SetFloat("voice_volume", 45));
  EXPECT_EQ(voice.volumeDb(), AudioMixer::MaxDb);
  // NaN compares false with both limits, so range checks alone need not catch it. The volume must
  // stay at the MaxDb set just before.
  EXPECT_FALSE(mixer->SetFloat("voice_volume", std::nanf(""))) << "not a number is refused";
  EXPECT_EQ(voice.volumeDb(), AudioMixer::MaxDb);
  // A name that was never exposed gives false on writing and an empty optional on reading.
  EXPECT_FALSE(mixer->SetFloat("bgm_volume", -10));
  EXPECT_EQ(mixer->GetFloat("bgm_volume"), std::nullopt);
}

}  // namespace
}  // namespace engine
