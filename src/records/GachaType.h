#pragma once

#include <cstdint>

namespace Vantor {

// The draw kinds, sent as `gacha_type`.
enum class GachaType : int32_t {
  TUTORIAL = -1,  // the tutorial's dummy draw, never sent
  NORMAL_SINGLE = 1,
  NORMAL_CONSECUTIVE = 2,
  PAID_SINGLE_ONCE_A_DAY = 3,
  PAID_SINGLE_ONE_TIME = 4,
  PAID_CONSECUTIVE_ONE_TIME = 5,
  TICKET = 6,
  FREE_SINGLE_ONE_TIME = 7,
  FREE_CONSECUTIVE_ONE_TIME = 8,
};

}  // namespace Vantor
