#include "engine/ui/UiParticle.h"

#include <algorithm>
#include <cmath>

#include "engine/core/App.h"
#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// The systems that advance at step 5, per running engine.
struct ParticleSystems {
  bool installed = false;
  std::vector<Ref<ParticleSystem>> systems;
};

ParticleSystems& System() {
  static ParticleSystems system;
  return system;
}

void AdvanceAll() {
  ParticleSystems& all = System();
  std::erase_if(all.systems, [](const Ref<ParticleSystem>& s) { return !s; });
  auto snapshot = all.systems;
  float scaled = Time::DeltaTime();
  float unscaled = Time::UnscaledDeltaTime();
  for (auto& ref : snapshot) {
    ParticleSystem* s = ref.Get();
    if (s && s->IsActiveAndEnabled()) Guarded("particles", [&] { s->Simulate(s->useUnscaledTime ? unscaled : scaled); });
  }
}

void Register(ParticleSystem& system) {
  ParticleSystems& all = System();
  if (!all.installed) {
    App& app = App::Current();
    all.installed = true;
    app.AddFrameHook(FrameStage::Animate, AdvanceAll, ParticleSystem::HookPriority);
    app.AtShutdown([] { System() = ParticleSystems{}; });
  }
  all.systems.emplace_back(system);
}

}  // namespace

void ParticleSystem::Awake() {
  if (!registered_) {
    registered_ = true;
    Register(*this);
  }
  if (playOnAwake) Play();
}

void ParticleSystem::Play() {
  if (!registered_) {
    registered_ = true;
    Register(*this);
  }
  if (emitting_) return;
  emitting_ = true;
  time_ = 0;
  pending_ = 0;
  Emit(burstCount);
}

void ParticleSystem::Stop() { emitting_ = false; }

void ParticleSystem::Emit(int count) {
  int room = std::max(0, maxParticles - particleCount());
  ages_.insert(ages_.end(), static_cast<size_t>(std::clamp(count, 0, room)), 0.0f);
}

void ParticleSystem::Simulate(float delta) {
  if (delta <= 0) return;
  for (float& age : ages_) age += delta;
  std::erase_if(ages_, [this](float age) { return age >= startLifetime; });
  if (!emitting_) return;
  float left = delta;
  // Cycle by cycle, so that a long step starts every burst it passes.
  while (left > 0 && emitting_) {
    if (duration <= 0) {
      emitting_ = loop;
      break;
    }
    float span = std::min(left, duration - time_);
    pending_ += rateOverTime * span;
    int whole = static_cast<int>(std::floor(pending_));
    pending_ -= static_cast<float>(whole);
    Emit(whole);
    time_ += span;
    left -= span;
    if (time_ < duration) break;
    if (!loop) {
      emitting_ = false;
    } else {
      time_ = 0;
      Emit(burstCount);
      if (left > duration * 1000) left = std::fmod(left, duration);
    }
  }
}

std::vector<ParticleSystem*> UiParticle::particles() const {
  return gameObject().GetComponentsInChildren<ParticleSystem>(true);
}

void UiParticle::Play() {
  for (ParticleSystem* s : particles()) s->Play();
}

void UiParticle::Stop() {
  for (ParticleSystem* s : particles()) s->Stop();
}

}  // namespace engine
