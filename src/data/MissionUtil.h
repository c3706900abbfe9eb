#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "records/MissionData.h"

namespace Vantor::MissionUtil {

// The lowest id among the unreceived missions of the normal group that may be recommended; none
// when there is none. Every candidate must have its mission row.
std::optional<int32_t> SelectRecommendedMissionId(std::span<const MissionData> unlockedMissions);

}  // namespace Vantor::MissionUtil
