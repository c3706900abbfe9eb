/*
 * Draws random numbers from one process-wide generator, created on first use. Range and Value
 * build on its raw 64-bit output, so a draw through one advances the sequence for the others.
 * Reseeding with the same value repeats the results for the same calls.
 */
#include "engine/core/Random.h"

#include <random>

namespace engine {
namespace {
// xoshiro256**: small, fast and good enough for game lotteries.
struct Generator {
  uint64_t s[4];
  explicit Generator(uint64_t seed) { Seed(seed); }
  void Seed(uint64_t seed) {
    // Each word mixes a different running seed, so even seed 0 can't leave all four words zero, a
    // state that Next would never get out of.
    for (auto& v : s) {
      seed += 0x9E3779B97F4A7C15ull;
      uint64_t z = seed;
      z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
      z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
      v = z ^ (z >> 31);
    }
  }
  static uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
  uint64_t Next() {
    const uint64_t result = Rotl(s[1] * 5, 7) * 9;
    const uint64_t t = s[1] << 17;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 45);
    return result;
  }
};

Generator& Gen() {
  static Generator g{std::random_device{}() ^ (uint64_t(std::random_device{}()) << 32)};
  return g;
}
}  // namespace

void Random::InitState(uint64_t seed) { Gen().Seed(seed); }
uint64_t Random::Next() { return Gen().Next(); }

int Random::Range(int min, int max) {
  if (max <= min) return min;
  // Widened first, since max - min can overflow an int. Range(1, 7) has span 6, so a remainder of
  // 4 gives 5.
  uint64_t span = uint64_t(int64_t(max) - int64_t(min));
  // Rejection keeps every value equally likely.
  uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  uint64_t r;
  do {
    r = Gen().Next();
  } while (r >= limit);
  return int(int64_t(min) + int64_t(r % span));
}

// The top 53 bits fit a double exactly, and dividing by their maximum makes 1 reachable.
float Random::Value() { return float(double(Gen().Next() >> 11) / double((1ull << 53) - 1)); }

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

}  // namespace engine
