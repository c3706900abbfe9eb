#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioMixer;

// A bus of the mixer that sources play into. Its attenuation adds to that of the groups above it.
class AudioMixerGroup {
 public:
  const std::string& name() const { return name_; }
  AudioMixerGroup* parent() const { return parent_; }
  // Names from the master down, joined by '/': "Master/BGM".
  std::string Path() const;
  // Decibels, -80 (silent) to +20.
  float volumeDb() const { return volumeDb_; }

 private:
  friend class AudioMixer;
  AudioMixerGroup(std::string name, AudioMixerGroup* parent) : name_(std::move(name)), parent_(parent) {}
  std::string name_;
  AudioMixerGroup* parent_;
  float volumeDb_ = 0;
};

// A mixer: a tree of groups under "Master", and parameters exposed by name that drive the
// groups' volumes. A group handed out keeps its mixer alive.
class AudioMixer : public std::enable_shared_from_this<AudioMixer> {
 public:
  static constexpr float MinDb = -80.0f;
  static constexpr float MaxDb = 20.0f;

  static std::shared_ptr<AudioMixer> Create(std::string name);

  const std::string& name() const { return name_; }
  AudioMixerGroup& master() { return *groups_.front(); }
  AudioMixerGroup& AddGroup(std::string name, AudioMixerGroup& parent);
  // Groups whose path is subPath or ends in "/" + subPath, in the order they were added.
  std::vector<std::shared_ptr<AudioMixerGroup>> FindMatchingGroups(std::string_view subPath);

  // Makes the group's volume settable under the name.
  void ExposeVolume(std::string parameter, AudioMixerGroup& group);
  // False for a name not exposed or a value that is not a number; values are clamped to the
  // decibel range.
  bool SetFloat(std::string_view parameter, float value);
  std::optional<float> GetFloat(std::string_view parameter) const;

 private:
  explicit AudioMixer(std::string name);
  AudioMixerGroup* Exposed(std::string_view parameter) const;

  std::string name_;
  std::vector<std::unique_ptr<AudioMixerGroup>> groups_;
  struct Parameter {
    std::string name;
    AudioMixerGroup* group;
  };
  std::vector<Parameter> parameters_;
};

}  // namespace engine
