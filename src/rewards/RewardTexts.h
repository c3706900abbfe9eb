#pragma once

#include <cstdint>
#include <string>

#include "text/DateUtil.h"
#include "util/Format.h"

namespace Vantor {

// "yyyy/MM/dd HH:mm" of the moment in local time, as the reward screens show their dates.
inline std::string RewardDateText(int64_t unixTime) {
  const DateTime local = DateUtil::DateFromUnixTimeWithLocalTime(unixTime);
  return Format::Composite("{0:0000}/{1:00}/{2:00} {3:00}:{4:00}",
                           {local.year, local.month, local.day, local.hour, local.minute});
}

}  // namespace Vantor
