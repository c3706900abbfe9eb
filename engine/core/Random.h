#pragma once

#include <cstdint>

namespace engine {

// The one global generator. The program never seeds it; tests do.
class Random {
 public:
  static void InitState(uint64_t seed);
  // min inclusive, max exclusive; answers min when max <= min.
  static int Range(int min, int max);
  // Both inclusive.
  static float Range(float min, float max);
  // In [0, 1].
  static float Value();
  static uint64_t Next();
};

}  // namespace engine
