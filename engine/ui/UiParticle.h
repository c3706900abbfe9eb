#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Graphic.h"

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

  void Play();
  void Stop();
  void Clear() { ages_.clear(); }
  // Emitting, or with particles still alive.
  bool isPlaying() const { return emitting_ || !ages_.empty(); }
  bool isEmitting() const { return emitting_; }
  int particleCount() const { return static_cast<int>(ages_.size()); }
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
  std::vector<float> ages_;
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
