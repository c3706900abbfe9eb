#include "engine/audio/AudioClip.h"

#include <filesystem>
#include <limits>
#include <stdexcept>

#include "engine/assets/BuiltinResources.h"
#include "engine/audio/Wav.h"

namespace engine {

AudioClip::AudioClip(std::string name, int samples, int frequency, int channels)
    : name_(std::move(name)), samples_(samples), frequency_(frequency), channels_(channels) {
  if (samples < 0 || frequency <= 0 || channels <= 0) throw std::invalid_argument("AudioClip: bad sample layout");
  length_ = static_cast<float>(static_cast<double>(samples) / frequency);
}

Result<std::shared_ptr<AudioClip>> AudioClip::FromWav(std::string name, std::string_view bytes) {
  auto info = ReadWavHeader(bytes);
  if (!info) return Fail(name + ": " + info.error());
  // Rates and frame counts past the int range exist on paper only.
  constexpr uint32_t kIntMax = std::numeric_limits<int>::max();
  if (info->frames > kIntMax || info->format.sampleRate > kIntMax) return Fail(name + ": too large");
  auto clip = std::make_shared<AudioClip>(std::move(name), static_cast<int>(info->frames),
                                          static_cast<int>(info->format.sampleRate), info->format.channels);
  clip->wav_ = std::make_shared<const std::string>(bytes);
  clip->info_ = *info;
  return clip;
}

float AudioClip::Sample(int frame, int channel) const {
  if (!wav_ || frame < 0) return 0;
  const int c = channels_ == 1 ? 0 : channel;
  return ReadWavSample(*wav_, info_, static_cast<uint32_t>(frame), static_cast<uint16_t>(c));
}

Result<std::shared_ptr<AudioClip>> AudioClip::LoadBuiltin(std::string_view relativePath) {
  auto bytes = BuiltinResources::ReadText(relativePath);
  if (!bytes) return Fail("missing built-in clip " + std::string(relativePath));
  return FromWav(std::filesystem::path(relativePath).stem().string(), *bytes);
}

}  // namespace engine
