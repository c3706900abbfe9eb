/*
 * Steps particle emitters by elapsed time. Play opens a cycle; Simulate ages and removes
 * particles, then spends the step on emission, and both add particles through Emit. Positions are
 * not stored: OffsetOf derives them from age and seed.
 */
#include "engine/ui/UiParticle.h"

#include <algorithm>
#include <cmath>

#include "engine/core/FrameList.h"
#include "engine/core/GameObject.h"

namespace engine {
namespace {

void Advance(ParticleSystem& s, float scaled, float unscaled) { s.Simulate(s.useUnscaledTime ? unscaled : scaled); }

}  // namespace

void ParticleSystem::Register() {
  if (registered_) return;
  registered_ = true;
  FrameList<ParticleSystem>::Add(*this, FrameStage::Animate, HookPriority, Advance);
}

void ParticleSystem::Awake() {
  Register();
  if (playOnAwake) Play();
}

void ParticleSystem::Play() {
  Register();
  if (emitting_) return;
  emitting_ = true;
  time_ = 0;
  pending_ = 0;
  Emit(burstCount);
}

void ParticleSystem::Stop() { emitting_ = false; }

void ParticleSystem::Emit(int count) {
  int room = std::max(0, maxParticles - particleCount());
  // With room for 10, a request for 25 adds 10; the rest is dropped, not owed.
  for (int i = std::clamp(count, 0, room); i > 0; --i) particles_.push_back({0.0f, emitted_++});
}

Vector2 ParticleSystem::OffsetOf(const Particle& p) const {
  // A fixed scatter of directions: the golden angle keeps neighbours apart.
  const float turn = std::fmod(static_cast<float>(p.seed) * 0.618034f, 1.0f) - 0.5f;
  // turn runs from -0.5 up to 0.5, so a spread of 60 gives 60 to 120 degrees.
  const float angle = (90.0f + turn * spread) * Mathf::Deg2Rad;
  const float distance = startSpeed * p.age;
  return {std::cos(angle) * distance, std::sin(angle) * distance};
}

void ParticleSystem::Simulate(float delta) {
  if (delta <= 0) return;
  for (Particle& p : particles_) p.age += delta;
  std::erase_if(particles_, [this](const Particle& p) { return p.age >= startLifetime; });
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
    // At a rate of 10, a step of 0.25 owes 2.5: two are emitted and 0.5 is kept, so the next such
    // step emits three.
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
      // Bounds the loop after a huge step: whole cycles are skipped along with their particles,
      // and less than one cycle remains.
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
