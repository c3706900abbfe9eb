#pragma once

#include <vector>

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace engine {

// A particle emitter, simulated headless: particles are counted with their ages, none is drawn.
// One cycle lasts duration seconds: burstCount particles at its start, then rateOverTime a
// second; each particle lives startLifetime seconds. A looping system starts cycles for ever;
// a stopped one emits nothing more and lets its particles die out. Advances at step 5 of every
// frame while active and enabled, in scaled time unless useUnscaledTime.
class ParticleSystem : public Component {
 public:
  static constexpr int HookPriority = 60;

  float duration = 1;
  bool loop = false;
  float startLifetime = 1;
  int burstCount = 0;
  float rateOverTime = 0;
  int maxParticles = 1000;
  bool playOnAwake = false;
  bool useUnscaledTime = false;
  // How particles look when drawn: each flies from the system's position in its own direction
  // within spread degrees about up, at startSpeed units a second, startSize across, fading out
  // over its life; a sprite, or a square of startColor.
  float startSpeed = 100;
  float startSize = 20;
  float spread = 360;
  Color startColor = Color::White();
  SpritePtr sprite;

  struct Particle {
    float age = 0;
    uint32_t seed = 0;  // picks its direction
  };
  const std::vector<Particle>& alive() const { return particles_; }
  // Where a particle is, relative to the system's position, in units.
  Vector2 OffsetOf(const Particle& particle) const;

  void Play();
  void Stop();
  void Clear() { particles_.clear(); }
  // Emitting, or with particles still alive.
  bool isPlaying() const { return emitting_ || !particles_.empty(); }
  bool isEmitting() const { return emitting_; }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  // Seconds into the current cycle.
  float time() const { return time_; }
  void Simulate(float delta);

  void Awake() override;

 private:
  // Played before it woke (on an object still hidden), it joins the frame's step at once.
  void Register();
  void Emit(int count);

  bool emitting_ = false;
  bool registered_ = false;
  float time_ = 0;
  float pending_ = 0;  // the fraction of a particle owed by the rate
  uint32_t emitted_ = 0;
  std::vector<Particle> particles_;
};

// Draws the particle systems of its subtree on its canvas; it takes no raycasts.
class UiParticle : public Graphic {
 public:
  UiParticle() {
    raycastTarget = false;
    AddRole(kParticleRole);
  }

  // The systems below it, this object's first, inactive ones included.
  std::vector<ParticleSystem*> particles() const;
  void Play();
  void Stop();
};

}  // namespace engine
