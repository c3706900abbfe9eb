#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace Vantor::BattleArithmetic {

// Battle values are 32-bit integers. Where master data can push a sum or a product past that
// range, it is computed in 64 bits and held at the nearer bound instead of wrapping round.
inline int32_t ClampToInt32(int64_t value) {
  return static_cast<int32_t>(
      std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}
inline int32_t Add(int32_t a, int32_t b) { return ClampToInt32(int64_t{a} + int64_t{b}); }
inline int32_t Subtract(int32_t a, int32_t b) { return ClampToInt32(int64_t{a} - int64_t{b}); }
inline int32_t Multiply(int32_t a, int32_t b) { return ClampToInt32(int64_t{a} * int64_t{b}); }

// A float made an integer by truncation towards zero, held at the bounds of the range (NaN is 0),
// so that a huge damage never comes out negative.
inline int32_t Truncate(float value) {
  if (std::isnan(value)) return 0;
  if (value >= 2147483648.0f) return std::numeric_limits<int32_t>::max();
  if (value <= -2147483648.0f) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(value);
}

// Master data durations are milliseconds; the battle counts seconds.
inline float MillisecToSec(int32_t millisec) { return static_cast<float>(millisec) * 0.001f; }

// A percentage change of a battle value: value x 0.01 x (100 + percent), never below 0.
inline float ApplyPercent(float value, int32_t percent) {
  return std::max(0.0f, value * 0.01f * static_cast<float>(Add(100, percent)));
}

// The engine's approximate float equality: a relative tolerance of 1e-6, and at least eight times
// the smallest positive float.
inline bool Approximately(float a, float b) {
  return std::fabs(b - a) <
         std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), std::numeric_limits<float>::denorm_min() * 8.0f);
}

}  // namespace Vantor::BattleArithmetic
