#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "records/CardTypes.h"

namespace Vantor::CardWidgetTexts {

// The cost behind the first inline sprite; no cost is the second inline sprite and two dashes.
std::string CostText(std::optional<int32_t> cost);
// "co_pa_lv_dot" with its level.
std::string LevelText(int32_t level);
// The label of hit points, attack or defence, a colon and the value; any other type throws
// "Invalid ParamterType", as the card's values do.
std::string StatText(ParameterType parameterType, int32_t value);
// "{0}" of the value.
std::string NumberText(int32_t value);

}  // namespace Vantor::CardWidgetTexts
