#pragma once

#include <cstdint>

namespace Vantor {

// A float made a 32-bit integer by truncation towards zero. A value outside the range (or NaN)
// gives INT32_MIN, as the conversion instruction of the devices does, instead of undefined
// behaviour.
inline int32_t TruncateToInt32(float value) {
  if (!(value > -2147483904.0f && value < 2147483648.0f)) return INT32_MIN;
  return static_cast<int32_t>(value);
}

}  // namespace Vantor
