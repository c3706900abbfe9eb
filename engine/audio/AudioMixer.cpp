/*
 * Keeps a tree of mixer groups and lets callers drive their volumes through exposed parameter
 * names. groups_ owns each group through its own unique_ptr, so a group's address holds while the
 * vector grows, and parent_ and the parameter table can point straight at it. SetFloat and
 * GetFloat both resolve a name through Exposed.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

std::string AudioMixerGroup::Path() const { return parent_ ? parent_->Path() + "/" + name_ : name_; }

AudioMixer::AudioMixer(std::string name) : name_(std::move(name)) {
  groups_.push_back(std::unique_ptr<AudioMixerGroup>(new AudioMixerGroup("Master", nullptr)));
}

std::shared_ptr<AudioMixer> AudioMixer::Create(std::string name) {
  return std::shared_ptr<AudioMixer>(new AudioMixer(std::move(name)));
}

AudioMixerGroup& AudioMixer::AddGroup(std::string name, AudioMixerGroup& parent) {
  groups_.push_back(std::unique_ptr<AudioMixerGroup>(new AudioMixerGroup(std::move(name), &parent)));
  return *groups_.back();
}

std::vector<std::shared_ptr<AudioMixerGroup>> AudioMixer::FindMatchingGroups(std::string_view subPath) {
  std::vector<std::shared_ptr<AudioMixerGroup>> found;
  if (subPath.empty()) return found;
  auto self = shared_from_this();
  for (auto& group : groups_) {
    const std::string path = group->Path();
    const bool whole = path == subPath;
    // The character before the tail must be '/', so "BGM" finds "Master/BGM" but "GM" does not.
    const bool tail = path.size() > subPath.size() && path.ends_with(subPath) &&
                      path[path.size() - subPath.size() - 1] == '/';
    // The aliasing constructor shares the mixer's own reference count while pointing at the group,
    // so dropping the pointer never deletes a group by itself.
    if (whole || tail) found.emplace_back(self, group.get());
  }
  return found;
}

void AudioMixer::ExposeVolume(std::string parameter, AudioMixerGroup& group) {
  parameters_.push_back({std::move(parameter), &group});
}

// The first entry wins when a name was exposed twice.
AudioMixerGroup* AudioMixer::Exposed(std::string_view parameter) const {
  auto it = std::find_if(parameters_.begin(), parameters_.end(), [&](const Parameter& p) { return p.name == parameter; });
  return it == parameters_.end() ? nullptr : it->group;
}

bool AudioMixer::SetFloat(std::string_view parameter, float value) {
  AudioMixerGroup* group = Exposed(parameter);
  if (!group || std::isnan(value)) return false;
  group->volumeDb_ = std::clamp(value, MinDb, MaxDb);
  return true;
}

std::optional<float> AudioMixer::GetFloat(std::string_view parameter) const {
  const AudioMixerGroup* group = Exposed(parameter);
  if (!group) return std::nullopt;
  return group->volumeDb_;
}

}  // namespace engine
