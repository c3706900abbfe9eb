#pragma once

namespace engine {

// The frame clock. Deltas are sampled at the start of each frame; the scaled delta is
// the unscaled delta times the time scale of that moment.
class Time {
 public:
  static float DeltaTime();
  static float UnscaledDeltaTime();
  static float TimeScale();
  static void SetTimeScale(float scale);
  // Sums of the deltas since start-up.
  static double ScaledTime();
  static double UnscaledTime();
  // From the clock, not from frame deltas.
  static double RealtimeSinceStartup();
  static int FrameCount();
};

// The source of real time; tests inject a fake one.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual double Now() const = 0;  // seconds
};

class SteadyClock final : public Clock {
 public:
  double Now() const override;
};

class FakeClock final : public Clock {
 public:
  double Now() const override { return now_; }
  void Advance(double seconds) { now_ += seconds; }
  void Set(double seconds) { now_ = seconds; }

 private:
  double now_ = 0;
};

struct TimeState {
  float deltaTime = 0;
  float unscaledDeltaTime = 0;
  float timeScale = 1;
  double scaledTime = 0;
  double unscaledTime = 0;
  double startedAt = 0;
  int frameCount = 0;
};

}  // namespace engine
